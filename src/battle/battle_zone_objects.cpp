// The zone objects of a zone battle. They come from the besieged
// headquarters' layout at battle entry: every footprint sets the terrain of
// its cells, core structures follow the life of their side-2 unit, towers
// fire at attackers within their range, flags are claimed by stepping on
// them. Only the client the server names AI host sends the tower and claim
// orders; the server decides every outcome.
#include <algorithm>

#include "battle/ai/battle_ai_kinds.h"
#include "battle/battle_own_role.h"
#include "battle/battle_util.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/housing/hq_object_groups.h"
#include "features/housing/pelk_kbuilding_npc.h"
#include "foundation/tables/npc_table.h"
#include "net/battle_wire.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"

using battleutil::Between;
using battleutil::In;

namespace zoneobjects {

bool IsCoreKind(int k) {
  return (Between(k, 44003, 44999) && k != 44008) || Between(k, 41391, 41399);
}

bool IsTowerKind(int k) {
  return In(k, {45006, 45007, 45023, 45024, 45025, 45026, 45027});
}

bool IsTranslucentKind(int k) {
  return In(k, {45001, 45002, 45010, 45011, 45019, 45020}) || Between(k, 45023, 45029);
}

bool IsFlagKind(int k) {
  return Between(k, 46001, 46999);
}

uint8_t HeightOfKind(int k) {
  switch (k) {
    case 45001:
      return 6;
    case 45002:
      return 4;
    case 45006:
      return 8;
    case 45007:
      return 9;
    case 45010:
      return 7;
    case 45019:
      return 10;
    case 45020:
      return 14;
    case 45023:
      return 14;
    case 45024:
      return 13;
    case 45025:
      return 19;
    case 45026:
      return 19;
    case 45027:
      return 19;
    case 45028:
      return 9;
    case 45029:
      return 6;
    default:
      return 4;
  }
}

int TowerRange(int k) {
  if (k == 45023 || k == 45024) return 6;
  if (k == 45025) return 8;
  if (k == 45026 || k == 45027) return 7;
  return 10;
}

}  // namespace zoneobjects

using namespace zoneobjects;

namespace {

constexpr uint8_t kDestroyed = 2;
constexpr uint8_t kOrderPending = 2;
constexpr uint8_t kObstacleTerrain = 99;
constexpr uint8_t kStructureTerrain = 30;
constexpr uint8_t kOpenTerrain = 1;
constexpr int kNearCoreCells = 5;

// The footprint cell (anchor - a, anchor - b) of an object, for a = 0 ..
// width - 1 and b = 0 .. depth - 1, clipped to the field: a negative or huge
// width or depth writes nothing outside it.
template <typename Fn>
void ForFootprint(const ZoneObject& o, int gridSize, Fn fn) {
  const int64_t aHigh = std::min<int64_t>(int64_t{o.Width} - 1, o.AnchorMajor);
  const int64_t bHigh = std::min<int64_t>(int64_t{o.Depth} - 1, o.AnchorMinor);
  for (int64_t a = std::max<int64_t>(0, int64_t{o.AnchorMajor} - gridSize); a <= aHigh; ++a)
    for (int64_t b = std::max<int64_t>(0, int64_t{o.AnchorMinor} - gridSize); b <= bHigh; ++b)
      fn(static_cast<int>(o.AnchorMajor - a), static_cast<int>(o.AnchorMinor - b),
         static_cast<int>(b));
}

// Calls fn(object) for each zone object under the cell (the headquarters
// drawer's query).
template <typename Fight, typename Fn>
void ForObjectsAt(Fight& f, int major, int minor, Fn fn) {
  const int count = f.ZoneObjectsAt(major, minor);
  for (int k = 0; k < count; ++k) {
    const int i = qel_KDraw->FResults[static_cast<size_t>(k)];
    if (i >= 0 && i < kZoneObjectSlots) fn(i, f.FZoneObjects[static_cast<size_t>(i)]);
  }
}

uint8_t FootprintCostOf(const NpcRecord* row) {
  // Byte 51 of the NPC record.
  return row ? row->Values47[4] : 0;
}

}  // namespace

bool TZarn_Fight::IsZoneBattle() const {
  return In(FBattleType, {5, 11, 13, 15}) || (FBattleType == 12 && Between(FBattleMap, 9601, 9603));
}

