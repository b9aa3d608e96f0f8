// Where followers, NPCs and monsters may stand: the occupancy grid and its
// ring search on the cell maps, the walkable-cell correction of the world
// map, and the short reach and spot searches of the diamond floors.
#include <algorithm>
#include <cstdlib>

#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/path/walk_cells.h"

namespace {

constexpr int32_t kGridHalf = 50;
constexpr int16_t kGridBlocked = -1;
constexpr int16_t kGridTarget = -2;
constexpr int16_t kGridTaken = -3;

// Cell offsets tried around a walled world-map cell, nearest first.
constexpr int32_t kWalkableOffsets[28][2] = {
    {1, 0},  {0, -1}, {-1, 0}, {0, 1},   {1, 1},  {1, -1},  {-1, 1},  {-1, -1}, {2, 0},  {0, -2},
    {-2, 0}, {0, 2},  {2, 1},  {2, -1},  {1, -2}, {-1, -2}, {-2, -1}, {-2, 1},  {-1, 2}, {1, 2},
    {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},  {0, -3},  {-3, 0},  {0, 3}};

// The 8 neighbours of the floor searches, as (du, dv).
constexpr int32_t kFloorDU[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kFloorDV[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
// The neighbours a point on a walled floor cell may move to.
constexpr int32_t kFreeFloorOffsets[8][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1},
                                             {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

constexpr int32_t kReachWindow = 28;
constexpr int32_t kSpotWindow = 6;

bool FloorBlocked(int32_t u, int32_t v) {
  return qel_MapDrawer == nullptr || qel_MapDrawer->IsFloorCellBlocked(u, v);
}

void ToFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) {
  if (qel_MapDrawer)
    qel_MapDrawer->MapToFloorCell(x, y, u, v);
  else
    u = v = -1;
}

}  // namespace

// A build does not clear the 101 x 101 cells: a cell whose stamp is of an
// earlier build reads as free (0) until its wall is looked up. Builds count
// in twos: stamp FGridBuild is a cell read in this build, FGridBuild + 1 a
// cell that holds a man's walk target of this build, its wall not read yet.
void Tqel_MapCtrl::StartGrid(int32_t col0, int32_t row0, uint8_t wallKind) {
  FGridCol = col0;
  FGridRow = row0;
  FGridWallKind = wallKind;
  FGridBuild += 2;
  if (FGridBuild < 2) {
    for (auto& column : FGridWallsRead) column.fill(0);
    FGridBuild = 2;
  }
}

void Tqel_MapCtrl::MarkGridTarget(int32_t gc, int32_t gr) {
  FGrid[static_cast<size_t>(gc)][static_cast<size_t>(gr)] = kGridTarget;
  FGridWallsRead[static_cast<size_t>(gc)][static_cast<size_t>(gr)] = FGridBuild + 1;
}

int16_t Tqel_MapCtrl::GridAt(int32_t gc, int32_t gr) const {
  int16_t& v = FGrid[static_cast<size_t>(gc)][static_cast<size_t>(gr)];
  uint32_t& read = FGridWallsRead[static_cast<size_t>(gc)][static_cast<size_t>(gr)];
  if (read != FGridBuild) {
    if (read != FGridBuild + 1) v = 0;
    read = FGridBuild;
    // A wall outweighs a man's walk target on the same cell.
    if (FGridWallKind != kGridNoWalls &&
        IsWalkCellBlocked(FGridWallKind, FGridCol + gc, FGridRow + gr))
      v = kGridBlocked;
  }
  return v;
}

void Tqel_MapCtrl::BuildOccupancyGrid(int32_t col0, int32_t row0) {
  const uint8_t kind = WalkSceneKind();
  const int32_t c = WalkCellSize(kind);
  StartGrid(col0, row0, c == 0 ? kGridNoWalls : kind);
  if (c == 0) return;
  if (qel_Mans && qel_Mans->MyRole) {
    const uint16_t map = qel_Mans->MyRole->NowMap;
    const int32_t left = col0 * c, top = row0 * c;
    const int32_t right = (col0 + kGridSize) * c, bottom = (row0 + kGridSize) * c;
    for (int i = 0; i < qel_Mans->FManCount; ++i) {
      const Tqel_Man* man = qel_Mans->GetMan(i);
      if (!man || man->NowMap != map) continue;
      if (man->FTargetX < left || man->FTargetX >= right || man->FTargetY < top ||
          man->FTargetY >= bottom)
        continue;
      MarkGridTarget(man->FTargetX / c - col0, man->FTargetY / c - row0);
    }
  }
}

void Tqel_MapCtrl::BuildOccupancyAroundOwnMan() {
  const uint8_t kind = WalkSceneKind();
  const int32_t c = WalkCellSize(kind);
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (c == 0 || own == nullptr) {
    StartGrid(FGridCol, FGridRow, kGridNoWalls);
    return;
  }
  StartGrid(own->FX / c - kGridHalf, own->FY / c - kGridHalf, kind);
  const int32_t left = FGridCol * c, top = FGridRow * c;
  const int32_t right = left + kGridSize * c, bottom = top + kGridSize * c;
  for (int i = 0; i < qel_Mans->FManCount; ++i) {
    const Tqel_Man* man = qel_Mans->GetMan(i);
    if (!man || man == own || man->NowMap != own->NowMap) continue;
    if (man->FTargetX < left || man->FTargetX >= right || man->FTargetY < top ||
        man->FTargetY >= bottom)
      continue;
    MarkGridTarget(man->FTargetX / c - FGridCol, man->FTargetY / c - FGridRow);
  }
}

void Tqel_MapCtrl::FindFreeCellOnRing(int32_t col, int32_t row, int32_t r) {
  FSpotCount = 0;
  auto tryCell = [&](int32_t mc, int32_t mr) {
    const int32_t gc = mc - FGridCol, gr = mr - FGridRow;
    if (gc < 0 || gr < 0 || gc >= kGridSize || gr >= kGridSize) return false;
    if (GridAt(gc, gr) < 0) return false;
    FSpots[0] = {gc, gr};
    FSpotCount = 1;
    return true;
  };
  // Top edge rightwards, left edge downwards, bottom edge leftwards, right
  // edge upwards.
  for (int32_t c = col - r; c <= col + r - 1; ++c)
    if (tryCell(c, row - r)) return;
  for (int32_t rr = row - r + 1; rr <= row + r; ++rr)
    if (tryCell(col - r, rr)) return;
  for (int32_t c = col + r; c >= col - r + 1; --c)
    if (tryCell(c, row + r)) return;
  for (int32_t rr = row + r - 1; rr >= row - r; --rr)
    if (tryCell(col + r, rr)) return;
}

bool Tqel_MapCtrl::FindFreeSpot(int32_t& x, int32_t& y, int32_t rings) {
  const int32_t c = WalkCellSize(WalkSceneKind());
  if (c == 0) return true;
  const int32_t col = x / c, row = y / c;
  BuildOccupancyGrid(col - kGridHalf, row - kGridHalf);
  for (int32_t r = 1; r <= rings; ++r) {
    FindFreeCellOnRing(col, row, r);
    if (FSpotCount == 0) continue;
    x = (FSpots[0][0] + FGridCol) * c + x % c;
    y = (FSpots[0][1] + FGridRow) * c + y % c;
    return true;
  }
  return false;
}

bool Tqel_MapCtrl::FindFreeSpotForFollower(int32_t& x, int32_t& y, int32_t rings) {
  const int32_t c = WalkCellSize(WalkSceneKind());
  if (c == 0) return true;
  const int32_t col = x / c, row = y / c;
  const int32_t gc = col - FGridCol, gr = row - FGridRow;
  if (gc < 0 || gr < 0 || gc >= kGridSize || gr >= kGridSize) return true;
  if (GridAt(gc, gr) >= 0) {
    FGrid[static_cast<size_t>(gc)][static_cast<size_t>(gr)] = kGridTaken;
    return true;
  }
  for (int32_t r = 1; r <= rings; ++r) {
    FindFreeCellOnRing(col, row, r);
    if (FSpotCount == 0) continue;
    x = (FSpots[0][0] + FGridCol) * c + x % c;
    y = (FSpots[0][1] + FGridRow) * c + y % c;
    FGrid[static_cast<size_t>(FSpots[0][0])][static_cast<size_t>(FSpots[0][1])] = kGridTaken;
    break;
  }
  return true;
}

void Tqel_MapCtrl::NearestWalkableCell(int32_t& x, int32_t& y) {
  const int32_t col = x / kWorldWalkCell, row = y / kWorldWalkCell;
  if (!IsWorldCellBlocked(col, row)) return;
  for (const auto& d : kWalkableOffsets) {
    if (IsWorldCellBlocked(col + d[0], row + d[1])) continue;
    x = (col + d[0]) * kWorldWalkCell + kWorldWalkCell / 2;
    y = (row + d[1]) * kWorldWalkCell + kWorldWalkCell / 2;
    return;
  }
}

bool Tqel_MapCtrl::CanReachDiamond(int32_t fromU, int32_t fromV, int32_t toU, int32_t toV) {
  if (fromU == toU && fromV == toV) return true;
  if (FloorBlocked(fromU, fromV) || FloorBlocked(toU, toV)) return false;
  const int32_t du = std::abs(fromU - toU), dv = std::abs(fromV - toV);
  if (du > kReachWindow - 1 || dv > kReachWindow - 1) return false;
  const int32_t u0 = std::min(fromU, toU) - (kReachWindow - du) / 2;
  const int32_t v0 = std::min(fromV, toV) - (kReachWindow - dv) / 2;
  int8_t window[kReachWindow][kReachWindow];
  for (int32_t a = 0; a < kReachWindow; ++a)
    for (int32_t b = 0; b < kReachWindow; ++b) window[a][b] = FloorBlocked(u0 + a, v0 + b) ? -1 : 0;
  // Each frontier holds at most every window cell once.
  struct Cell {
    int8_t U, V;
  };
  Cell fronts[4][kReachWindow * kReachWindow];
  Cell* from = fronts[0];
  Cell* fromNext = fronts[1];
  Cell* to = fronts[2];
  Cell* toNext = fronts[3];
  int32_t fromCount = 1, toCount = 1;
  from[0] = {static_cast<int8_t>(fromU - u0), static_cast<int8_t>(fromV - v0)};
  to[0] = {static_cast<int8_t>(toU - u0), static_cast<int8_t>(toV - v0)};
  window[from[0].U][from[0].V] = 1;
  window[to[0].U][to[0].V] = 2;
  // One wave of a side; 1 when it met the other side, -1 when it ran
  // empty, 0 otherwise.
  auto wave = [&](Cell*& front, Cell*& next, int32_t& count, int8_t mine, int8_t other) {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i)
      for (int k = 0; k < 8; ++k) {
        const int32_t u = front[i].U + kFloorDU[k], v = front[i].V + kFloorDV[k];
        if (u < 0 || v < 0 || u >= kReachWindow || v >= kReachWindow) continue;
        int8_t& cell = window[u][v];
        if (cell == other) return 1;
        if (cell != 0) continue;
        cell = mine;
        next[n++] = {static_cast<int8_t>(u), static_cast<int8_t>(v)};
      }
    std::swap(front, next);
    count = n;
    return n == 0 ? -1 : 0;
  };
  for (;;) {
    int r = wave(from, fromNext, fromCount, 1, 2);
    if (r != 0) return r > 0;
    r = wave(to, toNext, toCount, 2, 1);
    if (r != 0) return r > 0;
  }
}

bool Tqel_MapCtrl::FindDiamondSpotNear(int32_t& x, int32_t& y, int32_t leaderX, int32_t leaderY) {
  int32_t wu = 0, wv = 0, lu = 0, lv = 0;
  ToFloorCell(x, y, wu, wv);
  ToFloorCell(leaderX, leaderY, lu, lv);
  if (wu == lu && wv == lv) return true;
  if (std::abs(wu - lu) > kSpotWindow - 1 || std::abs(wv - lv) > kSpotWindow - 1) return false;
  const int32_t u0 = std::min(wu, lu), v0 = std::min(wv, lv);
  int8_t window[kSpotWindow][kSpotWindow] = {};
  window[wu - u0][wv - v0] = -2;
  window[lu - u0][lv - v0] = 1;
  for (int32_t a = 0; a < kSpotWindow; ++a)
    for (int32_t b = 0; b < kSpotWindow; ++b)
      if (FloorBlocked(u0 + a, v0 + b)) window[a][b] = -1;
  if (window[lu - u0][lv - v0] == 1) {
    // At most six rounds of spreading from the leader.
    for (int8_t step = 2; step <= 7; ++step) {
      bool grew = false;
      for (int32_t a = 0; a < kSpotWindow; ++a)
        for (int32_t b = 0; b < kSpotWindow; ++b) {
          if (window[a][b] != step - 1) continue;
          for (int k = 0; k < 8; ++k) {
            const int32_t u = a + kFloorDU[k], v = b + kFloorDV[k];
            if (u < 0 || v < 0 || u >= kSpotWindow || v >= kSpotWindow) continue;
            if (window[u][v] == -2) return true;
            if (window[u][v] != 0) continue;
            window[u][v] = step;
            grew = true;
          }
        }
      if (!grew) break;
    }
  }
  int32_t best = -1, bestU = 0, bestV = 0;
  for (int32_t a = 0; a < kSpotWindow; ++a)
    for (int32_t b = 0; b < kSpotWindow; ++b) {
      if (window[a][b] <= 0) continue;
      const int32_t d = std::abs(u0 + a - wu) + std::abs(v0 + b - wv);
      if (best < 0 || d < best) {
        best = d;
        bestU = u0 + a;
        bestV = v0 + b;
      }
    }
  if (best < 0) return false;
  const int32_t du = bestU - wu, dv = bestV - wv;
  x += 48 * du + 16 * dv;
  y += -48 * du + 16 * dv;
  return true;
}

void Tqel_MapCtrl::NearestFreeDiamondCell(int32_t& x, int32_t& y) {
  int32_t u = 0, v = 0;
  ToFloorCell(x, y, u, v);
  if (!FloorBlocked(u, v) || qel_MapDrawer == nullptr) return;
  int32_t best = 1000, bx = x, by = y;
  for (const auto& d : kFreeFloorOffsets) {
    if (FloorBlocked(u + d[0], v + d[1])) continue;
    int32_t px = 0, py = 0;
    qel_MapDrawer->FloorCellToMap(u + d[0], v + d[1], px, py);
    const int32_t dist = std::abs(px - x) + std::abs(py - y);
    if (dist < best) {
      best = dist;
      bx = px;
      by = py;
    }
  }
  x = bx;
  y = by;
}
