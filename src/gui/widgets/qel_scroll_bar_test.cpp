#include "gui/widgets/qel_scroll_bar.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_form.h"

namespace {

TEST(ScrollButton, DragsBetweenItsLimits) {
  Tqel_ScrollButton b;
  b.Direction = 1;
  b.SetBounds(0, 30, 10, 10);
  b.SetMinPos(20);
  b.SetMaxPos(120);
  int moves = 0, releases = 0;
  b.OnMove = [&] { ++moves; };
  b.OnRelease = [&] { ++releases; };

  b.MouseUp(0, 0, 0);  // never grabbed: nothing
  EXPECT_EQ(releases, 0);
  b.MouseDown(0, 5, 35);  // 5 pixels below its top
  b.MouseDrag(0, 5, 300);
  EXPECT_EQ(b.Top, 120);
  EXPECT_EQ(moves, 1);
  b.MouseDrag(0, 5, 0);
  EXPECT_EQ(b.Top, 20);
  b.MouseDrag(0, 5, 65);
  EXPECT_EQ(b.Top, 60);
  b.MouseUp(0, 0, 0);
  b.MouseUp(0, 0, 0);
  EXPECT_EQ(releases, 1);
  b.MouseDrag(0, 5, 100);  // released: no longer follows
  EXPECT_EQ(b.Top, 60);

  // Limits pull the thumb in.
  b.SetMaxPos(40);
  EXPECT_EQ(b.Top, 40);
  b.SetMinPos(50);
  EXPECT_EQ(b.Top, 50);
}

// The typical owner's figures.
Tqel_ScrollBar* TypicalBar(Tqel_Form& window) {
  auto* bar = new Tqel_ScrollBar(&window);
  bar->SetBounds(10, 10, 26, 166);
  bar->Step = 1;
  bar->PageStep = 4;
  bar->ArrowWidth = 18;
  bar->ArrowHeight = 20;
  bar->TrackWidth = 10;
  bar->TrackLength = 110;
  bar->ThumbWidth = 24;
  bar->ThumbLength = 20;
  return bar;
}

TEST(ScrollBar, GeometryFromTheTypicalFigures) {
  Tqel_Form window;
  Tqel_ScrollBar& bar = *TypicalBar(window);
  EXPECT_EQ(bar.Orientation, 1);
  bar.SetRange(0, 10, 5);
  EXPECT_TRUE(bar.Enabled);
  EXPECT_EQ(bar.ThumbPos, 45);
  EXPECT_EQ(bar.UpArrowRect(), (TRect{4, 4, 22, 24}));
  EXPECT_EQ(bar.DownArrowRect(), (TRect{4, 142, 22, 162}));
  EXPECT_EQ(bar.ThumbRect(), (TRect{0, 73, 24, 93}));
}

TEST(ScrollBar, ArrowsTrackAndThumb) {
  Tqel_Form window;
  Tqel_ScrollBar& bar = *TypicalBar(window);
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  bar.SetRange(0, 10, 0);
  // Window origin is (0, 0): the bar's screen corner is (10, 10).
  bar.MouseDown(0, 15, 15);  // up arrow at the minimum
  EXPECT_EQ(bar.Position, 0);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(bar.UpPressed);
  bar.Paint();  // the pressed arrow lives one painted frame
  EXPECT_FALSE(bar.UpPressed);

  bar.MouseDown(0, 15, 160);  // down arrow
  EXPECT_EQ(bar.Position, 1);
  EXPECT_EQ(bar.ThumbPos, 9);
  EXPECT_EQ(changes, 1);
  bar.MouseDown(0, 16, 10 + 28 + 60);  // track below the thumb
  EXPECT_EQ(bar.Position, 1);
  EXPECT_EQ(changes, 1);

  // Drag the thumb to the bottom: the position reaches the maximum.
  bar.MouseDown(0, 12, 10 + 28 + 9 + 5);
  EXPECT_TRUE(bar.ThumbGrabbed);
  bar.MouseDrag(0, 12, 500);
  EXPECT_EQ(bar.ThumbPos, 90);
  EXPECT_EQ(bar.Position, 10);
  bar.MouseDrag(0, 12, 43 + 44);  // grabbed 43 above: thumb at 44, position 4
  EXPECT_EQ(bar.ThumbPos, 44);
  EXPECT_EQ(bar.Position, 4);
  bar.MouseUp(0, 0, 0);  // snaps to the position's place
  EXPECT_EQ(bar.ThumbPos, 36);
  EXPECT_FALSE(bar.ThumbGrabbed);
}

TEST(ScrollBar, RangeEdges) {
  Tqel_Form window;
  Tqel_ScrollBar& bar = *TypicalBar(window);
  bar.SetRange(3, 3, 3);
  EXPECT_FALSE(bar.Enabled);
  EXPECT_EQ(bar.ThumbPos, 0);
  bar.MouseDown(0, 15, 160);
  EXPECT_EQ(bar.Position, 3);

  bar.SetRange(0, 10, 8);
  bar.SetMax(-5);  // below Min: Max = Min, disabled
  EXPECT_EQ(bar.Max, 0);
  EXPECT_EQ(bar.Position, 0);
  EXPECT_FALSE(bar.Enabled);
  bar.SetRange(0, 10, 0);
  bar.SetPosition(99);
  EXPECT_EQ(bar.Position, 10);
  EXPECT_EQ(bar.ThumbPos, 0);  // not moved by SetPosition

  // A track no longer than the thumb: dragging keeps the minimum.
  bar.TrackLength = 20;
  bar.MouseDown(0, 12, 10 + 28 + 2);
  bar.MouseDrag(0, 12, 300);
  EXPECT_EQ(bar.Position, 0);
  bar.MouseUp(0, 0, 0);
  EXPECT_EQ(bar.ThumbPos, 0);
}

}  // namespace

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "tests/support/ui_pic_cache.h"

namespace {

// The bar draws the thumb at its place and the pressed arrow frame (the
// right half of the arrow strip) for one frame only.
TEST(ScrollBar, PaintsThumbAndPressedArrowOnPixels) {
  plat::Surface surface(80, 200);
  std::vector<uint16_t> arrow(36 * 20, 0x1111);
  for (int y = 0; y < 20; ++y)
    for (int x = 18; x < 36; ++x) arrow[static_cast<size_t>(y) * 36 + x] = 0x2222;
  testsupport::UiPicCache cache{
      {{"scr001", 36, 20, arrow}, {"scr003", 24, 20, std::vector<uint16_t>(24 * 20, 0x3333)}}};
  qel_BackSurface = &surface;
  Tqel_Form window;
  Tqel_ScrollBar& bar = *TypicalBar(window);
  bar.UpPressedPic = cache.db().IndexOfPic("scr001");
  bar.ThumbPic = cache.db().IndexOfPic("scr003");
  bar.SetRange(0, 10, 5);
  bar.UpPressed = true;
  bar.Visible = true;
  Tqel_MenuHandler h;
  h.MouseX = 12;
  h.MouseY = 100;
  bar.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, &bar);
  EXPECT_EQ(surface.PixelAt(14, 14), 0x2222);  // pressed frame at +(4, 4)
  EXPECT_EQ(surface.PixelAt(10, 10 + 28 + 45), 0x3333);
  EXPECT_EQ(surface.PixelAt(10, 10 + 28 + 44), 0);
  surface.Fill(0);
  bar.PaintAndHitTest(h);
  EXPECT_EQ(surface.PixelAt(14, 14), 0);  // one frame only
  qel_BackSurface = nullptr;
}

}  // namespace
