#include "world/role/race_checkpoints.h"

#include <array>
#include <cstddef>

namespace {

using Route = std::array<RaceCheckpoint, kRaceCheckpoints>;

// The given openings of routes 1 and 2. The rest of each route is ours: a
// loop round a rectangle of the race map, 48-pixel aligned, its checkpoints
// taking the pictures 1..12 in turn and its last row the finish (picture 0).
// Route 1 runs all 75 rows; the shorter routes end early, their remaining
// rows empty.
constexpr RaceCheckpoint kOpenings[2][3] = {
    {{7392, 2352, 3}, {8688, 2064, 11}, {8208, 1680, 1}},
    {{6816, 2352, 9}, {5136, 2688, 11}, {3984, 1536, 8}}};
constexpr int kRouteLengths[kRaceRoutes] = {75, 25, 27, 28};

std::array<Route, kRaceRoutes> MakeTable() {
  std::array<Route, kRaceRoutes> table{};
  for (int r = 0; r < kRaceRoutes; ++r) {
    Route& route = table[static_cast<size_t>(r)];
    const int length = kRouteLengths[r];
    const int first = r < 2 ? 3 : 0;
    for (int k = 0; k < first; ++k) route[static_cast<size_t>(k)] = kOpenings[r][k];
    const int32_t left = 3600 + 480 * r, top = 1440 + 96 * r;
    const int32_t width = 5280 - 480 * r, height = 1344 - 96 * r;
    for (int k = first; k < length; ++k) {
      const int32_t t = (k * 4 * 1000) / length;  // 0..3999 along the loop
      const int side = t / 1000, along = t % 1000;
      int32_t x = left, y = top;
      if (side == 0) x = left + width * along / 1000;
      if (side == 1) x = left + width, y = top + height * along / 1000;
      if (side == 2) x = left + width - width * along / 1000, y = top + height;
      if (side == 3) y = top + height - height * along / 1000;
      const uint8_t picture = k == length - 1 ? 0 : static_cast<uint8_t>(1 + (k + r) % 12);
      route[static_cast<size_t>(k)] = RaceCheckpoint{x / 48 * 48, y / 48 * 48, picture};
    }
  }
  return table;
}

const std::array<Route, kRaceRoutes>& Table() {
  static const std::array<Route, kRaceRoutes> table = MakeTable();
  return table;
}

}  // namespace

const RaceCheckpoint& RaceCheckpointAt(int route, int checkpoint) {
  static const RaceCheckpoint kNone{};
  if (route < 1 || route > kRaceRoutes || checkpoint < 1 || checkpoint > kRaceCheckpoints)
    return kNone;
  return Table()[static_cast<size_t>(route - 1)][static_cast<size_t>(checkpoint - 1)];
}

int RaceRouteLength(int route) {
  return route >= 1 && route <= kRaceRoutes ? kRouteLengths[route - 1] : 0;
}
