#pragma once
// The battle's general timer: a start instant on the monotonic clock, an
// elapsed-milliseconds query, a restart that also steps a cyclic counter (the
// gauge and tick timers read it as an animation step), and a text that the
// message handlers attach to the named countdown timers.
#include <cstdint>
#include <string>

class TGTime {
 public:
  TGTime() { Reset(); }
  // start := now, step := 1, counter := 0.
  void Reset();
  // Milliseconds since the start; a start that lies in the future (a clock
  // source set back) answers 1,000,000, so such a timer counts as long
  // expired rather than never.
  uint32_t ElapsedMs() const;
  // Restarts the interval and counts it: counter += step, back to 0 at 3000.
  void Advance();

  static constexpr uint32_t kClockBackMs = 1000000;
  static constexpr int32_t kCounterCycle = 3000;

  int32_t FCounter = 0;
  int32_t FStep = 1;
  uint32_t FStart = 0;
  std::string FText;
};
