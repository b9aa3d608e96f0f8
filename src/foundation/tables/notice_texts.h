#pragma once
// The numbered notices: the server names many fixed announcements and
// results by number (0..312) instead of sending their text, and a notice may
// carry a few parameters (an item code, a sect code) kept until the next one.
#include <array>
#include <cstdint>
#include <string>

constexpr int kNoticeTextCount = 313;
constexpr int kNoticeParamCount = 5;

// The GBK text of a number; empty above 312 and for the numbers without text.
const std::string& GetNoticeText(uint16_t number);

// One parameter of a numbered notice.
struct TNetSimpleMessage {
  int32_t Value = 0;
  std::string Text;
};

// The parameters of the last numbered notice that carried some, entry 0
// first; readers look only at the first entry's value.
extern std::array<TNetSimpleMessage, kNoticeParamCount> NoticeParams;
void ClearNoticeParams();
