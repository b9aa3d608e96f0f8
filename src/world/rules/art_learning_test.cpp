#include "world/rules/art_learning.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "world/role/role_test_support.h"
#include "world/rules/rules_test_support.h"
#include "world/rules/rules_host.h"

namespace {

class OnlineHours : public TStageValueService {
 public:
  int32_t OnlineTime() const override { return Units; }
  int32_t Units = 0;
  ServiceSlot<TStageValueService> FSlot{qel_StageValueService, this};
};

class ArtLearning : public RoleFixture {
 protected:
  void TearDown() override {
    RulesWorld().EditionFlag = nullptr;
    RulesWorld().KongfuSlotLimit = nullptr;
    RoleFixture::TearDown();
  }
  void Know(int slot, uint16_t art, uint16_t level) {
    role->FKongfu[static_cast<size_t>(slot)].KongfuId = art;
    role->FKongfu[static_cast<size_t>(slot)].Level = level;
  }
  std::string Book(int art) {
    std::string text = std::to_string(art);
    CheckArtBook(text);
    return text;
  }
  // Every requirement of the books met, for a role that is not castrated.
  void Veteran() {
    role->FCombatExp = 40000000;
    role->FJianghuExp = 30000;
    role->FLuck = 30;
    hours.Units = 192000;
    for (auto& s : role->FSpecialSkills) s.Level = 130;
  }
  OnlineHours hours;
};

TEST_F(ArtLearning, BooksRefuseFullSlotsKnownArtsAndUnmetRequirements) {
  Veteran();
  EXPECT_EQ(Book(3809), "");
  EXPECT_EQ(Book(4010), "");
  for (int i = 0; i < 15; ++i) Know(i, static_cast<uint16_t>(1100 + i), 10);
  Know(15, 4010, 1);
  EXPECT_EQ(Book(4010), G("身上武功已满,不能习得")) << "16 slots: the full slots win";
  RulesWorld().KongfuSlotLimit = [] { return 20; };
  EXPECT_EQ(Book(4010), G("身上已有此套武学"));
  EXPECT_EQ(Book(4021), "");

  role->FSpecialSkills[2].Level = 99;
  EXPECT_EQ(Book(3809), G("条件不足"));
  role->FSpecialSkills[2].Level = 130;
  EXPECT_EQ(Book(3879), G("条件不足")) << "3879 needs 3809 at 100";
  Know(16, 3809, 100);
  EXPECT_EQ(Book(3879), "");
  role->FCastrated = 1;
  EXPECT_EQ(Book(4021), G("条件不足"));
  EXPECT_EQ(Book(4247), "") << "4247 takes a castrated role";
  EXPECT_EQ(Book(3879), G("条件不足"));
  role->FCastrated = 0;
  role->FSpecialSkills[11].Level = 129;
  EXPECT_EQ(Book(4021), G("条件不足")) << "its basic skill 11";
  hours.Units = 191999;
  EXPECT_EQ(Book(4247), G("条件不足"));

  std::string text = "x";
  CheckArtSlotsFull(text);
  EXPECT_EQ(text, "");
  for (int i = 0; i < 50; ++i) Know(i, static_cast<uint16_t>(1100 + i), 1);
  CheckArtSlotsFull(text);
  EXPECT_EQ(text, G("身上武功已满,不能习得"));
}

TEST_F(ArtLearning, ManualLevelsAtTheirLimits) {
  hours.Units = 216000;
  // 58675 at 200 takes basic skill 11 from 125; at 150 it needs 130.
  role->FArmStrength = 60;
  role->FLuck = 40;
  role->FConstitution = 50;
  role->FJianghuExp = 48000;
  role->FSpecialSkills[11].Level = 125;
  role->SetFactionId(25);
  Know(0, 3898, 180);
  EXPECT_EQ(GetManualLevelCap(58675), 200);
  role->FArmStrength = 59;
  EXPECT_EQ(GetManualLevelCap(58675), 0) << "the 150 level needs skill 11 at 130";
  role->FSpecialSkills[11].Level = 130;
  EXPECT_EQ(GetManualLevelCap(58675), 150);
  role->SetFactionId(24);
  EXPECT_EQ(GetManualLevelCap(58675), 0) << "sect 25's art";
  hours.Units = 0;
  role->SetFactionId(25);
  EXPECT_EQ(GetManualLevelCap(58675), 0) << "the online condition";
  RulesWorld().EditionFlag = [](int k) { return k == 3; };
  EXPECT_EQ(GetManualLevelCap(58675), 150) << "an edition switch waives the hours";
  RulesWorld().EditionFlag = [](int k) { return k == 4; };
  EXPECT_EQ(GetManualLevelCap(58675), 0) << "switch 4 does not";
}

TEST_F(ArtLearning, ManualsOfComprehensionCastrationAndTheMiddleLevel) {
  hours.Units = 216000;
  // 58669 asks comprehension of at most 25 (200) or 28 (150).
  role->FArmStrength = 60;
  role->FLuck = 50;
  role->FConstitution = 55;
  role->FCombatExp = 50000000;
  role->FJianghuExp = 50000;
  for (auto& s : role->FSpecialSkills) s.Level = 130;
  role->SetFactionId(26);
  role->FSectSkillLevel = 100;
  Know(0, 2626, 200);
  role->FComprehension = 25;
  EXPECT_EQ(GetManualLevelCap(58669), 200);
  role->FComprehension = 29;
  EXPECT_EQ(GetManualLevelCap(58669), 0);

  EXPECT_EQ(GetManualLevelCap(57974), 0) << "not castrated";
  role->FCastrated = 1;
  EXPECT_EQ(GetManualLevelCap(57974), 200);
  EXPECT_EQ(GetManualLevelCap(33612), 200);
  hours.Units = 215999;
  RulesWorld().EditionFlag = [](int) { return true; };
  EXPECT_EQ(GetManualLevelCap(33612), 0) << "no switch waives the simple manuals";

  // 58668: the 200 level fails only for want of a prerequisite: 180.
  hours.Units = 216000;
  role->FArmStrength = 40;
  role->FCourage = 33;
  role->FLuck = 60;
  role->FAgility = 45;
  role->FConstitution = 33;
  role->FCombatExp = 80000000;
  role->FJianghuExp = 100000;
  for (auto& k : role->FKongfu) k = KongfuSlot{};
  EXPECT_EQ(GetManualLevelCap(58668), 180);
  Know(0, 1050, 170);
  EXPECT_EQ(GetManualLevelCap(58668), 200);
  EXPECT_EQ(GetManualLevelCap(12345), 0);
}

TEST_F(ArtLearning, PrerequisitesWithTwoConditionsAndSects) {
  role->SetFactionId(26);
  role->FSectSkillLevel = 100;
  Know(0, 2621, 80);
  EXPECT_TRUE(HasManualPrerequisite(5510, 1));
  EXPECT_FALSE(HasManualPrerequisite(5510, 3));
  Know(1, 2627, 200);
  EXPECT_TRUE(HasManualPrerequisite(5510, 3));
  role->FSectSkillLevel = 99;
  EXPECT_FALSE(HasManualPrerequisite(5510, 1));
  // 5507: both arts in different slots, or any of the others.
  Know(2, 3883, 100);
  Know(3, 3887, 100);
  EXPECT_FALSE(HasManualPrerequisite(5507, 1));
  EXPECT_FALSE(HasManualPrerequisite(5507, 3));
  Know(4, 3207, 170);
  EXPECT_TRUE(HasManualPrerequisite(5507, 1));
  EXPECT_TRUE(HasManualPrerequisite(5507, 3));
  EXPECT_FALSE(HasManualPrerequisite(5506, 1));
  role->SetFactionId(33);
  Know(5, 3305, 200);
  EXPECT_FALSE(HasManualPrerequisite(5521, 1)) << "sect 33 needs its sect skill";
  role->SetFactionId(1);
  EXPECT_TRUE(HasManualPrerequisite(5521, 1));
}

TEST_F(ArtLearning, SectScrollsTheirTokensAndTheThirdTurn) {
  auto scroll = [](int code) {
    std::string text = "x";
    CheckSectScroll(static_cast<int16_t>(code), text);
    return text;
  };
  const std::string refused = G("『条件不合，无法使用』！");
  role->FCombatExp = 48000000;
  role->FJianghuExp = 45000;
  hours.Units = 288000;
  role->FSpecialSkills[5].Level = 130;
  EXPECT_EQ(scroll(58653), refused) << "below the attributes";
  Item(28207, 21);
  role->Bag(3)[0] = BagEntry{28207, 0, 1, 0, 0, 0};
  role->FBagLength[3] = 1;
  role->FBagItemCount[3] = 1;
  EXPECT_EQ(scroll(58653), "") << "the token stands in for the attributes";
  role->FSpecialSkills[5].Level = 129;
  EXPECT_EQ(scroll(58653), refused);
  role->FSpecialSkills[5].Level = 130;
  Know(0, 4024, 1);
  EXPECT_EQ(scroll(58653), refused) << "already known";

  // 58998: combat experience and art 3801 only.
  EXPECT_EQ(scroll(58998), refused);
  role->FCombatExp = 100000000;
  EXPECT_EQ(scroll(58998), "");
  Know(1, 3801, 0);
  EXPECT_EQ(scroll(58998), refused);

  EXPECT_FALSE(HasThirdTurnMastery());
  Know(2, 5528, 350);
  Know(3, 4031, 138);
  EXPECT_FALSE(HasThirdTurnMastery());
  Know(4, 4247, 270);
  EXPECT_TRUE(HasThirdTurnMastery());
  Know(2, 5528, 349);
  EXPECT_FALSE(HasThirdTurnMastery());
}

}  // namespace
