#include "foundation/tables/common_data.h"

#include <algorithm>

const std::array<uint8_t, kSectCount + 1> SectCodes = {0,  25, 36, 32, 26, 33, 21, 22, 10,
                                                       11, 12, 15, 19, 23, 27, 14, 13, 101};

namespace {

constexpr const char* kSectNamesUtf8[kSectCount] = {
    "古墓派", "灵鹫宫", "血刀门", "丐帮",   "星宿派",   "桃花岛", "明教",   "少林派",  "武当派",
    "峨嵋派", "华山派", "恒山派", "全真教", "大理段氏", "昆仑派", "逍遥派", "江湖武学"};

constexpr std::array<int, 27> kUnexchangeableBooks = {
    57003, 57027, 57031, 57032, 57034, 57035, 57037, 57038, 57039,
    57055, 57056, 57057, 57058, 57059, 57060, 57087, 57088, 57089,
    57092, 57093, 57113, 57122, 57130, 57137, 57159, 57160, 57163};

// The secret books of the treasure books 57701..57860 (57857 excepted), in order.
constexpr std::array<uint16_t, 159> kSecretBooksOf57701 = {
    57001, 57004, 57007, 57008, 57009, 57010, 57011, 57012, 57013, 57014, 57015, 57016, 57017,
    57018, 57021, 57022, 57023, 57024, 57025, 57026, 57040, 57043, 57045, 57046, 57048, 57049,
    57051, 57052, 57053, 57062, 57065, 57066, 57068, 57069, 57071, 57074, 57169, 57075, 57076,
    57077, 57078, 57079, 57080, 57081, 57082, 57084, 57085, 57086, 57094, 57095, 57097, 57098,
    57101, 57102, 57104, 57105, 57106, 57107, 57108, 57111, 57112, 57114, 57115, 57116, 57117,
    57119, 57120, 57121, 57123, 57170, 57171, 57172, 57124, 57125, 57126, 57127, 57128, 57131,
    57132, 57133, 57134, 57136, 57138, 57140, 57141, 57143, 57144, 57145, 57146, 57147, 57148,
    57150, 57152, 57153, 57154, 57155, 57156, 57158, 57161, 57162, 57164, 57165, 57168, 57002,
    57005, 57006, 57019, 57020, 57028, 57029, 57030, 57033, 57036, 57041, 57042, 57044, 57047,
    57050, 57064, 57067, 57070, 57072, 57073, 57090, 57091, 57173, 57096, 57103, 57109, 57110,
    57174, 57175, 57176, 57177, 57178, 57129, 57139, 57142, 57149, 57179, 57180, 57181, 57182,
    57183, 57184, 57185, 57186, 57187, 57188, 57189, 57190, 57191, 57192, 57193, 57151, 57157,
    57194, 57195, 57196};

// Rows 1..16 of the headquarters equipment, two codes each.
constexpr int32_t kHqGear[16][2] = {{24064, 24116}, {24067, 24119}, {24069, 24121}, {24070, 24122},
                                    {24068, 24120}, {24108, 24123}, {24109, 24124}, {24060, 24112},
                                    {24061, 24113}, {24062, 24114}, {24065, 24117}, {24066, 24118},
                                    {24063, 24115}, {24110, 24125}, {24111, 24126}, {24128, 24129}};

const std::vector<int32_t> kEmptyRow;

}  // namespace

constinit const TextTable SectNames(kSectNamesUtf8);

int GetSectIndex(int code) {
  if (code == 0) return 0;
  for (int i = 1; i <= kSectCount; ++i)
    if (SectCodes[i] == code) return i;
  return 0;
}

std::string GetSectName(int code) {
  int index = GetSectIndex(code);
  return index == 0 ? std::string() : SectNames.At(index);
}

uint8_t GetServerGroup(int serverId) {
  if (serverId < 1 || serverId > 400) return 0;
  return static_cast<uint8_t>((serverId - 1) / 100 + 1);
}

bool IsUnexchangeableSecretBook(int itemCode) {
  return std::find(kUnexchangeableBooks.begin(), kUnexchangeableBooks.end(), itemCode) !=
         kUnexchangeableBooks.end();
}

uint16_t GetRequiredSecretBook(int itemCode) {
  auto in = [itemCode](int lo, int hi) { return itemCode >= lo && itemCode <= hi; };
  if (in(33553, 33557)) return static_cast<uint16_t>(itemCode - 33553 + 57237);
  if (in(33624, 33635)) return static_cast<uint16_t>(itemCode - 33624 + 57242);
  if (itemCode == 33742) return 57254;
  if (in(33788, 33813)) return static_cast<uint16_t>(itemCode - 33788 + 57255);
  if (in(57862, 57900)) return static_cast<uint16_t>(itemCode - 664);
  if (in(57701, 57856)) return kSecretBooksOf57701[static_cast<std::size_t>(itemCode - 57701)];
  if (in(57858, 57860)) return kSecretBooksOf57701[static_cast<std::size_t>(itemCode - 57702)];
  return 0;
}

bool IsEquipPosition(int position) {
  return position >= 1 && position <= 9;
}

int ToItemCode(int value) {
  return static_cast<int>(static_cast<uint32_t>(value) & 0xFFFFu);
}

TSectHqGear::TSectHqGear() {
  for (int row = 1; row <= 16; ++row) {
    Append(row, kHqGear[row - 1][0]);
    Append(row, kHqGear[row - 1][1]);
  }
}

void TSectHqGear::Append(int row, int32_t itemCode) {
  if (row < 1 || row > kRows) return;
  rows_[static_cast<std::size_t>(row)].push_back(itemCode);
}

int TSectHqGear::Count(int row) const {
  return static_cast<int>(Row(row).size());
}

const std::vector<int32_t>& TSectHqGear::Row(int row) const {
  if (row < 1 || row > kRows) return kEmptyRow;
  return rows_[static_cast<std::size_t>(row)];
}

bool TSectHqGear::Contains(int32_t itemCode) const {
  if (itemCode == 0) return false;
  for (const auto& row : rows_)
    if (std::find(row.begin(), row.end(), itemCode) != row.end()) return true;
  return false;
}

const TSectHqGear SectHqGear;
