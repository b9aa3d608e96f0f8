// The B kit's list box: paging by the track, the thumb's range, selection
// by toggling, item texts and colours on pixels; and the pressable label.
#include "gui/kits/kit_list_box.h"

#include <string>

#include "gui/kits/kit_widgets_test_support.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/surface.h"

namespace {

class KitListBox : public kittest::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    host = new TWidgetHostForm(100, 50, 300, 400);
    manager.AddWindow(host);
    box = new TB_ListBox(host);
    box->MoveTo(0, 0);
    // 18 rows of 16 pixels between the margins.
    box->SetBackground("", TRect{0, 0, 263, 2 * 10 + 18 * 16});
    box->SetDownButton("", TRect{245, 293, 12, 12});
    host->SetVisible(true);
  }
  void TearDown() override {
    KitTest::TearDown();
    delete host;
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) box->AddItem("item " + std::to_string(i));
  }
  // A screen point on shown row r.
  int32_t RowY(int r) const { return 50 + 10 + 16 * r + 5; }

  TWidgetHostForm* host = nullptr;
  TB_ListBox* box = nullptr;
};

TEST_F(KitListBox, TrackPressesPageUpByTheRowsAndDownByTwiceTheRowsStoppingAtTheEnd) {
  Fill(30);
  ASSERT_EQ(box->VisibleRowCount(), 18);
  struct Case {
    uint32_t top;
    bool below;
    uint32_t after;
  };
  const Case cases[] = {{0, true, 12}, {5, false, 0}, {12, false, 0}, {0, false, 0}};
  for (const Case& k : cases) {
    box->SetTopIndex(k.top);
    const int32_t thumbTop = box->ScreenRect().Top + box->Thumb->Top;
    MouseAt(100 + 250, k.below ? thumbTop + box->Thumb->Height + 3 : thumbTop - 1);
    box->Track->MouseDown(0, manager.MouseX, manager.MouseY);
    EXPECT_EQ(box->TopIndex, k.after) << k.top << (k.below ? " below" : " above");
  }
  // A list shorter than its rows stays on its first row.
  box->Clear();
  Fill(5);
  MouseAt(100 + 250, box->ScreenRect().Top + 200);
  box->Track->MouseDown(0, manager.MouseX, manager.MouseY);
  EXPECT_EQ(box->TopIndex, 0u);
}

TEST_F(KitListBox, ThumbPlacementFollowsTheTopRowAndADragWithoutTrackDividesNothing) {
  Fill(30);
  // Free track: 293 - (7 + 12) - 10 = 264 pixels for 12 positions.
  box->SetTopIndex(6);
  EXPECT_EQ(box->Thumb->Top, 19 + 132);
  box->DownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(box->TopIndex, 7u);
  box->SetTopIndex(12);
  box->DownButton->Pressed = 0;
  box->DownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(box->TopIndex, 12u) << "not past the last page";
  box->UpButton->MouseDown(0, 0, 0);
  EXPECT_EQ(box->TopIndex, 11u);

  MouseAt(350, box->ScreenRect().Top + box->Thumb->Top + 2);
  box->Thumb->MouseDown(0, manager.MouseX, manager.MouseY);
  EXPECT_EQ(box->DragOffset, 2);
  MouseAt(350, box->ScreenRect().Top + 19 + 2);
  box->PaintAndHitTest(manager);
  EXPECT_EQ(box->TopIndex, 0u);
  MouseAt(350, 590);
  box->PaintAndHitTest(manager);
  EXPECT_EQ(box->Thumb->Top, 293 - 10);
  EXPECT_EQ(box->TopIndex, 12u);

  // The down button laid over the up button: no free track.
  box->SetDownButton("", TRect{245, 7, 12, 12});
  box->PaintAndHitTest(manager);
  EXPECT_EQ(box->TopIndex, 12u);
}

