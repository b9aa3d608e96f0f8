// The stepped clock of whole-program runs when it is paced by a server:
// it runs as fast as it is stepped, tells the pace each new time, and once
// the pace has lost its server keeps to the wall clock again from that
// moment on, not from the program's start, which it is far ahead of.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

class PacedClock : public ::testing::Test {
 protected:
  void TearDown() override {
    plat::SetTickSource({});
    plat::SetSleeper({});
    plat::SetLocalTimeSource({});
  }
};

}  // namespace

TEST_F(PacedClock, RunsAheadOfTheWallClockAndFallsBackFromWhereItStands) {
  std::vector<uint32_t> told;
  bool serverThere = true;
  plat::UseSteppedClock([&](uint32_t nowMs) {
    told.push_back(nowMs);
    return serverThere;
  });
  const uint32_t start = plat::TickMs();
  const plat::LocalTimeRec startDate = plat::LocalTime();
  const auto wallStart = std::chrono::steady_clock::now();
  // An hour of frames in no time: nothing holds the clock to the wall.
  for (int i = 0; i < 180000; ++i) plat::SleepMs(20);
  EXPECT_LT(std::chrono::steady_clock::now() - wallStart, std::chrono::seconds(30));
  EXPECT_EQ(plat::TickMs() - start, 3600000u);
  ASSERT_EQ(told.size(), 180000u);
  EXPECT_EQ(told.front(), start + 20);
  EXPECT_EQ(told.back(), start + 3600000u);
  // The calendar moves with it.
  const plat::LocalTimeRec date = plat::LocalTime();
  EXPECT_EQ((date.hour - startDate.hour + 24) % 24, 1);

  // The server gone: the pace is asked once more and never again, and the
  // clock holds to the wall from here: a wait of nothing does not make up
  // the hour it is ahead.
  serverThere = false;
  plat::SleepMs(20);
  const auto fallback = std::chrono::steady_clock::now();
  plat::SleepMs(0);
  plat::SleepMs(0);
  EXPECT_LT(std::chrono::steady_clock::now() - fallback, std::chrono::seconds(30));
  EXPECT_EQ(told.size(), 180001u);
  EXPECT_EQ(plat::TickMs() - start, 3600020u);
}
