// The monster list: filling it from the map's monster entries, slots,
// lookups by number, the server's states and the draw list.
#include <exception>

#include "foundation/util/frame_clock.h"
#include "foundation/util/saturating.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/slot_search.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "world/world_services.h"

Tqel_HunterManager* qel_HunterManager = nullptr;

namespace {

uint8_t HuntersSceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

}  // namespace

Tqel_HunterManager::Tqel_HunterManager() = default;

Tqel_HunterManager::~Tqel_HunterManager() {
  Clear();
}

void Tqel_HunterManager::Clear() {
  for (auto& h : FItems) h.reset();
  FLiveCount = FCount = 0;
  // A new map's walls are read anew.
  FWalls.Placed = false;
}

int32_t Tqel_HunterManager::Add(uint16_t number, uint16_t eventNo, uint16_t code) {
  const int32_t slot = TakeFreeSlot(FItems, FLiveCount, FCount);
  if (slot < 0) return -1;
  auto h = std::make_unique<Tqel_Hunter>();
  h->FNpcNo = number;
  h->FEventNo = eventNo;
  h->FCode = code;
  h->Number = code;
  h->CopyTableRecord();
  FItems[static_cast<size_t>(slot)] = std::move(h);
  ++FLiveCount;
  return slot;
}

void Tqel_HunterManager::LoadMapMonsters() {
  FWalls.Placed = false;
  const uint8_t kind = HuntersSceneKind();
  const int32_t scale = kind == 0 ? 48 : kind == 1 ? 20 : 0;
  const bool eventScene = qel_ControlBarState && qel_ControlBarState->InEventScene();
  const size_t count = std::min<size_t>(qel_MapMonsterEntries.size(), kMaxMonsterEntries);
  for (size_t i = 0; i < count; ++i) {
    const TMonsterEntry& e = qel_MapMonsterEntries[i];
    const int32_t slot = Add(static_cast<uint16_t>(i), e.EventNo, e.Code);
    if (slot < 0) continue;
    Tqel_Hunter& h = *FItems[static_cast<size_t>(slot)];
    h.FName = e.Name;
    // Cells from the map's file: a point past the range stays at its end.
    h.FX = h.FStartX = h.FHomeX = h.FTargetX = SatMul32(e.X, scale);
    h.FY = h.FStartY = h.FHomeY = h.FTargetY = SatMul32(e.Y, scale);
    h.FDir = e.Dir;
    h.FShowFrom = e.ShowFrom;
    h.FShowTo = e.ShowTo;
    h.FStateTime = h.FWalkTime = h.FFrameTime = qel_NowTime;
    h.UpdateShown();
    // In the event scene a monster wears one of the scene's four figures,
    // unless it is one of the scene's own (55001..55004) or already has a
    // figure of the 41000 range.
    if (eventScene && !IsEventSceneOwnCode(h.FCode) && h.FSprite2 / 1000 != 41)
      h.FSprite2 = static_cast<uint16_t>(kEventSceneSprite + NpcRandom(4));
  }
}

int32_t Tqel_HunterManager::IndexOf(uint16_t number) const {
  for (int32_t i = 0; i < FCount; ++i)
    if (const Tqel_Hunter* h = FItems[static_cast<size_t>(i)].get())
      if (h->FNpcNo == number) return i;
  return -1;
}

Tqel_Hunter* Tqel_HunterManager::GetAt(int32_t slot) const {
  return slot >= 0 && slot < FCount ? FItems[static_cast<size_t>(slot)].get() : nullptr;
}

void Tqel_HunterManager::SetStateOf(uint16_t number, int32_t kind, int32_t value) {
  if (Tqel_Hunter* h = GetAt(IndexOf(number))) h->SetState(kind, value);
}

void Tqel_HunterManager::ResetAll() {
  for (int32_t i = 0; i < FCount; ++i)
    if (Tqel_Hunter* h = FItems[static_cast<size_t>(i)].get()) try {
        h->Release();
      } catch (const std::exception&) {
      }
}

void Tqel_HunterManager::ReleaseOthers(uint16_t number) {
  const Tqel_Man* own = OwnMan();
  for (int32_t i = 0; i < FCount; ++i) {
    Tqel_Hunter* h = FItems[static_cast<size_t>(i)].get();
    if (!h || h->FNpcNo == number || h->FState != kHunterChasing) continue;
    if (!own || h->Target() != own) continue;
    try {
      h->FX = h->FHomeX;
      h->FY = h->FHomeY;
      h->GiveUp();
    } catch (const std::exception&) {
    }
  }
}

void Tqel_HunterManager::ForgetTarget(const Tqel_Man* man) {
  for (int32_t i = 0; i < FCount; ++i)
    if (Tqel_Hunter* h = FItems[static_cast<size_t>(i)].get())
      if (h->FTarget == man) h->FTarget = nullptr;
}

void Tqel_HunterManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl) return;
  const uint8_t kind = HuntersSceneKind();
  int32_t left, right, bottom;
  if (kind == 0) {
    left = viewX - 45, right = viewX + 845, bottom = viewY + 630;
  } else if (kind == 1) {
    left = viewX - 60, right = viewX + 860, bottom = viewY + 660;
  } else {
    return;
  }
  for (int32_t i = 0; i < FCount; ++i) {
    PrefetchAhead(FItems, i, FCount, false);
    Tqel_Hunter* h = FItems[static_cast<size_t>(i)].get();
    if (h && h->FVisible && h->FX >= left && h->FX < right && h->FY >= viewY && h->FY < bottom)
      qel_MapCtrl->AddDrawItem(h, 0, h->FX, h->FY);
  }
}

void Tqel_HunterManager::Tick() {
  struct WallsForThisTick {
    THunterWallRows& w;
    explicit WallsForThisTick(THunterWallRows& walls) : w(walls) {
      w.Active = true;
      w.Searches = 0;
    }
    ~WallsForThisTick() { w.Active = false; }
  } walls(FWalls);
  for (int32_t i = 0; i < FCount; ++i) {
    PrefetchAhead(FItems, i, FCount, true);
    Tqel_Hunter* h = FItems[static_cast<size_t>(i)].get();
    if (!h || !h->FVisible) continue;
    // One monster's failure ends only its own step.
    try {
      h->Tick();
    } catch (const std::exception&) {
    }
  }
}
