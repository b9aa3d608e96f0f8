#include "world/path/floor_walk.h"

#include <cstdlib>

#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/path/find_path.h"

namespace {

// Points along a line are sampled this far apart.
constexpr int32_t kFloorSample = 6;
// The finder's window starts this many floor columns before the view's
// top-left cell, so that points left of the view are reached too.
constexpr int32_t kWindowColumnsLeft = 9;

void FloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) {
  if (qel_MapDrawer)
    qel_MapDrawer->MapToFloorCell(x, y, u, v);
  else
    u = v = -1;
}

void FloorCentre(int32_t u, int32_t v, int32_t& x, int32_t& y) {
  if (qel_MapDrawer)
    qel_MapDrawer->FloorCellToMap(u, v, x, y);
  else
    x = y = 0;
}

bool FloorPointBlocked(int32_t x, int32_t y) {
  int32_t u = 0, v = 0;
  FloorCell(x, y, u, v);
  return qel_MapDrawer == nullptr || qel_MapDrawer->IsFloorCellBlocked(u, v);
}

// Calls visit on points kFloorSample px apart along the longer axis from A
// towards B (A left out) until it answers false.
template <class Visit>
void SampleFloorLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, Visit visit) {
  const int32_t dx = bx - ax, dy = by - ay;
  const bool alongY = std::abs(dx) < std::abs(dy);
  const int32_t span = alongY ? dy : dx;
  if (span == 0) return;
  for (int32_t i = 1; i <= std::abs(span) / kFloorSample; ++i) {
    const int32_t m = span < 0 ? -kFloorSample * i : kFloorSample * i;
    const bool go = alongY ? visit(ax + dx * m / dy, ay + m) : visit(ax + m, ay + dy * m / dx);
    if (!go) return;
  }
}

bool IsLineWalkable(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  bool clear = true;
  SampleFloorLine(ax, ay, bx, by, [&](int32_t x, int32_t y) {
    clear = !FloorPointBlocked(x, y);
    return clear;
  });
  return clear;
}

// The waypoints of a found path: a turning point is kept only where the
// straight line from the last kept point would cross a blocked cell.
void BuildDiamondWaypoints(Tqel_FindDiamondPath& f, int32_t fromX, int32_t fromY, int32_t originU,
                     int32_t originV, int32_t x, int32_t y) {
  f.ClearWaypoints();
  int32_t cu = 0, cv = 0, lastX = 0, lastY = 0;
  FloorCell(fromX, fromY, cu, cv);
  FloorCentre(cu, cv, lastX, lastY);
  for (int32_t i = f.TurnCount() - 1; i >= 1; --i) {
    const TDiamondCell& t = f.TurnAt(i);
    int32_t px = 0, py = 0;
    FloorCentre(t.Row + originU, t.Col + originV, px, py);
    if (!IsLineWalkable(fromX, fromY, px, py)) {
      f.AddWaypoint(lastX, lastY);
      fromX = lastX;
      fromY = lastY;
    }
    lastX = px;
    lastY = py;
  }
  if (!IsLineWalkable(fromX, fromY, x, y)) f.AddWaypoint(lastX, lastY);
  f.AddWaypoint(x, y);
}

// No path: one waypoint, the last free sample of the straight line.
void BuildStraightWaypoint(Tqel_FindDiamondPath& f, int32_t fromX, int32_t fromY, int32_t x,
                           int32_t y) {
  f.ClearWaypoints();
  SampleFloorLine(fromX, fromY, x, y, [&](int32_t sx, int32_t sy) {
    if (FloorPointBlocked(sx, sy)) return false;
    f.SetOnlyWaypoint(sx, sy);
    return true;
  });
}

}  // namespace

bool PlanFloorWalk(Tqel_FindDiamondPath& f, int32_t fromX, int32_t fromY, int32_t x, int32_t y) {
  int32_t ou = 0, ov = 0, tu = 0, tv = 0;
  FloorCell(fromX, fromY, ou, ov);
  FloorCell(x, y, tu, tv);
  if (ou == tu && ov == tv) return false;
  int32_t originU = 0, originV = 0;
  FloorCell(qel_MapCtrl ? qel_MapCtrl->FViewX : 0, qel_MapCtrl ? qel_MapCtrl->FViewY : 0, originU,
            originV);
  originV -= kWindowColumnsLeft;
  f.Reset();
  for (int32_t r = 0; r < f.Rows(); ++r)
    for (int32_t c = 0; c < f.Columns(); ++c)
      f.SetCell(
          r, c,
          qel_MapDrawer == nullptr || qel_MapDrawer->IsFloorCellBlocked(originU + r, originV + c)
              ? 1
              : 0);
  if (f.FindPath(ou - originU, ov - originV, tu - originU, tv - originV))
    BuildDiamondWaypoints(f, fromX, fromY, originU, originV, x, y);
  else
    BuildStraightWaypoint(f, fromX, fromY, x, y);
  return true;
}
