#include "foundation/tables/notice_texts.h"

#include <iterator>

#include "foundation/tables/text_table.h"

namespace {

constexpr const char* kNoticeTextsUtf8[] = {
#include "foundation/tables/notice_texts_table.inc"
};
static_assert(std::size(kNoticeTextsUtf8) == kNoticeTextCount);

constinit const TextTable NoticeTexts(kNoticeTextsUtf8);

}  // namespace

std::array<TNetSimpleMessage, kNoticeParamCount> NoticeParams;

const std::string& GetNoticeText(uint16_t number) {
  static const std::string kNone;
  // The table counts its positions from 1, number 0 being the first.
  const int position = number + 1;
  return NoticeTexts.HasPosition(position) ? NoticeTexts.At(position) : kNone;
}

void ClearNoticeParams() {
  for (auto& p : NoticeParams) p = TNetSimpleMessage{};
}
