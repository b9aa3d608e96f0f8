#include "gui/widgets/qel_list_box.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_form.h"

namespace {

TEST(ListBox, GrowsByItsLines) {
  Tqel_ListBox box;
  EXPECT_EQ(box.GetBounds(), (TRect{0, 0, 50, 50}));
  box.AddItem("ABC");
  EXPECT_EQ(box.Width, 50);
  EXPECT_EQ(box.Height, 70);
  box.AddItem("0123456789");
  EXPECT_EQ(box.Width, 96);
  box.SetFontType(2);
  EXPECT_EQ(box.LineHeight, 24);
  box.SetFontType(3);  // other types change nothing
  EXPECT_EQ(box.FontType, 2);
  box.Selected = 1;
  box.Clear();
  EXPECT_EQ(box.Selected, -1);
  EXPECT_EQ(box.Width, 96);  // the size is kept
}

TEST(ListBox, PressSelectsOnlyOnTheText) {
  Tqel_Form window;
  window.SetBounds(100, 100, 300, 300);
  auto* box = new Tqel_ListBox(&window);
  box->SetBounds(10, 10, 200, 100);
  box->AddItem("AB");
  box->AddItem("ABCD");
  std::vector<int32_t> reported;
  box->OnSelect = [&](int32_t i) { reported.push_back(i); };
  // Line 1 starts at (110 + 20, 110 + 10 + 15) and is 4 x 8 wide.
  box->MouseDown(0, 131, 141);
  EXPECT_EQ(box->Selected, 1);
  box->MouseDown(0, 131 + 20, 128);  // right of line 0's text
  EXPECT_EQ(box->Selected, 1);
  box->MouseDown(0, 131, 115);  // the top margin
  box->MouseDown(0, 130, 120);  // line 0's corner
  EXPECT_EQ(reported, (std::vector<int32_t>{1, 1, 1, 0}));
}

}  // namespace

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"

namespace {

TEST(ListBox, FillsItsRectangleAndClaimsTheHover) {
  plat::Surface surface(100, 100);
  qel_BackSurface = &surface;
  Tqel_ListBox box;
  box.SetBounds(10, 20, 30, 40);
  box.Visible = true;
  box.AddItem("A");
  box.Selected = 0;
  Tqel_MenuHandler h;
  h.MouseX = 15;
  h.MouseY = 25;
  box.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, &box);
  EXPECT_EQ(surface.PixelAt(10, 20), 0x07E0);
  EXPECT_EQ(surface.PixelAt(39, 79), 0x07E0);
  EXPECT_EQ(surface.PixelAt(40, 20), 0);
  EXPECT_EQ(surface.PixelAt(9, 20), 0);
  qel_BackSurface = nullptr;
}

}  // namespace
