// The AI's target choice and its attack or approach. The general scheme is
// the nearest (or weakest, or healthiest) enemy within sight, kept while it
// lives and stays within the leash; fixed partner rules of some maps
// override it. A target within reach is attacked from where the unit
// stands (an art or a plain blow, by the NPC's skills), otherwise the unit
// walks to one of the nine cells around it.
#include <algorithm>

#include "battle/ai/battle_ai_kinds.h"
#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/battle_special_cells.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "foundation/tables/npc_table.h"
#include "net/battle_wire.h"

using battleutil::Between;
using battleutil::In;
using namespace battleai;

namespace {

constexpr int32_t kAcceptedArtCode = 301001;

bool IsAITowerKind(int k) {
  return (Between(k, 44003, 44999) && k != 44008) || Between(k, 41391, 41399);
}

struct TAIPartner {
  int32_t Map;
  int Low, High;
  int32_t Partner;
};

// The partner kinds of battle type 14, by map.
constexpr TAIPartner kAIPartners[] = {
    {127501, 58189, 58189, 58191}, {127501, 58191, 58191, 58192}, {127501, 58192, 58192, 58190},
    {127502, 58189, 58189, 58197}, {127502, 58204, 58204, 58197}, {127502, 58203, 58203, 58198},
    {127505, 58189, 58189, 58198}, {211600, 60703, 60703, 60696}, {211600, 60704, 60706, 60698},
    {211600, 60712, 60716, 60701},
};

int32_t PartnerKind(int32_t map, int kind, bool withTwinMap) {
  for (const TAIPartner& p : kAIPartners)
    if (p.Map == map && Between(kind, p.Low, p.High)) return p.Partner;
  if (withTwinMap && map == 1739900) {
    if (kind == 25038) return 34024;
    if (kind == 34024) return 25038;
  }
  return 0;
}

}  // namespace

bool TZarn_Fight::TargetCell(int kind, int index, int& major, int& minor) const {
  if ((kind == 1 || kind == 2) && index >= 0 && index < kBattleMergedSlots) {
    major = FAllUnits[index].CellMajor;
    minor = FAllUnits[index].CellMinor;
    return true;
  }
  if (kind == 4 && index >= 0 && index < kBattleObjectSlots &&
      AreaIndexValid(FBattleObjects[index].Major, FBattleObjects[index].Minor)) {
    major = FBattleObjects[index].Major;
    minor = FBattleObjects[index].Minor;
    return true;
  }
  if (kind == 3 && index >= 0 && index < kZoneObjectSlots &&
      AreaIndexValid(FZoneObjects[static_cast<size_t>(index)].AnchorMajor,
                     FZoneObjects[static_cast<size_t>(index)].AnchorMinor)) {
    major = FZoneObjects[static_cast<size_t>(index)].AnchorMajor;
    minor = FZoneObjects[static_cast<size_t>(index)].AnchorMinor;
    return true;
  }
  return false;
}

