// One AI step of a side-2 unit: who may act, the random gate that spreads
// the units' actions over the ticks, resting, wandering and the fleeing
// horses. Targets and attacks are in battle_ai_targets.cpp.
//
// Only the client the server names AI host decides for the NPC units; every
// client decides for its own double. Nothing here allocates: a step runs for
// many units every tick.
#include <algorithm>
#include <string>

#include "battle/ai/battle_ai_kinds.h"
#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "net/battle_wire.h"
#include "platform/codepage.h"
#include "world/world_services.h"

using battleutil::Between;
using battleutil::In;
using namespace battleai;

namespace {

// max / (life + 1), the chance a unit rests grows with; a life of -1 or
// below counts as 0 so that nothing divides by zero.
int32_t WoundRatio(const Human& u) {
  const int64_t divisor = std::max<int64_t>(int64_t{u.Life} + 1, 1);
  return static_cast<int32_t>(u.MaxLife / divisor);
}

}  // namespace

int TZarn_Fight::TXorShiftSource::Draw(int k) {
  return static_cast<int>(battleutil::NextXorShift(FState) % static_cast<uint32_t>(k));
}

int TZarn_Fight::RandInt(int k) {
  if (k <= 0) return 0;
  TRandSource& source = FRandSource ? *FRandSource : FOwnRandom;
  return std::clamp(source.Draw(k), 0, k - 1);
}

bool TZarn_Fight::GateOpen(TActGate& gate) {
  if (gate.Drawn < 0) gate.Drawn = AIActsNow(gate.Unit) ? 1 : 0;
  return gate.Drawn == 1;
}

void TZarn_Fight::RunUnitAI(int n) {
  TActGate gate{n};
  RunUnitAI(n, gate);
}

void TZarn_Fight::RunUnitAI(int n, TActGate& gate) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  const Human& own = FSide1Units[0];
  if (u.AIOff || u.Kind == 42102 || FResultCode == 6) return;
  if (!FNpcAiHere || u.Kind == kDoubleKind) {
    if (u.Kind != kDoubleKind || u.OwnerID != own.ID || own.Life < 2) return;
  }
  if (FTargetRule == 1) {
    if (u.Life <= 1 || In(FResultCode, {11, 22, 111, 222})) return;
  } else if (FTargetRule != 0) {
    return;
  }
  if (u.Gauge < kFullGauge || !GateOpen(gate)) return;
  if (DoubleWantsRest(n) || AIWantsRest(n)) {
    AIRest(n);
    return;
  }
  int d = 0;
  int e = -1;
  if (In(u.Kind, {44001, 44002, 44008})) {
    e = ChooseZoneObjectTarget(n, d);
    if (e == -1) e = AIChooseTarget(n, d);
  } else if (Between(u.Kind, 47001, 49999)) {
    e = AIChooseTarget(n, d);
    if (e == -1) e = ChooseZoneObjectTarget(n, d);
  } else if (Between(u.Kind, 50001, 50005)) {
    e = ChooseObjectTarget(n, d);
    if (e == -1) e = AIChooseTarget(n, d);
  } else {
    e = AIChooseTarget(n, d);
  }
  if (Between(u.Kind, 60725, 60734)) e = -1;
  if (e != -1)
    AIAttackOrApproach(n, e, d);
  else
    AIWander(n);
  u.TargetIndex = e;
}

bool TZarn_Fight::AIActsNow(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return false;
  const int k = FSide2Units[n].Kind;
  const int T = FBattleType;
  const int32_t M = FBattleMap;
  auto chance = [&](int of) { return RandInt(of) < 2; };
  if (T == 14 && M == 1739900 && k == 38779) return false;
  if (T == 14 && M == 1713400 && Between(k, 60735, 60738)) return chance(8);
  if (T == 14 && M == 1713400 && Between(k, 60725, 60734)) return chance(3);
  if (T == 19 && In(k, {60266, 60268, 60272})) return chance(8);
  if (T == 19 && Between(k, 60318, 60326)) return chance(20);
  if ((T == 20 || T == 27) && (Between(k, 60393, 60399) || k == 60979)) return chance(8);
  if (T == 21 && Between(k, 60450, 60455)) return chance(8);
  if (T == 29) return k == 60991;
  return chance(FSide2Count / 10 + 5);
}

