// The bag item's storage: the server's 184/177 opens the window in the mode
// the menu remembered, choices respect the 100 places and the carried
// weight, confirm sends the chosen entries, and 178..180 change the bags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/storage/bag_storage.h"
#include "gui/gui_test_fakes.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/items/item_form_fixture.h"
#include "windows/lists/storage_lists.h"
#include "platform/surface.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kPiLiTea = 31001, kPiLiToken = 58405, kPiLiBound = 31005;
// A gem that keeps its use in its value: anything but 1000 is activated.
constexpr uint16_t kPiLiGem = 26098;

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
  // The cell of a grid that shows the first record of the item with that
  // value, or the first empty cell for code 0.
  static TMorv_GridImage* CellOf(TMorv_Grid& g, uint16_t code, uint16_t value = 0) {
    for (auto& column : g.Cells)
      for (TMorv_GridImage* cell : column) {
        const TGridItem* r = g.Record(g.CurrentTab(), cell->RecordIndex());
        if (code == 0 ? !r || r->ItemCode == 0 : r && r->ItemCode == code && r->Value == value)
          return cell;
      }
    return nullptr;
  }
  void Frame() {
    qel_NowTime += 20;
    guitest::RunFrame(*qel_MenuHandler);
  }
  // The player presses on the item's cell, moves onto the other grid's
  // first empty cell and lets go, a frame between each.
  void Drag(TMorv_Grid& from, uint16_t code, TMorv_Grid& to, uint16_t value = 0) {
    Frame();
    TMorv_GridImage* a = CellOf(from, code, value);
    TMorv_GridImage* b = CellOf(to, 0);
    ASSERT_NE(a, nullptr) << code;
    ASSERT_NE(b, nullptr);
    const plat::TRect ra = a->CellRect(), rb = b->CellRect();
    qel_MenuHandler->MouseMove(0, ra.Left + 18, ra.Top + 18);
    Frame();
    qel_MenuHandler->MouseDown(0, ssLeft, ra.Left + 18, ra.Top + 18);
    qel_MenuHandler->MouseMove(ssLeft, rb.Left + 18, rb.Top + 18);
    Frame();
    qel_MenuHandler->MouseUp(0, 0, rb.Left + 18, rb.Top + 18);
    Frame();
  }
  int32_t Count(TMorv_Grid& g, uint16_t code) {
    int32_t n = 0;
    for (const auto& list : g.TabLists)
      for (const TGridItem& r : list) n += r.ItemCode == code ? 1 : 0;
    return n;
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

// Dragging between the grids obeys the right click's rules, and the places
// shown are those after each move.
TEST_F(BagStorageTest, DragsCountThePlacesAfterTheMoveAndRefuseActivatedPieces) {
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Item(kPiLiGem, 18, 0, "gem");
  Give(kPiLiTea, 0, 2);
  Give(kPiLiGem, 5, 0);     // used value 5: activated
  Give(kPiLiGem, 1000, 0);  // 1000: not yet activated
  Open(1, 97);
  ASSERT_NE(qel_SuperPiLi, nullptr);
  TMorv_Grid& left = *Window().FLeft;
  TMorv_Grid& right = *Window().FRight;
  ASSERT_EQ(TMorv_Grid::TabOfItem(kPiLiTea), TMorv_Grid::TabOfItem(kPiLiGem));
  left.TabButtons[static_cast<size_t>(TMorv_Grid::TabOfItem(kPiLiTea) - 1)]->MouseDown(0, 0, 0);
  EXPECT_EQ(Window().FFreePlaces, 3);
  Drag(left, kPiLiTea, right);
  EXPECT_EQ(Count(right, kPiLiTea), 1);
  EXPECT_EQ(Count(left, kPiLiTea), 0);
  EXPECT_EQ(Window().FFreePlaces, 2);
  TakeNotices();
  // The activated gem stays in the bags, with the right click's notice.
  Drag(left, kPiLiGem, right, 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("该物品已启用，无法执行此动作")});
  EXPECT_EQ(Count(right, kPiLiGem), 0);
  EXPECT_EQ(Count(left, kPiLiGem), 2);
  EXPECT_EQ(Window().FFreePlaces, 2);
  // Back into the bags: the place is free again at once.
  Drag(right, kPiLiTea, left);
  EXPECT_EQ(Count(left, kPiLiTea), 1);
  EXPECT_EQ(Window().ChosenCount(), 0);
  EXPECT_EQ(Window().FFreePlaces, 3);
  // The gem not yet activated goes, and confirm sends it.
  Drag(left, kPiLiGem, right, 1000);
  EXPECT_EQ(Count(right, kPiLiGem), 1);
  EXPECT_EQ(Window().FFreePlaces, 2);
  Window().Confirm();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes().u8(152).u8(173).u16(kPiLiGem).u16(1000).u8(0).s);
  qel_BackSurface = saved;
}

