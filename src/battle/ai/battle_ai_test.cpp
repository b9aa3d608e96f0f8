// The NPC battle AI on a small open field: the parameter record of a unit,
// who acts and when, resting, the target choice, attacking from where the
// unit stands or walking up, and the moves it orders. Every random draw is
// scripted; the orders are read back from the link's queue.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_test_fixture.h"
#include "foundation/tables/npc_table.h"
#include "handlers/game_stage_fixture.h"
#include "net/battle_wire.h"
#include "platform/codepage.h"
#include "world/world_services.h"

namespace {

using battletest::LayOutSquareField;
using battletest::SteppedTick;

constexpr int kRow = 9000;  // the NPC row the tests fill

// The notices shown while it lives.
class NoticeRecorder : public TNoticeLogService {
 public:
  NoticeRecorder() : saved_(qel_NoticeLogService) { qel_NoticeLogService = this; }
  ~NoticeRecorder() override { qel_NoticeLogService = saved_; }
  NoticeRecorder(const NoticeRecorder&) = delete;
  NoticeRecorder& operator=(const NoticeRecorder&) = delete;
  void AddNotice(const std::string& text, uint8_t) override { Lines.push_back(text); }
  std::vector<std::string> Lines;

 private:
  TNoticeLogService* saved_;
};

class BattleAITest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    LayOutSquareField(F(), 20);
    qel_Commute->FConnected = true;
    savedRow_ = NpcTable[kRow];
    NpcTable[kRow] = NpcRecord{};
    F().FRandSource = &draws;
    F().FNpcAiHere = 1;
    F().FBattleType = 1;
    Human& own = Own();
    own.Active = 1;
    own.ID = own.Kind = kOwnId;
    own.Side = 1;
    own.Life = own.MaxLife = 1000;
    own.ActionDone = 1;
    F().PlaceUnitOnCell(own, 5, 5, false);
    F().AddPresence(1, 5, 5, 1, 0);
    F().FSide1Count = 1;
    Sync();
    Sent();
  }
  void TearDown() override {
    NpcTable[kRow] = savedRow_;
    qel_Commute->FConnected = false;
    Zarn().LeaveBattle();
    GameStageFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& Own() { return F().FSide1Units[0]; }
  NpcRecord& Row() { return NpcTable[kRow]; }
  // A side-2 unit of the test row standing on a cell with a full gauge.
  Human& Npc(int n, int32_t kind, int major, int minor, uint8_t side = 2) {
    Human& u = F().FSide2Units[n];
    u.Active = 1;
    u.ID = 100000000 + n * 100000 + kind;
    u.Kind = kind;
    u.Side = side;
    u.Life = u.MaxLife = 800;
    u.MoveRange = 3;
    u.Gauge = 35;
    u.ActionDone = 1;
    u.NpcIndex = kRow;
    F().PlaceUnitOnCell(u, major, minor, true);
    F().AddPresence(1, major, minor, side, 0);
    if (n + 1 > F().FSide2Count) F().FSide2Count = static_cast<uint8_t>(n + 1);
    F().RefreshUnitAI(n);
    Sync();
    return u;
  }
  void Sync() {
    F().MergeUnitLists();
    F().FUnitCount = static_cast<uint8_t>(F().FSide1Count + F().FSide2Count);
  }
  // The orders sent since the last call, parsed.
  std::vector<battlewire::TParsedOrder> Orders() {
    return battletest::ParsedOrders(qel_Commute->KeySchedule(), Sent());
  }
  battletest::ScriptedDraws draws;
  SteppedTick tick_;

 private:
  NpcRecord savedRow_;
};

// --- the parameter record