bool TZarn_Fight::DoubleWantsRest(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return false;
  const Human& u = FSide2Units[n];
  const Human& own = FSide1Units[0];
  if (u.Kind != kDoubleKind) return false;
  const bool confused = own.Status[kStatusConfusion] != 0;
  if (u.OwnerID == own.ID && u.ZoneObject != -1 && !confused) return true;
  if (!confused) return false;
  if (RandInt(10) != 0) return false;
  if (battlerole::EssenceShare() < 0.2) return false;
  if (battlerole::SpiritShare() < 0.2) return false;
  if (RandInt(2) != 0) return false;
  const int c = RandInt(5) + 1;
  if (u.ZoneObject < 0 || u.ZoneObject >= kBattleMergedSlots) return false;
  return c < WoundRatio(FAllUnits[u.ZoneObject]);
}

bool TZarn_Fight::AIWantsRest(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return false;
  const Human& u = FSide2Units[n];
  const int k = u.Kind;
  if (k == kDoubleKind || k == 48004 || Between(k, 44003, 44007) || Between(k, 44009, 44999) ||
      Between(k, 41391, 41399) || k / 1000 == 40)
    return false;
  if (u.Status[kStatusInjury] != 0 || u.Status[kStatusBleeding] != 0) return false;
  if (RandInt(6) != 0 && u.AIPreset != 3) return false;
  const int c = RandInt(9) + 1;
  return c < WoundRatio(u);
}

void TZarn_Fight::AIRest(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  if (u.Kind == kDoubleKind) {
    // The double rests for its owner: the own unit's rest goes out.
    Human& own = FSide1Units[0];
    own.OrderKind = kOrderKindRest;
    SendBattleOrder(battlewire::kOrderRequested, 0, 0);
    own.OrderKind = 0;
    u.Gauge = 0;
    own.Gauge = 0;
    return;
  }
  if (In(u.Kind, {44001, 44002, 44008}) || FBattleType == 19) return;
  u.OrderKind = kOrderKindRest;
  SendBattleOrder(battlewire::kOrderRequested, 1, n);
  u.OrderKind = 0;
  u.Gauge = 0;
}

void TZarn_Fight::AIWander(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  if (u.AI.Stationary() || u.AI.Held() || u.AI.Roams() == 0) return;
  const int r = u.MoveRange;
  // A step of -(r-1)..r-1 on each index, kept to the field.
  auto drift = [&](int from) {
    const int length = RandInt(r);
    const int sign = RandInt(3) - 1;
    return std::clamp(from + length * sign, 0, static_cast<int>(FGridSize));
  };
  int major = u.CellMajor;
  if (u.Kind != 50001) major = drift(u.CellMajor);
  const int minor = drift(u.CellMinor);
  // These units only drift toward lower major indices.
  if (Between(u.Kind, 60725, 60734))
    major = std::clamp(u.CellMajor - r, 0, static_cast<int>(FGridSize));
  OrderAIMove(n, major, minor);
}

void TZarn_Fight::TakeFleeStep(int n, bool& isFlee, int& major, int& minor) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  if (!u.Fleeing || !Between(u.Kind, 40116, 40122) || u.Escaped != 0) return;
  major = u.FleeMajor & 0xFF;
  minor = u.FleeMinor & 0xFF;
  u.DestMajor = static_cast<uint8_t>(major);
  u.DestMinor = static_cast<uint8_t>(minor);
  u.AIPreset = 7;
  u.TargetIndex = -1;
  isFlee = true;
}

void TZarn_Fight::CheckUnitEscape(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  if (!u.Fleeing || !Between(u.Kind, 40116, 40122) || u.OwnerID != 0) return;
  if (!AreaIndexValid(u.CellMajor, u.CellMinor) || Area(u.CellMajor, u.CellMinor).StartMark != 1)
    return;
  if (qel_NoticeLogService) {
    std::string text = u.ShortName.Text() + plat::Utf8ToGbk("逃跑");
    if (text.size() > 24) text.resize(24);
    PostNotice(text);
  }
  u.Fleeing = 0;
  u.Escaped = 1;
  u.Active = 0;
  RecountUnits();
  CountSides();
  FSide1Moved = 1;
  FCheckOutcome = 1;
  FUnitDied = 1;
}
