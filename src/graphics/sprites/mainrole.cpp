#include "graphics/sprites/mainrole.h"

#include <algorithm>

#include "foundation/files/program_logs.h"
#include "platform/le_bytes.h"
#include "foundation/util/string_utils.h"
#include "graphics/archive/qel_file.h"
#include "foundation/files/resource_paths.h"
#include "graphics/sprites/dye_tables.h"
#include "graphics/sprites/sprite_names.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "foundation/tables/item_table.h"

Tmainrole* qel_MainRole = nullptr;

namespace {

constexpr int32_t kMiB = 1048576;

void ShowNotFound(const std::string& path) {
  plat::MessageBox(path + " not found!", plat::Utf8ToGbk("Vestrand"));
}

// Upper case, at most six characters: how names and look codes are kept.
void AssignUpper(ShortString<6>& target, const std::string& text) {
  target.Assign(UpperCaseLetters(text.substr(0, 6)));
}

std::unique_ptr<Tqel_MrgFile> OpenArchive(const char* name) {
  try {
    return std::make_unique<Tqel_MrgFile>(name);
  } catch (const std::exception& e) {
    // A damaged archive costs the figures it holds, not the whole start-up.
    WriteErrorLogLine("Sprite archive " + Tqel_MrgFile::DiskPathOf(name) + ": " + e.what());
    return nullptr;
  }
}

}  // namespace

Tmainrole::Tmainrole() {
  Expander.SetCapacity(kMaxSpriteFrameSide, kMaxSpriteFrameSide);
  BodyCursor = PartCursor = CreatureCursor = 0;
  LoadPartPalettes();
  LoadItemLooks();
  OpenArchives();
}

Tmainrole::~Tmainrole() = default;

void Tmainrole::LoadPartPalettes() {
  // The table starts out zeroed (every name empty) and is filled once.
  int32_t count = 0;
  for (const PartPaletteFileName& file : kPartPaletteFiles) {
    const std::string path = plat::ResolvePath(qel_SharePath + file.name);
    std::string data;
    if (!plat::FileExists(path) || !plat::ReadWholeFile(path, data)) {
      if (!file.mandatory) continue;
      ShowNotFound(path);
      throw EInOutError("File not found (" + path + ")");
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    const size_t records = data.size() / kPartPaletteRecordSize;
    for (size_t k = 0; k < records; ++k) {
      if (count >= kMaxPartPaletteRecords) {
        // The table has room for 561 records; later ones are not kept.
        WriteErrorLogLine(std::string("Part palettes beyond 561 records dropped from ") +
                          file.name);
        break;
      }
      const uint8_t* p = bytes + k * kPartPaletteRecordSize;
      PartPaletteRecord& r = PartPalettes[count++];
      r.Name.Load(p);
      for (int v = 0; v < kPartPaletteVariants; ++v)
        for (int i = 0; i < 256; ++i) r.Palettes[v][i] = lebytes::U16(p, 7 + 512 * v + 2 * i);
    }
  }
  for (int32_t i = 0; i < count; ++i) AssignUpper(PartPalettes[i].Name, PartPalettes[i].Name.Text());
  PartPaletteCount = count;
}

void Tmainrole::LoadItemLooks() {
  const std::string path = plat::ResolvePath(qel_SharePath + "dat\\item3.dat");
  if (!plat::FileExists(path)) {
    ShowNotFound(path);
    return;
  }
  const int32_t last =
      std::min<int32_t>(qel_ItemCount, static_cast<int32_t>(qel_ItemTable.size()) - 1);
  for (int32_t i = 1; i <= last; ++i) {
    const ItemRecord& item = qel_ItemTable[i];
    if (item.Code == 0) continue;
    AssignUpper(ItemLooks[item.Code].FemaleCode, item.FemaleLookCode());
    AssignUpper(ItemLooks[item.Code].MaleCode, item.MaleLookCode());
  }
  AssignUpper(ItemLooks[65535].FemaleCode, "ma0101");
  AssignUpper(ItemLooks[65535].MaleCode, "ma0101");
}

void Tmainrole::OpenArchives() {
  for (int i = 0; i < 8; ++i) GirlArchives[i] = OpenArchive(kGirlArchiveNames[i]);
  for (int i = 0; i < kBoyArchiveCount; ++i) BoyArchives[i] = OpenArchive(kBoyArchiveNames[i]);
  for (int i = 8; i < kGirlArchiveCount; ++i) GirlArchives[i] = OpenArchive(kGirlArchiveNames[i]);
  for (int i = 0; i < kNpcArchiveCount; ++i) NpcArchives[i] = OpenArchive(kNpcArchiveNames[i]);
  HorseArchive = OpenArchive(kHorseArchiveName);
}

void Tmainrole::SetBudgetsForMemoryClass(int32_t memoryClass) {
  static constexpr int32_t kBudgets[4][3] = {{4, 4, 4}, {5, 5, 4}, {6, 5, 5}, {10, 10, 10}};
  const int32_t c = std::clamp(memoryClass, 0, 3);
  BodyBudget = kBudgets[c][0] * kMiB;
  PartBudget = kBudgets[c][1] * kMiB;
  CreatureBudget = kBudgets[c][2] * kMiB;
}

void Tmainrole::FormToSprite(int32_t& figure) {
  static constexpr int32_t kForms[][2] = {
      {11, 10598},  {12, 10599},  {13, 10602},  {14, 10603},  {15, 10604},  {16, 10605},
      {17, 10606},  {18, 10607},  {138, 10600}, {139, 10601}, {140, 10608}, {141, 10609},
      {142, 10610}, {143, 10611}, {144, 10612}, {145, 10613}, {250, 10571}};
  for (const auto& form : kForms)
    if (form[0] == figure) {
      figure = form[1];
      return;
    }
}

Tqel_MrgFile* Tmainrole::FigureArchive(int32_t figure, int32_t action) const {
  const FigureArchiveSlot where = FigureArchiveOf(figure);
  if (where.gender == FigureGender::None) return nullptr;
  const bool mounted = (action == 8 || action == 9) &&
                       ((figure >= 1 && figure <= 5) || (figure >= 128 && figure <= 131));
  if (mounted) return HorseArchive.get();
  return where.gender == FigureGender::Male ? BoyArchives[where.index].get()
                                            : GirlArchives[where.index].get();
}

void GetLayerOrder(int32_t figure, int32_t direction, uint16_t (&order)[4]) {
  if (direction < 0 || direction >= 8) return;
  const bool partsSwapped = (figure >= 3 && figure <= 9) || (figure >= 128 && figure <= 135);
  order[0] = 0;
  order[1] = partsSwapped ? 2 : 1;
  order[2] = partsSwapped ? 1 : 2;
  order[3] = 3;
}
