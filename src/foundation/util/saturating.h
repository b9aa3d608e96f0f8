#pragma once
// 32-bit arithmetic on values taken from outside (server messages, data
// files) that stops at the ends of the range instead of wrapping: a point or
// a sum far out of range stays far out of range, and no operation is
// undefined.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t SaturateInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
// A floating value held to the 32-bit range (NaN gives 0) before it becomes
// an integer: the conversion of a value out of range is undefined.
inline int32_t SaturateFromDouble(double v) {
  if (!(v == v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}
inline int32_t SatAdd32(int32_t a, int32_t b) {
  return SaturateInt32(int64_t{a} + b);
}
inline int32_t SatSub32(int32_t a, int32_t b) {
  return SaturateInt32(int64_t{a} - b);
}
inline int32_t SatMul32(int32_t a, int32_t b) {
  return SaturateInt32(int64_t{a} * b);
}
