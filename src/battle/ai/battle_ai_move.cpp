// An AI unit's move: a random step of limited length toward the wished
// cell, drawn again while it lands where the unit may not stand, the map
// and zone rules that keep units out of some cells, then the path, the
// unit's cell and presence, and the order to the server. The player's
// double moves the own unit along and sends the own move order.
#include <algorithm>

#include "battle/ai/battle_ai_kinds.h"
#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/battle_special_cells.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/npc_table.h"
#include "net/battle_wire.h"

using battleutil::Between;
using battleutil::In;
using namespace battleai;

namespace {

constexpr int kMaxAIMoveDraws = 11;

// E is at most `range` from C.
bool WithinMove(int eM, int eN, int cM, int cN, int range) {
  return TZarn_Fight::GridDistance(eM, eN, cM, cN) <= range;
}

// One index of the drawn cell: toward the wish by 0..R-1 cells.
int DrawAIMoveToward(TZarn_Fight& f, int from, int wish, int R) {
  if (wish < from) return from - f.RandInt(R);
  if (wish > from) return from + f.RandInt(R);
  return from;
}

}  // namespace

void TZarn_Fight::OrderAIMove(int n, int major, int minor) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  const Human& own = FSide1Units[0];
  const int grid = FGridSize;
  const int dM = std::clamp(major, 0, grid), dN = std::clamp(minor, 0, grid);
  const int cM = u.CellMajor, cN = u.CellMinor;
  BuildMoveField(cM, cN, u.Side, 0, u.MoveRange);
  const int d = GridDistance(cM, cN, dM, dN);
  const int R = d < 7 ? std::min<int>(u.MoveRange, 4) : u.MoveRange;
  const NpcRecord& row = NpcRowOf(u);
  // Weak NPCs far from their wish give up sooner and lose their turn.
  const bool weak = d > 5 && u.OwnerID == 0 && u.Kind != 50001 && u.Kind != kDoubleKind &&
                    row.Value73 < 1000000 && row.Arts[0].Level < 100;
  const bool lineOnly = u.RangeShape != 0 && u.RangeShape != 5;
  const int T = FBattleType;
  const int32_t M = FBattleMap;
  auto keepDest = [&](int m, int c) {
    u.DestMajor = static_cast<uint8_t>(m);
    u.DestMinor = static_cast<uint8_t>(c);
  };

  int eM = cM, eN = cN;
  bool isFlee = false;
  bool accepted = false;
  for (int t = 0;;) {
    for (int draws = 1;; ++draws) {
      eN = DrawAIMoveToward(*this, cN, dN, R);
      eM = DrawAIMoveToward(*this, cM, dM, R);
      // A unit striking along rows and columns looks for a cell in line
      // with its target.
      const bool again = lineOnly && u.TargetKind == 1 && u.TargetIndex >= 0 &&
                         u.TargetIndex < kBattleMergedSlots &&
                         eN != FAllUnits[u.TargetIndex].CellMinor &&
                         eM != FAllUnits[u.TargetIndex].CellMajor && draws < kMaxAIMoveDraws;
      if (!again) break;
    }
    eM = std::clamp(eM, 0, grid);
    eN = std::clamp(eN, 0, grid);
    keepDest(eM, eN);
    // In a zone battle these kinds make for the marker cell (where the
    // marking ground item lies) as soon as it is within a step.
    if (T == 5 && In(u.Kind, {47001, 48001, 49001}) && (FMarkerMajor != 0 || FMarkerMinor != 0) &&
        WithinMove(FMarkerMajor, FMarkerMinor, cM, cN, R)) {
      eM = FMarkerMajor;
      eN = FMarkerMinor;
      keepDest(eM, eN);
    }
    TakeFleeStep(n, isFlee, eM, eN);
    if (T == 8 && Between(u.Kind, 50001, 50005)) AimMultiCellUnit(n, eM, eN);
    if (Between(u.Kind, 43002, 43999) && u.OwnerID != 0 && u.ZoneObject >= 0 &&
        u.ZoneObject < kBattleUnitSlots) {
      const Human& o = FSide1Units[u.ZoneObject];
      int m = o.CellMajor, c = o.CellMinor;
      if (u.AIPreset == 5) {
        StepCell(o.Direction, m, c);
        if (WithinMove(m, c, cM, cN, R) && m != cM && c != cN) {
          eM = m;
          eN = c;
          keepDest(eM, eN);
        }
      } else if (In(u.AIPreset, {4, 6, 7})) {
        // The open cell is looked for around the owner.
        u.CellMajor = o.CellMajor;
        u.CellMinor = o.CellMinor;
        FindOpenCell(n, m, c);
        u.CellMajor = static_cast<uint8_t>(cM);
        u.CellMinor = static_cast<uint8_t>(cN);
        if (WithinMove(m, c, cM, cN, R)) {
          eM = m;
          eN = c;
          keepDest(eM, eN);
        }
      }
    }
    if (weak) t += RandInt(3);
    ++t;
    accepted = AreaIndexValid(eM, eN) && Area(eM, eN).InArea &&
               Cell(eM, eN).MoveSteps <= u.MoveRange &&
               Presence(eM, eN, u.Side) <= u.MoveRange;
    if (accepted || isFlee || t > 3) break;
  }
  eM = std::clamp(eM, 0, grid);
  eN = std::clamp(eN, 0, grid);

  // Vetoes: the unit stays. A cell no pass accepted (off the field, out of
  // reach, another unit's) is never walked onto; only a fleeing unit keeps
  // its flee cell whatever the field says.
  bool stay = !accepted && !isFlee;
  if ((u.TargetKind == 1 || u.TargetKind == 2) && u.TargetIndex >= 0 &&
      u.TargetIndex < kBattleMergedSlots && FAllUnits[u.TargetIndex].CellMajor == eM &&
      FAllUnits[u.TargetIndex].CellMinor == eN)
    stay = true;
  if (T == 14) {
    if (In(M, {430200, 460000, 480200}) && u.Kind != 58120 &&
        specialcells::IsNpcBarredCell(M, eM, eN))
      stay = true;
    if (In(M, {645500, 645600, 819100}) && specialcells::IsNpcBarredCellB(M, eM, eN)) stay = true;
  }
  if (T == 19) {
    const uint16_t ownMap = battlerole::SceneMap();
    if (IsNpcBarredAt(eM, eN)) stay = true;
    if (ownMap == 17128 && u.Kind == 60850 && eM > 52) stay = true;
    if (ownMap == 17129 && u.Kind == 60851 && eM < 68) stay = true;
  }
  if (T == 26 && specialcells::IsGateLineCell(M, eM, eN)) stay = true;
  if (T == 5 && Between(M, 9606, 9613)) {
    if (IsHallCell(eM, eN)) stay = true;
    if (u.Side == 3 && u.Kind == kDoubleKind && Between(u.OwnerID, 1, 99999999) &&
        InBufferZone(eM) && eM > cM)
      stay = true;
  }
  if (In(T, {5, 11, 13, 15}) || Between(M, 9601, 9603)) {
    if (InSafeZone(eM) && eM > cM) stay = true;
    if (In(u.Kind, {44001, 44002, 44008}) || Between(u.Kind, 47001, 49999)) {
      // Four times in five these units keep to their half of the arena.
      if (u.Side == 1 && cM < 85 && eM < cM && RandInt(5) != 0) stay = true;
      if (u.Side != 1 && cM > 35 && eM > cM && RandInt(5) != 0) stay = true;
    }
    if (In(u.Kind, {44001, 44002, 44008}) && u.TargetKind == 3 && GridDistance(eM, eN, cM, cN) <= 1)
      stay = true;
    if (u.ZoneObject != -1 && u.Side == 1 && InBufferZone(eM)) stay = true;
  }
  if (stay) {
    eM = cM;
    eN = cN;
  }
  const bool still = eM == cM && eN == cN;
  if (still) keepDest(cM, cN);

  if (still) {
    u.Gauge = weak ? 0 : kFullGauge;
  } else {
    u.Gauge = 0;
    u.ActionState = 1;
  }
  if (u.ActionDone == 0) return;

  const BattleCell& from = Cell(cM, cN);
  const BattleCell& to = Cell(eM, eN);
  const uint8_t facing =
      GetBattleDirection(to.ScreenX, to.ScreenY, u.Direction, from.ScreenX, from.ScreenY);
  u.DrawX = FigureX(eM, eN);
  u.DrawY = FigureY(eM, eN);
  RemovePresence(1, cM, cN, u.Side, u.BodyShape);
  if (!still || facing != u.Direction) {
    PlanPath(0, eM, eN, cM, cN, 2, n);
    u.CellMajor = static_cast<uint8_t>(eM);
    u.CellMinor = static_cast<uint8_t>(eN);
    u.Direction = facing;
    if (u.Kind == kDoubleKind && u.OwnerID == own.ID) {
      PlaceOwnOnDouble(n);
      // The own move order carries the double's destination.
      FSide1Units[0].DestMajor = u.DestMajor;
      FSide1Units[0].DestMinor = u.DestMinor;
      SendBattleOrder(battlewire::kOrderOwnMove, 0, 0);
    } else {
      SendBattleOrder(battlewire::kOrderNpcMove, 1, n);
    }
  }
  AddPresence(1, u.CellMajor, u.CellMinor, u.Side, u.BodyShape);
  FSide2Moved = 1;
  u.ActionDone = 0;
}
