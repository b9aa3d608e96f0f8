#include <gtest/gtest.h>

#include <memory>

#include "features/tablegames/word_card_exchange.h"
#include "world/ground/ground_fixture.h"
#include "world/role/role_small_procedures.h"

namespace {

using testsupport::Bytes;

class Overflow : public TStageValueService {
 public:
  uint8_t CombatExpOverflow() const override { return Units; }
  uint8_t Units = 0;
};

class SmallProcedures : public groundfixture::GroundWorld {
 protected:
  // Installed after the stage, which installs its own values at start.
  void SetUp() override {
    GroundWorld::SetUp();
    overflowSlot = std::make_unique<ServiceSlot<TStageValueService>>(qel_StageValueService,
                                                                     &overflow);
  }
  void TearDown() override {
    overflowSlot.reset();
    GroundWorld::TearDown();
  }
  Overflow overflow;
  std::unique_ptr<ServiceSlot<TStageValueService>> overflowSlot;
};

TEST_F(SmallProcedures, CombatExperienceCountsTheOverflowUnits) {
  role.FCombatExp = 4294967295u;
  EXPECT_EQ(role.GetCombatExp(), 4294967295ull);
  overflow.Units = 1;
  EXPECT_EQ(role.GetCombatExp(), 6294967295ull);
  overflow.Units = 255;
  EXPECT_EQ(role.GetCombatExp(), 4294967295ull + 255ull * 2000000000ull);
}

TEST_F(SmallProcedures, AdvancedSkillsByGroupOrByAnyGroup) {
  role.FAdvancedSkills[2] = AdvancedSkillEntry{4, 9, 0, 0};
  role.FAdvancedSkills[5] = AdvancedSkillEntry{6, 9, 33, 0};
  role.FAdvancedSkills[7] = AdvancedSkillEntry{8, 9, 44, 0};
  // Group 0: the first with the skill whose level is not 0 ...
  EXPECT_EQ(role.GetAdvancedSkillLevel(0, 9), 33);
  // ... but the index of the first with the skill, whatever its level.
  EXPECT_EQ(role.IndexOfAdvancedSkill(0, 9), 2);
  EXPECT_EQ(role.IndexOfAdvancedSkill(8, 9), 7);
  EXPECT_EQ(role.GetAdvancedSkillLevel(4, 9), 0);
  EXPECT_EQ(role.IndexOfAdvancedSkill(5, 9), 255);
  EXPECT_EQ(role.GetAdvancedSkillLevel(0, 10), 0);
}

TEST_F(SmallProcedures, SpecialSkillPointsAddUpPastAByte) {
  role.FResistPoints = {200, 50, 0, 1, 255};
  EXPECT_EQ(role.SumSpecialSkillPoints(), 506);
}

TEST_F(SmallProcedures, Attribute53IsTheLoadBonus) {
  role.SetAttribute53(300);
  EXPECT_EQ(role.FLoadBonus, 300);
}

TEST_F(SmallProcedures, AnItemUsedOnAnotherMan) {
  Tqel_Man* man = mans->GetMan(mans->AddMan(0x01020304));
  SendItemOnMan(*man, 18, 7);
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(152).u8(150).u8(18).u8(0).u8(7).u32(0x01020304).s});
  ItemRecord& r = Item(58590, 20, 1, "target item");
  r.GradeMark = 6;
  EXPECT_EQ(ItemByteForUseOnMan(58590), 6);
  EXPECT_EQ(ItemByteForUseOnMan(58591), 0);
}

TEST_F(SmallProcedures, TheWordCardOfferIsAnswered) {
  WordTradeFlag = false;
  WordCardExchangeCallback(role, false, 4242);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(162).u8(5).u32(4242).u8(2).s});
  EXPECT_FALSE(WordTradeFlag);
  WordCardExchangeCallback(role, true, 4242);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(162).u8(5).u32(4242).u8(1).s,
                                              Bytes().u8(162).u8(1).s}));
  EXPECT_TRUE(WordTradeFlag);
  WordTradeFlag = false;
}

}  // namespace
