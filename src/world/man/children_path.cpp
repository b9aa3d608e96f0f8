// The own child following its parent: each walk of the own man sends the
// child to a free spot beside the walk's end, along a path of its own round
// blocked cells. The child has finders of its own, so its planning never
// disturbs the legs the own man still has to walk. Children of other
// players do not plan: they walk straight after their parents.
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "world/lists/world_helpers.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/item_npc_service.h"
#include "world/map_view/map_drawer.h"
#include "world/path/find_path.h"
#include "world/path/floor_walk.h"
#include "world/path/walk_cells.h"
#include "world/world_services.h"

namespace {

constexpr int32_t kFollowSpot = 60;
constexpr int32_t kHouseFollowSpot = 40;

int32_t ChildCellCentre(int32_t cell, int32_t size) {
  return cell * size + size / 2;
}

enum class ChildLeg { Walk, Boat };

void StartChildLeg(TMorv_ChildMan& c, ChildLeg leg, int32_t x, int32_t y) {
  if (leg == ChildLeg::Boat)
    c.BoatWalkTo(x, y);
  else
    c.WalkTo(x, y);
}

struct ChildGrid {
  Tqel_FindPath* Finder;
  int32_t Cell;
  uint8_t Kind;
  bool BlockItemNpcs;
  ChildLeg Leg;
};

}  // namespace

void TMorv_ChildManager::OwnChildFollow(int32_t x, int32_t y, uint8_t direction) {
  if (!FOwnChild || FOwnChild->FState != kChildWithParent) return;
  switch (WalkSceneKind()) {
    case kWalkKindWorld:
      OwnChildFollowOnGround(x, y, direction);
      break;
    case kWalkKindScene:
      OwnChildFollowDirect(x, y, direction);
      break;
    case kWalkKindHeadquarters:
    case kWalkKindHouse:
      OwnChildFollowOnDiamond(x, y, direction);
      break;
    default:
      break;
  }
}

void TMorv_ChildManager::OwnChildFollowAtSea(int32_t x, int32_t y, uint8_t direction) {
  if (!FOwnChild) return;
  int32_t sx = x, sy = y;
  if (!FindFreeSpotAround(x, y, kFollowSpot, direction, sx, sy)) {
    sx = x;
    sy = y;
  }
  OwnChildPathAtSea(sx, sy);
}

void TMorv_ChildManager::OwnChildFollowOnGround(int32_t x, int32_t y, uint8_t direction) {
  int32_t sx = 0, sy = 0;
  // No free spot beside the end point: the child stays.
  if (FindFreeSpotAround(x, y, kFollowSpot, direction, sx, sy)) OwnChildPathOnGround(sx, sy);
}

void TMorv_ChildManager::OwnChildFollowDirect(int32_t x, int32_t y, uint8_t direction) {
  int32_t sx = 0, sy = 0;
  if (FOwnChild && FindFreeSpotAround(x, y, kFollowSpot, direction, sx, sy))
    FOwnChild->WalkTo(sx, sy);
}

void TMorv_ChildManager::OwnChildFollowOnDiamond(int32_t x, int32_t y, uint8_t direction) {
  const int32_t distance = WalkSceneKind() == kWalkKindHouse ? kHouseFollowSpot : kFollowSpot;
  int32_t sx = 0, sy = 0;
  if (!FindFreeSpotAround(x, y, distance, direction, sx, sy)) {
    sx = x;
    sy = y;
  }
  OwnChildPathOnDiamond(sx, sy);
}

namespace {

// The grid walk of the own child: the window starts at the cell of the
// view's origin; the target's own cell or a free straight line walks
// straight; a blocked target or no path walks as far as the line goes.
void ChildGridWalk(TMorv_ChildManager& kids, const ChildGrid& plan, int32_t x, int32_t y) {
  TMorv_ChildMan* c = kids.FOwnChild;
  if (!c) return;
  if (!plan.Finder) {
    StartChildLeg(*c, plan.Leg, x, y);
    kids.FChildPathStep = -1;
    return;
  }
  Tqel_FindPath& f = *plan.Finder;
  const int32_t cell = plan.Cell, width = f.Width(), height = f.Height();
  const bool boat = plan.Leg == ChildLeg::Boat;
  const int32_t originCol = qel_MapCtrl ? qel_MapCtrl->FViewX / cell : 0;
  const int32_t originRow = qel_MapCtrl ? qel_MapCtrl->FViewY / cell : 0;
  const int32_t wc = (boat ? c->FBoatX : c->FX) / cell - originCol;
  const int32_t wr = (boat ? c->FBoatY : c->FY) / cell - originRow;
  const int32_t wtc = x / cell - originCol, wtr = y / cell - originRow;
  if (wc == wtc && wr == wtr) {
    StartChildLeg(*c, plan.Leg, x, y);
    kids.FChildPathStep = -1;
    return;
  }
  for (int32_t r = 0; r < height; ++r)
    for (int32_t col = 0; col < width; ++col) {
      const int32_t mc = originCol + col, mr = originRow + r;
      const bool blocked =
          IsWalkCellBlocked(plan.Kind, mc, mr) || (plan.BlockItemNpcs && IsItemNpcCell(mc, mr));
      f.SetCell(col, r, blocked ? -1 : 0);
    }
  f.TraceLine(wc, wr, wtr, wtc);
  const int32_t lineLength = f.PathLength();
  const TPathCell lineEnd = lineLength > 0 ? f.PathCell(lineLength - 1) : TPathCell{};
  if (lineLength >= 2 && lineEnd.Col == wtc && lineEnd.Row == wtr) {
    StartChildLeg(*c, plan.Leg, x, y);
    kids.FChildPathStep = -1;
    return;
  }
  if (f.GetCell(wtc, wtr) == -1 || !f.FindPath(wc, wr, wtr, wtc)) {
    // As far as the straight line reaches; a line that stays in the
    // child's own cell leaves it where it is.
    if (lineLength < 2) return;
    StartChildLeg(*c, plan.Leg, ChildCellCentre(lineEnd.Col + originCol, cell),
                  ChildCellCentre(lineEnd.Row + originRow, cell));
    kids.FChildPathStep = -1;
    return;
  }
  f.MakeTurns();
  if (f.TurnCount() <= 1) {
    StartChildLeg(*c, plan.Leg, x, y);
    kids.FChildPathStep = -1;
    return;
  }
  const TPathCell& turn = f.PathCell(f.Turn(1));
  kids.FChildPathTargetX = x;
  kids.FChildPathTargetY = y;
  kids.FChildPathOriginCol = originCol;
  kids.FChildPathOriginRow = originRow;
  kids.FChildPathAtSea = boat;
  StartChildLeg(*c, plan.Leg, ChildCellCentre(turn.Col + originCol, cell),
                ChildCellCentre(turn.Row + originRow, cell));
  kids.FChildPathStep = 1;
}

}  // namespace

