// The outcome the client watches for: a side wiped out, a kind killed, a
// time limit, a goal cell, a boss brought low, the own unit dead. The code
// is reported once it has stood long enough (the server decides; the report
// is its hint). Units whose life reached 0 become dead units here, and the
// counters of living units are kept.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "net/battle_wire.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"

using battleutil::Between;
using battleutil::In;

namespace {

bool NoCountKind(int kind) {
  return In(kind, {5, 7, 11, 13, 15});
}

bool OnCell(const Human& u, int major, int minor) {
  return u.CellMajor == major && u.CellMinor == minor;
}

// The own character's value at role field 220 (the kill memory's gate).
// The protocol names no message or table that writes that field of the
// role, so the role keeps none and no kill is remembered.
int32_t KillMemoryValue() {
  return 0;
}

// The maps of the hero battle where nothing is reported.
bool SilentHeroMap(uint16_t map) {
  return map == 17128 || map == 17129 || Between(map, 17164, 17172) || map == 17174 ||
         map == 17175 || Between(map, 17316, 17333) || Between(map, 17339, 17341);
}

}  // namespace

bool TZarn_Fight::IsArenaBattle() const {
  return In(FBattleType, {5, 11, 13, 15}) || Between(FBattleMap, 9601, 9603);
}

void TZarn_Fight::CountAlive(int& t1, int& t2, int& tOwn, int& tOther) const {
  t1 = t2 = tOwn = tOther = 0;
  if (NoCountKind(FBattleType)) return;
  const uint8_t ownSide = FSide1Units[0].Side;
  const int total = std::min(FSide1Count + FSide2Count, kBattleMergedSlots);
  for (int i = 0; i < total; ++i) {
    const Human& u = FAllUnits[i];
    if (!u.Active || (u.Hidden != 0 && u.Hidden != 2)) continue;
    const bool alive = FTargetRule == 1 ? u.Life > 1 : !u.Dead;
    if (!alive) continue;
    if (u.Side == 1)
      ++t1;
    else if (u.Side == 2)
      ++t2;
    else if (u.Side == ownSide)
      ++tOwn;
    else
      ++tOther;
  }
}

void TZarn_Fight::CountSides() {
  if (In(FBattleType, {5, 11, 13, 15})) return;
  FTeam1Count = FTeam2Count = FTeamOtherCount = 0;
  for (int i = 0; i < FSide1Count && i < kBattleUnitSlots; ++i) {
    const Human& u = FSide1Units[i];
    if (!u.Active) continue;
    if (u.Side == 1)
      ++FTeam1Count;
    else if (u.Side == 2)
      ++FTeam2Count;
    else if (u.Side > 2)
      ++FTeamOtherCount;
  }
}

void TZarn_Fight::RecountUnits() {
  int c1 = 0, c2 = 0;
  for (int i = 0; i < kBattleUnitSlots; ++i) {
    if (FSide1Units[i].Active) c1 = i + 1;
    if (FSide2Units[i].Active) c2 = i + 1;
  }
  if (c1 == 0 && c2 == 0) {
    const int none = (In(FBattleType, {5, 11, 13, 15, 28}) ||
                      (FBattleType == 12 && Between(FBattleMap, 9601, 9603)))
                         ? 250
                         : 50;
    c1 = c2 = none;
  }
  FSide1Count = static_cast<uint8_t>(std::min(c1, 250));
  FSide2Count = static_cast<uint8_t>(std::min(c2, 250));
  FUnitCount = static_cast<uint8_t>(std::min(FSide1Count + FSide2Count, 250));
  if (FBattleType == 29) {
    int left = 0;
    for (int i = 0; i < kBattleUnitSlots; ++i)
      if (FSide2Units[i].Active && FSide2Units[i].Life > 0) ++left;
    Zarn().FRemainingEnemies = left;
  }
}

bool TZarn_Fight::IsAloneInBattle() const {
  const uint8_t side = FSide1Units[0].Side;
  if (side == 1) return FTeam1Count == 1 && FTeam2Count == 0 && FTeamOtherCount == 0;
  if (side == 2) return FTeam1Count == 0 && FTeam2Count == 1 && FTeamOtherCount == 0;
  if (side >= 3) return FTeam1Count == 0 && FTeam2Count == 0 && FTeamOtherCount == 1;
  return false;
}

