#include "gui/widgets/morv_scroll_bar.h"

#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/widget_host_form.h"
#include "sampledata/derived_widget_pictures.h"
#include "tests/support/ui_pic_cache.h"

namespace {

// The sample pictures of the bar, after a filler: picture 0 counts as none
// for the track.
std::vector<sampledata::UiPicture> TrackBarPictures() {
  std::vector<sampledata::UiPicture> out = {sampledata::SolidPicture("aaa", 1, 1, 1)};
  for (auto& p : sampledata::DerivedWidgetPictures()) out.push_back(std::move(p));
  return out;
}

struct TrackBarScene {
  testsupport::UiPicCache cache{TrackBarPictures()};
  plat::Surface surface{400, 400};
  TWidgetHostForm window{20, 10, 300, 300};
  TMorv_ScrollBar* bar = new TMorv_ScrollBar(&window);
  Tqel_MenuHandler handler;

  // Up button at client (100, 20), 15 high; a bar Height of h gives a track
  // of h - 34 pixels starting at client y 37.
  explicit TrackBarScene(int32_t height) {
    qel_BackSurface = &surface;
    qel_NowTime = 5000;
    window.BorderWidth = 3;  // the client origin is (23, 13)
    window.SetVisible(true);
    bar->SetBounds(100, 20, 15, height);
  }
  ~TrackBarScene() {
    qel_BackSurface = nullptr;
    qel_NowTime = 0;
  }
  int32_t ScreenX(int32_t clientX) const { return clientX + 23; }
  int32_t ScreenY(int32_t clientY) const { return clientY + 13; }
};

TEST(TrackScrollBar, LayoutFollowsTheButtonsAndTheTrackKeepsItsTopAndLastRows) {
  TrackBarScene s(184);
  TMorv_ScrollBar& bar = *s.bar;
  EXPECT_EQ(bar.TrackLength, 150);
  EXPECT_EQ(bar.TrackX, 100);
  EXPECT_EQ(bar.TrackY, 37);
  EXPECT_EQ(bar.VisibleRows, 7);
  EXPECT_EQ(bar.Thumb().Top, 38);
  EXPECT_EQ(bar.Thumb().MinPos, 38);
  EXPECT_EQ(bar.Thumb().MaxPos, 189 - 2 - 13);  // down button Top - 2 - thumb Height
  EXPECT_EQ(bar.DownButton().Top, 20 + 184 - 15);
  EXPECT_EQ(bar.TopSliceHeight, 130);
  EXPECT_EQ(bar.BottomSliceStart, 180);

  bar.Paint();
  const int32_t x = s.ScreenX(100 + 7), y0 = s.ScreenY(37);
  for (int32_t k = 0; k < 150; ++k) {
    const int32_t row = k < 130 ? k : 180 + (k - 130);
    ASSERT_EQ(s.surface.PixelAt(x, y0 + k), sampledata::TrackRowColour(row)) << "track row " << k;
  }
  EXPECT_EQ(s.surface.PixelAt(x, y0 + 150), 0);

  // A track longer than the picture keeps 180 top rows and fills the rest
  // from the bottom of the picture.
  bar.SetBounds(100, 20, 15, 284);
  EXPECT_EQ(bar.TrackLength, 250);
  EXPECT_EQ(bar.TopSliceHeight, 180);
  EXPECT_EQ(bar.BottomSliceStart, 130);
}

TEST(TrackScrollBar, HeldTrackRepeatsByItemCountOnTheFrameClock) {
  struct Case {
    int32_t items;
    int32_t everyFrames;
  };
  for (const Case c : {Case{25, 6}, Case{31, 4}, Case{15, 8}, Case{8, 11}}) {
    SCOPED_TRACE(c.items);
    TrackBarScene s(194);  // 160 pixels, 8 rows
    TMorv_ScrollBar& bar = *s.bar;
    bar.SetItemCount(c.items);
    // A press below the thumb steps at once and holds the track.
    bar.MouseDown(0, s.ScreenX(105), s.ScreenY(150));
    ASSERT_TRUE(bar.DownHeld);
    EXPECT_EQ(bar.Position, c.items > 8 ? 1 : 0);
    std::vector<int32_t> stepFrames;
    for (int32_t frame = 1; frame <= 3 * c.everyFrames && bar.Position < c.items - 8; ++frame) {
      qel_NowTime += 20;
      const int32_t before = bar.Position;
      bar.PaintAndHitTest(s.handler);
      if (bar.Position != before) stepFrames.push_back(frame);
    }
    if (c.items > 9)
      EXPECT_EQ(stepFrames[0], c.everyFrames);
    else
      EXPECT_TRUE(stepFrames.empty());
    bar.MouseUp(0, 0, 0);
    EXPECT_FALSE(bar.DownHeld);
  }
}

TEST(TrackScrollBar, ThumbAndPositionFollowEachOther) {
  TrackBarScene s(194);
  TMorv_ScrollBar& bar = *s.bar;
  Tqel_ScrollButton& thumb = bar.Thumb();
  const int32_t minPos = thumb.MinPos, maxPos = thumb.MaxPos;

  // Fewer items than rows: nothing moves.
  bar.SetItemCount(5);
  bar.StepDown();
  EXPECT_EQ(bar.Position, 0);
  thumb.Top = minPos + 40;
  bar.ThumbMoved();
  EXPECT_EQ(bar.Position, 0);
  bar.SyncThumb();
  EXPECT_EQ(thumb.Top, minPos);

  bar.SetItemCount(28);  // 20 positions
  bar.ScrollToEnd();
  EXPECT_EQ(bar.Position, 20);
  EXPECT_EQ(thumb.Top, maxPos);
  bar.StepDown();
  EXPECT_EQ(bar.Position, 20);
  bar.StepUp();
  EXPECT_EQ(bar.Position, 19);
  EXPECT_EQ(thumb.Top, minPos + (maxPos - minPos) * 19 / 20);

  // Dragging the thumb half way sets the middle position; the release puts
  // the thumb on that position's place.
  thumb.MouseDown(0, 0, thumb.Top);
  thumb.MouseDrag(0, 0, minPos + (maxPos - minPos) / 2 + 1);
  EXPECT_EQ(bar.Position, 20 * (thumb.Top - minPos) / (maxPos - minPos));
  thumb.MouseUp(0, 0, 0);
  EXPECT_EQ(thumb.Top, minPos + (maxPos - minPos) * bar.Position / 20);

  // A smaller count keeps the position until something recomputes it.
  bar.SetItemCount(3);
  EXPECT_EQ(bar.Position, 10);
  bar.StepUp();
  EXPECT_EQ(bar.Position, 9);
  bar.ScrollToTop();
  EXPECT_EQ(bar.Position, 0);
  EXPECT_EQ(thumb.Top, minPos);
}

TEST(TrackScrollBar, TheTwoPixelsNextToTheThumbDoNotHoverTheBar) {
  TrackBarScene s(194);
  TMorv_ScrollBar& bar = *s.bar;
  bar.SetItemCount(30);
  for (int i = 0; i < 5; ++i) bar.StepDown();
  const int32_t top = bar.Thumb().Top, bottom = top + bar.Thumb().Height;
  struct Case {
    int32_t clientY;
    bool hovered;
  };
  for (const Case c : {Case{top - 3, true}, Case{top - 2, false}, Case{top - 1, false},
                       Case{bottom, false}, Case{bottom + 1, false}, Case{bottom + 2, true}}) {
    SCOPED_TRACE(c.clientY);
    s.handler.Hovered = nullptr;
    s.handler.MouseX = s.ScreenX(107);
    s.handler.MouseY = s.ScreenY(c.clientY);
    bar.PaintAndHitTest(s.handler);
    EXPECT_EQ(s.handler.Hovered == &bar, c.hovered);
  }
}

TEST(TrackScrollBar, PressesUseTheClientOriginAndTheHeldPartIsHighlighted) {
  TrackBarScene s(194);
  TMorv_ScrollBar& bar = *s.bar;
  bar.SetItemCount(30);
  for (int i = 0; i < 10; ++i) bar.StepDown();
  ASSERT_EQ(bar.Position, 10);
  // A press on the track above the thumb, in screen coordinates of a window
  // with a frame.
  bar.MouseDown(0, s.ScreenX(104), s.ScreenY(bar.TrackY + 2));
  EXPECT_TRUE(bar.UpHeld);
  EXPECT_EQ(bar.Position, 9);
  bar.PaintAndHitTest(s.handler);
  const uint16_t highlight = sampledata::Rgb565(120, 160, 210);
  EXPECT_EQ(s.surface.PixelAt(s.ScreenX(101), s.ScreenY(bar.TrackY + 1)), highlight);
  EXPECT_NE(s.surface.PixelAt(s.ScreenX(101), s.ScreenY(bar.Thumb().Top + 20)), highlight);
  // Outside the track: both flags go.
  bar.MouseDown(0, s.ScreenX(90), s.ScreenY(100));
  EXPECT_FALSE(bar.UpHeld);
  EXPECT_FALSE(bar.DownHeld);
  // The buttons step once per press.
  bar.UpButton().MouseDown(0, 0, 0);
  EXPECT_EQ(bar.Position, 8);
  bar.DownButton().MouseDown(0, 0, 0);
  EXPECT_EQ(bar.Position, 9);
}

TEST(TrackScrollBar, DegenerateSizesNeverDivideByZero) {
  TrackBarScene s(194);
  TMorv_ScrollBar& bar = *s.bar;
  bar.ItemHeight = 0;
  bar.SetUpButtonBounds(100, 20, 15, 15);
  EXPECT_GE(bar.VisibleRows, 1);
  // Buttons on top of each other: no track at all.
  bar.ItemHeight = 20;
  bar.SetDownButtonBounds(100, 20, 15, 15);
  EXPECT_EQ(bar.VisibleRows, 1);
  bar.SetItemCount(50);
  bar.ScrollToEnd();
  bar.StepDown();
  bar.ThumbMoved();
  bar.SyncThumb();
  bar.PaintAndHitTest(s.handler);
  EXPECT_GE(bar.Position, 0);
}

TEST(TrackScrollBar, PartsAreEarlierChildrenOfTheWindowAndDrawnAboveTheTrack) {
  TrackBarScene s(194);
  TMorv_ScrollBar& bar = *s.bar;
  ASSERT_EQ(s.window.Children.Count(), 4);
  EXPECT_EQ(s.window.Children.Items(3), &bar);
  bar.SetItemCount(30);
  s.handler.MouseX = s.ScreenX(bar.Thumb().Left + 6);
  s.handler.MouseY = s.ScreenY(bar.Thumb().Top + 6);
  s.window.PaintAndHitTest(s.handler);
  EXPECT_EQ(s.handler.Hovered, &bar.Thumb());
  bar.SetVisibleAll(false);
  EXPECT_FALSE(bar.Thumb().Visible || bar.UpButton().Visible || bar.DownButton().Visible);
}

}  // namespace
