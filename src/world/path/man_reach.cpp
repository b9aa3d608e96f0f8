// Whether the own man could walk to another man: a flood over a 45 x 34
// window of walk cells holding both, grown from both ends at once, so a
// reachable man is usually found after half the waves of a one-sided flood.
// On the diamond floors the map view's floor reach answers.
#include <algorithm>
#include <cstdlib>

#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/path/walk_cells.h"

namespace {

constexpr int32_t kReachCols = 45;
constexpr int32_t kReachRows = 34;
constexpr uint8_t kReachFree = 0;
constexpr uint8_t kReachOwn = 1;
constexpr uint8_t kReachTarget = 2;
constexpr uint8_t kReachBlocked = 255;

// N, NE, E, SE, S, SW, W, NW.
constexpr int32_t kReachDCol[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kReachDRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

struct ReachCell {
  uint8_t Col, Row;
};

// Each side's lists hold the whole window, so no wave can overflow them.
struct ReachSide {
  ReachCell Front[kReachCols * kReachRows];
  ReachCell Wave[kReachCols * kReachRows];
  int32_t FrontCount = 0;
};

bool Flood(uint8_t grid[kReachCols][kReachRows], int32_t ownCol, int32_t ownRow, int32_t targetCol,
           int32_t targetRow) {
  static thread_local ReachSide sides[2];
  sides[0].FrontCount = sides[1].FrontCount = 1;
  sides[0].Front[0] = {static_cast<uint8_t>(ownCol), static_cast<uint8_t>(ownRow)};
  sides[1].Front[0] = {static_cast<uint8_t>(targetCol), static_cast<uint8_t>(targetRow)};
  for (int side = 0;; side ^= 1) {
    ReachSide& s = sides[side];
    const uint8_t mine = side == 0 ? kReachOwn : kReachTarget;
    const uint8_t other = side == 0 ? kReachTarget : kReachOwn;
    int32_t n = 0;
    for (int32_t i = 0; i < s.FrontCount; ++i)
      for (int k = 0; k < 8; ++k) {
        const int32_t c = s.Front[i].Col + kReachDCol[k], r = s.Front[i].Row + kReachDRow[k];
        if (c < 0 || r < 0 || c >= kReachCols || r >= kReachRows) continue;
        uint8_t& cell = grid[c][r];
        if (cell == other) return true;
        if (cell != kReachFree) continue;
        cell = mine;
        s.Wave[n++] = {static_cast<uint8_t>(c), static_cast<uint8_t>(r)};
      }
    if (n == 0) return false;
    std::copy(s.Wave, s.Wave + n, s.Front);
    s.FrontCount = n;
  }
}

bool ReachTest(const Tqel_Man& own, const Tqel_Man& target, bool shifted) {
  if (target.NowMap != own.NowMap) return false;
  const uint8_t kind = WalkSceneKind();
  if (kind == kWalkKindHeadquarters || kind == kWalkKindHouse) {
    if (qel_MapCtrl == nullptr || qel_MapDrawer == nullptr) return false;
    int32_t ou = 0, ov = 0, tu = 0, tv = 0;
    qel_MapDrawer->MapToFloorCell(own.FX, own.FY, ou, ov);
    qel_MapDrawer->MapToFloorCell(target.FX, target.FY, tu, tv);
    return qel_MapCtrl->CanReachDiamond(ou, ov, tu, tv);
  }
  // Other kinds than the cell maps have no cells to flood: no.
  const int32_t cell = WalkCellSize(kind);
  if (cell == 0) return false;
  const int32_t oc = own.FX / cell, orow = own.FY / cell;
  const int32_t tc = target.FX / cell, tr = target.FY / cell;
  if (oc == tc && orow == tr) return true;
  const int32_t dx = std::abs(oc - tc), dy = std::abs(orow - tr);
  if (dx > kReachCols - 2 || dy > kReachRows - 2) return false;
  int32_t originCol = std::min(oc, tc) - (kReachCols - 2 - dx) / 2;
  int32_t originRow = std::min(orow, tr) - (kReachRows - 2 - dy) / 2;
  if (shifted) {
    --originCol;
    --originRow;
  }
  const int32_t wc = oc - originCol, wr = orow - originRow;
  const int32_t wtc = tc - originCol, wtr = tr - originRow;
  // A shifted window can push a cell out of it: no flood from outside.
  if (wc < 0 || wr < 0 || wc >= kReachCols || wr >= kReachRows || wtc < 0 || wtr < 0 ||
      wtc >= kReachCols || wtr >= kReachRows)
    return false;
  uint8_t grid[kReachCols][kReachRows];
  for (int32_t c = 0; c < kReachCols; ++c)
    for (int32_t r = 0; r < kReachRows; ++r) {
      if (c == 0 || r == 0 || c == kReachCols - 1 || r == kReachRows - 1)
        grid[c][r] = kReachBlocked;
      else if (c == wc && r == wr)
        grid[c][r] = kReachOwn;
      else if (c == wtc && r == wtr)
        grid[c][r] = kReachTarget;
      else
        grid[c][r] =
            IsWalkCellBlocked(kind, originCol + c, originRow + r) ? kReachBlocked : kReachFree;
    }
  return Flood(grid, wc, wr, wtc, wtr);
}

}  // namespace

bool Tqel_ManManager::CanWalkToMan(int32_t roleId) {
  const Tqel_Man* man = GetMan(IndexOfMan(roleId));
  if (man == nullptr || MyRole == nullptr) return false;
  return ReachTest(*MyRole, *man, false);
}

bool Tqel_ManManager::CanReachMan(const Tqel_Man& man) {
  if (MyRole == nullptr) return false;
  return ReachTest(*MyRole, man, true);
}
