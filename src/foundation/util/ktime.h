#pragma once
// The millisecond stopwatch of the battle and of the own role's timed states:
// a start time, a re-armable interval mark, and a second, independent timed
// period (start date, length, running flag) with a toggle byte and a frame
// counter that their owners read and write directly.
#include <cstdint>

class KTime {
 public:
  KTime();  // Create: the start is now, armed
  // Milliseconds since creation on the monotonic clock. The count is kept in
  // 64 bits, so it never turns negative or runs backwards: the platform tick
  // wraps every 49.7 days and a signed 32-bit count would overflow after
  // 24.8, while a stopwatch of the frame loop lives as long as the program.
  // Each read adds the tick's unsigned step since the previous read (its
  // owners read it every frame, far more often than once a wrap). The
  // 32-bit answer stops at INT32_MAX; the interval test works on the full
  // count, so a periodic stopwatch keeps firing past that.
  int32_t ElapsedMs() const;
  int64_t Elapsed64() const;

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
  int64_t FIntervalMark = 0;
  uint8_t FArmed = 1;
  uint8_t FToggle = 0;  // flipped by an owner for blinking
  uint8_t FFrame = 0;   // stepped by an owner to animate a picture

 private:
  mutable uint32_t FLastTick = 0;
  mutable int64_t FElapsed = 0;
};
