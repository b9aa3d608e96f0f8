#include <gtest/gtest.h>

#include <memory>

#include <limits>

#include "foundation/util/frame_clock.h"
#include "net/wire_constants.h"
#include "world/role/role_actions_fixture.h"

namespace {

using roleactions::RoleActionWorld;

class AttrBattle : public TBattleRoleService {
 public:
  bool InBattle() const override { return Fighting; }
  void MarkRoleValuesChanged() override { ++Marks; }
  bool Fighting = false;
  int Marks = 0;
};

class RoleAttributes : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    battleSlot = std::make_unique<ServiceSlot<TBattleRoleService>>(qel_BattleRoleService, &battle);
    savedNow = qel_NowTime;
  }
  void TearDown() override {
    battleSlot.reset();
    qel_NowTime = savedNow;
    RoleActionWorld::TearDown();
  }
  AttrBattle battle;
  // Installed after the stage, whose start-up installs the battle's own.
  std::unique_ptr<ServiceSlot<TBattleRoleService>> battleSlot;
  uint32_t savedNow = 0;
};

enum : uint8_t { S = 1, B = 2, C = 4 };
struct Width {
  int64_t lo, hi;
};
constexpr Width kU8{0, 255}, kU16{0, 65535}, kI16{-32768, 32767},
    kI32{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    kU32{0, 4294967295LL};

TEST_F(RoleAttributes, EveryCodeStoresItsWidthThroughItsOperations) {
  const struct {
    std::vector<uint16_t> codes;
    Width w;
    uint8_t ops;
  } rows[] = {
      {{21, 22, 25, 26, 40, 50, 51, 170, 172}, kU16, S | B | C},
      {{23, 24, 27, 28, 41, 42, 44, 45, 46, 47, 48, 55, 57, 58, 66, 67, 74, 81, 83, 171, 173, 246},
       kI32,
       S | B | C},
      {{30, 31, 32, 33, 34,  35,  36,  37,  52,  54,  56,
        64, 73, 82, 84, 175, 180, 238, 239, 245, 250, 251},
       kU8,
       S | B | C},
      {{43, 60, 61, 68, 247, 248, 249, 252, 253, 254, 255}, kU32, S | B | C},
      {{69, 80}, kI16, S | B | C},
      {{230, 231}, kU8, S | B},
      {{85, 99, 100, 118, 128}, kU16, B | C},  // equipped arts, skill levels
      {{101, 129, 191, 211}, kI32, B | C},     // skill experience
      {{190, 210}, kU8, B | C},                // life-skill levels
  };
  for (const auto& r : rows)
    for (uint16_t code : r.codes) {
      SCOPED_TRACE(code);
      for (int64_t v : {r.w.lo, r.w.hi}) {
        role.SetAttribute(code, v);
        role.SetAttributeByCode(code, v);
        EXPECT_EQ(role.CompareAttribute(code, 2, v), (r.ops & C) != 0 && (r.ops & (S | B)) != 0);
      }
      // One past the width stores nothing.
      role.SetAttribute(code, r.w.hi + 1);
      role.SetAttributeByCode(code, r.w.hi + 1);
      role.SetAttribute(code, r.w.lo - 1);
      role.SetAttributeByCode(code, r.w.lo - 1);
      if (r.ops & C) {
        EXPECT_TRUE(role.CompareAttribute(code, 2, r.w.hi));
      }
      // Set alone and by code alone.
      role.SetAttribute(code, r.w.lo);
      if (r.ops & C) {
        EXPECT_EQ(role.CompareAttribute(code, 2, r.w.lo), (r.ops & S) != 0);
      }
      role.SetAttributeByCode(code, r.w.lo);
      if (r.ops & C) {
        EXPECT_EQ(role.CompareAttribute(code, 2, r.w.lo), (r.ops & B) != 0);
      }
    }
}

TEST_F(RoleAttributes, EdgeCasesOfTheCodeTable) {
  role.SetAttribute(30, 300);
  EXPECT_EQ(role.FArmStrength, 0);
  role.SetAttribute(30, 200);
  EXPECT_EQ(role.FArmStrength, 200);
  role.SetAttribute(43, 3000000000LL);
  EXPECT_EQ(role.FCombatExp, 3000000000u);
  EXPECT_TRUE(role.CompareAttribute(43, 0, 2999999999LL));
  // A u32 value of 2^31 compares exactly.
  role.FMoney = 0x80000000u;
  EXPECT_TRUE(role.CompareAttribute(60, 2, 2147483648LL));
  EXPECT_TRUE(role.CompareAttribute(60, 0, 2147483647LL));
  EXPECT_FALSE(role.CompareAttribute(60, 1, 100));
  // Mapped codes: 121 is 111, the experience of basic skill 5.
  role.SetAttributeByCode(121, 777);
  EXPECT_EQ(role.FSpecialSkills[5].Exp, 777);
  EXPECT_TRUE(role.CompareAttribute(121, 2, 777));
  role.SetAttributeByCode(157, 5);  // 124: level of skill 12
  EXPECT_EQ(role.FSpecialSkills[12].Level, 5);
  role.SetAttributeByCode(211, 99);
  EXPECT_EQ(role.FLifeSkills[10].Exp, 99);
  role.SetAttributeByCode(212, 99);
  EXPECT_FALSE(role.CompareAttribute(212, 3, 99));
  // Not comparable, unknown codes and operators outside 0..3.
  role.SetAttribute(230, 4);
  EXPECT_FALSE(role.CompareAttribute(230, 2, 4));
  EXPECT_FALSE(role.CompareAttribute(230, 3, 4));
  EXPECT_FALSE(role.CompareAttribute(22, 4, 0));
  EXPECT_FALSE(role.CompareAttribute(22, -1, 0));
  role.SetAttribute(53, 5);  // not stored by SetAttribute
  EXPECT_EQ(role.FLoadBonus, 0);
  EXPECT_EQ(MapAttributeCode(145), 121);
  EXPECT_EQ(MapAttributeCode(133), 119);
  EXPECT_EQ(MapAttributeCode(126), 126);
  // The PK value goes to the own man as well.
  role.SetAttribute(56, 9);
  EXPECT_EQ(Own().FPkValue, 9);
  role.SetAttributeByCode(56, 10);
  EXPECT_EQ(Own().FPkValue, 9);
}

TEST_F(RoleAttributes, AValueThatDoesNotFitTellsNoBattle) {
  battle.Fighting = true;
  role.SetAttribute(30, 300);
  EXPECT_EQ(battle.Marks, 0);
  role.SetAttribute(30, 3);
  role.SetAttribute(999, 3);  // unknown: nothing stored, the battle refreshes
  EXPECT_EQ(battle.Marks, 2);
}

TEST_F(RoleAttributes, SkillFieldsAndTheirFixedRequests) {
  const struct {
    uint8_t group, index, sub;
    int64_t value;
    std::function<int64_t()> field;
  } rows[] = {
      {100, 14, 1, 65535, [&] { return role.FSpecialSkills[14].Level; }},
      {100, 3, 2, -5, [&] { return role.FSpecialSkills[3].Exp; }},
      {181, 49, 1, 255, [&] { return role.FKongfu[49].Flag; }},
      {181, 2, 2, 300, [&] { return role.FKongfu[2].Level; }},
      {181, 2, 3, 123456, [&] { return role.FKongfu[2].Proficiency; }},
      {181, 2, 4, 1906, [&] { return role.FKongfu[2].KongfuId; }},
      {190, 10, 1, 200, [&] { return role.FLifeSkills[10].Level; }},
      {190, 0, 2, 70000, [&] { return role.FLifeSkills[0].Exp; }},
  };
  for (const auto& r : rows) {
    role.SetSkillField(r.group, r.index, r.value, r.sub);
    EXPECT_EQ(r.field(), r.value) << int(r.group) << "/" << int(r.sub);
  }
  // Outside the field or the record: nothing.
  role.SetSkillField(190, 10, 256, 1);
  role.SetSkillField(190, 11, 1, 1);
  role.SetSkillField(100, 15, 1, 1);
  role.SetSkillField(181, 50, 1, 1);
  EXPECT_EQ(role.FLifeSkills[10].Level, 200);
  EXPECT_TRUE(Sent().empty());
  role.SetSkillField(100, 0, 0, 3);
  role.SetSkillField(181, 0, 0, 5);
  role.SetSkillField(190, 0, 0, 3);
  role.SetSkillField(120, 0, 0, 3);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], std::string("\x74\x64", 2));
  EXPECT_EQ(sent[1], std::string("\x74\xB5", 2));
  EXPECT_EQ(sent[2], std::string("\x74\xBE\x01", 3));
  EXPECT_EQ(sent[2], wire::SkillFieldRequest(190));
}

