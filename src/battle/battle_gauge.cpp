// The action gauges and the playback of actions. Gauges fill with real
// time, slower under some states; a unit acts when its gauge is full. An
// action plays in phases of eight 75 ms frames, shows its art's name over
// the unit, and reports the moment of the hit (order 223) where this client
// is responsible for it.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "net/battle_wire.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"

using battleutil::Between;

namespace {

constexpr int kGaugeFull = 35;
constexpr int kFrameMs = 75;
constexpr int kFramesPerPhase = 8;

int StatusSlow(int16_t value, int base) {
  return std::min(std::abs(value / 10) + base, 200);
}

bool AnySlowing(const Human& u, bool with26) {
  for (int k : {11, 12, 13, 16, 17, 18, 20})
    if (u.Status[k] != 0) return true;
  return with26 && u.Status[26] != 0;
}

// The slowdown of the own unit outside the arena kinds.
int OwnSlowdown(const Human& u) {
  const int16_t* s = u.Status;
  if (s[6] != 0) return 1400;
  if (s[9] != 0) return 800;
  if (s[21] >= 51) return s[21] <= 100 ? 210 : s[21] <= 150 ? 300 : 450;
  if (s[3] != 0) return 200;
  if (s[19] != 0) return 200;
  if (s[5] != 0) return StatusSlow(s[5], 100);
  if (s[23] > 150) return 150;
  if (Between(s[21], 1, 25)) return 90;
  if (Between(s[21], 26, 50)) return 150;
  if (AnySlowing(u, true)) return 90;
  if (u.OrderKind == 9) return 40;
  if (Between(u.ActionState, 2, 6)) return 20;
  return 0;
}

int CompanionSlowdown(const Human& d, const Human& owner) {
  if (owner.Status[6] != 0) return 1400;
  if (owner.Status[9] != 0) return 800;
  if (owner.Status[3] != 0) return 200;
  if (owner.Status[5] != 0) return StatusSlow(owner.Status[5], 100);
  if (AnySlowing(d, false)) return 90;
  if (owner.OrderKind == 9) return 40;
  if (Between(d.ActionState, 2, 6)) return 20;
  return 0;
}

int Side2Slowdown(const Human& u) {
  if (u.Status[6] != 0) return 1000;
  if (u.Status[9] != 0) return 400;
  if (u.Status[3] != 0) return 600;
  if (u.Status[5] != 0) return StatusSlow(u.Status[5], 90);
  if (u.OrderKind == 9) return 40;
  if (Between(u.ActionState, 2, 6)) return 20;
  return 0;
}

// Fills one unit's gauge by the time its timer has run.
void Fill(Human& u, int b, bool own) {
  if (!u.Timer) return;
  int64_t m = u.Timer->ElapsedMs();
  if (own) m += u.GaugeCarry;
  // A speed of 0 or less never fills the gauge (and never divides by it).
  if (u.Speed <= 0) {
    u.Timer->Advance();
    return;
  }
  if (u.Speed + b >= m) return;
  if (!u.Dead) {
    const int64_t sum = u.Gauge + m / (u.Speed + b);
    u.Gauge = static_cast<uint8_t>(std::min<int64_t>(sum, 255));
    if (own) u.GaugeCarry = static_cast<int32_t>(m % u.Speed);
    if (u.ActionState != 0 && u.Gauge >= kGaugeFull) u.Gauge = kGaugeFull - 1;
  }
  u.Timer->Advance();
}

bool ArenaKind(uint8_t k) {
  return k == 11 || k == 13 || k == 15;
}

bool StandingKind(int32_t kind) {
  return Between(kind, 44003, 44007) || Between(kind, 44009, 44999) || Between(kind, 41391, 41399);
}

}  // namespace

void TZarn_Fight::FillGauges() {
  if (!qel_Commute || !qel_Commute->FConnected || Zarn().FScriptRunning) return;
  Human& own = FSide1Units[0];
  if (own.Active) {
    int b = 0;
    if (ArenaKind(FBattleType)) {
      own.Status[5] = static_cast<int16_t>(own.SlowSource);
      b = own.SlowSource != 0 ? 40 : 0;
    } else if (FBattleType != 19) {
      b = OwnSlowdown(own);
    }
    // The own role's automatic qi gathering speeds only his own character.
    if (FAutoQiGathering && own.Kind == battlerole::RoleId()) b = 1;
    Fill(own, b, true);
  }
  for (int i = 0; i < FSide2Count && i < kBattleUnitSlots; ++i) {
    Human& u = FSide2Units[i];
    if (!u.Active) continue;
    int b = 0;
    if (u.Kind == 38179 && !u.Hidden) {
      const int owner = u.ZoneObject;
      b = owner >= 0 && owner < kBattleUnitSlots ? CompanionSlowdown(u, FSide1Units[owner])
                                                 : Side2Slowdown(u);
    } else {
      b = Side2Slowdown(u);
    }
    Fill(u, b, false);
  }
}

