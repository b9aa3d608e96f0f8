#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "battle/battle_rules_fixture.h"
#include "battle/battle_test_fixture.h"
#include "graphics/sound/sound_form.h"
#include "net/qel_commute.h"
#include "scene/scene_ctrl.h"

namespace {

using battletest::BattleStateFixture;
using battletest::LayOutSquareField;

class BattleStateTest : public BattleStateFixture {};

// Every cell whose side-1 presence is not 0.
std::set<std::pair<int, int>> HeldCells(TZarn_Fight& f, int side) {
  std::set<std::pair<int, int>> out;
  for (int m = -1; m <= 12; ++m)
    for (int n = -1; n <= 12; ++n)
      if (f.Presence(m, n, side) != 0) out.insert({m, n});
  return out;
}

}  // namespace

TEST_F(BattleStateTest, MergeCopiesBothTablesWithTheirSourceAndLeavesTheRest) {
  F().FAllUnits[0].ID = 4242;
  F().MergeUnitLists();
  EXPECT_EQ(F().FAllUnits[0].ID, 4242) << "no units: nothing copied";

  F().FSide1Count = 2;
  F().FSide2Count = 1;
  F().FSide1Units[1].ID = 11;
  F().FSide2Units[0].ID = 21;
  F().FAllUnits[3].ID = 99;
  F().MergeUnitLists();
  EXPECT_EQ(F().FAllUnits[1].ID, 11);
  EXPECT_EQ(F().FAllUnits[1].SourceIndex, 1);
  EXPECT_EQ(F().FAllUnits[1].SourceTable, 1);
  EXPECT_EQ(F().FAllUnits[2].ID, 21);
  EXPECT_EQ(F().FAllUnits[2].SourceIndex, 0);
  EXPECT_EQ(F().FAllUnits[2].SourceTable, 2);
  EXPECT_EQ(F().FAllUnits[2].Timer, F().FSide2Units[0].Timer) << "references are copied";
  EXPECT_EQ(F().FAllUnits[3].ID, 99);
}

TEST_F(BattleStateTest, MergeOfFullTablesFillsEverySlotAndStopsAtTheEnd) {
  F().FSide1Count = kBattleUnitSlots;
  F().FSide2Count = kBattleUnitSlots;
  F().FSide1Units[kBattleUnitSlots - 1].ID = 1249;
  F().FSide2Units[kBattleUnitSlots - 1].ID = 2249;
  F().MergeUnitLists();
  EXPECT_EQ(F().FAllUnits[kBattleUnitSlots - 1].ID, 1249);
  EXPECT_EQ(F().FAllUnits[kBattleMergedSlots - 1].ID, 2249);
  EXPECT_EQ(F().FAllUnits[kBattleMergedSlots - 1].SourceIndex, kBattleUnitSlots - 1);
  EXPECT_EQ(F().FAllUnits[kBattleMergedSlots - 1].SourceTable, 2);
  // A first count past the table's slots puts the second table later; what
  // would fall past the merged list is not written.
  F().FSide1Count = 255;
  F().MergeUnitLists();
  EXPECT_EQ(F().FAllUnits[255].ID, F().FSide2Units[0].ID);
  EXPECT_EQ(F().FAllUnits[kBattleMergedSlots - 1].SourceIndex, kBattleMergedSlots - 1 - 255);
}

TEST_F(BattleStateTest, UnitCountersStepEverySide1CounterAndThreeOfSide2) {
  F().FSide1Count = 1;
  F().FSide2Count = 1;
  for (Human* u : {&F().FSide1Units[0], &F().FSide2Units[0]}) {
    u->Active = 1;
    u->EffectFrame1 = u->EffectFrame4 = u->FloatText2Step = u->FlashFrame = 1;
    u->ArtNameStep = u->FloatText1Step = u->DamageStep = 1;
  }
  F().AdvanceUnitCounters();
  const Human& a = F().FSide1Units[0];
  const Human& b = F().FSide2Units[0];
  for (uint8_t step : {a.EffectFrame1, a.EffectFrame4, a.FloatText2Step, a.FlashFrame,
                       a.ArtNameStep, a.FloatText1Step, a.DamageStep})
    EXPECT_EQ(step, 2);
  for (uint8_t step : {b.ArtNameStep, b.FloatText1Step, b.DamageStep}) EXPECT_EQ(step, 2);
  for (uint8_t step : {b.EffectFrame1, b.EffectFrame4, b.FloatText2Step, b.FlashFrame})
    EXPECT_EQ(step, 1) << "side 2 keeps these";
}

