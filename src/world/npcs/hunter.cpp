// One monster: its states, wandering, engaging, chasing and catching.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "world/element_scene_view.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "world/npcs/walk_point.h"
#include "world/path/find_path.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

// The distance of two coordinates on one axis, taken wide: a monster's
// point from a map's entry file may lie at either end of the range.
int64_t Gap(int32_t a, int32_t b) {
  return std::abs(int64_t{a} - b);
}

uint8_t HunterSceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}
uint16_t HunterOwnMap() {
  if (const Tqel_Man* own = OwnMan()) return own->NowMap;
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}
// The maps of the advanced life skills' hunting grounds: monsters rest and
// wait less there, and everywhere while the advanced life skill's flag is
// set.
bool QuickHuntingMap() {
  if (qel_RoleSkillService && qel_RoleSkillService->Active()) return true;
  const uint16_t map = HunterOwnMap();
  return map >= 10611 && map <= 10643;
}
bool WaterMonster(uint16_t code) {
  return code == 50012 || (code >= 50016 && code <= 50020);
}
// Whether a monster of the code may not stand on a map point: the monsters
// of the water test may go anywhere on the map but the water, the others
// keep to the walk cells.
bool HunterBlockedIn(uint8_t kind, uint16_t code, int32_t x, int32_t y) {
  switch (kind) {
    case 0:
      if (!qel_MapDrawer) return false;
      if (WaterMonster(code)) return qel_MapDrawer->IsWaterAt(x, y);
      return qel_MapDrawer->IsBlockedCell(x / 16, y / 16);
    case 1:
      return qel_ElementSceneView && qel_ElementSceneView->IsBlocked(y / 20, x / 20);
    default:
      return false;
  }
}
bool HunterBlockedAt(uint16_t code, int32_t x, int32_t y) {
  return HunterBlockedIn(HunterSceneKind(), code, x, y);
}
// The path window of a scene kind: cell size, columns, rows and the
// farthest apart two cells may lie for a search.
struct HunterGrid {
  Tqel_FindPath* Finder;
  int32_t Cell, Columns, Rows, SpanX, SpanY;
};
bool GridOf(uint8_t kind, HunterGrid& g) {
  if (kind == 0) {
    g = {qel_CreatureMapPath, kHunterMapCell, kMapPathColumns, kMapPathRows, kHunterMapSpanX,
         kHunterMapSpanY};
  } else if (kind == 1) {
    g = {qel_CreatureScenePath, 20, kScenePathColumns, kScenePathRows, 38, 28};
  } else {
    return false;
  }
  return g.Finder != nullptr;
}
bool HunterCellBlocked(const HunterGrid& g, uint8_t kind, uint16_t code, int32_t col, int32_t row) {
  return col < 0 || row < 0 ||
         HunterBlockedIn(kind, code, col * g.Cell + g.Cell / 2, row * g.Cell + g.Cell / 2);
}

// The same answer as HunterCellBlocked for a land monster, the cell asked
// of the map directly (a cell's centre lies in that cell): the wall box
// asks thousands of cells a frame.
bool LandCellBlocked(uint8_t kind, int32_t col, int32_t row) {
  if (col < 0 || row < 0) return true;
  if (kind == 0) return qel_MapDrawer && qel_MapDrawer->IsBlockedCell(col, row);
  if (kind == 1) return qel_ElementSceneView && qel_ElementSceneView->IsBlocked(row, col);
  return false;
}

// Bits off..off+count-1 of a row of words (count at most 64).
[[gnu::always_inline]] inline uint64_t RowBits(const uint64_t* row, int32_t off, int32_t count) {
  const int32_t word = off / 64, shift = off % 64;
  uint64_t v = row[word] >> shift;
  if (shift != 0 && word + 1 < THunterWallRows::kWords) v |= row[word + 1] << (64 - shift);
  return count >= 64 ? v : v & ((uint64_t{1} << count) - 1);
}

// Sets the given bits (bit c at off + c) in a row of words.
void OrRowBits(uint64_t* row, int32_t off, uint64_t bits) {
  const int32_t word = off / 64, shift = off % 64;
  row[word] |= bits << shift;
  if (shift != 0 && word + 1 < THunterWallRows::kWords) row[word + 1] |= bits >> (64 - shift);
}