void TZarn_Fight::CancelPendingAction(int side) {
  if (FResultCode == 0 || side == FSide1Units[0].Side) return;
  FResultLow = 0;
  FResultCode = 0;
  FTimers[3].Reset();
}

void TZarn_Fight::EvaluateOutcome() {
  if (FResultCode >= 1000) return;
  if (!FOutcomeForced && FTimers[1].ElapsedMs() <= 5000) return;
  FOutcomeForced = 0;
  int t1 = 0, t2 = 0, tOwn = 0, tOther = 0;
  CountAlive(t1, t2, tOwn, tOther);
  FResultLow = static_cast<uint8_t>(FResultCode & 0xFF);
  const Human& own = FSide1Units[0];
  const uint8_t K = FBattleType;
  uint16_t& code = FResultCode;

  if (!NoCountKind(K) && FJoinMode == 6 && tOther == 0 && (t1 == 0 || t2 == 0)) code = 3;

  auto elimination = [&] {
    if ((tOther == 0 && t1 == 0 && own.Side == 2) || (tOther == 0 && t2 == 0 && own.Side == 1) ||
        (t1 == 0 && t2 == 0 && tOther == 0 && tOwn > 0))
      code = 22;
  };
  auto targetRules = [&] {
    for (int k = 0; k < FSide2Count; ++k) {
      const Human& u = FSide2Units[k];
      if (!u.Active || !u.Dead) continue;
      if (FKillKind[1] != 0 && u.Kind == FKillKind[1])
        code = 11;
      else if (FKillKind[2] != 0 && u.Kind == FKillKind[2])
        code = 22;
    }
    // The limits are whole seconds; the clock is compared to the millisecond.
    const int64_t ms = FTimers[1].ElapsedMs();
    if (FTimeLimit[1] != 0 && ms > int64_t{FTimeLimit[1]} * 1000)
      code = 11;
    else if (FTimeLimit[2] != 0 && ms > int64_t{FTimeLimit[2]} * 1000)
      code = 22;
    for (int r = 1; r <= 2; ++r)
      if ((FGoalMajor[r] != 0 || FGoalMinor[r] != 0) && own.ActionDone &&
          OnCell(own, FGoalMajor[r], FGoalMinor[r]))
        code = r == 1 ? 11 : 22;
    for (int k = 0; k < FSide2Count; ++k) {
      const Human& u = FSide2Units[k];
      if (!u.Active || u.Hurt == 0) continue;
      if (FBossKind[1] != 0 && u.Kind == FBossKind[1] && u.Life <= FBossLife[1])
        code = 11;
      else if (FBossKind[2] != 0 && u.Kind == FBossKind[2] && u.Life <= FBossLife[2])
        code = 22;
    }
  };
  auto ownSideGone = [&] {
    if (FBattleMap == 16013 || FBattleMap == 16014) {
      if (own.Side == 1 && t1 == 0 && !own.Dead) t1 = 1;
      if (own.Side == 2 && t2 == 0 && !own.Dead) t2 = 1;
    }
    if ((t1 == 0 && own.Side == 1) || (t2 == 0 && own.Side == 2) || (own.Dead && own.Side >= 3))
      code = 11;
  };

  if (FTargetRule == 0) {
    if (!In(K, {5, 7, 11, 13, 15, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 31}) && FEliminationRule)
      elimination();
    if (K == 11 && own.ActionDone && own.ID == FBearerID &&
        ((own.Side == 1 && OnCell(own, 26, 66)) || (own.Side == 2 && OnCell(own, 83, 66)))) {
      if (qel_MsgSender) qel_MsgSender->SendCompetitionRequest(17, std::string());
      code = 11;
    }
    if (!In(K, {5, 7, 11, 13, 15, 28, 29})) targetRules();
    if (FLoseOnOwnDeath && own.Dead) code = 1;
    if (K == 25 && (code == 1 || code == 11)) FQuickEnd = 1;
    if (!In(K, {5, 7, 11, 13, 15, 28, 29})) ownSideGone();
    if (code == 22 && FQuickEnd) code = 222;
    if (K == 29 && (code == 1 || code == 11)) code = 33;
    if ((code == 1 || code == 11) && FQuickEnd) code = static_cast<uint16_t>(code + 100);
  } else if (FTargetRule == 1 && !In(K, {5, 7, 11, 13, 15, 19, 22, 23, 24, 25, 26, 31})) {
    elimination();
    targetRules();
    if (own.Life <= 1) code = 1;
    ownSideGone();
    if (code == 22 && FQuickEnd) code = 222;
    if ((code == 1 || code == 11) && FQuickEnd) code = static_cast<uint16_t>(code + 100);
  }

  if (FResultLow == 0 && code != 0) FTimers[3].Reset();
  const uint32_t t = FTimers[3].ElapsedMs();
  if (code == 0 || !(t > 15000 || (FQuickEnd && t > 1000) || code == 6 || code == 33)) return;
  if (K == 19 && SilentHeroMap(battlerole::SceneMap())) return;
  if (!In(K, {5, 7, 11, 13, 15, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31}) && IsAloneInBattle() &&
      In(code, {6, 11, 22, 101, 111, 222})) {
    SendBattleOrder(battlewire::kOrderOutcomeAlone, 0, 0);
    code = static_cast<uint16_t>(code + 1000);
  } else if (In(code, {3, 6, 22, 33, 101, 111, 222})) {
    FQuickEnd = 0;
    const bool silent =
        (K == 13 && code == 222) || (In(K, {14, 20, 27}) && (code == 22 || code == 222));
    if (!silent) {
      SendBattleOrder(battlewire::kOrderOutcome, 0, 0);
      code = static_cast<uint16_t>(code + 1000);
    }
  }
}

