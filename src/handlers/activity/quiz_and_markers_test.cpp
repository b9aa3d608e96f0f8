// The quiz challenge and the event markers of message 50 through the
// stage's dispatcher on a game stage.
#include "handlers/activity/quiz_and_markers.h"

#include <tuple>
#include <vector>

#include "foundation/tables/event_points.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string Gbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

class QuizAndMarkersTest : public GameStageFixture {
 protected:
  const TQuizState& Quiz() const { return stage_->FActivity.Quiz; }
  std::vector<std::string> NoticesOf(const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(50, body);
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  // An NPC of the map list, hidden or shown, at (x, y).
  Tqel_NPC& Npc(uint16_t code, bool visible, int32_t x = 0, int32_t y = 0) {
    Tqel_NPC& npc = *qel_NPCManager->NpcAt(
        qel_NPCManager->AddNpc(static_cast<int16_t>(qel_NPCManager->FCount + 1), code, "n"));
    npc.SetVisible(visible);
    npc.FX = x;
    npc.FY = y;
    return npc;
  }
};

TEST_F(QuizAndMarkersTest, QuestionsSummaryAndScoreFillTheQuiz) {
  Dispatch(50, Bytes().u8(12).s);
  EXPECT_EQ(Quiz().Shown, 1) << "an empty question only shows the window";
  EXPECT_TRUE(Quiz().Question.empty());
  Dispatch(50, Bytes().u8(12).str8("q?").str8("a").str8("b").str8("c").str8(std::string(40, 'd')).s);
  EXPECT_EQ(Quiz().Question, "q?");
  EXPECT_EQ(Quiz().Answers[0], "a");
  EXPECT_EQ(Quiz().Answers[3], std::string(30, 'd'));
  // A body that ends inside an answer keeps what came before it.
  EXPECT_THROW(Dispatch(50, Bytes().u8(12).str8("r").str8("x").u8(3).raw("y").s), ERangeError);
  EXPECT_EQ(Quiz().Question, "r");
  EXPECT_EQ(Quiz().Answers[0], "x");
  EXPECT_EQ(Quiz().Answers[1], "b");

  Dispatch(50, Bytes().u8(14).u16(0).u16(0).u32(12).u32(0).s);
  EXPECT_EQ(Quiz().Finished, 1);
  EXPECT_EQ(Quiz().Question, Gbk("「智力大挑战活动结束」"));
  EXPECT_EQ(Quiz().Answers[0], Gbk("累计答对12题"));
  EXPECT_EQ(Quiz().Answers[3], Gbk("本次活动答对率") + "0_");
  Dispatch(50, Bytes().u8(14).u16(3).u16(1).u32(12).u32(0).s);
  EXPECT_EQ(Quiz().Answers[1], Gbk("本次活动一共答对3题"));
  EXPECT_EQ(Quiz().Answers[2], Gbk("本次活动一共答错1题"));
  EXPECT_EQ(Quiz().Answers[3], Gbk("本次活动答对率") + "75_");

  Dispatch(50, Bytes().u8(15).u32(40).u32(380).s);
  EXPECT_EQ(Quiz().RightTotal, 40);
  EXPECT_EQ(Quiz().Score, 380);
}

TEST_F(QuizAndMarkersTest, ResultsSignUpAndTheCitiesHold) {
  EXPECT_EQ(NoticesOf(Bytes().u8(13).u8(1).s), std::vector<std::string>{Gbk("答对了")});
  EXPECT_EQ(NoticesOf(Bytes().u8(13).u8(2).s), std::vector<std::string>{Gbk("答错了")});
  EXPECT_TRUE(Sent().empty());
  Dispatch(50, Bytes().u8(13).u8(3).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(17).u32(8184321).u8(4).s});

  qel_Role1->FMoney = 900;
  EXPECT_EQ(NoticesOf(Bytes().u8(17).u8(1).s), std::vector<std::string>{Gbk("「智力大挑战活动」，报名成功")});
  EXPECT_EQ(qel_Role1->FMoney, 900u) << "no money without its bytes";
  Dispatch(50, Bytes().u8(17).u8(1).u32(700).s);
  EXPECT_EQ(qel_Role1->FMoney, 700u);
  EXPECT_EQ(NoticesOf(Bytes().u8(17).u8(3).s), std::vector<std::string>{Gbk("已经报名...")});

