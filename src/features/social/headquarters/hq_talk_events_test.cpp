// The roadside encounters (188/61) and the event chapters (169/46) in the
// NPC dialogue: the range checks of both messages, the encounter's answer
// and outcome, its fight and its time limit, the chapter's lines, its
// option pop-up, its end and timeout requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/wcg_forms.h"
#include "features/social/headquarters/hq_siege_windows.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "foundation/util/frame_clock.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "scene/effects/npc_services.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

std::string Ev(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class HqTalkEvents : public GameStageFixture {
 protected:
  void TearDown() override {
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  void Encounter(uint8_t e, uint8_t outcome) { Dispatch(188, Bytes().u8(61).u8(e).u8(outcome).s); }
  void Chapter(uint8_t stage, uint8_t event) {
    Dispatch(169, Bytes().u8(46).u8(stage).u8(event).s);
  }
  TMorv_NpcTalk& T() { return *Morv_NpcTalk1; }
  void ClickLine(int i) {
    T().MouseDown(ssLeft, T().Left + 210, T().Top + TMorv_NpcTalk::kFirstLineY + 18 * i + 5);
  }
  // A frame of the dialogue at the given time.
  void FrameAt(uint32_t ms) {
    qel_NowTime = ms;
    if (Morv_NpcTalk1) T().PaintAndHitTest(*qel_MenuHandler);
  }
  // The fight's opponent records in the battle backgrounds' archive.
  void WriteOpponent() {
    std::string backs(52, '\0');
    backs[16] = 1;
    plat::CreateDir(dir_.str() + "rol");
    sampledata::WriteMrg(dir_.str() + "rol/Merk.mrg", {{"14015", backs}});
  }
  static bool HasCode(const std::vector<std::string>& sent, uint8_t code) {
    for (const std::string& b : sent)
      if (!b.empty() && static_cast<uint8_t>(b[0]) == code) return true;
    return false;
  }
};

TEST(HqChapterKinds, StagesNameOnlyTheirEventsChapters) {
  struct EventCase {
    uint8_t stage, event;
    int kind;
  } cases[] = {{2, 1, 17}, {3, 1, 18}, {1, 1, 0},   {4, 1, 0},   {2, 7, 30}, {6, 7, 34}, {7, 7, 0},
               {4, 5, 27}, {1, 5, 0},  {2, 10, 39}, {3, 10, 40}, {4, 10, 0}, {1, 11, 0}, {5, 0, 0}};
  for (const EventCase& c : cases)
    EXPECT_EQ(ChapterKind(c.stage, c.event), c.kind) << int{c.stage} << "/" << int{c.event};
}

TEST_F(HqTalkEvents, EncounterAndOutcomeOutOfRangeOpenNothing) {
  for (auto [e, outcome] : {std::pair{0, 1}, {12, 1}, {1, 0}, {1, 5}, {255, 255}}) {
    Encounter(static_cast<uint8_t>(e), static_cast<uint8_t>(outcome));
    EXPECT_EQ(Morv_NpcTalk1, nullptr) << e << "/" << outcome;
  }
  // Cut short: the reader's range error, and no window.
  EXPECT_THROW(Dispatch(188, Bytes().u8(61).u8(1).s), std::exception);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
}

TEST_F(HqTalkEvents, TheFirstEncounterAnswersWithItsOutcomeAndFightsWithOrWithoutTheRecords) {
  PlayAnOrdinaryRole();  // the fight's battle request goes out
  Encounter(1, 2);
  ASSERT_NE(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(T().KindNo(), 6);
  EXPECT_EQ(T().FGreeting, Ev("有位大胡子路人以不友善的眼神瞟你。"));
  ASSERT_EQ(T().FLines.size(), 4u);
  EXPECT_EQ(T().FLines[3], Ev("4.莫名其妙的人真多，懒得理他。"));
  EXPECT_FALSE(T().FArrow->Visible);
  T().MouseDown(ssLeft, T().Left + 100, T().Top + 100);  // beside the lines
  EXPECT_TRUE(Sent().empty());
  ClickLine(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9E\x36\x03", 3)});
  EXPECT_EQ(T().FLines, std::vector<std::string>{Ev("跟路人一言不合打起架来。")});
  EXPECT_TRUE(T().FArrow->Visible);
  ClickLine(0);
  EXPECT_TRUE(Sent().empty()) << "answered once";
  // Without the opponent's records in the archive the fight is asked for
  // all the same.
  T().FArrow->OnPress();
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(HasCode(Sent(), 48));
  qel_MenuHandler->ProcessQueues();
  // With them, the arrow asks for the fight against the opponent.
  WriteOpponent();
  Encounter(1, 2);
  ClickLine(0);
  Sent();
  T().FArrow->OnPress();
  EXPECT_TRUE(HasCode(Sent(), 48));
  qel_MenuHandler->ProcessQueues();
  // Another outcome only closes.
  Encounter(1, 3);
  ClickLine(0);
  Sent();
  T().FArrow->OnPress();
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_FALSE(HasCode(Sent(), 48));
}

TEST_F(HqTalkEvents, AnUnansweredEncounterEndsAfterFiveMinutesWithoutARequest) {
  const uint32_t start = qel_NowTime;
  Encounter(4, 1);
  FrameAt(start + 299000);
  ASSERT_NE(Morv_NpcTalk1, nullptr);
  ClickLine(0);
  EXPECT_EQ(Sent().size(), 1u);
  FrameAt(start + 400000);
  EXPECT_NE(Morv_NpcTalk1, nullptr) << "an answered encounter waits for the arrow";
  T().FArrow->OnPress();
  qel_MenuHandler->ProcessQueues();
  qel_NowTime = start;
  Encounter(4, 1);
  FrameAt(start + 300000);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HqTalkEvents, AChapterPlaysItsLinesAndEndsInItsPopUp) {
  Chapter(2, 7);  // kind 30: two lines, pop-up kind 19
  ASSERT_NE(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(T().KindNo(), 30);
  EXPECT_EQ(T().FLines.size(), 2u);
  EXPECT_TRUE(T().FArrow->Visible);
  // A second chapter opens nothing; clicks do nothing in a chapter.
  Chapter(3, 7);
  EXPECT_EQ(T().KindNo(), 30);
  EXPECT_EQ(T().FValue, 0);
  ClickLine(0);
  EXPECT_EQ(T().FValue, 0);
  // An encounter refills the open chapter as its own kind: its outcome
  // becomes the line shown, here the last one.
  Encounter(1, 1);
  EXPECT_EQ(T().KindNo(), 30);
  EXPECT_EQ(T().FValue, 1);
  EXPECT_EQ(T().FLines.size(), 2u);
  EXPECT_TRUE(T().FTimerOn);
  T().FArrow->OnPress();
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  ASSERT_NE(dosk_Pop_51, nullptr);
  EXPECT_EQ(dosk_Pop_51->FCount, 2);
  EXPECT_EQ(dosk_Pop_51->FKind, 19);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HqTalkEvents, ChapterTimeoutsAndTheEndOfTheFifthEvent) {
  const uint32_t start = qel_NowTime;
  Chapter(2, 7);
  FrameAt(start + 179000);
  EXPECT_NE(Morv_NpcTalk1, nullptr);
  FrameAt(start + 180000);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x1C\x02\x07", 4)});
  qel_MenuHandler->ProcessQueues();
  // Kind 27 ends with its request and no pop-up; out of time it sends nothing.
  qel_NowTime = start;
  Chapter(4, 5);
  ASSERT_NE(Morv_NpcTalk1, nullptr);
  ASSERT_EQ(T().KindNo(), 27);
  for (int i = 0; i < 3; ++i) T().FArrow->OnPress();
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(dosk_Pop_51, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x1C\x02\x05", 4)});
  qel_MenuHandler->ProcessQueues();
  Chapter(4, 5);
  FrameAt(start + 200000);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HqTalkEvents, TheKeepersServiceOpensHisNoticeOnceAndItsArrowClosesIt) {
  // No special battle runs and the role holds no pass: the battlefield's
  // notice, spoken by the clicked NPC.
  TPelk_Object keeper;
  keeper.FId = 100;
  qel_HqTalkNpc = 0;
  npcsvc::RunService0To99({47, &keeper, 0});
  ASSERT_NE(Morv_NpcTalk1, nullptr);
  TMorv_NpcTalk* first = Morv_NpcTalk1;
  EXPECT_EQ(T().FKind, THqTalk::Battlefield);
  EXPECT_EQ(T().FSpeakerNpc, 100);
  // The command panel keeps the keeper for the talks that follow.
  EXPECT_EQ(qel_HqTalkNpc, 100);
  EXPECT_TRUE(T().FArrow->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, first);
  npcsvc::RunService0To99({47, &keeper, 0});
  EXPECT_EQ(Morv_NpcTalk1, first) << "a second click while it is open";
  ClickLine(0);
  EXPECT_NE(Morv_NpcTalk1, nullptr) << "the notice has no answers";
  T().FArrow->OnPress();
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
