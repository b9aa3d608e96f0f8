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
    int32_t rest;   // the white remainder's left edge: the whole step added
    bool done;
  } cases[] = {
      {0, 10, 0, 0, 0, false},        {0, 10, 5000, 50, 50, false},  {0, 10, 9990, 99, 99, false},
      {0, 10, 10000, 100, 100, true}, {0, 10, 60000, 100, 600, true}, {1, 4, 1000, 25, 25, false},
      {2, 10, 0, 100, 100, true},     {0, 0, 0, 100, 100, true},     {4, 3, 1500, 50, 50, false},
  };
  for (const auto& c : cases) {
    TMorv_TimeBar bar;
    bar.Setup(c.style, {0, 0, 100, 5}, {0, 0, 100, 5}, 0x1111, 0x2222, c.seconds);
    qel_NowTime += c.after;
    bar.Update();
    EXPECT_EQ(bar.FProgressRect.Right, c.right) << int(c.style) << " " << c.after;
    EXPECT_EQ(bar.FRestRect.Left, c.rest) << int(c.style) << " " << c.after;
    EXPECT_EQ(bar.FDone, c.done) << int(c.style) << " " << c.after;
  }
}

// Each update adds the whole step since the start to the white remainder's
// left edge: after updates at 2.5 s and 5 s of 10 the progress edge is at
// 50 and the remainder starts at 25 + 50 = 75; at 7.5 s it has passed the
// bar's end and is empty.
TEST_F(TimeBar, TheWhiteRemainderRunsAheadByEachStep) {
  TMorv_TimeBar bar;
  bar.Setup(0, {0, 0, 100, 5}, {0, 0, 100, 5}, 0x1111, 0x2222, 10);
  const uint32_t t0 = qel_NowTime;
  qel_NowTime = t0 + 2500;
  bar.Update();
  EXPECT_EQ(bar.FRestRect.Left, 25);
  qel_NowTime = t0 + 5000;
  bar.Update();
  EXPECT_EQ(bar.FProgressRect.Right, 50);
  EXPECT_EQ(bar.FRestRect.Left, 75);
  EXPECT_EQ(bar.FRestRect.Right, 100);
  qel_NowTime = t0 + 7500;
  bar.Update();
  EXPECT_EQ(bar.FProgressRect.Right, 75);
  EXPECT_EQ(bar.FRestRect.Left, 150);
  EXPECT_EQ(bar.FRestRect.Right, 150) << "nothing white is left";
  qel_NowTime = t0 + 10000;
  bar.Update();
  EXPECT_TRUE(bar.FDone);
  EXPECT_EQ(bar.FRestRect.Left, 250) << "the last update still adds its step";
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