  // The start holds the character and ends what he does (the server hears
  // of that with 160/25) only in the four cities; the end only lifts it.
  const std::string cancelled = Bytes().u8(160).u8(25).s;
  Sent();
  qel_Mans->MyRole->SetMap(1000);
  Dispatch(50, Bytes().u8(45).u8(1).s);
  EXPECT_EQ(qel_Role1->FQuizActive, 0) << "only in the four cities";
  EXPECT_TRUE(Sent().empty());
  qel_Mans->MyRole->SetMap(2800);
  Dispatch(50, Bytes().u8(45).u8(1).s);
  EXPECT_EQ(qel_Role1->FQuizActive, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{cancelled});
  Dispatch(50, Bytes().u8(45).u8(2).s);
  EXPECT_EQ(qel_Role1->FQuizActive, 0);
  EXPECT_TRUE(Sent().empty()) << "the end cancels nothing, also in a city";
  Dispatch(50, Bytes().u8(45).u8(1).s);
  Sent();
  qel_Mans->MyRole->SetMap(1000);
  Dispatch(50, Bytes().u8(45).u8(2).s);
  EXPECT_EQ(qel_Role1->FQuizActive, 0);
  EXPECT_ANY_THROW(Dispatch(50, Bytes().u8(45).s));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(QuizAndMarkersTest, EventNpcsFollowTheirFlagsOnTheirMaps) {
  qel_Mans->MyRole->SetMap(5000);
  Tqel_NPC& here = Npc(59006, false);
  Tqel_NPC& elsewhere = Npc(59005, false);
  Tqel_NPC& skipped = Npc(59004, false);
  Dispatch(50, Bytes().u8(20).u32(59004).u32(59006).u32(59005).u32(12345).s);
  const auto& flags = stage_->FActivity.EventFlags;
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 1);
  EXPECT_TRUE(here.FVisible);
  EXPECT_FALSE(elsewhere.FVisible) << "its map is 4000";
  EXPECT_FALSE(skipped.FVisible);
  Dispatch(50, Bytes().u8(19).u32(59006).s);
  EXPECT_EQ(flags[1], 0);
  EXPECT_FALSE(here.FVisible);
}

TEST(EventPoints, EntriesUnscrambleToTheirPlacesAndAreFoundByPosition) {
  const TEventPoint first = EventPointAt(1), last = EventPointAt(kEventPointCount);
  EXPECT_EQ(first.Map, 1000);
  EXPECT_EQ(first.X, 200);
  EXPECT_EQ(first.Y, 300);
  EXPECT_EQ(last.Map, 9352);
  EXPECT_EQ(last.X, 1940);
  EXPECT_EQ(last.Y, 1040);
  EXPECT_EQ(EventPointAt(0).Map, 0);
  EXPECT_EQ(EventPointAt(kEventPointCount + 1).Map, 0);
  for (size_t n = 1; n <= kEventPointCount; ++n) {
    const TEventPoint p = EventPointAt(n);
    ASSERT_EQ(FindEventPoint(p.X, p.Y), n) << "no two entries share a place";
  }
  EXPECT_EQ(FindEventPoint(201, 300), 0u);
}

