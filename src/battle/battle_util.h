#pragma once
// Small tests the battle rules share: a value among a list, a value in a
// range, the gun in hand; and the battle's pseudo-random step.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace battleutil {

inline bool In(int v, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

inline bool Between(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// How far a body of a size code's shape (its tens) reaches back from the
// cell it stands on, along each index; a shape without a reach covers its
// own cell only. The large bodies of kinds 50001..50005 reach further.
struct TBodyReach {
  uint8_t Major = 0, Minor = 0;
  bool Known = false;  // the shape is one with a reach of its own
};
inline TBodyReach BodyReachOfShape(int shape) {
  switch (shape) {
    case 3: return {2, 2, true};
    case 4: return {1, 1, true};
    case 5: return {2, 1, true};
    case 8: return {0, 7, true};
    case 9: return {0, 2, true};
    default: return {};
  }
}

// xorshift32: quick, and no two clients need to draw alike. The AI's draws
// and the screen shake each keep their own state.
inline uint32_t NextXorShift(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// The nearest of `count` candidates: distanceOf(i) gives a candidate's
// distance, or -1 to pass it over. A distance up to `best` wins, ties going
// to the later candidate; best ends as the winner's distance. -1 none.
template <typename DistanceOf>
int NearestWithin(int count, int& best, DistanceOf distanceOf) {
  int choice = -1;
  for (int i = 0; i < count; ++i) {
    const int d = distanceOf(i);
    if (d < 0 || d > best) continue;
    best = d;
    choice = i;
  }
  return choice;
}

inline bool IsGunInHand(uint16_t weapon) {
  return weapon >= 14901 && weapon <= 14911;
}

}  // namespace battleutil
