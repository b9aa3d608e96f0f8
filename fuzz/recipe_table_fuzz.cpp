// Reads arbitrary bytes as the recipe file and describes every product it
// indexes, as the recipe window would. The same bytes are also written as
// the file and read from there, which must give the same table: the file is
// read straight into the table, the bytes are copied in, and the two keep
// the same whole records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/crafting/recipe_table.h"
#include "foundation/files/resource_paths.h"

#include "fuzz_scratch.h"

namespace {

bool SameRecord(const RecipeRecord& a, const RecipeRecord& b) {
  for (size_t i = 0; i < a.Materials.size(); ++i)
    if (a.Materials[i].Item != b.Materials[i].Item || a.Materials[i].Count != b.Materials[i].Count)
      return false;
  for (size_t i = 0; i < a.Skills.size(); ++i)
    if (a.Skills[i].Id != b.Skills[i].Id || a.Skills[i].Level != b.Skills[i].Level) return false;
  return a.Product == b.Product && a.Level == b.Level && a.OrgId == b.OrgId &&
         a.OrgRank == b.OrgRank && a.NoCharmQuestion == b.NoCharmQuestion;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const TPelk_ComPos table(bytes);
  size_t lines = 0;
  for (int32_t n = 1; n <= table.FCount; ++n)
    lines += RecipeDescription(table, table.Record(n).Product).size();
  (void)lines;

  qel_SharePath = fuzzscratch::Folder("qel_recipe_fuzz", {"dat"});
  fuzzscratch::WriteFile(qel_SharePath + "dat/cmpnent.dat", bytes);
  const TPelk_ComPos fromFile;
  if (fromFile.FCount != table.FCount) std::abort();
  for (int32_t n = 0; n <= table.FCount + 1; ++n)
    if (!SameRecord(fromFile.Record(n), table.Record(n))) std::abort();
  for (uint32_t product = 0; product < 65536; ++product)
    if (fromFile.RecordOf(static_cast<uint16_t>(product)) !=
        table.RecordOf(static_cast<uint16_t>(product)))
      std::abort();
  return 0;
}
