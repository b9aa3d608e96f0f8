// The boat manager's shots: a boat fires (its gun's place on the ship, the
// shot in a free slot), every shot flies each frame, and a landed shot is
// freed with every other of its serial.
#include "features/sea/boat_manager.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/sound/sound_form.h"
#include "platform/le_bytes.h"
#include "world/map_view/map_ctrl.h"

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

int TMorv_BoatManager::FindFreeShotSlot() const {
  for (int i = 0; i < kShotSlots; ++i)
    if (!FShots[static_cast<size_t>(i)]) return i;
  return -1;
}

int TMorv_BoatManager::FindFreeAmmuFireSlot() const {
  for (int i = 0; i < kAmmuFireSlots; ++i)
    if (!FAmmuFires[static_cast<size_t>(i)]) return i;
  return -1;
}

TMorv_Ammunition* TMorv_BoatManager::GetShot(int slot) const {
  return slot >= 0 && slot < kShotSlots ? FShots[static_cast<size_t>(slot)].get() : nullptr;
}

int TMorv_BoatManager::AddShot(int32_t serial, uint8_t kind, uint8_t gunClass, int32_t x0, int32_t y0,
                               int32_t x1, int32_t y1, bool ownShot, bool fromNpc, int32_t elevation) {
  const int slot = FindFreeShotSlot();
  if (slot < 0) return -1;
  auto shot = std::make_unique<TMorv_Ammunition>();
  if (!shot->Create(kind, elevation, x0, y0, x1, y1, gunClass)) return -1;
  shot->FSerial = serial;
  // Every boat shot flies the ballistic way, whatever its gun class; the
  // lobbed flight is the shot manager's (tower balls).
  shot->FState = kShotBallistic;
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
  // The muzzle flash.
  AddAmmuFire(serial, 1, sx - 32, sy - 40, 0);
}

// --- hit effects

TMorv_AmmuFire* TMorv_BoatManager::GetAmmuFire(int slot) const {
  return slot >= 0 && slot < kAmmuFireSlots ? FAmmuFires[static_cast<size_t>(slot)].get() : nullptr;
}

Tqel_MrgFile* TMorv_BoatManager::ShipArchive(int which) const {
  return which == 0 ? FShipArchive.get() : which == 1 ? FSecondArchive.get() : nullptr;
}

int TMorv_BoatManager::AddAmmuFire(int32_t serial, uint8_t kind, int32_t x, int32_t y,
                                   int32_t boatId) {
  const int slot = FindFreeAmmuFireSlot();
  if (slot < 0) return -1;
  auto fire = std::make_unique<TMorv_AmmuFire>();
  if (!fire->Create(kind)) return -1;
  fire->FSerial = serial;
  fire->FX = x;
  fire->FY = y;
  if (boatId > kNpcIdBase) {
    const int npc = IndexOfNpcBoat(boatId);
    if (const TMorv_NpcBoat* n = GetNpcBoat(npc)) {
      fire->FAttachedSlot = npc;
      fire->FNpc = true;
      fire->FOffsetX = n->FX - x;
      fire->FOffsetY = n->FY - y;
    }
  } else if (boatId != 0) {
    const int b = IndexOfBoat(boatId);
    if (const TMorv_Boat* boat = GetBoat(b)) {
      fire->FAttachedSlot = b;
      fire->FOffsetX = boat->FX - x;
      fire->FOffsetY = boat->FY - y;
    }
  }
  FAmmuFires[static_cast<size_t>(slot)] = std::move(fire);
  if (slot >= FAmmuFireHighWater) FAmmuFireHighWater = slot + 1;
  FHitEffectsActive = true;
  return slot;
}

void TMorv_BoatManager::UpdateAmmuFireHighWater() {
  int top = -1;
  for (int i = 0; i < FAmmuFireHighWater; ++i)
    if (FAmmuFires[static_cast<size_t>(i)]) top = i;
  if (top >= 0) FAmmuFireHighWater = top + 1;
}

void TMorv_BoatManager::ShowHit(int32_t serial, uint8_t boatKind, uint8_t hitKind, int32_t x,
                                int32_t y, int32_t boatId) {
  if (boatKind < 1 || boatKind > 6) {
    // A kind without pictures of its own: only the sound.
  } else if (hitKind == 1) {
    AddAmmuFire(serial, 10, x - 45, y - 65, boatId);
  } else if (boatKind <= 2) {
    AddAmmuFire(serial, 2, x - 105, y - 185, boatId);
  } else if (boatKind <= 4) {
    AddAmmuFire(serial, 3, x - 105, y - 185, boatId);
  } else {
    AddAmmuFire(serial, 9, x - 55, y - 140, boatId);
  }
  // The bigger ships lose timbers with every hit.
  if (boatKind == 3 || boatKind == 4) AddAmmuFire(serial, 7, x - 135, y - 170, boatId);
  if (boatKind == 5 || boatKind == 6) AddAmmuFire(serial, 8, x - 155, y - 170, boatId);
  if (IsNearView(x, y)) PlaySoundEffect(hitKind == 1 ? "Ammu08" : "Ammu01", true);
}

