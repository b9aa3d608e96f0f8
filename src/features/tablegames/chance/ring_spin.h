#pragma once
// The light's run around a ring of N prize cells (1..N) towards a target
// cell: fast at first, then slower, never stopping before 3.4 seconds,
// and then creeping on at 400 ms a cell until it reaches the target. The
// ring slot machine and both prize wheels run it once a frame while they
// spin. Times are unsigned differences of the millisecond clock, so the
// run survives the clock's wrap.
#include <cstdint>

struct TRingSpin {
  uint8_t FPos = 1;     // the lit cell
  uint8_t FTarget = 0;  // 0 before the first spin
  uint32_t FLastStep = 0;
  uint32_t FStartTime = 0;

  // A run towards `target` starts now.
  void Start(uint8_t target, uint32_t now);
  // One frame of the run on a ring of `cells`: at most one step; true when
  // the run ends in this frame (the light stands on the target).
  bool Step(uint8_t cells, uint32_t now);
};

// The step interval after `elapsed` ms of a run.
uint32_t RingStepInterval(uint32_t elapsed);

// The least time a run lasts before it may stop on its target.
constexpr uint32_t kRingLeastRun = 3400;
