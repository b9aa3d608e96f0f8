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
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// One record from its 55 bytes (little-endian, field by field).
RecipeRecord ParseRecipeRecord(const uint8_t* p);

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
  // Record n (1..FCount); an empty record outside that range.
  const RecipeRecord& Record(int32_t n) const;
  // The record of a product's recipe; an empty record when it has none.
  const RecipeRecord& RecipeOf(uint16_t product) const { return Record(RecordOf(product)); }

  int32_t FCount = 0;

 private:
  // An empty table with room for `records`, then whole records appended
  // (at most kMaxRecords in all) and indexed as they come.
  void BeginRecords(size_t records);
  void AddRecords(const uint8_t* p, size_t count);

  std::vector<RecipeRecord> FRecords;  // record n at [n - 1]
  std::vector<uint16_t> FIndex;        // 65,536 entries, product to record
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
