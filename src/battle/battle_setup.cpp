// Setting up a battle once its area is loaded: the command table, the own
// unit from the own role, the NPC units of the battle set, the cells' screen
// points, and every unit on a start cell of its side facing the other side.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/battle_hero_tables.h"
#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/npc_table.h"
#include "world/rules/server_name_prefix.h"
#include "net/battle_wire.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/effects/battle_prep_state.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_bar_service.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/sea_service.h"

using battleutil::Between;
using battleutil::In;

namespace {

// At most this many side-2 units: their table has 250 slots.
constexpr int kMaxSide2Units = kBattleUnitSlots;

bool Watching(uint8_t joinMode) {
  return joinMode == 5 || joinMode == 6 || joinMode == 8;
}

// Life of the own unit in battle kind 11 by its class; 0 leaves it.
int32_t ClassLife(int t) {
  if (Between(t, 1, 12)) return 40000;
  if (Between(t, 13, 24)) return 30000;
  switch (t) {
    case 28:
      return 12000;
    case 29:
      return 15000;
    case 31:
      return 18000;
    case 32:
      return 21000;
    case 25:
    case 26:
    case 27:
    case 30:
    case 33:
      return 20000;
    default:
      return Between(t, 34, 36) ? 50000 : 0;
  }
}

// The own start cell of PlaceOwnUnit; false for the kinds that keep the
// current cell.
bool OwnStartCell(uint8_t kind, int32_t map, bool side1, int& major, int& minor) {
  auto pick = [&](int m1, int n1, int m2, int n2) {
    major = side1 ? m1 : m2;
    minor = side1 ? n1 : n2;
    return true;
  };
  const bool arenaMap = Between(map, 9601, 9603);
  if (kind == 7) return pick(45, 47, 62, 48);
  if (kind == 13 && !arenaMap) return pick(26, 20, 27, 32);
  if (kind == 5 && map == 9606) return pick(74, 101, 162, 105);
  if (kind == 5 && map == 9607) return pick(75, 104, 162, 105);
  if (kind == 5 && In(map, {9608, 9609, 9612, 9613})) return pick(77, 101, 162, 105);
  if (kind == 5 && (map == 9610 || map == 9611)) return pick(74, 102, 162, 105);
  if (In(kind, {5, 11, 13, 15}) || (kind == 12 && arenaMap)) return pick(20, 60, 93, 60);
  return false;
}

}  // namespace

TOwnBattleGauges TZarn_Fight::OwnBattleGauges() const {
  const Human& own = FSide1Units[0];
  TOwnBattleGauges g;
  g.Qi = own.Life;
  g.QiMax = own.MaxLife;
  g.Inner = own.InnerPower;
  if (const THeroRecord13* hero = HeroRecord13(own.TransformIndex))
    g.LevelInnerMax = hero->InnerPower;
  return g;
}

void TZarn_Fight::SetUpBattle() {
  InitCommandTable();
  InitOwnUnit();
  InitNpcUnits();
  RecountUnits();
  ComputeCellPositions();
  PlaceUnits();
  CountSides();
  MergeUnitLists();
  if (!Watching(FJoinMode)) RecountUnits();
  EndCommand(true);
  // The art lists show the weapon's key hints while a battle runs.
  if (qel_ArtWindowService) qel_ArtWindowService->RebuildLists();
}

