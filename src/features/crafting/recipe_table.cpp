#include "features/crafting/recipe_table.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "platform/codepage.h"
#include "platform/file_pieces.h"
#include "platform/fs.h"
#include "platform/msgbox.h"

namespace {

// The slot is never destroyed: windows holding the table are freed by the
// game stage's teardown, and an owner torn down from an exit handler runs
// that teardown after the function-local statics made since its handler was
// registered are gone. A destroyed slot would be released a second time by
// FreeSharedRecipeTable and leave the windows' own references pointing at a
// freed count; one that lives to the end is reset and released as usual.
std::shared_ptr<TPelk_ComPos>& SharedSlot() {
  static auto* slot = new std::shared_ptr<TPelk_ComPos>();
  return *slot;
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

// The table has room for kMaxRecords; a longer file loses its tail rather
// than running past the table, and says so.
void ReportCut(size_t whole) {
  if (whole > static_cast<size_t>(TPelk_ComPos::kMaxRecords))
    WriteErrorLogLine("dat\\cmpnent.dat: " + std::to_string(whole) + " records, only " +
                      std::to_string(TPelk_ComPos::kMaxRecords) + " read");
}

// The whole records of a file or byte string of `whole` records that the
// table keeps.
size_t KeptRecords(size_t whole) {
  return std::min(whole, static_cast<size_t>(TPelk_ComPos::kMaxRecords));
}

}  // namespace

TPelk_ComPos::TPelk_ComPos() {
  LoadFile();
}

TPelk_ComPos::TPelk_ComPos(const std::string& bytes) {
  LoadBytes(bytes);
}

void TPelk_ComPos::LoadFile() {
  Clear();
  const std::string path = qel_SharePath + kFileName;
  // One read of the records the table keeps straight into the file image;
  // a trailing partial record and the records past the table are not read.
  uint64_t size = 0;
  size_t read = 0;
  const bool opened = plat::ReadFileStart(
      path,
      [&](uint64_t fileSize) {
        const size_t bytes = KeptRecords(fileSize / RecipeRecord::kSize) * RecipeRecord::kSize;
        FRecords = std::make_unique_for_overwrite<uint8_t[]>(bytes);
        return std::span<uint8_t>(FRecords.get(), bytes);
      },
      size, read);
  if (!opened) {
    // A headless run has the message box write the line to the error log.
    plat::MessageBox(path + " not found!", "Error");
    Clear();
    return;
  }
  ReportCut(size / RecipeRecord::kSize);
  // A file cut short while it was read keeps the whole records it gave.
  FCount = static_cast<int32_t>(read / RecipeRecord::kSize);
  BuildIndex();
}

void TPelk_ComPos::LoadBytes(const std::string& bytes) {
  const size_t whole = bytes.size() / RecipeRecord::kSize;
  ReportCut(whole);
  Clear();
  const size_t kept = KeptRecords(whole) * RecipeRecord::kSize;
  FRecords = std::make_unique_for_overwrite<uint8_t[]>(kept);
  if (kept > 0) std::memcpy(FRecords.get(), bytes.data(), kept);
  FCount = static_cast<int32_t>(kept / RecipeRecord::kSize);
  BuildIndex();
}

void TPelk_ComPos::Clear() {
  FRecords.reset();
  FCount = 0;
  // Made at its size by the first load, zeroed by every one.
  FIndex.assign(65536, 0);
}

// The last record of a product wins; only the product field of each record
// is read.
void TPelk_ComPos::BuildIndex() {
  const uint8_t* p = FRecords.get();
  uint16_t* index = FIndex.data();
  for (int32_t n = 1; n <= FCount; ++n, p += RecipeRecord::kSize) {
    const uint16_t product = recipe_bytes::Field<uint16_t>(p, 0);
    if (product != 0) index[product] = static_cast<uint16_t>(n);
  }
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
  const RecipeRecord r = table.RecipeOf(product);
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
