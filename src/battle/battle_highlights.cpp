// The cells an armed command can reach: move cells, light-foot cells,
// attack cells and, around the hovered cell, the cells the blow would hit.
// Only the square of the mode's radius around the unit is walked; the
// cells' screen points are refreshed on the way for the view.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"

using battleutil::In;

namespace {

bool AimedCommand(int c) {
  return In(c, {2, 3, 4, 5, 6, 17, 19, 20, 27});
}

}  // namespace

void TZarn_Fight::RefreshHighlights(int mode, int n) {
  FHighlightMode = static_cast<uint8_t>(mode);
  if (mode == 0) {
    FPrevHoverMajor = FHoverMajor;
    FPrevHoverMinor = FHoverMinor;
    int major = 0, minor = 0;
    if (TZarn::ScreenToCell(major, minor, FFieldWidth, FFieldHeight, FViewX, FViewY, FMouseX,
                            FMouseY)) {
      FHoverMajor = static_cast<uint8_t>(major);
      FHoverMinor = static_cast<uint8_t>(minor);
    }
    return;
  }
  if (n < 0 || n >= kBattleUnitSlots) return;
  const Human& own = FSide1Units[0];
  int r = 0;
  switch (mode) {
    case 1:
      r = own.MoveRange;
      break;
    case 2:
    case 5:
      r = own.AttackRange;
      break;
    case 3:
      r = std::max(own.AttackRange, own.MoveRange);
      break;
    case 4:
      r = 2;
      break;
    case 8:
      r = own.QinggongRange;
      break;
    case 6:
    case 7:
      r = 10;
      break;
    default:
      return;
  }
  // Every mode that marks an area starts the objects' area flags afresh
  // (each clear keeps to the battle types that have such objects).
  if (mode == 2 || mode == 3 || mode == 5) {
    ClearBattleObjectAreaMarks();
    ClearObjectAreaMarks();
  }
  if ((FBattleType == 6 || FBattleType == 10) && (mode == 1 || mode == 8)) return;
  const Human& u = FSide1Units[n];
  const TAreaMarking area = mode == 5 ? PrepareAreaMarking() : TAreaMarking{};
  const int m0 = std::max(0, u.CellMajor - r), m1 = std::min<int>(FGridSize, u.CellMajor + r);
  const int n0 = std::max(0, u.CellMinor - r), n1 = std::min<int>(FGridSize, u.CellMinor + r);
  if (mode == 5 && area.PlainRadius != kShapedArea) {
    MarkPlainArea(m0, m1, n0, n1, area);
    // The objects and the token under the new area learn of it.
    if (AreaHasObjectRules())
      for (int m = m0; m <= m1; ++m)
        for (int c = n0; c <= n1; ++c)
          if (Area(m, c).InArea) NoteAreaCellObjects(m, c);
  } else {
    for (int m = m0; m <= m1; ++m)
      for (int c = n0; c <= n1; ++c) {
        if (!Area(m, c).InArea) continue;
        if (mode != 8) {
          BattleCell& cell = Cell(m, c);
          cell.ScreenX = cell.BaseX + FViewX;
          cell.ScreenY = cell.BaseY + FViewY;
        }
        switch (mode) {
          case 1:
            MarkMoveCell(m, c);
            break;
          case 2:
            MarkAttackCell(m, c);
            break;
          case 3:
            MarkMoveCell(m, c);
            MarkAttackCell(m, c);
            // The hovered cell's own attack mark may change on the way.
            MarkAreaCell(m, c);
            break;
          case 5:
            MarkAreaCell(m, c, area);
            break;
          case 8:
            MarkLongMoveCell(m, c);
            break;
          case 4:
            MarkFormationCell(m, c, n);
            break;
          default:
            // 6 and 7 mark nothing.
            break;
        }
      }
  }
  // Buildings that hide the cells a move may end on turn translucent.
  if (In(FBattleType, {5, 11, 12, 13, 15}) && (FActiveCommand == 1 || FActiveCommand == 18))
    UpdateTranslucentObjects();
}

