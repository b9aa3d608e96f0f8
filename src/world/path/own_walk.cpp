// Walking the own man: a clicked point, or one the server gives a team
// follower, becomes a straight walk when the line is free, else a path on a
// small window of walk cells around the view or the two points, walked one
// leg at a time. Every leg is a local walk plus a walk request to the server
// (held back to one every 600 ms by the stage controller).
#include <algorithm>
#include <cstdlib>

#include "world/lists/group_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/item_npc_service.h"
#include "world/map_view/map_drawer.h"
#include "world/path/find_path.h"
#include "world/path/floor_walk.h"
#include "world/path/walk_cells.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

enum class LegForm {
  TeamAware,  // the leader leads his team there; anyone else walks
  Plain,      // the own man walks
  Boat,       // the own boat sails; no walk request
};

// Walk requests carry 16-bit coordinates.
bool FitsWalkRequest(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x <= 0xFFFF && y <= 0xFFFF;
}

void StartLeg(Tqel_Man& own, LegForm form, int32_t x, int32_t y) {
  if (form == LegForm::Boat) {
    own.BoatWalkTo(x, y);
    if (qel_SeaService) qel_SeaService->SailTo(x, y);
    return;
  }
  Tqel_Group* team = qel_Groups ? qel_Groups->FOwnGroup : nullptr;
  if (form == LegForm::TeamAware && team && own.FIsLeader) {
    const uint8_t kind = WalkSceneKind();
    if (kind == kWalkKindHeadquarters || kind == kWalkKindHouse)
      team->LeadToOnDiamond(x, y);
    else
      team->LeadTo(x, y);
  } else {
    own.WalkTo(x, y);
  }
  if (qel_StageValueService && FitsWalkRequest(x, y)) qel_StageValueService->RequestMove(x, y);
}

// A grid plan: the finder, its cell size and the scene kind whose cells
// fill its window.
struct GridPlan {
  Tqel_FindPath* Finder;
  int32_t Cell;
  uint8_t Kind;
};

int32_t CellCentre(int32_t cell, int32_t size) {
  return cell * size + size / 2;
}

void GridWalk(Tqel_ManManager& mans, const GridPlan& plan, int32_t x, int32_t y, bool pointForm,
              bool blockItemNpcs, LegForm form) {
  Tqel_Man* own = mans.MyRole;
  if (own == nullptr || plan.Finder == nullptr) return;
  Tqel_FindPath& f = *plan.Finder;
  const int32_t c = plan.Cell, width = f.Width(), height = f.Height();
  const bool boat = form == LegForm::Boat;
  const int32_t ownCol = (boat ? own->FBoatX : own->FX) / c;
  const int32_t ownRow = (boat ? own->FBoatY : own->FY) / c;
  const int32_t targetCol = x / c, targetRow = y / c;
  int32_t originCol = 0, originRow = 0;
  if (pointForm) {
    const int32_t dx = std::abs(ownCol - targetCol), dy = std::abs(ownRow - targetRow);
    if (dx > width - 1 || dy > height - 1) {
      // Too far for the window: straight, and the server's steps decide.
      StartLeg(*own, form, x, y);
      mans.FPathStep = -1;
      return;
    }
    originCol = std::min(ownCol, targetCol) - (width - dx) / 2;
    originRow = std::min(ownRow, targetRow) - (height - dy) / 2;
  } else if (qel_MapCtrl) {
    originCol = qel_MapCtrl->FViewX / c;
    originRow = qel_MapCtrl->FViewY / c;
  }
  const int32_t wc = ownCol - originCol, wr = ownRow - originRow;
  const int32_t wtc = targetCol - originCol, wtr = targetRow - originRow;
  if (wc == wtc && wr == wtr) {
    StartLeg(*own, form, x, y);
    mans.FPathStep = -1;
    return;
  }
  for (int32_t r = 0; r < height; ++r)
    for (int32_t col = 0; col < width; ++col) {
      const int32_t mc = originCol + col, mr = originRow + r;
      const bool blocked =
          IsWalkCellBlocked(plan.Kind, mc, mr) || (blockItemNpcs && IsItemNpcCell(mc, mr));
      f.SetCell(col, r, blocked ? -1 : 0);
    }
  f.TraceLine(wc, wr, wtr, wtc);
  // The search reuses the path list: keep what the line reached.
  const int32_t lineLength = f.PathLength();
  const TPathCell lineEnd = lineLength > 0 ? f.PathCell(lineLength - 1) : TPathCell{};
  if (lineLength >= 2 && lineEnd.Col == wtc && lineEnd.Row == wtr) {
    StartLeg(*own, form, x, y);
    mans.FPathStep = -1;
    return;
  }
  const bool targetBlocked = f.GetCell(wtc, wtr) == -1;
  if (targetBlocked || !f.FindPath(wc, wr, wtr, wtc)) {
    // As far as the straight line goes; a line that does not leave the own
    // cell leaves any walk in progress alone.
    if (lineLength < 2) return;
    StartLeg(*own, form, CellCentre(lineEnd.Col + originCol, c),
             CellCentre(lineEnd.Row + originRow, c));
    mans.FPathStep = -1;
    return;
  }
  f.MakeTurns();
  if (f.TurnCount() <= 1) {
    StartLeg(*own, form, x, y);
    mans.FPathStep = -1;
    return;
  }
  const TPathCell& turn = f.PathCell(f.Turn(1));
  mans.FPathTargetX = x;
  mans.FPathTargetY = y;
  mans.FPathOriginCol = originCol;
  mans.FPathOriginRow = originRow;
  mans.FPathFinder = &f;
  mans.FPathCell = c;
  StartLeg(*own, form, CellCentre(turn.Col + originCol, c), CellCentre(turn.Row + originRow, c));
  mans.FPathStep = 1;
}

