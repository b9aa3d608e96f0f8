// What the running client hands the battle before and during a fight, on
// the game stage with the sample battle data: the battle set's rules and
// the opponents as NPC groups (message 209), the time limit that ends a
// battle both sides survive (the battle's frames), the flee ban (message
// 26), the clay figure used from the inventory and the inventory's close
// button.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_test_fixture.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "net/battle_wire.h"
#include "sampledata/battle_writer.h"
#include "sampledata/element_scene_writer.h"
#include "windows/items/item_use_fixture.h"
#include "windows/command/command_form.h"
#include "windows/hud/small_buttons.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

class BattleParamsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    // The battle layouts are in the data folder before the stage reads its
    // scene tables.
    sampledata::WriteElementScenes(dir_.str());
    sampledata::WriteBattleData(dir_.str());
    ItemUseFixture::SetUp();
    qel_Role1->FQi = qel_Role1->FQiMax = 5000;
  }
  void TearDown() override {
    FreeBattleState();
    ItemUseFixture::TearDown();
  }
  // Message 209: value A, battle id, flag, side mode (D1), battle type (D2),
  // kind, D4, D5, battle map, F, G, H.
  static std::string Start(int32_t map, uint8_t sideMode, uint32_t battleId = 900,
                           uint8_t type = 0, uint8_t kind = 1) {
    return Bytes()
        .u16(1)
        .u32(battleId)
        .u8(0)
        .u8(sideMode)
        .u8(type)
        .u8(kind)
        .u8(0)
        .u8(0)
        .u32(static_cast<uint32_t>(map))
        .u32(0)
        .u16(0)
        .u16(0)
        .s;
  }
  // Message 213: a wolf of side 2 in slot 0 with 800 of life.
  static std::string Wolf() {
    return Bytes()
        .u8(2)
        .u8(0)
        .u32(100000300)
        .u32(300)
        .u8(2)
        .u32(800)
        .u32(800)
        .u32(30)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .raw(std::string(21, '\0'))
        .u8(3)
        .u32(0)
        .s;
  }
  // The battle's frames on the stepped clock.
  void Frames(int ms) {
    for (int t = 0; t < ms; t += 20) {
      tick_.Step(20);
      qel_NowTime += 20;
      Zarn().TickBattle();
    }
  }
  // The outcome orders (229, 230) sent since the last call, as their codes.
  std::vector<std::pair<int, int>> Outcomes() {
    std::vector<std::pair<int, int>> out;
    for (const std::string& b : Sent()) {
      const int code = static_cast<uint8_t>(b[0]);
      if ((code == battlewire::kOrderOutcomeAlone || code == battlewire::kOrderOutcome) &&
          b.size() >= 9)
        out.emplace_back(code, static_cast<uint8_t>(b[7]) | (static_cast<uint8_t>(b[8]) << 8));
    }
    return out;
  }
  // One item in an empty role, right-clicked in the inventory.
  void UseOnly(uint16_t code) {
    qel_Role1->ClearInventory();
    Give(code);
    UseFromCell(code);
  }
  TZarn_Fight& F() { return *ZarnFight; }
  battletest::SteppedTick tick_;
};

}  // namespace

TEST_F(BattleParamsTest, TheAreasRulesOfTheBattleSetReachTheBattle) {
  const struct {
    int32_t map;
    uint16_t limit;
  } cases[] = {{sampledata::kSampleBattleMap, 0},
               {sampledata::kSampleTimedBattleMap, sampledata::kSampleBattleTimeLimit},
               {sampledata::kSampleFortMap, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    Dispatch(209, Start(c.map, 1));
    ASSERT_NE(ZarnFight, nullptr);
    EXPECT_EQ(F().FTimeLimit[2], c.limit);
    EXPECT_EQ(F().FTimeLimit[1], 0);
    EXPECT_EQ(F().FTargetRule, 0);
    EXPECT_EQ(F().FLoseOnOwnDeath, 1);
    EXPECT_EQ(F().FEliminationRule, 1);
    EXPECT_EQ(F().FKillKind[1] + F().FKillKind[2] + F().FBossKind[1] + F().FBossKind[2], 0);
    FreeBattleState();
  }
}

TEST_F(BattleParamsTest, TheTimeLimitEndsABattleBothSidesSurvive) {
  const struct {
    int32_t map;
    bool timed;
  } cases[] = {{sampledata::kSampleTimedBattleMap, true}, {sampledata::kSampleBattleMap, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    Dispatch(209, Start(c.map, 1));
    Dispatch(battlewire::kUnitData, Wolf());
    Frames(20);
    ASSERT_TRUE(Zarn().FFieldLoaded);
    ASSERT_EQ(F().FSide2Units[0].Placed, 1);
    Sent();
    // The limit has passed: the outcome stands, not yet reported.
    Frames((sampledata::kSampleBattleTimeLimit + 2) * 1000);
    EXPECT_EQ(F().FResultCode, c.timed ? 22 : 0);
    EXPECT_TRUE(Outcomes().empty());
    // Fifteen seconds on it is reported once, alone on its side.
    Frames(16000);
    const std::vector<std::pair<int, int>> reported = Outcomes();
    if (c.timed) {
      EXPECT_EQ(reported,
                (std::vector<std::pair<int, int>>{{battlewire::kOrderOutcomeAlone, 22}}));
      EXPECT_EQ(F().FResultCode, 1022);
    } else {
      EXPECT_TRUE(reported.empty());
    }
    EXPECT_EQ(F().FSide2Units[0].Dead, 0);
    EXPECT_EQ(F().FSide1Units[0].Dead, 0);
    FreeBattleState();
  }
}

TEST_F(BattleParamsTest, TheOpponentOfAServerBattleBecomesAGroupOnlyInItsSideModes) {
  // Battle id 300 names the sample wolf as the opponent.
  const struct {
    uint8_t sideMode;
    bool made;
  } cases[] = {{0, true}, {2, true}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.sideMode));
    Dispatch(209, Start(sampledata::kSampleBattleMap, c.sideMode, 300));
    ASSERT_NE(ZarnFight, nullptr);
    EXPECT_EQ(F().FGroupMode, c.sideMode);
    EXPECT_EQ(F().FNpcGroupCount, c.made ? 1 : 0);
    EXPECT_EQ(F().FNpcCount, c.made ? 1 : 0);
    Frames(20);
    ASSERT_TRUE(Zarn().FFieldLoaded);
    const Human& u = F().FSide2Units[0];
    EXPECT_EQ(u.Active, c.made ? 1 : 0);
    if (c.made) {
      EXPECT_EQ(u.Kind, 300);
      EXPECT_EQ(u.ID, 100000000 + 300);
      EXPECT_EQ(u.Side, 2);
      EXPECT_EQ(u.Placed, 1);
    }
    FreeBattleState();
  }
}