// Places the wall box, empty, centred on the window whose row absRow is
// given at its origin column.
void PlaceWallBox(THunterWallRows& w, const HunterGrid& g, uint8_t kind, int32_t originCol,
                  int32_t absRow) {
  w.Placed = true;
  w.Kind = kind;
  w.Drawer = qel_MapDrawer;
  w.SceneView = qel_ElementSceneView;
  w.Map = HunterOwnMap();
  w.OriginCol = originCol + g.Columns / 2 - THunterWallRows::kColumns / 2;
  w.OriginRow = absRow + g.Rows / 2 - THunterWallRows::kRows / 2;
  const size_t words = static_cast<size_t>(THunterWallRows::kRows) * THunterWallRows::kWords;
  w.Known.assign(words, 0);
  w.Blocked.assign(words, 0);
}

// The walls of g.Columns cells of box row boxRow from column off of the
// box on (map column originCol, map row absRow), the cells not yet known
// asked of the map.
[[gnu::always_inline]] inline uint64_t BoxRowWalls(THunterWallRows& w, const HunterGrid& g,
                                                   uint8_t kind, int32_t originCol, int32_t absRow,
                                                   int32_t boxRow, int32_t off) {
  uint64_t* known = &w.Known[static_cast<size_t>(boxRow) * THunterWallRows::kWords];
  uint64_t* blocked = &w.Blocked[static_cast<size_t>(boxRow) * THunterWallRows::kWords];
  const uint64_t all = g.Columns >= 64 ? ~uint64_t{0} : (uint64_t{1} << g.Columns) - 1;
  const uint64_t missing = ~RowBits(known, off, g.Columns) & all;
  uint64_t walls = RowBits(blocked, off, g.Columns);
  if (missing != 0) {
    // The new cells are gathered in a register and stored once.
    uint64_t newWalls = 0;
    for (uint64_t m = missing; m != 0; m &= m - 1) {
      const int32_t c = std::countr_zero(m);
      if (LandCellBlocked(kind, originCol + c, absRow)) newWalls |= uint64_t{1} << c;
    }
    OrRowBits(known, off, missing);
    OrRowBits(blocked, off, newWalls);
    walls |= newWalls;
  }
  return walls;
}

// One window row's walls from the tick's wall box; false when the row lies
// outside the box (or the box serves another scene kind).
bool RowFromWallBox(THunterWallRows& w, const HunterGrid& g, uint8_t kind, int32_t originCol,
                    int32_t absRow, uint64_t& rowWalls) {
  if (!w.Placed) PlaceWallBox(w, g, kind, originCol, absRow);
  const int32_t boxRow = absRow - w.OriginRow, off = originCol - w.OriginCol;
  if (w.Kind != kind || boxRow < 0 || boxRow >= THunterWallRows::kRows || off < 0 ||
      off + g.Columns > THunterWallRows::kColumns)
    return false;
  rowWalls = BoxRowWalls(w, g, kind, originCol, absRow, boxRow, off);
  return true;
}

// Both path windows are one machine word wide: a window row's walls are
// one word.
static_assert(kMapPathColumns <= 64 && kScenePathColumns <= 64 && kMapPathRows <= 64 &&
              kScenePathRows <= 64);
using THunterWindowWalls = std::array<uint64_t, 64>;