TEST_F(KitListBox, TheBoxWaitsForItsWindowToShowItAndTheGrabCountsFromTheWindowsTop) {
  // A box is made hidden: its window's showing shows it.
  auto* second = new TB_ListBox(host);
  EXPECT_FALSE(second->Visible);
  EXPECT_TRUE(second->Enabled);
  host->SetVisible(true);
  EXPECT_TRUE(second->Visible);
  // A window whose client area starts 4 pixels below its top: the grab is
  // the mouse less the window's top, the box's top and the thumb's.
  host->SetBorderWidth(4);
  Fill(30);
  const int32_t thumbScreenTop = box->ScreenRect().Top + box->Thumb->Top;
  ASSERT_EQ(thumbScreenTop, 50 + 4 + 19);
  MouseAt(350, thumbScreenTop + 2);
  box->Thumb->MouseDown(0, manager.MouseX, manager.MouseY);
  EXPECT_EQ(box->DragOffset, 4 + 2);
  // The thumb keeps the grab: the mouse 132 pixels lower moves it as much.
  MouseAt(350, thumbScreenTop + 2 + 132);
  box->PaintAndHitTest(manager);
  EXPECT_EQ(box->Thumb->Top, 19 + 132);
  EXPECT_EQ(box->TopIndex, 6u);
}

TEST_F(KitListBox, PressesToggleSelectionAndAPressBelowTheItemsOnlyCallsAfterPress) {
  Fill(4);
  std::vector<std::string> calls;
  box->OnPressRow = [&](int32_t i) { calls.push_back("row " + std::to_string(i)); };
  box->AfterPress = [&] { calls.push_back("after"); };
  box->MouseDown(0, 120, RowY(1));
  box->MouseDown(0, 120, RowY(2));
  EXPECT_EQ(box->GetItem(1).Selected, 0);
  EXPECT_EQ(box->GetItem(2).Selected, 1);
  box->MouseDown(0, 120, RowY(2));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(box->GetItem(i).Selected, 0) << "single mode: " << i;

  box->SelectMode = TListSelectMode::Multiple;
  box->MouseDown(0, 120, RowY(0));
  box->MouseDown(0, 120, RowY(3));
  EXPECT_EQ(box->GetItem(0).Selected, 1);
  EXPECT_EQ(box->GetItem(3).Selected, 1);
  calls.clear();
  box->MouseDown(0, 120, RowY(6));
  EXPECT_EQ(calls, std::vector<std::string>{"after"});
  EXPECT_FALSE(box->RowHit);
  EXPECT_EQ(box->LastPressed, 3);
}

TEST_F(KitListBox, TextsAreCutTo30BytesAndAnItemWithoutColourDrawsInTheDefault) {
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  box->AddItem(std::string(40, 'x'));
  EXPECT_EQ(box->GetItem(0).Text, std::string(30, 'x'));
  box->AddItem("red");
  box->SetItemColor(1, 0xF800);
  box->SetItemText(1, std::string(35, 'r'));
  EXPECT_EQ(box->GetItem(1).Text.size(), 30u);
  box->MouseDown(0, 120, RowY(1));
  MouseAt(0, 0);
  back.Fill(0x1234);
  box->PaintAndHitTest(manager);
  int dflt = 0, red = 0, selectedBack = 0;
  for (int32_t y = 60; y < 60 + 32; ++y)
    for (int32_t x = 110; x < 110 + 226; ++x) {
      dflt += back.PixelAt(x, y) == 0x0841;
      red += back.PixelAt(x, y) == 0xF800;
      selectedBack += back.PixelAt(x, y) == 0x07FF;
    }
  EXPECT_GT(dflt, 30);
  EXPECT_GT(red, 30);
  EXPECT_GT(selectedBack, 500) << "the selected row's background";
  // The plain first row shows what lies behind it between its letters,
  // never a black band.
  int behind = 0, black = 0;
  for (int32_t y = 60; y < 60 + 16; ++y)
    for (int32_t x = 110; x < 110 + 226; ++x) {
      behind += back.PixelAt(x, y) == 0x1234;
      black += back.PixelAt(x, y) == 0;
    }
  EXPECT_GT(behind, 226 * 16 / 2);
  EXPECT_EQ(black, 0);
  qel_BackSurface = nullptr;
}

TEST(KitLabelTest, APressReportsTheTagAndTheX) {
  TB_Label label;
  label.ClickTag = 12;
  std::vector<std::pair<int32_t, int32_t>> clicks;
  label.OnClick = [&](int32_t tag, int32_t x) { clicks.emplace_back(tag, x); };
  label.MouseDown(0, 33, 44);
  label.Enabled = false;
  label.MouseDown(0, 34, 44);
  EXPECT_EQ(clicks, (std::vector<std::pair<int32_t, int32_t>>{{12, 33}}));
}

}  // namespace
