#pragma once
// The battle state's millisecond stopwatch: a start time, an interval mark and
// an armed flag. The own role record keeps four of them; the battle rules
// complete the interval operations.
#include <cstdint>

class KTime {
 public:
  KTime();  // Create: the start is now, armed
  uint32_t ElapsedMs() const;

  uint32_t FStart = 0;
  uint32_t FIntervalMark = 0;
  uint8_t FArmed = 1;
};
