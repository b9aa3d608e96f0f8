#pragma once
// Counting the pixels of one colour in a rectangle of a drawn frame: the
// pixel checks of the windows' tests.
#include <cstdint>

#include "platform/surface.h"

namespace testsupport {

// Pixels of `colour` in [x0, x1) x [y0, y1).
inline int CountColour(const plat::Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       uint16_t colour) {
  int n = 0;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) n += s.PixelAt(x, y) == colour;
  return n;
}

}  // namespace testsupport
