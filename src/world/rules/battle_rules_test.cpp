#include "world/rules/battle_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/role/role_test_support.h"
#include "world/rules/rules_test_support.h"

namespace {

class LowCost : public TStageValueService {
 public:
  bool LowCostOn() const override { return On; }
  bool On = false;
  ServiceSlot<TStageValueService> FSlot{qel_StageValueService, this};
};

class BattleRulesTest : public RoleFixture {
 protected:
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (const auto& n : qel_NoteForm->FNotices) out.push_back(n.first);
    qel_NoteForm->FNotices.clear();
    return out;
  }
  // Side-1 units 0..n-1 active with ids 500 + i; the own unit first.
  void Units(TFakeBattle& b, int n) {
    b.Count = n;
    for (int i = 0; i < n; ++i) {
      b.Side1[static_cast<size_t>(i)].Active = true;
      b.Side1[static_cast<size_t>(i)].Id = 500 + i;
    }
  }
};

TEST_F(BattleRulesTest, RestrictionModesByBattleType) {
  const std::string none;
  const struct {
    int type;  // -1: no battle
    uint8_t mode;
    bool refused;
    const char* notice;
  } cases[] = {
      {-1, 0, true, "非战斗中,无法使用"}, {7, 0, false, nullptr},
      {-1, 1, false, nullptr},             {6, 1, true, "武林大会,无法使用"},
      {10, 1, true, "门派比武,无法使用"},  {32, 1, true, "模拟比武,无法使用"},
      {18, 1, false, nullptr},             {-1, 2, false, nullptr},
      {5, 2, false, nullptr},              {6, 2, true, "非总坛战,无法使用"},
      {-1, 3, true, nullptr},              {6, 3, false, nullptr},
      {-1, 4, false, nullptr},             {6, 4, true, "武林大会,无法使用"},
      {10, 4, false, nullptr},             {6, 9, false, nullptr},
  };
  for (const auto& c : cases) {
    TFakeBattle battle;
    battle.Running = c.type >= 0;
    battle.Type = static_cast<uint8_t>(c.type < 0 ? 0 : c.type);
    EXPECT_EQ(CheckBattleRestriction(c.mode), c.refused) << c.type << "/" << int(c.mode);
    const auto notices = TakeNotices();
    if (c.notice)
      EXPECT_EQ(notices, std::vector<std::string>{G(c.notice)}) << c.type << "/" << int(c.mode);
    else
      EXPECT_TRUE(notices.empty()) << c.type << "/" << int(c.mode);
  }
  // Nothing installed counts as no battle.
  EXPECT_TRUE(CheckBattleRestriction(3));
}

TEST_F(BattleRulesTest, UnitTogglesAndStatusFlags) {
  TFakeBattle b;
  Units(b, 3);
  b.Side1[3] = b.Side1[1];  // beyond the unit count: never touched
  SetUnitToggle(501, 1);
  EXPECT_EQ(b.Side1[1].Rules.Toggle, 1);
  EXPECT_EQ(b.Side1[3].Rules.Toggle, 0);
  SetUnitToggle(502, 1);
  SuspendUnitToggles();
  EXPECT_EQ(b.Side1[1].Rules.Toggle, 2);
  EXPECT_EQ(b.Side1[2].Rules.Toggle, 2);
  SetUnitToggle(501, 2);
  EXPECT_EQ(b.Side1[1].Rules.Toggle, 0) << "value 2 is stored as 0";
  SetUnitToggle(999, 1);  // no such unit
  for (uint8_t type : {6, 18, 10, 32}) {
    b.Type = type;
    SetUnitToggle(500, 1);
    SuspendUnitToggles();
    EXPECT_EQ(b.Side1[0].Rules.Toggle, 0) << int(type);
    EXPECT_EQ(TakeNotices().size(), 2u) << int(type);
  }
  b.Type = 1;
  SetUnitStatusFlag(502, 1, 21);
  SetUnitStatusFlag(501, 7, 27);
  EXPECT_EQ(b.Side1[2].Status[21], 1);
  EXPECT_EQ(b.Side1[1].Status[27], 0) << "any value but 1 clears";
  b.Side1[1].Status[27] = 1;
  SetUnitStatusFlag(501, 0, 27);
  EXPECT_EQ(b.Side1[1].Status[27], 0);
  b.Running = false;
  SetUnitToggle(500, 1);
  SetUnitStatusFlag(500, 1, 22);
  EXPECT_EQ(b.Side1[0].Rules.Toggle, 0);
  EXPECT_EQ(b.Side1[0].Status[22], 0);
  EXPECT_TRUE(TakeNotices().empty());
}