TEST_F(BattleParamsTest, TheResultNoticeBarsTheEscortRobbersFlight) {
  // Outside a battle the notice changes nothing.
  Dispatch(26, Bytes().u8(101).s);
  EXPECT_EQ(ZarnFight, nullptr);
  for (const bool barred : {false, true}) {
    SCOPED_TRACE(barred);
    Dispatch(209, Start(sampledata::kSampleBattleMap, 1));
    Frames(20);
    if (barred) Dispatch(26, Bytes().u8(101).s);
    EXPECT_EQ(F().FFleeBarred, barred ? 1 : 0);
    qel_Role1->FBag5[3].ItemCode = 51323;
    F().FSide1Units[0].ActionGranted = 1;
    TakeNotices();
    F().FCurrentCommand.MenuLevel = 1;
    F().FSelectedCommand = 10;
    F().RunCommand(true);
    const std::vector<std::string> shown = TakeNotices();
    const bool refused =
        std::find(shown.begin(), shown.end(),
                  G("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!")) != shown.end();
    EXPECT_EQ(refused, barred);
    qel_Role1->FBag5[3].ItemCode = 0;
    FreeBattleState();
  }
}

TEST_F(BattleParamsTest, AClayFigureUsedInTheBattleLendsItsArtUntilItsEffectEnds) {
  constexpr uint16_t kClay = 58610;  // grade 2: inner power 300, killing aura 15000
  Item(kClay, 30);
  qel_Role1->FInnerPower = qel_Role1->FInnerPowerMax = 400;
  Dispatch(209, Start(sampledata::kSampleBattleMap, 1));
  Frames(20);
  ASSERT_TRUE(Zarn().FFieldLoaded);
  Sent();
  TakeNotices();
  // Too little killing aura: refused by the figure's own test.
  qel_Role1->FKillingAura = 100;
  UseOnly(kClay);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("杀气不足")});
  EXPECT_EQ(F().FDollEffect, 0);
  EXPECT_TRUE(Codes().empty());
  // Enough: the figure is used and the battle keeps its effect.
  qel_Role1->FKillingAura = 20000;
  UseOnly(kClay);
  EXPECT_EQ(Codes(), std::vector<int>{11});
  EXPECT_EQ(F().FDollEffect, kClay);
  ASSERT_NE(qel_BattleRoleService, nullptr);
  EXPECT_EQ(qel_BattleRoleService->ClayFigureValue(), kClay);
  // A second figure waits for the first's effect to end (the battle's use
  // gate refuses it first), and the commands the doll replaces are barred
  // meanwhile.
  UseOnly(kClay);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("绝学泥偶效用仍在,不得使用此指令")});
  EXPECT_TRUE(Codes().empty());
  F().FActiveCommand = 5;
  EXPECT_FALSE(F().CanUseCommand());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("绝学泥偶效用仍在,不得使用此指令")});
}

TEST_F(BattleParamsTest, ClosingTheInventoryDropsThePendingBattleCommand) {
  const struct {
    bool inBattle;
  } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inBattle);
    if (c.inBattle) {
      Dispatch(209, Start(sampledata::kSampleBattleMap, 1));
      Frames(20);
      F().FActiveCommand = 2;
      F().FCurrentCommand.MenuLevel = 2;
    }
    Form().SetVisible(true);
    Form().FCloseButton->MouseDown(0, 0, 0);
    if (c.inBattle) {
      EXPECT_EQ(F().FActiveCommand, 0);
      EXPECT_EQ(F().FCurrentCommand.MenuLevel, 0);
    }
    FreeBattleState();
  }
}

// Accepting the fight against oneself keeps the weapon class of the chosen
// type on the command panel; the battle of the self-made art then answers
// that class to the worn-item rules.
TEST_F(BattleParamsTest, TheSelfChallengeWeaponClassReachesTheBattle) {
  ASSERT_NE(qel_CommandForm, nullptr);
  ASSERT_NE(qel_BattleRoleService, nullptr);
  EXPECT_EQ(qel_BattleRoleService->SelfMadeWeaponClass(), 0);
  qel_CommandForm->SelfChallengeAnswered(true, 1);
  Dispatch(209, Start(sampledata::kSampleBattleMap, 1, 900, 0, 9));
  Frames(20);
  EXPECT_EQ(qel_BattleRoleService->BattleMode(), 9);
  EXPECT_EQ(qel_BattleRoleService->SelfMadeWeaponClass(), 14);
  qel_CommandForm->SelfChallengeAnswered(true, 11);
  EXPECT_EQ(qel_BattleRoleService->SelfMadeWeaponClass(), 18);
}
