// The zone objects of a zone battle on a small field: the stored layout
// they come from, the terrain their footprints lay, the structure gauge and
// its fall, the flags claimed by stepping on them, the towers' shots and the
// AI's choice of a building to attack. Random draws are scripted; the
// orders are read back from the link's queue.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "features/housing/pelk_kbuilding_npc.h"
#include "foundation/tables/npc_table.h"
#include "graphics/pictures/qel_graph.h"
#include "handlers/game_stage_fixture.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "sampledata/hq_layout_writer.h"
#include "tests/support/bytes.h"

namespace {

using namespace sampledata;

// The stored bytes of one entry as the headquarters module keeps them:
// kind 45023 (0xAFDF), piece 60, anchor (40, 12), blocking 1, state 0,
// width 2, depth 3, then four further bytes.
const uint8_t kTowerEntry[22] = {0xDF, 0xAF, 60, 0, 40, 0, 12, 0, 1, 0, 2,
                                 0,    0,    0,  3, 0,  0, 0,  9, 8, 7, 6};

TEST(HQLayout, EntriesAreReadFieldByFieldAndLoadsAreBounded) {
  const FurnitureEntry e = ParseHQLayoutEntry(kTowerEntry);
  EXPECT_EQ(e.Model, 45023);
  EXPECT_EQ(e.Kind, 60);
  EXPECT_EQ(e.X, 40);
  EXPECT_EQ(e.Y, 12);
  EXPECT_EQ(e.Blocks, 1);
  EXPECT_EQ(e.State, 0);
  EXPECT_EQ(e.XExtent, 2);
  EXPECT_EQ(e.YExtent, 3);
  EXPECT_EQ(e.DrawMargin, 0x06070809);
  EXPECT_EQ(EncodeHQLayoutEntry(e), std::string(reinterpret_cast<const char*>(kTowerEntry), 22));

  TPelk_KBuildingNPC layout;
  struct Case {
    const char* what;
    std::string stored;
    bool ok;
    int32_t count;
  };
  const std::string one = EncodeHQLayoutEntry(e);
  const Case cases[] = {
      {"no count", std::string(3, '\0'), false, 0},
      {"a negative count", std::string("\xFF\xFF\xFF\xFF", 4) + one, false, 0},
      {"more than 1500", std::string("\x10\x27\0\0", 4) + one, true, kHQLayoutEntries},
      {"fewer entries than counted", std::string("\x03\0\0\0", 4) + one + "\x01\x02", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(layout.LoadLayout(c.stored), c.ok);
    EXPECT_EQ(layout.ObjectCount(), c.count);
    if (c.ok) {
      EXPECT_EQ(layout.Entry(0), e);
      EXPECT_EQ(layout.Entry(1), FurnitureEntry{}) << "the missing entries stay empty";
    }
  }
  EXPECT_EQ(layout.Entry(-1), FurnitureEntry{});
  EXPECT_EQ(layout.Entry(kHQLayoutEntries), FurnitureEntry{});

  // The cell query: x - width + 1 .. x by y - depth + 1 .. y.
  TPelk_KDraw draw;
  ASSERT_TRUE(layout.LoadLayout(EncodeHQLayout({e})));
  EXPECT_EQ(draw.ObjectsAtCell(layout, 39, 10), 1);
  EXPECT_EQ(draw.ObjectsAtCell(layout, 40, 12), 1);
  EXPECT_EQ(draw.ObjectsAtCell(layout, 38, 12), 0);
  EXPECT_EQ(draw.ObjectsAtCell(layout, 40, 9), 0);
}

class ZoneObjectTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 100, 9600, 3200);
    qel_Commute->FConnected = true;
    F().FRandSource = &draws;
    F().FNpcAiHere = 1;
    F().FBattleType = 5;
    F().FBattleMap = 100;  // the safe zone from major 90, the buffer from 88
    Human& own = F().FSide1Units[0];
    own.Active = 1;
    own.ID = own.Kind = kOwnId;
    own.Side = 1;
    own.Life = own.MaxLife = 1000;
    F().PlaceUnitOnCell(own, 5, 5, false);
    F().FSide1Count = 1;
    // NPC rows of the layout's kinds (in id order, as the table keeps
    // them), each with a footprint cost of 5 but the destroyed building's
    // kind, whose row has none.
    savedCount_ = NpcCount;
    const uint16_t kinds[] = {44005, 45001, 45002, 45023, 46001};
    for (size_t i = 0; i < std::size(kinds); ++i) {
      NpcRecord& r = NpcTable[1 + i];
      saved_.push_back(r);
      r = NpcRecord{};
      r.Id = kinds[i];
      r.Values47[4] = kinds[i] == 45002 ? 0 : 5;
    }
    NpcCount = static_cast<uint16_t>(std::size(kinds));
    BuildNpcIndexById();
    ASSERT_TRUE(layout.LoadLayout(EncodeHQLayout(SampleHQLayout())));
    // The besieged layout as one stored block, in place of the game stage's.
    qel_KBuildingNPC = &layout;
    qel_KDraw = &draw;
    Sent();
  }
  void TearDown() override {
    qel_KBuildingNPC = nullptr;
    qel_KDraw = nullptr;
    for (size_t i = 0; i < saved_.size(); ++i) NpcTable[1 + i] = saved_[i];
    NpcCount = savedCount_;
    BuildNpcIndexById();
    qel_Commute->FConnected = false;
    Zarn().LeaveBattle();
    GameStageFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  ZoneObject& Obj(int i) { return F().FZoneObjects[static_cast<size_t>(i)]; }
  // A side-2 unit on a cell.
  Human& Unit(int n, int32_t kind, int major, int minor, uint8_t side = 2) {
    Human& u = F().FSide2Units[n];
    u.Active = 1;
    u.Kind = kind;
    u.Side = side;
    u.Life = u.MaxLife = 700;
    F().PlaceUnitOnCell(u, major, minor, true);
    if (n + 1 > F().FSide2Count) F().FSide2Count = static_cast<uint8_t>(n + 1);
    return u;
  }
  void Merge() {
    F().MergeUnitLists();
    F().FUnitCount = static_cast<uint8_t>(F().FSide1Count + F().FSide2Count);
  }
  std::vector<battlewire::TParsedOrder> Orders() {
    return battletest::ParsedOrders(qel_Commute->KeySchedule(), Sent());
  }
  TPelk_KBuildingNPC layout;
  TPelk_KDraw draw;
  battletest::ScriptedDraws draws;
  battletest::SteppedTick tick_;

 private:
  std::vector<NpcRecord> saved_;
  uint16_t savedCount_ = 0;
};