std::string Mark(uint8_t kind, uint32_t id, uint32_t value) {
  std::string r(1, static_cast<char>(kind));
  lebytes::PutU32(r, id);
  lebytes::PutU32(r, value);
  return r;
}

TEST_F(BattleRulesTest, UnitMarksBySideAndKind) {
  TFakeBattle b;
  Units(b, 2);
  // Side-2 record 3 of id 100,300,000 + 7.
  const int32_t side2Id = 100300007;
  b.Side2[3].Active = true;
  b.Side2[3].Id = side2Id;
  ApplyUnitMarks(Mark(1, 500, 11) + Mark(2, 501, 12) + Mark(3, 500, 13) + Mark(24, 501, 14) +
                 Mark(7, 500, 15) + Mark(7, side2Id, 16));
  const TUnitRuleState& a = b.Side1[0].Rules;
  const TUnitRuleState& c = b.Side1[1].Rules;
  EXPECT_EQ(a.Marks[0].On, 1);
  EXPECT_EQ(a.Marks[0].Kind, 1);
  EXPECT_EQ(a.Marks[0].Picture, 33);
  EXPECT_EQ(a.MarkValue[0], 11);
  EXPECT_EQ(a.MarkStart[0], 11);
  EXPECT_EQ(c.Marks[1].Picture, 34);
  EXPECT_EQ(a.Marks[2].Picture, 35);
  EXPECT_EQ(c.Marks[3].Picture, 59);
  EXPECT_EQ(c.MarkStart[3], 14);
  EXPECT_EQ(a.Marks[1].On, 0) << "kind 7 on side 1 changes nothing";
  const TUnitRuleState& s2 = b.Side2[3].Rules;
  EXPECT_EQ(s2.Marks[0].On, 0);
  EXPECT_EQ(s2.Marks[0].Kind, 7);
  EXPECT_EQ(s2.Marks[0].Picture, 33);
  EXPECT_EQ(s2.MarkValue[0], 16);
  EXPECT_EQ(s2.MarkStart[0], 0);
}

TEST_F(BattleRulesTest, UnitMarksSkipWhatLiesOutsideTheMessage) {
  TFakeBattle b;
  Units(b, 1);
  b.Side2[249].Active = true;
  b.Side2[249].Id = 124900000;
  // An id whose side-2 index is 250 or more, an inactive side-2 record, a
  // record whose id differs are skipped; a partial record at the end is none.
  ApplyUnitMarks(Mark(1, 125000000, 1) + Mark(5, 100100000, 3) + Mark(5, 124900001, 4) +
                 Mark(1, 124900000, 5) + Mark(1, 500, 6).substr(0, 8));
  EXPECT_EQ(b.Side1[0].Rules.Marks[0].On, 0);
  EXPECT_EQ(b.Side1[0].Rules.MarkValue[0], 0);
  EXPECT_EQ(b.Side2[249].Rules.MarkValue[0], 5) << "index 249 is the last record";
  EXPECT_EQ(b.Side2[1].Rules.Marks[0].Kind, 0);
  // A negative id or value ends the handling: the records after it are not
  // applied, those before it stay.
  for (const auto& bad : {Mark(1, 0x80000000u, 2), Mark(1, 500, 0x80000000u)}) {
    b.Side1[0].Rules = {};
    ApplyUnitMarks(Mark(2, 500, 12) + bad + Mark(1, 500, 7));
    EXPECT_EQ(b.Side1[0].Rules.MarkValue[1], 12);
    EXPECT_EQ(b.Side1[0].Rules.Marks[0].On, 0);
    EXPECT_EQ(b.Side1[0].Rules.MarkValue[0], 0);
  }
}

