#pragma once
// The recipe table: every crafting recipe of the game, read whole from
// "dat\cmpnent.dat" (fixed 55-byte records, no header) with an index from
// the product's item number to its record. Requests name a recipe by its
// record number (1-based position in the file), never by the product.
//
// The two crafting windows share one table through SharedRecipeTable: the
// first window made creates it, and each window keeps its own reference,
// so a window still open (or hidden during an equipment choice) never reads
// a table another one let go of. The advanced life skills and the assistant
// panel keep instances of their own.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/le_bytes.h"

struct RecipeMaterial {
  uint16_t Item = 0;  // item number, or a resource code for products 49001..49499
  int32_t Count = 0;  // 0 ends the list
};

struct RecipeSkill {
  int32_t Id = 0;      // requirement id (kongfu, life skill band, ...)
  uint16_t Level = 0;  // 0 ends the list
};

struct RecipeRecord {
  static constexpr size_t kSize = 55;
  uint16_t Product = 0;  // 0: makes nothing, not indexed
  std::array<RecipeMaterial, 5> Materials{};
  uint8_t Level = 0;
  std::array<RecipeSkill, 2> Skills{};
  int32_t OrgId = 0;
  uint16_t OrgRank = 0;
  uint8_t NoCharmQuestion = 0;
};

namespace recipe_bytes {

// A little-endian field of a record. On a little-endian machine it is one
// load (the byte-wise assembly is not merged into one by the compiler here,
// and a recipe list reads fields of up to 17,000 records).
template <typename T>
T Field(const uint8_t* p, size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    T v;
    std::memcpy(&v, p + at, sizeof v);
    return v;
  } else if constexpr (sizeof(T) == 1) {
    return static_cast<T>(lebytes::U8(p, at));
  } else if constexpr (sizeof(T) == 2) {
    return static_cast<T>(lebytes::U16(p, at));
  } else {
    return static_cast<T>(lebytes::U32(p, at));
  }
}

}  // namespace recipe_bytes

// One record from its 55 bytes (little-endian, field by field). Inline, so
// that a scan reading a few fields of each record loads only those.
inline RecipeRecord ParseRecipeRecord(const uint8_t* p) {
  using recipe_bytes::Field;
  RecipeRecord r;
  r.Product = Field<uint16_t>(p, 0);
  r.Materials[0] = {Field<uint16_t>(p, 2), Field<int32_t>(p, 4)};
  r.Materials[1] = {Field<uint16_t>(p, 8), Field<int32_t>(p, 10)};
  r.Materials[2] = {Field<uint16_t>(p, 14), Field<int32_t>(p, 16)};
  r.Materials[3] = {Field<uint16_t>(p, 20), Field<int32_t>(p, 22)};
  r.Materials[4] = {Field<uint16_t>(p, 26), Field<int32_t>(p, 28)};
  r.Level = Field<uint8_t>(p, 32);
  r.Skills[0] = {Field<int32_t>(p, 34), Field<uint16_t>(p, 38)};
  r.Skills[1] = {Field<int32_t>(p, 40), Field<uint16_t>(p, 44)};
  r.OrgId = Field<int32_t>(p, 46);
  r.OrgRank = Field<uint16_t>(p, 50);
  r.NoCharmQuestion = Field<uint8_t>(p, 52);
  return r;
}

class TPelk_ComPos {
 public:
  static constexpr int32_t kMaxRecords = 17000;
  static constexpr char kFileName[] = "dat\\cmpnent.dat";

  // Loads the file below the share folder; the table is usable (possibly
  // empty) when it returns.
  TPelk_ComPos();
  // From file contents already in memory (tests, the fuzz target, the
  // benchmark); no file is read.
  explicit TPelk_ComPos(const std::string& bytes);

  // Reads the file and builds the index. A missing file shows its message
  // and leaves the table empty.
  void LoadFile();
  // The same from bytes: at most kMaxRecords records are taken, and a
  // trailing partial record is ignored.
  void LoadBytes(const std::string& bytes);

  // Record number of a product, 0 when it has no recipe.
  uint16_t RecordOf(uint16_t product) const { return FIndex[product]; }
  // Record n (1..FCount), parsed from the file image; an empty record
  // outside that range.
  RecipeRecord Record(int32_t n) const {
    if (n < 1 || n > FCount) return RecipeRecord{};
    return ParseRecipeRecord(FRecords.get() + static_cast<size_t>(n - 1) * RecipeRecord::kSize);
  }
  // The record of a product's recipe; an empty record when it has none.
  RecipeRecord RecipeOf(uint16_t product) const { return Record(RecordOf(product)); }
  // Records 1..last (at most FCount) in order, each parsed where it lies and
  // handed to visit: the scans of the recipe lists, which read a few fields
  // of up to 17,000 records.
  template <typename Visit>
  void ForEachRecord(int32_t last, Visit&& visit) const {
    const uint8_t* p = FRecords.get();
    const int32_t end = last < FCount ? last : FCount;
    for (int32_t n = 1; n <= end; ++n, p += RecipeRecord::kSize) visit(ParseRecipeRecord(p));
  }

  int32_t FCount = 0;

 private:
  // The table emptied, then the index built over the FCount records the
  // file image holds.
  void Clear();
  void BuildIndex();

  // The file image: FCount whole records, record n at bytes 55 * (n - 1).
  // Records are parsed when they are read, so that opening a list reads the
  // file's bytes once into the table and once in its scan, and nothing
  // larger than the file passes through the processor's cache.
  std::unique_ptr<uint8_t[]> FRecords;
  std::vector<uint16_t> FIndex;  // 65,536 entries, product to record
};

// The crafting windows' shared table: the current one, made on first use.
std::shared_ptr<TPelk_ComPos> SharedRecipeTable();
// The shared reference emptied; windows holding the table keep it alive.
void FreeSharedRecipeTable();
// Whether a shared table is referenced now (tests and the picker's Cancel).
bool SharedRecipeTableExists();

// The description lines of a recipe, GBK: level, materials, skills and the
// organisation rank, as the recipe window lists them. Empty for a product
// without a recipe.
std::vector<std::string> RecipeDescription(const TPelk_ComPos& table, uint16_t product);
// The name of a skill requirement and the separator before its level (GBK).
std::string RequirementName(int32_t id);
std::string RequirementSeparator(int32_t id);
