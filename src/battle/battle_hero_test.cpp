// The special cells of the battle maps, the hero battles' target check and
// mini-map command, the interval between two orders of one action and the
// NPC report that goes out when a battle starts.
#include <gtest/gtest.h>

#include <map>

#include "battle/battle_hero.h"
#include "battle/battle_messages.h"
#include "battle/battle_rules_fixture.h"
#include "battle/battle_special_cells.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "handlers/game_stage_fixture.h"
#include "net/battle_wire.h"
#include "platform/le_bytes.h"
#include "world/role/role.h"

namespace {

using namespace specialcells;

TEST(BattleSpecialCells, TheMapsTablesAnswerTheirCells) {
  const auto none = TGateStands{};
  const struct {
    const char* what;
    bool got, want;
  } rows[] = {
      {"hall 9608 (88, 93)", IsHallCell(9608, 88, 93), true},
      {"hall 9608 (119, 93)", IsHallCell(9608, 119, 93), true},
      {"hall 9608 (87, 105)", IsHallCell(9608, 87, 105), false},
      {"hall 9612 shares 9608's cells", IsHallCell(9612, 87, 104), true},
      {"hall 9606 (82, 101)", IsHallCell(9606, 82, 101), false},
      {"hall 9610 (84, 100)", IsHallCell(9610, 84, 100), true},
      {"hall on a map without one", IsHallCell(9605, 88, 93), false},
      {"NPC-barred 430200 (31, 43)", IsNpcBarredCell(430200, 31, 43), true},
      {"NPC-barred 430200 (31, 42)", IsNpcBarredCell(430200, 31, 42), false},
      {"NPC-barred B 645600 (25, 30)", IsNpcBarredCellB(645600, 25, 30), true},
      {"NPC-barred B 819100 (19, 15)", IsNpcBarredCellB(819100, 19, 15), true},
      {"exit 1711400 (46, 33)", IsExitCell(1711400, 46, 33), true},
      {"exit 1711700 (38, 60)", IsExitCell(1711700, 38, 60), true},
      {"exit 1711700 (38, 50)", IsExitCell(1711700, 38, 50), false},
      {"portal 1712700 (46, 35)", IsPortalCell(1712700, 46, 35), true},
      {"portal 1710900 (40, 45)", IsPortalCell(1710900, 40, 45), true},
      {"portal between the listed maps", IsPortalCell(1710950, 40, 45), false},
      {"gate line 1733600 (21, 37)", IsGateLineCell(1733600, 21, 37), true},
      {"gate line 1733600 (21, 36)", IsGateLineCell(1733600, 21, 36), false},
      {"gate line 1733400 (81, 87)", IsGateLineCell(1733400, 81, 87), false},
      {"portal B 1736300 (45, 53)", IsPortalCellB(1736300, 45, 53), true},
      {"portal B 1733700 (24, 17)", IsPortalCellB(1733700, 24, 17), true},
      {"portal pair 1739000 (45, 33)", IsPortalOrExitPair(1739000, 1, 45, 33), true},
      {"exit pair 1739000 (15, 18)", IsPortalOrExitPair(1739000, 2, 15, 18), true},
      {"exit pair 1739000 is no portal", IsPortalOrExitPair(1739000, 1, 15, 18), false},
      {"1739100 has no exits", IsPortalOrExitPair(1739100, 2, 43, 32), false},
      {"exit pair 1595100 (90, 81)", IsPortalOrExitPair(1595100, 2, 90, 81), true},
      {"hero NPC-barred 17339 (98, 0)", IsHeroNpcBarredCell(17339, 98, 0, none), true},
      {"hero NPC-barred 17339 (250, 250)", IsHeroNpcBarredCell(17339, 250, 250, none), true},
      {"hero NPC-barred 17339 (97, 200)", IsHeroNpcBarredCell(17339, 97, 200, none), false},
      {"hero NPC-barred 17002 gate cells without the gate",
       IsHeroNpcBarredCell(17002, 59, 48, none), false},
      {"hero portal 17165 (45, 36)", IsHeroPortalCell(17165, 45, 36), true},
      {"hero portal 17128 (61, 19)", IsHeroPortalCell(17128, 61, 19), true},
      {"hero portal 17128 (61, 20)", IsHeroPortalCell(17128, 61, 20), false},
      {"hero move-barred 17128 as its NPC cells", IsHeroMoveBarredCell(17128, 30, 77, 0, none),
       true},
  };
  for (const auto& r : rows) EXPECT_EQ(r.got, r.want) << r.what;
}

TEST(BattleSpecialCells, PairsCountOnlyTheFirstNPlusOne) {
  const std::pair<uint8_t, uint8_t> table[] = {{1, 2}, {3, 4}, {5, 6}};
  EXPECT_TRUE(PairInTable(table, 1, 3, 4));
  EXPECT_FALSE(PairInTable(table, 1, 5, 6));
  EXPECT_TRUE(PairInTable(table, 2, 5, 6));
  EXPECT_FALSE(PairInTable(table, 9, 4, 3)) << "major first";
}

TEST(BattleSpecialCells, TheSecondGateBarsTheFarSideOfItsLine) {
  std::map<int, int32_t> standing;
  const TGateStands gates = [&](int slot, int32_t kind) {
    const auto it = standing.find(slot);
    return it != standing.end() && it->second == kind;
  };
  standing[86] = 60330;
  EXPECT_TRUE(IsHeroMoveBarredCell(17002, 10, 60, 80, gates));
  EXPECT_FALSE(IsHeroMoveBarredCell(17002, 10, 56, 80, gates));
  EXPECT_FALSE(IsHeroMoveBarredCell(17002, 80, 60, 80, gates)) << "the own side";
  EXPECT_TRUE(IsHeroMoveBarredCell(17002, 90, 77, 60, gates)) << "beyond, seen from below";
  // Standing on the line itself only the gate's own cells are barred.
  for (int minor = 56; minor <= 78; ++minor)
    EXPECT_EQ(IsHeroMoveBarredCell(17002, 71, minor, 71, gates), minor >= 70 && minor <= 72)
        << minor;
  EXPECT_FALSE(IsHeroMoveBarredCell(17002, 10, 60, 80, [](int, int32_t) { return false; }));
  standing[86] = 60331;
  EXPECT_FALSE(IsHeroMoveBarredCell(17002, 71, 71, 80, gates)) << "a gate of another kind";
  standing = {{85, 60329}};
  EXPECT_TRUE(IsHeroMoveBarredCell(17002, 71, 57, 80, gates));
  EXPECT_FALSE(IsHeroMoveBarredCell(17002, 10, 60, 80, gates)) << "the first gate bars no band";
  EXPECT_TRUE(IsHeroNpcBarredCell(17002, 78, 46, gates));
}

// A hero-battle HUD as the hero battles ask it.
class HeroHudDouble : public TBattleHeroHud {
 public:
  uint8_t Mode() const override { return ModeByte; }
  int CurrentHero() const override { return 3; }
  bool HeroIsOwn() const override { return true; }
  int SelectedSlot() const override { return Slot; }
  uint8_t SlotState(int s) const override { return s == Slot ? State : 0; }
  uint16_t SlotCooling(int) const override { return Cooling; }
  int32_t SlotLastUse(int) const override { return LastUse; }
  uint8_t MiniMapRequest() const override { return Request; }
  void ClearMiniMapRequest() override { Request = 0; }
  uint8_t HeroKind(int hero) const override { return hero == 3 ? Kind : 0; }
  uint16_t HeroItemNumber(int hero, int item) const override {
    return hero == 3 && item == 2 ? 0x1234 : 0;
  }
  uint8_t ModeByte = 3, State = 0, Request = 0, Kind = 1;
  int Slot = 1;
  uint16_t Cooling = 0;
  int32_t LastUse = 0;
};

class BattleHeroTest : public battletest::BattleRulesFixture {
 protected:
  void SetUp() override {
    BattleRulesFixture::SetUp();
    saved_ = qel_BattleHeroHud;
    qel_BattleHeroHud = &hud;
    F().FBattleType = 19;
  }
  void TearDown() override {
    qel_BattleHeroHud = saved_;
    BattleRulesFixture::TearDown();
  }
  HeroHudDouble hud;
  TBattleHeroHud* saved_ = nullptr;
};

TEST_F(BattleHeroTest, TheTargetCheckByHeroKindSlotAndCooling) {
  Human& own = OwnUnit();
  const struct {
    const char* what;
    uint8_t kind;
    int slot;
    int32_t action;
    bool self, allowed;
    const char* notice;
  } rows[] = {
      {"kind 1, slot 2 on oneself", 1, 2, 0, true, false, "不能对自己施展"},
      {"kind 1, slot 1 on oneself", 1, 1, 0, true, true, nullptr},
      {"kind 1, slot 2 on another cell", 1, 2, 0, false, true, nullptr},
      {"kind 3 with its map art on oneself", 3, 1, 408901, true, false, "请点选「小地图」"},
      {"kind 3 with kind 4's art", 3, 1, 409101, true, true, nullptr},
      {"kind 4 with its map art", 4, 1, 409101, true, false, "请点选「小地图」"},
      {"kind 13", 13, 1, 413301, true, false, nullptr},
      {"kind 13 elsewhere", 13, 1, 413301, false, true, nullptr},
      {"kind 14", 14, 1, 413601, true, false, nullptr},
      {"kind 15", 15, 1, 413901, true, false, nullptr},
      {"kind 15, another art", 15, 1, 413801, true, true, nullptr},
      {"another kind", 7, 2, 0, true, true, nullptr},
  };
  for (const auto& r : rows) {
    notices.Lines.clear();
    hud.Kind = r.kind;
    hud.Slot = r.slot;
    own.ActionCode = r.action;
    const int minor = r.self ? own.CellMinor : own.CellMinor + 1;
    EXPECT_EQ(F().HeroTargetAllowed(own.CellMajor, minor), r.allowed) << r.what;
    EXPECT_EQ(Shown(), r.notice ? std::vector<std::string>{r.notice} : std::vector<std::string>{})
        << r.what;
  }
  // A slot cooling down for 5 seconds, last used 4999 ms ago: refused
  // without a notice; a millisecond later it may be used.
  notices.Lines.clear();
  hud.Kind = 7;
  hud.State = 2;
  hud.Cooling = 5;
  qel_NowTime = 100000;
  hud.LastUse = 100000 - 4999;
  EXPECT_FALSE(F().HeroTargetAllowed(1, 1));
  EXPECT_TRUE(Shown().empty());
  hud.LastUse = 100000 - 5000;
  EXPECT_TRUE(F().HeroTargetAllowed(1, 1));
}

TEST_F(BattleHeroTest, AClickOnTheOwnCellIsRefusedBeforeAnythingIsSent) {
  Human& own = OwnUnit();
  own.Gauge = 35;
  own.ActionDone = 1;
  hud.Kind = 1;
  hud.Slot = 2;
  F().FActiveCommand = 3;
  F().Cell(5, 5).AttackMark = 1;
  F().FHoverMajor = F().FHoverMinor = 5;
  F().FClicked = 1;
  F().FClickButton = 0;
  F().ExecuteAtTarget();
  EXPECT_EQ(own.ActionState, 0) << "no action started";
  EXPECT_EQ(F().FActiveCommand, 3) << "the command stays armed";
  // Without the HUD the branch is inactive.
  qel_BattleHeroHud = nullptr;
  F().ExecuteAtTarget();
  EXPECT_EQ(own.ActionState, 3);
}

TEST(BattleMiniMap, RegionsByRowAndColumn) {
  const struct {
    int dx, dy, region;
  } rows[] = {{31, 13, 24}, {30, 13, 23}, {30, 190, 1}, {31, 138, 2}, {0, 14, 21},
              {60, 100, 10}, {60, 101, 8}, {5, 0, 23},  {5, 191, 1}};
  for (const auto& r : rows)
    EXPECT_EQ(TZarn_Fight::MiniMapRegion(r.dx, r.dy), r.region) << r.dx << ", " << r.dy;
}

class BattleHeroOrderTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 12);
    Human& own = F().FSide1Units[0];
    own.Active = 1;
    own.Side = 1;
    own.ID = kOwnId;
    F().PlaceUnitOnCell(own, 5, 5, false);
    F().FSide1Count = 1;
    Sent();
  }
  void TearDown() override {
    qel_BattleHeroHud = nullptr;
    Zarn().LeaveBattle();
    GameStageFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
};

