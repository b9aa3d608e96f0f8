// The house stalls' lists, thumbs and bag slots through their own
// controls: the buying stall's pages and thumb, the selling stall's bag
// scroll bar, list thumbs and bag slots, and the occupant's window the
// visitor's stands on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/housing/home_att_form.h"
#include "features/housing/home_buying_stall.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_stall_forms.h"
#include "features/housing/housing_fixture.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/morv_grid.h"
#include "windows/hud/small_buttons.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/test_items.h"
#include "windows/items/item_info_form.h"
#include "world/housing_service.h"
#include "world/role/role.h"

namespace {

using housingtest::HousingTest;
using housingtest::kOtherId;
using housingtest::kOwnId;
using housingtest::Lot;
using testsupport::Bytes;
using testsupport::Gbk;

// The window's child button at (x, y) relative to the window.
Tqel_Button* ButtonAt(Tqel_Form& w, int32_t x, int32_t y) {
  for (int32_t i = 0; i < w.Children.Count(); ++i)
    if (auto* b = dynamic_cast<Tqel_Button*>(w.Children.Items(i)); b && b->Left == x && b->Top == y)
      return b;
  return nullptr;
}

// Drags the thumb by its top edge to a new top.
void DragThumb(Tqel_ScrollButton& thumb, int32_t top) {
  thumb.MouseDown(0, thumb.Left, thumb.Top);
  thumb.MouseDrag(0, thumb.Left, top);
  thumb.MouseUp(0, thumb.Left, top);
}

std::string SaleRecords(int n) {
  std::string r;
  for (int i = 0; i < n; ++i)
    r += Bytes().u16(static_cast<uint16_t>(1001 + i)).u16(0).u8(0).u32(10).s;
  return r;
}

TEST(BuyingStallTextPos, FirstPlaceOneBasedOrNone) {
  const struct {
    const char* text;
    const char* part;
    int pos;
  } rows[] = {{"abc)def", ")", 4}, {"a)b)", ")", 2},  {"abc", "_", 0},
              {"ab", "abc", 0},    {"abc", "abc", 1}, {"", "", 0}};
  for (const auto& r : rows)
    EXPECT_EQ(Tquov_RegraterForm::TextPos(r.text, r.part), r.pos) << r.text;
}

TEST_F(HousingTest, TheBuyingStallPagesByTenAndItsThumbFollows) {
  testsupport::OwnItemTable table;
  testsupport::TestItems items;
  const uint16_t savedCount = qel_ItemCount;
  for (int i = 0; i < 25; ++i) {
    ItemRecord& r = items.Add(static_cast<uint16_t>(11001 + i));
    r.Name.Assign("item" + std::to_string(i));
    r.DropClass = 1;
  }
  qel_ItemCount = static_cast<uint16_t>(savedCount + 25);
  Lots(21000, {Lot(kOwnId, 19, 3)});
  Enter(HouseMapOfLot(21000, 19));
  Send(17, "");
  ASSERT_NE(qel_RegraterForm, nullptr);
  Tquov_RegraterForm& w = *qel_RegraterForm;
  ASSERT_EQ(w.FCandidates.size(), 25u);
  ASSERT_NE(w.FThumb, nullptr);
  EXPECT_EQ(w.FThumb->Left, 351);
  EXPECT_EQ(w.FThumb->Top, 107);
  Tqel_Button* down = ButtonAt(w, 356, 329);
  Tqel_Button* up = ButtonAt(w, 356, 83);
  ASSERT_NE(down, nullptr);
  ASSERT_NE(up, nullptr);
  // Page down twice: the second stops, 20 is not below 25 - 10.
  down->OnPress();
  EXPECT_EQ(w.FFirstRow, 10);
  EXPECT_EQ(w.FThumb->Top, 107 + 199 * 10 / 15);
  down->OnPress();
  EXPECT_EQ(w.FFirstRow, 20);
  down->OnPress();
  EXPECT_EQ(w.FFirstRow, 20);
  // The last page lists ten rows from 20: five items, then empty rows a
  // click does nothing on.
  EXPECT_EQ(w.FRowsListed, 25);
  EXPECT_EQ(w.RowsDrawn(), 10);
  EXPECT_EQ(w.RowAt(150, 87 + 27 * 9 + 4), 9);
  w.MouseDown(0, w.Left + 150, w.Top + 87 + 27 * 7 + 4);
  EXPECT_EQ(qel_InPutQForm, nullptr);
  w.MouseDown(0, w.Left + 150, w.Top + 87 + 27 * 2 + 4);
  ASSERT_NE(qel_InPutQForm, nullptr);
  EXPECT_EQ(w.FSelected, 22);
  qel_InPutQForm->CancelClick();
  // The dragged thumb picks the first row along its track, and on release
  // sits where that row puts it.
  DragThumb(*w.FThumb, 107 + 100);
  EXPECT_EQ(w.FFirstRow, 15 * 100 / 199);
  EXPECT_EQ(w.FThumb->Top, 107 + 199 * 7 / 15);
  up->OnPress();
  EXPECT_EQ(w.FFirstRow, 0);
  EXPECT_EQ(w.FThumb->Top, 107);
  w.CloseClick();
  menu_.ProcessQueues();
}

TEST_F(HousingTest, AVisitorsClickAnywhereOnTheBuyingStallIsRefused) {
  Lots(21000, {Lot(kOtherId, 19, 3)});
  Enter(HouseMapOfLot(21000, 19));
  Send(17, "");
  ASSERT_NE(qel_RegraterForm, nullptr);
  qel_RegraterForm->MouseDown(0, qel_RegraterForm->Left + 20, qel_RegraterForm->Top + 400);
  EXPECT_EQ(notices_.lines.back(), Gbk("你不是收购摊主人 无法点选此栏位"));
  qel_RegraterForm->CloseClick();
  menu_.ProcessQueues();
}

TEST_F(HousingTest, TheSellingStallsBagBarScrollsTheTabsRows) {
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  BagEntry* bag2 = role_->Bag(2);
  for (int i = 0; i < 35; ++i) bag2[i].ItemCode = static_cast<uint16_t>(20001 + i);
  role_->FBagItemCount[2] = 35;
  Send(24, SaleRecords(3));
  ASSERT_NE(qel_ChandleryForm, nullptr);
  Tquov_ChandleryForm& w = *qel_ChandleryForm;
  ASSERT_NE(w.FBagScroll, nullptr);
  EXPECT_EQ(w.FBagScroll->Left, 285);
  EXPECT_EQ(w.FBagScroll->Top, 101);
  EXPECT_EQ(w.FBagScroll->Max, 0);  // bag 1 is empty
  w.FTabs[1]->OnPress();
  EXPECT_EQ(w.FTab, 2);
  // The pressed tab is painted over the others.
  for (int k : {0, 2, 3})
    EXPECT_LT(w.Children.IndexOf(w.FTabs[1]), w.Children.IndexOf(w.FTabs[static_cast<size_t>(k)]));
  EXPECT_EQ(w.FBagScroll->Min, 0);
  EXPECT_EQ(w.FBagScroll->Max, 6);
  // The down arrow moves the tab's first row; the slots show the rows below.
  const TRect bar = w.FBagScroll->ScreenRect();
  for (int i = 0; i < 8; ++i) w.FBagScroll->MouseDown(0, bar.Left + 8, bar.Bottom - 8);
  EXPECT_EQ(w.FBagFirstRow[2], 6);
  Tquov_ItemImage* slot = nullptr;
  for (int32_t i = 0; i < w.Children.Count(); ++i)
    if (auto* s = dynamic_cast<Tquov_ItemImage*>(w.Children.Items(i));
        s && s->FRow == 0 && s->FColumn == 0)
      slot = s;
  ASSERT_NE(slot, nullptr);
  int bag = 0, index = 0;
  ASSERT_TRUE(slot->Shown(bag, index));
  EXPECT_EQ(index, 30);
  // Another tab keeps its own first row.
  w.FTabs[0]->OnPress();
  EXPECT_EQ(w.FBagScroll->Max, 0);
  w.FTabs[1]->OnPress();
  EXPECT_EQ(w.FBagScroll->Position, 6);
  w.CloseClick();
}

TEST_F(HousingTest, TheSellingStallsListThumbsFollowTheirRows) {
  Lots(21000, {Lot(kOwnId, 7, 3), Lot(kOtherId, 9, 9)});
  Enter(23013);
  Send(24, SaleRecords(20));
  ASSERT_NE(qel_ChandleryForm, nullptr);
  Tquov_ChandleryForm& own = *qel_ChandleryForm;
  ASSERT_NE(own.FThumb, nullptr);
  EXPECT_EQ(own.FThumb->Top, 109);
  DragThumb(*own.FThumb, 109 + 201 / 2);
  EXPECT_EQ(own.FFirstRow, 10 * 100 / 201);
  EXPECT_EQ(own.FThumb->Top, 109 + 201 * 4 / 10);
  EXPECT_EQ(own.FRowsListed, 10);
  ButtonAt(own, 569, 333)->OnPress();
  EXPECT_EQ(own.FFirstRow, 5);
  EXPECT_EQ(own.FThumb->Top, 109 + 201 * 5 / 10);
  own.CloseClick();
  menu_.ProcessQueues();
  // The visitor's list, on its own track.
  Enter(23017);
  Send(24, SaleRecords(20));
  ASSERT_NE(qel_ChandleryBuyerForm, nullptr);
  Tquov_Chandlery_BuyerForm& visit = *qel_ChandleryBuyerForm;
  EXPECT_EQ(visit.FThumb->Top, 95);
  DragThumb(*visit.FThumb, 295);
  EXPECT_EQ(visit.FFirstRow, 10);
  EXPECT_EQ(visit.FThumb->Top, 295);
  ButtonAt(visit, 318, 71)->OnPress();
  EXPECT_EQ(visit.FFirstRow, 9);
  EXPECT_EQ(visit.FThumb->Top, 95 + 200 * 9 / 10);
  visit.CloseClick();
  menu_.ProcessQueues();
}

// The visitor's window stands on a hidden occupant's window outside the
// window manager; the close button frees both, and a later list for the
// occupant hands the window over.
TEST_F(HousingTest, TheVisitorsWindowKeepsAHiddenOccupantsWindow) {
  Lots(21000, {Lot(kOwnId, 7, 3), Lot(kOtherId, 9, 9)});
  Enter(23017);
  Send(24, SaleRecords(2));
  ASSERT_NE(qel_ChandleryBuyerForm, nullptr);
  ASSERT_NE(qel_ChandleryForm, nullptr);
  EXPECT_FALSE(qel_ChandleryForm->Visible);
  EXPECT_LT(menu_.Windows.IndexOf(qel_ChandleryForm), 0);
  // Cancel leaves it; a visit again finds it.
  Tquov_ChandleryForm* hidden = qel_ChandleryForm;
  qel_ChandleryBuyerForm->CancelClick();
  menu_.ProcessQueues();
  EXPECT_EQ(qel_ChandleryForm, hidden);
  Send(24, SaleRecords(2));
  EXPECT_EQ(qel_ChandleryForm, hidden);
  // The occupant's own list shows it through the window manager.
  Enter(23013);
  Send(24, SaleRecords(2));
  EXPECT_EQ(qel_ChandleryForm, hidden);
  EXPECT_GE(menu_.Windows.IndexOf(hidden), 0);
  EXPECT_TRUE(hidden->Visible);
  hidden->CloseClick();
  menu_.ProcessQueues();
  // The close button frees the hidden window with the visitor's.
  Enter(23017);
  Send(24, SaleRecords(2));
  ASSERT_NE(qel_ChandleryForm, nullptr);
  qel_ChandleryBuyerForm->CloseClick();
  menu_.ProcessQueues();
  EXPECT_EQ(qel_ChandleryForm, nullptr);
  EXPECT_EQ(qel_ChandleryBuyerForm, nullptr);
}

TEST_F(HousingTest, TheOccupantsBagSlotDescribesAfterARestAndDragsOnAPress) {
  std::unique_ptr<Tqel_ItemInfoForm> info;
  if (!qel_ItemInfoForm1) {
    info = std::make_unique<Tqel_ItemInfoForm>();
    qel_ItemInfoForm1 = info.get();
  }
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  BagEntry& e = role_->Bag(1)[0];
  e.ItemCode = 20001;
  e.Value = 3;
  e.Grade = 2;
  role_->FBagItemCount[1] = 1;
  Send(24, SaleRecords(1));
  ASSERT_NE(qel_ChandleryForm, nullptr);
  Tquov_ChandleryForm& w = *qel_ChandleryForm;
  Tquov_ItemImage* first = nullptr;
  Tquov_ItemImage* second = nullptr;
  for (int32_t i = 0; i < w.Children.Count(); ++i)
    if (auto* s = dynamic_cast<Tquov_ItemImage*>(w.Children.Items(i)); s && s->FRow == 0) {
      if (s->FColumn == 0) first = s;
      if (s->FColumn == 1) second = s;
    }
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // An empty slot cannot be dragged; the item's can.
  second->Paint();
  EXPECT_TRUE(second->DragDisabled);
  first->MouseEnter();
  first->Paint();
  EXPECT_FALSE(first->DragDisabled);
  EXPECT_EQ(first->Picture, 20001);
  EXPECT_NE(menu_.Popup, qel_ItemInfoForm1);
  qel_NowTime += 401;
  first->Paint();
  EXPECT_EQ(menu_.Popup, qel_ItemInfoForm1);
  first->MouseLeave();
  EXPECT_EQ(menu_.Popup, nullptr);
  // The press carries the icon and asks the price.
  first->MouseDown(0, 0, 0);
  EXPECT_TRUE(first->Dragging);
  EXPECT_EQ(menu_.Dragged, first);
  EXPECT_EQ(H().FSaleCode, 20001);
  EXPECT_EQ(H().FSaleValue, 3);
  EXPECT_EQ(H().FSaleGrade, 2);
  EXPECT_EQ(H().FInputPurpose, 5);
  ASSERT_NE(qel_HomeInputForm, nullptr);
  first->MouseUp(0, 0, 0);
  EXPECT_FALSE(first->Dragging);
  w.CloseClick();
  menu_.ProcessQueues();
  if (info) qel_ItemInfoForm1 = nullptr;
}

}  // namespace

