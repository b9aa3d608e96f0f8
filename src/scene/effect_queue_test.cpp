// The scene effect queue on the sample town: one effect a frame, talk
// windows that wait, the one drop per waiting head.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tables/npc_table.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/events/event_test_fixture.h"
#include "tests/support/gbk.h"

namespace {

using eventtest::EventFixture;
using testsupport::Gbk;

class EffectQueue : public EventFixture {
 public:
  void SetUp() override {
    EventFixture::SetUp();
    StandAt(10, 10);  // on no object
  }
  TPelk_Effect& Add(uint8_t type, TPelk_Object* object = nullptr) {
    TPelk_Effect& e = scene->AddEffect(object);
    e.FType = type;
    return e;
  }
  void Frame() {
    Logged([&] { scene->Tick(); });
  }
  TPelk_Object* Crier() { return &Objects().Slot(1); }
};

TEST_F(EffectQueue, NoticesShowOneAFrameInQueueOrder) {
  Add(14).FValueA = 1007;
  Add(14).FValueA = 1008;
  Add(14).FValueA = 1010;
  for (size_t frame = 1; frame <= 3; ++frame) {
    Frame();
    EXPECT_EQ(notices.lines.size(), frame);
    EXPECT_EQ(scene->FEffectCount, static_cast<int32_t>(3 - frame));
    EXPECT_EQ(scene->FEffectQueue.size(), scene->FEffectObjects.size());
  }
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("客栈就在大街北边，挂灯笼的那间。"),
                                                     Gbk("听说镇外的山上长满了草药。"),
                                                     Gbk("你采到了一株草药。")}));
}

TEST_F(EffectQueue, TalkPagesWaitForTheWindowAndAnEmptyEntryIsAnEmptyPage) {
  Add(1, Crier()).FList1 = {-1, 1003};
  Add(14).FValueA = 1007;  // queued behind the talk
  Frame();
  EXPECT_EQ(talk.pages, (std::vector<std::string>{"", Gbk("你想打听些什么？")}));
  EXPECT_EQ(talk.name, Gbk("告示员"));
  EXPECT_TRUE(Pack().CloseFight);
  EXPECT_TRUE(scene->FEffectBusy);
  Frame();
  Frame();
  EXPECT_TRUE(notices.lines.empty());
  talk.Close();
  EXPECT_FALSE(Pack().CloseFight);
  Frame();
  EXPECT_EQ(notices.lines.size(), 1u);
}

// The crier is a spot of the town's script, no NPC of the NPC table: his
// talk's partner is an object that is no NPC (never his object id, which
// the window would take for some NPC), so the window shows the player's
// own portrait and name on his pages. Clicked as an NPC of the table, the
// same events speak with that NPC's portrait and name.
TEST_F(EffectQueue, ATalksSpeakerIsTheObjectsNpcOrAnObjectThatIsNoNpc) {
  ASSERT_EQ(FindNpcIndex(static_cast<uint16_t>(Crier()->FId)), 0) << "the crier is no NPC";
  StandAt(615, 610);  // onto the crier's spot
  Frame();
  Frame();
  ASSERT_FALSE(talk.pages.empty()) << "the crier's talk";
  EXPECT_EQ(talk.speaker, kNotAnNpcSpeaker);
  EXPECT_EQ(talk.name, Gbk("告示员"));
  // His question follows his pages; both closed, the queue is empty.
  talk.Close();
  StandAt(10, 10);
  Frame();
  EXPECT_EQ(talk.speaker, kNotAnNpcSpeaker);
  talk.Close();
  Frame();
  ASSERT_EQ(scene->FEffectCount, 0);

  const NpcRecord saved = NpcTable[1];
  const uint16_t savedCount = NpcCount;
  NpcTable[1] = NpcRecord{};
  NpcTable[1].Id = 501;
  NpcTable[1].PortraitNo = 12;
  NpcCount = 1;
  talk.speaker = 0;
  qel_NowTime += kEventBusyMs + 100;  // past the runner's input lock
  EXPECT_TRUE(scene->RunNpcEvent(Crier()->FSlot, 501, "Wang"));
  Frame();
  EXPECT_EQ(talk.speaker, 501);
  EXPECT_EQ(talk.name, "Wang");
  talk.Close();
  NpcTable[1] = saved;
  NpcCount = savedCount;
}

TEST_F(EffectQueue, AMenuAnswerRunsItsEventThenTheWindowDropsTheHead) {
  TPelk_Effect& menu = Add(9, Crier());
  menu.FValueA = 1003;
  menu.AddPair(1004, 7);
  menu.AddPair(1005, 3);
  Frame();
  EXPECT_EQ(talk.text, Gbk("你想打听些什么？"));
  EXPECT_EQ(talk.answers,
            (std::vector<std::string>{Gbk("客栈在哪里？"), Gbk("最近有什么新鲜事？")}));
  talk.Answer(1);  // event 3: the news notice
  ASSERT_EQ(scene->FEffectCount, 1);
  EXPECT_EQ(scene->FEffectQueue[0].FFromEvent, 3);
  EXPECT_EQ(scene->FEffectObjects[0], Crier());
  Frame();
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("听说镇外的山上长满了草药。")}));
  // An answer outside the list runs nothing; the head still goes.
  Add(9, Crier()).AddPair(1004, 3);
  Frame();
  talk.Answer(5);
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(EffectQueue, AKeptQuestionKeepsTheWindowsText) {
  talk.kept = "before";
  Add(9).FValueA = 54186;
  Frame();
  EXPECT_EQ(talk.text, "before");
}