// The walls a monster of the code meets in the window with the origin
// given, a word a row (bit c blocks column c).
void HunterWindowWalls(const HunterGrid& g, uint16_t code, int32_t originCol, int32_t originRow,
                       THunterWindowWalls& walls) {
  // The scene kind is asked once for the whole window.
  const uint8_t kind = HunterSceneKind();
  // Water monsters keep to other cells than the rest: they ask the map.
  THunterWallRows* box = qel_HunterManager && qel_HunterManager->FWalls.Active &&
                                 !WaterMonster(code) && g.Columns <= 64
                             ? &qel_HunterManager->FWalls
                             : nullptr;
  if (box && box->Placed) {
    // Cells read of another map, or a window the box does not hold: the
    // box is placed anew on this window.
    const int32_t col = originCol - box->OriginCol, row = originRow - box->OriginRow;
    if (box->Kind != kind || box->Drawer != qel_MapDrawer ||
        box->SceneView != qel_ElementSceneView || box->Map != HunterOwnMap() || col < 0 ||
        row < 0 || col + g.Columns > THunterWallRows::kColumns ||
        row + g.Rows > THunterWallRows::kRows)
      box->Placed = false;
  }
  if (box) {
    // The box placed on the window, or holding it, gives every row: the
    // rows are read in one loop.
    if (!box->Placed) PlaceWallBox(*box, g, kind, originCol, originRow);
    const int32_t off = originCol - box->OriginCol, boxRow = originRow - box->OriginRow;
    if (box->Kind == kind && boxRow >= 0 && boxRow + g.Rows <= THunterWallRows::kRows && off >= 0 &&
        off + g.Columns <= THunterWallRows::kColumns) {
      for (int32_t r = 0; r < g.Rows; ++r)
        walls[static_cast<size_t>(r)] =
            BoxRowWalls(*box, g, kind, originCol, originRow + r, boxRow + r, off);
      return;
    }
  }
  for (int32_t r = 0; r < g.Rows; ++r) {
    uint64_t& row = walls[static_cast<size_t>(r)];
    if (box && RowFromWallBox(*box, g, kind, originCol, originRow + r, row)) continue;
    row = 0;
    for (int32_t c = 0; c < g.Columns; ++c)
      if (HunterCellBlocked(g, kind, code, originCol + c, originRow + r)) row |= uint64_t{1} << c;
  }
}

}  // namespace

Tqel_Hunter::Tqel_Hunter() : Tqel_MapObject(TMapObjectClass::Monster) {
  FRestTime = 900 + static_cast<int32_t>(NpcRandom(300));
  FAggroTime = qel_NowTime > 10000 ? qel_NowTime - 3000 : qel_NowTime;
}

void Tqel_Hunter::CopyTableRecord() {
  const NpcRecord* r = FindNpc(FCode);
  if (!r) return;
  FTable23 = r->PortraitNo;
  FSprite = FSprite2 = r->FigureCode;
  FSect = r->SectCode;
  FGoodEvil = static_cast<int16_t>(r->Value83);
}

Tqel_Man* Tqel_Hunter::Target() {
  if (!FTarget) return nullptr;
  // A man who left the view is gone from the list: the chase ends there.
  const int index = qel_Mans ? qel_Mans->IndexOfMan(FTargetId) : -1;
  if (index < 0 || qel_Mans->GetMan(index) != FTarget) FTarget = nullptr;
  return FTarget;
}

bool Tqel_Hunter::OwnManTarget() const {
  return FTarget && FTarget == OwnMan();
}

void Tqel_Hunter::ReleaseTarget() {
  if (OwnManTarget()) FAggroTime = qel_NowTime;
  FTarget = nullptr;
}

void Tqel_Hunter::UpdateShown() {
  FVisible = true;
  const uint8_t from = FShowFrom[3], to = FShowTo[3];
  if (from == 255) return;
  const uint8_t hour = qel_SceneService ? qel_SceneService->GameHour() : 0;
  bool shown;
  if (from == to)
    shown = hour == from;
  else if (from < to)
    shown = hour >= from && hour <= to;
  else
    shown = hour >= from || hour <= to;
  if (!shown) FVisible = false;
}

void Tqel_Hunter::Reset() {
  FTargetX = FStartX = FX;
  FTargetY = FStartY = FY;
  FWalkTime = FStateTime = qel_NowTime;
}

void Tqel_Hunter::SetState(int32_t kind, int32_t value) {
  switch (kind) {
    case 0:
      Reset();
      FState = kHunterGone;
      FFrameDelay = 120;
      FVisible = false;
      FTarget = nullptr;
      break;
    case 1: {
      const int index = qel_Mans ? qel_Mans->IndexOfMan(value) : -1;
      Tqel_Man* man = index >= 0 ? qel_Mans->GetMan(index) : nullptr;
      if (!man) return;
      Reset();
      FState = kHunterChasing;
      FFrameDelay = 90;
      FTarget = man;
      FTargetId = value;
      ChaseStep();
      if (qel_Mans && value == qel_Mans->FOwnRoleId) FAggroTime = qel_NowTime;
      break;
    }
    case 2:
      Reset();
      FState = kHunterStunned;
      FFrameDelay = 120;
      break;
    case 3:
      Reset();
      FState = kHunterIdle;
      ReleaseTarget();
      FFrameDelay = 120;
      break;
    case 4:
      FX = FHomeX;
      FY = FHomeY;
      UpdateShown();
      ReleaseTarget();
      Reset();
      FState = kHunterIdle;
      FFrameDelay = 120;
      break;
    default:
      break;
  }
}

