// The NPC list: filling it from the map's NPC entries, slots, lookups,
// visibility by map rules and game hour, and the draw list.
#include <algorithm>
#include <limits>
#include <string>

#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/saturating.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/hunters.h"
#include "world/npcs/slot_search.h"
#include "world/npcs/npc_event_state.h"
#include "world/npcs/npcs.h"
#include "world/rules/rules_host.h"
#include "world/rules/shuffled_digits.h"
#include "world/world_services.h"

Tqel_NPCManager* qel_NPCManager = nullptr;
void (*qel_TokenExchangeClick)() = nullptr;
uint32_t qel_NpcRandomSeed = 1;

namespace {

uint16_t NpcOwnMap() {
  if (const Tqel_Man* own = OwnMan()) return own->NowMap;
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}
uint8_t NpcSceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}
uint8_t Hour() {
  return qel_SceneService ? qel_SceneService->GameHour() : 0;
}
uint8_t HourStep() {
  return qel_SceneService ? qel_SceneService->GameHourStep() : 0;
}
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}
bool OneOf(int32_t v, std::initializer_list<int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}
// The NPCs hidden during hour 0 (the token-game hosts and their kin).
bool IsNightOffCode(int32_t code) {
  return In(code, 39001, 39008) || In(code, 39010, 39019) || code == 39029 || code == 39030;
}
// NPCs that show inside their own hour window only.
bool HasShowWindow(const Tqel_NPC& n, uint16_t map) {
  return (map == 2402 && OneOf(n.FNpcNo, {16, 17, 21})) || (map == 4000 && n.FNpcNo == 124) ||
         OneOf(n.FCode, {13009, 15013, 22026, 30024});
}
std::string LineText(int32_t id) {
  return qel_NpcLineText ? qel_NpcLineText(id) : std::string();
}
int32_t Scale() {
  switch (NpcSceneKind()) {
    case 0:
      return 48;
    case 1:
      return 20;
    default:
      return 0;
  }
}
// The hiding NPC of map 2496 shows about 3 s in every 63 s.
constexpr uint16_t kHidingMap = 2496;
constexpr uint16_t kHidingNpc = 60457;
constexpr uint32_t kHiddenMs = 60000, kHideCycleMs = 63000;

}  // namespace

uint32_t NpcRandom(uint32_t n) {
  qel_NpcRandomSeed = qel_NpcRandomSeed * 134775813u + 1u;
  return n == 0 ? 0 : static_cast<uint32_t>((uint64_t{qel_NpcRandomSeed} * n) >> 32);
}

void Tqel_NPC::SetVisible(bool visible) {
  FVisible = visible;
  HideTokenNpcs();
}

void Tqel_NPC::HideTokenNpcs() {
  if (NpcOwnMap() == 8000 && (FCode == 39003 || FCode == 39007)) FVisible = false;
}

Tqel_NPCManager::Tqel_NPCManager() = default;

Tqel_NPCManager::~Tqel_NPCManager() {
  Clear();
}

void Tqel_NPCManager::Clear() {
  for (auto& n : FItems) n.reset();
  FLiveCount = FCount = FAddedCount = 0;
}

bool Tqel_NPCManager::IsSuppressed(int16_t, uint16_t code, const std::string&) const {
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  if (code == 58021 && map == 3501 && Hour() != 0) return true;
  return code == 60441 && map == 8206;
}

int32_t Tqel_NPCManager::AddNpc(int16_t npcNo, uint16_t code, const std::string& name) {
  if (IsSuppressed(npcNo, code, name)) return -1;
  const int32_t slot = TakeFreeSlot(FItems, FLiveCount, FCount);
  if (slot < 0) return -1;
  auto npc = std::make_unique<Tqel_NPC>();
  npc->FNpcNo = npcNo;
  npc->Number = code;  // what the cursor and the cross-server clicks read
  npc->FCode = code;
  npc->FName = name;
  npc->CopyTableRecord();
  FItems[static_cast<size_t>(slot)] = std::move(npc);
  ++FLiveCount;
  return slot;
}