TEST_F(EffectQueue, JumpsAndRandomJumpsRunTheirEvents) {
  Add(11, Crier()).FValueB = 6;
  Add(16, Crier()).FList2 = {3};
  Frame();  // the jump queues event 6's notice behind the random jump
  Frame();  // the random jump of one entry always runs it
  Frame();
  Frame();
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("客栈就在大街北边，挂灯笼的那间。"),
                                                     Gbk("听说镇外的山上长满了草药。")}));
}

TEST_F(EffectQueue, ALateFinisherDropsNothing) {
  Add(1).FList1 = {1001};
  Add(1).FList1 = {1002};
  Frame();
  const uint32_t first = talk.token;
  talk.Close();
  Frame();
  ASSERT_NE(talk.token, first);
  // The first window's close comes again: the second page stays.
  Logged([&] { EXPECT_FALSE(scene->DropWaitingEffect(first)); });
  EXPECT_EQ(scene->FEffectCount, 1);
  EXPECT_TRUE(scene->FEffectBusy);
  talk.Close();
  EXPECT_EQ(scene->FEffectCount, 0);
  // A second close of the same window drops nothing either.
  Add(14).FValueA = 1007;
  Logged([&] { EXPECT_FALSE(scene->DropWaitingEffect(talk.token)); });
  EXPECT_EQ(scene->FEffectCount, 1);
}

TEST_F(EffectQueue, ClearingDuringAWaitLeavesTheFinisherNothing) {
  Add(1).FList1 = {1001};
  Frame();
  scene->ResetInteraction();
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_FALSE(scene->FEffectBusy);
  Logged([&] { talk.Close(); });
  EXPECT_EQ(scene->FEffectCount, 0);
  // Dropping an empty queue only clears the flags.
  Pack().FWaitVerdict = true;
  scene->DropCurrentEffect();
  EXPECT_FALSE(Pack().FWaitVerdict);
}

TEST_F(EffectQueue, CollectedMenusFinishAtOnce) {
  TPelk_Effect& collect = Add(32, Crier());
  collect.FValueA = 1003;
  collect.FList2 = {6};
  Add(34).FValueA = 1004;
  scene->FEffectQueue[1].FValueB = 2;
  Frame();
  EXPECT_EQ(Pack().FSpareEffect.FValueA, 1003);
  Frame();
  EXPECT_EQ(Pack().FSpareEffect.FPairs, (std::vector<std::pair<int32_t, int32_t>>{{1004, 2}}));
  EXPECT_EQ(Pack().FSpareEffect.FValueA, 1003);
  EXPECT_FALSE(scene->FEffectBusy);
  EXPECT_EQ(scene->FEffectCount, 1);  // event 6's notice
}

TEST_F(EffectQueue, TheCollectedMenuAnswersFromItsOptionsAndReportsTheClose) {
  // Two events' options gathered for the crier: the last one shows the
  // menu.
  TPelk_Effect& collect = Add(32, Crier());
  collect.FValueA = 1003;
  Add(34, Crier()).FValueA = 1004;
  scene->FEffectQueue[1].FValueB = 6;
  Add(34, Crier()).FValueA = 1005;
  scene->FEffectQueue[2].FValueB = 3;
  Frame();
  Frame();
  EXPECT_TRUE(talk.answers.empty()) << "not before the last option";
  Frame();
  ASSERT_EQ(scene->FEffectCount, 0);
  Sent();
  // A notice waits behind the menu.
  Add(14).FValueA = 1010;
  Pack().FBusy = true;
  EXPECT_EQ(talk.text, Gbk("你想打听些什么？"));
  EXPECT_EQ(talk.name, Gbk("告示员"));
  EXPECT_EQ(talk.answers,
            (std::vector<std::string>{Gbk("客栈在哪里？"), Gbk("最近有什么新鲜事？")}));
  EXPECT_EQ(talk.token, 0u);
  EXPECT_TRUE(Pack().CloseFight);
  // A new collection while the menu shows does not change its answers.
  Pack().FSpareEffect.Reset();
  talk.Answer(1);  // event 3: the news notice, queued behind the waiting one
  EXPECT_EQ(SentCodes(), std::vector<int>{87});
  EXPECT_FALSE(Pack().CloseFight);
  EXPECT_FALSE(Pack().FBusy);
  ASSERT_EQ(scene->FEffectCount, 2);  // the menu dropped nothing
  EXPECT_EQ(scene->FEffectQueue[0].FValueA, 1010);
  // A kept question keeps the window's text; an answer outside the list
  // runs nothing but still reports the close.
  Pack().FSpareEffect.FValueA = kKeptQuestionText;
  talk.kept = "before";
  scene->ShowCollectedMenu();
  EXPECT_EQ(talk.text, "before");
  EXPECT_TRUE(talk.answers.empty());
  talk.Answer(4);
  EXPECT_EQ(SentCodes(), std::vector<int>{87});
  EXPECT_EQ(scene->FEffectCount, 2);
  // Closed without an answer: nothing goes to the server.
  scene->OnTalkClosed(false, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EffectQueue, ShortEffectsReportDropOrRefuse) {
  TPelk_Effect& report = Add(22);
  report.FFromEvent = 5;
  report.FIndex = 7;
  Add(99);  // no branch
  Add(4);   // nothing here
  Frame();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 111);
  EXPECT_EQ(sent[0].substr(sent[0].size() - 2), std::string("\x07\x00", 2));
  Frame();
  Frame();
  EXPECT_EQ(scene->FEffectCount, 0);
  // Without a talk window a talk effect cannot wait: it goes at once.
  qel_TalkWindowService = nullptr;
  Add(1).FList1 = {1001};
  Frame();
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_FALSE(Pack().CloseFight);
}

