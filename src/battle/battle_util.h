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