void Tqel_NPCManager::ApplyEntry(Tqel_NPC& n, const TNpcEntry& e, int32_t scale) {
  n.FName = e.Name;
  // The entry's cells come from the map's file: a point beyond the range
  // stays beyond any map rather than wrapping onto it.
  n.FX = n.FStartX = n.FHomeX = n.FTargetX = SatMul32(e.X, scale);
  n.FY = n.FStartY = n.FHomeY = n.FTargetY = SatMul32(e.Y, scale);
  n.FDir = e.Dir;
  n.FWander = e.Wander;
  n.FAltX = SatMul32(e.AltX, scale);
  n.FAltY = SatMul32(e.AltY, scale);
  n.FShowFrom = e.ShowFrom;
  n.FShowTo = e.ShowTo;
}

// The counter NPCs of map 2885 stand on numbered spots: the spot's number
// picks the counter that shows them.
void Tqel_NPCManager::FindCounterSlot(Tqel_NPC& n) {
  n.FCounterSlot = 0;
  if (NpcOwnMap() != kCounterSpotMap || !In(n.FCode, 56660, 56665)) return;
  for (size_t i = 0; i < kCounterSpots.size(); ++i)
    if (kCounterSpots[i].X == n.FX && kCounterSpots[i].Y == n.FY) {
      n.FCounterSlot = static_cast<uint8_t>(i + 1);
      return;
    }
}

// The heroes of the hero-battle maps, 60777..60781, take the slots 1..8 in
// the order the event's progress brings them out (13..20): two each of
// 60777, 60780 and 60781, the second one in the slot after the first's. A
// hero whose progress flag (slot + 12) is not set yet stays hidden.
void Tqel_NPCManager::TakeHeroSlot(Tqel_NPC& n) {
  static constexpr int32_t kFirstSlot[5] = {1, 3, 4, 5, 7};
  static constexpr bool kPaired[5] = {true, false, false, true, true};
  if (!In(n.FCode, 60777, 60781)) return;
  const int32_t k = n.FCode - 60777;
  int32_t slot = kFirstSlot[k];
  if (kPaired[k] && FHeroSlots[static_cast<size_t>(slot)] != 0) ++slot;
  FHeroSlots[static_cast<size_t>(slot)] = n.FCode;
  if (!qel_NpcEventState || !qel_NpcEventState->EventFlag(slot + 12)) n.SetVisible(false);
}

// The champion statues take the figure of the ranking they stand for: on
// map 2800 the three banner statues by their holder bytes, and on the four
// towns the union statues by the union ranking, which then remembers where
// its statue stands and what it wears. The element scene's registration of
// the statue figures is named only by what the NPCs need of the scene, not
// by the scene itself, so nothing is registered there.
void Tqel_NPCManager::PlaceChampionStatue(Tqel_NPC& n) {
  if (n.FCode != 41288) return;
  const uint16_t map = NpcOwnMap();
  if (map == 2800 && qel_StatueRankState) {
    // Banners 0, 1, 2 stand as statues 38, 39, 36.
    constexpr int32_t kNumbers[3] = {38, 39, 36};
    for (size_t banner = 0; banner < 3; ++banner) {
      if (n.FNpcNo != kNumbers[banner]) continue;
      const uint8_t holder = qel_StatueRankState->HolderByte(banner);
      if (holder == 2) n.FSprite = static_cast<uint16_t>(41388 + banner);
      if (holder == 1) n.FSprite = static_cast<uint16_t>(41385 + banner);
    }
  }
  if (map != 2800 && map != 1300 && map != 3300 && map != 8100) return;
  TUnionRankingService* ranking = qel_UnionRankingService;
  if (!ranking) return;
  if (n.FNpcNo == 13 || n.FNpcNo == 14 || n.FNpcNo == 37) {
    if (ranking->HolderKind() == 2) n.FSprite = 41390;
    if (ranking->HolderKind() == 1) n.FSprite = 41387;
  }
  ranking->StoreStatue(n.FX, n.FY, n.FSprite);
}