int TZarn_Fight::ZoneObjectsAt(int major, int minor) const {
  if (!qel_KBuildingNPC || !qel_KDraw) return 0;
  return qel_KDraw->ObjectsAtCell(*qel_KBuildingNPC, major, minor);
}

void TZarn_Fight::BuildZoneObjects() {
  if (!IsZoneBattle()) return;
  FTowerCount = 0;
  const bool watching = FJoinMode == 5 || FJoinMode == 6;
  // A battle on a headquarters map fights over that map's stored layout.
  const int32_t hqMap = HQMappedBattleMap(FBattleMap);
  if (!watching && qel_KBuildingNPC && (hqMap / 100 == 96 || hqMap / 100 == 97))
    qel_KBuildingNPC->LoadStoredLayout((hqMap % 100) * 2);
  const TPelk_KBuildingNPC* layout = qel_KBuildingNPC;
  if (!watching)
    FZoneObjectCount = layout ? std::clamp(layout->ObjectCount(), 0, kZoneObjectMax) : 0;
  if (!layout) return;
  const int ownSide = FSide1Units[0].Side;
  for (int i = 0; i < FZoneObjectCount; ++i) {
    const FurnitureEntry& e = layout->Entry(i);
    if (e.Kind == 0) continue;
    ZoneObject& o = FZoneObjects[static_cast<size_t>(i)];
    if (!watching) {
      o.Present = 1;
      o.Kind = e.Model;
      o.PieceKind = static_cast<uint16_t>(e.Kind);
      o.UnitID = UnitIdOf(i, o.PieceKind);
      o.NpcRow = FindNpcIndex(o.Kind);
      o.State = e.State;
      o.Gauge = kZoneGaugeFull;
      o.Side = 1;
      if (IsCoreKind(o.Kind)) LinkCoreUnit(o, false);
    }
    if (IsTowerKind(o.Kind) && o.State != kDestroyed) ++FTowerCount;
    o.AnchorMajor = e.X;
    o.AnchorMinor = e.Y;
    o.Width = e.XExtent;
    o.Depth = e.YExtent;
    const bool beast = (o.Kind == 44005 && battlerole::HolyBeastPresent(95)) ||
                       (o.Kind == 44007 && battlerole::HolyBeastPresent(97));
    if ((FBattleType == 5 || FBattleType == 15) && beast) {
      // The holy beast's growth stays inside the field.
      o.Width = std::min(o.Width, kBattleCellMax) + 1;
      o.Depth = std::min(o.Depth, kBattleCellMax) + 1;
      o.AnchorMajor = static_cast<uint16_t>(std::min<int>(o.AnchorMajor + 1, FGridSize));
      o.AnchorMinor = static_cast<uint16_t>(std::min<int>(o.AnchorMinor + 1, FGridSize));
    }
    o.Height = ObjectHeight(i);
    o.Variant = RandomPick((o.PieceKind + o.AnchorMajor + 2 * o.AnchorMinor) % 256, 3);
    const NpcRecord* row = FindNpc(o.Kind);
    const uint8_t cost = FootprintCostOf(row);
    ForFootprint(o, FGridSize, [&](int m, int n, int b) {
      uint8_t t = cost;
      if (IsCoreKind(o.Kind) || Between(o.Kind, 45001, 45020) || Between(o.Kind, 45023, 45029))
        t = kStructureTerrain;
      if (o.Kind == 45010 && InSafeZone(o.AnchorMajor)) t = kOpenTerrain;
      if ((o.Kind == 45019 || o.Kind == 45020) && o.Side == ownSide && (b == 1 || b == 2))
        t = kOpenTerrain;
      if (cost == 0) t = kObstacleTerrain;
      if (o.State == kDestroyed) t = kOpenTerrain;
      Area(m, n).Terrain = t;
    });
  }
}

uint8_t TZarn_Fight::ObjectHeight(int object) const {
  if (object < 0 || object >= kZoneObjectSlots) return 4;
  return HeightOfKind(FZoneObjects[static_cast<size_t>(object)].Kind);
}

