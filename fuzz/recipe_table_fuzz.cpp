// Reads arbitrary bytes as the recipe file and describes every product it
// indexes, as the recipe window would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/crafting/recipe_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TPelk_ComPos table(std::string(reinterpret_cast<const char*>(data), size));
  size_t lines = 0;
  for (int32_t n = 1; n <= table.FCount; ++n)
    lines += RecipeDescription(table, table.Record(n).Product).size();
  (void)lines;
  return 0;
}
