// Putting equipment on and off on a stepped clock: the 500 ms gap, the
// refusals in their order with their texts, the counts of an empty and an
// occupied slot, the requests byte for byte, the server's messages 23 and
// 24 settling or undoing the change, and the rules of contests and escorts.
#include <gtest/gtest.h>

#include "foundation/tables/common_data.h"
#include "foundation/tables/number_tables.h"
#include "foundation/util/frame_clock.h"
#include "world/role/role_actions_fixture.h"

namespace {

using testsupport::Bytes;

class FakeBattle : public TBattleRoleService {
 public:
  bool InBattle() const override { return running; }
  uint8_t BattleMode() const override { return mode; }
  void UpdateCommandTable() override { ++tableRebuilds; }
  bool AttributeWeaponEffectOn() const override { return attrEffect; }
  int32_t ClayFigureValue() const override { return clay; }
  int32_t SelfMadeWeaponClass() const override { return weaponClass; }
  bool running = false;
  uint8_t mode = 0;
  bool attrEffect = false;
  int32_t clay = 0;
  int32_t weaponClass = 0;
  int tableRebuilds = 0;
};

class FakeBonuses : public TRoleSkillService {
 public:
  void RecalcEquipBonuses(bool) override { ++equip; }
  void RecalcRateBonuses(bool) override { ++rate; }
  int equip = 0, rate = 0;
};

constexpr uint16_t kBlade = 11001;   // bag 1, slot 6
constexpr uint16_t kBlade2 = 11002;  // bag 1, slot 6
constexpr uint16_t kHat = 20056;     // bag 2, slot 1
constexpr uint16_t kCoat = 22065;    // bag 2, slot 3
constexpr uint16_t kBoots = 26069;   // bag 2, slot 2

class RoleWorn : public roleactions::RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    Item(kBlade, 1, 5, "blade").WornSlot = 6;
    Item(kBlade2, 1, 5, "blade2").WornSlot = 6;
    Item(kHat, 10, 1, "hat").WornSlot = 1;
    Item(kCoat, 10, 1, "coat").WornSlot = 3;
    Item(kBoots, 10, 1, "boots").WornSlot = 2;
    Item(14901, 1, 5, "gun").WornSlot = 6;
    Item(11128, 1, 5, "sect blade").WornSlot = 6;
    Item(11180, 1, 5, "attribute blade").WornSlot = 6;
    Item(11023, 1, 5, "prize blade").WornSlot = 6;
    Item(47037, 47, 1, "escort goods");
    Item(51019, 41, 1, "escort goods 2");
    qel_NowTime = 100000;
  }
  // Each action a full gap after the last.
  void Later() { qel_NowTime += 600; }
  std::string Equip(uint8_t slot, uint16_t code, uint16_t value, uint8_t grade) {
    return Bytes().u8(21).u8(slot).u16(code).u16(value).u8(grade).s;
  }
  std::string Unequip(uint8_t slot) { return Bytes().u8(22).u8(slot).s; }
  void Wear(int slot, uint16_t code, uint16_t value = 1, uint8_t grade = 1) {
    role.FWorn[static_cast<size_t>(slot)] = WornEntry{code, value, grade, 0};
  }

  FakeBattle battle;
  ServiceSlot<TBattleRoleService> battleSlot{qel_BattleRoleService, &battle};
  FakeBonuses bonuses;
  ServiceSlot<TRoleSkillService> bonusSlot{qel_RoleSkillService, &bonuses};
};

TEST_F(RoleWorn, EquippingIntoAnEmptySlotLowersTheCountsByOne) {
  const int i = Add(kBlade, 3, 80);
  const int32_t total = role.FItemTotal, bag1 = role.FBagItemCount[1];
  role.EquipFromBag(6, 1, i);
  EXPECT_EQ(Sent(), std::vector<std::string>{Equip(6, kBlade, 3, 80)});
  EXPECT_EQ(role.FWorn[6].ItemCode, kBlade);
  EXPECT_EQ(role.FWorn[6].State, kStateEquipPending);
  EXPECT_EQ(role.FItemTotal, total - 1);
  EXPECT_EQ(role.FBagItemCount[1], bag1 - 1);
  EXPECT_EQ(role.Bag(1)[i].ItemCode, 0);
  EXPECT_EQ(role.Bag(1)[i].Loaded, 1);
  // Pending: neither a new equip nor a take-off until message 23 settles it.
  Add(kBlade2);
  Later();
  role.EquipFromBag(6, 1, 1);
  Later();
  role.RequestUnequip(6);
  EXPECT_TRUE(Sent().empty());
  Dispatch(23, Bytes().u32(groundfixture::kOwnId).u8(6).u16(kBlade).u16(3).u8(80).s);
  EXPECT_EQ(role.FWorn[6].State, 0);
  EXPECT_EQ(bonuses.equip, 1);
  EXPECT_EQ(bonuses.rate, 1);
}