void TZarn_Fight::InitOwnUnit() {
  Human& own = FSide1Units[0];
  own.Active = 1;
  if (own.Timer) own.Timer->Reset();
  if (FBattleType == 19) {
    for (int i = 1; i <= kBattleStatusCount; ++i) own.Status[i] = 0;
    own.Kind = own.ID;
    UpdateCommandTable();
    return;
  }
  const Tqel_Role* role = qel_Role1;
  own.Kind = own.ID = battlerole::RoleId();
  FSide1Ids.Changed();
  if (role) {
    // On the cross-server link the own home server's short name goes before
    // the name, as the man's label shows it.
    std::string name = role->GetName().substr(0, sizeof own.ShortName.Chars);
    if (qel_Commute && qel_Commute->FCrossServer)
      if (const Tqel_Man* man = OwnMan()) name = ShortenServerName(man->FServerName) + " " + name;
    own.ShortName.Assign(name);
    own.OrgId = role->GetOrgId();
    own.Life = role->FQi;
    own.MaxLife = role->FQiMax;
    own.InnerPower = role->FInnerPower;
    own.Figure1 = role->FBodyFigure;
    own.Figure2 = role->FFigureKind;
    own.Money = static_cast<int32_t>(role->FMoney);
  }
  // A role without a figure byte yet is drawn as its man on the map is.
  if (own.Figure1 == 0)
    if (const Tqel_Man* man = OwnMan()) own.Figure1 = man->GetBodyFigure();
  if (own.Figure1 == 0) own.Figure1 = 1;
  own.SizeCode = 0;
  if (FBattleType == 15) own.InnerPower = own.Life = own.MaxLife = 1000;
  if (const THeroRecord13* hero = HeroRecord13(own.TransformIndex); hero && FBattleType == 13) {
    own.InnerPower = hero->InnerPower;
    own.Life = own.MaxLife = hero->Life;
  }
  if (FBattleType == 11) {
    own.InnerPower = 1000;
    if (const int32_t life = ClassLife(own.TransformIndex); life != 0)
      own.Life = own.MaxLife = life;
  }
  if (FJoinMode == 6) own.Hidden = 1;
  if (role)
    for (int i = 1; i <= kBattleStatusCount; ++i) own.Status[i] = role->FStatus[i];
  UpdateCommandTable();
}

void TZarn_Fight::InitNpcUnits() {
  int u = 0;
  if (FBattleType == 3) {
    for (int m = 0; m <= FGridSize; ++m)
      for (int n = 0; n <= FGridSize; ++n) {
        const BattleCell& c = Cell(m, n);
        if (c.SpawnKind == 0 || u >= kMaxSide2Units) continue;
        Human& unit = FSide2Units[u];
        unit.Kind = c.SpawnKind;
        unit.ID = 100000000 + u * 100000 + c.SpawnKind;
        unit.NpcIndex = NpcIndexById[c.SpawnKind];
        unit.Side = c.SpawnSide;
        NoteSide(unit.Side);
        ++u;
      }
    FNpcCount = static_cast<uint8_t>(u);
  }
  if (FBattleType == 8 && FBattleMap == 990300) Area(27, 34).Deploy = 0;
  if (In(FBattleType, {1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                       18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31, 32})) {
    int c = u;
    if (FGroupMode == 0 || FGroupMode == 2) {
      bool stop = false;
      for (int m = 1; m <= 149 && !stop; ++m)
        for (int n = 1; n <= 149 && !stop; ++n) {
          const AreaCell& a = Area(m, n);
          if (!a.InArea || a.Deploy != 2) continue;
          if (In(FBattleType, {4, 8, 9})) {
            ++c;
          } else if (In(FBattleType, {1, 7, 10, 12, 14, 17, 19, 20, 21, 22, 27, 29}) &&
                     m <= FGridSize - 1 && n <= FGridSize - 1) {
            c += 1;
            for (int dm = -1; dm <= 1; ++dm)
              for (int dn = -1; dn <= 1; ++dn)
                if ((dm != 0 || dn != 0) && Area(m + dm, n + dn).InArea) ++c;
            stop = true;
          }
        }
    }
    if (c < FNpcCount) FNpcCount = static_cast<uint8_t>(c);
    for (int g = 0; g < FNpcGroupCount && g < kBattleUnitSlots; ++g) {
      const NpcGroup& group = FNpcGroups[g];
      if (group.NpcId == 0) continue;
      for (int k = 0; k < group.Count && u < kMaxSide2Units; ++k) {
        Human& unit = FSide2Units[u];
        unit.ID = 100000000 + u * 100000 + group.NpcId;
        unit.Kind = group.NpcId;
        unit.NameIndex = group.NameIndex;
        unit.NpcIndex = NpcIndexById[group.NpcId];
        // The map object's name when the group names one, else the NPC's.
        const bool named = group.NameIndex != 0 && Pelk_ObjArray &&
                           group.NameIndex < Pelk_ObjArray->FSlots.size();
        unit.ShortName.Assign(named ? Pelk_ObjArray->Slot(group.NameIndex).FName
                                    : NpcTable[static_cast<size_t>(unit.NpcIndex)].Name());
        if (!group.GroupName.Empty()) unit.ShortName = group.GroupName;
        ++u;
      }
    }
  }
  for (int i = 0; i < FNpcCount && i < kMaxSide2Units; ++i) {
    Human& unit = FSide2Units[i];
    const int32_t kindKey = std::clamp<int32_t>(unit.Kind, 0, 65535);
    if (FBattleType == 3) {
      unit.NpcIndex = NpcIndexById[static_cast<size_t>(kindKey)];
      unit.ShortName.Assign(NpcTable[static_cast<size_t>(unit.NpcIndex)].Name());
    }
    const NpcRecord& rec =
        NpcTable[static_cast<size_t>(std::clamp(unit.NpcIndex, 0, kNpcMaxIndex))];
    if (FBattleType != 9 && !Watching(FJoinMode)) {
      unit.Active = 1;
      unit.Life = rec.Value29;
      unit.MaxLife = rec.Value37;
      unit.SizeCode = rec.Value54;
      unit.BodyClass = static_cast<uint8_t>(unit.SizeCode % 10);
      unit.BodyShape = static_cast<uint8_t>(unit.SizeCode / 10);
      if (unit.Timer) unit.Timer->Reset();
    }
    // Kinds 60236 and 60237 would take their maximum life from the control
    // window's ten (owner, maximum life) pairs, but no message or control
    // of the protocol fills those pairs, so none matches.
    if (In(FBattleType, {1, 4, 8, 9, 10, 12, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31})) {
      unit.Side = 2;
      NoteSide(2);
      InitUnitAI(i);
    }
    unit.AI = FUnitAI[i];
    if (unit.Active && !unit.Dead) SetUnitReach(i);
  }
}

