#include "features/sea/sea_polygon.h"

#include <cstddef>

int32_t TSeaPolygon::WindingAround(int32_t x, int32_t y) const {
  if (Empty()) return 0;
  // Everything doubled: the centre (2x + 1, 2y + 1) is odd and the corners
  // even, so the centre never lies on an edge or level with a corner.
  const int64_t px = 2 * int64_t{x} + 1, py = 2 * int64_t{y} + 1;
  int32_t winding = 0;
  const size_t n = FCorners.size();
  for (size_t i = 0; i < n; ++i) {
    const TSeaPoint& a = FCorners[i];
    const TSeaPoint& b = FCorners[(i + 1) % n];
    const int64_t ax = 2 * int64_t{a.X}, ay = 2 * int64_t{a.Y};
    const int64_t bx = 2 * int64_t{b.X}, by = 2 * int64_t{b.Y};
    // Which side of the edge a to b the centre lies on.
    const int64_t side = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
    if (ay < py && by > py && side > 0) ++winding;
    else if (ay > py && by < py && side < 0) --winding;
  }
  return winding;
}

bool TSeaPolygon::Contains(int32_t x, int32_t y) const {
  return WindingAround(x, y) != 0;
}
