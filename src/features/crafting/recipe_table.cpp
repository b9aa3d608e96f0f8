#include "features/crafting/recipe_table.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "platform/codepage.h"
#include "platform/file_pieces.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "platform/msgbox.h"

namespace {

const RecipeRecord kNoRecipe{};

std::shared_ptr<TPelk_ComPos>& SharedSlot() {
  static std::shared_ptr<TPelk_ComPos> slot;
  return slot;
}

// The eleven life skills by skill number 0..10 (UTF-8).
constexpr const char* kLifeSkillNames[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                             "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};

std::string LifeSkillName(int32_t number, const char* prefix) {
  if (number < 0 || number > 10) return std::string();
  return plat::Utf8ToGbk(std::string(prefix) + kLifeSkillNames[number]);
}

std::string ResourceName(uint16_t code) {
  switch (code) {
    case 36001:
      return plat::Utf8ToGbk("金钱");
    case 44007:
      return plat::Utf8ToGbk("石头");
    case 44014:
      return plat::Utf8ToGbk("钢铁");
    case 44156:
      return plat::Utf8ToGbk("木材");
    case 44157:
      return plat::Utf8ToGbk("炭火");
    default:
      return std::string();
  }
}

std::string ItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

}  // namespace

namespace {

// A little-endian field of a record. On a little-endian machine it is one
// load (the byte-wise assembly is not merged into one by the compiler here,
// and the table parses 17,000 records each time a crafting window opens).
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

// The fields of one 55-byte record into r, every one of them written.
inline void ParseRecipeInto(const uint8_t* p, RecipeRecord& r) {
  r.Product = Field<uint16_t>(p, 0);
  for (size_t i = 0; i < r.Materials.size(); ++i) {
    r.Materials[i].Item = Field<uint16_t>(p, 2 + 6 * i);
    r.Materials[i].Count = Field<int32_t>(p, 4 + 6 * i);
  }
  r.Level = Field<uint8_t>(p, 32);
  r.Skills[0] = {Field<int32_t>(p, 34), Field<uint16_t>(p, 38)};
  r.Skills[1] = {Field<int32_t>(p, 40), Field<uint16_t>(p, 44)};
  r.OrgId = Field<int32_t>(p, 46);
  r.OrgRank = Field<uint16_t>(p, 50);
  r.NoCharmQuestion = Field<uint8_t>(p, 52);
}

// The table has room for kMaxRecords; a longer file loses its tail rather
// than running past the table, and says so.
void ReportCut(size_t whole) {
  if (whole > static_cast<size_t>(TPelk_ComPos::kMaxRecords))
    WriteErrorLogLine("dat\\cmpnent.dat: " + std::to_string(whole) + " records, only " +
                      std::to_string(TPelk_ComPos::kMaxRecords) + " read");
}

}  // namespace

RecipeRecord ParseRecipeRecord(const uint8_t* p) {
  RecipeRecord r;
  ParseRecipeInto(p, r);
  return r;
}

TPelk_ComPos::TPelk_ComPos() : FIndex(65536, 0) {
  LoadFile();
}

TPelk_ComPos::TPelk_ComPos(const std::string& bytes) : FIndex(65536, 0) {
  LoadBytes(bytes);
}

void TPelk_ComPos::LoadFile() {
  const std::string path = qel_SharePath + kFileName;
  const int64_t size = plat::FileSize(path);
  BeginRecords(size > 0 ? static_cast<size_t>(size) / RecipeRecord::kSize : 0);
  // Pieces of whole records; a trailing partial record is ignored.
  constexpr size_t kPieceRecords = 1024;
  size_t whole = 0;
  const bool read = plat::FileExists(path) &&
                    plat::ReadFilePieces(path, kPieceRecords * RecipeRecord::kSize,
                                         [&](const uint8_t* p, size_t bytes) {
                                           const size_t count = bytes / RecipeRecord::kSize;
                                           whole += count;
                                           AddRecords(p, count);
                                         });
  if (!read) {
    // A headless run has the message box write the line to the error log.
    plat::MessageBox(path + " not found!", "Error");
    BeginRecords(0);
    return;
  }
  ReportCut(whole);
}

void TPelk_ComPos::LoadBytes(const std::string& bytes) {
  const size_t whole = bytes.size() / RecipeRecord::kSize;
  ReportCut(whole);
  BeginRecords(whole);
  AddRecords(lebytes::Bytes(bytes), whole);
}

void TPelk_ComPos::BeginRecords(size_t records) {
  FRecords.clear();
  FRecords.reserve(std::min(records, static_cast<size_t>(kMaxRecords)));
  std::fill(FIndex.begin(), FIndex.end(), 0);
  FCount = 0;
}

// Each record is parsed where it stays and indexed at once (the last record
// of a product wins): a whole table is 17,000 records, more than the
// processor's cache holds, read each time a crafting window opens.
void TPelk_ComPos::AddRecords(const uint8_t* p, size_t count) {
  const size_t first = FRecords.size();
  const size_t n = std::min(count, static_cast<size_t>(kMaxRecords) - first);
  FRecords.resize(first + n);
  RecipeRecord* records = FRecords.data() + first;
  uint16_t* index = FIndex.data();
  for (size_t i = 0; i < n; ++i) {
    RecipeRecord& r = records[i];
    ParseRecipeInto(p + i * RecipeRecord::kSize, r);
    if (r.Product != 0) index[r.Product] = static_cast<uint16_t>(first + i + 1);
  }
  FCount = static_cast<int32_t>(FRecords.size());
}

const RecipeRecord& TPelk_ComPos::Record(int32_t n) const {
  if (n < 1 || n > FCount) return kNoRecipe;
  return FRecords[static_cast<size_t>(n - 1)];
}

std::shared_ptr<TPelk_ComPos> SharedRecipeTable() {
  std::shared_ptr<TPelk_ComPos>& slot = SharedSlot();
  // Made again after it was let go: the file is read anew.
  if (!slot) slot = std::make_shared<TPelk_ComPos>();
  return slot;
}

void FreeSharedRecipeTable() {
  SharedSlot().reset();
}

bool SharedRecipeTableExists() {
  return SharedSlot() != nullptr;
}

std::string RequirementName(int32_t id) {
  if (id < 10000) {
    if (id == 1905) return plat::Utf8ToGbk("恒山医术");
    if (id == 1906) return plat::Utf8ToGbk("慈悲疗法");
    return std::string();
  }
  if (id < 190000) {
    if (id == 100081) return plat::Utf8ToGbk("基本毒术");
    if (id == 100091) return plat::Utf8ToGbk("基本医术");
    return std::string();
  }
  if (id < 200000) return LifeSkillName(id / 10 - 19000, "");
  if (id < 250000) return LifeSkillName(id / 10 - (id / 10000) * 1000, "进阶");
  return LifeSkillName(id / 10 - 25000, "三阶");
}

std::string RequirementSeparator(int32_t id) {
  if (id >= 210000 && id < 220000) return plat::Utf8ToGbk("(日)");
  if (id >= 220000 && id < 230000) return plat::Utf8ToGbk("(月)");
  if (id >= 230000 && id < 240000) return plat::Utf8ToGbk("(星)");
  return " ";
}

std::vector<std::string> RecipeDescription(const TPelk_ComPos& table, uint16_t product) {
  std::vector<std::string> lines;
  if (table.RecordOf(product) == 0) return lines;
  const RecipeRecord& r = table.RecipeOf(product);
  lines.push_back(std::to_string(r.Level) + plat::Utf8ToGbk(" 级"));
  const bool resources = product >= 49001 && product <= 49499;
  const std::string indent(10, ' ');
  bool first = true;
  for (const RecipeMaterial& m : r.Materials) {
    if (m.Count == 0) break;
    std::string text;
    if (resources) {
      text = ResourceName(m.Item) + "x";
    } else {
      text = ItemName(m.Item) + "x";
      if (text.size() > 65) text.resize(65);
    }
    text += std::to_string(m.Count);
    lines.push_back((first ? plat::Utf8ToGbk("需要原料: ") : indent) + text);
    first = false;
  }
  first = true;
  for (const RecipeSkill& s : r.Skills) {
    if (s.Level == 0) break;
    const std::string text = RequirementName(s.Id) + RequirementSeparator(s.Id) +
                             std::to_string(s.Level);
    lines.push_back((first ? plat::Utf8ToGbk("需要技能: ") : indent) + text);
    first = false;
  }
  if (r.OrgId != 0 && r.OrgRank != 0)
    lines.push_back(plat::Utf8ToGbk("组织位阶: ") + std::to_string(r.OrgRank));
  return lines;
}