// The close button sends nothing: what was chosen stays in the bags, and
// the storage keeps what it held.
TEST_F(BagStorageTest, ClosingWithItemsChosenLeavesBagsAndStorageAsTheyWere) {
  Give(kPiLiTea, 0, 2, 0, 2);
  Open(1, 5);
  Window().FLeft->ClickTag = TMorv_Grid::TabOfItem(kPiLiTea) - 1;
  RightClickLeft(kPiLiTea);
  ASSERT_EQ(Window().ChosenCount(), 1);
  Window().FClose->OnPress();
  EXPECT_EQ(qel_SuperPiLi, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_Role1->CountItemEntries(kPiLiTea), 2);
  qel_MenuHandler->ProcessQueues();
  // Opened again, the storage's five entries leave five places fewer.
  Open(1, 5);
  EXPECT_EQ(Window().FFreePlaces, 95);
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

TEST_F(BagStorageTest, StoredAndTakenAnswersNeedTheBagItemAndAnEntry) {
  // A piece bound to a shortcut slot is stored when no idle one is left.
  qel_Role1->AddItem(kPiLiTea, 0, 2, kStateInShortcut);
  Dispatch(184, Bytes().u8(178).u16(kPiLiTea).u16(0).u8(2).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPiLiTea), 0);
  EXPECT_EQ(qel_Role1->FHundredBagHoldsItems, 1);
  // An answer without entries says nothing and marks nothing.
  Dispatch(184, Bytes().u8(180).u8(0).s);
  TakeNotices();
  Dispatch(184, Bytes().u8(178).s);
  EXPECT_EQ(qel_Role1->FHundredBagHoldsItems, 0);
  EXPECT_TRUE(TakeNotices().empty());
  // Without the bag item neither answer changes the bags; 180 still sets
  // the mark.
  qel_Role1->ClearInventory();
  Give(kPiLiTea, 0, 2);
  Dispatch(184, Bytes().u8(178).u16(kPiLiTea).u16(0).u8(2).s);
  Dispatch(184, Bytes().u8(179).u16(kPiLiToken).u16(0).u8(1).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPiLiTea), 1);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPiLiToken), 0);
  EXPECT_EQ(qel_Role1->FHundredBagHoldsItems, 0);
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(184, Bytes().u8(180).u8(1).s);
  EXPECT_EQ(qel_Role1->FHundredBagHoldsItems, 1);
}

TEST_F(BagStorageTest, AStoredEntryOfCodeZeroRemovesNoEmptyPlace) {
  Give(kPiLiTea, 0, 2);
  const int32_t total = qel_Role1->FItemTotal;
  // An entry of code 0 names no item: the empty places of the bags stay
  // empty and uncounted (a hostile server sent one to drive the count
  // below zero).
  Dispatch(184, Bytes().u8(178).u16(0).u16(0).u8(0).u16(0).u16(0).u8(0).s);
  EXPECT_EQ(qel_Role1->FItemTotal, total);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPiLiTea), 1);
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

// The take mode opens only for a role that can still carry: above the
// carrying limit, or with 300 places taken, the answer opens nothing.
TEST_F(BagStorageTest, TakingDoesNotOpenForAnOverloadedOrFullRole) {
  qel_Role1->FArmStrength = 2;  // carries 10
  ItemRecord& tea = Item(kPiLiTea, 18, 0, "tea");
  tea.Weight = 11;
  Give(kPiLiTea);
  Open(2, 1);
  EXPECT_EQ(qel_SuperPiLi, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("身上负重已满")});
  // Storing does not ask about the load.
  Open(1, 1);
  EXPECT_NE(qel_SuperPiLi, nullptr);
  FreeBagStorage();

  tea.Weight = 0;
  Give(kPiLiTea, 0, 100, 0, 298);  // with the bag item and the first tea: 300
  Open(2, 1);
  EXPECT_EQ(qel_SuperPiLi, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("空间不足")});
  ASSERT_TRUE(qel_Role1->RemoveItem(kPiLiTea, 0, 100, 0));  // 299 places
  Open(2, 1);
  EXPECT_NE(qel_SuperPiLi, nullptr);
}

}  // namespace
