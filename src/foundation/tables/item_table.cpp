#include "foundation/tables/item_table.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "foundation/file_keys.h"
#include "platform/le_bytes.h"

TItemTable qel_ItemTable;
uint16_t qel_ItemCount = 0;
std::vector<uint16_t> qel_ItemCodeIndex(65536);
std::array<SuitStoneRecord, kMaxSuitStones> qel_SuitStones;
uint16_t qel_SuitStoneCount = 0;
std::array<EnhanceRecipeRecord, kMaxEnhanceRecipes> qel_EnhanceRecipes;
uint16_t qel_EnhanceRecipeCount = 0;

namespace {

using namespace lebytes;

void XorU8(uint8_t* p, size_t at, uint8_t mask) {
  p[at] ^= mask;
}
void XorU16(uint8_t* p, size_t at, uint16_t mask) {
  p[at] ^= static_cast<uint8_t>(mask & 0xFF);
  p[at + 1] ^= static_cast<uint8_t>(mask >> 8);
}
void XorU32(uint8_t* p, size_t at, uint32_t mask) {
  for (int i = 0; i < 4; ++i) p[at + i] ^= static_cast<uint8_t>((mask >> (8 * i)) & 0xFF);
}

ItemRecord MakeBuiltIn(const char* nameUtf8, uint16_t code, uint8_t kind, uint8_t wornSlot,
                       uint8_t standardGrade, uint8_t byte172, uint8_t dropClass, int32_t price,
                       uint16_t pictureNo, const char* descriptionUtf8, const char* mapPicture) {
  ItemRecord r;
  r.Name.Assign(plat::Utf8ToGbk(nameUtf8));
  r.Code = code;
  r.Kind = kind;
  r.WornSlot = wornSlot;
  r.StandardGrade = standardGrade;
  r.Byte172 = byte172;
  r.DropClass = dropClass;
  r.Price = price;
  r.Weight = 1;
  r.PictureNo = pictureNo;
  r.Description.Assign(plat::Utf8ToGbk(descriptionUtf8));
  r.MapPicture.Assign(mapPicture);
  return r;
}

// Copies the whole records of one item file into the table from index
// `count` on. A file whose size is not a whole number of records, or that
// would overflow the table, is reported and its whole records that fit kept.
void AppendItemFile(const std::string& bytes, const char* fileName, int& count) {
  size_t whole = bytes.size() / kItemRecordSize;
  if (bytes.size() % kItemRecordSize != 0)
    WriteErrorLogLine(std::string(fileName) + ": " +
                      std::to_string(bytes.size() % kItemRecordSize) + " trailing bytes ignored");
  size_t room = static_cast<size_t>(kMaxItemFileRecords - count);
  if (whole > room) {
    WriteErrorLogLine(std::string(fileName) + ": " + std::to_string(whole - room) +
                      " records beyond the table's capacity ignored");
    whole = room;
  }
  uint8_t raw[kItemRecordSize];
  for (size_t i = 0; i < whole; ++i) {
    std::memcpy(raw, bytes.data() + i * kItemRecordSize, kItemRecordSize);
    int index = count + static_cast<int>(i);
    // Record 0 is never an item and is kept exactly as stored.
    if (index != 0) UnscrambleItemRecord(raw);
    qel_ItemTable[index] = ParseItemRecord(raw);
  }
  count += static_cast<int>(whole);
}

void LoadSuitStones(const std::string* bytes) {
  qel_SuitStones.fill(SuitStoneRecord{});
  qel_SuitStoneCount = 0;
  qel_EnhanceRecipes.fill(EnhanceRecipeRecord{});
  qel_EnhanceRecipeCount = 0;
  if (bytes == nullptr) return;
  const uint8_t* p = Bytes(*bytes);
  size_t whole = bytes->size() / kSuitStoneRecordSize;
  for (size_t i = 0; i < whole && i < static_cast<size_t>(kMaxSuitStones); ++i) {
    const uint8_t* r = p + i * kSuitStoneRecordSize;
    uint16_t code = U16(r, 0);
    if (code == 0) break;
    SuitStoneRecord& s = qel_SuitStones[i];
    s.Code = code;
    std::memcpy(s.Data, r + 2, sizeof s.Data);
    ++qel_SuitStoneCount;
  }
}

// Reads at most limit bytes of a file; false when the file cannot be opened.
// The buffer holds what the file holds, not the limit: the item files are
// small beside the table's capacity.
bool ReadFileHead(const std::string& path, size_t limit, std::string& out) {
  const std::string resolved = plat::ResolvePath(path);
  std::ifstream in(resolved, std::ios::binary);
  if (!in) return false;
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(resolved, ec);
  out.resize(ec ? limit : static_cast<size_t>(std::min<uintmax_t>(size, limit)));
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(in.gcount()));
  return true;
}

bool InRanges(uint16_t code, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (code >= lo && code <= hi) return true;
  return false;
}

}  // namespace

