// The automatic use of the two training pills: when a pill's timer has
// stopped inside the training cave, the next pill is taken from the
// control bar's shortcut pages.
#include "foundation/util/ktime.h"
#include "net/net_utils.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"
#include "world/world_services.h"

namespace {

constexpr int32_t kPillSeconds = 7200;

struct TPill {
  uint16_t Code;
  const char* Stopped;
  const char* Started;
};
constexpr TPill kTrainingPill{28203, "停止,自动使用「练功丹」", "「练功丹」药效开始"};
// The automatic use posts the same texts for both pills; only the cave's
// timers name the inner-power pill.
constexpr TPill kInnerPowerPill{28204, "停止,自动使用「练功丹」", "「练功丹」药效开始"};

int SlotHolding(const Tqel_Role& role, uint16_t code) {
  for (int k = 0; k < 8; ++k)
    if (role.FShortcuts[static_cast<size_t>(k)].ItemCode == code) return k;
  return -1;
}

void AutoUsePill(Tqel_Role& role, const TPill& pill, bool& autoUse, KTime* timer) {
  // The bar turns page by page until one holds the pill, at most once round.
  int slot = SlotHolding(role, pill.Code);
  for (int turned = 1; slot < 0 && turned < kShortcutPageCount; ++turned) {
    if (shortcutpages::Current() == 0) break;
    shortcutpages::Next();
    slot = SlotHolding(role, pill.Code);
  }
  if (slot < 0) {
    autoUse = false;
    PostNoticeUtf8(pill.Stopped);
    return;
  }
  const ShortcutSlot& s = role.FShortcuts[static_cast<size_t>(slot)];
  if (qel_MsgSender) qel_MsgSender->SendUseItem(s.ItemCode, s.Value, 0, 1, s.Grade);
  if (timer) timer->BeginInterval(kPillSeconds);
  role.FTimedPills[pill.Code == 28203 ? 1 : 2] =
      Tqel_Role::TTimedPill{LocalTimeMs64(), kPillSeconds, 1};
  PostNoticeUtf8(pill.Started);
  role.ClearShortcutSlot(slot);
}

}  // namespace

void Tqel_Role::AutoUsePill1() {
  AutoUsePill(*this, kTrainingPill, FAutoPill1, FStopwatch3.get());
}

void Tqel_Role::AutoUsePill2() {
  AutoUsePill(*this, kInnerPowerPill, FAutoPill2, FStopwatch4.get());
}