void Tqel_NPCManager::LoadMapNpcs() {
  const uint8_t kind = NpcSceneKind();
  if (kind == 6 || kind == 8) return;
  const int32_t scale = Scale();
  FHideClock = qel_NowTime;
  const bool heroMap = In(NpcOwnMap(), 17216, 17235);
  if (heroMap) FHeroSlots.fill(0);
  // The token games' NPCs are named by the edition: with the fourth edition
  // switch on they stand on map 8000 under one number each, without it on
  // map 8206.
  const auto& edition = RulesWorld().EditionFlag;
  const bool fourthEdition = edition && edition(4);
  const uint16_t ownMap = NpcOwnMap();
  const auto tokenName = [&](const Tqel_NPC& n) -> const char* {
    if (fourthEdition ? ownMap != 8000 : ownMap != 8206) return nullptr;
    if (n.FCode == 39003 && (!fourthEdition || n.FNpcNo == 200)) return "对对碰特使";
    if (n.FCode == 39007 && (!fourthEdition || n.FNpcNo == 199)) return "兑换商人";
    return nullptr;
  };
  const bool eventScene = qel_ControlBarState && qel_ControlBarState->InEventScene();
  const size_t count = std::min<size_t>(qel_MapNpcEntries.size(), kMaxNpcEntries);
  for (size_t k = 0; k < count; ++k) {
    const TNpcEntry& e = qel_MapNpcEntries[k];
    const int32_t slot = AddNpc(e.NpcNo, e.Code, e.Name);
    if (slot < 0) continue;
    Tqel_NPC& n = *FItems[static_cast<size_t>(slot)];
    ApplyEntry(n, e, scale);
    if (const char* name = tokenName(n)) n.FName = plat::Utf8ToGbk(name);
    FindCounterSlot(n);
    n.UpdateVisible();
    FLineIndex = 0;
    n.FLineTextId = e.LineTextId;
    if (n.FLineTextId != 0) {
      n.FLine = LineText(n.FLineTextId);
      n.FLineTime = qel_NowTime;
      // The ten lines follow the file's text id; ids past the range name no
      // text.
      for (int32_t i = 0; i < 10; ++i)
        n.FLines[static_cast<size_t>(i)] =
            n.FLineTextId <= std::numeric_limits<int32_t>::max() - i ? LineText(n.FLineTextId + i)
                                                                     : std::string();
    }
    if (heroMap) TakeHeroSlot(n);
    PlaceChampionStatue(n);
    // In the event scene an NPC wears one of the scene's four figures, as
    // the monsters do.
    if (eventScene && !IsEventSceneOwnCode(n.FCode) && n.FSprite2 / 1000 != 41)
      n.FSprite2 = static_cast<uint16_t>(kEventSceneSprite + NpcRandom(4));
  }
  // The puzzle maps deal their NPCs new places on each entry.
  const uint16_t map = NpcOwnMap();
  if (map == 15195) ShuffleEventNpcs(2);
  if (In(map, 15462, 15468)) ShuffleEventNpcs(1);
}

