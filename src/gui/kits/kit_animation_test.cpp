// The path and frame animation on a stepped clock.
#include "gui/kits/kit_animation.h"

#include "gui/kits/kit_widgets_test_support.h"

namespace {

using KitPathAnimation = kittest::KitTest;

void RunFor(TB_Animation& a, uint32_t ms, uint32_t step = 20) {
  for (uint32_t t = 0; t < ms; t += step) {
    qel_NowTime += step;
    a.Update();
  }
}

TEST_F(KitPathAnimation, A100PixelSegmentAtSpeed10TakesTenSecondsAndReachesItsPointOnce) {
  TB_Animation a;
  a.ClickTag = 3;
  std::vector<std::pair<int32_t, int32_t>> reached;
  int done = 0;
  a.OnPointReached = [&](int32_t tag, int32_t p) { reached.emplace_back(tag, p); };
  a.OnPathDone = [&](int32_t) { ++done; };
  a.SetPath({TPoint{100, 0}});
  a.StartMoving();
  EXPECT_EQ(a.SegmentLength, 100);
  EXPECT_EQ(a.SegmentDuration, 10000u);
  EXPECT_EQ(a.Direction, 1);
  RunFor(a, 5000);
  EXPECT_EQ(a.X, 50);
  // Whole pixels, halves to even: 99.4 pixels at 9940 ms, 99.6 at 9960.
  RunFor(a, 4940);
  EXPECT_EQ(a.X, 99);
  EXPECT_TRUE(reached.empty());
  RunFor(a, 20);
  EXPECT_EQ(a.X, 100);
  RunFor(a, 1000);
  EXPECT_EQ(reached, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(a.Moving);
}

TEST_F(KitPathAnimation, APointOnTheCurrentPlaceIsSkippedAndSpeedZeroMovesNothing) {
  TB_Animation a;
  a.SetX(10);
  a.SetY(10);
  a.SetPath({TPoint{10, 10}, TPoint{10, 60}});
  EXPECT_EQ(a.NextPoint, 1);
  EXPECT_EQ(a.Direction, 2);
  a.StartMoving();
  a.SetSpeed(0);
  RunFor(a, 60000);
  EXPECT_EQ(a.Y, 10);
  a.SetSpeed(50);
  RunFor(a, 1000);
  EXPECT_EQ(a.Y, 60);
}

TEST_F(KitPathAnimation, FramesStopOnTheLastWithoutLoopWrapWithItAndRunBackwards) {
  TB_Animation a;
  int doneCount = 0, loops = 0;
  a.OnFramesDone = [&](int32_t) { ++doneCount; };
  a.OnLoop = [&](int32_t) { ++loops; };
  a.Setup(0, 3, 100, {5});  // draw mode 0: nothing drawn, frames still step
  a.StartAnimating();
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    qel_NowTime += 101;
    a.Update();
    seen.push_back(a.CurrentFrame);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(doneCount, 1);
  EXPECT_FALSE(a.Animating);

  a.Loop = true;
  a.Reverse = true;
  a.SetFrameOrder({7, 8, 9});
  a.Restart();
  seen.clear();
  for (int i = 0; i < 4; ++i) {
    qel_NowTime += 101;
    a.Update();
    seen.push_back(a.CurrentFrame);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, 1}));
  EXPECT_EQ(loops, 1);
}

}  // namespace
