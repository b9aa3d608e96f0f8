#include "handlers/competition/siege_messages.h"

#include <algorithm>

#include "app/stage_ctrl.h"
#include "battle/battle_zone_objects.h"
#include "battle/zarn_fight.h"
#include "features/housing/pelk_kbuilding_npc.h"
#include "gui/client_registry.h"
#include "handlers/competition/event_battles.h"
#include "net/net_common.h"
#include "world/lists/player_list.h"

namespace {

constexpr uint8_t kCompetitionFamily = 169;
constexpr uint8_t kSubPlace = 55, kSubPlaced = 57, kSubGridStates = 58, kSubCellCleared = 60;
constexpr uint8_t kSubBuildings = 72, kSubBuildingLife = 73, kSubBossAction = 75;
constexpr int kGridMax = TSiegeGrid::kSize - 1;
// The placing action's effect value, and the boss action's.
constexpr uint16_t kPlacingValue = 10, kBossActionValue = 1;
constexpr uint8_t kDestroyed = 2;

bool Listed(int32_t id) {
  return qel_Players && qel_Players->IndexOfPlayer(id) >= 0;
}

// A unit's action of kind 3 from its own cell to a target cell.
void StartAction(Human& u, int32_t effect, uint16_t value, uint8_t major, uint8_t minor) {
  u.ActionState = 3;
  u.ActionCounter = 0;
  u.ActionPhase = 1;
  u.ActionCode = effect;
  u.ArtLevel = value;
  u.ActionMajor = u.CellMajor;
  u.ActionMinor = u.CellMinor;
  u.TargetMajor = u.AimMajor = major;
  u.TargetMinor = u.AimMinor = minor;
}

// 55: a player places an object on a grid cell and plays the placing.
void Place(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t x = body.ReadByte(), y = body.ReadByte(), object = body.ReadByte();
  if (id < 0 || x > kGridMax || y > kGridMax) return;
  qel_SiegeGrid.FCells[x][y].Object = object;
  if (!ZarnFight || !Listed(id)) return;
  const int i = ZarnFight->FindSide1UnitByID(id);
  if (i >= 0) {
    Human& u = ZarnFight->FSide1Units[i];
    StartAction(u, kPlacingEffect, kPlacingValue, x, y);
  }
}

// 57: the object of a grid cell is set on the battle's cell.
void Placed(TNetMsgReader& body) {
  const uint8_t x = body.ReadByte(), y = body.ReadByte();
  if (x > kGridMax || y > kGridMax) return;
  TSiegeGrid::TCell& g = qel_SiegeGrid.FCells[x][y];
  if (ZarnFight) ZarnFight->FSiegeCells[x][y] = {g.Object, 1, 0};
  g = {};
}

// 58: the whole grid anew, with the states of the cells named; the own
// event kind ends with it.
void GridStates(TNetMsgReader& body) {
  qel_SiegeGrid = TSiegeGrid{};
  qel_EventBattle.FOwnEventKind = 0;
  qel_EventBattle.FOwnEventStart = 0;
  while (body.Remaining() >= 3) {
    const uint8_t x = body.ReadByte(), y = body.ReadByte(), state = body.ReadByte();
    if (x > kGridMax || y > kGridMax) return;
    qel_SiegeGrid.FCells[x][y].State = state;
  }
}

// The building a record's id names: its index, -1 past the table.
int BuildingIndex(int32_t id) {
  const int64_t index = (int64_t{id} % zoneobjects::kUnitIdBase) / zoneobjects::kUnitIdIndexStep;
  return index >= 0 && index < kZoneObjectSlots ? static_cast<int>(index) : -1;
}

bool HeadquartersMap(int32_t map) {
  return (map >= 9601 && map <= 9613) || (map >= 9701 && map <= 9705) ||
         (map >= 9711 && map <= 9713);
}

// 72: the besieged headquarters' buildings from its stored layout, then
// the life of those the records name.
void Buildings(TZarn_Fight& fight, TNetMsgReader& body) {
  const uint8_t building = body.ReadByte();
  if (qel_KBuildingNPC && HeadquartersMap(fight.FBattleMap))
    qel_KBuildingNPC->LoadStoredLayout((fight.FBattleMap % 100) * 2);
  const int count =
      qel_KBuildingNPC ? std::clamp(qel_KBuildingNPC->ObjectCount(), 0, kZoneObjectMax) : 0;
  fight.FZoneObjectCount = count;
  for (int i = 0; i < kZoneObjectSlots; ++i) {
    ZoneObject& o = fight.FZoneObjects[static_cast<size_t>(i)];
    // A free entry of the layout is no building.
    const FurnitureEntry* entry = i < count ? &qel_KBuildingNPC->Entry(i) : nullptr;
    if (!entry || entry->Kind == 0) {
      o = ZoneObject{};
      continue;
    }
    const FurnitureEntry& e = *entry;
    o.Present = 1;
    o.Kind = e.Model;
    o.PieceKind = static_cast<uint16_t>(e.Kind);
    o.UnitID = zoneobjects::UnitIdOf(i, o.PieceKind);
    o.Picture = HQModelOfKind(e.Kind);
    o.State = e.State;
    o.Gauge = kZoneGaugeFull;
    o.BuildingByte = building;
    o.AnchorMajor = e.X;
    o.AnchorMinor = e.Y;
    o.Width = e.XExtent;
    o.Depth = e.YExtent;
    // The core building and the living side-2 unit that stands for it
    // know each other.
    if (zoneobjects::IsCoreKind(o.Kind)) fight.LinkCoreUnit(o, true);
  }
  while (body.Remaining() >= 8) {
    const int32_t id = body.ReadInt32(), life = body.ReadInt32();
    const int i = BuildingIndex(id);
    if (i < 0) return;
    ZoneObject& o = fight.FZoneObjects[static_cast<size_t>(i)];
    if (o.UnitID != id) continue;
    o.Gauge = life;
    if (life < 1 && !fight.DestroySiegeBuilding(i)) return;
  }
}

// 73: the life of buildings; the gates (46001..46999) open at no life and
// stand, other buildings fall.
void BuildingLife(TZarn_Fight& fight, TNetMsgReader& body) {
  while (body.Remaining() >= 8) {
    const int32_t id = body.ReadInt32(), life = body.ReadInt32();
    const int i = BuildingIndex(id);
    if (i < 0) return;
    ZoneObject& o = fight.FZoneObjects[static_cast<size_t>(i)];
    if (!o.Present || o.UnitID != id) continue;
    o.Gauge = life;
    if (o.Kind >= 46001 && o.Kind <= 46999) {
      o.FlagByte = 0;
      o.State2 = kDestroyed;
      continue;
    }
    if (life >= 1) continue;
    if (!fight.DestroySiegeBuilding(i)) return;
    if ((o.Kind == 45006 || o.Kind == 45007) && fight.FTowerCount > 0) --fight.FTowerCount;
  }
}

// 75: the siege's boss (side-2 unit 0) plays its map's action.
void BossAction(TZarn_Fight& fight, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t action = body.ReadByte();
  if (id < 0 || action != 2 || !Listed(id)) return;
  Human& boss = fight.FSide2Units[0];
  const int32_t effect = SiegeBossEffect(fight.FBattleMap);
  StartAction(boss, effect != 0 ? effect : boss.ActionCode, kBossActionValue, 0, 0);
  boss.ActionMajor = boss.ActionMinor = 0;
}

void HandleSiegeMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case kSubPlace:
      return Place(body);
    case kSubPlaced:
      return Placed(body);
    case kSubGridStates:
      return GridStates(body);
    case kSubCellCleared: {
      const uint8_t x = body.ReadByte(), y = body.ReadByte();
      if (x <= kGridMax && y <= kGridMax) qel_SiegeGrid.FCells[x][y] = {};
      return;
    }
    default:
      break;
  }
  if (!ZarnFight) return;
  if (sub == kSubBuildings) return Buildings(*ZarnFight, body);
  if (sub == kSubBuildingLife) return BuildingLife(*ZarnFight, body);
  if (sub == kSubBossAction) return BossAction(*ZarnFight, body);
}

}  // namespace

int32_t SiegeBossEffect(int32_t battleMap) {
  static constexpr int32_t kEffects[9] = {0,      383701, 383601, 383501, 383801,
                                          383401, 424801, 424901, 425001};
  const int32_t n = battleMap % 100;
  return n >= 1 && n <= 8 ? kEffects[n] : 0;
}

void RegisterSiegeMessages(TClientRegistry& registry) {
  for (uint8_t sub : {kSubPlace, kSubPlaced, kSubGridStates, kSubCellCleared, kSubBuildings,
                      kSubBuildingLife, kSubBossAction})
    registry.AddSubRoute(kCompetitionFamily, sub, sub, &HandleSiegeMessage, "HandleSiegeMessage");
  registry.AddGameStageEnd([] { qel_SiegeGrid = TSiegeGrid{}; });
}
