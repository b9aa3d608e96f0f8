// Cells and screen points of the battle field: a cell is a 96 x 32 diamond;
// major steps go left-down, minor steps right-down on screen.
#include <cmath>
#include <cstdlib>

#include "battle/battle_records.h"
#include "battle/zarn.h"

void TZarn::CellToScreen(int major, int minor, int32_t w, int32_t h, int32_t ox, int32_t oy,
                         int32_t& x, int32_t& y) {
  x = ox + w / 2 + 48 * (minor - major) - 48;
  y = oy - h / 2 + 16 * (major + minor) + 16;
}

bool TZarn::ScreenToCell(int& major, int& minor, int32_t w, int32_t h, int32_t ox, int32_t oy,
                         int32_t x, int32_t y) {
  const double fx = x - ox, fy = y - oy;
  const auto estMinor = static_cast<int>(std::lround(fy / 32 + fx / 96 - w / 192.0 + h / 64.0));
  const auto estMajor = static_cast<int>(std::lround(fy / 16 + h / 32.0 - estMinor - 1));
  // The estimate and its neighbours: the one whose diamond centre is nearest
  // in the diamond's own measure wins; the estimate first on a tie.
  static constexpr int kTry[9][2] = {{0, 0},   {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                     {-1, -1}, {1, 1},  {-1, 1}, {1, -1}};
  int64_t best = -1;
  int bestMajor = 0, bestMinor = 0;
  for (const auto& t : kTry) {
    const int m = estMajor + t[0], n = estMinor + t[1];
    int32_t cx = 0, cy = 0;
    CellToScreen(m, n, w, h, ox, oy, cx, cy);
    // |dx| / 48 + |dy| / 16 <= 1, scaled by 48.
    const int64_t norm = std::llabs(int64_t{x} - cx) + 3 * std::llabs(int64_t{y} - cy);
    if (best < 0 || norm < best) {
      best = norm;
      bestMajor = m;
      bestMinor = n;
    }
  }
  if (best > 48 || bestMajor < 0 || bestMinor < 0 || bestMajor > kBattleCellMax ||
      bestMinor > kBattleCellMax)
    return false;
  major = bestMajor;
  minor = bestMinor;
  return true;
}
