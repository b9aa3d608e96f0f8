// The battle objects of a layout's elements, built as the battle enters
// the field of map 990200: which elements become objects, the cells they
// block, the object found at a cell, the server's reports and life
// updates, and the object a siege engine's AI aims at.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "foundation/tables/npc_table.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "sampledata/battle_writer.h"
#include "sampledata/mrg_writer.h"
#include "scene/element_scene/element_scene_fixture.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

constexpr int32_t kSiegeMap = 990200;
constexpr int kBuildingRow = 9001;  // the NPC row of the buildings (kind 50024)

class BattleObjectTest : public ElementSceneFixture {
 protected:
  void SetUp() override {
    ElementSceneFixture::SetUp();
    savedFreeMemory_ = Zarn().FreeMemoryBytes;
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
    savedRow_ = NpcTable[kBuildingRow];
    savedIndex_ = NpcIndexById[50024];
    NpcTable[kBuildingRow] = NpcRecord{};
    NpcTable[kBuildingRow].Value37 = 1000;
    NpcIndexById[50024] = kBuildingRow;
  }
  void TearDown() override {
    Zarn().LeaveBattle();
    NpcTable[kBuildingRow] = savedRow_;
    NpcIndexById[50024] = savedIndex_;
    Zarn().FreeMemoryBytes = savedFreeMemory_;
    ElementSceneFixture::TearDown();
  }
  // An element whose anchor (for its kind and frame) falls on the centre
  // of cell (major, minor) of the sample field at view origin 0.
  static sampledata::SceneElementSpec At(const std::string& name, int major, int minor, uint16_t w,
                                         uint16_t h, int32_t anchorDX, int32_t anchorDY) {
    int32_t x = 0, y = 0;
    TZarn::CellToScreen(major, minor, sampledata::kSampleFieldW, sampledata::kSampleFieldH, 0, 0, x,
                        y);
    sampledata::SceneElementSpec e;
    e.name = name;
    e.frameWidth = w;
    e.frameHeight = h;
    e.x = static_cast<uint16_t>(x - anchorDX + sampledata::kSampleAreaX1 - 50);
    e.y = static_cast<uint16_t>(y - anchorDY + sampledata::kSampleAreaY1 - 50);
    return e;
  }
  // Enters a battle of type 8 on map 990200, fought on the sample layout
  // with these elements in its battle element list.
  void Enter(const std::vector<sampledata::SceneElementSpec>& elements) {
    WriteSample(false);
    sampledata::WriteBattleData(dir_.str());
    auto layout = sampledata::SampleBattleLayout();
    layout.layers[1] = elements;
    sampledata::WriteMrg(dir_.str() + "dat/WSG11.dat",
                         {{sampledata::kSampleBattleLayout, sampledata::SceneEntryBytes(layout)}});
    sampledata::WriteMrg(dir_.str() + "rol/Sce.mrg",
                         {{std::to_string(kSiegeMap),
                           sampledata::BattleAreaEntryBytes(sampledata::kSampleBattleLayout, 0)}});
    Zarn().EnterBattle();
    TBattleSetup setup;
    setup.Kind = 8;
    setup.E = kSiegeMap;
    Zarn().SetBattleFields(setup);
    Zarn().TickBattle();
    ASSERT_TRUE(Zarn().FFieldLoaded);
    F().FBattleType = 8;
  }
  TZarn_Fight& F() { return *ZarnFight; }
  void Feed(int code, const std::string& body) {
    TNetMsgReader reader(body);
    ApplyBattleMessage(code, reader);
  }
  static int32_t IdOf(int index, uint16_t npc) { return 200000000 + index * 100000 + npc; }
  battletest::SteppedTick tick_;

 private:
  int64_t (*savedFreeMemory_)() = nullptr;
  NpcRecord savedRow_;
  uint16_t savedIndex_ = 0;
};