void Tqel_Hunter::Release() {
  FAggroTime = qel_NowTime;
  const bool stunned = FState == kHunterStunned;
  if (FState == kHunterGone) {
    FX = FHomeX;
    FY = FHomeY;
  }
  UpdateShown();
  FTarget = nullptr;
  Reset();
  if (!stunned) FState = kHunterIdle;
  FFrameDelay = 120;
}

bool Tqel_Hunter::WalkToward(int32_t speed, bool testWalls, bool& blocked) {
  blocked = false;
  int32_t x = 0, y = 0;
  WalkPoint(FStartX, FStartY, FTargetX, FTargetY, speed, qel_NowTime - FWalkTime, FLeg, x, y);
  if (testWalls && HunterBlockedAt(FCode, x, y)) {
    blocked = true;
    return false;
  }
  FX = x;
  FY = y;
  return x == FTargetX && y == FTargetY;
}

void Tqel_Hunter::PickWanderTarget() {
  const uint8_t kind = HunterSceneKind();
  if (kind == 6 || kind == 8) return;
  const int32_t r = kind == 1 ? 150 : 110;
  const int64_t wideX = int64_t{FHomeX} + NpcRandom(static_cast<uint32_t>(2 * r)) - r;
  const int64_t wideY = int64_t{FHomeY} + NpcRandom(static_cast<uint32_t>(2 * r)) - r;
  int32_t x = static_cast<uint16_t>(std::max<int64_t>(wideX, 0));
  int32_t y = static_cast<uint16_t>(std::max<int64_t>(wideY, 0));
  if ((x ^ y) & 1) ++x;
  if (qel_MapCtrl) qel_MapCtrl->FindFreeSpot(x, y, 50);
  if (Gap(FX, FHomeX) <= r && Gap(FY, FHomeY) <= r) {
    FTargetX = x;
    FTargetY = y;
    return;
  }
  // Away from home: along the straight line towards the point, as far as
  // the walls let it.
  HunterGrid g;
  if (!GridOf(kind, g)) {
    FTargetX = x;
    FTargetY = y;
    return;
  }
  const int32_t ownCol = FX / g.Cell, ownRow = FY / g.Cell;
  const int32_t toCol = x / g.Cell, toRow = y / g.Cell;
  const int32_t originCol = HunterWindowOrigin(ownCol, toCol, g.Columns, g.SpanX);
  const int32_t originRow = HunterWindowOrigin(ownRow, toRow, g.Rows, g.SpanY);
  THunterWindowWalls walls;
  HunterWindowWalls(g, FCode, originCol, originRow, walls);
  for (int32_t r = 0; r < g.Rows; ++r) g.Finder->SetRowWalls(r, walls[static_cast<size_t>(r)]);
  g.Finder->TraceLine(ownCol - originCol, ownRow - originRow, toRow - originRow, toCol - originCol);
  const int32_t n = g.Finder->PathLength();
  if (n < 2) {
    FTargetX = FX;
    FTargetY = FY;
    return;
  }
  const TPathCell& end = g.Finder->PathCell(n - 1);
  FTargetX = (end.Col + originCol) * g.Cell + g.Cell / 2;
  FTargetY = (end.Row + originRow) * g.Cell + g.Cell / 2;
}