TEST_F(ZoneObjectTest, TheLayoutLaysTheFootprintsAndLinksTheCore) {
  Human& core = Unit(2, 44005, 60, 60);
  F().FCoreIndex = 0;
  F().BuildZoneObjects();
  EXPECT_EQ(F().FZoneObjectCount, 6);
  EXPECT_EQ(F().FTowerCount, 1);
  struct Case {
    const char* what;
    int major, minor;
    uint8_t terrain;
  };
  const Case cases[] = {
      {"core anchor", 30, 20, 30},      {"core far corner", 28, 18, 30},
      {"beside the core", 27, 20, 1},   {"tower", 39, 11, 30},
      {"building", 25, 28, 30},         {"flag: the row's cost", 35, 18, 5},
      {"destroyed building", 19, 7, 1}, {"outside every footprint", 50, 50, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(F().Area(c.major, c.minor).Terrain, c.terrain);
  }
  // The empty entry made no object.
  EXPECT_EQ(Obj(kHQEmpty).Present, 0);
  EXPECT_EQ(Obj(kHQTower).Present, 1);
  EXPECT_EQ(Obj(kHQTower).Gauge, 35);
  EXPECT_EQ(Obj(kHQTower).Height, 14);
  EXPECT_EQ(Obj(kHQTower).UnitID, 200000000 + kHQTower * 100000 + 60);
  // The core structure takes the first core unit of side 2.
  EXPECT_EQ(F().FCoreKind, 44005);
  EXPECT_EQ(core.OwnerID, 200000000 + 95);
  EXPECT_EQ(core.ZoneObject, 0);
}

TEST_F(ZoneObjectTest, FootprintsBeyondTheFieldAndOtherBattlesWriteNothing) {
  // A huge width and a negative depth: only cells on the field are laid.
  std::vector<FurnitureEntry> v = SampleHQLayout();
  v[kHQBuilding].XExtent = 2000000000;
  v[kHQFlag].YExtent = -5;
  v[kHQTower].X = 400;
  ASSERT_TRUE(layout.LoadLayout(EncodeHQLayout(v)));
  F().BuildZoneObjects();
  for (int m = 0; m <= 26; ++m) EXPECT_EQ(F().Area(m, 30).Terrain, 30) << m;
  EXPECT_EQ(F().Area(35, 18).Terrain, 1) << "no depth, no cell";
  // No zone objects outside the zone battles.
  F().FZoneObjectCount = 0;
  F().FBattleType = 1;
  F().BuildZoneObjects();
  EXPECT_EQ(F().FZoneObjectCount, 0);
  // Nor without a layout.
  F().FBattleType = 5;
  qel_KBuildingNPC = nullptr;
  F().BuildZoneObjects();
  EXPECT_EQ(F().FZoneObjectCount, 0);
}

TEST_F(ZoneObjectTest, TheCoreGaugeFollowsItsUnitAndItsFallOpensTheFootprint) {
  Human& core = Unit(0, 44005, 60, 60);
  core.MaxLife = 1000;  // not a multiple of 35: a step of 28
  F().BuildZoneObjects();
  const struct { int32_t life, gauge; } steps[] = {{1000, 35}, {999, 35}, {560, 20}, {1, 1}};
  for (const auto& s : steps) {
    F().UpdateStructureGauge(0, s.life);
    EXPECT_EQ(Obj(kHQCore).Gauge, s.gauge) << s.life;
    EXPECT_EQ(Obj(kHQCore).State, 0);
  }
  F().UpdateStructureGauge(0, 0);
  EXPECT_EQ(Obj(kHQCore).Gauge, 0);
  EXPECT_EQ(Obj(kHQCore).State, 2);
  EXPECT_EQ(F().FStructureLost, 1);
  EXPECT_EQ(F().Area(29, 19).Terrain, 1) << "the footprint is walkable again";
  EXPECT_EQ(layout.Entry(kHQCore).State, 2);
  EXPECT_EQ(layout.StoredState(kHQCore), 2) << "the stored copy records the fall";
  EXPECT_EQ(F().FCheckOutcome, 1);
}

TEST_F(ZoneObjectTest, AHitObjectShowsItsDamageAndFallsBelowOnePoint) {
  F().BuildZoneObjects();
  auto hit = [&](int object, int32_t points) {
    const FurnitureEntry& e = layout.Entry(object);
    const std::string body = testsupport::Bytes()
                                 .u32(static_cast<uint32_t>(200000000 + object * 100000 + e.Kind))
                                 .u32(static_cast<uint32_t>(points))
                                 .s;
    TNetMsgReader reader(body);
    ApplyBattleMessage(battlewire::kObjectLife, reader);
  };
  // The tower (model 45023): 13..25 points damaged, 1..12 badly damaged.
  const struct {
    int32_t points;
    uint8_t state;
  } steps[] = {{40, 0}, {25, 3}, {13, 3}, {12, 4}, {1, 4}};
  for (const auto& s : steps) {
    hit(kHQTower, s.points);
    EXPECT_EQ(layout.Entry(kHQTower).State, s.state) << s.points;
  }
  EXPECT_EQ(Obj(kHQTower).State, 0);
  hit(kHQTower, 0);
  EXPECT_EQ(Obj(kHQTower).State, 2);
  EXPECT_EQ(layout.Entry(kHQTower).State, 2);
  EXPECT_EQ(F().Area(40, 12).Terrain, 1) << "the fallen tower's cells are open";
  // A building of another model keeps its state until it falls; an id past
  // the zone objects names none of them.
  hit(kHQBuilding, 5);
  EXPECT_EQ(layout.Entry(kHQBuilding).State, 0);
  EXPECT_EQ(F().ZoneObjectOfId(200000000 + 1500 * 100000), -1);
  EXPECT_EQ(F().ZoneObjectOfId(5), -1);
}

TEST_F(ZoneObjectTest, FlagsAreClaimedOnceByTheOtherSide) {
  F().BuildZoneObjects();
  // The flag belongs to side 1: a side-1 unit does not claim it.
  F().ClaimFlagsAt(35, 18, 1);
  EXPECT_TRUE(Orders().empty());
  F().ClaimFlagsAt(35, 18, 2);
  auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderClaimFlag);
  EXPECT_EQ(orders[0].Flag, battlewire::kZoneOrderSubCode);
  EXPECT_EQ(orders[0].Fields[0], kHQFlag);
  EXPECT_TRUE(orders[0].CheckOk);
  EXPECT_EQ(Obj(kHQFlag).OrderState, 2);
  // A flag whose state is not 0 is not claimed again; only the AI host
  // claims.
  Obj(kHQFlag).State = 1;
  F().ClaimFlagsAt(35, 18, 2);
  Obj(kHQFlag).State = 0;
  F().FNpcAiHere = 0;
  F().ClaimFlagsAt(35, 18, 2);
  EXPECT_TRUE(Orders().empty());
}

