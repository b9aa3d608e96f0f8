// The per-frame duties of the advanced life skills: the porter, practice
// repeats, the practice cursor's return, the in-use reminder, the four
// 20-minute timers and the seventeen timed item effects; and the server
// messages that start and end them.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include "platform/clock.h"
#include "platform/errors.h"
#include <string>

#include "features/growth/high_level_skill.h"
#include "features/lifeskills/life_skill_tables.h"
#include "world/world_services.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/civil_date.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"

namespace {

constexpr uint32_t kTimerRunMs = 1200000;
// A timer's end request waits this long for the server's answer before it
// goes out again.
constexpr uint32_t kTimerRetryMs = 5000;

// Days since 1899-12-30, as the server's spans are given.
double NowDays() {
  using namespace std::chrono;
  const double secs = duration<double>(system_clock::now().time_since_epoch()).count();
  return secs / 86400.0 + 25569.0;
}

uint8_t TickByte(const std::string& b, size_t at) {
  if (at >= b.size()) throw ERangeError("life-skill message: body too short");
  return static_cast<uint8_t>(b[at]);
}

}  // namespace

void Tquov_HighLevelSkill::Tick() {
  const uint32_t now = qel_NowTime;
  // 1. The porter stores full stacks of 50.
  if (FPorterStart != 0 && now - FPorterStart > 5000) {
    FPorterStart = now;
    for (const TPorterEntry& e : FPorterTable) {
      if (e.Item == 0 || !qel_Role1 || qel_Role1->CountIdleItems(e.Item) < 50) continue;
      if (!qel_MsgSender) continue;
      if (FPorterMode == 1)
        qel_MsgSender->SendStorageTransfer(0, e.Item, e.Value, e.Byte, 50);
      else
        qel_MsgSender->SendPorterStore(PackInt16(e.Item) + PackInt16(e.Value) +
                                       std::string(1, static_cast<char>(e.Byte)) + PackInt16(50));
      PostNoticeUtf8("脚夫正在帮你存放东西");
    }
  }
  // 2. A running practice repeats.
  if (FPracticeTime != 0) {
    const uint32_t since = now - FPracticeTime;
    if (PracticeMode == 2 && FPracticeBook >= 63182 && FPracticeBook <= 63511) {
      const uint32_t wait = FPracticeBook <= 63291 ? 20000 : FPracticeBook <= 63401 ? 15000 : 5000;
      if (since > wait && CanPracticeBook(FPracticeBook)) {
        if (qel_MsgSender) qel_MsgSender->SendCode158Sub88(FPracticeBook);
        FPracticeTime = now;
      }
    } else if (PracticeMode == 2) {
      if (since > 8000) {
        if (qel_MsgSender) qel_MsgSender->SendCode158Sub48(BasicPracticeSkill);
        FPracticeTime = now;
      }
      FPracticeBook = 0;
    } else if (since > 8000) {
      if (PracticeMode == 0)
        PracticeAdvancedBook(FPanelBook);
      else
        PracticeWithoutBook();
      FPracticeTime = now;
    }
  }
  // 3. The practice cursor goes back when no practice runs.
  if (FPracticeTime == 0 && qel_Cursor && qel_Cursor->Kind == 88) {
    qel_Cursor->SetKind(0);
    qel_Cursor->SetActionMode(false);
    if (qel_Role1) qel_Role1->FActionState = 0;
  }
  // 4. The reminder of an item in use.
  if (FInUseTime != 0 && now - FInUseTime > 600000) {
    FInUseTime = now;
    PostNotice(FInUseText + plat::Utf8ToGbk(" 使用中"));
  }
  // 5. The four 20-minute timers ask the server to end them: once, then
  // again only when no answer came within the retry time.
  for (size_t i = 0; i < FTimers.size(); ++i) {
    if (FTimers[i] == 0 || now - FTimers[i] < kTimerRunMs) continue;
    if (FTimerAsked[i] != 0 && now - FTimerAsked[i] < kTimerRetryMs) continue;
    FTimerAsked[i] = now == 0 ? 1 : now;
    if (qel_MsgSender)
      qel_MsgSender->SendCode158Sub74(std::string{static_cast<char>(i + 1), 2});
  }
  // 6. The timed item effects end.
  for (int slot = 1; slot <= 17; ++slot) {
    TimedEffectSlot& s = FTimedSlots[static_cast<size_t>(slot - 1)];
    if (s.Start == 0) continue;
    const bool over = slot == 13 ? NowDays() > FBigPillDeadline
                                 : now - s.Start >= lifeskills::TimedSlotDuration(slot);
    if (!over) continue;
    s = TimedEffectSlot{};
    if (slot == 13) FBigPillDeadline = 0;
    // The end request carries the slot's words and byte as the clearing
    // left them.
    if (slot <= 12 && qel_MsgSender)
      qel_MsgSender->SendCode158Sub80(std::string{static_cast<char>(slot), 2} + PackInt16(s.Word1) +
                                      PackInt16(s.Word2) +
                                      std::string(1, static_cast<char>(s.Byte)));
    if (slot <= 13 || slot >= 16) {
      const std::string text = lifeskills::TimedSlotText(slot);
      if (!text.empty()) PostNotice(text);
    }
  }
}

