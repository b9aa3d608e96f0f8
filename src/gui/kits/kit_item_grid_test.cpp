// The item grid: which cell is under the mouse on a page, the description
// after two seconds on one cell, and the presses by item index.
#include "gui/kits/kit_item_grid.h"

#include "gui/kits/kit_widgets_test_support.h"
#include "gui/widgets/widget_host_form.h"

namespace {

class KitItemGrid : public kittest::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    host = new TWidgetHostForm(100, 50, 200, 200);
    manager.AddWindow(host);
    grid = new TB_ItemGrid(host);
    grid->SetLayout(3, 2);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c)
        grid->CellRects[r][c] = TB_CellRect{10 + 40 * c, 20 + 40 * r, 32, 32};
    for (uint16_t i = 1; i <= 5; ++i)
      grid->AddItem(TB_ItemEntry{static_cast<uint16_t>(100 + i), i, 1});
  }
  void TearDown() override {
    KitTest::TearDown();
    delete host;
  }
  // The screen point inside cell (row, column).
  void OnCell(int r, int c) { MouseAt(100 + 10 + 40 * c + 5, 50 + 20 + 40 * r + 5); }

  TWidgetHostForm* host = nullptr;
  TB_ItemGrid* grid = nullptr;
};

TEST_F(KitItemGrid, CellsOfAPageMapToItemIndexesAndTheLastCellPastTheItemsIsEmpty) {
  struct Case {
    uint8_t page;
    int r, c;
    int32_t index;
  };
  const Case cases[] = {{1, 0, 0, 0}, {1, 0, 2, 2}, {1, 1, 1, 4},  {1, 1, 2, -1},
                        {2, 0, 0, 3}, {2, 0, 1, 4}, {2, 0, 2, -1}, {3, 0, 0, -1}};
  for (const Case& k : cases) {
    grid->Page = k.page;
    OnCell(k.r, k.c);
    EXPECT_EQ(grid->CellAtMouse(), k.index) << int(k.page) << " " << k.r << "," << k.c;
  }
  MouseAt(100 + 5, 50 + 5);
  grid->Page = 1;
  EXPECT_EQ(grid->CellAtMouse(), -1) << "between cells";
  grid->Page = 0;
  OnCell(0, 0);
  EXPECT_EQ(grid->CellAtMouse(), -1) << "no layout";
}

TEST_F(KitItemGrid, APressAfterTheMouseMovedOntoTheEmptyCellReportsNothing) {
  std::vector<int32_t> pressed;
  grid->OnMouseDown = [&](int32_t i) { pressed.push_back(i); };
  grid->OnRightMouseDown = [&](int32_t i) { pressed.push_back(100 + i); };
  OnCell(1, 1);
  grid->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, grid);
  grid->MouseDown(0, 0, 0);
  OnCell(1, 2);
  manager.Hovered = nullptr;
  grid->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, nullptr) << "the empty cell claims nothing";
  EXPECT_EQ(grid->HoveredIndex, -1);
  grid->MouseDown(0, 0, 0);
  grid->RightMouseDown(0, 0, 0);
  EXPECT_EQ(pressed, (std::vector<int32_t>{4}));
  OnCell(0, 0);
  grid->PaintAndHitTest(manager);
  grid->RightMouseDown(0, 0, 0);
  grid->Enabled = false;
  grid->MouseDown(0, 0, 0);
  EXPECT_EQ(pressed, (std::vector<int32_t>{4, 100}));
}

TEST_F(KitItemGrid, DescriptionAfterTwoSecondsOnOneCellHiddenOnAnotherShownThereAgain) {
  kittest::RecordingInfoPopup popup;
  OnCell(0, 1);
  grid->PaintAndHitTest(manager);
  qel_NowTime += 2000;
  grid->PaintAndHitTest(manager);
  EXPECT_TRUE(popup.shown.empty()) << "2000 ms is not more than two seconds";
  qel_NowTime += 1;
  grid->PaintAndHitTest(manager);
  grid->PaintAndHitTest(manager);
  ASSERT_EQ(popup.shown.size(), 1u);
  EXPECT_EQ(popup.shown[0], (kittest::InfoCall{102, 150, 70, -1}));
  const int hiddenBefore = popup.hidden;
  OnCell(1, 0);
  grid->PaintAndHitTest(manager);
  EXPECT_EQ(popup.hidden, hiddenBefore + 1);
  EXPECT_FALSE(grid->InfoShown);
  qel_NowTime += 2001;
  grid->PaintAndHitTest(manager);
  ASSERT_EQ(popup.shown.size(), 2u);
  EXPECT_EQ(popup.shown[1].code, 104);
}

TEST_F(KitItemGrid, ListOperationsKeepOrderAndAnswerOutOfRangeWithZero) {
  EXPECT_EQ(grid->GetItem(-1), TB_ItemEntry{});
  EXPECT_EQ(grid->GetItem(5), TB_ItemEntry{});
  grid->DeleteItem(4);
  EXPECT_EQ(grid->Count(), 4);
  EXPECT_EQ(grid->GetItem(3).ItemCode, 104);
  grid->DeleteItem(9);
  grid->DeleteItem(0);
  EXPECT_EQ(grid->GetItem(0).ItemCode, 102);
  grid->Clear();
  EXPECT_EQ(grid->Count(), 0);
  grid->SetLayout(0, 4);
  EXPECT_TRUE(grid->CellRects.empty() || grid->CellRects[0].empty());
}

}  // namespace
