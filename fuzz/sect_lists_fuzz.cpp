// Message 191's sect and family lists and the children list's text read
// into the shared list dialog from arbitrary bytes: a bad body may only end
// with the client's range error; the per-line tables never run past the
// lines, and the wired handlers take every line (clicks, right clicks,
// hovers) without a request link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "windows/lists/message_lists.h"
#include "windows/dialogs/morv_form.h"

namespace {

// The first input byte picks the list: the sect lists of message 191, then
// the local children list (255/117).
constexpr uint8_t kSubs[] = {8, 17, 24, 43, 49, 63, 64};

void TouchEveryLine(TMorv_Form& f) {
  const auto lines = static_cast<int32_t>(f.FLines.size());
  for (int32_t n = 0; n < lines + 1 && n < 64; ++n) {
    if (f.OnLineHover) f.OnLineHover(n);
    if (f.OnLineRightClick) f.OnLineRightClick(n + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  TMorv_Form form;
  qel_MorvForm = &form;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t pick = data[0] % (sizeof kSubs + 1);
  try {
    if (pick < sizeof kSubs)
      FillChoiceListByMessage(191, kSubs[pick], body);
    else
      FillChoiceListByMessage(255, 117, body);
  } catch (const EQelError&) {
  }
  if (form.FLineTags.size() > form.FLines.size() || form.FLineData.size() > form.FLines.size())
    std::abort();
  TouchEveryLine(form);
  qel_MorvForm = nullptr;
  return 0;
}
