// The wheel worker on its own: it hands over every group in the wheel's
// order, a stop during a run ends it before its next group and nothing
// comes after the stop has returned, and the frame thread's own appends
// interleave with the hand-overs without a race (this file also builds on
// its own under ThreadSanitizer).
#include <gtest/gtest.h>

#include <vector>

#include "features/tablegames/lotto/lotto_wheel.h"

namespace lotto_wheel_test {

LottoNumbers UsableWithout30() {
  LottoNumbers usable;
  for (uint8_t n = 1; n <= 49; ++n)
    if (n != 30) usable.push_back(n);
  return usable;
}

TEST(LottoWorker, HandsOverTheWholeWheelInOrder) {
  TB_AddComposeNums worker;
  worker.FKind = kWheelCompose;
  worker.FTake = 3;
  worker.FFirst = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  worker.FSecond = {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                    33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
  std::vector<LottoGroup> expected;
  EnumerateWheel(worker.FKind, worker.FFirst, worker.FSecond, worker.FTake,
                 [&](const LottoGroup& g) {
                   expected.push_back(g);
                   return true;
                 });
  ASSERT_EQ(expected.size(), 1330u * 1330u);
  worker.Resume();
  std::vector<LottoGroup> got;
  while (!worker.TakeGroups(got)) {
  }
  EXPECT_EQ(got, expected);
}

TEST(LottoWorker, AStopEndsTheRunAndNothingFollowsIt) {
  TB_AddComposeNums worker;
  worker.FKind = kWheelSmart;
  worker.FFirst = {30};
  worker.FSecond = UsableWithout30();
  worker.Resume();
  // The frame thread takes hand-overs and appends groups of its own (a
  // purchase report) between them.
  std::vector<LottoGroup> list, taken;
  for (int frame = 0; frame < 50; ++frame) {
    taken.clear();
    worker.TakeGroups(taken);
    list.insert(list.end(), taken.begin(), taken.end());
    list.push_back(LottoGroup{1, 2, 3, 4, 5, 6});
  }
  worker.Terminate();
  taken.clear();
  const bool ended = worker.TakeGroups(taken);
  // Whatever was handed over before the stop may still be taken; after
  // that the worker has ended and hands over nothing more.
  list.insert(list.end(), taken.begin(), taken.end());
  EXPECT_TRUE(ended || taken.empty());
  std::vector<LottoGroup> after;
  worker.TakeGroups(after);
  EXPECT_TRUE(after.empty());
  EXPECT_LE(list.size(), 1712304u + 50u);
}

}  // namespace lotto_wheel_test