void TZarn_Fight::SetUnitReach(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  if (Between(u.Kind, 50001, 50005)) {
    u.ExtentMinor = u.ExtentMajor = 21;
    u.BodyShape = 4;
    u.BodyClass = 2;
    return;
  }
  const battleutil::TBodyReach reach = battleutil::BodyReachOfShape(u.BodyShape);
  u.ExtentMajor = reach.Major;
  u.ExtentMinor = reach.Minor;
  if (!reach.Known) u.BodyShape = 0;
}

void TZarn_Fight::PlaceUnits() {
  Human& own = FSide1Units[0];
  const bool watching = Watching(FJoinMode);
  const bool arenaMap = Between(FBattleMap, 9601, 9603);
  // 1. The deployment points: the last start cell of each side.
  int32_t p1x = -100, p1y = -100, p2x = -100, p2y = -100;
  int count1 = 0, count2 = 0;
  for (int m = 0; m <= FGridSize; ++m)
    for (int n = 0; n <= FGridSize; ++n) {
      const AreaCell& a = Area(m, n);
      if (!a.InArea || !IsStartLine(m, n)) continue;
      const BattleCell& c = Cell(m, n);
      if (a.Deploy == 2) {
        p2x = c.ScreenX, p2y = c.ScreenY;
        ++count2;
      } else if (a.Deploy == 1) {
        p1x = c.ScreenX, p1y = c.ScreenY;
        ++count1;
      }
    }
  // 2. Capacities of sides 0..2 and the cells each has used.
  int cap[3] = {1, std::min(count1, count2), std::min(count1, count2)};
  if (In(FBattleType, {5, 11, 13, 15}) || (FBattleType == 12 && arenaMap)) {
    cap[1] = 10;
    cap[2] = 20;
  }
  for (int& c : cap) c = std::max(c, 1);
  int used[3] = {0, 0, 0};
  // 3. A unit of deployment side 1 faces from the side-1 point toward the
  // side-2 point, any other the other way.
  auto face = [&](Human& u, int deploySide) {
    u.Direction = deploySide == 1 ? GetBattleDirection(p2x, p2y, u.Direction, p1x, p1y)
                                  : GetBattleDirection(p1x, p1y, u.Direction, p2x, p2y);
  };
  auto putOwn = [&](int m, int n) {
    own.SavedMajor = own.CellMajor;
    own.SavedMinor = own.CellMinor;
    PlaceUnitOnCell(own, m, n, false);
    own.DestMajor = own.CellMajor;
    own.DestMinor = own.CellMinor;
  };

  if (FBattleType == 3) {
    int next = 0;
    for (int m = 0; m <= FGridSize; ++m)
      for (int n = 0; n <= FGridSize; ++n) {
        if (!Area(m, n).InArea) continue;
        if (Cell(m, n).SpawnKind != 0 && next < kMaxSide2Units) {
          Human& u = FSide2Units[next++];
          if (!watching) {
            PlaceUnitOnCell(u, m, n, true);
            AddPresence(1, m, n, u.Side, u.BodyShape);
          }
          u.Placed = 1;
          face(u, u.Side == own.Side ? 1 : 2);
        }
        const uint8_t d = Area(m, n).Deploy;
        if (!own.Placed && (d == own.Side || (d == 1 && Between(FBattleMap, 5601, 5603)))) {
          putOwn(m, n);
          AddPresence(1, m, n, own.Side, 0);
          face(own, 1);
          CenterCamera(own.PixelX, own.PixelY);
          SendBattleOrder(battlewire::kOrderStartCell, 0, 0);
        }
      }
  }

  if (In(FBattleType, {1, 4, 5, 6, 7, 8, 9, 10, 12, 17, 18, 22, 32})) {
    for (int i = 0; i <= FGridSize; ++i)
      for (int j = 0; j <= FGridSize; ++j) {
        const AreaCell& a = Area(i, j);
        if (!a.InArea || !IsStartLine(i, j)) continue;
        const int d = a.Deploy;
        for (int k = 0; k < FSide1Count; ++k) {
          Human& u = FSide1Units[k];
          if (!u.Active || u.Placed) continue;
          const int s = u.Side <= 2 ? u.Side : (In(FBattleType, {7, 8}) ? 2 : 1);
          if (!(u.DeploySlot % cap[s] == used[s] || used[s] >= cap[s] - 1)) continue;
          if (d != s) continue;
          if (k == 0) putOwn(i, j);
          u.Placed = 1;
          if (!watching) AddPresence(0, u.CellMajor, u.CellMinor, u.Side, 0);
          face(u, s);
          if (k == 0) SendBattleOrder(battlewire::kOrderStartCell, 0, 0);
          break;
        }
        for (int k = 0; k < FSide2Count; ++k) {
          Human& u = FSide2Units[k];
          if (!u.Active || u.Placed) continue;
          if (Between(u.Kind, 44003, 44007) || Between(u.Kind, 44009, 44999) ||
              Between(u.Kind, 41391, 41399))
            continue;
          if (!Between(i, 1, 149) || !Between(j, 1, 149)) continue;
          bool sideCell = u.Side == d;
          if (!sideCell && FBattleType == 1)
            for (int dm = -1; dm <= 1 && !sideCell; ++dm)
              for (int dn = -1; dn <= 1 && !sideCell; ++dn)
                if ((dm != 0 || dn != 0) && Area(i + dm, j + dn).Deploy == u.Side) sideCell = true;
          if (!sideCell || Presence(i, j, u.Side) > 98) continue;
          int m = u.CellMajor, n = u.CellMinor;
          if (!watching) {
            m = i, n = j;
            if (FBattleType == 8) {
              u.CellMajor = static_cast<uint8_t>(i);
              u.CellMinor = static_cast<uint8_t>(j);
              PinMultiCellParts(k);
              m = u.CellMajor, n = u.CellMinor;
            }
          }
          if (FGroupMode != 1 && In(FBattleType, {4, 8, 9, 10}) && FFieldMode != 3 &&
              u.Side != own.Side && !watching) {
            const int p = RandomPick(i + j + (u.Kind % 256), 4);
            const int h = (7 - FNpcCount) / 2;
            if (FBattleType == 8) {
              // The sailing panel's mode byte pushes the enemies back at sea.
              const int32_t boatMode = qel_SeaService ? qel_SeaService->SailingViewMode() : 0;
              if (Between(boatMode, 3, 6) && !Between(u.Kind, 50001, 50005)) n -= p + 4;
            } else if (FFieldOrientation == 1) {
              m += p + 3, n += h;
            } else if (FFieldOrientation == 0) {
              m += h, n += p + 3;
            }
            // A push past the field's edge or out of the area would leave
            // the unit off the grid: it stays on the start cell instead.
            if (m < 0 || n < 0 || m > FGridSize || n > FGridSize || !Area(m, n).InArea)
              m = i, n = j;
          }
          PlaceUnitOnCell(u, m, n, true);
          if (u.Life > 0 && !watching) AddPresence(0, m, n, u.Side, 0);
          face(u, u.Side == 1 ? 1 : 2);
          break;
        }
        if (d >= 1 && d <= 2 && used[d] < cap[d]) ++used[d];
      }
    const bool ownLate =
        In(FBattleType, {5, 7, 11, 13, 15, 19, 22}) || (FBattleType == 12 && arenaMap);
    if (ownLate && FJoinMode != 6 && !own.Hidden && own.CellMajor == 0 && own.CellMinor == 0)
      PlaceOwnUnit(p2x, p2y, p1y, p1x);
    for (int k = 0; k < FSide1Count; ++k) {
      Human& u = FSide1Units[k];
      if (!u.Hidden) continue;
      u.SavedMajor = u.CellMajor;
      u.SavedMinor = u.CellMinor;
      u.CellMajor = u.CellMinor = 0;
    }
    if (!watching && FGroupMode != 1 &&
        In(FBattleType, {1, 6, 7, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 31, 32})) {
      int placed = 0;
      for (int k = 0; k < FSide2Count; ++k) {
        Human& u = FSide2Units[k];
        if (u.Active && !u.Placed) u.Active = 0;
        if (u.Active && u.Placed) ++placed;
      }
      if (placed < FNpcCount) FNpcCount = static_cast<uint8_t>(placed);
    }
  }
  if (FBattleType == 15) own.Direction = 7;
  if (FBattleType == 13 && !arenaMap) {
    own.Direction = 5;
    own.ActionFrame = 0;
    for (int k = 0; k < FSide2Count; ++k) {
      Human& u = FSide2Units[k];
      if (!u.Active || u.Placed) continue;
      if (u.Kind == 58130) u.Direction = 1, u.ActionFrame = 0;
      if (u.Kind == 58128 || u.Kind == 58129) u.Direction = 3, u.ActionFrame = 0;
    }
  }
  RecountUnits();
  RemarkCommandArea();
}