void Tqel_NPCManager::ShuffleEventNpcs(int32_t kind) {
  const auto shuffled = [kind](const Tqel_NPC& n) {
    return kind == 1 ? n.FCode == 41231 : kind == 2 && (n.FCode == 41073 || n.FCode == 41074);
  };
  // The first four (kind 1) or five (kind 2) of them in list order trade
  // places; with fewer, those found trade among themselves, so that no NPC
  // is handed an empty slot's (0, 0).
  const size_t most = kind == 1 ? 4 : 5;
  std::vector<Tqel_NPC*> group;
  for (int32_t i = 0; i < FCount && group.size() < most; ++i)
    if (Tqel_NPC* n = FItems[static_cast<size_t>(i)].get(); n && shuffled(*n)) group.push_back(n);
  if (group.empty()) return;
  // The NPC taken p-th leaves its place in the slot named by the order's
  // p-th digit; then the p-th takes slot p's place as where it stands and
  // where it comes home to.
  std::string order;
  MakeShuffledDigitString(static_cast<uint8_t>(group.size()), 0, order);
  struct TSlot {
    int32_t X = 0, Y = 0;
  };
  TSlot slots[10];
  for (size_t p = 0; p < group.size() && p < order.size(); ++p) {
    const int d = order[p] - '0';
    if (d >= 1 && d <= 9) slots[d] = {group[p]->FX, group[p]->FY};
  }
  for (size_t p = 0; p < group.size(); ++p) {
    Tqel_NPC& n = *group[p];
    n.FX = n.FHomeX = slots[p + 1].X;
    n.FY = n.FHomeY = slots[p + 1].Y;
  }
}

void Tqel_NPCManager::AddFromEventPack(int32_t entry) {
  const uint8_t kind = NpcSceneKind();
  if (kind == 6 || kind == 8) return;
  if (entry < 0 || entry >= kMaxNpcEntries ||
      static_cast<size_t>(entry) >= qel_MapNpcEntries.size())
    return;
  const TNpcEntry& e = qel_MapNpcEntries[static_cast<size_t>(entry)];
  const int32_t slot = AddNpc(e.NpcNo, e.Code, e.Name);
  if (slot < 0) return;
  Tqel_NPC& n = *FItems[static_cast<size_t>(slot)];
  ApplyEntry(n, e, Scale());
  n.UpdateVisible();
}

void Tqel_NPCManager::AddObjectNpc(const TNpcEntry& e, uint8_t shown) {
  const uint8_t kind = NpcSceneKind();
  if (kind == 6 || kind == 8) return;
  const int32_t slot = AddNpc(e.NpcNo, e.Code, e.Name);
  if (slot < 0) return;
  Tqel_NPC& n = *FItems[static_cast<size_t>(slot)];
  ApplyEntry(n, e, Scale());
  n.UpdateVisible();
  if (shown == 0) n.SetVisible(false);
}

int32_t Tqel_NPCManager::FindCodeByNo(int16_t npcNo) const {
  const Tqel_NPC* n = FindByNo(npcNo);
  return n ? n->FCode : -1;
}

Tqel_NPC* Tqel_NPCManager::FindByNo(int16_t npcNo) const {
  for (int32_t i = 0; i < FCount; ++i)
    if (Tqel_NPC* n = FItems[static_cast<size_t>(i)].get())
      if (n->FNpcNo == npcNo) return n;
  return nullptr;
}

void Tqel_NPCManager::RemoveAt(int32_t slot) {
  if (slot < 0 || slot >= FCount) return;
  if (FItems[static_cast<size_t>(slot)]) {
    FItems[static_cast<size_t>(slot)].reset();
    --FLiveCount;
  }
  FItems[static_cast<size_t>(slot)] = std::move(FItems[static_cast<size_t>(FCount - 1)]);
  --FCount;
}