TEST_F(ZoneObjectTest, TowersShootAtEnemiesInRangeButNotInTheBufferZoneNorTwice) {
  F().BuildZoneObjects();
  // The tower at (40, 12) reaches 6 cells from (39, 11).
  Unit(0, 1234, 40, 14);     // 4 cells: the target
  Unit(1, 1234, 88, 11, 2);  // the buffer zone
  Merge();
  draws.values = {0, 0};  // the tower fires; the first pick is taken at once
  F().TowerTick();
  auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderTowerShot);
  EXPECT_EQ(orders[0].Fields[0], kHQTower);
  EXPECT_EQ(orders[0].Fields[2], 40);
  EXPECT_EQ(orders[0].Fields[3], 14);
  EXPECT_EQ(Obj(kHQTower).OrderState, 2);
  // Pending: no second shot until the server answers.
  draws.values = {0, 0};
  F().TowerTick();
  EXPECT_TRUE(Orders().empty());
  // A unit in the buffer zone only: no target, even within range.
  Obj(kHQTower).OrderState = 0;
  Obj(kHQTower).AnchorMajor = 89;
  F().FSide2Units[0].Active = 0;
  Merge();
  draws.values = {0, 0};
  F().TowerTick();
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(F().FTowerPick, -1);
}

TEST_F(ZoneObjectTest, ATakenItemTakesItsTokenBytesWithIt) {
  // The event battle marks the cell (169/25: minor 7, major 9) with its
  // token item and state bytes; the battle's ground-item message then
  // takes the item away.
  Dispatch(169, testsupport::Bytes().u8(25).u16(7).u16(9).s);
  const BattleCell& c = F().Cell(9, 7);
  ASSERT_NE(c.GroundItem, 0);
  EXPECT_EQ(c.TokenBytes[0], 9);
  Dispatch(battlewire::kGroundItem, testsupport::Bytes().u8(9).u8(7).u16(0).u8(0).u8(0).s);
  EXPECT_EQ(c.GroundItem, 0);
  EXPECT_EQ(c.TokenBytes[0], 0);
  EXPECT_EQ(c.TokenBytes[1], 0);
}