void TZarn_Fight::MarkMoveCell(int major, int minor) {
  const Human& own = FSide1Units[0];
  BattleCell& c = Cell(major, minor);
  const bool ok = FActiveCommand == 1 && !FCurrentCommand.Enabled && own.ActionDone && !own.Dead &&
                  c.MoveSteps <= own.MoveRange && In(c.CellType, {0, 1, 5}) &&
                  Presence(major, minor, own.Side) <= own.MoveRange;
  c.MoveMark = ok && !IsHallCell(major, minor) ? 1 : 0;
  FilterZoneMoveMark(major, minor);
}

void TZarn_Fight::MarkLongMoveCell(int major, int minor) {
  const Human& own = FSide1Units[0];
  BattleCell& c = Cell(major, minor);
  const bool ok = FActiveCommand == 18 && !FCurrentCommand.Enabled && own.ActionDone && !own.Dead &&
                  c.MoveSteps <= own.QinggongRange && In(c.CellType, {0, 1, 5}) &&
                  Presence(major, minor, own.Side) <= own.MoveRange &&
                  Area(major, minor).Terrain <= own.MoveRange;
  c.MoveMark = ok ? 1 : 0;
  FilterZoneMoveMark(major, minor);
}

void TZarn_Fight::MarkAttackCell(int major, int minor) {
  const Human& own = FSide1Units[0];
  BattleCell& c = Cell(major, minor);
  if (own.ActionState == 0) {
    const bool ok = own.ActionDone && Area(major, minor).InArea && !FCurrentCommand.Enabled &&
                    AimedCommand(FActiveCommand) && c.AttackSteps <= 99 &&
                    InAttackRange(major, minor, own.CellMajor, own.CellMinor, FActiveCommand, 1, 0);
    c.AttackMark = ok && !IsHallCell(major, minor) ? 1 : 0;
  }
  if (In(FBattleType, {5, 11, 13, 15})) {
    if (!InSafeZone(own.CellMajor) && InSafeZone(major) && c.AttackMark) {
      c.AttackMark = 0;
      FAttackNoticeArmed = 1;
    }
    MarkObjectsAtTarget(major, minor);
  } else if (FBattleType == 8) {
    MarkBattleObjectInRange(major, minor);
  }
}

bool TZarn_Fight::AreaHasObjectRules() const {
  return In(FBattleType, {5, 8, 11, 13, 15}) ||
         (FBattleType == 12 && FBattleMap >= 9601 && FBattleMap <= 9603);
}

void TZarn_Fight::NoteAreaCellObjects(int major, int minor) {
  if (FBattleType == 5 || FBattleType == 15) MarkObjectsInArea(major, minor);
  if (FBattleType == 8) MarkBattleObjectInArea(major, minor);
  if (IsTokenAreaCell(major, minor)) FAreaHitsToken = 1;
}

void TZarn_Fight::MarkAreaCell(int major, int minor) {
  MarkAreaCell(major, minor, PrepareAreaMarking());
}

// A plain radius's area is a distance from the aimed cell (and from the own
// cell for the arts that also strike around it), asked of every cell of the
// highlight on each mouse move.
inline void TZarn_Fight::MarkPlainAreaCell(int major, int minor, const TAreaMarking& p) {
  BattleCell& c = Cell(major, minor);
  const Human& own = FSide1Units[0];
  const bool hit =
      p.Ready && c.AttackMark && Area(major, minor).InArea &&
      (std::abs(major - FHoverMajor) + std::abs(minor - FHoverMinor) <= p.PlainRadius ||
       (p.FromOwnCell &&
        std::abs(major - own.CellMajor) + std::abs(minor - own.CellMinor) <= p.PlainRadius));
  c.AreaMark = hit ? 1 : 0;
}

