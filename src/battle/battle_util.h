#pragma once
// Small tests the battle rules share: a value among a list, a value in a
// range, the gun in hand.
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

inline bool IsGunInHand(uint16_t weapon) {
  return weapon >= 14901 && weapon <= 14911;
}

}  // namespace battleutil
