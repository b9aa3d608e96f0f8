// The AI parameters of a side-2 unit: its record is rebuilt from fixed
// defaults, the unit's NPC row, its kind, the battle and its preset each
// time the unit is set up or changed. Later steps override earlier ones;
// bytes 13..31 keep what the behaviour archive gave.
#include <cstddef>
#include <initializer_list>

#include "battle/ai/battle_ai_kinds.h"
#include "battle/battle_own_role.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/npc_table.h"

using battleutil::Between;
using battleutil::In;

namespace {

// Bytes 0..12 in order.
void SetAIBytes(UnitAIRecord& r, std::initializer_list<uint8_t> values) {
  size_t i = 0;
  for (uint8_t v : values) r.Bytes[i++] = v;
}

// The kind table: the first row that matches applies. False when no row
// does.
bool ApplyAIKindRow(TZarn_Fight& f, Human& u, UnitAIRecord& r) {
  const int k = u.Kind;
  const int32_t M = f.FBattleMap;
  // A row that names several settings at once: sight, roams, reach, hold,
  // engages, stationary, leash of the units that never act.
  auto inert = [&] {
    r.Sight() = 1;
    r.Roams() = 0;
    r.AttackReach() = 0;
    r.HoldAttack() = 1;
    r.Engages() = 0;
    r.Stationary() = 1;
    r.Leash() = 1;
  };
  auto reachSight = [&](uint8_t reach, uint8_t sight) {
    r.AttackReach() = reach;
    r.Sight() = sight;
  };
  auto reachSightLeash = [&](uint8_t reach, uint8_t sight, uint8_t leash) {
    reachSight(reach, sight);
    r.Leash() = leash;
  };
  auto keeper = [&](uint8_t reach, uint8_t sight) {
    reachSightLeash(reach, sight, 30);
    r.Roams() = 0;
  };
  if (Between(k, 39035, 39037)) {
    r.Engages() = 0;
    r.AttackRule() = 1;
    u.MoveRange = 2;
  } else if (k == 42102 || k == 60882) {
    r.Stationary() = 1;
    r.HoldAttack() = 1;
  } else if ((Between(k, 44003, 44999) && k != 44008) || Between(k, 41391, 41399)) {
    r.Stationary() = 1;
    r.AttackReach() = 17;
  } else if (In(k, {60272, 60318, 60319, 60324, 60325, 60326})) {
    r.Roams() = 1;
    reachSightLeash(5, 60, 30);
    r.Percent() = 100;
  } else if (Between(k, 60450, 60455)) {
    r.AttackReach() = 5;
  } else if (Between(k, 60328, 60332) || k == 60445 || Between(k, 60677, 60680)) {
    inert();
  } else if (Between(k, 40117, 40122)) {
    if (u.OwnerID == 0) return true;
    r.Stationary() = 1;
    r.AttackReach() = 2;
    r.AttackRule() = 1;
  } else if (k == 38520) {
    const TableStructure& b = f.FCommands[3];
    const int slot = b.ArtCount < kCommandArtSlots ? b.ArtCount : kCommandArtSlots - 1;
    r.AttackReach() = TZarn_Fight::RangeByLevel(battlerole::KongfuLevel(b.Arts[slot].ArtId), false);
  } else if (k == 38179) {
    reachSight(1, 30);
  } else if (k == 38286) {
    reachSight(2, 30);
  } else if (k == 39783) {
    reachSight(6, 30);
    r.Stationary() = 1;
  } else if (k == 60236 || k == 60237) {
    if (u.OwnerFree != 0) return true;
    reachSight(1, 30);
    r.HoldAttack() = 1;
  } else if (k == 60444) {
    reachSight(1, 30);
    r.HoldAttack() = 1;
  } else if (k == 60442 || k == 60443) {
    reachSight(8, 10);
  } else if (k == 44001 || k == 44002) {
    reachSightLeash(3, 60, 10);
  } else if (k == 44008) {
    reachSightLeash(6, 60, 10);
  } else if (Between(k, 47001, 49999)) {
    reachSightLeash(1, 40, 10);
  } else if (k == 50001 || k == 50003 || k == 50002) {
    uint8_t reach = 0, sight = 0;
    if (M == 990200)
      reach = sight = k == 50002 ? 23 : 25;
    else if (M == 990300)
      reach = 20, sight = k == 50002 ? 20 : 22;
    else
      return true;
    reachSightLeash(reach, sight, sight);
    r.Roams() = 1;
  } else if (k == 22074) {
    keeper(12, 13);
  } else if (k == 22075 || k == 22076) {
    keeper(12, 15);
  } else if (Between(k, 22077, 22081) || Between(k, 22086, 22090)) {
    keeper(10, 15);
  } else if (Between(k, 22082, 22085)) {
    keeper(12, 14);
  } else if (Between(k, 22091, 22108)) {
    r.Sight() = 40;
    r.Leash() = 20;
  } else {
    return false;
  }
  return true;
}

void ApplyAIPreset(uint8_t preset, UnitAIRecord& r) {
  switch (preset) {
    case 2:
      SetAIBytes(r, {30, 1, 2});
      r.Engages() = 1;
      r.Leash() = 30;
      break;
    case 3:
      SetAIBytes(r, {5, 1, 1});
      r.Engages() = 1;
      r.Leash() = 8;
      break;
    case 4:
      r.AttackReach() = 0;
      r.HoldAttack() = 1;
      break;
    case 5:
      r.Sight() = 4;
      r.AttackReach() = 1;
      r.Leash() = 4;
      break;
    case 6:
      SetAIBytes(r, {2, 1, 1});
      r.Stationary() = 0;
      r.AttackRule() = 1;
      r.Leash() = 2;
      break;
    case 7:
      SetAIBytes(r, {20, 1, 0});
      r.HoldAttack() = 1;
      r.Engages() = 0;
      r.Leash() = 20;
      break;
    case 8:
      SetAIBytes(r, {20, 0, 0});
      r.HoldAttack() = 1;
      r.Engages() = 0;
      r.Leash() = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void TZarn_Fight::InitUnitAI(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  UnitAIRecord& r = FUnitAI[n];
  const int k = u.Kind;
  const int T = FBattleType;
  const int32_t M = FBattleMap;
  const NpcRecord& row = battleai::NpcRowOf(u);

  SetAIBytes(r, {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100});
  // The rating is a signed value in the row.
  r.AttackReach() = static_cast<int32_t>(row.Value73) >= 10000 ? 2 : 1;
  int32_t skills = 0;
  for (int16_t v : row.Values93) skills += static_cast<uint16_t>(v);
  int32_t arts = 0;
  for (int i = 0; i < 3; ++i) arts += row.Arts[static_cast<size_t>(i)].Level;
  const int32_t a = skills / 15, s = arts / 3;
  if (a >= 30 && s >= 130) r.AttackReach() = RangeByLevel(static_cast<uint16_t>(s), true);

  if (T == 14 && k == 58120) {
    u.AIPreset = 8;
  } else if (T == 13) {
    if (Between(k, 58058, 58059) || Between(k, 58066, 58072) || Between(k, 58088, 58097)) {
      SetAIBytes(r, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100});
      u.AIPreset = 1;
    }
    if (In(k, {57015, 57017, 57020})) SetAIBytes(r, {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100});
  }

  if (T == 14 && k == 60701 && M == 211600) {
    r.Stationary() = 1;
    r.HoldAttack() = 1;
  }
  if (T == 14 && M == 1713400) {
    if (Between(k, 60725, 60734)) r.HoldAttack() = 1;
    if (Between(k, 60735, 60738)) {
      r.AttackReach() = 5;
      r.Sight() = 40;
      r.Leash() = 30;
    }
  }
  if (T == 14 && Between(k, 58136, 58143)) {
    u.AIPreset = 0;
    r.Stationary() = 1;
    r.Sight() = 20;
    r.AttackReach() = 8;
  }
  if (T == 19) {
    if (Between(k, 60852, 60853)) {
      r.Stationary() = 1;
      r.HoldAttack() = 1;
    }
    if (Between(k, 60880, 60881)) {
      SetAIBytes(r, {1, 0, 0});
      r.HoldAttack() = 1;
      r.Engages() = 0;
      r.Stationary() = 1;
      r.Leash() = 1;
    }
  }

  ApplyAIKindRow(*this, u, r);
  ApplyAIPreset(u.AIPreset, r);
  if (T == 29) {
    r.Sight() = 40;
    r.Leash() = 40;
  }
}

void TZarn_Fight::RefreshUnitAI(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  InitUnitAI(n);
  FSide2Units[n].AI = FUnitAI[n];
}
