// A headquarters siege through message 169 in a running battle: the
// besieged buildings built from the layout with their life, brought down
// or opened; the own siege grid; a player's placing and the boss's action.
#include "handlers/competition/siege_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_zone_objects.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/housing/pelk_kbuilding_npc.h"
#include "handlers/competition/event_battles.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/hq_layout_writer.h"
#include "tests/support/bytes.h"
#include "world/lists/player_list.h"

namespace {

using testsupport::Bytes;

constexpr int32_t kAlly = 31;

FurnitureEntry Building(uint16_t model, int16_t piece, uint16_t x, uint16_t y, int32_t w,
                        int32_t d) {
  FurnitureEntry e;
  e.Model = model;
  e.Kind = piece;
  e.X = x;
  e.Y = y;
  e.XExtent = w;
  e.YExtent = d;
  e.Blocks = 1;
  return e;
}

// Entries: 0 a wall (45001, piece 1) on 20,30 of 2 x 3 cells; 1 a gate
// (46005); 2 a tower of kind 45006; 3 a free entry; 4 the core building
// (44005) that a side-2 unit stands for.
const std::vector<FurnitureEntry> kLayout = {
    Building(45001, 1, 20, 30, 2, 3), Building(46005, 40, 25, 30, 1, 1),
    Building(45006, 60, 28, 30, 1, 1), FurnitureEntry{}, Building(44005, 95, 40, 40, 2, 2)};

int32_t IdOf(int index, int piece) {
  return piece + index * 100000 + 200000000;
}

class SiegeMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_TRUE(layout_.LoadLayout(sampledata::EncodeHQLayout(kLayout)));
    qel_KBuildingNPC = &layout_;
  }
  void TearDown() override {
    qel_KBuildingNPC = nullptr;
    FreeBattleState();
    GameStageFixture::TearDown();
    qel_SiegeGrid = TSiegeGrid{};
    qel_EventBattle = TEventBattleState{};
  }
  TZarn_Fight& Battle() {
    Zarn().EnterBattle();
    TZarn_Fight& f = *ZarnFight;
    f.FBattleType = 5;
    f.FBattleMap = 100;  // no stored layout of its own: the one held counts
    Human& own = f.FSide1Units[0];
    own.Active = 1;
    own.ID = kOwnId;
    own.CellMajor = 7;
    own.CellMinor = 8;
    f.FSide1Count = 1;
    Human& core = f.FSide2Units[1];
    core.Active = 1;
    core.Kind = 44005;
    f.FSide2Count = 2;
    for (int m = 0; m <= 50; ++m)
      for (int n = 0; n <= 50; ++n) f.Area(m, n).Terrain = 30;
    return f;
  }
  void Event(uint8_t sub, const std::string& rest) {
    Dispatch(169, std::string(1, static_cast<char>(sub)) + rest);
  }
  static std::string Lives(std::initializer_list<std::pair<int32_t, int32_t>> records) {
    Bytes b;
    for (const auto& [id, life] : records)
      b.u32(static_cast<uint32_t>(id)).u32(static_cast<uint32_t>(life));
    return b.s;
  }
  TPelk_KBuildingNPC layout_;
};

TEST_F(SiegeMessages, TheBuildingsComeFromTheLayoutAndTheFallenOnesLeaveTheirCells) {
  TZarn_Fight& f = Battle();
  f.FCoreIndex = 4;
  Event(72, Bytes().u8(9).s + Lives({{IdOf(2, 60), 20}, {IdOf(0, 1), 0}}));
  EXPECT_EQ(f.FZoneObjectCount, 5);
  const ZoneObject& wall = f.FZoneObjects[0];
  EXPECT_EQ(wall.Present, 1);
  EXPECT_EQ(wall.Kind, 45001);
  EXPECT_EQ(wall.UnitID, IdOf(0, 1));
  EXPECT_EQ(wall.Picture, HQModelOfKind(1));
  EXPECT_EQ(wall.BuildingByte, 9);
  EXPECT_EQ(f.FZoneObjects[1].Gauge, 35) << "a building the records do not name";
  EXPECT_EQ(f.FZoneObjects[2].Gauge, 20);
  EXPECT_EQ(f.FZoneObjects[3].Present, 0) << "a free entry is no building";
  // The wall fell: its 2 x 3 cells below its anchor are open, the layout
  // keeps its rubble.
  EXPECT_EQ(wall.State, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f.Area(20 - r, 30 - c).Terrain, 1) << r << "," << c;
  EXPECT_EQ(f.Area(18, 30).Terrain, 30);
  EXPECT_EQ(f.Area(20, 27).Terrain, 30);
  EXPECT_EQ(layout_.Entry(0).State, 2);
  // The core building and the unit that stands for it know each other.
  const ZoneObject& core = f.FZoneObjects[4];
  EXPECT_EQ(core.UnitID, 4 * 100000 + 200000000 + 95);
  EXPECT_EQ(f.FSide2Units[1].OwnerID, core.UnitID);
  EXPECT_EQ(f.FSide2Units[1].ZoneObject, 4);
  EXPECT_EQ(f.FCoreKind, 44005);
}