TEST_F(RoleWorn, ASlotOfUseValue1000TakesTheSpecialItemsValueAndGrade) {
  // 11178 is of special class 1; the slot's use value is what counts, not
  // whether it holds the message's code.
  const struct {
    const char* what;
    uint16_t code, value;
    uint8_t grade;
    bool takes;
  } cases[] = {
      {"value 1000", kBlade, 1000, 0, true},
      {"(value AND 3) x 256 + grade = 1000", kBlade, 3 + 4, 232, true},
      {"value 3 with grade 232", kBlade, 3, 232, false},
      {"the same code", 11178, 1000, 0, true},
      {"another use value", kBlade, 5, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    role.FWorn[6] = WornEntry{c.code, c.value, c.grade, kStateEquipPending};
    Dispatch(23, Bytes().u32(groundfixture::kOwnId).u8(6).u16(11178).u16(9).u8(7).s);
    EXPECT_EQ(role.FWorn[6].ItemCode, c.code);
    EXPECT_EQ(role.FWorn[6].Value, c.takes ? 9 : c.value);
    EXPECT_EQ(role.FWorn[6].Grade, c.takes ? 7 : c.grade);
    EXPECT_EQ(role.FWorn[6].State, c.takes ? 0 : kStateEquipPending);
  }
}

TEST_F(RoleWorn, AnOccupiedSlotSendsTheTakeOffFirstAndTheOldItemWaitsInTheEntry) {
  Wear(6, kBlade, 1, 1);
  const int i = Add(kBlade2, 2, 2);
  const int32_t total = role.FItemTotal;
  role.EquipFromBag(6, 1, i);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Unequip(6), Equip(6, kBlade2, 2, 2)}));
  EXPECT_EQ(role.FItemTotal, total);
  EXPECT_EQ(role.Bag(1)[i].ItemCode, kBlade);
  EXPECT_EQ(EntryState(role.Bag(1)[i]), kStateReturnedFromWorn);
  // Message 24 releases the old one; message 23 settles the new one.
  Dispatch(24, Bytes().u32(groundfixture::kOwnId).u8(6).s);
  EXPECT_EQ(EntryState(role.Bag(1)[i]), kStateIdle);
  Dispatch(23, Bytes().u32(groundfixture::kOwnId).u8(6).u16(kBlade2).u16(2).u8(2).s);
  EXPECT_EQ(role.FWorn[6].State, 0);
}

TEST_F(RoleWorn, TwoClicksCloserThan500MsTakeOnlyTheFirst) {
  Add(kHat);
  Add(kCoat);
  role.EquipFromBag(1, 2, 0);
  qel_NowTime += 300;
  role.EquipFromBag(3, 2, 1);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(role.FWorn[3].ItemCode, 0);
  qel_NowTime += 300;
  role.EquipFromBag(3, 2, 1);
  EXPECT_EQ(role.FWorn[3].ItemCode, kCoat);
}

TEST_F(RoleWorn, ARefusedEquipComesBackToTheBag) {
  Add(kHat, 4, 4);
  role.EquipFromBag(1, 2, 0);
  Sent();
  Dispatch(23, Bytes().u32(groundfixture::kOwnId).u8(255).u16(kHat).u16(4).u8(4).s);
  EXPECT_EQ(role.FWorn[1].ItemCode, 0);
  EXPECT_EQ(BagState(kHat, 4, 4), kStateIdle);
  EXPECT_EQ(role.CountItemEntries(kHat), 1);
}