void TZarn_Fight::UpdateStructureGauge(int unit, int32_t life) {
  if (unit < 0 || unit >= kBattleUnitSlots) return;
  const Human& u = FSide2Units[unit];
  if (!IsCoreKind(u.Kind) || u.ZoneObject < 0 || u.ZoneObject >= kZoneObjectSlots) return;
  const int index = u.ZoneObject;
  ZoneObject& o = FZoneObjects[static_cast<size_t>(index)];
  int32_t step = u.MaxLife / kZoneGaugeFull;
  if (step <= 0) step = 1;
  int32_t gauge = life / step;
  if (gauge == 0 && life > 0) gauge = 1;
  if (life == u.MaxLife) gauge = kZoneGaugeFull;
  o.Gauge = std::clamp(gauge, 0, kZoneGaugeFull);
  if (o.Gauge > 0) return;
  o.State = kDestroyed;
  FStructureLost = 1;
  ForFootprint(o, FGridSize, [&](int m, int n, int) { Area(m, n).Terrain = kOpenTerrain; });
  if (qel_KBuildingNPC) qel_KBuildingNPC->SetObjectState(index, kDestroyed);
  FUnitDied = 1;
  FCheckOutcome = 1;
}

int TZarn_Fight::ZoneObjectOfId(int32_t id) const {
  const auto u = static_cast<uint32_t>(id);
  if (u < 200000000u) return -1;
  const int64_t index = (u - 200000000u) / 100000;
  return index < std::clamp(FZoneObjectCount, 0, kZoneObjectMax) ? static_cast<int>(index) : -1;
}

void TZarn_Fight::SetZoneObjectPoints(int object, int32_t points) {
  if (object < 0 || object >= std::clamp(FZoneObjectCount, 0, kZoneObjectMax)) return;
  ZoneObject& o = FZoneObjects[static_cast<size_t>(object)];
  if (points < 1) {
    if (o.State == kDestroyed) return;
    o.State = kDestroyed;
    ForFootprint(o, FGridSize, [&](int m, int n, int) { Area(m, n).Terrain = kOpenTerrain; });
    if (qel_KBuildingNPC) qel_KBuildingNPC->SetObjectState(object, kDestroyed);
    return;
  }
  // Towers, walls and pillars show their damage in two steps.
  uint8_t state = 0;
  if (Between(o.Kind, 45023, 45028)) state = points <= 12 ? 4 : points <= 25 ? 3 : 0;
  if (o.Kind == 45029 && points <= 15) state = 3;
  if (state != 0 && qel_KBuildingNPC) qel_KBuildingNPC->SetObjectState(object, state);
}

void TZarn_Fight::LinkCoreUnit(ZoneObject& o, bool livingUnitsOnly) {
  // The holy beasts' cores take the first side-2 unit whatever its kind;
  // the others the first boss.
  const bool beastCore = Between(o.Kind, 41391, 41399);
  for (int n = 0; n < FSide2Count && n < kBattleUnitSlots; ++n) {
    Human& u = FSide2Units[n];
    if (livingUnitsOnly && !u.Active) continue;
    if (!beastCore && !(Between(u.Kind, 44003, 44999) && u.Kind != 44008)) continue;
    FCoreKind = static_cast<uint16_t>(u.Kind);
    o.UnitID = UnitIdOf(FCoreIndex, o.PieceKind);
    u.OwnerID = o.UnitID;
    u.ZoneObject = FCoreIndex;
    return;
  }
}

bool TZarn_Fight::DestroySiegeBuilding(int n) {
  if (n < 0 || n >= kZoneObjectSlots) return false;
  ZoneObject& o = FZoneObjects[static_cast<size_t>(n)];
  o.State = kDestroyed;
  for (int64_t r = 0; r < o.Width; ++r)
    for (int64_t c = 0; c < o.Depth; ++c) {
      const int64_t m = int64_t{o.AnchorMajor} - r, k = int64_t{o.AnchorMinor} - c;
      if (m < 0 || k < 0 || m > kBattleCellMax || k > kBattleCellMax) return false;
      Area(static_cast<int>(m), static_cast<int>(k)).Terrain = kOpenTerrain;
    }
  if (qel_KBuildingNPC) qel_KBuildingNPC->SetObjectState(n, kDestroyed);
  return true;
}

void TZarn_Fight::EnrageBoss(int unit) {
  if (unit < 0 || unit >= kBattleUnitSlots) return;
  Human& u = FSide2Units[unit];
  if (u.Kind != 60393 || u.Life > u.MaxLife / 5 || u.AIPreset == 7) return;
  u.AIPreset = 7;
  RefreshUnitAI(unit);
}