namespace {

TEST_F(HousingTest, TheListWindowsThumbsDragTheirRows) {
  Send(43, Bytes().u8(1).u32(30).s);
  ASSERT_NE(qel_GameBoardForm, nullptr);
  Tquov_Game_BoardForm& b = *qel_GameBoardForm;
  ASSERT_NE(b.FThumb, nullptr);
  EXPECT_EQ(b.FThumb->Left, 231);
  EXPECT_EQ(b.FThumb->Top, 78);
  // 30 rows: the thumb's track stands for first rows 0..18.
  DragThumb(*b.FThumb, 78 + 111);
  EXPECT_EQ(b.FFirstRow, 18 * 111 / 222);
  EXPECT_EQ(b.FThumb->Top, 78 + 222 * 9 / 18);
  EXPECT_EQ(b.ShownRows(), 12);
  b.RowUp();
  EXPECT_EQ(b.FThumb->Top, 78 + 222 * 8 / 18);
  DragThumb(*b.FThumb, 300);
  EXPECT_EQ(b.FFirstRow, 18);
  b.CloseClick();
  // A list of 12 names or fewer: the thumb stays at its top and moves
  // nothing; the down button does nothing.
  Send(7, Bytes().u16(0).u8(0).str8("abc").s);
  ASSERT_NE(qel_PermitFriListForm, nullptr);
  Tquov_PermitFriListForm& p = *qel_PermitFriListForm;
  DragThumb(*p.FThumb, 200);
  EXPECT_EQ(p.FFirstRow, 0);
  EXPECT_EQ(p.FThumb->Top, 78);
  p.RowDown();
  EXPECT_EQ(p.FFirstRow, 0);
  p.CloseClick();
  menu_.ProcessQueues();
}

}  // namespace

namespace {

// The house window goes with the game stage, as the stall windows do: a
// later stage opens a window of its own.
TEST_F(HousingTest, TheHouseWindowGoesWithTheStage) {
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  ASSERT_TRUE(qel_HousingService->OpenHouseWindow());
  ASSERT_NE(qel_HomeAttForm, nullptr);
  qel_StageCtrl = nullptr;
  qel_MsgSender = nullptr;
  stage_.reset();
  EXPECT_EQ(qel_HomeAttForm, nullptr);
  EXPECT_EQ(menu_.Windows.Count(), 0);
}

}  // namespace