TEST_F(QuizAndMarkersTest, MarkersSetAndTakeEventNpcsAtEventPoints) {
  qel_Mans->MyRole->SetMap(1000);
  Tqel_NPC& npc = Npc(59002, false);
  const TEventPoint here = EventPointAt(2), away = EventPointAt(25);
  const auto record = [](uint32_t kind, const TEventPoint& p, uint8_t action) {
    return Bytes().u32(kind).u16(static_cast<uint16_t>(p.X)).u16(static_cast<uint16_t>(p.Y)).u8(action).s;
  };
  const auto& slots = stage_->FActivity.EventMarkers;
  Dispatch(50, Bytes().u8(18).s + record(59002, here, 1) + record(59020, away, 1) + record(59005, away, 1));
  EXPECT_EQ(slots[2].Kind, 59002u);
  EXPECT_EQ(slots[2].Map, 1000);
  EXPECT_EQ(slots[2].X, here.X);
  EXPECT_EQ(slots[14].Kind, 59020u);
  EXPECT_EQ(slots[14].Map, 2000);
  EXPECT_EQ(slots[0].Kind, 59005u) << "a kind outside the slot ranges takes slot 0";
  EXPECT_TRUE(npc.FVisible);
  EXPECT_EQ(npc.FX, here.X);
  EXPECT_EQ(npc.FHomeY, here.Y);

  // A place that is no event point changes nothing; action 2 clears the
  // slot and hides the NPC on its map.
  Dispatch(50, Bytes().u8(18).u32(59003).u16(1).u16(1).u8(1).s);
  EXPECT_EQ(slots[3].Kind, 0u);
  Dispatch(50, Bytes().u8(18).s + record(59002, here, 2));
  EXPECT_EQ(slots[2].Kind, 0u);
  EXPECT_EQ(slots[2].Map, 0);
  EXPECT_FALSE(npc.FVisible);
  // Another action only moves the NPC.
  Dispatch(50, Bytes().u8(18).s + record(59002, EventPointAt(3), 7));
  EXPECT_FALSE(npc.FVisible);
  EXPECT_EQ(npc.FX, EventPointAt(3).X);
  EXPECT_EQ(slots[2].Kind, 0u);
}

TEST_F(QuizAndMarkersTest, SpotsOfTheirMapAndTheRoamingNpc) {
  qel_Mans->MyRole->SetMap(2885);
  Tqel_NPC& spotted = Npc(56662, true);
  Tqel_NPC& third = Npc(41000, false, 40, 1640);
  Dispatch(50, Bytes().u8(21).u8(3).u16(77).u8(25).u16(1).u8(1).u16(5).s);
  const auto& spots = stage_->FActivity.SpotValues;
  EXPECT_EQ(spots[2], 77);
  EXPECT_EQ(spots[0], 0) << "spot 25 ended the message";
  EXPECT_FALSE(spotted.FVisible);
  EXPECT_TRUE(third.FVisible);

  qel_Mans->MyRole->SetMap(3302);
  Tqel_NPC& roaming = Npc(60375, false);
  Dispatch(50, Bytes().u8(92).u8(2).s);
  EXPECT_TRUE(roaming.FVisible);
  EXPECT_EQ(roaming.FX, 171);
  EXPECT_EQ(roaming.FY, 399);
  EXPECT_EQ(stage_->FActivity.RoamingMap, 3302);
  Dispatch(50, Bytes().u8(92).u8(1).s);
  EXPECT_FALSE(roaming.FVisible) << "row 1 is another map";
  EXPECT_EQ(stage_->FActivity.RoamingMap, 3301);
  Dispatch(50, Bytes().u8(92).u8(2).s);
  Dispatch(50, Bytes().u8(92).u8(0).s);
  EXPECT_FALSE(roaming.FVisible);
  EXPECT_EQ(stage_->FActivity.RoamingMap, 0);
  Dispatch(50, Bytes().u8(92).u8(25).s);
  EXPECT_EQ(stage_->FActivity.RoamingMap, 0);
}

TEST_F(QuizAndMarkersTest, FixedFieldsCutAtEveryByteStoreNothing) {
  qel_Role1->FMoney = 900;
  const std::string bodies[] = {
      Bytes().u8(13).u8(1).s,
      Bytes().u8(14).u16(1).u16(1).u32(2).u32(0).s,
      Bytes().u8(15).u32(40).u32(380).s,
      Bytes().u8(17).u8(2).u32(5).s,
      Bytes().u8(92).u8(2).s,
  };
  for (const std::string& body : bodies)
    for (size_t cut = 1; cut < body.size(); ++cut) {
      // The sign-up's notice comes before its money.
      if (body[0] == 17 && cut >= 2) continue;
      EXPECT_THROW(Dispatch(50, body.substr(0, cut)), ERangeError) << int(body[0]) << " cut " << cut;
    }
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Quiz().Finished, 0);
  EXPECT_EQ(Quiz().Score, 0);
  EXPECT_EQ(stage_->FActivity.RoamingMap, 0);
  // A sign-up whose money is cut short says its result and keeps the money.
  EXPECT_THROW(Dispatch(50, Bytes().u8(17).u8(2).u16(5).s), ERangeError);
  EXPECT_EQ(qel_Role1->FMoney, 900u);
}