TEST_F(ZoneObjectTest, TheHoveredStructureShowsItsGaugeAsABarAtItsHeight) {
  Unit(1, 44005, 60, 60);
  F().BuildZoneObjects();
  // The view puts the core's anchor (30, 20) at (100, 120) of a small
  // frame; its height of 4 steps puts the bar's top row at y 56.
  const BattleCell& anchor = F().Cell(30, 20);
  F().FViewX = 100 - 48 - anchor.BaseX;
  F().FViewY = 120 - 16 - anchor.BaseY;
  F().RefreshScreenPoints();
  Zarn().FFieldLoaded = true;
  Tqel_PlainPic frame;
  frame.SetSize(200, 200);
  const auto hover = [&](int major, int minor) {
    const BattleCell& c = F().Cell(major, minor);
    F().MouseMove(c.ScreenX + 48, c.ScreenY + 16);
  };
  // The core's unit at half life: 17 of the gauge's 35 points.
  Dispatch(battlewire::kLife, testsupport::Bytes().u8(2).u8(1).u32(350).s);
  ASSERT_EQ(Obj(kHQCore).Gauge, 17);
  const int32_t left = 100 - 17, top = 56;
  // The frame with no bar: the mouse beside the footprint.
  hover(31, 20);
  EXPECT_EQ(Obj(kHQCore).HoverFlag, 0);
  Zarn().DrawView(frame);
  std::vector<uint16_t> plain;
  for (int32_t y = top - 1; y <= top + 3; ++y)
    for (int32_t x = left - 1; x <= left + 35; ++x) plain.push_back(frame.Pixel(x, y));
  for (const auto& [major, minor] : {std::pair{29, 19}, std::pair{30, 20}}) {
    SCOPED_TRACE(testing::Message() << major << "," << minor);
    hover(major, minor);
    EXPECT_EQ(Obj(kHQCore).HoverFlag, 1);
    Zarn().DrawView(frame);
    size_t k = 0;
    int changed = 0;
    for (int32_t y = top - 1; y <= top + 3; ++y)
      for (int32_t x = left - 1; x <= left + 35; ++x, ++k) {
        const bool inBar = y >= top && y < top + 3 && x >= left && x < left + 35;
        if (!inBar) {
          EXPECT_EQ(frame.Pixel(x, y), plain[k]) << x << "," << y << " lies outside the bar";
        } else {
          changed += frame.Pixel(x, y) != plain[k];
        }
      }
    EXPECT_GT(changed, 3 * 35 - 10) << "the bar covers its rows";
    // 17 points filled, the other 18 empty, in two colours.
    for (int32_t dy = 0; dy < 3; ++dy) {
      EXPECT_EQ(frame.Pixel(left + 16, top + dy), frame.Pixel(left, top));
      EXPECT_EQ(frame.Pixel(left + 17, top + dy), frame.Pixel(left + 34, top));
    }
    EXPECT_NE(frame.Pixel(left, top), frame.Pixel(left + 34, top));
  }
  Zarn().FFieldLoaded = false;
}

