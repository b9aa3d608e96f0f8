#include "features/tablegames/chance/ring_spin.h"

#include <gtest/gtest.h>

namespace {

struct TRunResult {
  uint32_t Elapsed = 0;
  uint32_t Steps = 0;
  bool PassedTargetEarly = false;
};

// Runs a spin on 20 ms frames from `start` (the clock may wrap) until it ends.
TRunResult RunSpin(uint8_t cells, uint8_t from, uint8_t target, uint32_t start) {
  TRingSpin spin;
  spin.FPos = from;
  spin.Start(target, start);
  TRunResult r;
  uint32_t now = start;
  for (int frame = 0; frame < 5000; ++frame) {
    now += 20;
    const uint8_t before = spin.FPos;
    const bool ended = spin.Step(cells, now);
    if (spin.FPos != before) ++r.Steps;
    if (!ended && spin.FPos == target && now - start <= kRingLeastRun) r.PassedTargetEarly = true;
    if (ended) {
      r.Elapsed = now - start;
      EXPECT_EQ(spin.FPos, target);
      return r;
    }
  }
  ADD_FAILURE() << "the spin never ended";
  return r;
}

TEST(RingSpin, RunsMoreThanTheLeastTimeThenCreepsOnToTheTarget) {
  struct Case {
    uint8_t cells, from, target;
    uint32_t start;
  };
  const Case cases[] = {
      {22, 1, 1, 500000},      // the lit cell is the target: a further lap at least
      {22, 1, 22, 500000},     // the cell before the start
      {22, 5, 9, 0xFFFFF000},  // the clock wraps during the run
      {18, 1, 1, 1000},        // the treasure wheel's ring
      {18, 17, 3, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << int(c.cells) << " cells " << int(c.from) << "->" << int(c.target));
    const TRunResult r = RunSpin(c.cells, c.from, c.target, c.start);
    EXPECT_GT(r.Elapsed, kRingLeastRun);
    // After the least time the light moves at 400 ms a cell: it reaches
    // the target within one more lap.
    EXPECT_LE(r.Elapsed, kRingLeastRun + 400u * (c.cells + 1) + 40);
    EXPECT_GE(r.Steps, c.cells);
    EXPECT_TRUE(r.PassedTargetEarly) << "the target is passed without stopping first";
  }
}

TEST(RingSpin, StepIntervalsSlowDownByElapsedTime) {
  const std::pair<uint32_t, uint32_t> cases[] = {{0, 10},     {1600, 10},  {1601, 50},
                                                 {2400, 50},  {2401, 100}, {2801, 150},
                                                 {3201, 200}, {3401, 400}};
  for (const auto& [elapsed, interval] : cases)
    EXPECT_EQ(RingStepInterval(elapsed), interval) << elapsed;
}

TEST(RingSpin, AtMostOneStepAFrame) {
  TRingSpin spin;
  spin.Start(5, 1000);
  // A long frame (the clock jumped) still moves the light one cell only.
  spin.Step(22, 2000);
  EXPECT_EQ(spin.FPos, 2);
  spin.FPos = 22;
  spin.Step(22, 2100);
  EXPECT_EQ(spin.FPos, 1) << "22 wraps to 1";
}

}  // namespace