void TMorv_BoatManager::ShotLanded(int32_t serial, int32_t x, int32_t y, int32_t boatId,
                                   uint8_t boatKind, uint8_t hitKind) {
  if (IsNearView(x, y)) {
    if (boatId != 0) {
      ShowHit(serial, boatKind, hitKind, x, y, boatId);
    } else if (sea::IsWaterAt(x, y)) {
      // On a shoal or the shore: the ball bursts.
      AddAmmuFire(serial, 2, x - 105, y - 185, 0);
      PlaySoundEffect("Ammu01", true);
    } else {
      AddAmmuFire(serial, 4, x - 25, y - 80, 0);
      PlaySoundEffect("Ammu02", true);
    }
  }
  // Only a player standing on the deck feels his ship hit.
  if (boatId != 0 && boatId == FOwnBoatId && FOnDeck) {
    FShaking = true;
    PlaySoundEffect("Ammu01", true);
  }
}

void TMorv_BoatManager::DrawEffects(int32_t viewLeft, int32_t viewTop) {
  if (FHitEffectsActive) {
    bool any = false;
    for (int i = 0; i < FAmmuFireHighWater; ++i) {
      TMorv_AmmuFire* f = FAmmuFires[static_cast<size_t>(i)].get();
      if (!f) continue;
      any = true;
      f->DrawToFrame(viewLeft, viewTop);
    }
    if (!any) FHitEffectsActive = false;
  }
  if (sea::CurrentMap() == kSeaZoneMap) FZone->DrawEffects(viewLeft, viewTop);
  if (FRaining)
    for (auto& drop : FRain)
      if (drop) drop->Draw();
}

// --- shaking and rain

void TMorv_BoatManager::StartRain() {
  if (!FOwnBoat) return;
  FRainLeft = FOwnBoat->FX - 1000;
  FRainTop = FOwnBoat->FY - 1000;
  FRainRight = FOwnBoat->FX + 1000;
  FRainBottom = FOwnBoat->FY + 1000;
  FRaining = true;
  CreateRain();
}

void TMorv_BoatManager::CreateRain() {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 5; ++r) {
      auto drop = std::make_unique<TMorv_SeaRain>(FRainFrames);
      drop->FX = 300 * c;
      drop->FY = 100 * r;
      drop->FLastFrameTime = qel_NowTime;
      FRain[static_cast<size_t>(c * 5 + r)] = std::move(drop);
    }
}

void TMorv_BoatManager::FreeRain() {
  for (auto& drop : FRain) drop.reset();
  FRaining = false;
}

void TMorv_BoatManager::TickShakeAndRain() {
  const uint32_t now = qel_NowTime;
  if (FShaking && now - FLastShakeTime > 100) {
    const int32_t dx = Random(100) - 50, dy = Random(100) - 50;
    if (qel_MapCtrl) {
      qel_MapCtrl->FViewX += dx;
      qel_MapCtrl->FViewY += dy;
    }
    FLastShakeTime = now;
    // The eleventh jolt ends the shake; the view stays where the jolts
    // left it.
    if (++FShakeStep > 10) {
      FShakeStep = 0;
      FShaking = false;
    }
  }
  if (FRaining)
    for (auto& drop : FRain)
      if (drop) drop->Tick();
}

// --- the NPC boats' chase

void TMorv_BoatManager::CheckNpcZones() {
  if (!FOwnBoat) return;
  const int32_t ox = FOwnBoat->FX, oy = FOwnBoat->FY;
  for (int i = 0; i < FNpcHighWater; ++i) {
    TMorv_NpcBoat* n = GetNpcBoat(i);
    if (!n) continue;
    std::string body;
    lebytes::PutI32(body, n->FId);
    if (n->FTargetId == 0 && n->FZoneRect.Contains(ox, oy)) {
      body += '\x01';
      sea::SendShip(63, body);
      n->FTargetId = FOwnBoatId;
    } else if (n->FTargetId == sea::OwnId() && !n->FZoneRect.Contains(ox, oy)) {
      body += '\x02';
      sea::SendShip(63, body);
      n->FTargetId = 0;
    }
  }
}

void TMorv_BoatManager::MarkTargetsInZone() {
  for (int i = 0; i < FNpcHighWater; ++i) {
    TMorv_NpcBoat* n = GetNpcBoat(i);
    if (!n || n->FTargetId == 0) continue;
    const TMorv_Boat* target = BoatById(n->FTargetId);
    if (target && n->FZoneRect.Contains(target->FX, target->FY)) n->FTargetInZone = 1;
  }
}

void TMorv_BoatManager::ReleaseNpcChaser(int32_t sunkId) {
  if (sunkId == 0) return;
  // The first chaser of the sunk boat in slot order lets go and tells the
  // server; any other keeps its target until the server gives it another.
  for (int i = 0; i < FNpcHighWater; ++i) {
    TMorv_NpcBoat* n = GetNpcBoat(i);
    if (!n || n->FTargetId != sunkId) continue;
    std::string body;
    lebytes::PutI32(body, n->FId);
    body += '\x02';
    sea::SendShip(63, body);
    n->FTargetId = 0;
    return;
  }
}
