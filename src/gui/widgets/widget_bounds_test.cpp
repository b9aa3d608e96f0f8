// Bounds read from a widget record may lie anywhere in the i32 range: the
// screen rectangles stop at the range's ends instead of wrapping around.
#include <gtest/gtest.h>

#include <climits>

#include "gui/gui_test_fakes.h"
#include "gui/widgets/widget_stream.h"

using namespace guitest;

TEST(WidgetBounds, SumsStopAtTheRangeEnds) {
  FakeWindow win("w", {0, 0, 1, 1}, 1);
  win.SetBounds(INT_MAX - 15, INT_MIN, INT_MAX, INT_MAX);
  win.SetBorderWidth(4);
  FakeControl child(&win, "c");
  child.SetBounds(INT_MAX, -10, INT_MAX, 20);
  EXPECT_EQ(win.GetBounds(), (TRect{INT_MAX - 15, INT_MIN, INT_MAX, -1}));
  EXPECT_EQ(win.GetClientOrigin(), (TPoint{INT_MAX - 11, INT_MIN + 4}));
  EXPECT_EQ(child.ScreenRect(), (TRect{INT_MAX, INT_MIN, INT_MAX, INT_MIN + 14}));
  const TRect client = win.GetClientRect();
  EXPECT_EQ(client.Right, INT_MAX);
  EXPECT_EQ(client.Bottom, -5);

  // Painted under a mouse point, such a window neither wraps onto the
  // screen nor claims the hover.
  Tqel_MenuHandler h;
  win.Visible = true;
  h.MouseX = 10;
  h.MouseY = 10;
  win.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, nullptr);
}