TEST_F(SiegeMessages, BuildingLifeOpensGatesFellsBuildingsAndSkipsStrangeIds) {
  TZarn_Fight& f = Battle();
  Event(72, Bytes().u8(0).s);
  f.FTowerCount = 0;
  f.FZoneObjects[1].FlagByte = 1;
  // The gate at no life opens and stands; the tower falls with the tower
  // count at 0, which stays there; a wrong id at a building's index and an
  // id past every building change nothing.
  Event(73, Lives({{IdOf(1, 40), 0}, {IdOf(2, 60), -5}, {IdOf(0, 2), 0}}));
  const ZoneObject& gate = f.FZoneObjects[1];
  EXPECT_EQ(gate.State, 0);
  EXPECT_EQ(gate.State2, 2);
  EXPECT_EQ(gate.FlagByte, 0);
  EXPECT_EQ(gate.Gauge, 0);
  EXPECT_EQ(f.FZoneObjects[2].State, 2);
  EXPECT_EQ(f.FTowerCount, 0);
  EXPECT_EQ(f.FZoneObjects[0].State, 0);
  EXPECT_EQ(f.FZoneObjects[0].Gauge, 35);
  // A standing tower falling lowers the count.
  Event(72, Bytes().u8(0).s);
  f.FTowerCount = 2;
  Event(73, Lives({{IdOf(2, 60), 0}}));
  EXPECT_EQ(f.FTowerCount, 1);
  // An index past 1500 ends the message: the wall after it stands.
  Event(73, Lives({{IdOf(1501, 1), 0}, {IdOf(0, 1), 0}}));
  EXPECT_EQ(f.FZoneObjects[0].State, 0);
  // Without a battle nothing is read.
  FreeBattleState();
  Event(73, Lives({{IdOf(0, 1), 0}}));
  EXPECT_EQ(layout_.Entry(0).State, 0);
}

TEST_F(SiegeMessages, TheOwnSiegeGridAndItsCellsOnTheBattlesTable) {
  auto cell = [](int x, int y) { return qel_SiegeGrid.FCells[x][y]; };
  // Out of a battle the grid still keeps its objects.
  Event(55, Bytes().u32(kAlly).u8(10).u8(150).u8(6).s);
  EXPECT_EQ(cell(10, 150).Object, 6);
  Event(55, Bytes().u32(kAlly).u8(151).u8(1).u8(6).s);
  EXPECT_EQ(cell(150, 1).Object, 0) << "an index past 150 is refused";
  qel_EventBattle.FOwnEventKind = 3;
  Event(58, Bytes().u8(1).u8(2).u8(7).u8(3).u8(4).u8(8).u8(200).u8(0).u8(9).u8(5).u8(5).u8(5).s);
  EXPECT_EQ(cell(10, 150).Object, 0) << "58 clears the whole grid";
  EXPECT_EQ(cell(1, 2).State, 7);
  EXPECT_EQ(cell(3, 4).State, 8);
  EXPECT_EQ(cell(5, 5).State, 0) << "the bad record ended the message";
  EXPECT_EQ(qel_EventBattle.FOwnEventKind, 0);
  Event(60, Bytes().u8(1).u8(2).s);
  EXPECT_EQ(cell(1, 2).State, 0);

  // In a battle, 57 puts the grid's object on the battle's cell.
  TZarn_Fight& f = Battle();
  Event(55, Bytes().u32(kAlly).u8(12).u8(13).u8(4).s);
  Event(57, Bytes().u8(12).u8(13).s);
  EXPECT_EQ(f.FSiegeCells[12][13].Object, 4);
  EXPECT_EQ(f.FSiegeCells[12][13].Placed, 1);
  EXPECT_EQ(cell(12, 13).Object, 0);
}

TEST_F(SiegeMessages, AListedPlayerPlacesAndTheBossActsByTheSiegeMap) {
  TZarn_Fight& f = Battle();
  f.FSide1Units[0].ID = kAlly;
  // Not listed yet: the grid takes the object, the unit does not move.
  ASSERT_LT(qel_Players->IndexOfPlayer(kAlly), 0);
  Event(55, Bytes().u32(kAlly).u8(9).u8(11).u8(2).s);
  EXPECT_EQ(f.FSide1Units[0].ActionState, 0);
  qel_Players->AddPlayer(kAlly);
  Event(55, Bytes().u32(kAlly).u8(9).u8(11).u8(2).s);
  const Human& own = f.FSide1Units[0];
  EXPECT_EQ(own.ActionState, 3);
  EXPECT_EQ(own.ActionPhase, 1);
  EXPECT_EQ(own.ActionCode, kPlacingEffect);
  EXPECT_EQ(own.ArtLevel, 10);
  EXPECT_EQ(own.ActionMajor, 7);
  EXPECT_EQ(own.ActionMinor, 8);
  EXPECT_EQ(own.TargetMajor, 9);
  EXPECT_EQ(own.TargetMinor, 11);

  const Human& boss = f.FSide2Units[0];
  f.FBattleMap = 9607;
  Event(75, Bytes().u32(kAlly).u8(1).s);
  EXPECT_EQ(boss.ActionState, 0) << "only action 2";
  Event(75, Bytes().u32(kAlly).u8(2).s);
  EXPECT_EQ(boss.ActionState, 3);
  EXPECT_EQ(boss.ActionCode, 424901);
  EXPECT_EQ(boss.ArtLevel, 1);
  EXPECT_EQ(boss.TargetMajor, 0);
  const int32_t table[][2] = {{9601, 383701}, {9602, 383601}, {9603, 383501}, {9604, 383801},
                              {9605, 383401}, {9606, 424801}, {9608, 425001}, {9609, 0},
                              {6111, 0}};
  for (const auto& [map, effect] : table) EXPECT_EQ(SiegeBossEffect(map), effect) << map;
}

}  // namespace
