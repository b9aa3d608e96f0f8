#pragma once
// The constant tables of player housing: the 384 lots of the 17 land maps and
// the 20 house styles.
#include <array>
#include <cstdint>
#include <string>

struct TLotRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // land-map pixels
};

// One lot. The constant table fills LandMap, LotNo, Address, LandPrice,
// ClickRect and LandTax; the housing code fills the rest in its own copies.
struct Rquov_EmptySpace {
  uint16_t LandMap = 0;
  int32_t OwnerId = 0;
  int32_t RenterId = 0;
  uint8_t LotNo = 0;    // 1..23 on villages, 1..22 on towns
  std::string Address;  // GBK, at most 30 bytes, as "百花村1号"
  int32_t LandPrice = 0;
  TLotRect ClickRect;
  uint8_t Style = 0;  // 0: an empty lot
  std::array<int16_t, 2> FloorMap{};
  uint8_t Door1 = 0, Door2 = 0, ExtraState = 0;
  std::string Sign;  // GBK, at most 16 bytes
  uint8_t InstalmentsLeft = 0;
  int32_t LandTax = 0;  // the building cost
  int32_t LabelX = 0, LabelY = 0;
  std::string OwnerName;
  int32_t SignX = 0, SignY = 0;
};

struct Rquov_HomeStyle {
  std::string Name;  // GBK
  uint8_t StyleNo = 0;
  uint8_t Floors = 0;
  uint32_t DownPayment = 0;
  uint32_t TotalPrice = 0;
  uint32_t HouseTax = 0;
  uint32_t Instalment = 0;
};

constexpr int kHomeLotCount = 384;
constexpr int kHomeStyleCount = 20;
// Index 0 is table position 1.
const std::array<Rquov_EmptySpace, kHomeLotCount>& HomeLotTable();
const std::array<Rquov_HomeStyle, kHomeStyleCount>& HomeStyleTable();

// --- doors, map numbers and the lot entry of the housing messages

struct TLotDoor {
  int32_t X = 0, Y = 0;  // land-map pixels
};

constexpr int kTownLotCount = 22;
constexpr int kVillageLotCount = 23;
constexpr int kHouseDoorCount = kTownLotCount + kVillageLotCount;
// The 22 town doors first, then the 23 village doors.
const std::array<TLotDoor, kHouseDoorCount>& HouseDoorTable();

bool IsVillageLandMap(int32_t map);  // 21000..21009
bool IsTownLandMap(int32_t map);     // 22000..22006
// 23 on a village, 22 on a town, 0 on any other map.
int LotCountOfLandMap(int32_t map);
// The door of lot n of a village or a town; false for a lot number the
// kind of land map does not have.
bool LotDoor(bool town, int lot, TLotDoor& door);

// Floor 1 of the house on the lot; floor 2 is the next map. A lot number of
// 0 or above 23 counts as 1. Towns (22xxx) give 24xxx, anything else 23xxx.
uint16_t HouseMapOfLot(int32_t landMap, int lot);
// Back from a house map: its land map (21000 + hundreds for 23xxx, 22000 +
// hundreds for 24xxx, 0 for any other map) and its lot number.
uint16_t LandMapOfHouseMap(int32_t houseMap);
int LotOfHouseMap(int32_t houseMap);

// The 1-based HomeLotTable index of a lot, 0 when the table has none.
int HomeLotIndex(int32_t landMap, int lot);
// The styles a lot may carry: village lots 1-18 take 1-6, 19-23 take 7-11;
// town lots 1-12 take 12-16, 13-22 take 17-20. First and last are 0 for a
// lot the table does not have.
void StyleRangeOfLot(int32_t landMap, int lot, int& first, int& last);
bool StyleFitsLot(int32_t landMap, int lot, int style);
// The 170x113 cell of a style's picture in "home07".
TLotRect HomeStyleCell(int style);

// The 30-byte plot record of the housing messages' lot list and lot update.
struct PlotRecord {
  int32_t OwnerId = 0;
  int32_t RenterId = 0;
  uint8_t LotNo = 0;
  uint8_t Style = 0;
  uint8_t Door1 = 0, Door2 = 0, ExtraState = 0;
  std::string Sign;  // the length byte's count of bytes, at most 16
};
constexpr size_t kRawLotEntryBytes = 30;
// Field by field from 30 little-endian bytes; a sign length above 16 is
// held at 16, the field's room.
PlotRecord ParseRawLotEntry(const uint8_t* bytes);