void Tqel_Hunter::ChaseStep() {
  Tqel_Man* man = FTarget;
  if (!man) return;
  // A frame's path searches are limited: a chaser past the limit keeps its
  // place (at its turn, or walking its old leg) and searches next frame.
  if (qel_HunterManager && qel_HunterManager->FWalls.Active) {
    THunterWallRows& w = qel_HunterManager->FWalls;
    if (w.Searches >= THunterWallRows::kSearchesPerTick) return;
    ++w.Searches;
  }
  FManX = man->GetX();
  FManY = man->GetY();
  HunterGrid g;
  if (GridOf(HunterSceneKind(), g)) {
    const int32_t ownCol = FX / g.Cell, ownRow = FY / g.Cell;
    const int32_t manCol = FManX / g.Cell, manRow = FManY / g.Cell;
    const bool near = std::abs(ownCol - manCol) <= g.SpanX && std::abs(ownRow - manRow) <= g.SpanY;
    if (near && (ownCol != manCol || ownRow != manRow)) {
      const int32_t originCol = HunterWindowOrigin(ownCol, manCol, g.Columns, g.SpanX);
      const int32_t originRow = HunterWindowOrigin(ownRow, manRow, g.Rows, g.SpanY);
      THunterWindowWalls walls;
      HunterWindowWalls(g, FCode, originCol, originRow, walls);
      if (g.Finder->FindPathInWalls(walls.data(), ownCol - originCol, ownRow - originRow,
                                    manRow - originRow, manCol - originCol)) {
        g.Finder->MakeTurns();
        if (g.Finder->PathLength() > 1) {
          // A straight path has no turn after the start: its end is the man.
          const int32_t at =
              g.Finder->TurnCount() > 1 ? g.Finder->Turn(1) : g.Finder->PathLength() - 1;
          const TPathCell& turn = g.Finder->PathCell(at);
          FTargetX = (turn.Col + originCol) * g.Cell + g.Cell / 2;
          FTargetY = (turn.Row + originRow) * g.Cell + g.Cell / 2;
        }
      }
    }
  }
  FDir = static_cast<uint8_t>(Tqel_Man::FaceOf(FX, FY, FTargetX, FTargetY));
}

bool Tqel_Hunter::ShouldAggro() {
  // At most one try in 2 s: the cheapest test first, as a wandering
  // monster asks every frame (the tests below only read).
  if (qel_NowTime - FEventTime <= 2000) return false;
  const bool quick = QuickHuntingMap();
  if (qel_NowTime - FAggroTime < (quick ? 300u : 10000u)) return false;
  const Tqel_Man* own = OwnMan();
  if (!own) return false;
  // A boat in state 7 keeps its crew out of the monsters' reach.
  if (qel_Role1 && qel_Role1->FBoatId != 0 && qel_SeaService &&
      qel_SeaService->OwnBoatState() == kBoatStateNoMonsters)
    return false;
  if (own->FEffectSlots[2].Code == 27068 &&
      (qel_SceneService ? qel_SceneService->GameHour() : 0) < 3)
    return false;
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0) return false;
  if (Gap(own->GetX(), FX) >= 600 || Gap(own->GetY(), FY) >= 450) return false;
  const uint8_t kind = HunterSceneKind();
  if (kind != 0 && kind != 1) return false;
  const int32_t box = kind == 0 ? 450 : 600;
  if (Gap(own->GetX(), FHomeX) > box || Gap(own->GetY(), FHomeY) > box) return false;
  FEventTime = qel_NowTime;
  return qel_SceneService && qel_SceneService->CanTriggerMapEvent(FEventNo);
}

void Tqel_Hunter::CheckAggro() {
  if (ShouldAggro()) Engage();
}

void Tqel_Hunter::Engage() {
  FStateTime = qel_NowTime;
  FState = kHunterEngaged;
  const Tqel_Man* own = OwnMan();
  const uint8_t figure = own ? own->GetBodyFigure() : 0;
  const bool merchant = (figure >= 11 && figure <= 18) || (figure >= 138 && figure <= 145);
  if (!merchant && qel_MsgSender) qel_MsgSender->SendCode130({FNpcNo});
}

void Tqel_Hunter::GiveUp() {
  FStateTime = qel_NowTime;
  FState = kHunterGivenUp;
  if (qel_MsgSender) qel_MsgSender->SendCode131({FNpcNo});
}

void Tqel_Hunter::Catch() {
  if (!qel_SceneService || !qel_SceneService->CanTriggerMapEvent(FEventNo)) {
    Reset();
    GiveUp();
    return;
  }
  Reset();
  FState = kHunterCaught;
  if (qel_HunterManager) {
    qel_HunterManager->FCaughtNo = FNpcNo;
    qel_HunterManager->ReleaseOthers(FNpcNo);
  }
  qel_SceneService->RunMapEvent(FEventNo);
}