TEST_F(RoleWorn, EquipRefusalsComeInTheirOrderWithTheirTexts) {
  struct Case {
    const char* name;
    uint16_t code;
    uint16_t value;
    int slot;
    bool battle;
    uint8_t mode;
    bool attr;
    int32_t clay;
    uint8_t state;
    uint16_t map;
    uint16_t sect;
    const char* notice;  // null: refused silently
  };
  const Case cases[] = {
      {"unloaded gun", 14901, 0x0103, 6, false, 0, false, 0, 0, 1000, 0,
       "这把枪尚未装填子弹 无法装备"},
      {"gun before the battle rules", 14901, 3, 6, true, 0, true, 5, 0, 1000, 0,
       "这把枪尚未装填子弹 无法装备"},
      {"attribute effect", kBlade, 1, 6, true, 0, true, 5, 0, 1000, 0,
       "属性武器效果尚未结束,无法卸下此装备"},
      {"clay figure", kBlade, 1, 6, true, 0, false, 5, 7, 1000, 0,
       "绝学泥偶效用仍在,不得使用此指令"},
      {"busy entry", kBlade, 1, 6, false, 0, false, 0, 7, 1000, 0, nullptr},
      {"self-made art", kBlade, 1, 6, true, 9, false, 0, 0, 1000, 0, "自创武功时只能换同性质武器"},
      {"conference", 11023, 1, 6, true, 6, false, 0, 0, 1000, 0, "武林大会中无法使用此装备"},
      {"conference map", 11023, 1, 6, false, 0, false, 0, 0, 1744, 0, "武林大会中无法使用此装备"},
      {"sect contest prize", 11023, 1, 6, true, 10, false, 0, 0, 1000, 0,
       "门派竞技中无法使用此装备"},
      {"sect contest strict sect", kBlade, 1, 6, true, 10, false, 0, 0, 1000, 15,
       "门派竞技中无法使用此装备"},
      {"wrong slot", kBlade, 1, 3, false, 0, false, 0, 0, 1000, 0, nullptr},
      {"effect weapon in a special scene", 11023, 1, 6, false, 0, false, 0, 0, 1721, 0,
       "特殊场景,不得装备此装备"},
      {"effect weapon before the slot", 11023, 1, 3, false, 0, false, 0, 0, 1706, 0,
       "特殊场景,不得装备此装备"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role.ClearInventory();
    notices.lines.clear();
    Sent();
    Later();
    battle.running = c.battle;
    battle.mode = c.mode;
    battle.attrEffect = c.attr;
    battle.clay = c.clay;
    battle.weaponClass = 12;
    scene.map = c.map;
    role.SetFactionId(c.sect);
    Add(c.code, c.value, 1, c.state);
    role.EquipFromBag(c.slot, 1, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(role.FWorn[static_cast<size_t>(c.slot)].ItemCode, 0);
    EXPECT_EQ(role.Bag(1)[0].ItemCode, c.code);
    if (c.notice) {
      EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk(c.notice)});
    } else {
      EXPECT_TRUE(notices.lines.empty());
    }
  }
  // The same weapon class in battle mode 9, a sect item in the sect
  // contest: allowed, and the battle's command table follows the weapon.
  for (uint16_t code : {kBlade, uint16_t(11128)}) {
    role.ClearInventory();
    Later();
    battle.running = true;
    battle.mode = code == kBlade ? 9 : 10;
    battle.attrEffect = false;
    battle.clay = 0;
    battle.weaponClass = 11;
    Add(code);
    role.EquipFromBag(6, 1, 0);
    EXPECT_EQ(role.FWorn[6].ItemCode, code);
  }
  EXPECT_EQ(battle.tableRebuilds, 2);
}

TEST_F(RoleWorn, TakeOffRulesAndTheBagsFullRefusal) {
  role.SetFactionId(15);
  Wear(1, kHat);
  Wear(6, kBlade);
  battle.running = true;
  battle.mode = 10;
  role.RequestUnequip(1);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("门派竞技中无法卸下此装备")});
  role.RequestUnequip(6);
  EXPECT_EQ(Sent(), std::vector<std::string>{Unequip(6)});
  EXPECT_EQ(BagState(kBlade, 1, 1), kStateReturnedFromWorn);
  EXPECT_EQ(battle.tableRebuilds, 1);
  // Self-made art: the weapon stays unless the art is of class 18.
  notices.lines.clear();
  battle.mode = 9;
  battle.weaponClass = 12;
  Wear(6, kBlade2);
  role.RequestUnequip(6);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("自创武功时不能卸下武器")});
  // An attribute weapon under its effect, a clay figure.
  notices.lines.clear();
  battle.mode = 0;
  Wear(6, 11180);
  battle.attrEffect = true;
  role.RequestUnequip(6);
  battle.attrEffect = false;
  battle.clay = 1;
  role.RequestUnequip(1);
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("属性武器效果尚未结束,无法卸下此装备"),
                                                     Gbk("绝学泥偶效用仍在,不得使用此指令")}));
  EXPECT_TRUE(Sent().empty());
  // Bags full: the item stays worn and nothing is sent, so it is never
  // lost locally.
  notices.lines.clear();
  battle.running = false;
  battle.clay = 0;
  role.FItemTotal = kMaxItems;
  role.RequestUnequip(1);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("空间不足")});
  EXPECT_EQ(role.FWorn[1].ItemCode, kHat);
  EXPECT_TRUE(Sent().empty());
  role.FItemTotal = 0;
  role.FBagLength[2] = kBagSize;
  for (int i = 0; i < kBagSize; ++i) role.Bag(2)[i] = BagEntry{kCoat, 1, 1, 0, 0, 0};
  role.RequestUnequip(1);
  EXPECT_EQ(role.FWorn[1].ItemCode, kHat);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleWorn, Message24CodesOnSlotsAndTheOwnMansLook) {
  struct Case {
    uint8_t code;
    std::vector<int> emptied;
    std::vector<int> looksCleared;
  };
  const Case cases[] = {
      {22, {2}, {}}, {21, {1}, {1}},          {23, {3}, {3}}, {26, {6}, {6}}, {13, {6}, {6}},
      {12, {}, {}},  {10, {1, 2, 3}, {1, 3}}, {11, {}, {}},   {30, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    role.ClearInventory();
    Wear(1, kHat);
    Wear(2, kBoots);
    Wear(3, kCoat);
    Wear(6, kBlade);
    for (size_t s = 1; s <= 3; ++s) Own().FEffectSlots[s] = TManEffectSlot{7, 7, 7};
    Dispatch(24, Bytes().u32(groundfixture::kOwnId).u8(c.code).s);
    for (int slot : {1, 2, 3, 6}) {
      const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), slot) != c.emptied.end();
      EXPECT_EQ(role.FWorn[static_cast<size_t>(slot)].ItemCode == 0, emptied) << slot;
      const uint16_t code = slot == 1 ? kHat : slot == 2 ? kBoots : slot == 3 ? kCoat : kBlade;
      EXPECT_EQ(BagState(code, 1, 1), emptied ? kStateIdle : -1) << slot;
    }
    const int lookOf[] = {0, 1, 0, 2, 0, 0, 3};
    for (int slot : {1, 3, 6}) {
      const bool cleared =
          std::find(c.looksCleared.begin(), c.looksCleared.end(), slot) != c.looksCleared.end();
      EXPECT_EQ(Own().FEffectSlots[static_cast<size_t>(lookOf[slot])].Code == 0, cleared)
          << "look " << slot;
    }
  }
  // 12 takes off a worn sect weapon and clears the sect weapons of bag 1.
  role.ClearInventory();
  Wear(6, 11128);
  Add(11128, 2, 2);
  Dispatch(24, Bytes().u32(groundfixture::kOwnId).u8(12).s);
  EXPECT_EQ(role.FWorn[6].ItemCode, 0);
  EXPECT_EQ(role.CountItemEntries(11128), 0);
}

