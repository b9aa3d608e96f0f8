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
