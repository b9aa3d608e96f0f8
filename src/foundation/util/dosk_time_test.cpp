// The mini-games' stopwatch on a stepped local wall clock: the mark taken
// once, the delay that stays true, the clock set back, and the count past
// its 32 signed bits.
#include "foundation/util/dosk_time.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock.h"
#include "tests/support/wall_clock.h"

namespace {

class StepWall {
 public:
  explicit StepWall(int64_t start) : now(start) {
    plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(now); });
  }
  ~StepWall() { plat::SetLocalTimeSource({}); }
  StepWall(const StepWall&) = delete;
  StepWall& operator=(const StepWall&) = delete;
  int64_t now;
};

TEST(DOSKTime, CreateStoresTheMomentArmedWithMarkZeroAndElapsedCountsFromIt) {
  StepWall wall(13 * 3600000 + 5 * 60000 + 7 * 1000 + 250);  // 13:05:07.250
  DOSKTime t;
  EXPECT_DOUBLE_EQ(t.FCreated,
                   DaysSince1899(2026, 3, 2) + (13 * 3600000 + 5 * 60000 + 7250) / 86400000.0);
  EXPECT_EQ(t.FMark, 0);
  EXPECT_EQ(t.FArmed, 1);
  EXPECT_EQ(t.Elapsed(), 0);
  wall.now += 11 * 3600000 + 1;  // past midnight into the next day
  EXPECT_EQ(t.Elapsed(), 11 * 3600000 + 1);
}

TEST(DOSKTime, NeverStartedMeasuresFromCreationAndZeroIsUpAtOnce) {
  StepWall wall(5000);
  DOSKTime t;
  EXPECT_TRUE(t.IsTimeUp(0));
  wall.now += 2999;
  EXPECT_FALSE(t.IsTimeUp(3000));
  wall.now += 1;
  EXPECT_TRUE(t.IsTimeUp(3000));
  wall.now += 500;
  EXPECT_TRUE(t.IsTimeUp(3000)) << "without Start the mark never moves";
  EXPECT_EQ(t.FMark, 0);
}

TEST(DOSKTime, SecondStartKeepsTheFirstMarkAndATrueAnswerReArmsWithoutMovingIt) {
  StepWall wall(0);
  DOSKTime t;
  wall.now = 100;
  t.Start();
  EXPECT_EQ(t.FMark, 100);
  EXPECT_EQ(t.FArmed, 0);
  wall.now = 300;
  t.Start();  // still disarmed
  EXPECT_EQ(t.FMark, 100);
  wall.now = 499;
  EXPECT_FALSE(t.IsTimeUp(400));
  wall.now = 500;
  EXPECT_TRUE(t.IsTimeUp(400));
  EXPECT_EQ(t.FArmed, 1);
  EXPECT_EQ(t.FMark, 100) << "the true answer does not move the mark";
  wall.now = 520;
  t.Start();
  EXPECT_EQ(t.FMark, 520);
  wall.now = 919;
  EXPECT_FALSE(t.IsTimeUp(400));
  wall.now = 920;
  EXPECT_TRUE(t.IsTimeUp(400));
}

TEST(DOSKTime, AClockSetBackGivesANegativeDifferenceAndFalseForEveryPositiveN) {
  StepWall wall(10 * 3600000);
  DOSKTime t;
  wall.now += 5000;
  t.Start();
  wall.now -= 3600000;  // set back an hour
  EXPECT_LT(t.Elapsed(), 0);
  for (int32_t n : {1, 1000, 3000, 2147483647}) EXPECT_FALSE(t.IsTimeUp(n)) << n;
  EXPECT_EQ(t.FArmed, 0);
  EXPECT_TRUE(t.IsTimeUp(-3600000));
}

// Past 24.8 days the count wraps round in its 32 signed bits; a periodic
// timer, as the frame loop keeps for the program's life, keeps firing.
TEST(DOSKTime, APeriodicTimerKeepsFiringAcrossTheWrapOfTheCount) {
  StepWall wall(0);
  DOSKTime t;
  constexpr int64_t kMinute = 60000;
  wall.now = int64_t{2147483647} - 30000;  // half a minute before the wrap
  t.Start();
  wall.now += kMinute - 1;
  EXPECT_LT(t.Elapsed(), 0) << "the count has wrapped";
  EXPECT_FALSE(t.IsTimeUp(60000));
  wall.now += 1;
  EXPECT_TRUE(t.IsTimeUp(60000));
  t.Start();
  wall.now += kMinute;
  EXPECT_TRUE(t.IsTimeUp(60000));
}

}  // namespace