void TZarn_Fight::PlaceOwnUnit(int32_t side2X, int32_t side2Y, int32_t side1Y, int32_t side1X) {
  Human& own = FSide1Units[0];
  int m = own.CellMajor, n = own.CellMinor;
  OwnStartCell(FBattleType, FBattleMap, own.Side == 1, m, n);
  m = std::clamp<int>(m, 0, kBattleCellMax);
  n = std::clamp<int>(n, 0, kBattleCellMax);
  PlaceUnitOnCell(own, m, n, false);
  own.DestMajor = own.CellMajor;
  own.DestMinor = own.CellMinor;
  if (!Watching(FJoinMode)) AddPresence(0, m, n, own.Side, 0);
  own.Direction = own.Side == 1 ? GetBattleDirection(side2X, side2Y, own.Direction, side1X, side1Y)
                                : GetBattleDirection(side1X, side1Y, own.Direction, side2X, side2Y);
  SendBattleOrder(battlewire::kOrderStartCell, 0, 0);
}

void TZarn_Fight::SetPlaceCaption() {
  if (FBattleType != 14 || !In(FBattleMap, {645500, 645600, 819100})) return;
  // The bar names the tower while the battle lasts; the state's destruction
  // puts the place back.
  if (!qel_PlaceTextService) return;
  FSavedControlText = qel_PlaceTextService->PlaceText();
  qel_PlaceTextService->SetPlaceText(plat::Utf8ToGbk("烟雨楼"));
}

void TZarn_Fight::SetBattleParams(const TBattleParams& p) {
  FGroupMode = p.GroupMode;
  FNpcGroupCount = 0;
  for (const TBattleNpcGroup& g : p.Groups) {
    if (FNpcGroupCount >= kBattleUnitSlots) break;
    NpcGroup r;
    r.NpcId = g.NpcId;
    r.NameIndex = g.NameIndex;
    r.GroupName.Assign(g.GroupName);
    r.Spare = g.Spare;
    r.Count = g.Count;
    FNpcGroups[FNpcGroupCount] = r;
    ++FNpcGroupCount;
  }
  FNpcCount = static_cast<uint8_t>(std::clamp(p.NpcCount, 0, kMaxSide2Units));
  const TBattleRules& r = p.Rules;
  FTargetRule = r.TargetRule;
  FLoseOnOwnDeath = r.LoseOnOwnDeath;
  FEliminationRule = r.EliminationRule;
  FKillKind = r.KillKind;
  FTimeLimit = r.TimeLimit;
  FGoalMajor = r.GoalMajor;
  FGoalMinor = r.GoalMinor;
  FBossKind = r.BossKind;
  FBossLife = r.BossLife;
}
