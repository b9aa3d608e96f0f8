#pragma once
// The battle state's millisecond stopwatch: a start time, an interval mark and
// an armed flag. The own role record keeps four of them; the battle rules
// complete the interval operations.
#include <cstdint>

class KTime {
 public:
  KTime();  // Create: the start is now, armed
  uint32_t ElapsedMs() const;

  // The interval timer (the own role's pill timers): started from the local
  // date and time, it has run out once more seconds than its length have
  // passed. The local clock is the platform's, replaceable in tests.
  void BeginInterval(int32_t seconds);
  bool IntervalExpired() const;
  void StopInterval() { FRunning = false; }
  bool FRunning = false;
  double FStartDate = 0;  // days
  int32_t FLengthSeconds = 0;

  uint32_t FStart = 0;
  uint32_t FIntervalMark = 0;
  uint8_t FArmed = 1;
};
