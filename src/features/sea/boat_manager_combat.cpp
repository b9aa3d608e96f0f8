// The boat manager's shots: a boat fires (its gun's place on the ship, the
// shot in a free slot), every shot flies each frame, and a landed shot is
// freed with every other of its serial.
#include "features/sea/boat_manager.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "foundation/files/program_logs.h"

namespace {

constexpr int32_t kNpcIdBase = 100000000;

struct TMuzzleCase {
  uint8_t from, to;  // direction range (inclusive); 8 = the whole "otherwise"
  int8_t dx, dy;
};

bool InRange(uint8_t d, uint8_t from, uint8_t to) {
  return from <= to ? d >= from && d <= to : d >= from || d <= to;
}

}  // namespace

TMorv_Ammunition* TMorv_BoatManager::GetShot(int slot) const {
  return slot >= 0 && slot < kShotSlots ? FShots[static_cast<size_t>(slot)].get() : nullptr;
}

int TMorv_BoatManager::AddShot(int32_t serial, uint8_t kind, uint8_t gunClass, int32_t x0, int32_t y0,
                               int32_t x1, int32_t y1, bool ownShot, bool fromNpc, int32_t elevation) {
  int slot = -1;
  for (int i = 0; i < kShotSlots && slot < 0; ++i)
    if (!FShots[static_cast<size_t>(i)]) slot = i;
  if (slot < 0) return -1;
  auto shot = std::make_unique<TMorv_Ammunition>();
  if (!shot->Create(kind, elevation, x0, y0, x1, y1, gunClass)) return -1;
  shot->FSerial = serial;
  shot->FState = gunClass == 5 ? kShotLobbed : kShotBallistic;
  shot->FOwnShot = ownShot;
  shot->FFromNpc = fromNpc;
  FShots[static_cast<size_t>(slot)] = std::move(shot);
  if (slot >= FShotHighWater) FShotHighWater = slot + 1;
  return slot;
}

void TMorv_BoatManager::RemoveShots(int32_t serial) {
  int top = -1;
  for (int i = 0; i < FShotHighWater; ++i) {
    auto& s = FShots[static_cast<size_t>(i)];
    if (s && s->FSerial == serial) s.reset();
    if (s) top = i;
  }
  if (top >= 0) FShotHighWater = top + 1;
}

void TMorv_BoatManager::TickShots() {
  for (int i = 0; i < kShotSlots; ++i) {
    TMorv_Ammunition* s = FShots[static_cast<size_t>(i)].get();
    if (!s) continue;
    bool landed = false;
    try {
      landed = s->Tick();
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string("boat manager: shot: ") + e.what());
      landed = true;
    }
    // A landed boat shot goes with every other of its serial; other kinds
    // (lobbed tower balls) stay landed in their slot until the manager goes.
    if (landed && s->FKind >= 1 && s->FKind <= 6) RemoveShots(s->FSerial);
  }
}

void TMorv_BoatManager::DrawShots() const {
  for (int i = 0; i < FShotHighWater; ++i)
    if (const TMorv_Ammunition* s = GetShot(i)) s->Draw();
}

void TMorv_BoatManager::AdjustMuzzle(uint8_t kind, uint8_t f, uint8_t d, int32_t& x, int32_t& y) {
  // Each facing's cases in order; the first whose direction range holds d
  // moves the start; {8, 8} is "otherwise".
  static const TMuzzleCase k34[8][3] = {
      {{1, 3, -20, -10}, {5, 7, 20, -10}, {8, 8, 0, -10}},  // 0
      {{1, 4, -25, 10}, {5, 0, -10, -25}, {9, 9, 0, 0}},    // 1
      {{3, 5, -25, 15}, {7, 1, -25, -15}, {8, 8, -25, 0}},  // 2
      {{0, 3, -15, -10}, {4, 7, 10, 15}, {9, 9, 0, 0}},     // 3
      {{1, 3, -20, -10}, {5, 7, 20, -10}, {8, 8, 0, -10}},  // 4
      {{1, 4, -10, 15}, {5, 0, 15, -10}, {9, 9, 0, 0}},     // 5
      {{3, 5, 10, 15}, {7, 1, 10, -10}, {8, 8, 10, 0}},     // 6
      {{0, 3, 0, -20}, {4, 7, 25, 0}, {9, 9, 0, 0}},        // 7
  };
  static const TMuzzleCase k56[4][3] = {
      {{1, 3, -30, -10}, {5, 7, 30, -10}, {8, 8, 0, -10}},  // 0 or 4
      {{1, 3, -20, 15}, {5, 7, 20, -15}, {8, 8, 0, -10}},   // 1 or 5
      {{7, 1, 0, -20}, {3, 5, 0, 20}, {9, 9, 0, 0}},        // 2 or 6
      {{1, 3, -40, -10}, {5, 7, 20, 15}, {8, 8, 0, -10}},   // 3 or 7
  };
  if (f > 7 || d > 7) return;
  const TMuzzleCase* row = nullptr;
  if (kind == 3 || kind == 4)
    row = k34[f];
  else if (kind == 5 || kind == 6)
    row = k56[f % 4];
  else
    return;
  for (int i = 0; i < 3; ++i) {
    const TMuzzleCase& c = row[i];
    if (c.from == 9) return;  // no "otherwise": unchanged
    if (c.from == 8 || InRange(d, c.from, c.to)) {
      x += c.dx;
      y += c.dy;
      return;
    }
  }
}

void TMorv_BoatManager::Fire(int32_t shooterId, int32_t x, int32_t y, int32_t serial, uint8_t kind,
                             uint8_t gunClass, bool ownShot, int32_t elevation) {
  const bool npc = shooterId > kNpcIdBase;
  int32_t sx = 0, sy = 0;
  uint8_t shipKind = 0, facing = 0;
  if (npc) {
    const TMorv_NpcBoat* n = nullptr;
    for (int i = 0; i < FNpcHighWater && !n; ++i)
      if (GetNpcBoat(i) && GetNpcBoat(i)->FId == shooterId) n = GetNpcBoat(i);
    if (!n) return;
    sx = n->FX;
    sy = n->FY;
    shipKind = n->FKind;
    facing = n->FFacing;
    if (n->FTargetId == sea::OwnId() && n->FTargetId != 0) ownShot = true;
  } else {
    const TMorv_Boat* b = BoatById(shooterId);
    if (!b) return;
    sx = b->FX;
    sy = b->FY;
    shipKind = b->FKind;
    facing = b->FFacing;
  }
  const uint8_t direction = GetDir8(sx, sy, x, y);
  if (shipKind >= 3 && shipKind <= 6) AdjustMuzzle(shipKind, facing, direction, sx, sy);
  AddShot(serial, kind, gunClass, sx, sy, x, y, ownShot, npc, elevation);
  // SEAM: the muzzle flash (hit effect 1 at the start) comes with the hit
  // effects.
}
