// Arbitrary answers of the organisation's all-members query (173 sub-code
// 16, the body after the sub-code) shown in the member list, each followed
// by scrolling the first input byte asks for: the list holds one row per
// whole record, highest rank first, no name longer than a name field, and
// its first row and thumb stay inside their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "features/social/organisation/org_member_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t steps = data[0];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<TOrgMemberLine> members = ParseOrgMemberList(body);
  size_t bytes = 0;
  for (const TOrgMemberLine& m : members) {
    if (m.Name.size() > 16) std::abort();
    bytes += 2 + m.Name.size();
  }
  if (bytes > body.size()) std::abort();
  ShowOrgMemberList(body);
  if (!qel_OrgMemberForm) std::abort();
  Tzuvy_OrgMemberForm& w = *qel_OrgMemberForm;
  if (w.FItems.size() != members.size()) std::abort();
  for (int k = 0; k < 8; ++k) {
    if (steps >> k & 1)
      w.ScrollDown();
    else
      w.ScrollUp();
    if (k == 4) w.ThumbMoved(static_cast<int32_t>(steps) * 3 - 200);
    const int32_t count = static_cast<int32_t>(w.FItems.size());
    const int32_t last = count > w.FPageSize ? count - w.FPageSize : 0;
    if (w.FFirst < 0 || w.FFirst > last) std::abort();
    if (w.FThumbTop < w.FLayout.ThumbLow || w.FThumbTop > w.FLayout.ThumbHigh) std::abort();
    if (w.RowsShown() > Tzuvy_OrgMemberForm::kRows) std::abort();
  }
  FreeOrgMemberForm();
  return 0;
}