ItemRecord* TItemTable::Records() const {
  if (!records_) {
    // calloc hands large blocks over as fresh zeroed pages without writing them.
    void* p = std::calloc(kItemTableSize, sizeof(ItemRecord));
    if (p == nullptr) throw std::bad_alloc();
    records_.reset(static_cast<ItemRecord*>(p));
  }
  return records_.get();
}

ItemRecord ParseItemRecord(const uint8_t* p) {
  ItemRecord r;
  r.Name.Load(p + 0);
  std::memcpy(r.Reserved21, p + 21, sizeof r.Reserved21);
  r.Code = U16(p, 130);
  r.GradeMark = U8(p, 132);
  r.Kind = U8(p, 133);
  r.EffectCode1 = I32(p, 134);
  r.EffectValue1 = I32(p, 138);
  r.EffectCode2 = I32(p, 142);
  r.EffectValue2 = I32(p, 146);
  r.EffectCode3 = I32(p, 150);
  r.EffectValue3 = I32(p, 154);
  r.ReqKongfuId = U16(p, 158);
  r.ReqKongfuLevel = U16(p, 160);
  r.WornSlot = U8(p, 162);
  r.BattleValue = U8(p, 163);
  r.Byte164 = U8(p, 164);
  r.ReqSex = U8(p, 165);
  r.ReqCode = I32(p, 166);
  r.ReqValue = U16(p, 170);
  r.Byte172 = U8(p, 172);
  r.StandardGrade = U8(p, 173);
  r.LinkedKongfuId = U16(p, 174);
  r.DropClass = U8(p, 176);
  r.Word177 = U16(p, 177);
  r.Price = I32(p, 179);
  r.Weight = U8(p, 183);
  r.PictureNo = U16(p, 184);
  r.Byte186 = U8(p, 186);
  std::memcpy(r.Reserved187, p + 187, sizeof r.Reserved187);
  r.Description.Load(p + 193);
  r.Byte448 = U8(p, 448);
  r.Byte449 = U8(p, 449);
  r.MapPicture.Load(p + 450);
  r.SectNumber = I32(p, 456);
  r.Byte460 = U8(p, 460);
  std::memcpy(r.Reserved461, p + 461, sizeof r.Reserved461);
  r.ItemClass = U8(p, 467);
  r.ClassParam = I32(p, 468);
  for (int i = 0; i < 9; ++i) r.SpeakerData[i] = U16(p, 472 + 2 * i);
  r.SpeakerValue = U16(p, 490);
  std::memcpy(r.Reserved492, p + 492, sizeof r.Reserved492);
  return r;
}

void UnscrambleItemRecord(uint8_t* p) {
  using namespace filekeys;
  std::reverse(p + 1, p + 21);     // name bytes after the length byte
  std::reverse(p + 193, p + 448);  // the description region, length byte included
  XorU16(p, 130, kItemCodeMask);
  XorU8(p, 133, kItemKindMask);
  for (int i = 0; i < 6; ++i) XorU32(p, 134 + 4 * i, kItemEffectMasks[i]);
  XorU8(p, 162, kItemWornSlotMask);
  XorU8(p, 163, kItemByte163Mask);
  XorU8(p, 173, kItemStandardGradeMask);
  XorU32(p, 179, kItemPriceMask);
  XorU8(p, 183, kItemWeightMask);
  XorU16(p, 184, kItemPictureNoMask);
}

void LoadItemTableFromData(const std::string* item3, const std::string* item4,
                           const std::string* suitStone) {
  qel_ItemTable.Clear();
  int count = 0;
  if (item3 != nullptr) AppendItemFile(*item3, "Dat\\Item3.dat", count);
  if (item4 != nullptr) AppendItemFile(*item4, "Dat\\Item4.dat", count);
  // The first record read is no item, so the highest index in use is one
  // less than the records read. With no records at all the count stays 0:
  // the built-ins then start at 1 and index 0 stays empty.
  count = std::max(count - 1, 0);
  for (int i = 1; i <= count; ++i)
    if (qel_ItemTable[i].Code == 58276) qel_ItemTable[i].DropClass = 4;

  qel_ItemTable[count + 1] = MakeBuiltIn("江湖追杀令", 48036, 38, 0, 30, 0, 10, 1, 40006,
                                         "使用後可以直接飞到所欲追杀对象之身边(限定场景)", "gd071");
  qel_ItemTable[count + 2] = MakeBuiltIn("幸运宝戒", 23052, 13, 8, 200, 200, 1, 1, 23018,
                                         "装备後进行打宝，得到的宝物会得到2倍", "g1743");
  qel_ItemTable[count + 3] =
      MakeBuiltIn("苍澜代币", 63057, 46, 0, 200, 200, 4, 0, 36003, "苍澜代币", "");
  qel_ItemCount = static_cast<uint16_t>(count + 3);
  LoadSuitStones(suitStone);
}