TEST_F(EffectQueue, ASceneChangeAsksTheServerOrMovesWithinTheMap) {
  // Within the town: the man is placed and the server told.
  TPelk_Effect& here = Add(3);
  here.FShow1 = 3300;
  here.FShow2 = 52;
  here.FShow3 = 30;
  Frame();
  EXPECT_EQ(Own().GetX(), 52 * 20 + 10);
  EXPECT_EQ(Own().GetY(), 30 * 20 + 10);
  EXPECT_FALSE(scene->FSceneChangePending);
  Sent();
  // Into the inn: request 93 and a pending change.
  TPelk_Effect& inn = Add(3);
  inn.FShow1 = 3309;
  inn.FShow2 = 20;
  inn.FShow3 = 22;
  inn.FShowFlag = 4;
  const std::string log = Logged([&] { scene->Tick(); });
  EXPECT_NE(log.find("Tqel_SceneCtrl.RunEffect(ChangeScene)! map=3309, account=tester"),
            std::string::npos);
  EXPECT_TRUE(scene->FSceneChangePending);
  EXPECT_EQ(scene->FChangeMap, 3309);
  EXPECT_EQ(scene->FChangeX, 410);
  std::vector<int> codes;
  for (const std::string& b : Sent()) codes.push_back(static_cast<uint8_t>(b[0]));
  EXPECT_NE(std::find(codes.begin(), codes.end(), 93), codes.end());
  EXPECT_EQ(scene->FEffectCount, 0);
  // In the inn at once the way back writes its own line too.
  Own().NowMap = 3309;
  scene->EnterScene(3309);
  scene->FWaitSceneReady = false;  // as the scene-ready message leaves it
  TPelk_Effect& back = Add(3);
  back.FShow1 = 3300;
  back.FShow2 = 52;
  back.FShow3 = 30;
  EXPECT_NE(Logged([&] { scene->Tick(); })
                .find("Tqel_SceneCtrl.RunEffect(ChangeScene)! map=3300, account=tester"),
            std::string::npos);
}

TEST_F(EffectQueue, AHeadWaitingOnTheServerAloneGoesAfterTwentySeconds) {
  Add(1).FList1 = {1001};
  Frame();
  scene->WaitOnServer();
  qel_NowTime += 20000;
  Frame();
  EXPECT_EQ(scene->FEffectCount, 1);
  qel_NowTime += 1;
  Logged([&] { scene->Tick(); });
  EXPECT_EQ(scene->FEffectCount, 0);
}

// A practice effect runs the scene's timed action on the effect cursor and
// waits for its end; the aura effect lights the own man's aura for its one
// value only.
TEST_F(EffectQueue, APracticeWaitsForItsTimedActionAndTheAuraLightsForItsValue) {
  Tqel_Cursor cursor;
  Tqel_Cursor* savedCursor = qel_Cursor;
  qel_Cursor = &cursor;
  Add(20).FValueA = 3;
  Add(14).FValueA = 1010;
  Frame();
  EXPECT_EQ(cursor.Kind, cursor_kind::kEffectPick);
  EXPECT_TRUE(cursor.ActionMode);
  EXPECT_TRUE(scene->FActionRunning);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("修练中........")});
  qel_NowTime += 4000;
  Frame();
  EXPECT_EQ(scene->FEffectCount, 2) << "the practice still runs";
  qel_NowTime += 2000;
  Frame();  // the practice ends and the notice behind it runs
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_FALSE(scene->FActionRunning);
  EXPECT_EQ(cursor.Kind, 0);
  qel_Cursor = savedCursor;

  for (const int32_t value : {679, 680}) {
    Own().FOverlayOn = false;
    Add(35).FValueB = value;
    Frame();
    EXPECT_EQ(scene->FEffectCount, 0) << value;
    EXPECT_EQ(Own().FOverlayOn, value == 680) << value;
  }
}

}  // namespace