TEST_F(BattleObjectTest, ElementsOfKinds100To299BecomeObjectsThatBlockTheirCells) {
  Enter({At("201", 20, 22, 40, 60, 20, 37),    // 0: one cell
         At("", 20, 22, 40, 60, 20, 37),       // 1: no name, no object
         At("107", 30, 25, 60, 80, 20, 37),    // 2: the gate on its own cell
         At("350", 20, 22, 40, 60, 20, 37),    // 3: outside the kinds
         At("101", 20, 22, 52, 52, 20, 37),    // 4: its fixed place on this map
         At("205", 20, 22, 52, 72, 20, 37)});  // 5: over object 0
  TZarn_Fight& f = F();
  EXPECT_EQ(f.FObjectCount, 6) << "every element counts";
  const int present[] = {1, 0, 1, 0, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.FBattleObjects[i].Present, present[i]) << i;
  const BattleObject& post = f.FBattleObjects[0];
  EXPECT_EQ(post.Major, 20);
  EXPECT_EQ(post.Minor, 22);
  EXPECT_EQ(post.NpcID, 50023);
  EXPECT_EQ(post.ObjectID, IdOf(0, 50023));
  EXPECT_EQ(f.Area(20, 22).Terrain, 99);
  // The gate: three cells along the major index, two along the minor.
  for (int m = 26; m <= 31; ++m)
    for (int n = 23; n <= 26; ++n)
      EXPECT_EQ(f.Area(m, n).Terrain == 99, m >= 28 && m <= 30 && n >= 24 && n <= 25)
          << m << "," << n;
  const BattleObject& hall = f.FBattleObjects[4];
  EXPECT_EQ(hall.Major, 44);
  EXPECT_EQ(hall.Minor, 44);
  EXPECT_EQ(hall.SpanMajor, 2);
  EXPECT_EQ(hall.SpanMinor, 3);
  EXPECT_EQ(hall.NpcRow, kBuildingRow);
  EXPECT_EQ(f.Area(43, 42).Terrain, 99);
  EXPECT_EQ(f.Area(42, 44).Terrain, 1);

  // Overlapping objects: the higher index is found; none outside type 8.
  EXPECT_EQ(f.FindObjectAt(20, 22), 5);
  EXPECT_EQ(f.FindObjectAt(29, 24), 2);
  EXPECT_EQ(f.FindObjectAt(27, 24), -1);
  f.FBattleType = 1;
  EXPECT_EQ(f.FindObjectAt(20, 22), -1);
}

TEST_F(BattleObjectTest, ReportsAndLifeUpdatesDamageAndFellObjects) {
  Enter({At("201", 20, 22, 40, 60, 20, 37), At("", 20, 22, 40, 60, 20, 37),
         At("107", 30, 25, 60, 80, 20, 37), At("350", 20, 22, 40, 60, 20, 37),
         At("101", 20, 22, 52, 52, 20, 37)});
  TZarn_Fight& f = F();
  BattleObject& hall = f.FBattleObjects[4];
  Feed(battlewire::kObjectReport, Bytes().u32(IdOf(4, 50024)).u8(2).u32(800).s);
  EXPECT_EQ(hall.ObjectSide, 2);
  EXPECT_EQ(hall.ObjectLife, 800);
  EXPECT_EQ(hall.State, 0);
  Feed(battlewire::kObjectLife, Bytes().u32(IdOf(4, 50024)).u32(500).s);
  EXPECT_EQ(hall.State, 1) << "half of the row's 1000";
  Feed(battlewire::kObjectLife, Bytes().u32(IdOf(4, 50024)).u32(0).s);
  EXPECT_EQ(hall.State, 2);
  EXPECT_EQ(f.Area(43, 42).Terrain, 1) << "the fallen building's cells are open";
  // The gate's fall is noted for the view; its cells stay.
  Feed(battlewire::kObjectLife, Bytes().u32(IdOf(2, 50021)).u32(0).s);
  EXPECT_EQ(f.FObject107Down, 1);
  EXPECT_EQ(f.Area(29, 24).Terrain, 99);
  // Ids past the element list or the table name no object.
  Feed(battlewire::kObjectReport, Bytes().u32(IdOf(5, 50024)).u8(3).u32(1).s);
  Feed(battlewire::kObjectReport, Bytes().u32(IdOf(300, 50024)).u8(3).u32(1).s);
  for (const BattleObject& o : f.FBattleObjects) EXPECT_NE(o.ObjectSide, 3);
}

