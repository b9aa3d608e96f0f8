// The drawing a covering window hides: a window painted below the stable
// window (whose background picture covers it) is left out where the picture
// covers it, the frame stays the frame the windows paint one by one, and the
// lower window still takes the hover where it shows. A background with a
// transparent pixel, a stable window closed before the frame and windows
// that keep raising themselves in their paint cut nothing wrong.
#include "gui/window_covers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "features/pets/horse_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/draw_cut.h"
#include "platform/surface.h"
#include "tests/support/ui_pic_cache.h"

namespace {

constexpr uint16_t kLowerColour = 0x07E0;
constexpr uint16_t kOtherColour = 0x001F;
// The stable window's place (its constructor's) and its picture's size.
constexpr int32_t kStableLeft = 120, kStableTop = 50, kStableWidth = 599, kStableHeight = 422;

// The stable's background: a pattern of colours, none of them 0, with an
// optional hole of the key colour.
sampledata::UiPicture StableBackground(bool hole) {
  sampledata::UiPicture p{"alf001", kStableWidth, kStableHeight, {}};
  p.pixels.resize(static_cast<size_t>(kStableWidth) * kStableHeight);
  for (int32_t y = 0; y < kStableHeight; ++y)
    for (int32_t x = 0; x < kStableWidth; ++x)
      p.pixels[static_cast<size_t>(y) * kStableWidth + x] =
          static_cast<uint16_t>(0x8000 | ((x * 7 + y * 13) & 0x7FFF));
  if (hole)
    p.pixels[static_cast<size_t>(100 - kStableTop) * kStableWidth + (150 - kStableLeft)] = 0;
  return p;
}

class WindowCoverTest : public ::testing::Test {
 protected:
  void Open(bool hole) {
    qel_NowTime = 100000;
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    pictures = std::make_unique<testsupport::UiPicCache>(
        std::vector<sampledata::UiPicture>{StableBackground(hole)}, 1000000);
    // Below the stable window: one wholly under it, one showing on its left.
    under = Host(200, 150, 200, 100, kOtherColour);
    lower = Host(60, 100, 300, 200, kLowerColour);
    stable = new Tqel_HorseForm();
    manager.AddWindow(stable);
    stable->ShowStable();
  }
  void TearDown() override {
    while (manager.Windows.Count() > 0) {
      Tqel_GrBasic* w = manager.Windows.Items(0);
      manager.RemoveWindow(w);
      if (w == stable) delete stable;
    }
    hosts.clear();
    pictures.reset();
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  TWidgetHostForm* Host(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) {
    hosts.push_back(std::make_unique<TWidgetHostForm>(left, top, width, height, colour));
    manager.AddWindow(hosts.back().get());
    hosts.back()->SetVisible(true);
    return hosts.back().get();
  }
  // One frame as the main window draws it: the back surface cleared, the
  // windows painted, the pictures' use counts aged.
  void Frame() {
    qel_NowTime += 20;
    manager.UpdateHoverEvents();
    back.Fill(0);
    manager.PaintAll();
    qel_CachePicDB->AgeUseCounts();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The same windows painted one after another straight onto a surface of
  // their own, outside the manager's paint and so without any cut.
  plat::Surface& Reference() {
    qel_BackSurface = &reference;
    reference.Fill(0);
    for (int32_t i = 0; i < manager.Windows.Count(); ++i)
      if (Tqel_GrBasic* w = manager.Windows.Items(i); w && w->Visible) w->PaintAndHitTest(manager);
    qel_BackSurface = &back;
    return reference;
  }
  int DifferingPixels(const plat::Surface& other) const {
    int n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += back.PixelAt(x, y) != other.PixelAt(x, y);
    return n;
  }
  Tqel_HoverTarget* HoveredAt(int32_t x, int32_t y) {
    manager.SetMousePos(x, y);
    Frame();
    return manager.Hovered;
  }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  plat::Surface reference{800, 600};
  std::unique_ptr<testsupport::UiPicCache> pictures;
  std::vector<std::unique_ptr<TWidgetHostForm>> hosts;
  Tqel_HorseForm* stable = nullptr;
  TWidgetHostForm* under = nullptr;
  TWidgetHostForm* lower = nullptr;
};

TEST_F(WindowCoverTest, WhatTheStableCoversIsNotDrawnAndTheFrameStaysTheSame) {
  Open(false);
  // The windows have to have painted a while without moving in the list.
  Frames(static_cast<int>(TWindowCoverCut::kSteadyFrames) + 2);
  const uint64_t dropped = plat::FrameCut().Dropped(), trimmed = plat::FrameCut().Trimmed();
  Frame();
  EXPECT_GT(plat::FrameCut().Dropped(), dropped) << "the window wholly under it";
  EXPECT_GT(plat::FrameCut().Trimmed(), trimmed) << "the window showing on its left";
  EXPECT_TRUE(plat::FrameCut().Empty()) << "nothing is cut past the windows' paint";
  EXPECT_EQ(DifferingPixels(Reference()), 0);
  EXPECT_EQ(back.PixelAt(80, 150), kLowerColour);
  EXPECT_EQ(back.PixelAt(119, 299), kLowerColour);
  EXPECT_EQ(back.PixelAt(120, 150), 0x8000 | (0 * 7 + 100 * 13));

  // The lower window still takes the hover where it shows, the stable where
  // it lies over it.
  EXPECT_EQ(HoveredAt(80, 150), static_cast<Tqel_HoverTarget*>(lower));
  EXPECT_EQ(HoveredAt(300, 200), static_cast<Tqel_HoverTarget*>(stable));
  EXPECT_EQ(DifferingPixels(Reference()), 0);
}

TEST_F(WindowCoverTest, ABackgroundWithATransparentPixelCutsNothing) {
  Open(true);
  Frames(static_cast<int>(TWindowCoverCut::kSteadyFrames) + 2);
  const uint64_t dropped = plat::FrameCut().Dropped(), trimmed = plat::FrameCut().Trimmed();
  Frame();
  EXPECT_EQ(plat::FrameCut().Dropped(), dropped);
  EXPECT_EQ(plat::FrameCut().Trimmed(), trimmed);
  EXPECT_EQ(back.PixelAt(150, 100), kLowerColour) << "the lower window shows through the hole";
  EXPECT_EQ(DifferingPixels(Reference()), 0);
}

TEST_F(WindowCoverTest, AStableClosedBeforeTheFrameCutsNothing) {
  Open(false);
  Frames(static_cast<int>(TWindowCoverCut::kSteadyFrames) + 2);
  // Closed the way windows close: through the manager's hide queue, at the
  // start of the tick.
  manager.QueueHide(stable);
  manager.ProcessQueues();
  const uint64_t dropped = plat::FrameCut().Dropped(), trimmed = plat::FrameCut().Trimmed();
  Frame();
  EXPECT_EQ(plat::FrameCut().Dropped(), dropped);
  EXPECT_EQ(plat::FrameCut().Trimmed(), trimmed);
  EXPECT_EQ(back.PixelAt(380, 200), kOtherColour);
  EXPECT_EQ(back.PixelAt(250, 120), kLowerColour);
  EXPECT_EQ(DifferingPixels(Reference()), 0);
  // And once the windows left have painted a while again.
  Frames(static_cast<int>(TWindowCoverCut::kSteadyFrames) + 2);
  EXPECT_EQ(plat::FrameCut().Dropped(), dropped);
  EXPECT_EQ(plat::FrameCut().Trimmed(), trimmed);
  EXPECT_EQ(DifferingPixels(Reference()), 0);
}

TEST_F(WindowCoverTest, WindowsThatRaiseThemselvesInTheirPaintNeverLoseTheirDrawing) {
  Open(false);
  // Two windows below the stable that take the focus in their paint: each
  // frame the list turns over, and the manager's walk passes over whichever
  // window slides into the place just painted, the stable among them.
  for (TWidgetHostForm* h : {under, lower})
    h->OnPaintLayer = [this, h] {
      if (manager.Focused != h) manager.SetFocus(h);
    };
  for (int frame = 0; frame < static_cast<int>(TWindowCoverCut::kSteadyFrames) + 40; ++frame) {
    // What the windows paint this frame, told apart from what they painted
    // in the one before: the reference is painted from the list as the
    // frame starts, the focus and list as the frame found them.
    const std::vector<Tqel_GrBasic*> order = [&] {
      std::vector<Tqel_GrBasic*> v;
      for (int32_t i = 0; i < manager.Windows.Count(); ++i) v.push_back(manager.Windows.Items(i));
      return v;
    }();
    Tqel_GrBasic* focused = manager.Focused;
    Frame();
    std::vector<Tqel_GrBasic*> after;
    for (int32_t i = 0; i < manager.Windows.Count(); ++i) after.push_back(manager.Windows.Items(i));
    Tqel_GrBasic* focusedAfter = manager.Focused;
    // Painted again from the same start without the manager's walk: put the
    // list and focus back, walk it the way the manager does, then restore.
    while (manager.Windows.Count() > 0) manager.Windows.Delete(0);
    for (Tqel_GrBasic* w : order) manager.Windows.Add(w);
    manager.Focused = focused;
    qel_BackSurface = &reference;
    reference.Fill(0);
    for (int32_t i = 0; i < manager.Windows.Count(); ++i)
      if (Tqel_GrBasic* w = manager.Windows.Items(i); w && w->Visible) w->PaintAndHitTest(manager);
    qel_BackSurface = &back;
    ASSERT_EQ(DifferingPixels(reference), 0) << "frame " << frame;
    while (manager.Windows.Count() > 0) manager.Windows.Delete(0);
    for (Tqel_GrBasic* w : after) manager.Windows.Add(w);
    manager.Focused = focusedAfter;
  }
}

}  // namespace
