#pragma once
// The millisecond stopwatch of the battle and of the own role's timed states:
// a start time, a re-armable interval mark, and a second, independent timed
// period (start date, length, running flag) with a toggle byte and a frame
// counter that their owners read and write directly.
#include <cstdint>

class KTime {
 public:
  KTime();  // Create: the start is now, armed
  // Milliseconds since creation on the monotonic clock.
  int32_t ElapsedMs() const;

  // Marks the start of an interval when armed; otherwise nothing, so that it
  // can be called every frame.
  void BeginInterval();
  // True once ms have passed since the mark; it then re-arms, so the next
  // BeginInterval marks a new interval.
  bool IntervalPassed(int32_t ms);

  // The timed period (the own role's pill timers): marks an interval, then
  // starts the period from the local date and time; it has run out once more
  // seconds than its length have passed. The local clock is the platform's,
  // replaceable in tests.
  void BeginInterval(int32_t seconds);
  bool IntervalExpired() const;
  void StopInterval() { FRunning = false; }
  bool FRunning = false;
  double FStartDate = 0;  // days
  int32_t FLengthSeconds = 0;

  uint32_t FStart = 0;
  int32_t FIntervalMark = 0;
  uint8_t FArmed = 1;
  uint8_t FToggle = 0;  // flipped by an owner for blinking
  uint8_t FFrame = 0;   // stepped by an owner to animate a picture
};
