#pragma once
// Clocks of the platform: the local calendar time with milliseconds (dates in
// log names and lines), a monotonic millisecond counter (the frame clock and
// every timer), and a sleep. Tests replace all three so that nothing sleeps.
#include <cstdint>
#include <functional>

namespace plat {

struct LocalTimeRec {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 0;  // 0 = Sunday
};

LocalTimeRec LocalTime();
// Milliseconds since an arbitrary start, wrapping at 2^32 like timeGetTime.
uint32_t TickMs();
void SleepMs(uint32_t ms);

// Test hooks: an empty function restores the real clock.
void SetLocalTimeSource(std::function<LocalTimeRec()> source);
void SetTickSource(std::function<uint32_t()> source);
void SetSleeper(std::function<void(uint32_t)> sleeper);
// Test equipment for whole-program runs: time moves only when the program
// sleeps, so the frame loop's 20 ms waits step every clock by 20 ms and a
// minute of play takes a minute, or what the frames take to compute when
// that is longer. It never runs ahead of the wall clock: while the program waits idly for a server
// that a loaded machine has not yet let answer, its empty frames would
// otherwise carry the game's time seconds past the answer, and a road's
// later steps would come before it.
//
// With pace given, the clock runs as fast as the frames are computed
// instead: after each step pace gets the new time and keeps the program
// until the server has caught up with it (platform/lockstep.h). A pace
// that answers false has lost its server; from then on the clock keeps to
// the wall clock again, counted from that moment. With wallPace as well
// the clock waits for the server and still never runs ahead of the wall
// clock: the end-to-end tests' pace, where the server's own timers keep to
// the wall clock while no answer can come a frame late.
void UseSteppedClock(std::function<bool(uint32_t nowMs)> pace = {}, bool wallPace = false);

}  // namespace plat