TEST_F(RoleWorn, UnwearItemTakesOffWithoutAReturn) {
  Wear(3, kCoat, 5, 5);
  EXPECT_FALSE(role.UnwearItem(kCoat, 5, 6));
  role.FWorn[3].State = kStateEquipPending;
  EXPECT_FALSE(role.UnwearItem(kCoat, 5, 5));
  EXPECT_TRUE(Sent().empty());
  role.FWorn[3].State = 0;
  EXPECT_TRUE(role.UnwearItem(kCoat, 5, 5));
  EXPECT_EQ(Sent(), std::vector<std::string>{Unequip(3)});
  EXPECT_EQ(role.FWorn[3].ItemCode, 0);
  EXPECT_EQ(role.CountItemEntries(kCoat), 0);
  EXPECT_FALSE(role.UnwearItem(40001, 1, 1));  // not in the item table
  EXPECT_EQ(Tqel_Role::GetItemEquipSlot(40001), -1);
  EXPECT_EQ(Tqel_Role::GetItemEquipSlot(kCoat), 3);
}

TEST_F(RoleWorn, ContestSectAndEscortTests) {
  for (uint16_t code :
       {uint16_t(11023), uint16_t(14909), uint16_t(14911), uint16_t(27125), uint16_t(58404),
        uint16_t(58406), PrizeGearTable[0][0], PrizeGearTable[2][0],
        static_cast<uint16_t>(SectHqGear.Row(1)[0]), static_cast<uint16_t>(SectHqGear.Row(16)[1])})
    EXPECT_TRUE(Tqel_Role::IsContestRestricted(code)) << code;
  for (uint16_t code : {uint16_t(0), uint16_t(11026), uint16_t(14908), uint16_t(58407), kBlade})
    EXPECT_FALSE(Tqel_Role::IsContestRestricted(code)) << code;
  for (uint16_t sect : {10, 15, 19, 23, 32, 36}) {
    role.SetFactionId(sect);
    EXPECT_TRUE(role.IsBarredInSectContest(kBlade)) << sect;
    EXPECT_FALSE(role.IsBarredInSectContest(27123)) << sect;
  }
  for (uint16_t sect : {0, 11, 12, 25}) {
    role.SetFactionId(sect);
    EXPECT_FALSE(role.IsBarredInSectContest(kBlade)) << sect;
  }
  EXPECT_FALSE(role.IsEscorting());
  Add(47037, 1, 1, kStateDropPending);
  EXPECT_TRUE(role.IsEscorting());
  role.ClearInventory();
  Add(51019);
  EXPECT_TRUE(role.IsEscorting());
}

}  // namespace
