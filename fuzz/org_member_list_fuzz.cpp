// Arbitrary answers of the organisation's all-members query (173 sub-code
// 16, the body after the sub-code) shown in the member list, each followed
// by scrolling the first input byte asks for: a rank byte without its
// length is refused with a range error and nothing else; the list holds at
// most one row per record, no name longer than a name field, ordered by
// the rank's first digit, and its first row and thumb stay inside their
// ranges.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/social/organisation/org_member_form.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t steps = data[0];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  // A record cut before its name length ends the message with the lines
  // read so far, unsorted and not shown.
  bool cut = false;
  try {
    ShowOrgMemberRanks(body);
  } catch (const ERangeError&) {
    cut = true;
  }
  if (!qel_OrgMemberForm) std::abort();
  Tzuvy_OrgMemberForm& w = *qel_OrgMemberForm;
  // "第" (2 bytes), at most three digits, "位阶" (4 bytes), two blanks.
  constexpr size_t kLongestPrefix = 2 + 3 + 4 + 2;
  if (w.FItems.size() * 2 > body.size() + 1) std::abort();
  for (size_t i = 0; i < w.FItems.size(); ++i) {
    if (w.FItems[i].size() > kLongestPrefix + 16) std::abort();
    if (!cut && i > 0 && static_cast<uint8_t>(w.FItems[i][2]) < static_cast<uint8_t>(w.FItems[i - 1][2]))
      std::abort();
  }
  for (int k = 0; k < 8; ++k) {
    if (steps >> k & 1)
      w.ScrollDown();
    else
      w.ScrollUp();
    if (k == 4 && w.FThumb) {
      // A drag of the thumb, which its button keeps on the track.
      w.FThumb->Top = std::clamp(static_cast<int32_t>(steps) * 3 - 200, w.FThumb->MinPos, w.FThumb->MaxPos);
      w.FThumb->OnMove();
    }
    const int32_t count = static_cast<int32_t>(w.FItems.size());
    const int32_t last = count > w.FPageSize ? count - w.FPageSize : 0;
    if (w.FFirst < 0 || w.FFirst > last) std::abort();
    if (w.FThumb && (w.FThumb->Top < w.FLayout.ThumbLow || w.FThumb->Top > w.FLayout.ThumbHigh)) std::abort();
    if (w.RowsShown() > Tzuvy_OrgMemberForm::kRows) std::abort();
  }
  FreeOrgMemberForm();
  return 0;
}
