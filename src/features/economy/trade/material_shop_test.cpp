// The headquarters material shop as NPC service 37 opens it: the steps of
// 10000, the money check and the purchase request's byte figures.
#include "features/economy/trade/material_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "scene/effects/npc_services.h"
#include "tests/support/bytes.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class MaterialShopTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->FMoney = 25000;
    TakeNotices();
  }
  void TearDown() override {
    FreeZoneStoreRes();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  TPelk_ZoneStoreResForm& Open() {
    EXPECT_EQ(npcsvc::RunService0To99({37, nullptr, 0}), npcsvc::TEnd::WaitsWindow);
    EXPECT_NE(qel_ZoneStoreResForm, nullptr);
    return *qel_ZoneStoreResForm;
  }
  static void Press(Tqel_Button* b, int times = 1) {
    for (int i = 0; i < times; ++i) b->OnPress();
  }
};

TEST_F(MaterialShopTest, StepsOfTenThousandNeverGoBelowZero) {
  TPelk_ZoneStoreResForm& w = Open();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  Press(w.FMinus[0]);
  EXPECT_EQ(w.FQuantities[0], 0);
  Press(w.FPlus[2], 3);
  EXPECT_EQ(w.FQuantities[2], 30000);
  EXPECT_EQ(w.FTotal, 30000);
  Press(w.FMinus[2]);
  EXPECT_EQ(w.FTotal, 20000);
  // A quantity stays within 32 bits however often plus is pressed.
  Press(w.FPlus[1], 214748);
  EXPECT_EQ(w.FQuantities[1], 2147480000);
  Press(w.FPlus[1]);
  EXPECT_EQ(w.FQuantities[1], 2147480000);
  EXPECT_EQ(w.TotalPrice(), int64_t{2147480000} + 20000);
}

TEST_F(MaterialShopTest, BuyingSendsOneEntryPerMaterialAndClosesTheShop) {
  const struct {
    const char* what;
    std::vector<int> plus;  // presses per material: stone, charcoal, steel, wood
    std::string payload;
  } cases[] = {
      {"nothing bought", {0, 0, 0, 0}, ""},
      {"stone and wood", {1, 0, 0, 2}, Bytes().u8(2).u32(10000).u8(1).u32(20000).s},
      {"stone and charcoal", {1, 1, 0, 0}, Bytes().u8(2).u32(10000).u8(4).u32(10000).s},
      {"steel alone", {0, 0, 2, 0}, Bytes().u8(3).u32(20000).s},
  };
  qel_Role1->FMoney = 30000;
  for (const auto& c : cases) {
    TPelk_ZoneStoreResForm& w = Open();
    for (size_t k = 0; k < 4; ++k) Press(w.FPlus[k], c.plus[k]);
    Press(w.FBuy);
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(147).u8(15).raw(c.payload).s}) << c.what;
    EXPECT_EQ(qel_ZoneStoreResForm, nullptr) << c.what;
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(MaterialShopTest, TooLittleMoneyKeepsTheShopOpenAndCloseSendsNothing) {
  TPelk_ZoneStoreResForm& w = Open();
  Press(w.FPlus[0], 3);
  Press(w.FBuy);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("金钱不足")});
  EXPECT_EQ(qel_ZoneStoreResForm, &w);
  EXPECT_TRUE(Sent().empty());
  w.FClose->OnPress();
  EXPECT_EQ(qel_ZoneStoreResForm, nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