int TZarn_Fight::AIChooseTarget(int n, int& d) {
  if (n < 0 || n >= kBattleUnitSlots) return -1;
  Human& u = FSide2Units[n];
  const int k = u.Kind;
  const int T = FBattleType;
  const int32_t M = FBattleMap;
  // The merged list holds copies only up to the two counts.
  const int count = std::min<int>(FUnitCount, FSide1Count + FSide2Count);
  int best = u.AI.Sight();
  int b = -1;
  auto dist = [&](const Human& c) {
    return GridDistance(u.CellMajor, u.CellMinor, c.CellMajor, c.CellMinor);
  };
  // The side is weighed first: it shares the record's first cache line with
  // the activity, and most units of a big battle are on the unit's side.
  auto isEnemy = [&](const Human& c) {
    return c.Active && c.Side != u.Side && c.Side != 0 && u.Side != 0 && !c.Dead && !c.Hidden &&
           !InSafeZone(c.CellMajor) && (FTargetRule == 0 || (FTargetRule == 1 && c.Life > 1));
  };
  auto standing = [](const Human& c) { return c.Active && !c.Dead && !c.Hidden; };
  auto take = [&](int i) {
    b = i;
    best = dist(FAllUnits[i]);
  };

  if (In(k, {44001, 44002, 44008})) {
    for (int i = count - 1; i >= 0; --i) {
      const Human& c = FAllUnits[i];
      if (!isEnemy(c)) continue;
      if (c.ID > 100000000 && (c.Kind == kDoubleKind || c.Kind == 38286 || IsAITowerKind(c.Kind)))
        continue;
      const int di = dist(c);
      if (di <= best) {
        b = i;
        best = di;
      }
      // Below the side-2 entries one more candidate is weighed once a
      // target is known.
      if (i <= FSide1Count && b != -1) break;
    }
  } else if (u.AIPreset == 1 || u.AIPreset == 2) {
    const bool weakest = u.AIPreset == 1;
    int32_t w = weakest ? 999999999 : 0;
    for (int i = 0; i < count; ++i) {
      const Human& c = FAllUnits[i];
      if (!isEnemy(c)) continue;
      const int di = dist(c);
      if (di <= best && (weakest ? c.Life <= w : c.Life >= w)) {
        b = i;
        best = di;
        w = c.Life;
      }
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const Human& c = FAllUnits[i];
      if (!isEnemy(c) || specialcells::IsGateLineCell(M, c.CellMajor, c.CellMinor)) continue;
      int di = dist(c);
      // Large bodies are reached before their centre.
      if (c.Kind == 50001 || c.Kind == 50002) di -= 8;
      if (c.Kind == 50003) di -= 3;
      if (di <= best) {
        b = i;
        best = di;
      }
    }
  }

  if (T == 13 && M == 136 && u.Side != 1 && k != 58130) {
    for (int i = 0; i < count; ++i)
      if (standing(FAllUnits[i]) && FAllUnits[i].Kind == FSide1Units[0].Kind) {
        take(i);
        break;
      }
  }
  if ((k == 60236 || k == 60237) && u.OwnerFree == 0) {
    for (int i = 0; i < count; ++i)
      if (!FAllUnits[i].Dead && FAllUnits[i].ID == u.OwnerID) {
        take(i);
        break;
      }
  }
  if (In(T, {23, 27, 28, 29, 31})) {
    for (int i = 0; i < count; ++i) {
      const Human& c = FAllUnits[i];
      if (c.Active && !c.Dead && c.Side != u.Side && c.ID < 100000000) {
        take(i);
        break;
      }
    }
  }
  if (k == 60442 || k == 60443) {
    const int f = FindUnitByKind(60445);
    if (f != -1) {
      const bool far = dist(FAllUnits[f]) > 8;
      if (far) take(f);
      FUnitAI[n].HoldAttack() = far ? 1 : 0;
      u.AI.HoldAttack() = far ? 1 : 0;
    }
  }
  if (k == 60444) {
    const int f = FindUnitByKind(60442);
    if (f != -1) take(f);
  }
  if (T == 14) {
    if (const int32_t partner = PartnerKind(M, k, true); partner != 0) {
      const int f = FindUnitByKind(partner);
      if (f != -1) take(f);
    }
    if (In(M, {380200, 380300, 380900}) && u.Side != 1) {
      for (int i = 0; i < FSide1Count && i < kBattleUnitSlots; ++i) {
        const Human& c = FSide1Units[i];
        if (standing(c) && c.TargetPriority > 0 && i < count) take(i);
      }
    }
    if (In(M, {645500, 645600, 819100}) && In(k, {58153, 58158, 58161}) && u.Side != 1) {
      for (int i = 0; i < count; ++i)
        if (standing(FAllUnits[i]) && FAllUnits[i].Kind == 58143) {
          take(i);
          break;
        }
    }
    if (M == 1713400 && Between(k, 60725, 60734)) b = -1;
  }
  if (T == 3 && (M == 19002 || M == 19003) && u.Side != 1) {
    for (int i = 0; i < count; ++i) {
      const Human& c = FAllUnits[i];
      if (c.Active && !c.Dead && c.HoldsTally) {
        take(i);
        break;
      }
    }
  }
  d = best;

  const bool unitTarget = u.TargetIndex >= 0 && u.TargetIndex < kBattleMergedSlots &&
                          (u.TargetKind == 1 || u.TargetKind == 2);
  if (b == -1 && unitTarget && FAllUnits[u.TargetIndex].Active && !FAllUnits[u.TargetIndex].Dead)
    b = u.TargetIndex;
  // After a kill the unit has no target for this step.
  if (unitTarget && FAllUnits[u.TargetIndex].Dead) {
    u.TargetIndex = -1;
    b = -1;
  }
  if (u.AI.Engages() == 0) b = -1;
  if (b != -1 && dist(FAllUnits[b]) > u.AI.Leash()) b = -1;
  if (b != -1) u.TargetKind = b < FSide1Count ? 1 : 2;
  return b;
}

