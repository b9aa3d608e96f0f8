#pragma once
// The figure and sprite rules are long lists of code ranges; one test for
// them all.
#include <cstdint>

namespace spritecodes {

// Whether v lies in [lo, hi], both ends included.
inline bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

}  // namespace spritecodes
