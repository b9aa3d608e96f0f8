// The forbidden-word file loader and the filter on arbitrary file bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/files/dgl_dirty_word.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  DGL_DirtyWord filter;
  filter.LoadFromText(text, "fuzz");
  filter.ContainsDirtyWord(text);
  for (int32_t i = -1; i <= filter.WordCount(); ++i) filter.WordAt(i);
  return 0;
}