bool TZarn_Fight::IsObjectAnchor(int object, int major, int minor) const {
  if (object < 0 || object >= kZoneObjectSlots || !AreaIndexValid(major, minor)) return false;
  const ZoneObject& o = FZoneObjects[static_cast<size_t>(object)];
  return Area(major, minor).InArea && Area(major, minor).Terrain < kObstacleTerrain &&
         o.AnchorMajor == major && o.AnchorMinor == minor;
}

void TZarn_Fight::ClaimFlagsAt(int major, int minor, int side) {
  if (!FNpcAiHere || !IsZoneBattle()) return;
  ForObjectsAt(*this, major, minor, [&](int i, ZoneObject& o) {
    if (!IsFlagKind(o.Kind) || o.Side == side || o.State != 0) return;
    o.ClaimByte = 0;
    qel_KDraw->FClaimByte = 0;
    o.OrderState = kOrderPending;
    SendZoneObjectOrder(battlewire::kOrderClaimFlag, i);
  });
}

void TZarn_Fight::TowerTick() {
  if (!FNpcAiHere || (FBattleType != 5 && FBattleType != 15)) return;
  const int count = std::clamp(FZoneObjectCount, 0, kZoneObjectMax);
  for (int i = 0; i < count; ++i) {
    ZoneObject& o = FZoneObjects[static_cast<size_t>(i)];
    if (!IsTowerKind(o.Kind) || o.OrderState != 0) continue;
    if (RandInt(FTowerCount / 10 + 8) != 0) continue;
    const int t = PickTowerTarget(i);
    FTowerPick = t;
    if (t == -1 || t >= 256 || t >= kBattleMergedSlots) continue;
    o.TargetMajor = FAllUnits[t].CellMajor;
    o.TargetMinor = FAllUnits[t].CellMinor;
    o.OrderState = kOrderPending;
    SendZoneObjectOrder(battlewire::kOrderTowerShot, i);
  }
}

int TZarn_Fight::PickTowerTarget(int object) {
  if (object < 0 || object >= kZoneObjectSlots) return -1;
  const ZoneObject& o = FZoneObjects[static_cast<size_t>(object)];
  const int R = TowerRange(o.Kind);
  const int count = std::min<int>(FUnitCount, kBattleMergedSlots);
  int pick = -1;
  for (int i = 0; i < count; ++i) {
    const Human& c = FAllUnits[i];
    if (!c.Active || c.Dead || InBufferZone(c.CellMajor) || c.Side == o.Side) continue;
    const int d = GridDistance(o.AnchorMajor - 1, o.AnchorMinor - 1, c.CellMajor, c.CellMinor);
    if (d > R) continue;
    if (pick != -1 && GridDistance(o.AnchorMajor, o.AnchorMinor, FAllUnits[pick].CellMajor,
                                   FAllUnits[pick].CellMinor) <= d)
      continue;
    pick = i;
    if (RandInt(3) == 0) return i;
    const int t = std::max(3, d - 3);
    if (RandInt(t) < 2) pick = -1;
    if (t <= 4 && RandInt(4) < 2) pick = -1;
    if (t <= 6 && RandInt(5) < 2) pick = -1;
  }
  return pick;
}

int TZarn_Fight::ChooseZoneObjectTarget(int n, int& d) {
  if (n < 0 || n >= kBattleUnitSlots) return -1;
  Human& u = FSide2Units[n];
  int best = u.AI.Sight();
  const int count = std::clamp(FZoneObjectCount, 0, kZoneObjectMax);
  int choice = battleutil::NearestWithin(count, best, [&](int i) {
    const ZoneObject& o = FZoneObjects[static_cast<size_t>(i)];
    if (!o.Present || o.State == kDestroyed || InSafeZone(o.AnchorMajor) || o.Side == u.Side ||
        IsFlagKind(o.Kind))
      return -1;
    return GridDistance(u.CellMajor, u.CellMinor, o.AnchorMajor, o.AnchorMinor);
  });
  d = best;
  const bool objectTarget =
      u.TargetKind == 3 && u.TargetIndex >= 0 && u.TargetIndex < kZoneObjectSlots;
  const ZoneObject* kept =
      objectTarget ? &FZoneObjects[static_cast<size_t>(u.TargetIndex)] : nullptr;
  if (choice == -1 && kept && kept->Present && kept->State != kDestroyed) choice = u.TargetIndex;
  if (kept && kept->State == kDestroyed) {
    choice = -1;
    u.TargetIndex = -1;
  }
  if (u.AI.Engages() == 0 || u.AI.Leash() < d) choice = -1;
  if (choice != -1) u.TargetKind = 3;
  return choice;
}

