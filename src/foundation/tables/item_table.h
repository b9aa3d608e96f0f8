#pragma once
// The item table: one fixed record for every item the game knows, loaded once
// at start-up from "Dat\Item3.dat" and "Dat\Item4.dat", plus three records of
// the client's own; an index from item code to record; the suit-stone table
// and the strengthening table. Read-only after start-up (the strengthening
// table excepted, which a server message refills).
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/util/short_string.h"

constexpr size_t kItemRecordSize = 566;
constexpr int kItemTableSize = 30001;       // indexes 0..30000; 0 is never an item
constexpr int kMaxItemFileRecords = 29998;  // both files together; the built-ins still fit
constexpr size_t kSuitStoneRecordSize = 65;
constexpr int kMaxSuitStones = 100;
constexpr size_t kEnhanceRecipeRecordSize = 47;
constexpr int kMaxEnhanceRecipes = 500;

// One item as loaded (after unscrambling). Bytes the client does not
// interpret keep their loaded values so nothing is lost.
struct ItemRecord {
  ShortString<20> Name;          // 0
  uint8_t Reserved21[109] = {};  // 21
  uint16_t Code = 0;             // 130
  uint8_t GradeMark = 0;         // 132
  uint8_t Kind = 0;              // 133
  int32_t EffectCode1 = 0;       // 134
  int32_t EffectValue1 = 0;      // 138
  int32_t EffectCode2 = 0;       // 142
  int32_t EffectValue2 = 0;      // 146
  int32_t EffectCode3 = 0;       // 150
  int32_t EffectValue3 = 0;      // 154
  uint16_t ReqKongfuId = 0;      // 158
  uint16_t ReqKongfuLevel = 0;   // 160
  uint8_t WornSlot = 0;          // 162
  uint8_t BattleValue = 0;       // 163
  uint8_t Byte164 = 0;           // 164
  uint8_t ReqSex = 0;            // 165
  int32_t ReqCode = 0;           // 166
  uint16_t ReqValue = 0;         // 170
  uint8_t Byte172 = 0;           // 172
  uint8_t StandardGrade = 0;     // 173
  uint16_t LinkedKongfuId = 0;   // 174
  uint8_t DropClass = 0;         // 176
  uint16_t Word177 = 0;          // 177
  int32_t Price = 0;             // 179
  uint8_t Weight = 0;            // 183
  uint16_t PictureNo = 0;        // 184
  uint8_t Byte186 = 0;           // 186
  uint8_t Reserved187[6] = {};   // 187
  ShortString<254> Description;  // 193
  uint8_t Byte448 = 0;           // 448
  uint8_t Byte449 = 0;           // 449
  ShortString<5> MapPicture;     // 450
  int32_t SectNumber = 0;        // 456
  uint8_t Byte460 = 0;           // 460
  uint8_t Reserved461[6] = {};   // 461
  uint8_t ItemClass = 0;         // 467
  int32_t ClassParam = 0;        // 468
  uint16_t SpeakerData[9] = {};  // 472
  uint16_t SpeakerValue = 0;     // 490
  uint8_t Reserved492[74] = {};  // 492

  // The look codes (short strings of up to 6 characters at bytes 186 and
  // 460): the part the item shows on female and on male figures.
  std::string FemaleLookCode() const {
    return std::string(reinterpret_cast<const char*>(Reserved187), Byte186 < 6 ? Byte186 : 6);
  }
  std::string MaleLookCode() const {
    return std::string(reinterpret_cast<const char*>(Reserved461), Byte460 < 6 ? Byte460 : 6);
  }
};

// Parses one 566-byte record as it stands (no unscrambling).
ItemRecord ParseItemRecord(const uint8_t* p);
// Reverses the item files' scrambling of one 566-byte record in place.
void UnscrambleItemRecord(uint8_t* p);

struct SuitStoneRecord {
  uint16_t Code = 0;
  uint8_t Data[63] = {};  // read by the socket window
};

struct EnhanceRecipeRecord {
  uint16_t Code = 0;
  uint8_t Data[45] = {};  // read by the strengthening windows
};

// A record of zero bytes is an empty record, so the table is taken from the
// system as zeroed memory on first use: the pages of records never written
// (most of the 17 MB) cost nothing, and nothing is built before main.
static_assert(std::is_aggregate_v<ItemRecord> && std::is_trivially_copyable_v<ItemRecord>,
              "item records must be valid as zeroed memory");

// The kItemTableSize records of the item table, indexed like an array.
class TItemTable {
 public:
  ItemRecord& operator[](size_t index) { return Records()[index]; }
  const ItemRecord& operator[](size_t index) const { return Records()[index]; }
  size_t size() const { return kItemTableSize; }
  ItemRecord* begin() { return Records(); }
  ItemRecord* end() { return Records() + kItemTableSize; }
  const ItemRecord* begin() const { return Records(); }
  const ItemRecord* end() const { return Records() + kItemTableSize; }
  // Every record empty again.
  void Clear() { records_.reset(); }

 private:
  struct FreeRecords {
    void operator()(ItemRecord* p) const { std::free(p); }
  };
  ItemRecord* Records() const;
  mutable std::unique_ptr<ItemRecord, FreeRecords> records_;
};

// The table's globals. qel_ItemCount is the highest index in use.
extern TItemTable qel_ItemTable;
extern uint16_t qel_ItemCount;
extern std::vector<uint16_t> qel_ItemCodeIndex;  // 65,536 entries, 0 = no record
extern std::array<SuitStoneRecord, kMaxSuitStones> qel_SuitStones;
extern uint16_t qel_SuitStoneCount;
extern std::array<EnhanceRecipeRecord, kMaxEnhanceRecipes> qel_EnhanceRecipes;
extern uint16_t qel_EnhanceRecipeCount;

// Loads both item files and the suit-stone file under qel_SharePath.
void LoadItemTable();
// The same from file contents already in memory; a null pointer stands for a
// missing file. Used by LoadItemTable, tests and the fuzz target.
void LoadItemTableFromData(const std::string* item3, const std::string* item4,
                           const std::string* suitStone);
// Builds the code index; called right after LoadItemTable.
void BuildItemCodeIndex();

uint16_t GetItemIndex(uint16_t code);
const ItemRecord& GetItemRecord(uint16_t code, uint16_t& index);
// The same record, for callers that do not need its index.
const ItemRecord& GetItemRecord(uint16_t code);

// The products an exchange item is traded for. They live in the record's
// uninterpreted tail: 15 little-endian item codes from byte 492, then their
// 15 count bytes from byte 522; the list ends at the first code 0.
constexpr size_t kExchangeProductsAt = 492;
constexpr int kMaxExchangeProducts = 15;
uint16_t ExchangeProductCode(const ItemRecord& record, int i);
uint8_t ExchangeProductCount(const ItemRecord& record, int i);
uint16_t FindItemIndexByName(const std::string& name);
// The index of the first item record (from 1 up) whose name equals the text
// byte for byte, -1 when none does.
int32_t FindItemRecordByName(const std::string& name);
int IndexOfSuitStone(uint16_t code);
int IndexOfEnhanceRecipe(uint16_t code);
int GetItemSpecialClass(uint16_t code);
int GetInlayStoneLevel(uint16_t code, int& kind);
int GetSpecialItemRank(uint16_t code);
// Strengthening is not built into item codes in this client: both always
// answer "not enhanced", and the callers' strengthening branches never run.
bool GetItemEnhancement(uint16_t code, int& level);
bool IsItemEnhanced(uint16_t code);
