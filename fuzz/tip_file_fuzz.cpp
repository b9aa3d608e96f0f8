// Parses arbitrary bytes as the tips file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/tip_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto tips = ParseTipFile(bytes, problem);
  for (const TipRecord& t : tips)
    if (t.Label.size() > 5 || t.Title.size() > 40 || t.Text.size() > 255) std::abort();
  return 0;
}
