#include "battle/jump_time_text.h"

#include "net/net_utils.h"
#include "platform/codepage.h"

void TJumpTimeText::Start(uint8_t kind, int32_t seconds) {
  FShowing = 1;
  FKind = kind;
  FSeconds = seconds;
  FTimer.Reset();
}

void TJumpTimeText::Clear() {
  FShowing = 0;
  FKind = 0;
  FSeconds = 0;
  FTimer.Reset();
}

bool TJumpTimeText::IsShowing() {
  if (FSeconds <= 0 || FKind == 0 || FShowing != 1) return false;
  if (FTimer.ElapsedMs() <= kShowMs) return true;
  Clear();
  return false;
}

void TJumpTimeText::GetText(std::string& text) const {
  if (FKind != 1) return;
  std::string duration;
  FormatDurationShortMs(static_cast<int64_t>(FSeconds) * 1000, false, duration);
  static const std::string prefix = plat::Utf8ToGbk("模拟比武再过 ");
  static const std::string suffix = plat::Utf8ToGbk(" 即将结束");
  text = prefix + duration + suffix;
}