void Tqel_NPCManager::ApplyHour(uint8_t hour) {
  const uint16_t map = NpcOwnMap();
  for (int32_t i = 0; i < FCount; ++i) {
    Tqel_NPC* n = FItems[static_cast<size_t>(i)].get();
    if (!n) continue;
    const auto show = [&](bool on) {
      if (on) {
        n->FVisible = true;
        n->FFrameTime = n->FStopTime = qel_NowTime;
      } else {
        n->Halt();
        n->FVisible = false;
      }
    };
    const bool lateOrEarly = hour <= 1 || hour >= 10;
    if (map == 2822 && (n->FNpcNo == 5 || n->FNpcNo == 6)) {
      show(hour == 10 || hour == 11);
    } else if (map == 5000 && In(n->FNpcNo, 141, 144)) {
      show(hour == 0);
    } else if ((map == 5000 && n->FNpcNo == 145) || (map == 6000 && n->FNpcNo == 144) ||
               (map == 3000 && n->FNpcNo == 115)) {
      show(lateOrEarly);
    } else if (map == 15 && n->FCode == 26049) {
      show(hour == 8);
    } else if (HasShowWindow(*n, map)) {
      const uint8_t to = n->FShowTo[3];
      if (hour == n->FShowFrom[3])
        show(true);
      else if (hour == (to >= 11 ? 0 : to + 1))
        show(false);
    } else if (IsNightOffCode(n->FCode)) {
      if (hour == 0) {
        n->Halt();
        n->SetVisible(false);
      } else if (hour == 1) {
        n->FFrameTime = n->FStopTime = qel_NowTime;
        n->SetVisible(true);
      }
    } else if (n->FCode == 56483) {
      show(hour == 0);
    }
  }
}

void Tqel_NPCManager::ApplyHourStep() {
  const uint16_t map = NpcOwnMap();
  const uint8_t hour = Hour(), step = HourStep();
  for (int32_t i = 0; i < FCount; ++i) {
    Tqel_NPC* n = FItems[static_cast<size_t>(i)].get();
    if (!n) continue;
    int on = -1;
    if (map == 3313 && n->FCode == 38536) on = hour == 0 && In(step, 1, 3);
    if (map == 3324 && n->FCode == 23005) on = hour == 8 && step == 3;
    if ((map == 9113 && n->FCode == 22085) || (map == 3501 && n->FCode == 58021))
      on = hour == 0 && step == 0;
    if (on == 1) {
      n->FVisible = true;
      n->FFrameTime = n->FStopTime = qel_NowTime;
    } else if (on == 0) {
      n->Halt();
      n->FVisible = false;
    }
  }
}

void Tqel_NPCManager::RefreshVisibility() {
  const uint8_t kind = NpcSceneKind();
  if (kind == 6 || kind == 8) return;
  for (int32_t i = 0; i < FCount; ++i)
    if (Tqel_NPC* n = FItems[static_cast<size_t>(i)].get()) n->UpdateVisible();
}

void Tqel_NPCManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl) return;
  const uint8_t kind = NpcSceneKind();
  int32_t left, right, bottom;
  if (kind == 0) {
    left = viewX - 45, right = viewX + 845, bottom = viewY + 630;
  } else if (kind == 1) {
    left = viewX - 60, right = viewX + 860, bottom = viewY + 660;
  } else {
    return;
  }
  const uint16_t map = NpcOwnMap();
  for (int32_t i = 0; i < FCount; ++i) {
    PrefetchAhead(FItems, i, FCount, false);
    Tqel_NPC* n = FItems[static_cast<size_t>(i)].get();
    if (!n) continue;
    if (map == 2801 && n->FCode == 17019 && Hour() != 6) continue;
    if (map == kHidingMap && n->FCode == kHidingNpc) {
      if (qel_NowTime - FHideClock < kHiddenMs) {
        if (n->FVisible)
          PostNoticeUtf8("隱匿...");
        n->FVisible = false;
      } else {
        n->FVisible = true;
      }
      if (qel_NowTime - FHideClock > kHideCycleMs) FHideClock = qel_NowTime;
    }
    if (n->FVisible && n->FX >= left && n->FX < right && n->FY >= viewY && n->FY < bottom)
      qel_MapCtrl->AddDrawItem(n, 0, n->FX, n->FY);
  }
}

