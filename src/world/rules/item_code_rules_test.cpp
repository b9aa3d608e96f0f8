#include "world/rules/item_code_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/qel_commute.h"
#include "platform/le_bytes.h"
#include "platform/codepage.h"
#include "world/role/role_test_support.h"
#include "world/rules/rules_test_support.h"
#include "world/rules/rules_host.h"

namespace {

int16_t C(int code) {
  return static_cast<int16_t>(code);
}

class ItemCodeRules : public RoleFixture {
 protected:
  // The answers the program installed at registration come back after each
  // test, so that later tests in the same run still find them.
  void SetUp() override {
    RoleFixture::SetUp();
    saved_ = RulesWorld();
  }
  void TearDown() override {
    RulesWorld() = saved_;
    qel_Commute = nullptr;
    RoleFixture::TearDown();
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (const auto& n : qel_NoteForm->FNotices) out.push_back(n.first);
    qel_NoteForm->FNotices.clear();
    return out;
  }
  TRulesWorld saved_;
};

TEST_F(ItemCodeRules, RestrictedCodesAndTheAttributeWeaponEvent) {
  auto link = std::make_unique<Tqel_Commute>();
  qel_Commute = link.get();
  EXPECT_TRUE(IsRestrictedItemCode(C(11179)));
  EXPECT_TRUE(IsRestrictedItemCode(C(11180)));
  EXPECT_TRUE(IsRestrictedItemCode(C(64000)));
  EXPECT_FALSE(IsRestrictedItemCode(C(64001)));
  EXPECT_FALSE(IsRestrictedItemCode(C(11185)));
  link->FEventFlag195 = 1;
  EXPECT_TRUE(IsRestrictedItemCode(C(11179))) << "not an attribute weapon";
  EXPECT_FALSE(IsRestrictedItemCode(C(11180)));
  EXPECT_FALSE(IsRestrictedItemCode(C(18124)));
  EXPECT_TRUE(IsRestrictedItemCode(C(23054)));
}

TEST_F(ItemCodeRules, UniformsTrainingMapAndRadius) {
  EXPECT_TRUE(IsUniformItem(C(27174)));
  EXPECT_FALSE(IsUniformItem(C(27175)));
  EXPECT_FALSE(IsUniformItem(0)) << "nothing worn";
  role->FWorn[5] = WornEntry{25083, 0, 100, 0};
  EXPECT_TRUE(IsUniformItem(0));
  EXPECT_EQ(GetWornItemRadius(), 0);
  role->FWorn[4] = WornEntry{45307, 0, 100, 0};
  EXPECT_EQ(GetWornItemRadius(), 0) << "slot 3 only";
  role->FWorn[3] = WornEntry{45307, 0, 100, 0};
  EXPECT_EQ(GetWornItemRadius(), 6);
  EXPECT_TRUE(IsTrainingMap(10718));
  EXPECT_FALSE(IsTrainingMap(10719));
  for (uint32_t art : {1006u, 1025u, 1129u, 3704u, 2900u}) EXPECT_TRUE(IsTrainableArt(art)) << art;
  for (uint32_t art : {1026u, 1005u, 3705u, 0u, 65536u + 1006u}) EXPECT_FALSE(IsTrainableArt(art)) << art;
}

TEST_F(ItemCodeRules, AttributeTexts) {
  TWeaponAttributeRecord weapons[4] = {{13, 5, 11, 7, 1006}, {5, 1, 17, 9, 0}};
  RulesWorld().WeaponAttribute = [&](TAttributeTable t, int r) -> const TWeaponAttributeRecord* {
    return t == TAttributeTable::OwnWeapons && r >= 1 && r <= 4 ? &weapons[r - 1] : nullptr;
  };
  RulesWorld().ArtName = [](int32_t art) { return art == 1006 ? G("太祖长拳") : std::string(); };
  std::string text;
  FormatWeaponAttribute(1, 1, text);
  EXPECT_EQ(text, G("属性:吸 +5"));
  FormatWeaponAttribute(1, 2, text);
  EXPECT_EQ(text, G("属性:爆 (太祖长拳) +7"));
  FormatWeaponAttribute(2, 1, text);
  EXPECT_EQ(text, G("尚未设定武器属性"));
  FormatWeaponAttribute(2, 2, text);
  EXPECT_EQ(text, G("属性:反 +9"));
  FormatItemAttribute(1, 1, text);
  EXPECT_EQ(text, G("尚未设定武器属性")) << "the other table holds nothing";
  EXPECT_FALSE(PetBankHoldsBackpack());
}

TEST_F(ItemCodeRules, TheServerReplacesTheFireGunAndTheKite) {
  Item(12050, 5).WornSlot = 6;
  Item(12051, 5).WornSlot = 6;
  Item(23090, 5).WornSlot = 3;
  role->FWorn[6] = WornEntry{12050, 1, 50, 0};
  role->FWorn[3] = WornEntry{23090, 2, 10, 0};
  std::string gun;
  lebytes::PutU16(gun, 12050);
  lebytes::PutU16(gun, 1);
  lebytes::PutU8(gun, 50);
  lebytes::PutU16(gun, 12051);
  lebytes::PutU16(gun, 4);
  lebytes::PutU8(gun, 99);
  ReplaceFireGun(gun.substr(0, 9));
  EXPECT_EQ(role->FWorn[6].ItemCode, 12050) << "a short body changes nothing";
  ReplaceFireGun(gun);
  EXPECT_EQ(role->FWorn[6].ItemCode, 12051);
  EXPECT_EQ(role->FWorn[6].Value, 4);
  EXPECT_EQ(role->FWorn[6].State, 0);
  EXPECT_EQ(role->CountItemEntries(12050), 0) << "the old gun left the bags";
  EXPECT_TRUE(TakeNotices().empty());

  ReplaceKite(std::string(1, '\0'));
  EXPECT_EQ(role->FWorn[3].ItemCode, 0);
  EXPECT_EQ(role->CountItemEntries(23090), 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("风筝已损坏")});
  ReplaceKite(std::string(1, '\x05'));
  EXPECT_TRUE(TakeNotices().empty()) << "a partial item is no body";
}

}  // namespace
