#include "gui/widgets/scroll_list_box.h"

#include <gtest/gtest.h>

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/widget_host_form.h"
#include "sampledata/derived_widget_pictures.h"
#include "tests/support/ui_pic_cache.h"

namespace {

using texttest::SmallHalfAt;

struct ListScene {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache{sampledata::DerivedWidgetPictures()};
  plat::Surface surface{400, 300};
  TWidgetHostForm window{10, 20, 300, 250, 0};
  TScrollListBox* box = new TScrollListBox(&window);
  Tqel_MenuHandler handler;

  // 80 pixels high: a 46-pixel track, 3 rows of 15 pixels.
  ListScene() {
    qel_BackSurface = &surface;
    window.SetVisible(true);
    box->AutoSize = false;
    box->SetBounds(30, 10, 160, 80);
  }
  ~ListScene() { qel_BackSurface = nullptr; }
  void Paint() {
    surface.FillRect(plat::Rect(0, 0, 400, 300), 0);
    box->PaintAndHitTest(handler);
  }
  // Where row r's text starts on the screen.
  int RowX() const { return 10 + 30 + 20; }
  int RowY(int r) const { return 20 + 10 + r * 15 + 10; }
  int HalfAt(int r, uint16_t c) const { return SmallHalfAt(surface, RowX(), RowY(r), c); }
};

TEST(ScrollListBox, ShowsOneRowMoreThanTheBarCountsAndEndsOnTheLastLine) {
  ListScene s;
  TMorv_ScrollBar& bar = s.box->ScrollBar();
  EXPECT_EQ(bar.VisibleRows, 3);
  EXPECT_EQ(bar.Left, 30 + 160 - 15);
  for (char c = 'a'; c <= 'j'; ++c) s.box->AddItem(std::string(1, c));
  EXPECT_EQ(bar.ItemCount, 9);
  s.Paint();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(s.HalfAt(r, 0xF800), 'a' + r) << r;
  EXPECT_EQ(s.HalfAt(4, 0xF800), -1);
  bar.ScrollToEnd();
  EXPECT_EQ(bar.Position, 6);
  EXPECT_EQ(s.box->TopLine(), 6);
  s.Paint();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(s.HalfAt(r, 0xF800), 'g' + r) << r;

  // Clear: back to the top, nothing selected; new lines leave the bar there.
  s.box->Selected = 8;
  s.box->Clear();
  EXPECT_EQ(bar.Position, 0);
  EXPECT_EQ(s.box->Selected, -1);
  for (char c = 'a'; c <= 'j'; ++c) s.box->AddItem(std::string(1, c));
  EXPECT_EQ(bar.Position, 0);
}

TEST(ScrollListBox, MarkupLinesHoverAsPlainGreenTextAndTheSelectionIsPlain) {
  ListScene s;
  s.box->AddItem("[[[FontColor=Blue]]]abc");
  s.box->AddItem("[[[FontColor=Red]]]xyz");
  s.box->AddItem("plain");
  s.Paint();
  EXPECT_EQ(s.HalfAt(0, 0x001F), 'a');
  // Hovered: the plain text in green over it.
  s.handler.MouseX = s.RowX() + 2 * 8 + 3;
  s.handler.MouseY = s.RowY(0) + 4;
  s.Paint();
  EXPECT_EQ(s.HalfAt(0, 0x07E0), 'a');
  EXPECT_EQ(SmallHalfAt(s.surface, s.RowX() + 16, s.RowY(0), 0x07E0), 'c');
  EXPECT_EQ(s.handler.Hovered, s.box);
  // Just past the plain text's three cells: no highlight.
  s.handler.MouseX = s.RowX() + 3 * 8;
  s.Paint();
  EXPECT_EQ(s.HalfAt(0, 0x001F), 'a');

  // A press measures the plain text as the hover does.
  std::vector<int32_t> selects;
  s.box->OnSelect = [&](int32_t i) { selects.push_back(i); };
  s.box->MouseDown(0, s.RowX() + 10, s.RowY(1) + 2);
  // Right of "xyz": no row is hit, the old selection is reported again.
  s.box->MouseDown(0, s.RowX() + 3 * 8 + 1, s.RowY(1) + 2);
  EXPECT_EQ(selects, (std::vector<int32_t>{1, 1}));
  s.Paint();
  EXPECT_EQ(s.HalfAt(1, 0xFFE0), 'x');
  // No press at all while the box is not selectable.
  s.box->Selectable = false;
  s.box->MouseDown(0, s.RowX(), s.RowY(0) + 2);
  EXPECT_EQ(selects.size(), 2u);
}

TEST(ScrollListBox, TheBarKeepsItsOwnAreaAndFollowsTheBox) {
  ListScene s;
  for (int i = 0; i < 12; ++i) s.box->AddItem("line");
  TMorv_ScrollBar& bar = s.box->ScrollBar();
  s.handler.MouseX = 10 + bar.Left + 3;
  s.handler.MouseY = 20 + 10 + 40;
  s.window.PaintAndHitTest(s.handler);
  EXPECT_NE(s.handler.Hovered, s.box);
  // A wider line pitch gives fewer rows; a new track width moves the bar.
  s.box->SetLineSpacing(8);
  EXPECT_EQ(bar.VisibleRows, 2);
  EXPECT_EQ(bar.ItemCount, 11);
  s.box->SetTrack("cwugon21", 20, 200);
  EXPECT_EQ(bar.Left, 30 + 160 - 20);
  s.box->SetFontType(2);
  EXPECT_EQ(bar.ItemHeight, 24 + 8);
  s.box->SetVisible(false);
  EXPECT_FALSE(bar.Visible || bar.Thumb().Visible);
}

}  // namespace
