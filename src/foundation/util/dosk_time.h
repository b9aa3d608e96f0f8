#pragma once
// The mini-games' millisecond stopwatch, measured on the local wall clock:
// the moment of creation, a start mark in milliseconds since then, and a
// flag that lets the next Start take a new mark.
//
// Two ways of use: a periodic timer calls Start and then IsTimeUp every
// frame, so the event repeats about every n ms; a delay since a moment
// calls only IsTimeUp (from the creation mark 0, or after one Start), which
// stays true once it is, because the mark moves only with Start.
#include <cstdint>

class DOSKTime {
 public:
  DOSKTime();  // the creation moment is now, armed, mark 0

  // Milliseconds since creation, to the nearest whole one, as a 32-bit
  // signed count. Past about 24.8 days the count wraps round (modulo 2^32);
  // IsTimeUp takes its difference the same way, so a periodic timer of a
  // long-lived owner keeps firing across the wrap.
  int32_t Elapsed() const;
  // When armed, takes the elapsed time as the mark and disarms; otherwise
  // nothing, so that it can be called every frame.
  void Start();
  // True once the elapsed time minus the mark is at least n. The compare is
  // signed: with the clock set back the difference is negative and every
  // positive n answers false. A true answer re-arms the stopwatch but leaves
  // the mark where it is.
  bool IsTimeUp(int32_t n);

  double FCreated = 0;  // the local date and time of creation, in days
  int32_t FMark = 0;
  uint8_t FArmed = 1;
};