TEST_F(ZoneObjectTest, TheAIGoesForTheNearestStandingBuildingAndKeepsItsTarget) {
  F().BuildZoneObjects();
  Human& u = Unit(0, 44001, 36, 20);
  F().RefreshUnitAI(0);
  u.AI.Sight() = 20;
  u.AI.Leash() = 20;
  int d = 0;
  // The flag at (35, 18) is nearer but never a target; the core at
  // (30, 20) is 6 cells away, the tower 12.
  Obj(kHQCore).Side = 1;
  EXPECT_EQ(F().ChooseZoneObjectTarget(0, d), kHQCore);
  EXPECT_EQ(d, 6);
  EXPECT_EQ(u.TargetKind, 3);
  int major = 0, minor = 0;
  ASSERT_TRUE(F().TargetCell(3, kHQCore, major, minor));
  EXPECT_EQ(major, 30);
  // Nothing within sight: the previous target is kept while it stands.
  u.TargetIndex = kHQCore;
  u.AI.Sight() = 2;
  EXPECT_EQ(F().ChooseZoneObjectTarget(0, d), kHQCore);
  // A fallen target is dropped.
  Obj(kHQCore).State = 2;
  EXPECT_EQ(F().ChooseZoneObjectTarget(0, d), -1);
  EXPECT_EQ(u.TargetIndex, -1);
}

}  // namespace
