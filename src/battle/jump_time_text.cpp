#include "battle/jump_time_text.h"

#include "net/net_utils.h"
#include "platform/codepage.h"

void TJumpTimeText::Start(uint8_t kind, int32_t seconds) {
  Showing = 1;
  Kind = kind;
  Seconds = seconds;
  Timer.Reset();
}

void TJumpTimeText::Clear() {
  Showing = 0;
  Kind = 0;
  Seconds = 0;
  Timer.Reset();
}

bool TJumpTimeText::IsShowing() {
  if (Seconds <= 0 || Kind == 0 || Showing != 1) return false;
  if (Timer.ElapsedMs() <= kShowMs) return true;
  Clear();
  return false;
}

void TJumpTimeText::GetText(std::string& text) const {
  if (Kind != 1) return;
  std::string duration;
  FormatDurationShortMs(static_cast<int64_t>(Seconds) * 1000, false, duration);
  static const std::string prefix = plat::Utf8ToGbk("模拟比武再过 ");
  static const std::string suffix = plat::Utf8ToGbk(" 即将结束");
  text = prefix + duration + suffix;
}
