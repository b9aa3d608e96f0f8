// The battle stopwatch on a stepped platform tick: the mark taken once,
// the delay that stays true, and a stopwatch that lives longer than a signed
// 32-bit count of milliseconds and than one wrap of the platform tick.
#include "foundation/util/ktime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/clock.h"

namespace {

class StepTick {
 public:
  explicit StepTick(uint32_t start) : now(start) {
    plat::SetTickSource([this] { return now; });
  }
  ~StepTick() { plat::SetTickSource({}); }
  StepTick(const StepTick&) = delete;
  StepTick& operator=(const StepTick&) = delete;
  uint32_t now;
};

TEST(KTime, NeverStartedMeasuresFromCreationAndZeroIsUpAtOnce) {
  StepTick tick(5000);
  KTime t;
  EXPECT_TRUE(t.IntervalPassed(0));
  tick.now += 2999;
  EXPECT_FALSE(t.IntervalPassed(3000));
  tick.now += 1;
  EXPECT_TRUE(t.IntervalPassed(3000));
  tick.now += 500;
  EXPECT_TRUE(t.IntervalPassed(3000)) << "without Start the mark never moves";
}

TEST(KTime, SecondStartKeepsTheFirstMarkUntilTheTimeIsUp) {
  StepTick tick(0);
  KTime t;
  tick.now = 100;
  t.BeginInterval();
  tick.now = 300;
  t.BeginInterval();  // still disarmed: the mark stays at 100
  tick.now = 499;
  EXPECT_FALSE(t.IntervalPassed(400));
  tick.now = 500;
  EXPECT_TRUE(t.IntervalPassed(400));
  tick.now = 520;
  t.BeginInterval();  // re-armed by the true answer: a new mark
  tick.now = 919;
  EXPECT_FALSE(t.IntervalPassed(400));
  tick.now = 920;
  EXPECT_TRUE(t.IntervalPassed(400));
}

// Past 24.8 days the count would turn negative in 32 signed bits, and past
// 49.7 days the platform tick wraps; the elapsed time keeps growing and a
// periodic timer keeps firing across both.
TEST(KTime, ElapsedStaysMonotonicPastTheSignedLimitAndTheTickWrap) {
  StepTick tick(0xF0000000u);
  KTime t;
  constexpr int64_t kDay = 86400000;
  int64_t last = 0;
  for (int day = 1; day <= 60; ++day) {
    tick.now += static_cast<uint32_t>(kDay);
    const int64_t e = t.Elapsed64();
    EXPECT_EQ(e, day * kDay);
    EXPECT_GT(e, last);
    last = e;
    EXPECT_GE(t.ElapsedMs(), 0) << "day " << day;
  }
  EXPECT_EQ(t.ElapsedMs(), std::numeric_limits<int32_t>::max());
  t.BeginInterval();
  tick.now += 59999;
  EXPECT_FALSE(t.IntervalPassed(60000));
  tick.now += 1;
  EXPECT_TRUE(t.IntervalPassed(60000));
}

}  // namespace