TEST_F(BattleStateTest, FootprintsOfEachSizeCoverTheirCells) {
  LayOutSquareField(F(), 10);
  struct Case {
    int major, minor, size;
    size_t cells;
  } cases[] = {
      {2, 5, 3, 8},                              // the far corner (0, 3) is left out
      {3, 3, 3, 9}, {3, 3, 4, 4}, {3, 3, 5, 5},  // outside the arenas size 5 is an ordinary unit
      {5, 5, 0, 5}, {0, 0, 0, 3},                // neighbours at -1 are skipped
  };
  for (const Case& c : cases) {
    F().AddPresence(1, c.major, c.minor, 1, c.size);
    EXPECT_EQ(HeldCells(F(), 1).size(), c.cells) << c.major << "," << c.minor << " size " << c.size;
    F().RemovePresence(1, c.major, c.minor, 1, c.size);
    EXPECT_TRUE(HeldCells(F(), 1).empty()) << "remove undoes add";
  }
  F().FBattleType = 5;
  F().AddPresence(1, 3, 3, 1, 5);
  EXPECT_EQ(HeldCells(F(), 1).size(), 6u) << "size 5 in an arena";
  EXPECT_EQ(F().Presence(3, 3, 1), 99);
}

TEST_F(BattleStateTest, PresenceCapsFloorsAndKeepsToTheGrid) {
  LayOutSquareField(F(), 10);
  F().Presence(4, 4, 2) = 65500;
  F().AddPresence(1, 4, 4, 2, 0);
  EXPECT_EQ(F().Presence(4, 4, 2), 65535);
  F().RemovePresence(1, 4, 4, 2, 0);
  EXPECT_EQ(F().Presence(4, 4, 2), 65535 - 99) << "a capped counter does not come back";

  // Outside the area: the raise applies, the lowering does not.
  F().Area(6, 6).InArea = 0;
  F().AddPresence(1, 6, 6, 1, 4);
  F().RemovePresence(1, 6, 6, 1, 4);
  EXPECT_EQ(F().Presence(6, 6, 1), 99);
  EXPECT_EQ(F().Presence(5, 5, 1), 0);

  // Mode 0 skips deployment cells; other modes do nothing.
  F().AddPresence(0, 0, 3, 1, 0);
  EXPECT_EQ(F().Presence(0, 3, 1), 0) << "start row has Deploy 1";
  EXPECT_EQ(F().Presence(1, 3, 1), 1);
  F().AddPresence(7, 4, 2, 1, 0);
  EXPECT_EQ(F().Presence(4, 2, 1), 0);

  // The last row: the neighbour past 250 is skipped, not written.
  for (int c = 0; c <= 250; ++c) F().Area(250, c).InArea = F().Area(c, 250).InArea = 1;
  F().AddPresence(1, 250, 250, 3, 0);
  EXPECT_EQ(F().Presence(250, 250, 3), 99);
  EXPECT_EQ(F().Presence(249, 250, 3), 1);
  // A side outside 0..254 changes nothing.
  F().AddPresence(1, 2, 2, 255, 0);
  F().AddPresence(1, 2, 2, -1, 0);
}

TEST_F(BattleStateTest, ScrollViewKeepsTheViewOnTheField) {
  F().FFieldWidth = 1200;
  F().FFieldHeight = 1000;
  F().FBattleType = 4;
  F().FScrollKeys = {0, 0, 0, 1};  // left
  for (int i = 0; i < 10; ++i) F().ScrollView();
  EXPECT_EQ(F().FViewX, 200) << "type 4 may show 200 pixels left of the field";
  F().FScrollKeys = {0, 0, 1, 0};  // right
  for (int i = 0; i < 20; ++i) F().ScrollView();
  EXPECT_EQ(F().FViewX, -400);
  F().FScrollKeys = {0, 1, 0, 0};  // down
  for (int i = 0; i < 20; ++i) F().ScrollView();
  EXPECT_EQ(F().FViewY, 565 - 1000);
  F().FScrollKeys = {};

  // The edges scroll by 30 where the keys scroll by 60.
  F().FBattleType = 1;
  F().FViewX = -300;
  F().FViewY = -200;
  F().FMouseX = 0;
  F().FMouseY = 300;
  F().ScrollView();
  EXPECT_EQ(F().FViewX, -270);
  F().FMouseX = 400;
  F().FMouseY = 599;
  F().ScrollView();
  EXPECT_EQ(F().FViewY, -230);

  // The input lock stops keys and edges, not the camera shifts.
  Zarn().FInputLock = true;
  F().FScrollKeys = {1, 0, 0, 0};
  F().ScrollView();
  EXPECT_EQ(F().FViewY, -230);
  Zarn().FInputLock = false;
  F().FScrollKeys = {};
}