TEST_F(BattleHeroOrderTest, TheMiniMapCommandSendsTheRequestTheMoveAndASpotOfTheRegion) {
  HeroHudDouble hud;
  qel_BattleHeroHud = &hud;
  F().FBattleType = 19;
  hud.Request = 2;
  Human& own = F().FSide1Units[0];
  own.ActionCode = 408901;
  F().HeroMiniMapCommand(31, 13, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  std::string request("\xD1\x06\x02\x34\x12", 5);
  lebytes::PutI32(request, qel_Role1 ? qel_Role1->FRoleId : 0);
  EXPECT_EQ(sent[0], request) << "item 2 of the hero, then the own character";
  EXPECT_EQ(sent[1], std::string("\xD1\x07\x07\x00\x00\x00\xF9\x0F"
                                 "\x05\x00\x05\x00\x05\x00\x05\x00",
                                 16))
      << "the unit, art 4089, its cell twice";
  ASSERT_EQ(sent[2].size(), 3u);
  EXPECT_EQ(sent[2].substr(0, 2), std::string("\xD1\x0E", 2));
  EXPECT_GE(static_cast<uint8_t>(sent[2][2]), 93);
  EXPECT_LE(static_cast<uint8_t>(sent[2][2]), 96);
  EXPECT_EQ(hud.Request, 0) << "the request byte is cleared";
  // Outside the hero battles nothing goes out.
  F().FBattleType = 1;
  F().HeroMiniMapCommand(31, 13, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleHeroOrderTest, TheIntervalOfAnActionBySpeedClass) {
  Human& own = F().FSide1Units[0];
  own.ActionCode = 999901;
  F().FLastPlayedAction = 999902;
  EXPECT_EQ(F().ActionInterval(), 0) << "another action than the one played";
  F().FLastPlayedAction = 999901;
  own.ArtLevel = 250;
  // An action the timing table does not hold lasts 300 ms.
  EXPECT_EQ(F().ActionInterval(), 300 + 500);
  ASSERT_NE(qel_Role1, nullptr);
  qel_Role1->FKongfu[0].KongfuId = 3004;
  const struct {
    uint16_t level;
    int32_t interval;
  } rows[] = {{250, 300 + 55}, {20, 300 + 250}, {39, 300 + 250}, {40, 300 + 166},
              {60, 300 + 100}, {80, 300 + 71},  {300, 300 + 45}, {600, 300 + 45},
              {601, 300 + 500}, {19, 300 + 500}};
  for (const auto& r : rows) {
    own.ArtLevel = r.level;
    EXPECT_EQ(F().ActionInterval(), r.interval) << r.level;
  }
  EXPECT_EQ(F().FActionTime, 300);
  qel_Role1->FKongfu[0].KongfuId = 0;
  own.ActionCode = F().FLastPlayedAction = 552901;  // a fixed-time art
  EXPECT_EQ(F().ActionInterval(), 300 + 45);
  own.ActionCode = F().FLastPlayedAction = 100601;
  EXPECT_EQ(F().ActionInterval(), 1213 + 500) << "the timing table's move at the normal pace";
  EXPECT_EQ(F().FActionTime, 1213);
}

TEST_F(BattleHeroOrderTest, AnActionOrderedAgainTooSoonWaitsForItsInterval) {
  Human& own = F().FSide1Units[0];
  own.ActionCode = 999901;
  F().FLastPlayedAction = 999901;
  qel_NowTime = 200000;
  EXPECT_FALSE(SendBattleOrder(battlewire::kOrderAction, 0, 0).empty());
  EXPECT_EQ(Sent().size(), 1u) << "the first goes at once";
  qel_NowTime += 700;
  const std::string held = SendBattleOrder(battlewire::kOrderAction, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "800 ms have not passed";
  F().SendHeldOrder();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 100;
  F().SendHeldOrder();
  EXPECT_EQ(Sent(), std::vector<std::string>{held});
  F().SendHeldOrder();
  EXPECT_TRUE(Sent().empty()) << "sent once";
  // Another action goes at once.
  own.ActionCode = 999902;
  SendBattleOrder(battlewire::kOrderAction, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(BattleHeroOrderTest, TheNpcReportListsTheActiveUnitsWithTheSumFirst) {
  auto unit = [&](int i, int32_t id, int major, int minor, uint16_t name, bool active) {
    Human& u = F().FSide2Units[i];
    u.Active = active ? 1 : 0;
    u.ID = id;
    u.Side = 2;
    u.DestMajor = static_cast<uint8_t>(major);
    u.DestMinor = static_cast<uint8_t>(minor);
    u.NameIndex = name;
  };
  unit(0, 0x01020304, 10, 11, 0x0506, true);
  unit(1, 99, 3, 3, 1, false);
  unit(2, 100200300, 9, 8, 7, true);
  F().FSide2Count = 3;
  const std::string payload = F().SendNpcReport(218, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "\xDA" + payload);
  ASSERT_EQ(payload.size(), 4u + 2u + 2u * 10u);
  const std::string body = payload.substr(4);
  uint32_t sum = 0;
  for (char c : body) sum += static_cast<uint8_t>(c);
  EXPECT_EQ(payload.substr(0, 4), std::string({static_cast<char>(sum & 0xFF),
                                               static_cast<char>((sum >> 8) & 0xFF),
                                               static_cast<char>((sum >> 16) & 0xFF),
                                               static_cast<char>(sum >> 24)}));
  EXPECT_EQ(static_cast<uint8_t>(body[0]), 2) << "two active units";
  EXPECT_EQ(static_cast<uint8_t>(body[1]), Zarn().PickCheckByte(2));
  // The first unit: id, side, destination, check byte, name index.
  EXPECT_EQ(body.substr(2, 7), std::string("\x04\x03\x02\x01\x02\x0A\x0B", 7));
  EXPECT_EQ(static_cast<uint8_t>(body[9]),
            (4 + 3 + 2 + 1 + 2 + 10 + 11 + 6 + 5) & 0xFF);
  EXPECT_EQ(body.substr(10, 2), std::string("\x06\x05", 2));
  EXPECT_EQ(static_cast<uint8_t>(body[17]), 9) << "the third unit's major";

  for (int i = 0; i < 3; ++i) F().FSide2Units[i].Active = 0;
  const std::string empty = F().SendNpcReport(218, 0);
  ASSERT_EQ(empty.size(), 6u) << "the count and the check byte alone";
  EXPECT_EQ(static_cast<uint8_t>(empty[4]), 0);
}

TEST_F(BattleHeroOrderTest, GroundItemsComeAndGoByMessage) {
  F().FBattleType = 1;
  auto ground = [](int major, int minor, uint16_t item, uint8_t side, uint8_t picture) {
    return std::string{static_cast<char>(major), static_cast<char>(minor),
                       static_cast<char>(item & 0xFF), static_cast<char>(item >> 8),
                       static_cast<char>(side), static_cast<char>(picture)};
  };
  Dispatch(battlewire::kGroundItem, ground(4, 6, 32201, 2, 3));
  EXPECT_EQ(F().Cell(4, 6).GroundItem, 32201);
  EXPECT_EQ(F().Cell(4, 6).GroundItemSide, 2);
  EXPECT_EQ(F().Cell(4, 6).GroundItemPicture, 3);
  Dispatch(battlewire::kGroundItem, ground(251, 6, 1, 0, 0));
  EXPECT_EQ(F().Cell(4, 6).GroundItem, 32201) << "a cell off the grid changes nothing";
  Dispatch(battlewire::kGroundItem, ground(4, 6, 0, 9, 9));
  EXPECT_EQ(F().Cell(4, 6).GroundItem, 0);
  EXPECT_EQ(F().Cell(4, 6).GroundItemSide, 0);
}

// The special cells where the rules ask them: a field large enough for the
// maps' cells, the own unit placed by the test.
class BattleSpecialCellRulesTest : public BattleHeroOrderTest {
 protected:
  void SetUp() override {
    BattleHeroOrderTest::SetUp();
    battletest::LayOutSquareField(F(), 130, 12000, 4000);
    qel_Role1->FRoleId = kOwnId;
    Own().ID = Own().Kind = kOwnId;
    Own().ActionDone = 1;
    Own().Gauge = 35;
    savedNotices_ = qel_NoticeLogService;
    qel_NoticeLogService = &notices;
  }
  void TearDown() override {
    qel_NoticeLogService = savedNotices_;
    BattleHeroOrderTest::TearDown();
  }
  Human& Own() { return F().FSide1Units[0]; }
  battletest::RecordedNotices notices;
  TNoticeLogService* savedNotices_ = nullptr;
  void PlaceOwn(int major, int minor) {
    Own().CellMajor = static_cast<uint8_t>(major);
    Own().CellMinor = static_cast<uint8_t>(minor);
  }
};

TEST_F(BattleSpecialCellRulesTest, FleeingWorksFromTheExitCellsOnly) {
  F().FBattleType = 23;
  F().FBattleMap = 1711400;
  PlaceOwn(46, 33);
  EXPECT_TRUE(F().RunFlee());
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), battlewire::kOrderFlee);
  PlaceOwn(46, 34);
  F().RunFlee();
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(notices.Lines.size(), 1u);
  EXPECT_EQ(plat::GbkToUtf8(notices.Lines[0]), "此处非逃离点");
  // Battle type 28 takes the exit pairs of its map, not its portals.
  F().FBattleType = 28;
  F().FBattleMap = 1739000;
  PlaceOwn(15, 17);
  F().RunFlee();
  EXPECT_EQ(Sent().size(), 1u);
  PlaceOwn(45, 34);
  F().RunFlee();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleSpecialCellRulesTest, OnTheGateLineOnlyTheMoveIsAccepted) {
  F().FBattleType = 26;
  F().FBattleMap = 1733600;
  PlaceOwn(21, 40);
  F().FActiveCommand = 2;
  EXPECT_FALSE(F().CanUseCommand());
  F().FActiveCommand = 1;
  EXPECT_TRUE(F().CanUseCommand());
  PlaceOwn(23, 40);
  F().FActiveCommand = 2;
  EXPECT_TRUE(F().CanUseCommand());
}

TEST_F(BattleSpecialCellRulesTest, HallCellsTakeNoMarksAndNoClicks) {
  F().FBattleType = 5;
  F().FBattleMap = 9608;
  PlaceOwn(90, 100);
  Own().AttackRange = 6;
  F().FActiveCommand = 4;  // a thrown weapon reaching 6 cells
  F().FCurrentCommand.Enabled = 0;
  F().BuildRangeField(90, 100, 1, 0, 6);
  F().RefreshHighlights(2, 0);
  EXPECT_EQ(F().Cell(90, 104).AttackMark, 0) << "a hall cell";
  EXPECT_EQ(F().Cell(90, 103).AttackMark, 1);
  // A click on a hall cell that is marked anyway does nothing.
  F().Cell(90, 104).AttackMark = 1;
  F().FHoverMajor = 90;
  F().FHoverMinor = 104;
  F().FClicked = 1;
  F().FClickButton = 0;
  F().ExecuteAtTarget();
  EXPECT_EQ(Own().ActionState, 0);
  EXPECT_TRUE(Sent().empty());
  // Outside battle type 5 the same cell is an ordinary one.
  F().FBattleType = 1;
  F().ExecuteAtTarget();
  EXPECT_EQ(Own().ActionState, 4);
}

TEST_F(BattleSpecialCellRulesTest, PortalAndExitCellsAreNamedInTheView) {
  F().FBattleType = 23;
  F().FBattleMap = 1711400;
  EXPECT_EQ(F().SpecialCellMarker(40, 55), 1);
  EXPECT_EQ(F().SpecialCellMarker(30, 37), 2);
  EXPECT_EQ(F().SpecialCellMarker(30, 40), 0);
  F().FBattleType = 22;
  EXPECT_EQ(F().SpecialCellMarker(40, 55), 0) << "not in this battle type";
  F().FBattleType = 29;
  F().FBattleMap = 1739000;
  EXPECT_EQ(F().SpecialCellMarker(45, 33), 1);
  EXPECT_EQ(F().SpecialCellMarker(15, 16), 2);
  // Drawn: the view over the portal cell shows its name's pixels.
  texttest::FixtureFonts fonts;
  F().FBattleType = 23;
  F().FBattleMap = 1711400;
  Zarn().FFieldLoaded = true;
  const BattleCell& c = F().Cell(40, 55);
  F().FViewX = 400 - (c.BaseX + 48);
  F().FViewY = 300 - (c.BaseY + 16);
  F().RefreshScreenPoints();
  Tqel_PlainPic shown(800, 600), plain(800, 600);
  Zarn().DrawView(shown);
  F().FBattleType = 22;
  Zarn().DrawView(plain);
  // The name in yellow over the cell's centre.
  const auto yellow = [](const Tqel_PlainPic& p) {
    int n = 0;
    for (int y = 285; y < 315; ++y)
      for (int x = 370; x < 430; ++x) n += p.FPixels[y * 800 + x] == 0xFFE0;
    return n;
  };
  EXPECT_GT(yellow(shown), 5);
  EXPECT_EQ(yellow(plain), 0);
}

}  // namespace
