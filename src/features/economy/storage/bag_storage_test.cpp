// The bag item's storage: the server's 184/177 opens the window in the mode
// the menu remembered, choices respect the 100 places and the carried
// weight, confirm sends the chosen entries, and 178..180 change the bags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/storage/bag_storage.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/items/item_form_fixture.h"
#include "windows/lists/storage_lists.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kPiLiTea = 31001, kPiLiToken = 58405, kPiLiBound = 31005;

class BagStorageTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kHundredBagItem, 30, 0, "bag");
    Item(kPiLiTea, 18, 0, "tea");
    Item(kPiLiToken, 18, 0, "token").DropClass = 4;
    Item(kPiLiBound, 18, 0, "bound").DropClass = 4;
    Give(kHundredBagItem);
  }
  void TearDown() override {
    FreeBagStorage();
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  // The menu's choice, then the server's answer with n stored entries.
  void Open(int32_t line, int n) {
    OpenHundredBagMenu();
    ASSERT_NE(qel_MorvForm, nullptr);
    HundredBagChoice(*qel_MorvForm, line);
    EXPECT_EQ(Sent().back(), Bytes().u8(152).u8(175).s);
    Bytes b;
    b.u8(177);
    for (int i = 0; i < n; ++i) b.u16(kPiLiTea).u16(0).u8(1);
    Dispatch(184, b.s);
  }
  TMorv_SuperPiLi& Window() { return *qel_SuperPiLi; }
  // A right click on the first left-grid record of the item.
  void RightClickLeft(uint16_t code) {
    TMorv_Grid& g = *Window().FLeft;
    const int32_t tab = g.CurrentTab();
    const auto& list = g.TabLists[static_cast<size_t>(tab)];
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].ItemCode == code)
        return g.OnRightClick(code, list[i].Value, 0, static_cast<int32_t>(i), 1, list[i].Grade);
    FAIL() << "no record of " << code;
  }
};

TEST_F(BagStorageTest, StoringCountsThePlacesLeftAndStopsAtAHundred) {
  Give(kPiLiTea, 0, 2, 0, 2);
  Open(1, 99);
  ASSERT_NE(qel_SuperPiLi, nullptr);
  EXPECT_EQ(Window().FMode, 1);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SuperPiLi);
  EXPECT_EQ(Window().FFreePlaces, 1);
  Window().FLeft->ClickTag = TMorv_Grid::TabOfItem(kPiLiTea) - 1;
  RightClickLeft(kPiLiTea);
  EXPECT_EQ(Window().ChosenCount(), 1);
  EXPECT_EQ(Window().FFreePlaces, 0);
  RightClickLeft(kPiLiTea);
  EXPECT_EQ(Window().ChosenCount(), 1);
  EXPECT_EQ(TakeNotices().back(), G("数量过多"));
  EXPECT_FALSE(Window().StoreCheck(kPiLiTea)) << "a drop obeys the same rule";
  // Put back, and the place is free again.
  const auto& chosen = Window().FRight->TabLists[0];
  Window().FRight->OnRightClick(kPiLiTea, 0, 0, 0, 1, chosen[0].Grade);
  EXPECT_EQ(Window().FFreePlaces, 1);
  Window().Confirm();
  EXPECT_TRUE(Sent().empty()) << "nothing chosen, nothing sent";
  EXPECT_EQ(qel_SuperPiLi, nullptr);
}

TEST_F(BagStorageTest, TransferClassesDecideAndConfirmSendsTheChosenEntries) {
  EXPECT_TRUE(IsHundredBagStorable(kPiLiToken)) << "58405 is storable whatever its class";
  EXPECT_FALSE(IsHundredBagStorable(kPiLiBound));
  EXPECT_FALSE(IsHundredBagStorable(40943));
  Give(kPiLiTea, 0, 2);
  Open(1, 0);
  Window().FLeft->ClickTag = TMorv_Grid::TabOfItem(kPiLiTea) - 1;
  RightClickLeft(kPiLiTea);
  Window().Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(173).u16(kPiLiTea).u16(0).u8(2).s});
  // The server's word removes the stored piece and marks the bag in use.
  Dispatch(184, Bytes().u8(178).u16(kPiLiTea).u16(0).u8(2).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPiLiTea), 0);
  EXPECT_EQ(qel_Role1->FHundredBagHoldsItems, 1);
  EXPECT_EQ(TakeNotices().back(), G("放置物品成功"));
  Dispatch(184, Bytes().u8(180).u8(0).s);
  EXPECT_EQ(qel_Role1->FHundredBagHoldsItems, 0);
}

TEST_F(BagStorageTest, TakingListsTheStorageAndTheAnswerFillsTheBags) {
  Open(2, 3);
  ASSERT_NE(qel_SuperPiLi, nullptr);
  EXPECT_EQ(Window().FMode, 2);
  RightClickLeft(kPiLiTea);
  RightClickLeft(kPiLiTea);
  Window().Confirm();
  EXPECT_EQ(Sent(),
            std::vector<std::string>{
                Bytes().u8(152).u8(174).u16(kPiLiTea).u16(0).u8(1).u16(kPiLiTea).u16(0).u8(1).s});
  EXPECT_EQ(qel_Role1->FHundredBagHoldsItems, 1) << "one entry stays in the storage";
  Dispatch(184, Bytes().u8(179).u16(kPiLiTea).u16(0).u8(1).u16(kPiLiTea).u16(0).u8(1).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPiLiTea), 2);
  EXPECT_EQ(TakeNotices().back(), G("取出物品成功"));
  // Without the bag item, the storage does not open.
  qel_Role1->ClearInventory();
  Open(2, 1);
  EXPECT_EQ(qel_SuperPiLi, nullptr);
}

}  // namespace