void TZarn_Fight::AIAttackOrApproach(int n, int e, int& d) {
  if (n < 0 || n >= kBattleUnitSlots || e < 0) return;
  Human& u = FSide2Units[n];
  const Human& own = FSide1Units[0];
  const int k = u.Kind;
  const int T = FBattleType;
  const int32_t M = FBattleMap;
  const int count = std::min<int>(FUnitCount, FSide1Count + FSide2Count);
  // e is an index of the table its choice named.
  const int eKind = u.TargetKind == 0 ? 2 : u.TargetKind;
  int eMajor = 0, eMinor = 0;
  if (!TargetCell(eKind, e, eMajor, eMinor)) return;

  // Overrides of the stored target.
  auto store = [&](uint8_t kind, int index) {
    u.TargetKind = kind;
    u.TargetIndex = index;
  };
  auto firstUnit = [&](auto pred) {
    for (int i = 0; i < count; ++i)
      if (pred(FAllUnits[i])) return i;
    return -1;
  };
  if (T == 13 && M == 136 && u.Side != 1 && k != 58130) store(1, 0);
  if ((k == 60236 || k == 60237) && u.OwnerFree == 0)
    store(1, firstUnit([&](const Human& c) { return !c.Dead && c.ID == u.OwnerID; }));
  if ((k == 60442 || k == 60443) && u.TargetIndex >= 0 && u.TargetIndex < kBattleMergedSlots &&
      FAllUnits[u.TargetIndex].Kind == 60445)
    u.TargetIndex = -1;
  if (T == 23 || T == 31)
    store(1, firstUnit([&](const Human& c) {
            return c.Active && !c.Dead && !c.Hidden && c.Side != u.Side && c.ID < 100000000;
          }));
  if (T == 14 && u.Side != 1 && In(M, {380200, 380300, 380900})) {
    int32_t p = 0;
    for (int i = 0; i < count; ++i) {
      const Human& c = FAllUnits[i];
      if (!c.Active || c.Dead || c.Hidden || c.Side != 1) continue;
      if (p == 0 && Between(c.Kind, 56963, 56968)) {
        store(2, i);
      } else if (c.TargetPriority > p) {
        store(1, i);
        p = c.TargetPriority;
      }
    }
  }
  if (T == 14 && u.Side != 1 && M == 1713400) {
    // No such unit: no stored target (the scan's end is no unit).
    const int i = firstUnit([&](const Human& c) {
      return c.Active && !c.Dead && !c.Hidden && c.Side == 1 && Between(c.Kind, 60725, 60734);
    });
    store(i == -1 ? 1 : 2, i);
  }
  if (T == 3 && (M == 19002 || M == 19003) && u.Side != 1)
    store(1, firstUnit([&](const Human& c) { return c.Active && !c.Dead && c.HoldsTally; }));
  if (T == 14) {
    if (const int32_t partner = PartnerKind(M, k, false); partner != 0) {
      const int f = FindUnitByKind(partner);
      if (f != -1) store(2, f);
    }
    if (M == 1713200 && Between(k, 60720, 60723)) {
      const int32_t top = FBossTargets[static_cast<size_t>(k - 60720)].TopKind;
      store(1, firstUnit([&](const Human& c) {
              return c.Active && !c.Dead && c.Kind != 0 && c.Kind == top;
            }));
    }
  }

  int sMajor = 0, sMinor = 0;
  const bool stored = u.TargetIndex != -1 && u.TargetKind >= 1 && u.TargetKind <= 4 &&
                      TargetCell(u.TargetKind, u.TargetIndex, sMajor, sMinor);
  if (stored) d = GridDistance(u.CellMajor, u.CellMinor, sMajor, sMinor);

  const int R = u.AI.AttackReach();
  const bool anyDirection = u.RangeShape == 0 || u.RangeShape == 5;
  bool attack = false;
  if (d > 0 && d <= R && !u.Fleeing) {
    const bool guarded = In(T, {5, 11, 13, 15, 19, 22, 23, 24, 25, 26, 31}) &&
                         (InSafeZone(u.CellMajor) ||
                          ((u.TargetKind == 1 || u.TargetKind == 2) && InSafeZone(eMajor)));
    attack = !guarded && anyDirection;
  }
  if (!attack)
    attack = d <= R && !anyDirection && stored && (sMinor == u.CellMinor || sMajor == u.CellMajor);

  if (!attack) {
    if (u.AI.Stationary() || u.AI.Held()) return;
    const int minor = std::clamp(RandInt(3) + eMinor - 1, 0, static_cast<int>(FGridSize));
    const int major = std::clamp(RandInt(3) + eMajor - 1, 0, static_cast<int>(FGridSize));
    OrderAIMove(n, major, minor);
    return;
  }

  const UnitAIRecord& ai = u.AI;
  const bool held = ai.HoldAttack() || ai.AttackRule() > 1 || (ai.AttackRule() == 1 && !u.Hurt) ||
                    u.ActionState != 0;
  const bool playersDouble = k == kDoubleKind && u.OwnerID == own.ID;
  const bool playersUnit = (k == kDoubleKind || k == 38520) && u.OwnerID == own.ID;
  if (!held) {
    const NpcRecord& row = NpcRowOf(u);
    u.ActionCounter = 0;
    u.ActionState = ai.DefaultAction();
    if (u.ActionState == 0) u.ActionState = static_cast<uint8_t>(2 + RandInt(2));
    if (R > 2 && d > 2 && u.TargetKind != 3) u.ActionState = 3;
    if (k == 44001 || k == 44002) u.ActionState = 2;
    if (playersDouble) {
      const int owner = u.ZoneObject;
      const int32_t inner =
          owner >= 0 && owner < kBattleUnitSlots ? FSide1Units[owner].InnerPower : 0;
      if (FCommands[3].ArtCount == 0 || inner <= 0) u.ActionState = 2;
      if (own.Status[kStatusConfusion] != 0 && RandInt(4) <= 2) u.ActionState = 2;
    }
    if (IsAITowerKind(k) || k == 44008) u.ActionState = 3;
    if (u.Status[kStatusInjury] != 0) u.ActionState = 2;
    if (row.Arts[0].ArtId == 0) u.ActionState = 2;

    bool accepted = false;
    if (u.ActionState == 3) {
      for (int t = 0; t < 3 && !accepted; ++t) {
        u.ArtSlot = static_cast<uint8_t>(t);
        if (playersUnit) {
          const TableStructure& b3 = FCommands[3];
          const int o = std::min(RandInt(b3.ArtCount) + 1, kCommandArtSlots - 1);
          const int32_t id = b3.Arts[o].ArtId;
          u.ActionCode = id * 100 + TLorn_KFManager::GetOwnSkillGrade(id);
          u.ArtLevel = battlerole::KongfuLevel(id);
        } else if (IsAITowerKind(k)) {
          const NpcArt& a = row.Arts[0];
          u.ActionCode = a.ArtId * 100 + TLorn_KFManager::GetSkillGrade(a.ArtId, a.Level);
          u.ArtLevel = a.Level;
        } else {
          if (row.Arts[u.ArtSlot].ArtId == 0) u.ArtSlot = 0;
          const NpcArt& a = row.Arts[u.ArtSlot];
          const int grade = IsKillCountMap() ? 1 : TLorn_KFManager::GetSkillGrade(a.ArtId, a.Level);
          u.ActionCode = a.ArtId * 100 + grade;
          u.ArtLevel = a.Level;
        }
        if (u.ActionCode == kAcceptedArtCode) {
          accepted = true;
          break;
        }
        // The art's effect is loaded now, keyed by the unit, so that the
        // view finds it when the action plays.
        int32_t layer = 0;
        KFManager().PlayEffect(u.ActionCode, layer, n + 1000, 0);
        if (u.ActionCode > 999999) {
          u.ArtClass = 1;
          u.ArtShape = static_cast<uint8_t>(KFManager().GetCustomSkillKind(u.ActionCode));
        } else {
          const KFAtrRecord* r = KFManager().AttributeRow(KFManager().IndexOfSkill(u.ActionCode));
          u.ArtClass = r ? r->BattleClass : 0;
          u.ArtShape = r ? r->Kinds[0] : 0;
        }
        accepted = u.ArtClass == 1;
      }
    }
    if (!accepted) {
      const auto s8 = static_cast<uint16_t>(row.Values93[8]);
      const auto s13 = static_cast<uint16_t>(row.Values93[13]);
      const auto s14 = static_cast<uint16_t>(row.Values93[14]);
      if (s8 >= s13 && s8 >= s14) u.ActionState = 5;
      if (s14 >= s13 && s14 >= s8) u.ActionState = 4;
      if (k <= 56000 && s13 >= s8 && s13 >= s14) u.ActionState = 2;
      switch (u.ActionState) {
        case 2: {
          const uint8_t weaponKind = row.Values79[2];
          u.ActionCode = playersUnit ? DefaultAttackCode(false, battlerole::WeaponCode())
                                     : DefaultAttackCode(true, weaponKind);
          break;
        }
        case 4:
          u.ActionCode = 801401;
          break;
        case 5:
          u.ActionCode = 800901;
          break;
        case 6:
          u.ActionCode = 801001;
          break;
        default:
          break;
      }
    }
    u.Gauge = 0;
    u.ActionPhase = 1;
    u.TargetMajor = u.AimMajor = static_cast<uint8_t>(eMajor);
    u.TargetMinor = u.AimMinor = static_cast<uint8_t>(eMinor);
    u.ActionMajor = static_cast<uint8_t>(u.ActionState == 3 ? u.CellMajor : eMajor);
    u.ActionMinor = static_cast<uint8_t>(u.ActionState == 3 ? u.CellMinor : eMinor);
  }

  if (eKind == 3 || eKind == 4) {
    const BattleCell& c = Cell(eMajor, eMinor);
    u.Direction = GetBattleDirection(c.ScreenX - FViewX, c.ScreenY - FViewY, u.Direction,
                                     u.PixelX + kFigureOffsetX, u.PixelY + kFigureOffsetY);
  } else {
    const Human& t = FAllUnits[e];
    u.Direction = GetBattleDirection(t.PixelX, t.PixelY, u.Direction, u.PixelX, u.PixelY);
  }
  if (Between(u.ActionState, 2, 6)) SendBattleOrder(battlewire::kOrderAction, 1, n);
}