void Tqel_NPCManager::Tick() {
  for (int32_t i = 0; i < FCount; ++i) {
    PrefetchAhead(FItems, i, FCount, false);
    Tqel_NPC* n = FItems[static_cast<size_t>(i)].get();
    if (!n || !n->FVisible) continue;
    // One NPC's failure ends only its own step.
    try {
      n->Tick();
    } catch (const std::exception&) {
    }
    // The line index is shared, so that neighbours say different lines.
    if (!n->FLines[0].empty() && qel_NowTime - n->FLineTime > 4000) {
      if (FLineIndex > 9) FLineIndex = 0;
      n->FLine = n->FLines[static_cast<size_t>(FLineIndex)];
      n->FLineTime = qel_NowTime;
      ++FLineIndex;
    }
  }
}

int32_t Tqel_NPCManager::IndexOfNpc(uint16_t code, int32_t npcNo) const {
  for (int32_t i = 0; i < FCount; ++i)
    if (const Tqel_NPC* n = FItems[static_cast<size_t>(i)].get())
      if (n->FCode == code && (npcNo == -1 || n->FNpcNo == npcNo)) return i;
  return -1;
}

int32_t Tqel_NPCManager::IndexOfNpcAt(uint16_t code, int32_t x, int32_t y) const {
  for (int32_t i = 0; i < FCount; ++i)
    if (const Tqel_NPC* n = FItems[static_cast<size_t>(i)].get())
      if (n->FCode == code && n->FX == x && n->FY == y) return i;
  return -1;
}

int32_t Tqel_NPCManager::IndexOfNthNpc(uint16_t code, int32_t n) const {
  int32_t seen = 0;
  for (int32_t i = 0; i < FCount; ++i)
    if (const Tqel_NPC* p = FItems[static_cast<size_t>(i)].get())
      if (p->FCode == code && ++seen == n) return i;
  return -1;
}

void Tqel_NPCManager::AddOrRemoveObject(uint16_t code, int32_t x, int32_t y, uint8_t op) {
  if (op == 1) {
    const int32_t found = IndexOfNpc(code, -1);
    if (found < 0) return;
    const Tqel_NPC& model = *FItems[static_cast<size_t>(found)];
    const int32_t slot = AddNpc(model.FNpcNo, code, model.FName);
    if (slot >= 0) {
      Tqel_NPC& n = *FItems[static_cast<size_t>(slot)];
      n.FDir = model.FDir;
      n.FWander = model.FWander;
      n.FShowFrom = model.FShowFrom;
      n.FShowTo = model.FShowTo;
      n.FX = n.FHomeX = n.FAltX = n.FStartX = n.FTargetX = x;
      n.FY = n.FHomeY = n.FAltY = n.FStartY = n.FTargetY = y;
      n.SetVisible(true);
    }
    ++FAddedCount;
  } else if (op == 2) {
    const int32_t slot = IndexOfNpcAt(code, x, y);
    if (slot < 0) return;
    RemoveAt(slot);
    --FAddedCount;
  }
}

namespace {

constexpr uint16_t kStatueCode = 41288, kPlainStatue = 41378;
constexpr int32_t kUnionStatueNo = 37;

}  // namespace

void Tqel_NPCManager::UpdateRankStatues(const std::array<uint8_t, 3>& ranks) {
  constexpr int32_t kNumbers[3] = {38, 39, 36};
  for (size_t e = 0; e < 3; ++e) {
    const uint16_t sprite = ranks[e] == 2   ? static_cast<uint16_t>(41388 + e)
                            : ranks[e] == 1 ? static_cast<uint16_t>(41385 + e)
                                            : kPlainStatue;
    if (Tqel_NPC* statue = NpcAt(IndexOfNpc(kStatueCode, kNumbers[e]))) statue->FSprite = sprite;
  }
}

void Tqel_NPCManager::UpdateUnionStatue(uint8_t state, uint16_t& remembered) {
  Tqel_NPC* statue = NpcAt(IndexOfNpc(kStatueCode, kUnionStatueNo));
  if (state == 1 || state == 2) {
    remembered = state == 2 ? 41390 : 41387;
    if (statue) statue->FSprite = remembered;
    return;
  }
  if (remembered != 0 && statue) statue->FSprite = kPlainStatue;
  remembered = 0;
}
