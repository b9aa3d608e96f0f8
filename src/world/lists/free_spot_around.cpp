// Where a follower (a child, a summoned creature) may stand around a point:
// eight points at one distance on the ground plane, tried in an order that
// starts behind the point's facing.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world/element_scene_view.h"
#include "world/lists/world_helpers.h"
#include "world/man/children.h"
#include "world/map_view/map_drawer.h"
#include "world/path/ground_view.h"
#include "world/world_services.h"

const uint8_t kFreeSpotOrder[8][8] = {
    {3, 5, 2, 6, 1, 7, 4, 0}, {5, 4, 6, 3, 7, 2, 0, 1}, {6, 5, 7, 4, 0, 3, 1, 2},
    {7, 6, 0, 5, 1, 4, 2, 3}, {7, 1, 6, 2, 5, 3, 0, 4}, {1, 0, 2, 7, 3, 6, 4, 5},
    {2, 1, 3, 0, 4, 7, 5, 6}, {2, 1, 3, 0, 4, 7, 5, 7},
};

namespace {

TGroundVec SpotToGround(int32_t x, int32_t y) {
  const TGroundVec v{static_cast<float>(x), static_cast<float>(y), 0};
  return qel_GroundView ? qel_GroundView->ViewToWorld(v) : v;
}

TGroundVec SpotToScreen(float x, float y) {
  const TGroundVec v{x, y, 0};
  return qel_GroundView ? qel_GroundView->WorldToView(v) : v;
}

void SpotFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) {
  if (qel_MapDrawer)
    qel_MapDrawer->MapToFloorCell(x, y, u, v);
  else
    u = v = -1;
}

// A floor line from the own child to the point, sampled every 6 px, that
// crosses no walled floor cell.
bool FloorLineClear(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  if (!qel_MapDrawer) return false;
  const int32_t dx = bx - ax, dy = by - ay;
  const int32_t steps = std::max(std::abs(dx), std::abs(dy)) / 6;
  for (int32_t i = 0; i <= steps; ++i) {
    const int32_t x = steps == 0 ? bx : ax + dx * i / steps;
    const int32_t y = steps == 0 ? by : ay + dy * i / steps;
    int32_t u = 0, v = 0;
    SpotFloorCell(x, y, u, v);
    if (qel_MapDrawer->IsFloorCellBlocked(u, v)) return false;
  }
  return true;
}

bool SpotAccepted(uint8_t kind, int32_t x, int32_t y) {
  switch (kind) {
    case 0: {
      const int32_t col = x / 16, row = y / 16;
      return col >= 1 && col <= 12800 && row >= 1 && row <= 9600 && qel_MapDrawer &&
             !qel_MapDrawer->IsBlockedCell(col, row);
    }
    case 1:
      return qel_ElementSceneView && !qel_ElementSceneView->IsBlocked(y / 20, x / 20);
    case 6:
    case 8: {
      // The line starts at the own child, wherever the spot is wanted for.
      const TMorv_ChildMan* own = qel_Children ? qel_Children->FOwnChild : nullptr;
      return own && FloorLineClear(own->FX, own->FY, x, y);
    }
    default:
      return false;
  }
}

}  // namespace

std::array<std::array<int32_t, 2>, 8> CandidatePointsAround(int32_t x, int32_t y,
                                                            int32_t distance) {
  const TGroundVec g = SpotToGround(x, y);
  const float gx = std::trunc(g.X), gy = std::trunc(g.Y);
  const float d = static_cast<float>(distance);
  const float e = std::nearbyint(std::sqrt(d * d / 2));
  const float ground[8][2] = {{gx, gy - d}, {gx - e, gy - e}, {gx - d, gy}, {gx - e, gy + e},
                              {gx, gy + d}, {gx + e, gy + e}, {gx + d, gy}, {gx + e, gy - e}};
  std::array<std::array<int32_t, 2>, 8> out{};
  for (size_t k = 0; k < 8; ++k) {
    const TGroundVec s = SpotToScreen(ground[k][0], ground[k][1]);
    out[k] = {static_cast<int32_t>(std::trunc(s.X)), static_cast<int32_t>(std::trunc(s.Y))};
  }
  return out;
}

bool FindFreeSpotAround(int32_t x, int32_t y, int32_t distance, uint8_t direction, int32_t& outX,
                        int32_t& outY) {
  const auto candidates = CandidatePointsAround(x, y, distance);
  const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
  const uint8_t* order = kFreeSpotOrder[direction & 7];
  for (int i = 0; i < 8; ++i) {
    const auto& c = candidates[order[i]];
    if (SpotAccepted(kind, c[0], c[1])) {
      outX = c[0];
      outY = c[1];
      return true;
    }
  }
  return false;
}
