// The time bar: how far it has filled after a time for each style, the
// bars that are full at once, and what it draws on a small frame.
#include "features/sea/time_bar.h"

#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"

namespace {

class TimeBar : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_BackSurface;
    qel_BackSurface = &frame_;
    qel_NowTime = 100000;
  }
  void TearDown() override { qel_BackSurface = saved_; }
  plat::Surface frame_{16, 6};
  plat::Surface* saved_ = nullptr;
};

TEST_F(TimeBar, FillsWithTheClock) {
  const struct {
    uint8_t style;
    int16_t seconds;
    uint32_t after;
    int32_t right;  // the progress edge
    bool done;
  } cases[] = {
      {0, 10, 0, 0, false},      {0, 10, 5000, 50, false}, {0, 10, 9990, 99, false},
      {0, 10, 10000, 100, true}, {0, 10, 60000, 100, true}, {1, 4, 1000, 25, false},
      {2, 10, 0, 100, true},     {0, 0, 0, 100, true},     {4, 3, 1500, 50, false},
  };
  for (const auto& c : cases) {
    TMorv_TimeBar bar;
    bar.Setup(c.style, {0, 0, 100, 5}, {0, 0, 100, 5}, 0x1111, 0x2222, c.seconds);
    qel_NowTime += c.after;
    bar.Update();
    EXPECT_EQ(bar.FProgressRect.Right, c.right) << int(c.style) << " " << c.after;
    EXPECT_EQ(bar.FRestRect.Left, c.right) << "the white part starts at the edge";
    EXPECT_EQ(bar.FDone, c.done) << int(c.style) << " " << c.after;
  }
}

// Style 1 on pixels: the frame, the progress and the white remainder.
TEST_F(TimeBar, DrawsFrameProgressAndRest) {
  frame_.Fill(0);
  TMorv_TimeBar bar;
  bar.Setup(1, {2, 2, 14, 4}, {1, 1, 15, 5}, 0x001F, 0xF800, 4);
  qel_NowTime += 2000;
  bar.Draw();
  EXPECT_EQ(frame_.PixelAt(1, 1), 0x001F) << "frame";
  EXPECT_EQ(frame_.PixelAt(2, 2), 0xF800) << "progress";
  EXPECT_EQ(frame_.PixelAt(7, 3), 0xF800) << "half of 12";
  EXPECT_EQ(frame_.PixelAt(8, 3), 0xFFFF) << "rest";
  EXPECT_EQ(frame_.PixelAt(13, 2), 0xFFFF);
  EXPECT_EQ(frame_.PixelAt(14, 4), 0x001F);
  EXPECT_EQ(frame_.PixelAt(0, 0), 0) << "outside";
}

}  // namespace
