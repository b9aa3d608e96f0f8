#pragma once
// A small polygon region of the sea map (the sluice gates' hit areas, the
// headquarters' hexagon): a point lies inside when the polygon winds round
// it (non-zero winding). Pixels are tested at their centres, so a pixel is
// inside when most of it is, and no edge or corner can be ambiguous.
#include <cstdint>
#include <utility>
#include <vector>

struct TSeaPoint {
  int32_t X = 0, Y = 0;
};

class TSeaPolygon {
 public:
  TSeaPolygon() = default;
  explicit TSeaPolygon(std::vector<TSeaPoint> corners) : FCorners(std::move(corners)) {}
  bool Empty() const { return FCorners.size() < 3; }
  // The pixel (x, y) lies inside the region.
  bool Contains(int32_t x, int32_t y) const;
  // How often the outline winds round the pixel's centre (counter-clockwise
  // on the screen positive).
  int32_t WindingAround(int32_t x, int32_t y) const;
  const std::vector<TSeaPoint>& Corners() const { return FCorners; }

 private:
  std::vector<TSeaPoint> FCorners;
};