TEST_F(BattleStateTest, AShakingViewStaysNearAndTheHoveredCellFollowsTheField) {
  LayOutSquareField(F(), 60, 4000, 1800);
  F().FViewX = -1000;
  F().FViewY = -400;
  F().RefreshScreenPoints();
  // Cell (55, 45) lies near the screen's middle: no edge scrolls.
  const BattleCell& c = F().Cell(55, 45);
  F().FMouseX = c.ScreenX + 48;
  F().FMouseY = c.ScreenY + 3;  // near its top corner: a shake crosses it
  F().FShake = 1;
  std::set<std::pair<int, int>> hovered;
  std::pair<int, int> prev{F().FHoverMajor, F().FHoverMinor};
  for (int i = 0; i < 50; ++i) {
    F().FViewX = -1000;
    F().FViewY = -400;
    F().ScrollView();
    ASSERT_GE(F().FViewX, -1010);
    ASSERT_LE(F().FViewX, -991);
    ASSERT_GE(F().FViewY, -410);
    ASSERT_LE(F().FViewY, -391);
    // The hovered cell is the one under the mouse on the shaken field, and
    // the marker stands on it.
    int major = 0, minor = 0;
    ASSERT_TRUE(TZarn::ScreenToCell(major, minor, 4000, 1800, F().FViewX, F().FViewY, F().FMouseX,
                                    F().FMouseY));
    ASSERT_EQ(F().FHoverMajor, major);
    ASSERT_EQ(F().FHoverMinor, minor);
    const BattleCell& h = F().Cell(major, minor);
    ASSERT_EQ(F().Cell(major, minor).ScreenX, h.BaseX + F().FViewX);
    if (std::make_pair(major, minor) != prev) {
      EXPECT_EQ(F().FHoverMarkX, h.BaseX + F().FViewX + 48);
      EXPECT_EQ(F().FHoverMarkY, h.BaseY + F().FViewY + 16);
    }
    prev = {major, minor};
    hovered.insert(prev);
  }
  EXPECT_GT(hovered.size(), 1u) << "the shake moves the field under the mouse";
  F().FShake = 0;
}

TEST_F(BattleStateTest, CenterCameraPutsTheUnitCellAtTheScreenCentre) {
  LayOutSquareField(F(), 60, 4000, 1800);
  const BattleCell& c = F().Cell(40, 45);
  const int32_t px = c.ScreenX - 81, py = c.ScreenY - 91;
  F().FMouseX = F().FMouseY = 300;
  F().CenterCamera(px, py);
  F().ScrollView();
  EXPECT_EQ(F().Cell(40, 45).ScreenX, 400);
  EXPECT_EQ(F().Cell(40, 45).ScreenY, 300);
}

TEST_F(BattleStateTest, OnScreenBoundsAndTheNearScreenTest) {
  struct Case {
    int32_t x, y;
    bool on;
  } cases[] = {{-96, -32, true}, {899, 699, true}, {900, 0, false}, {0, -33, false}};
  for (const Case& c : cases) {
    F().Cell(1, 1).ScreenX = c.x;
    F().Cell(1, 1).ScreenY = c.y;
    EXPECT_EQ(F().IsCellOnScreen(1, 1), c.on) << c.x << "," << c.y;
    EXPECT_EQ(F().Cell(1, 1).OnScreen, c.on ? 1 : 0);
  }
  EXPECT_TRUE(TZarn_Fight::IsPointNearScreen(-200, 799));
  EXPECT_FALSE(TZarn_Fight::IsPointNearScreen(1000, 0));
  EXPECT_EQ(TZarn_Fight::GridDistance(3, 9, 7, 2), 11);
}

TEST_F(BattleStateTest, RandomPickReadsTheDiagonalOfTheSharedTable) {
  auto& table = const_cast<uint8_t&>(Zarn().RandomTable()[0]);
  uint8_t* t = &table;
  const uint8_t saved[3] = {t[5 * 256 + 5], t[7 * 256 + 7], t[2 * 256 + 2]};
  t[5 * 256 + 5] = 47;
  t[7 * 256 + 7] = 13;
  t[2 * 256 + 2] = 200;
  F().FRandomSeed = 2;
  EXPECT_EQ(F().RandomPick(3, 6), 47 % 6);
  EXPECT_EQ(F().RandomPick(3 + 256, 6), 47 % 6) << "the index wraps at 256";
  EXPECT_EQ(F().RandomPick(5, 20), 13 % 20);
  F().FRandomSeed = 256 + 2;
  EXPECT_EQ(F().RandomPick(0, 256), 200);
  EXPECT_EQ(F().RandomPick(0, 0), 0) << "no range, no pick";
  t[5 * 256 + 5] = saved[0];
  t[7 * 256 + 7] = saved[1];
  t[2 * 256 + 2] = saved[2];
}