TEST_F(BattleAITest, TheRecordFollowsTheRowTheKindTheBattleAndThePreset) {
  struct Case {
    const char* what;
    uint8_t type;
    int32_t kind;
    uint32_t rating;
    int16_t skill;      // each of the 15 basic skills
    uint16_t artLevel;  // each of arts 0..2
    int32_t owner;
    uint8_t ownerFree;
    // Bytes 0..12 expected, and the preset after.
    std::array<uint8_t, 13> bytes;
    uint8_t preset;
  };
  // clang-format off
  const Case cases[] = {
      {"defaults", 1, 1234, 0, 0, 0, 0, 0, {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"rating 10000 reaches 2", 1, 1234, 10000, 0, 0, 0, 0,
       {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"a negative rating is below 10000", 1, 1234, 0xFFFFFF00u, 0, 0, 0, 0,
       {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"skills 29, arts 200: both averages needed", 1, 1234, 9999, 29, 200, 0, 0,
       {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"skills 30, arts 130", 1, 1234, 0, 30, 130, 0, 0,
       {20, 1, 5, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"skills 30, arts 185", 1, 1234, 0, 30, 185, 0, 0,
       {20, 1, 8, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"type 13 kind 58070", 13, 58070, 0, 0, 0, 0, 0,
       {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 1},
      {"type 14 kind 58120 gets preset 8", 14, 58120, 0, 0, 0, 0, 0,
       {20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100}, 8},
      {"kind 40120 without owner", 1, 40120, 0, 0, 0, 0, 0,
       {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"kind 40120 with owner", 1, 40120, 0, 0, 0, 5, 0,
       {20, 1, 2, 0, 1, 0, 0, 0, 1, 1, 20, 0, 100}, 0},
      {"kind 60236 free of its owner", 1, 60236, 0, 0, 0, 5, 1,
       {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"kind 60236 following", 1, 60236, 0, 0, 0, 5, 0,
       {30, 1, 1, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"kind 50001 on map 990200", 8, 50001, 0, 0, 0, 0, 0,
       {25, 1, 25, 0, 0, 0, 0, 0, 1, 0, 25, 0, 100}, 0},
      {"type 29 after the kind", 29, 22074, 0, 0, 0, 0, 0,
       {40, 0, 12, 0, 0, 0, 0, 0, 1, 0, 40, 0, 100}, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F().FBattleType = c.type;
    F().FBattleMap = c.kind == 50001 ? 990200 : 100;
    Row().Value73 = c.rating;
    Row().Values93.fill(c.skill);
    for (int i = 0; i < 3; ++i) Row().Arts[static_cast<size_t>(i)] = {1001, c.artLevel};
    Human& u = F().FSide2Units[4];
    u = Human{};
    u.Kind = c.kind;
    u.NpcIndex = kRow;
    u.OwnerID = c.owner;
    u.OwnerFree = c.ownerFree;
    F().RefreshUnitAI(4);
    EXPECT_EQ(std::vector<uint8_t>(u.AI.Bytes, u.AI.Bytes + 13),
              std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
    EXPECT_EQ(u.AIPreset, c.preset);
  }
}

TEST_F(BattleAITest, ArchiveBytesPastTheParametersSurviveEveryRebuild) {
  for (int b = 13; b < 32; ++b) F().FUnitAI[2].Bytes[b] = static_cast<uint8_t>(b * 3);
  Npc(2, 1234, 10, 10);
  for (int round = 0; round < 3; ++round) F().RefreshUnitAI(2);
  for (int b = 13; b < 32; ++b) EXPECT_EQ(F().FSide2Units[2].AI.Bytes[b], b * 3) << b;
  // Presets change the record; 7 is the fleeing unit's.
  F().FSide2Units[2].AIPreset = 7;
  F().RefreshUnitAI(2);
  EXPECT_EQ(F().FSide2Units[2].AI.HoldAttack(), 1);
  EXPECT_EQ(F().FSide2Units[2].AI.Engages(), 0);
}

// --- who acts

TEST_F(BattleAITest, OnlyTheHostDecidesForNpcsAndEveryClientForItsDouble) {
  Human& npc = Npc(0, 1234, 15, 15);
  draws.values = {0, 1};  // passes the gate, no rest draw needed at full life
  F().FNpcAiHere = 0;
  F().RunUnitAI(0);
  EXPECT_TRUE(draws.asked.empty()) << "no step without the host flag";

  // The player's double linked to him, not confused: it rests for him.
  Human& dbl = Npc(1, 38179, 5, 5, 1);
  dbl.OwnerID = kOwnId;
  dbl.ZoneObject = 0;
  Own().Gauge = 35;
  draws.values = {0};
  F().RunUnitAI(1);
  const auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderRequested);
  EXPECT_EQ(orders[0].Flag, 0) << "the own unit's rest";
  EXPECT_EQ(orders[0].Fields[0], 9);
  EXPECT_EQ(dbl.Gauge, 0);
  EXPECT_EQ(Own().Gauge, 0);
  // Not while the own life is below 2.
  Own().Life = 1;
  dbl.Gauge = 35;
  F().RunUnitAI(1);
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(npc.Gauge, 35);
}

TEST_F(BattleAITest, TheGaugeTheTargetRuleAndTheGateStopAStep) {
  Npc(0, 1234, 15, 15);
  struct Case {
    const char* what;
    uint8_t gauge, rule;
    uint16_t result;
    bool asksGate;
  };
  const Case cases[] = {
      {"gauge 34", 34, 0, 0, false},
      {"rule 1 and result 22", 35, 1, 22, false},
      {"rule 2", 35, 2, 0, false},
      {"full gauge", 35, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F().FSide2Units[0].Gauge = c.gauge;
    F().FTargetRule = c.rule;
    F().FResultCode = c.result;
    draws.asked.clear();
    draws.values = {2};  // the gate refuses
    F().RunUnitAI(0);
    EXPECT_EQ(!draws.asked.empty(), c.asksGate);
    if (c.asksGate) {
      EXPECT_EQ(draws.asked[0], 1 / 10 + 5);
    }
  }
  // Battle type 29: only kind 60991 acts, with no draw.
  F().FBattleType = 29;
  EXPECT_FALSE(F().AIActsNow(0));
  F().FSide2Units[0].Kind = 60991;
  draws.asked.clear();
  EXPECT_TRUE(F().AIActsNow(0));
  EXPECT_TRUE(draws.asked.empty());
}

TEST_F(BattleAITest, TheGateIsDrawnOncePerUnitAndFrame) {
  // Twenty units: the gate draws from 20 div 10 + 5 = 7 values; the
  // frame's spread draw is from 20.
  for (int n = 0; n < 20; ++n) Npc(n, 1234, 15, n);
  for (int n = 1; n < 20; ++n) F().FSide2Units[n].Active = 0;
  Human& u = F().FSide2Units[0];
  u.TargetKind = 1;
  u.TargetIndex = 0;
  for (uint8_t gauge : {uint8_t{34}, uint8_t{35}}) {
    SCOPED_TRACE(testing::Message() << "gauge " << int(gauge));
    u.Gauge = gauge;
    draws.asked.clear();
    draws.values = {0, 2};  // the unit's turn comes; the gate stays shut
    F().UpdateSide2Units();
    EXPECT_EQ(std::count(draws.asked.begin(), draws.asked.end(), 7), 1)
        << "the step and the facing share one draw";
    EXPECT_EQ(u.Gauge, gauge) << "a shut gate lets the unit do nothing";
  }
}

TEST_F(BattleAITest, WoundedUnitsRestByPresetAndSomeKindsNever) {
  Human& u = Npc(0, 1234, 15, 15);
  u.Life = 10;  // 100 div 11 = 9 with max 100
  u.MaxLife = 100;
  u.AIPreset = 3;
  // The one-in-six draw comes first even for preset 3, which ignores it.
  draws.values = {3, 7};  // c = 8 < 9
  EXPECT_TRUE(F().AIWantsRest(0));
  draws.values = {3, 8};  // c = 9
  EXPECT_FALSE(F().AIWantsRest(0));
  u.AIPreset = 0;
  draws.values = {1};  // five times in six another preset goes on
  EXPECT_FALSE(F().AIWantsRest(0));
  u.Status[2] = 4;  // internal injury
  draws.values = {0, 0};
  EXPECT_FALSE(F().AIWantsRest(0));
  u.Status[2] = 0;
  u.Kind = 40500;
  EXPECT_FALSE(F().AIWantsRest(0));
  // A life of -1 does not divide by zero.
  u.Kind = 1234;
  u.Life = -1;
  draws.values = {0, 0};
  EXPECT_TRUE(F().AIWantsRest(0));

  // The rest goes out as the unit's own requested action.
  Sent();
  F().AIRest(0);
  const auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderRequested);
  EXPECT_EQ(orders[0].Flag, 1);
  EXPECT_EQ(orders[0].Index, 0);
  EXPECT_EQ(orders[0].Fields[0], 9);
  EXPECT_EQ(u.OrderKind, 0);
}

// --- targets

TEST_F(BattleAITest, TheNearestTheWeakestOrTheHealthiestEnemyWithinSight) {
  // Side-1 enemies at merged indices 3 and 7, both five cells away; the
  // own unit is hidden.
  Own().Hidden = 1;
  F().FSide1Count = 8;
  for (int i : {3, 7}) {
    Human& e = F().FSide1Units[i];
    e.Active = 1;
    e.Side = 1;
    e.ID = 500 + i;
    F().PlaceUnitOnCell(e, 10, i == 3 ? 5 : 15, false);
  }
  Npc(0, 1234, 10, 10);
  struct Case {
    uint8_t preset;
    int32_t life3, life7;
    int expected;
  };
  const Case cases[] = {
      {0, 50, 40, 7}, {1, 50, 40, 7}, {1, 40, 50, 3}, {2, 40, 50, 7}, {2, 50, 40, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "preset " << int(c.preset));
    F().FSide1Units[3].Life = c.life3;
    F().FSide1Units[7].Life = c.life7;
    Human& u = F().FSide2Units[0];
    u.AIPreset = c.preset;
    u.TargetIndex = -1;
    F().RefreshUnitAI(0);
    Sync();
    int d = 0;
    EXPECT_EQ(F().AIChooseTarget(0, d), c.expected);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(u.TargetKind, 1);
  }
}

TEST_F(BattleAITest, SightLeashLargeBodiesAndADeadTarget) {
  Own().Hidden = 1;
  Human& u = Npc(0, 1234, 10, 10);
  Human& far = Npc(1, 50001, 10, 36, 3);  // 26 away, counts as 18
  int d = 0;
  // Seen at 18, but leash 20 drops it: its real distance is 26.
  EXPECT_EQ(F().AIChooseTarget(0, d), -1);
  EXPECT_EQ(d, 18);
  u.AI.Leash() = 30;
  EXPECT_EQ(F().AIChooseTarget(0, d), 2);
  far.Kind = 1234;  // now an ordinary unit 26 away: out of sight
  Sync();
  u.TargetIndex = -1;
  EXPECT_EQ(F().AIChooseTarget(0, d), -1);
  EXPECT_EQ(d, 20);
  // An engaged target is kept while it lives, beyond sight.
  u.TargetIndex = 2;
  u.TargetKind = 2;
  EXPECT_EQ(F().AIChooseTarget(0, d), 2);
  // It died: no target this step even with an enemy next to the unit.
  Npc(2, 1234, 10, 11, 3);
  far.Dead = 1;
  Sync();
  EXPECT_EQ(F().AIChooseTarget(0, d), -1);
  EXPECT_EQ(u.TargetIndex, -1);
  EXPECT_EQ(F().AIChooseTarget(0, d), 3) << "the next step finds the neighbour";
  // Engages 0 keeps no target at all.
  u.AI.Engages() = 0;
  EXPECT_EQ(F().AIChooseTarget(0, d), -1);
}

TEST_F(BattleAITest, APartnerFarAwayIsFollowedWithoutAttacking) {
  Human& u = Npc(0, 60442, 10, 10);
  Npc(1, 60445, 10, 19, 2);  // 9 away
  int d = 0;
  EXPECT_EQ(F().AIChooseTarget(0, d), 2);
  EXPECT_EQ(u.AI.HoldAttack(), 1);
  EXPECT_EQ(F().FUnitAI[0].HoldAttack(), 1);
  F().FSide2Units[1].CellMinor = 18;  // 8 away
  Sync();
  F().AIChooseTarget(0, d);
  EXPECT_EQ(u.AI.HoldAttack(), 0);
}

// --- attack or approach

TEST_F(BattleAITest, WithinReachTheUnitStrikesFromWhereItStands) {
  Row().Values79[2] = 3;          // weapon kind 3: class 13
  Row().Values93[13] = 50;        // style: plain blow
  Human& u = Npc(0, 1234, 7, 5);  // two cells from the own unit
  u.AI.AttackReach() = 2;
  u.TargetIndex = -1;
  int d = 0;
  const int e = F().AIChooseTarget(0, d);
  ASSERT_EQ(e, 0);
  draws.values = {0};  // DefaultAction 0: a plain blow
  F().AIAttackOrApproach(0, e, d);
  auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderAction);
  EXPECT_EQ(orders[0].Flag, 1);
  EXPECT_EQ(orders[0].Fields[0], 800501) << "the weapon class's plain blow";
  EXPECT_EQ(orders[0].Fields[4], 5) << "target major";
  EXPECT_EQ(orders[0].Fields[5], 5) << "target minor";
  EXPECT_EQ(u.Gauge, 0);
  EXPECT_EQ(u.ActionPhase, 1);

  // Reach 3 at distance 3 asks an art; without one in the row, a blow.
  u.ActionState = 0;
  u.AI.AttackReach() = 3;
  F().PlaceUnitOnCell(u, 8, 5, true);
  Sync();
  d = 3;
  F().AIAttackOrApproach(0, e, d);
  orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Fields[0], 800501);
  EXPECT_EQ(u.ActionState, 2);
}

TEST_F(BattleAITest, LineUnitsWalkUpWhenTheTargetIsNotInLine) {
  Human& u = Npc(0, 1234, 6, 6);  // diagonal: minor +1, major +1
  u.AI.AttackReach() = 2;
  u.RangeShape = 2;
  u.TargetIndex = 0;
  u.TargetKind = 1;
  int d = 2;
  // Toward (4, 4); the step lands on (5, 6), in line with the target.
  draws.values = {0, 0, 0, 1};
  F().AIAttackOrApproach(0, 0, d);
  auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderNpcMove);
  EXPECT_EQ(orders[0].Fields[0], 5);
  EXPECT_EQ(orders[0].Fields[1], 6);

  // In line (minor +2, major 0) it strikes.
  F().RemovePresence(1, u.CellMajor, u.CellMinor, 2, 0);
  F().PlaceUnitOnCell(u, 5, 7, true);
  u.ActionState = 0;
  u.ActionDone = 1;
  Sync();
  d = 2;
  F().AIAttackOrApproach(0, 0, d);
  orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderAction);
}

TEST_F(BattleAITest, AUnitThatAttacksOnlyOnceHurtTurnsButSendsNothing) {
  Human& u = Npc(0, 1234, 6, 5);
  u.AI.AttackRule() = 1;
  u.Direction = 0;
  u.TargetIndex = -1;
  int d = 1;
  F().AIAttackOrApproach(0, 0, d);
  EXPECT_TRUE(Orders().empty());
  EXPECT_NE(u.Direction, 0) << "it faces its target";
  u.Hurt = 1;
  F().AIAttackOrApproach(0, 0, d);
  EXPECT_EQ(Orders().size(), 1u);
}

// --- moves

TEST_F(BattleAITest, AMoveStepsTowardTheWishAndAnImpossibleOneKeepsTheTurn) {
  Human& u = Npc(0, 1234, 12, 12);
  // Wished cell = own cell: every draw gives it, its presence fails.
  draws.values = {};
  F().OrderAIMove(0, 12, 12);
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(u.Gauge, 35);
  EXPECT_EQ(u.ActionDone, 0);
  EXPECT_EQ(u.CellMajor, 12);
  // MoveRange 1: RandInt(1) is 0, the unit stays.
  u.ActionDone = 1;
  u.MoveRange = 1;
  F().OrderAIMove(0, 15, 15);
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(u.CellMajor, 12);

  // Range 3: minor two cells on, major one, toward the wish.
  u.ActionDone = 1;
  u.MoveRange = 3;
  draws.values = {2, 1};
  F().OrderAIMove(0, 15, 15);
  const auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderNpcMove);
  EXPECT_EQ(orders[0].Fields[0], 13);
  EXPECT_EQ(orders[0].Fields[1], 14);
  EXPECT_EQ(u.CellMajor, 13);
  EXPECT_EQ(u.CellMinor, 14);
  EXPECT_EQ(u.Gauge, 0);
  EXPECT_EQ(u.ActionState, 1);
  EXPECT_GT(F().Presence(13, 14, 2), 0);
  EXPECT_EQ(F().Presence(12, 12, 2), 0);
}

TEST_F(BattleAITest, AMoveNoPassAcceptsIsNotWalkedOntoAnotherUnitsCell) {
  // The own unit stands at (5, 5); with no target noted yet the target veto
  // does not apply, and every pass draws the own unit's cell.
  F().NoteSide(1);
  F().NoteSide(2);
  Human& u = Npc(0, 1234, 5, 7);
  u.TargetIndex = -1;
  draws.values = {2, 2, 2, 2};
  F().OrderAIMove(0, 5, 5);
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(u.CellMinor, 7);
  EXPECT_EQ(u.Gauge, 35) << "the unit keeps its turn";
}

TEST_F(BattleAITest, WishesOffTheFieldAreKeptOnIt) {
  Human& u = Npc(0, 1234, 0, 0);
  u.MoveRange = 4;
  draws.values = {3, 3};
  F().OrderAIMove(0, -5, 300);
  EXPECT_EQ(u.CellMajor, 0);
  EXPECT_LE(u.CellMinor, F().FGridSize);
  // Wandering from the corner toward lower indices stays at 0.
  u.ActionDone = 1;
  draws.values = {2, 0, 2, 0};
  F().AIWander(0);
  EXPECT_EQ(u.CellMajor, 0);
}

TEST_F(BattleAITest, ArenaUnitsKeepToTheirHalfFourTimesInFive) {
  F().FBattleType = 5;
  F().FBattleMap = 100;
  Human& u = Npc(0, 44001, 10, 10, 1);
  struct Case {
    int gate;
    bool stays;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    u.ActionDone = 1;
    F().RemovePresence(1, u.CellMajor, u.CellMinor, 1, 0);
    F().PlaceUnitOnCell(u, 10, 10, true);
    F().AddPresence(1, 10, 10, 1, 0);
    draws.values = {0, 2, c.gate};  // minor stays, major - 2, the gate
    F().OrderAIMove(0, 6, 10);
    EXPECT_EQ(u.CellMajor, c.stays ? 10 : 8) << c.gate;
  }
}

TEST_F(BattleAITest, MarkerKindsMakeForTheMarkerOnceItIsWithinAStep) {
  F().FBattleType = 5;
  F().FBattleMap = 100;
  struct Case {
    int32_t kind;
    int markerMajor, markerMinor;  // -1: no marker laid
    int major, minor;              // where the unit ends
  };
  // The unit stands at (10, 10) with move range 3 and wishes (15, 15); the
  // draws step it to (11, 12) unless the marker takes over.
  const Case cases[] = {
      {47001, 8, 9, 8, 9},     // within the step (distance 3)
      {49001, 10, 13, 10, 13},
      {47001, 7, 9, 11, 12},   // four cells away
      {47001, -1, -1, 11, 12},  // no marker
      {47002, 8, 9, 11, 12},   // not a marker kind
  };
  for (const Case& c : cases) {
    F().FMarkerMajor = F().FMarkerMinor = 0;
    if (c.markerMajor >= 0) {
      F().Cell(c.markerMajor, c.markerMinor).GroundItem = 40421;
      F().OnGroundItemPlaced(c.markerMajor, c.markerMinor);
      F().Cell(c.markerMajor, c.markerMinor).GroundItem = 0;
    }
    Human& u = Npc(0, c.kind, 10, 10);
    draws.values = {2, 1, 0};  // minor, major, the weak unit's give-up draw
    F().OrderAIMove(0, 15, 15);
    EXPECT_EQ(u.CellMajor, c.major) << c.kind << " " << c.markerMajor;
    EXPECT_EQ(u.CellMinor, c.minor) << c.kind << " " << c.markerMajor;
    EXPECT_EQ(u.DestMajor, c.major);
    EXPECT_EQ(u.DestMinor, c.minor);
    F().RemovePresence(1, u.CellMajor, u.CellMinor, 2, 0);
  }
}

// --- fleeing horses

TEST_F(BattleAITest, AFleeingHorseRunsToItsExitAndLeavesThere) {
  Human& horse = Npc(0, 40118, 10, 10);
  horse.ShortName.Assign(plat::Utf8ToGbk("野马"));
  horse.Fleeing = 1;
  horse.FleeMajor = 19;  // a start cell of side 2 (the last row)
  horse.FleeMinor = 10;
  // Its move goes to the flee cell whatever was wished.
  bool isFlee = false;
  int major = 3, minor = 3;
  F().TakeFleeStep(0, isFlee, major, minor);
  EXPECT_TRUE(isFlee);
  EXPECT_EQ(major, 19);
  EXPECT_EQ(minor, 10);
  EXPECT_EQ(horse.AIPreset, 7);
  // Not on an escape cell yet; with an owner never.
  F().CheckUnitEscape(0);
  EXPECT_EQ(horse.Active, 1);
  F().PlaceUnitOnCell(horse, 19, 10, true);
  horse.OwnerID = 77;
  F().CheckUnitEscape(0);
  EXPECT_EQ(horse.Active, 1);
  horse.OwnerID = 0;
  NoticeRecorder notices;
  F().CheckUnitEscape(0);
  EXPECT_EQ(horse.Active, 0);
  EXPECT_EQ(horse.Escaped, 1);
  EXPECT_EQ(F().FUnitDied, 1);
  EXPECT_EQ(notices.Lines, std::vector<std::string>{plat::Utf8ToGbk("野马逃跑")});
}

// --- the own double

TEST_F(BattleAITest, TheDoubleLinksToItsOwnerAndHandsItsPlaceBack) {
  // Another player's double whose owner is not in the battle: unlinked and
  // hidden.
  Human& other = Npc(1, 38179, 8, 8, 1);
  other.OwnerID = 4242;
  F().LinkUnitToOwner(1);
  EXPECT_EQ(other.ZoneObject, -1);
  EXPECT_EQ(other.Hidden, 1);
  EXPECT_EQ(Own().Hidden, 0);

  // The player's double: linked to the own unit, on its cell, with its
  // move range; the own unit is hidden behind it.
  Own().MoveRange = 4;
  Human& dbl = Npc(0, 38179, 12, 12, 1);
  dbl.OwnerID = kOwnId;
  F().LinkUnitToOwner(0);
  EXPECT_EQ(dbl.ZoneObject, 0);
  EXPECT_EQ(Own().LinkedUnit, 0);
  EXPECT_EQ(dbl.CellMajor, 5);
  EXPECT_EQ(dbl.CellMinor, 5);
  EXPECT_EQ(dbl.MoveRange, 4);
  EXPECT_EQ(Own().Hidden, 1);
  EXPECT_EQ(F().Presence(12, 12, 1), 0) << "its presence went along";

  // The own unit moved by the server: the double follows.
  Own().CellMajor = 6;
  Own().Direction = 3;
  F().MoveLinkedUnit(0);
  EXPECT_EQ(dbl.CellMajor, 6);
  EXPECT_EQ(dbl.Direction, 3);
  EXPECT_EQ(dbl.ActionDone, 0);

  // The double leaves: the own unit takes its cell, facing and gauge.
  dbl.CellMajor = 7;
  dbl.Gauge = 20;
  F().SyncOwnUnit(0);
  EXPECT_EQ(Own().Hidden, 0);
  EXPECT_EQ(Own().CellMajor, 7);
  EXPECT_EQ(Own().Gauge, 20);
  EXPECT_EQ(Own().LinkedUnit, -1);
  EXPECT_EQ(dbl.ZoneObject, -1);
  EXPECT_EQ(dbl.OwnerID, 0);
}

TEST_F(BattleAITest, TheDoublesMoveIsTheOwnMoveAndARightClickEndsAutoMode) {
  Own().MoveRange = 4;
  Human& dbl = Npc(0, 38179, 5, 5, 1);
  dbl.OwnerID = kOwnId;
  F().LinkUnitToOwner(0);
  dbl.ActionDone = 1;
  draws.values = {2, 1};
  F().OrderAIMove(0, 9, 9);
  const auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderOwnMove);
  EXPECT_EQ(orders[0].Flag, 0);
  EXPECT_EQ(orders[0].Fields[0], 6);
  EXPECT_EQ(orders[0].Fields[1], 7);
  EXPECT_EQ(Own().CellMajor, 6) << "the own unit goes along";
  EXPECT_EQ(Own().CellMinor, 7);

  // A right click while confused leaves auto mode on; otherwise it ends.
  F().FAutoMode = 1;
  Own().Status[10] = 3;
  F().MouseClick(400, 300, 1);
  EXPECT_EQ(F().FAutoMode, 1);
  Own().Status[10] = 0;
  F().MouseClick(400, 300, 1);
  EXPECT_EQ(F().FAutoMode, 0);
}

}  // namespace
