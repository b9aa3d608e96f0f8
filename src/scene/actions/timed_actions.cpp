// The scene's timed cursor actions (a practice, a meditation, a craft) and
// the overnight rest: each lasts a fixed time by its kind and fills the own
// role's values while it runs.
#include <algorithm>

#include "foundation/files/f_ini_unit.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr int kCraftCursor = 48;
constexpr int kMeditationCursor = 60;
constexpr uint32_t kRestMs = 15000;
constexpr uint32_t kOtherActionMs = 5000;

// The practice and meditation times of the "SpWugon" setting, when it is on.
bool SettingTime(uint32_t& ms) {
  if (Sp_Wugon_Open == 0) return false;
  ms = static_cast<uint32_t>(std::max<int32_t>(Sp_Wugon_ProcessTime, 0));
  return true;
}

// Each value below its maximum grows by the share of its maximum that the
// whole elapsed time gives, on every frame: the growth is not the time
// since the frame before, so the values fill long before the period ends.
// A value above its maximum is cut down to it. Computed in 64 bits.
void Recover(uint64_t elapsed, uint32_t period, Tqel_Role& r) {
  const auto grow = [&](auto& value, int64_t max) {
    using T = std::remove_reference_t<decltype(value)>;
    if (value >= max) {
      value = static_cast<T>(std::max<int64_t>(max, 0));
      return;
    }
    const int64_t add =
        period == 0 ? max : static_cast<int64_t>(elapsed * static_cast<uint64_t>(max) / period);
    value = static_cast<T>(std::min<int64_t>(max, static_cast<int64_t>(value) + add));
  };
  grow(r.FJing, r.FJingMax);
  grow(r.FShen, r.FShenMax);
  grow(r.FQi, r.FQiMax);
  grow(r.FInnerPower, r.FInnerPowerMax);
}

}  // namespace

uint32_t Tqel_SceneCtrl::TimedActionDuration(int kind) const {
  const Tqel_Cursor* cursor = qel_Cursor;
  const bool longServer = const_cast<Tqel_SceneCtrl*>(this)->GameHost().LongPracticeServer();
  uint32_t setting = 0;
  switch (kind) {
    case 22:
      // The work cursor outside its automatic display has no time of its
      // own; it takes the common one.
      return cursor && cursor->DisplayMode == 2 ? 8000 : kOtherActionMs;
    case 47:
      if (SettingTime(setting)) return setting;
      return longServer ? 360000 : 180000;
    case 48:
      return 2500;
    case 49:
      return 1500;
    case 53:
      return cursor ? static_cast<uint32_t>(std::max<int32_t>(cursor->Counter, 0)) : kOtherActionMs;
    case 55:
    case 60:
      return 15000;
    case 63:
    case 78:
      return 8000;
    case 65:
      if (SettingTime(setting)) return setting;
      if (!longServer) return 600000;
      return const_cast<Tqel_SceneCtrl*>(this)->GameHost().ConfirmDialogFlag() ? 120000 : 1200000;
    case 66:
      return 18000;
    case 67:
      if (SettingTime(setting)) return setting;
      return longServer ? 900000 : 450000;
    case 102:
      return 10000;
    default:
      return kOtherActionMs;
  }
}

void Tqel_SceneCtrl::TimedCursorAction() {
  if (!FActionRunning || !qel_Cursor) return;
  Tqel_Cursor& cursor = *qel_Cursor;
  const uint32_t d = TimedActionDuration(cursor.Kind);
  const uint32_t e = qel_NowTime - FActionStart;
  if (e > d) {
    const int kind = cursor.Kind;
    FActionRunning = false;
    // The finish step may start the next action, which stamps the start
    // again; a craft that does not goes back to the arrow.
    cursor.ActionDone();
    if (kind == kCraftCursor && !FActionRunning) {
      cursor.SetActionMode(false);
      cursor.SetKind(0);
    }
    // A practice the effect queue started ends its waiting effect.
    if (kind == cursor_kind::kEffectPick && FPracticeToken != 0) {
      const uint32_t token = FPracticeToken;
      FPracticeToken = 0;
      if (!FActionRunning) {
        cursor.SetActionMode(false);
        cursor.SetKind(0);
      }
      DropWaitingEffect(token);
    }
    return;
  }
  cursor.ActionProgress();
  if (FActionRunning && e < d && cursor.Kind == kMeditationCursor) Regenerate(FActionStart, d);
}

void Tqel_SceneCtrl::Regenerate(uint32_t start, uint32_t period) {
  if (!qel_Role1) return;
  Recover(qel_NowTime - start, period, *qel_Role1);
}

void Tqel_SceneCtrl::RestRecovery() {
  TSceneGameHost& host = GameHost();
  if (!host.Resting() || !host.RestInProgress()) return;
  const uint32_t e = qel_NowTime - FRestStart;
  if (qel_Role1) Recover(e, kRestMs, *qel_Role1);
  if (e <= kRestMs) return;
  host.EndRestInProgress();
  const Tqel_Man* own = OwnMan();
  const bool leads = !own || own->FGroup == nullptr || own->FIsLeader;
  if (leads && qel_MsgSender) qel_MsgSender->SendCode87Sub2();
}