TEST_F(RoleAttributes, KongfuLevelTestsAndRequirements) {
  role.FKongfuCount = 2;
  role.FKongfu[0] = KongfuSlot{0, 40, 0, 1007};
  role.FKongfu[1] = KongfuSlot{0, 201, 0, 2001};
  role.FKongfu[5] = KongfuSlot{0, 10, 0, 3001};  // beyond the count
  EXPECT_TRUE(role.TestKongfuLevel(9999, 1, 5));
  EXPECT_TRUE(role.TestKongfuLevel(9999, 3, 5));
  EXPECT_FALSE(role.TestKongfuLevel(9999, 0, 5));
  EXPECT_TRUE(role.TestKongfuLevel(1007, 0, 40));
  EXPECT_FALSE(role.TestKongfuLevel(1007, 1, 40));
  EXPECT_FALSE(role.TestKongfuLevel(1007, 7, 40));
  EXPECT_FALSE(role.TestKongfuLevel(3001, 2, 10));  // only the used slots count
  // The requirement looks at all 50 slots.
  EXPECT_TRUE(role.CheckKongfuRequirement(3001, 30, 1));
  EXPECT_FALSE(role.CheckKongfuRequirement(1007, 30, 1));
  EXPECT_TRUE(role.CheckKongfuRequirement(4444, 30, 1));
  EXPECT_TRUE(role.CheckKongfuRequirement(1007, 40, 2));
  EXPECT_FALSE(role.CheckKongfuRequirement(2001, 150, 3));
  EXPECT_TRUE(role.CheckKongfuRequirement(1007, 30, 3));
  EXPECT_FALSE(role.CheckKongfuRequirement(1007, 30, 4));
}

TEST_F(RoleAttributes, LearningPointsGoIntoAnItemOnlyInBattleWithTheOption) {
  Item(58264, 20, 1, "points book");
  Item(63523, 20, 1, "big points book");
  Add(58264, 3, 4);
  qel_NowTime = 100000;
  role.SetAttribute(40, 12000);  // outside battle
  EXPECT_EQ(role.FLearnPoints, 12000);
  battle.Fighting = true;
  role.SetAttribute(40, 12000);  // the option is off
  EXPECT_TRUE(Sent().empty());
  set.FOptions[89] = 1;
  role.SetAttribute(40, 12000);
  EXPECT_EQ(role.FLearnPoints, 2000);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 11);
  EXPECT_EQ(sent[0].substr(1, 5), std::string("\x98\xE3\x03\x00\x04", 5));
  // Not again within 7 s, whatever the points.
  qel_NowTime += 7000;
  role.SetAttribute(40, 30000);
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 1;
  Add(63523);
  role.SetAttribute(40, 30000);  // the first rule that applies: 58264
  EXPECT_EQ(role.FLearnPoints, 20000);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(1, 2), std::string("\x98\xE3", 2));
}

}  // namespace