bool TZarn_Fight::OwnStructureAt(int major, int minor, int side) const {
  bool found = false;
  ForObjectsAt(*this, major, minor, [&](int, const ZoneObject& o) {
    found = found || (o.State != kDestroyed && o.Side == side && !IsFlagKind(o.Kind));
  });
  return found;
}

void TZarn_Fight::MarkObjectsAtTarget(int major, int minor) {
  if (!IsZoneBattle()) return;
  const int ownSide = FSide1Units[0].Side;
  const bool armed = In(FActiveCommand, {2, 3, 27}) && FSide1Units[0].ActionState == 0;
  if (armed && CellIndexValid(major, minor) && Cell(major, minor).AttackMark) {
    ForObjectsAt(*this, major, minor, [&](int, ZoneObject& o) {
      if (o.Side != ownSide && !InSafeZone(o.AnchorMajor)) o.AttackFlag = 1;
    });
    return;
  }
  for (ZoneObject& o : FZoneObjects) o.AttackFlag = 0;
}

void TZarn_Fight::MarkObjectsInArea(int major, int minor) {
  if (FBattleType != 5 && FBattleType != 15) return;
  if (!CellIndexValid(major, minor) || !Cell(major, minor).AreaMark) return;
  const int ownSide = FSide1Units[0].Side;
  ForObjectsAt(*this, major, minor, [&](int, ZoneObject& o) {
    if (o.Side != ownSide && !InSafeZone(o.AnchorMajor)) o.AreaFlag = 1;
  });
}

void TZarn_Fight::ClearObjectAreaMarks() {
  if (FBattleType != 5 && FBattleType != 15) return;
  for (ZoneObject& o : FZoneObjects) o.AreaFlag = 0;
}

bool TZarn_Fight::IsTokenAreaCell(int major, int minor) const {
  const bool tokens =
      In(FBattleType, {11, 13, 15}) || (FBattleType == 12 && Between(FBattleMap, 9601, 9603));
  return tokens && CellIndexValid(major, minor) && Cell(major, minor).AreaMark &&
         Cell(major, minor).GroundItem == 40941;
}

void TZarn_Fight::OnGroundItemPlaced(int major, int minor) {
  if (!AreaIndexValid(major, minor)) return;
  const int g = Cell(major, minor).GroundItem;
  const auto m = static_cast<uint8_t>(major), n = static_cast<uint8_t>(minor);
  if (FBattleType == 5 && (Between(g, 40421, 40425) || Between(g, 33731, 33733))) {
    FMarkerMajor = m;
    FMarkerMinor = n;
    UpdateTranslucentObjects();
  } else if (FBattleType == 7 && g == 24025) {
    FMarkerMajor = m;
    FMarkerMinor = n;
  } else if (FBattleType == 11 || FBattleType == 13) {
    if (g == 40421) {
      FTokenAMajor = m;
      FTokenAMinor = n;
    }
    if (g == 40422) {
      FTokenBMajor = m;
      FTokenBMinor = n;
    }
    UpdateTranslucentObjects();
  }
}

void TZarn_Fight::OnGroundItemTaken(int major, int minor) {
  if (!AreaIndexValid(major, minor)) return;
  BattleCell& c = Cell(major, minor);
  const int g = c.GroundItem;
  if (FBattleType == 5 && (Between(g, 40421, 40425) || Between(g, 33731, 33733))) {
    FMarkerMajor = FMarkerMinor = 0;
    c.GroundItem = 0;
    UpdateTranslucentObjects();
  } else if (FBattleType == 7 && g == 24025) {
    FMarkerMajor = static_cast<uint8_t>(major);
    FMarkerMinor = static_cast<uint8_t>(minor);
  } else if ((FBattleType == 11 || FBattleType == 13) && (g == 40421 || g == 40422)) {
    c.GroundItem = 0;
    UpdateTranslucentObjects();
  }
}