// What these messages and the competitions family's stage and switches
// keep holds when the map's NPCs are loaded again (a map entry) or their
// visibility is refreshed: the counters of map 2885, the server's places
// of the roaming NPCs, the presence flags, NPC 60375's announced map, the
// stage of map 2806 and the command panel's switches.
class NpcEventStateTest : public QuizAndMarkersTest {
 protected:
  void TearDown() override {
    // The event scene's state lives for the program: switch and stage off.
    Dispatch(169, Bytes().u8(183).u8(2).s);
    Dispatch(169, Bytes().u8(174).u8(0).s);
    qel_MapNpcEntries.clear();
    QuizAndMarkersTest::TearDown();
  }
  // The map's NPC list loaded anew from entries at map points, as entering
  // the map does; answers the NPCs in entry order.
  std::vector<Tqel_NPC*> Load(uint16_t map, std::vector<std::tuple<uint16_t, int16_t, int32_t, int32_t>> npcs) {
    qel_Mans->MyRole->SetMap(map);
    // The entries' points are cells: find the scale of this scene.
    qel_MapNpcEntries = {TNpcEntry{}};
    qel_MapNpcEntries[0].Code = 1;
    qel_MapNpcEntries[0].X = 1;
    qel_NPCManager->Clear();
    qel_NPCManager->LoadMapNpcs();
    const int32_t scale = qel_NPCManager->NpcAt(0)->FX;
    EXPECT_GT(scale, 0);
    qel_MapNpcEntries.clear();
    for (const auto& [code, number, x, y] : npcs) {
      TNpcEntry e;
      e.Code = code;
      e.NpcNo = number;
      e.X = x / scale;
      e.Y = y / scale;
      e.ShowFrom[3] = 255;
      qel_MapNpcEntries.push_back(e);
    }
    qel_NPCManager->Clear();
    qel_NPCManager->LoadMapNpcs();
    std::vector<Tqel_NPC*> out;
    for (int32_t i = 0; i < qel_NPCManager->FCount; ++i) out.push_back(qel_NPCManager->NpcAt(i));
    return out;
  }
};

TEST_F(NpcEventStateTest, CountersOfTheSpotsShowTheirNpcsAndTheirCount) {
  // Map 2885 is an element scene: its entries' cells are 20 px.
  ASSERT_NE(qel_SceneCtrl, nullptr);
  const uint8_t kind = qel_SceneCtrl->FSceneKind;
  qel_SceneCtrl->FSceneKind = 1;
  qel_Mans->MyRole->SetMap(2885);
  Dispatch(50, Bytes().u8(21).u8(3).u16(77).s);
  // Spots 3 (40, 1640) and 4 (140, 1580); 56664 stands on no spot.
  const auto npcs = Load(2885, {{56662, 1, 40, 1640}, {56663, 2, 140, 1580}, {56664, 3, 60, 60}});
  ASSERT_EQ(npcs.size(), 3u);
  EXPECT_EQ(npcs[0]->FCounterSlot, 3);
  EXPECT_EQ(npcs[1]->FCounterSlot, 4);
  EXPECT_EQ(npcs[2]->FCounterSlot, 0);
  EXPECT_TRUE(npcs[0]->FVisible);
  EXPECT_FALSE(npcs[1]->FVisible);
  EXPECT_FALSE(npcs[2]->FVisible);
  // The count is read again as the NPC's line is drawn: at 0 it goes.
  npcs[0]->DrawLine(0, 0);
  EXPECT_TRUE(npcs[0]->FVisible);
  Dispatch(50, Bytes().u8(21).u8(4).u16(5).s);
  npcs[0]->DrawLine(0, 0);
  EXPECT_FALSE(npcs[0]->FVisible);
  qel_NPCManager->RefreshVisibility();
  EXPECT_TRUE(npcs[1]->FVisible);
  qel_SceneCtrl->FSceneKind = kind;
}