TEST_F(BattleStateTest, ResetForEntrySizesTheFieldAndUnitCount) {
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t units;
  } cases[] = {{5, 0, 250}, {29, 0, 250}, {3, 21208, 55}, {3, 5602, 250}, {3, 100, 50}, {1, 0, 50}};
  for (const Case& c : cases) {
    F().FBattleMap = c.map;
    F().ResetForEntry(c.kind);
    EXPECT_EQ(F().FUnitCount, c.units) << int{c.kind} << " " << c.map;
  }
  F().FFieldWidth = 1536;
  F().FFieldHeight = 4000;
  F().FSide2Units[3].OwnerID = 5;
  F().ResetForEntry(1);
  EXPECT_EQ(F().FOriginX, 672);
  EXPECT_EQ(F().FOriginY, -2000);
  EXPECT_EQ(F().FGridSize, 250);
  EXPECT_EQ(F().FSide2Units[3].OwnerID, 0);
  EXPECT_EQ(F().FSide2Units[3].LinkedUnit, -1);
  F().ComputeCellPositions();
  EXPECT_EQ(F().Cell(0, 0).BaseX, 672);
  EXPECT_EQ(F().Cell(2, 5).BaseX, 816);
  EXPECT_EQ(F().Cell(2, 5).BaseY, -1888);
}

TEST(BattleMusic, EntryPlaysTheBattlePieceAndLeavingPutsTheOldOneBack) {
  struct Case {
    int mode;
    uint8_t type;
    uint16_t map;
    const char* piece;
  } cases[] = {
      {kMusicEnter, 14, 3300, "Fight"}, {kMusicEnter, 13, 3300, "Fight3"},
      {kMusicEnter, 40, 3300, "Fight"}, {kMusicLeave, 13, 9850, "sea"},
      {kMusicLeave, 13, 3300, "town"},  {kMusicLeave, 13, 9900, "town"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseBattleMusic(c.mode, c.type, c.map, "town"), c.piece)
        << c.mode << " " << int{c.type} << " " << c.map;
  // The state remembers the piece that played before it.
  const std::string before = CurrentMusic;
  CurrentMusic = "town";
  auto f = std::make_unique<TZarn_Fight>();
  EXPECT_EQ(f->FMusicBefore, "town");
  f.reset();
  CurrentMusic = before;
}

namespace {

class BattleLeaveTest : public battletest::BattleRulesFixture {};

}  // namespace

TEST_F(BattleLeaveTest, LeavingPutsTheWeatherSwitchBackAndReportsTheCarriedActivityToken) {
  auto ownedScene = std::make_unique<Tqel_SceneCtrl>();
  Tqel_SceneCtrl& sceneCtrl = *ownedScene;
  Tqel_SceneCtrl* savedScene = qel_SceneCtrl;
  qel_SceneCtrl = &sceneCtrl;
  Tqel_Commute link;
  Tqel_Commute* savedLink = qel_Commute;
  qel_Commute = &link;
  const auto sent = [&] {
    std::vector<std::string> out(link.FPriorityQueue.begin(), link.FPriorityQueue.end());
    out.insert(out.end(), link.FNormalQueue.begin(), link.FNormalQueue.end());
    link.FPriorityQueue.clear();
    link.FNormalQueue.clear();
    return out;
  };
  Item(58494, 1);
  ASSERT_TRUE(role->AddItem(58494, 0, 0, 0));
  // A battle begun with the weather off (saved 2) that turned it on.
  sceneCtrl.FBattleWeather = 2;
  sceneCtrl.FWeatherOn = true;
  role->FActivityWord = 9999;
  Zarn().LeaveBattle();
  EXPECT_FALSE(sceneCtrl.FWeatherOn);
  EXPECT_EQ(sceneCtrl.FBattleWeather, 0);
  EXPECT_TRUE(sent().empty()) << "below the activity's mark";
  // Saved 1 turns it on; the token reported at 10000.
  Zarn().EnterBattle();
  sceneCtrl.FBattleWeather = 1;
  sceneCtrl.FWeatherOn = false;
  role->FActivityWord = 10000;
  Zarn().LeaveBattle();
  EXPECT_TRUE(sceneCtrl.FWeatherOn);
  EXPECT_EQ(sent(), std::vector<std::string>{std::string("\x31\x0F", 2)});
  // Without the token nothing is reported; no saved state leaves the switch.
  Zarn().EnterBattle();
  role->RemoveItems(58494, 0, 0, 0, 1);
  Zarn().LeaveBattle();
  EXPECT_TRUE(sceneCtrl.FWeatherOn);
  EXPECT_TRUE(sent().empty());
  Zarn().EnterBattle();  // for the fixture's own leaving
  qel_Commute = savedLink;
  // The scene controller frees the game stage's own role: the fixture's
  // stays out of its reach.
  Tqel_Role* fixtureRole = qel_Role1;
  qel_Role1 = nullptr;
  ownedScene.reset();
  qel_Role1 = fixtureRole;
  qel_SceneCtrl = savedScene;
}
