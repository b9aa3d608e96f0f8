// The virtual exchange list's packed records read into the shared list
// dialog from arbitrary bytes: the first byte picks the tab, the rest is the
// packed data (7-byte records, a trailing part ignored). Every tab's lines
// keep their per-line tables in step and never outnumber the records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "windows/items/item_choice_lists.h"
#include "windows/dialogs/morv_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  TMorv_Form form;
  form.FTabItems.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t records = (size - 1) / 7;
  // Tabs 0 and 5 belong to no kind: they list nothing.
  for (int32_t tab : {static_cast<int32_t>(data[0] % 6), 1, 2, 3, 4}) {
    FillExchangeTab(form, tab);
    const size_t lines = form.FLines.size();
    if (lines > records || form.FLineTags.size() != lines || form.FLineData.size() != lines ||
        form.FLineValues.size() != lines || form.FLineValues2.size() != lines)
      std::abort();
    if ((tab == 0 || tab == 5) && lines != 0) std::abort();
  }
  return 0;
}