TEST_F(NpcEventStateTest, RoamingNpcsStandWhereTheServerPutThemOnTheirMaps) {
  const TEventPoint here = EventPointAt(2);  // on map 1000
  ASSERT_EQ(here.Map, 1000);
  qel_Mans->MyRole->SetMap(1000);
  Dispatch(50, Bytes().u8(18).u32(59002).u16(static_cast<uint16_t>(here.X)).u16(static_cast<uint16_t>(here.Y)).u8(1).s);
  Dispatch(50, Bytes().u8(20).u32(59006).s);
  auto npcs = Load(1000, {{59002, 1, 0, 0}, {59003, 2, 0, 0}, {59006, 3, 0, 0}, {59007, 4, 0, 0}});
  EXPECT_TRUE(npcs[0]->FVisible);
  EXPECT_EQ(npcs[0]->FX, here.X);
  EXPECT_EQ(npcs[0]->FHomeY, here.Y);
  EXPECT_FALSE(npcs[1]->FVisible) << "no place for it";
  EXPECT_TRUE(npcs[2]->FVisible) << "its presence flag";
  EXPECT_FALSE(npcs[3]->FVisible);
  // On a map of another kind the placed NPC stays hidden.
  npcs = Load(1301, {{59002, 1, 0, 0}});
  EXPECT_FALSE(npcs[0]->FVisible);

  // NPC 60375 shows on the map it was announced on, at the map's place.
  qel_Mans->MyRole->SetMap(3302);
  Dispatch(50, Bytes().u8(92).u8(2).s);
  npcs = Load(3302, {{60375, 1, 0, 0}});
  EXPECT_TRUE(npcs[0]->FVisible);
  EXPECT_EQ(npcs[0]->FX, 171);
  EXPECT_EQ(npcs[0]->FY, 399);
  npcs = Load(3303, {{60375, 1, 0, 0}});
  EXPECT_FALSE(npcs[0]->FVisible);
}

TEST_F(NpcEventStateTest, TheStageOfMap2806AndThePanelSwitchesShowTheirNpcs) {
  const auto load = [this] {
    return Load(2806, {{41269, 6, 0, 0}, {41270, 9, 0, 0}, {41270, 5, 0, 0}, {60913, 1, 0, 0}});
  };
  auto npcs = load();
  for (const Tqel_NPC* n : npcs) EXPECT_FALSE(n->FVisible);
  Dispatch(169, Bytes().u8(174).u8(2).s);
  Dispatch(169, Bytes().u8(183).u8(1).s);
  npcs = load();
  EXPECT_FALSE(npcs[0]->FVisible);
  EXPECT_TRUE(npcs[1]->FVisible) << "stage 2: 41270 with number 9";
  EXPECT_FALSE(npcs[2]->FVisible);
  EXPECT_TRUE(npcs[3]->FVisible) << "switch 1";
  Dispatch(169, Bytes().u8(183).u8(2).s);
  qel_NPCManager->RefreshVisibility();
  EXPECT_FALSE(npcs[3]->FVisible);
}

// The heroes of the hero-battle maps come out with the event's progress
// 13..20, one slot each; loaded again, only those whose progress came are
// shown, the second of a pair in the slot after the first's.
TEST_F(NpcEventStateTest, HeroesShowByTheProgressOfTheirSlots) {
  ASSERT_NE(qel_ControlForm, nullptr);
  Dispatch(169, Bytes().u8(174).u8(1).s);  // an ordinary stage
  Dispatch(169, Bytes().u8(173).u8(17).s);
  Dispatch(169, Bytes().u8(173).u8(14).s);
  const auto npcs = Load(17216, {{60777, 1, 0, 0}, {60777, 2, 0, 0}, {60780, 3, 0, 0},
                                 {60780, 4, 0, 0}, {60778, 5, 0, 0}});
  ASSERT_EQ(npcs.size(), 5u);
  EXPECT_FALSE(npcs[0]->FVisible) << "slot 1: progress 13";
  EXPECT_TRUE(npcs[1]->FVisible) << "slot 2: progress 14";
  EXPECT_TRUE(npcs[2]->FVisible) << "slot 5: progress 17";
  EXPECT_FALSE(npcs[3]->FVisible) << "slot 6: progress 18";
  EXPECT_FALSE(npcs[4]->FVisible) << "slot 3: progress 15";
  EXPECT_EQ(qel_NPCManager->FHeroSlots[5], 60780);
  EXPECT_EQ(qel_NPCManager->FHeroSlots[6], 60780);
  EXPECT_EQ(qel_NPCManager->FHeroSlots[7], 0);
}

}  // namespace
