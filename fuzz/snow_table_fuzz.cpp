// The throw table file with arbitrary bytes: it is taken whole or not at
// all, and a table that is taken holds nothing past the file's records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/sea/ammu_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static TSnowTable table{};
  TSnowTable before = table;
  before[0][0] = 4321;
  TSnowTable t = before;
  if (!ParseSnowTable(bytes, t)) {
    if (t != before) std::abort();
    return 0;
  }
  if (size % kSnowRecordSize != 0 || size / kSnowRecordSize > kSnowHeadings) std::abort();
  for (size_t r = size / kSnowRecordSize; r < kSnowHeadings; ++r)
    for (uint16_t v : t[r])
      if (v != 0) std::abort();
  return 0;
}