void LoadItemTable() {
  const size_t limit = (static_cast<size_t>(kMaxItemFileRecords) + 1) * kItemRecordSize;
  std::string item3, item4, suit;
  bool has3 = ReadFileHead(qel_SharePath + "Dat\\Item3.dat", limit, item3);
  bool has4 = ReadFileHead(qel_SharePath + "Dat\\Item4.dat", limit, item4);
  bool hasSuit = ReadFileHead(qel_SharePath + "Dat\\SuitStone.dat",
                              kSuitStoneRecordSize * kMaxSuitStones, suit);
  LoadItemTableFromData(has3 ? &item3 : nullptr, has4 ? &item4 : nullptr,
                        hasSuit ? &suit : nullptr);
}

void BuildItemCodeIndex() {
  std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
  for (int i = 1; i <= qel_ItemCount; ++i) {
    const ItemRecord& r = qel_ItemTable[i];
    uint16_t& slot = qel_ItemCodeIndex[r.Code];
    if (slot == 0 || !r.Name.Empty()) slot = static_cast<uint16_t>(i);
  }
}

uint16_t GetItemIndex(uint16_t code) {
  return qel_ItemCodeIndex[code];
}

const ItemRecord& GetItemRecord(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index);
}

const ItemRecord& GetItemRecord(uint16_t code, uint16_t& index) {
  index = qel_ItemCodeIndex[code];
  return qel_ItemTable[index];
}

uint16_t ExchangeProductCode(const ItemRecord& record, int i) {
  if (i < 0 || i >= kMaxExchangeProducts) return 0;
  const uint8_t* at = record.Reserved492 + 2 * i;
  return static_cast<uint16_t>(at[0] | at[1] << 8);
}

uint8_t ExchangeProductCount(const ItemRecord& record, int i) {
  if (i < 0 || i >= kMaxExchangeProducts) return 0;
  return record.Reserved492[2 * kMaxExchangeProducts + i];
}

uint16_t FindItemIndexByName(const std::string& name) {
  for (int i = qel_ItemCount; i >= 1; --i)
    if (qel_ItemTable[i].Name.Text() == name) return static_cast<uint16_t>(i);
  return 0;
}

int32_t FindItemRecordByName(const std::string& name) {
  for (uint32_t i = 1; i <= qel_ItemCount && i < qel_ItemTable.size(); ++i) {
    const ItemRecord& r = qel_ItemTable[i];
    if (r.Code != 0 && r.Name.Text() == name) return static_cast<int32_t>(i);
  }
  return -1;
}

int IndexOfSuitStone(uint16_t code) {
  for (int i = 0; i < qel_SuitStoneCount; ++i)
    if (qel_SuitStones[i].Code == code) return i + 1;
  return -1;
}

int IndexOfEnhanceRecipe(uint16_t code) {
  for (int i = 0; i < qel_EnhanceRecipeCount && i < kMaxEnhanceRecipes; ++i)
    if (qel_EnhanceRecipes[i].Code == code) return i + 1;
  return -1;
}

int GetItemSpecialClass(uint16_t c) {
  switch (c) {
    case 11178:
    case 12179:
    case 13103:
    case 14093:
    case 15117:
    case 18118:
    case 23053:
    case 24045:
    case 24086:
    case 26098:
    case 26099:
      return 1;
    case 11186:
    case 12187:
    case 13111:
    case 14101:
    case 15125:
    case 18126:
      return 2;
    case 61811:
    case 61812:
    case 61831:
    case 61832:
      return 4;
    case 22097:
    case 25086:
    case 26103:
    case 27176:
      return 6;
    default:
      break;
  }
  if (InRanges(c, {{11180, 11184},
                   {12181, 12185},
                   {13105, 13109},
                   {14095, 14099},
                   {15119, 15123},
                   {18120, 18124}}))
    return 3;
  if (InRanges(c, {{61851, 61855}})) return 4;
  if (InRanges(c, {{44119, 44121}})) return 5;
  return -1;
}

int GetInlayStoneLevel(uint16_t code, int& kind) {
  struct Band {
    uint16_t firsts[6];  // 0 = unused
    uint16_t width;      // codes first..first+width
    int level, kind;
  };
  static const Band bands[] = {
      {{34361, 34381, 34401, 34421, 34441, 34461}, 2, 8, 3},
      {{34481, 34501, 34521}, 7, 1, 1},
      {{34541, 34561, 34581}, 7, 2, 1},
      {{34601, 34621, 34641}, 7, 3, 1},
      {{34661, 34681, 34701}, 7, 4, 2},
      {{34721, 34741, 34761}, 7, 5, 2},
      {{34781, 34801, 34821}, 7, 6, 2},
      {{34841, 34861, 34881}, 7, 7, 3},
  };
  for (const Band& b : bands)
    for (uint16_t first : b.firsts)
      if (first != 0 && code >= first && code <= first + b.width) {
        kind = b.kind;
        return b.level;
      }
  kind = 0;
  return 0;
}

int GetSpecialItemRank(uint16_t code) {
  switch (code) {
    case 22097:
      return 3;
    case 25086:
      return 1;
    case 26103:
      return 2;
    case 27176:
      return 4;
    default:
      return 0;
  }
}

bool GetItemEnhancement(uint16_t, int& level) {
  level = 0;
  return false;
}

bool IsItemEnhanced(uint16_t) {
  return false;
}