TEST_F(BattleRulesTest, SpecialArtCostsByLevelFlowAndSwitches) {
  TFakeBattle b;
  Units(b, 1);
  LowCost low;
  auto check = [](int32_t art, int32_t level) {
    std::string text = "x";
    CheckSpecialArtUse(art, level, text);
    return text;
  };
  const std::string inner = G("内力不足"), aura = G("杀气不足"), level = G("等级不符");
  // Level 100 counts as 150: 200 inner power and 2000 aura.
  b.Side1[0].InnerPower = 200;
  role->FKillingAura = 2000;
  EXPECT_EQ(check(5500, 100), "");
  b.Side1[0].InnerPower = 199;
  EXPECT_EQ(check(5500, 100), inner);
  role->FKillingAura = 1999;
  EXPECT_EQ(check(5500, 100), aura) << "the later check wins";
  // Level 200: 250 and 6000; status 23 adds 5 % to the inner power.
  b.Side1[0].InnerPower = 250;
  role->FKillingAura = 6000;
  EXPECT_EQ(check(5500, 200), "");
  role->FStatus[23] = 1;
  EXPECT_EQ(check(5500, 200), inner) << "262 needed";
  role->FStatus[23] = 0;
  EXPECT_EQ(check(5506, 300), level);
  role->FMeridianFlow = 1;
  EXPECT_EQ(check(5506, 300), "") << "no high-level row: no check";
  b.Side1[0].InnerPower = 74;
  role->FKillingAura = 11000;
  EXPECT_EQ(check(5508, 251), inner) << "group 1 needs 75";
  low.On = true;
  b.Side1[0].InnerPower = 8;
  role->FKillingAura = 1100;
  EXPECT_EQ(check(5508, 251), "") << "a tenth: 8 and 1100";
  role->FMeridianFlow = 0;
  // A tenth of the ordinary costs: 5505 at 150 needs 25 and 50.
  b.Side1[0].InnerPower = 25;
  role->FKillingAura = 50;
  EXPECT_EQ(check(5505, 150), "");
  role->FKillingAura = 49;
  EXPECT_EQ(check(5505, 150), aura);
  b.Running = false;
  EXPECT_EQ(check(5505, 150), "") << "outside a battle nothing is checked";

  int32_t minLevel, ib, ip, ab, ap;
  GetSpecialArtCost(5508, minLevel, ib, ip, ab, ap);
  EXPECT_EQ(std::vector<int32_t>({minLevel, ib, ip, ab, ap}),
            std::vector<int32_t>({150, 175, 1, 3000, 80}));
  GetSpecialArtCost(5515, minLevel, ib, ip, ab, ap);
  EXPECT_EQ(std::vector<int32_t>({minLevel, ib, ip, ab, ap}),
            std::vector<int32_t>({600, 0, 0, 0, 0}));
}

TEST_F(BattleRulesTest, SpecialArtItemsByGrade) {
  TFakeBattle b;
  Units(b, 1);
  LowCost low;
  auto check = [](int16_t code) {
    std::string text = "x";
    CheckSpecialArtItem(code, text);
    return text;
  };
  b.Side1[0].InnerPower = 349;
  role->FKillingAura = 20000;
  EXPECT_EQ(check(static_cast<int16_t>(58605)), G("内力不足"));
  EXPECT_EQ(check(static_cast<int16_t>(58604)), "");
  low.On = true;
  b.Side1[0].InnerPower = 35;
  EXPECT_EQ(check(static_cast<int16_t>(58605)), "");
  role->FKillingAura = 19999;
  EXPECT_EQ(check(static_cast<int16_t>(58605)), G("杀气不足")) << "the aura is never divided";
  role->FKillingAura = 20000;
  b.WeaponFits = false;
  EXPECT_EQ(check(static_cast<int16_t>(58635)), G("手上武器不符"));
  b.Type = 10;
  EXPECT_EQ(check(static_cast<int16_t>(58635)), G("门派比武,无法使用"));
  b.Running = false;
  EXPECT_EQ(check(static_cast<int16_t>(58635)), "");
}

TEST_F(BattleRulesTest, SpecialBattlesSiegeZoneAndWeather) {
  TFakeBattle b;
  Units(b, 1);
  b.Type = 14;
  Own().SetMap(4302);
  EXPECT_TRUE(IsSpecialBattle());
  Own().SetMap(100);
  EXPECT_FALSE(IsSpecialBattle());
  for (int32_t m : {127500, 127510, 380900, 819100}) {
    b.Map = m;
    EXPECT_TRUE(IsSpecialBattle()) << m;
  }
  b.Map = 127511;
  EXPECT_FALSE(IsSpecialBattle());
  b.Type = 10;
  EXPECT_FALSE(IsSpecialBattle()) << "no sect above 100";

  b.Type = 5;
  const struct {
    uint16_t map;
    uint8_t row;
    bool safe;
  } rows[] = {{9608, 150, false}, {9608, 151, true}, {9606, 149, true}, {9607, 152, false},
              {9613, 152, true},  {9611, 147, true}, {9610, 146, false}, {9605, 250, false}};
  for (const auto& r : rows) {
    Own().SetMap(r.map);
    b.Side1[0].CellRow = r.row;
    EXPECT_EQ(IsInSiegeSafeZone(), r.safe) << r.map << " row " << int(r.row);
  }
  b.Running = false;
  Own().SetMap(9608);
  EXPECT_FALSE(IsInSiegeSafeZone());

  b.EnterKind = 3;
  b.EnterMap = 5625;
  EXPECT_EQ(GetBattleWeather(), 3);
  b.EnterMap = 5641;
  EXPECT_EQ(GetBattleWeather(), 0);
  b.EnterKind = 4;
  b.EnterMap = 5630;
  EXPECT_EQ(GetBattleWeather(), 0);
}

}  // namespace