bool InsideMap(int32_t x, int32_t y) {
  if (x < 0 || y < 0) return false;
  if (qel_MapCtrl == nullptr) return true;
  return x < qel_MapCtrl->FMapWidth && y < qel_MapCtrl->FMapHeight;
}

}  // namespace

void Tqel_ManManager::WalkToClickOnMap(int32_t x, int32_t y) {
  // A click beside a small centred map, or past its edge, is no target.
  if (!InsideMap(x, y)) return;
  GridWalk(*this, GridPlan{qel_MapPath, kWorldWalkCell, kWalkKindWorld}, x, y, false, true,
           LegForm::TeamAware);
}

void Tqel_ManManager::WalkToClickInScene(int32_t x, int32_t y) {
  if (!InsideMap(x, y)) return;
  GridWalk(*this, GridPlan{qel_ScenePath, kSceneWalkCell, kWalkKindScene}, x, y, false, false,
           LegForm::TeamAware);
}

void Tqel_ManManager::SailToClick(int32_t x, int32_t y) {
  if (!InsideMap(x, y)) return;
  // Sailing plans on the element-scene grid with 20-px cells; its later
  // legs keep that finder and cell size.
  GridWalk(*this, GridPlan{qel_ScenePath, kSceneWalkCell, kWalkKindScene}, x, y, false, false,
           LegForm::Boat);
}

void Tqel_ManManager::WalkToPointOnMap(int32_t x, int32_t y) {
  GridWalk(*this, GridPlan{qel_MapPath, kWorldWalkCell, kWalkKindWorld}, x, y, true, false,
           LegForm::Plain);
}

void Tqel_ManManager::WalkToPointInScene(int32_t x, int32_t y) {
  GridWalk(*this, GridPlan{qel_ScenePath, kSceneWalkCell, kWalkKindScene}, x, y, true, false,
           LegForm::Plain);
}

void Tqel_ManManager::WalkToPointOnDiamond(int32_t x, int32_t y) {
  Tqel_Man* own = MyRole;
  if (own == nullptr || qel_DiamondPath == nullptr) return;
  Tqel_FindDiamondPath& f = *qel_DiamondPath;
  if (!PlanFloorWalk(f, own->FX, own->FY, x, y)) {
    StartLeg(*own, LegForm::TeamAware, x, y);
    FPathStep = -1;
    return;
  }
  if (f.WaypointCount() == 0) return;
  const TWaypoint& first = f.WaypointAt(0);
  StartLeg(*own, LegForm::TeamAware, first.X, first.Y);
  FPathStep = f.WaypointCount() == 1 ? -1 : 1;
}

void Tqel_ManManager::StepOwnLegs() {
  if (MyRole == nullptr || MyRole->FAction != kManStanding || FPathStep < 1) return;
  const uint8_t kind = WalkSceneKind();
  if (kind == kWalkKindWorld || kind == kWalkKindScene) {
    const Tqel_FindPath* f = FPathFinder;
    if (f == nullptr) {
      FPathStep = -1;
      return;
    }
    // At sea the legs are boat legs. They keep the finder and the cell size
    // of the plan that made them, so a sail planned on 20-px cells goes on
    // on 20-px cells.
    const bool atSea = kind == kWalkKindWorld && qel_SeaService && qel_SeaService->SeaMode();
    const LegForm form = atSea ? LegForm::Boat : LegForm::TeamAware;
    ++FPathStep;
    if (FPathStep < f->TurnCount()) {
      const TPathCell& turn = f->PathCell(f->Turn(FPathStep));
      StartLeg(*MyRole, form, CellCentre(turn.Col + FPathOriginCol, FPathCell),
               CellCentre(turn.Row + FPathOriginRow, FPathCell));
    } else {
      FPathStep = -1;
      StartLeg(*MyRole, form, FPathTargetX, FPathTargetY);
    }
    return;
  }
  if (kind == kWalkKindHeadquarters || kind == kWalkKindHouse) {
    if (qel_DiamondPath == nullptr || FPathStep >= qel_DiamondPath->WaypointCount()) {
      FPathStep = -1;
      return;
    }
    const TWaypoint& w = qel_DiamondPath->WaypointAt(FPathStep);
    ++FPathStep;
    StartLeg(*MyRole, LegForm::TeamAware, w.X, w.Y);
  }
}