TEST_F(BattleObjectTest, APlainBlowsHighlightsMarkTheEnemyObjectsUnderThem) {
  // Three one-cell posts: an enemy's next to the own unit, an own-side one
  // next to it too, and an enemy's out of the blow's reach. A post's cell is
  // an obstacle, so only a neighbour's steps reach it.
  Enter({At("201", 20, 22, 40, 60, 20, 37), At("201", 22, 22, 40, 60, 20, 37),
         At("201", 24, 24, 40, 60, 20, 37)});
  TZarn_Fight& f = F();
  for (const auto& [m, n] : {std::pair{20, 22}, {22, 22}, {24, 24}, {21, 22}})
    ASSERT_TRUE(sampledata::SampleAreaCellIn(m, n)) << m << "," << n;
  Feed(battlewire::kObjectReport, Bytes().u32(IdOf(0, 50023)).u8(2).u32(500).s);
  Feed(battlewire::kObjectReport, Bytes().u32(IdOf(1, 50023)).u8(1).u32(500).s);
  Feed(battlewire::kObjectReport, Bytes().u32(IdOf(2, 50023)).u8(2).u32(500).s);
  Human& own = f.FSide1Units[0];
  own.Active = 1;
  own.Side = 1;
  own.ActionDone = 1;
  own.Gauge = 35;
  f.PlaceUnitOnCell(own, 21, 22, false);
  f.FSide1Count = std::max<uint8_t>(f.FSide1Count, 1);

  // The plain blow is chosen from the menu: its range is marked.
  f.FCurrentCommand.MenuLevel = 1;
  f.FSelectedCommand = 2;
  f.RunCommand(true);
  ASSERT_EQ(f.FActiveCommand, 2);
  const BattleObject* o = f.FBattleObjects;
  EXPECT_EQ(o[0].RangeMarked, 1);
  EXPECT_EQ(o[1].RangeMarked, 0) << "an own-side object";
  EXPECT_EQ(o[2].RangeMarked, 0) << "out of reach";

  // The mouse over the enemy post: the blow would hit it.
  auto hover = [&](int major, int minor) {
    int32_t x = 0, y = 0;
    TZarn::CellToScreen(major, minor, f.FFieldWidth, f.FFieldHeight, f.FViewX, f.FViewY, x, y);
    f.MouseMove(x, y);
    ASSERT_EQ(f.FHoverMajor, major);
    ASSERT_EQ(f.FHoverMinor, minor);
  };
  hover(20, 22);
  EXPECT_EQ(f.Cell(20, 22).AreaMark, 1);
  EXPECT_EQ(o[0].AreaMarked, 1);
  // Over the own-side post the area moves with the mouse: the enemy's mark
  // goes, the own side's object is never marked.
  hover(22, 22);
  EXPECT_EQ(f.Cell(22, 22).AreaMark, 1);
  EXPECT_EQ(o[0].AreaMarked, 0);
  EXPECT_EQ(o[1].AreaMarked, 0);
  EXPECT_EQ(o[0].RangeMarked, 1) << "range marks stay while the command is armed";
}

TEST_F(BattleObjectTest, ASiegeEngineAimsAtTheNearestEnemyObjectAndDropsAFallenOne) {
  Enter({At("107", 30, 25, 60, 80, 20, 37), At("101", 20, 22, 52, 52, 20, 37)});
  TZarn_Fight& f = F();
  Human& u = f.FSide2Units[0];
  u.Active = 1;
  u.Kind = 50001;
  u.Side = 1;
  u.CellMajor = 40;
  u.CellMinor = 40;
  u.TargetIndex = -1;
  f.FSide2Count = 1;
  f.RefreshUnitAI(0);
  ASSERT_EQ(u.AI.Sight(), 25);
  // The gate's corner is 25 away, the building's 8: the nearer wins.
  int d = 0;
  EXPECT_EQ(f.ChooseObjectTarget(0, d), 1);
  EXPECT_EQ(d, 8);
  EXPECT_EQ(u.TargetKind, 4);
  u.TargetIndex = 1;
  // Its own side's objects are no targets.
  f.FBattleObjects[0].ObjectSide = 1;
  // The building fell: no target this step.
  f.FBattleObjects[1].State = 2;
  EXPECT_EQ(f.ChooseObjectTarget(0, d), -1);
  EXPECT_EQ(u.TargetIndex, -1);
}

}  // namespace
