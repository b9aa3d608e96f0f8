#include <gtest/gtest.h>

#include "battle/gtime.h"
#include "battle/jump_time_text.h"
#include "battle/battle_test_fixture.h"
#include "foundation/util/ktime.h"
#include "platform/codepage.h"

using battletest::SteppedTick;

TEST(BattleGTime, ElapsedFollowsTheClockAndAClockSetBackCountsAsExpired) {
  SteppedTick tick;
  TGTime t;
  tick.Step(250);
  EXPECT_EQ(t.ElapsedMs(), 250u);
  // A start in the future (the clock source went back an hour).
  tick.now -= 3600000;
  EXPECT_EQ(t.ElapsedMs(), 1000000u);
  tick.now += 3600000 + 10;
  EXPECT_EQ(t.ElapsedMs(), 260u) << "the timer itself was not touched";
}

TEST(BattleGTime, AdvanceCountsTheCycleOf3000AndRestarts) {
  SteppedTick tick;
  TGTime t;
  for (int i = 0; i < 2999; ++i) t.Advance();
  EXPECT_EQ(t.FCounter, 2999);
  tick.Step(40);
  t.Advance();
  EXPECT_EQ(t.FCounter, 0);
  EXPECT_EQ(t.ElapsedMs(), 0u) << "Advance restarts the interval";
  t.FStep = 7;
  t.FCounter = 2996;
  t.Advance();
  EXPECT_GE(t.FCounter, 0);
  EXPECT_LT(t.FCounter, 3000) << "a larger step stays inside the cycle";
  t.Reset();
  EXPECT_EQ(t.FCounter, 0);
  EXPECT_EQ(t.FStep, 1);
}

TEST(BattleKTime, IntervalMarksOnceAndRearmsAfterItPassed) {
  SteppedTick tick;
  KTime k;
  k.BeginInterval();  // t = 0
  tick.Step(60);
  k.BeginInterval();  // does not move the mark
  tick.Step(39);
  EXPECT_FALSE(k.IntervalPassed(100));  // t = 99
  tick.Step(1);
  EXPECT_TRUE(k.IntervalPassed(100));  // t = 100
  tick.Step(30);
  k.BeginInterval();  // t = 130: a new mark
  EXPECT_EQ(k.FIntervalMark, 130);
  tick.Step(99);
  EXPECT_FALSE(k.IntervalPassed(100));  // t = 229
  tick.Step(1);
  EXPECT_TRUE(k.IntervalPassed(100));  // t = 230
}

TEST(BattleKTime, WithoutBeginIntervalItMeasuresFromCreation) {
  SteppedTick tick;
  KTime k;
  tick.Step(49);
  EXPECT_FALSE(k.IntervalPassed(50));
  tick.Step(1);
  EXPECT_TRUE(k.IntervalPassed(50));
}

TEST(BattleJumpText, KindOneShowsTheCountdownForOneSecond) {
  SteppedTick tick;
  TJumpTimeText j;
  struct Case {
    int32_t seconds;
    const char* duration;
  } cases[] = {{90, "1分30秒"}, {3600, "1时"}, {90000, "1天1时"}};
  for (const Case& c : cases) {
    j.Start(1, c.seconds);
    std::string text = "old";
    j.GetText(text);
    EXPECT_EQ(plat::GbkToUtf8(text), std::string("模拟比武再过 ") + c.duration + " 即将结束");
  }
  EXPECT_TRUE(j.IsShowing());
  tick.Step(1000);
  EXPECT_TRUE(j.IsShowing());
  tick.Step(1);
  EXPECT_FALSE(j.IsShowing());
  EXPECT_EQ(j.Kind, 0) << "the first call after the second clears the banner";
  EXPECT_EQ(j.Seconds, 0);
}

TEST(BattleJumpText, OtherKindsShowWithoutTextAndZeroSecondsNeverShow) {
  SteppedTick tick;
  TJumpTimeText j;
  j.Start(2, 90);
  EXPECT_TRUE(j.IsShowing());
  std::string text = "kept";
  j.GetText(text);
  EXPECT_EQ(text, "kept");
  j.Start(1, 0);
  EXPECT_FALSE(j.IsShowing());
  EXPECT_EQ(j.Kind, 1) << "the fields stay until the next start";
  EXPECT_EQ(j.Showing, 1);
}
