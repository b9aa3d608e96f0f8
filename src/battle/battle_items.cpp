// Items used in a battle: thrown items, medicines, poisons and spirits arm
// a command that the next click carries out; two items have battle effects
// of their own (the exit effect, the personal guard). The own unit also
// follows the own role's life, inner power and states, and a confused unit
// fights by itself on a side of its own.
#include <algorithm>

#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "net/battle_wire.h"
#include "world/role/role.h"

using battleutil::Between;

namespace {
constexpr int kPoisonSkill = 9, kMedicineSkill = 10;
}  // namespace

void TZarn_Fight::ArmShortcutItem(uint16_t item, uint16_t value, uint8_t grade) {
  if (!IsGaugeFull()) return;
  Human& own = FSide1Units[0];
  FRepeatArmed = 0;
  for (int m = 0; m <= FGridSize; ++m)
    for (int n = 0; n <= FGridSize; ++n) Cell(m, n).AttackMark = Cell(m, n).AreaMark = 0;
  own.AmmoItem = item;
  own.AmmoValue = value;
  own.AmmoGrade = grade;
  own.AmmoIndex = battlerole::ItemIndex(item);
  own.AmmoClass = battlerole::ItemClass(item);
  own.AmmoCount = 1;
  if (Between(item, 58027, 58031) || item == 58179) {
    FPlacingItem = item;
    FActiveCommand = 5;
  }
  switch (own.AmmoClass) {
    case 6:
      FActiveCommand = 4;
      break;
    case 18:
    case 19:
    case 20:
      FActiveCommand = 6;
      break;
    case 32:
      FActiveCommand = 5;
      break;
    default:
      break;
  }
  FCurrentCommand.Enabled = 0;
  // The art level of an armed item is the role's skill of its kind: hidden
  // weapons, poison (basic skill 9) or medicine (basic skill 10).
  if (FActiveCommand == 4) {
    own.ActionCode = 801401;
    own.ArtLevel = battlerole::HiddenWeaponSkill();
  } else if (FActiveCommand == 5) {
    own.ActionCode = 800901;
    own.ArtLevel = battlerole::BasicSkillLevel(kPoisonSkill);
  } else if (FActiveCommand == 6) {
    own.ActionCode = 801001;
    own.ArtLevel = battlerole::BasicSkillLevel(kMedicineSkill);
  }
  if (item == 28267 || item == 28268 || item == 28271 || item == 28272 || item == 28331 ||
      item == 30004) {
    FSelectedCommand = 3;
    own.ActionCode = 801001;
    RunCommand(true);
    return;
  }
  ComputeActionProfile(false, 0);
  if (FActiveCommand == 4) own.AttackRange = std::max<uint8_t>(own.AttackRange, 3);
  if (FActiveCommand == 5 || FActiveCommand == 6)
    own.AttackRange = std::max<uint8_t>(own.AttackRange, 2);
  own.AreaRadius = battlerole::ItemAreaByte(item);
  BuildRangeField(own.CellMajor, own.CellMinor, own.Side, own.RangeShape, own.AttackRange);
  RefreshHighlights(2, 0);
  RefreshHighlights(5, 0);
  UpdateRangeFlags();
}

void TZarn_Fight::NoteBattleItemUse(uint16_t item) {
  if (item == 48007 && FExitEffectFrame == 0) FExitEffectFrame = 1;
  if (item == 48005) {
    if (FGuardSummoned)
      PostNoticeUtf8("贴身护卫己经被召唤");
    else
      FGuardSummoned = 1;
  }
}

void TZarn_Fight::CheckExitEffect() {
  if (FExitEffectFrame < 8) return;
  FResultCode = 6;
  FOutcomeForced = 1;
  EvaluateOutcome();
  FExitEffectFrame = 0;
}

void TZarn_Fight::SyncOwnLife() {
  if (FBattleType == 11 || FBattleType == 13 || FBattleType == 15 || FBattleType == 19) return;
  if (!qel_Role1) return;
  Human& own = FSide1Units[0];
  if (own.Life != qel_Role1->FQi) own.Life = qel_Role1->FQi;
  const int32_t inner = qel_Role1->FInnerPower;
  if (inner < own.InnerPower) {
    own.InnerPower = inner;
  } else if (inner > own.InnerPower && own.BlinkB == 0) {
    own.BlinkB = 1;
    own.InnerPower = inner;
  }
}

void TZarn_Fight::SyncOwnStatus() {
  if (!qel_Role1) return;
  Human& own = FSide1Units[0];
  for (int n = 1; n <= kBattleStatusCount; ++n) {
    if (own.Status[n] != qel_Role1->FStatus[n]) own.Status[n] = qel_Role1->FStatus[n];
    if (n != 10 || own.Status[n] == 0 || FAutoMode) continue;
    if (!IsGaugeFull()) {
      FStatusChanged = 1;
      continue;
    }
    own.OwnSideSaved = own.Side;
    own.Side = 3;
    SendBattleOrder(battlewire::kOrderSideChange, 0, 0);
    own.OrderKind = 11;
    FAutoMode = 1;
    SendBattleOrder(battlewire::kOrderRequested, 0, 0);
    // The order kind lives only for its order, as for the auto command.
    own.OrderKind = 0;
    if (FActiveCommand != 0) CancelCommand();
    EndCommand(true);
  }
}