void Tqel_Hunter::HitWithCursor() {
  const int kind = qel_Cursor ? qel_Cursor->Kind : 0;
  if (kind != 2 && kind != 10) return;
  if (FState >= kHunterCaught) return;
  qel_Cursor->Reset();
  Reset();
  FState = kHunterCaught;
  if (qel_HunterManager) {
    qel_HunterManager->FCaughtNo = FNpcNo;
    qel_HunterManager->ReleaseOthers(FNpcNo);
  }
  if (qel_SceneService) qel_SceneService->RunMapEvent(FEventNo);
}

bool Tqel_Hunter::OnQuickHuntingMap() {
  return QuickHuntingMap();
}

void Tqel_Hunter::StartWander(uint32_t now) {
  FState = kHunterWandering;
  PickWanderTarget();
  FStartX = FX;
  FStartY = FY;
  FWalkTime = FStateTime = now;
  FDir = static_cast<uint8_t>(Tqel_Man::FaceOf(FX, FY, FTargetX, FTargetY));
  CheckAggro();
}

void Tqel_Hunter::TickState(uint32_t now) {
  switch (FState) {
    case kHunterGivenUp:
    case kHunterCaught:
      if (now - FStateTime > 4000) GiveUp();
      break;
    case kHunterWandering: {
      // Only a walk that had nowhere to go starts a new rest; a monster
      // that arrives or is stopped counts its rest from the walk's start,
      // so after a long walk it sets out again at once.
      if (FTargetX == FStartX && FTargetY == FStartY) {
        FX = FStartX;
        FY = FStartY;
        FState = kHunterIdle;
        FStateTime = now;
        break;
      }
      if (Gap(FTargetX, FStartX) >= 3000 || Gap(FTargetY, FStartY) >= 3000) {
        FState = kHunterIdle;
        FStartX = FX;
        FStartY = FY;
        break;
      }
      bool blocked = false;
      const bool arrived = WalkToward(FSpeed, true, blocked);
      if (blocked || arrived) FState = kHunterIdle;
      if (blocked) break;
      CheckAggro();
      break;
    }
    case kHunterEngaged:
      if (now - FStateTime > 4000) {
        Reset();
        FState = kHunterIdle;
      }
      break;
    case kHunterChasing: {
      Tqel_Man* man = Target();
      if (!man) {
        // The chased man left the view.
        Reset();
        FState = kHunterIdle;
        FFrameDelay = 120;
        break;
      }
      const int64_t dx = int64_t{man->GetX()} - FX, dy = int64_t{man->GetY()} - FY;
      const double m = std::abs(dx) < 3000 && std::abs(dy) < 3000
                           ? std::sqrt(double(dx) * dx + double(dy) * dy)
                           : 5000.0;
      if (m < 60 || m > 800) {
        if (OwnManTarget()) {
          if (m < 60)
            Catch();
          else
            GiveUp();
        }
        break;
      }
      if (FTargetX == FStartX && FTargetY == FStartY) {
        FX = FTargetX;
        FY = FTargetY;
        FWalkTime = now;
        ChaseStep();
      } else if (Gap(FTargetX, FStartX) >= 3000 || Gap(FTargetY, FStartY) >= 3000) {
        FStartX = FTargetX = FX;
        FStartY = FTargetY = FY;
        FWalkTime = now;
        ChaseStep();
      } else {
        bool blocked = false;
        if (WalkToward(FChaseSpeed, false, blocked)) {
          FStartX = FX;
          FStartY = FY;
          FWalkTime = now;
          ChaseStep();
        } else {
          const int64_t mx = man->GetX() - FManX, my = man->GetY() - FManY;
          if (mx * mx + my * my > 30000) {
            FStartX = FX;
            FStartY = FY;
            FWalkTime = now;
            ChaseStep();
          }
        }
      }
      if (OwnManTarget()) {
        const int32_t leash = HunterSceneKind() == 1 ? 600 : 450;
        if (Gap(FX, FHomeX) > leash || Gap(FY, FHomeY) > leash) GiveUp();
      }
      break;
    }
    default:
      break;
  }
}