void TMorv_ChildManager::OwnChildPathOnGround(int32_t x, int32_t y) {
  try {
    ChildGridWalk(*this,
                  ChildGrid{qel_ChildMapPath, kWorldWalkCell, kWalkKindWorld, true, ChildLeg::Walk},
                  x, y);
  } catch (const std::exception&) {
    // Planning failed: the child walks straight there.
    if (FOwnChild) FOwnChild->WalkTo(x, y);
    FChildPathStep = -1;
  }
}

void TMorv_ChildManager::OwnChildPathAtSea(int32_t x, int32_t y) {
  // The sea plans on the element-scene grid with 20-px cells and no item
  // NPCs; the legs move the child's boat position and send nothing.
  ChildGridWalk(
      *this, ChildGrid{qel_ChildScenePath, kSceneWalkCell, kWalkKindScene, false, ChildLeg::Boat},
      x, y);
}

void TMorv_ChildManager::OwnChildPathOnDiamond(int32_t x, int32_t y) {
  TMorv_ChildMan* c = FOwnChild;
  if (!c || !qel_ChildDiamondPath) return;
  Tqel_FindDiamondPath& f = *qel_ChildDiamondPath;
  if (!PlanFloorWalk(f, c->FX, c->FY, x, y)) {
    c->WalkTo(x, y);
    FChildPathStep = -1;
    return;
  }
  // No waypoint: the child stays and any pending leg stays pending.
  if (f.WaypointCount() == 0) return;
  const TWaypoint& first = f.WaypointAt(0);
  c->WalkTo(first.X, first.Y);
  FChildPathStep = f.WaypointCount() == 1 ? -1 : 1;
}

void TMorv_ChildManager::StepOwnChildPath() {
  TMorv_ChildMan* c = FOwnChild;
  if (!c || c->FAction != kChildStanding || FChildPathStep < 1) return;
  const uint8_t kind = WalkSceneKind();
  if (kind == kWalkKindWorld || kind == kWalkKindScene) {
    // A walk planned at sea keeps its plan's 20-px grid and moves the
    // child's boat position.
    const bool sea = FChildPathAtSea;
    const bool world = kind == kWalkKindWorld && !sea;
    const Tqel_FindPath* f = world ? qel_ChildMapPath : qel_ChildScenePath;
    const int32_t cell = world ? kWorldWalkCell : kSceneWalkCell;
    const ChildLeg leg = sea ? ChildLeg::Boat : ChildLeg::Walk;
    if (!f) {
      FChildPathStep = -1;
      return;
    }
    ++FChildPathStep;
    if (FChildPathStep < f->TurnCount()) {
      const TPathCell& turn = f->PathCell(f->Turn(FChildPathStep));
      StartChildLeg(*c, leg, ChildCellCentre(FChildPathOriginCol + turn.Col, cell),
                    ChildCellCentre(FChildPathOriginRow + turn.Row, cell));
      // An element scene walks one stepped leg only.
      if (kind == kWalkKindScene && !sea) FChildPathStep = -1;
    } else {
      FChildPathStep = -1;
      StartChildLeg(*c, leg, FChildPathTargetX, FChildPathTargetY);
    }
    return;
  }
  if (kind == kWalkKindHeadquarters || kind == kWalkKindHouse) {
    if (!qel_ChildDiamondPath || FChildPathStep >= qel_ChildDiamondPath->WaypointCount()) {
      FChildPathStep = -1;
      return;
    }
    const TWaypoint& w = qel_ChildDiamondPath->WaypointAt(FChildPathStep);
    c->WalkTo(w.X, w.Y);
    ++FChildPathStep;
  }
}
