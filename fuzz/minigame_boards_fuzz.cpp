// Arbitrary bytes as the fire-toad board file ("dat\FireToad.dat"): a file
// of the wrong size gives an empty board, one of the right size a full one,
// and the field's lookups stay inside the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/minigame_boards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TFireToadField field;
  const bool fieldRead = ParseFireToadField(bytes, field);
  if (fieldRead != (size == kFireToadFieldBytes) || field.Loaded != fieldRead) std::abort();
  for (size_t i = 0; i + 2 <= size && i < 64; i += 2) {
    const int c = static_cast<int8_t>(data[i]), r = static_cast<int8_t>(data[i + 1]);
    (void)field.IsHot(c, r);
  }
  return 0;
}
