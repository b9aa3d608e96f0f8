#pragma once
// Writer of the item files "Dat\Item3.dat", "Dat\Item4.dat" and
// "Dat\SuitStone.dat": fixed 566-byte item records, scrambled as the client
// expects, and 65-byte suit-stone records.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {

// The fields of one item that the writer can set; everything else is 0.
// Texts are GBK.
struct ItemSpec {
  std::string Name;
  uint16_t Code = 0;
  uint8_t Kind = 0;
  int32_t Effects[6] = {};  // code 1, value 1, code 2, value 2, code 3, value 3
  uint16_t ReqKongfuId = 0;
  uint16_t ReqKongfuLevel = 0;
  uint8_t WornSlot = 0;
  uint8_t ReqSex = 0;
  int32_t ReqCode = 0;
  uint16_t ReqValue = 0;
  uint8_t StandardGrade = 0;
  uint16_t AntidoteMode = 0;  // byte 174
  uint8_t DropClass = 0;
  int32_t Price = 0;
  uint8_t Weight = 0;
  uint16_t PictureNo = 0;
  std::string Description;
  std::string MapPicture;
  int32_t SectNumber = 0;
  uint8_t ItemClass = 0;
  uint8_t BattleValue = 0;  // byte 163: a thrown item's area radius
  // Look codes (part code and two-digit palette variant, e.g. "MA0100") for
  // female and male figures; empty for none.
  std::string FemaleLook;
  std::string MaleLook;
  int32_t ClassParam = 0;  // byte 468
  // A slot coupon's nine prizes (byte 472) and its no-line item (byte 490).
  std::array<uint16_t, 9> SlotPrizes{};
  uint16_t SlotNoLine = 0;
  // An exchange item's products (code, count), at most 15, from byte 492.
  std::vector<std::pair<uint16_t, uint8_t>> Products;
};

// One 566-byte record, scrambled when `scrambled` (every record of the item
// files except the first record of Item3.dat, which the client never reads as
// an item).
// A sample item: names and descriptions in UTF-8, its picture number its code.
ItemSpec SampleItemSpec(const char* nameUtf8, uint16_t code, uint8_t kind, int32_t price,
                        uint8_t weight, uint8_t grade, const char* descUtf8, const char* map);
std::string EncodeItemRecord(const ItemSpec& item, bool scrambled);
// A whole item file. With a leading placeholder, a plain zero record is
// written first (the first file's record 0).
std::string EncodeItemFile(const std::vector<ItemSpec>& items, bool leadingPlaceholder);
// One 65-byte suit-stone record: the item code, the socket slot it fits
// (1..3, other values fit any), the effect kind (1..5) and the amount of
// each level (at most 15; the count is the maximum level).
struct SuitStoneSpec {
  uint16_t Code = 0;
  uint8_t Slot = 0;
  uint8_t Kind = 0;
  std::vector<int32_t> Values;
};
std::string EncodeSuitStoneFile(const std::vector<SuitStoneSpec>& stones);
// The sample suit stones, each naming a sample item.
std::vector<SuitStoneSpec> SampleSuitStones();

// The demo's item catalogue: weapons, clothes, food, medicine, materials,
// books, tools and the rest, split into the two files.
std::vector<ItemSpec> SampleItems3();
std::vector<ItemSpec> SampleItems4();

// Writes the three files under root + "Dat/".
void WriteItemFiles(const std::string& root);

}  // namespace sampledata