void TZarn_Fight::UpdateObjectHover() {
  if (!IsZoneBattle()) return;
  const int count = std::clamp(FZoneObjectCount, 0, kZoneObjectMax);
  for (int i = 0; i < count; ++i) {
    ZoneObject& o = FZoneObjects[static_cast<size_t>(i)];
    const int64_t m0 = int64_t{o.AnchorMajor} - o.Width + 1;
    const int64_t n0 = int64_t{o.AnchorMinor} - o.Depth + 1;
    o.HoverFlag = o.PieceKind != 0 && FHoverMajor >= m0 && FHoverMajor <= o.AnchorMajor &&
                  FHoverMinor >= n0 && FHoverMinor <= o.AnchorMinor;
  }
}

void TZarn_Fight::MarkNearCore() {
  if (FBattleType != 5 && FBattleType != 15) return;
  TBattleCoreRecord& core = Zarn().FCore;
  if (core.Done) return;
  const int count = std::clamp(FZoneObjectCount, 0, kZoneObjectMax);
  for (int i = 0; i < count && FStructureLost == 0; ++i) {
    ZoneObject& o = FZoneObjects[static_cast<size_t>(i)];
    if (o.PieceKind == 0) continue;
    if (IsCoreKind(o.Kind) && o.AnchorMajor > 0 && o.AnchorMinor > 0) {
      core.Minor = static_cast<int16_t>(o.AnchorMinor);
      core.Major = static_cast<int16_t>(o.AnchorMajor);
      core.Found = static_cast<uint8_t>(std::min(core.Found + 1, 2));
    }
    if (core.Minor > 0 && core.Major > 0 &&
        Between(o.AnchorMinor - core.Minor, 0, kNearCoreCells) &&
        Between(o.AnchorMajor - core.Major, 0, kNearCoreCells))
      o.NearCore = 1;
  }
  if (core.Found >= 2) core.Done = 1;
}

void TZarn_Fight::UpdateTranslucentObjects() {
  if (!IsZoneBattle()) return;
  const Human& own = FSide1Units[0];
  const int count = std::clamp(FZoneObjectCount, 0, kZoneObjectMax);
  for (int i = 0; i < count; ++i) {
    ZoneObject& o = FZoneObjects[static_cast<size_t>(i)];
    o.Translucent = 0;
    if (o.PieceKind == 0 || !IsTranslucentKind(o.Kind)) continue;
    for (int s = 0; s <= o.Height && !o.Translucent; ++s) {
      const int M = o.AnchorMajor - s, N = o.AnchorMinor - s;
      if (own.CellMajor >= M - o.Width && own.CellMajor <= M && own.CellMinor >= N - o.Depth &&
          own.CellMinor <= N) {
        o.Translucent = 1;
        break;
      }
      if (!AreaIndexValid(M, N)) continue;
      const BattleCell& c = Cell(M, N);
      if (c.MoveMark || c.GroundItem || (FEnemyInMarks && (c.AttackMark || c.AreaMark)))
        o.Translucent = 1;
    }
  }
}

void TZarn_Fight::SendZoneObjectOrder(uint8_t code, int object) {
  if (!qel_MsgSender || object < 0 || object >= kZoneObjectSlots) return;
  const ZoneObject& o = FZoneObjects[static_cast<size_t>(object)];
  // The object index does not fit the header's unit byte: it follows as a
  // field, with the object's unit id and, for a tower, its target cell.
  std::string fields;
  uint64_t sum = 0;
  lebytes::PutU16(fields, static_cast<uint16_t>(object));
  sum += static_cast<uint16_t>(object);
  lebytes::PutI32(fields, o.UnitID);
  sum += static_cast<uint32_t>(o.UnitID);
  lebytes::PutU8(fields, o.TargetMajor);
  lebytes::PutU8(fields, o.TargetMinor);
  sum += o.TargetMajor + o.TargetMinor;
  const auto sequence = static_cast<uint32_t>(++FOrderSequence);
  qel_MsgSender->SendPrebuilt(battlewire::BuildOrder(
      qel_MsgSender->KeySchedule(), code, sequence, battlewire::kZoneOrderSubCode, 0, fields, sum));
}