void TZarn_Fight::PlayActions(bool force) {
  TGTime& clock = FTimers[2];
  const uint32_t d = clock.ElapsedMs();
  if (!(d > kFrameMs || force)) return;
  const int e = static_cast<int>(d / kFrameMs);
  FMaxFrameSkip = static_cast<uint8_t>(std::max<int>(FMaxFrameSkip, std::min(e, 255)));
  const bool hitsByKind =
      ArenaKind(FBattleType) || (FBattleType == 12 && Between(FBattleMap, 9601, 9603));
  auto play = [&](Human& u, int table, int index) {
    if (!u.Active) return;
    u.ActionCounter += e;
    // Frames played at once can pass 8; the phase still ends.
    if (u.ActionCounter >= kFramesPerPhase) {
      u.ActionCounter = 0;
      if (u.ActionPhase == 1 && u.ArtNameStep == 0) {
        u.ArtNameStep = 1;
        u.ShownArtCode = u.ActionCode;
        if (table == 1 && index == 0) FLastPlayedAction = u.ActionCode;
        std::string name = KFManager().GetSkillName(u.ActionCode / 100);
        if (table == 1 && u.ActionState == 4 &&
            (u.ActionCode / 100 == 3607 || u.ActionCode / 100 == 3616))
          name = plat::Utf8ToGbk("生死符");
        if (table == 1 && FBattleType == 15) name = plat::Utf8ToGbk("丢置炸弹");
        if (table == 2 && (u.ActionCode == 385801 || u.ActionCode == 385901)) name.clear();
        u.ArtName.Assign(name.substr(0, 30));
        const auto len = static_cast<int32_t>(u.ArtName.Text().size());
        u.ArtNameY = u.PixelY + 32;
        if (table == 2)
          u.ArtNameX = u.PixelX - (15 * len) / 2 + 153;
        else
          u.ArtNameX = u.PixelX - 7 * len + (index == 0 ? 152 : 153);
      }
      if (u.ActionPhase == 1 || u.ActionPhase == 3) {
        ++u.ActionPhase;
        if (table == 1 && index == 0) {
          if (hitsByKind) {
            if (Between(u.ActionState, 2, 6) && !FNoHitReport)
              SendBattleOrder(battlewire::kOrderHit, 0, 0);
          } else if (u.ActionState == 3 && u.ActionPhase == 2) {
            SendBattleOrder(battlewire::kOrderHit, 0, 0);
          }
        } else if (table == 2 && FNpcAiHere && u.ActionState == 3 && u.ActionPhase == 2 &&
                   !StandingKind(u.Kind)) {
          SendBattleOrder(battlewire::kOrderHit, 1, index);
        }
        if (u.ActionPhase == 2 && u.SecondHalfDue) {
          u.SecondHalfDue = 0;
          u.ActionPhase = 3;
        }
      } else if (u.ActionPhase == 4) {
        u.ActionPhase = 0;
        u.ActionState = 0;
        u.ActionMajor = u.ActionMinor = 0;
        u.TargetMajor = u.TargetMinor = 0;
        u.AimMajor = u.AimMinor = 0;
        u.ActionCode = 0;
        if (table == 2 || index == 0) u.ArtLevel = 0;
        if (table == 1 && index == 0) {
          RefreshHighlights(3, 0);
          u.AttackRange = 0;
          u.AreaRadius = 0;
        }
      }
    }
    u.ActionFrame = static_cast<uint8_t>(u.ActionCounter);
    for (uint8_t* c : {&u.Hurt, &u.BlinkB})
      if (*c != 0) *c = *c >= 12 ? 0 : static_cast<uint8_t>(*c + 1);
  };
  play(FSide1Units[0], 1, 0);
  for (int i = 1; i < FSide1Count && i < kBattleUnitSlots; ++i) play(FSide1Units[i], 1, i);
  for (int i = 0; i < FSide2Count && i < kBattleUnitSlots; ++i) play(FSide2Units[i], 2, i);
  FFrameTotal += e;
  if (FCursorBlink != 0)
    FCursorBlink = FCursorBlink >= 3 ? 0 : static_cast<uint8_t>(FCursorBlink + 1);
  clock.Advance();
}