// The same for a whole square on each mouse move, with the screen points
// refreshed on the way: what the loop reads of the battle is read once, so
// that the stores into the cells need not reload it.
void TZarn_Fight::MarkPlainArea(int m0, int m1, int n0, int n1, const TAreaMarking& p) {
  const Human& own = FSide1Units[0];
  const int32_t viewX = FViewX, viewY = FViewY;
  const int hM = FHoverMajor, hN = FHoverMinor, oM = own.CellMajor, oN = own.CellMinor;
  const int radius = p.PlainRadius;
  const bool ready = p.Ready, fromOwn = p.FromOwnCell;
  BattleCell* cells = &Cell(0, 0);
  for (int m = m0; m <= m1; ++m) {
    BattleCell* row = cells + static_cast<size_t>(m) * kBattleGridStride;
    const AreaCell* areaRow = FAreaGrid[m];
    const int dM = std::abs(m - hM), dOwnM = std::abs(m - oM);
    for (int c = n0; c <= n1; ++c) {
      if (!areaRow[c].InArea) continue;
      BattleCell& cell = row[c];
      cell.ScreenX = cell.BaseX + viewX;
      cell.ScreenY = cell.BaseY + viewY;
      const bool hit = ready && cell.AttackMark &&
                       (dM + std::abs(c - hN) <= radius || (fromOwn && dOwnM + std::abs(c - oN) <= radius));
      cell.AreaMark = hit ? 1 : 0;
    }
  }
}

TZarn_Fight::TAreaMarking TZarn_Fight::PrepareAreaMarking() const {
  const Human& own = FSide1Units[0];
  const int K = FActiveCommand;
  TAreaMarking p{};
  p.Geometry = AreaGeometry(K, 1, 0);
  p.Ready = own.ActionState == 0 && own.ActionDone && !FCurrentCommand.Enabled &&
            Cell(FHoverMajor, FHoverMinor).AttackMark && AimedCommand(K);
  p.FromOwnCell = (K == 3 || K == 27) && In(own.RangeShape, {0, 1, 2, 3, 4, 6, 7, 9});
  p.PlainRadius = PlainAreaRadius(K, p.Geometry);
  return p;
}

void TZarn_Fight::MarkAreaCell(int major, int minor, const TAreaMarking& p) {
  BattleCell& c = Cell(major, minor);
  c.AreaMark = 0;
  if (p.Ready && c.AttackMark && Area(major, minor).InArea) {
    if (p.PlainRadius != kShapedArea) {
      MarkPlainAreaCell(major, minor, p);
    } else {
      const Human& own = FSide1Units[0];
      const int hM = FHoverMajor, hN = FHoverMinor, K = FActiveCommand;
      bool hit = InAttackArea(p.Geometry, major, minor, hM, hN, hM, hN, K, 1, 0);
      if (!hit && p.FromOwnCell)
        hit = InAttackArea(p.Geometry, major, minor, own.CellMajor, own.CellMinor, hM, hN, K, 1, 0);
      if (hit) c.AreaMark = 1;
    }
  }
  NoteAreaCellObjects(major, minor);
}

void TZarn_Fight::CheckFormationCount() {
  const Human& own = FSide1Units[0];
  int count = 0;
  for (int m = 0; m <= FGridSize; ++m)
    for (int n = 0; n <= FGridSize; ++n) {
      const BattleCell& c = Cell(m, n);
      if (!Area(m, n).InArea || !c.FormationMark || c.FormationSide != own.Side) continue;
      if (In(FBattleType, {5, 11, 13, 15}) && InSafeZone(m)) continue;
      if (!In(FBattleType, {5, 11, 13, 15}) && FBattleMap >= 9601 && FBattleMap <= 9603) continue;
      ++count;
    }
  if (own.FormationId != 0 && count < GetFormationMembers(own.FormationId)) FFormationShort = 1;
}