void TZarn_Fight::MarkUnitDead(int n, int table) {
  if (n < 0 || n >= kBattleUnitSlots || (table != 1 && table != 2)) return;
  Human& u = table == 1 ? FSide1Units[n] : FSide2Units[n];
  if (!u.Active || u.Life > 0 || u.Dead) return;
  const uint8_t ownSide = FSide1Units[0].Side;
  if (table == 1) {
    if (u.FormationId != 0) CancelFormation(n);
    if (u.Side == ownSide) RemoveFiveCellFormation(n);
    u.Life = 0;
    u.Dead = 1;
    u.ActionState = u.Gauge = 0;
    u.ActionMajor = u.ActionMinor = 0;
    u.Hurt = u.BlinkB = u.ActionPhase = 0;
    // The tally goes with the byte the unit record keeps after it, the body
    // pose.
    u.HoldsTally = 0;
    u.BodyPose = 0;
    u.OverlayFrame = 0;
    u.OverlayValue = 0;
    u.FlashFrame = 0;
    u.FlashValue = 0;
    u.RestrictMode = 0;
    if (n == 0) {
      FActiveCommand = 0;
      FCurrentCommand.MenuLevel = 0;
      FCurrentCommand.Enabled = 0;
    }
    RemovePresence(1, u.CellMajor, u.CellMinor, u.Side, 0);
    if (u.LinkedUnit >= 0 && u.LinkedUnit < kBattleUnitSlots &&
        FSide2Units[u.LinkedUnit].Kind == 38179)
      FSide2Units[u.LinkedUnit].Life = 0;
    FOutcomeForced = FSide1Moved = FUnitDied = FCheckOutcome = 1;
    return;
  }
  u.Dead = 1;
  u.Life = 0;
  u.ActionState = u.Gauge = 0;
  u.ActionMajor = u.ActionMinor = 0;
  u.Hurt = u.BlinkB = u.ActionPhase = 0;
  u.TargetIndex = -1;
  if ((FBattleType == 14 && FBattleMap == 1736603) || FBattleType == 29) u.BodyClass = 2;
  if (FBattleType == 29) --Zarn().FRemainingEnemies;
  if (Between(u.Kind, 50001, 50005)) FShake = 0;
  for (int16_t& s : u.Status) s = 0;
  RemovePresence(1, u.CellMajor, u.CellMinor, u.Side, u.BodyShape);
  if (u.Side != ownSide && u.OwnerID == 0 && KillMemoryValue() > 500) {
    FLastKill.Kind = u.Kind;
    FLastKill.Name = u.ShortName;
  }
  if (!NoCountKind(FBattleType) && (Between(u.Kind, 39035, 39037) || u.Kind == 42102) &&
      u.OwnerID == FSide1Units[0].ID) {
    FResultCode = 11;
    FTimers[3].Reset();
  }
  FOutcomeForced = FSide2Moved = FUnitDied = FCheckOutcome = 1;
}