// ------------------------------------------------------------- messages

// The item in use comes as its code: the record keeps its name for the
// reminders; code 0 ends it.
void Tquov_HighLevelSkill::SetInUseText(const std::string& body) {
  const uint16_t code = ReadWord(body);
  if (code == 0) {
    FInUseText.clear();
    FInUseTime = 0;
    return;
  }
  uint16_t at = 0;
  FInUseText = GetItemRecord(code, at).Name.Text();
  FInUseTime = qel_NowTime == 0 ? 1 : qel_NowTime;
  PostNotice(FInUseText + plat::Utf8ToGbk(" 使用中"));
}

void Tquov_HighLevelSkill::HandleTimerMessage(const std::string& body) {
  const uint8_t timer = TickByte(body, 0);
  const uint8_t start = TickByte(body, 1);
  if (timer < 1 || timer > 4) return;
  const size_t i = timer - 1u;
  // Timers 1..3 lift the sun, moon or star defence while they run; a start
  // or an end that repeats itself lifts or lowers it only once.
  const size_t defence = i * 2 + 1;
  if (start == 1) {
    if (FTimers[i] == 0 && timer <= 3) FBonus[defence] += 200;
    FTimers[i] = qel_NowTime == 0 ? 1 : qel_NowTime;
  } else {
    if (FTimers[i] != 0 && timer <= 3) FBonus[defence] -= 200;
    FTimers[i] = 0;
  }
  FTimerAsked[i] = 0;
  PostNoticeUtf8(lifeskills::DefencePillText(timer, start == 1));
}

void Tquov_HighLevelSkill::HandleTimedSlotMessage(const std::string& body) {
  const uint8_t slot = TickByte(body, 0);
  const uint8_t start = TickByte(body, 1);
  if (slot < 1 || slot > 17) return;
  TimedEffectSlot& s = FTimedSlots[slot - 1u];
  if (start == 1) {
    // The four hearts (2..5) exclude one another: a new one stops the
    // others' clocks.
    if (slot >= 2 && slot <= 5)
      for (size_t k = 1; k <= 4; ++k) FTimedSlots[k].Start = 0;
    s.Start = qel_NowTime == 0 ? 1 : qel_NowTime;
    const std::string text = lifeskills::TimedSlotStartText(slot);
    if (!text.empty()) PostNotice(text);
  } else {
    s = TimedEffectSlot{};
    const std::string text = lifeskills::TimedSlotText(slot);
    if (!text.empty()) PostNotice(text);
  }
}

void Tquov_HighLevelSkill::SetBigPillDeadline(const std::string& body) {
  if (body.size() < 8) throw ERangeError("big-pill span: body too short");
  uint64_t bits = 0;
  for (size_t i = 8; i-- > 0;) bits = (bits << 8) | static_cast<uint8_t>(body[i]);
  double span = 0;
  static_assert(sizeof span == sizeof bits);
  std::memcpy(&span, &bits, sizeof span);
  if (!std::isfinite(span)) return;
  FBigPillDeadline = NowDays() + span;
  FTimedSlots[12].Start = qel_NowTime == 0 ? 1 : qel_NowTime;
  // The player reads the deadline on his own clock.
  const double expiry = DateTimeOf(plat::LocalTime()) + span;
  const double ms = std::clamp(expiry, 0.0, 3.0e6) * 86400000.0;
  PostNotice(plat::Utf8ToGbk("自修加倍丹(大)期限至") +
                DateTimeToGBStr(static_cast<int64_t>(std::llround(ms))));
}
