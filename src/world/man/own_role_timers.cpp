#include "world/man/own_role_timers.h"

#include <string>

#include "foundation/util/ktime.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kCaveFirst = 13000, kCaveLast = 13185;

// A training pill's timer: run out, or left behind with the cave.
void RunPillTimer(KTime* timer, bool inCave, const char* expired, const char* left) {
  if (!timer || !timer->FRunning) return;
  if (timer->IntervalExpired()) {
    PostNoticeUtf8(expired);
    timer->StopInterval();
  } else if (!inCave) {
    PostNoticeUtf8(left);
    timer->StopInterval();
  }
}

// A training pill's automatic use: it ends outside the cave, and inside it
// the next pill is taken once the timer has stopped.
template <class Use>
void RunPillAutoUse(bool& autoUse, KTime* timer, bool inCave, const char* stopped, Use use) {
  if (!autoUse) return;
  if (!inCave) {
    autoUse = false;
    PostNoticeUtf8(stopped);
    return;
  }
  if (timer && !timer->FRunning) use();
}

// The role's record of timed pill k (listed by the timed-effect list and
// read by item use) ends with the pill's stopwatch.
void EndPillRecord(Tqel_Role& role, size_t k, const KTime* timer) {
  auto& pill = role.FTimedPills[k];
  if (pill && pill->Active != 0 && !(timer && timer->FRunning)) pill->Active = 0;
}

}  // namespace

TOwnRoleTimers OwnRoleTimers() {
  Tqel_Role* role = qel_Role1;
  if (!role) return {};
  return {role->FStopwatch1.get(), role->FStopwatch2.get(), role->FStopwatch3.get(),
          role->FStopwatch4.get()};
}

void RunOwnRoleTimers(uint16_t map) {
  const TOwnRoleTimers t = OwnRoleTimers();
  if (t.TimedState && t.TimedState->FRunning && t.TimedState->IntervalExpired()) {
    if (qel_Commute) qel_Commute->Send(std::string{char(49), char(7)});
    t.TimedState->StopInterval();
  }
  if (t.KillingSpirit && t.KillingSpirit->FRunning && t.KillingSpirit->IntervalExpired()) {
    PostNoticeUtf8("「杀气不减丹」药效已过");
    t.KillingSpirit->StopInterval();
  }
  const bool inCave = map >= kCaveFirst && map <= kCaveLast;
  Tqel_Role* role = qel_Role1;
  if (!role) return;
  RunPillAutoUse(role->FAutoPill1, t.TrainingPill, inCave, "停止,自动使用「练功丹」",
                 [role] { role->AutoUsePill1(); });
  RunPillTimer(t.TrainingPill, inCave, "「练功丹」药效已过", "离开练功山洞，「练功丹」药效结束");
  RunPillAutoUse(role->FAutoPill2, t.InnerPowerPill, inCave, "停止,自动使用「内力练功丹」",
                 [role] { role->AutoUsePill2(); });
  RunPillTimer(t.InnerPowerPill, inCave, "「内力练功丹」药效已过",
               "离开练功山洞，「内力练功丹」药效结束");
  EndPillRecord(*role, 0, t.KillingSpirit);
  EndPillRecord(*role, 1, t.TrainingPill);
  EndPillRecord(*role, 2, t.InnerPowerPill);
}
