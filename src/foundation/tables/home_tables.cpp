#include "foundation/tables/home_tables.h"

#include <algorithm>

#include "platform/codepage.h"

namespace {

struct LandMapDef {
  uint16_t map;
  const char* place;
  bool town;
};

// Land maps in table order.
constexpr LandMapDef kLandMaps[17] = {
    {21000, "百花村", false},  {21001, "雁阳村", false}, {21002, "绿柳村", false},
    {21003, "剑芫村", false},  {21004, "怀湘村", false}, {21005, "天禄村", false},
    {21006, "梅村", false},    {21007, "欣合村", false}, {22000, "大理镇", true},
    {22001, "京城小镇", true}, {22002, "西夏镇", true},  {22003, "扬州小镇", true},
    {21008, "沁扬村", false},  {21009, "青郎村", false}, {22004, "艋□小镇", true},
    {22005, "打狗小镇", true}, {22006, "莞香镇", true}};

// Every village has the same layout, and so does every town.
constexpr TLotRect kVillageRects[23] = {
    {2900, 120, 3060, 180},   {870, 120, 1030, 180},    {1300, 260, 1460, 320},
    {1740, 400, 1900, 460},   {2180, 545, 2340, 605},   {2905, 793, 3065, 853},
    {440, 640, 600, 700},     {890, 783, 1050, 843},    {2190, 1210, 2350, 1290},
    {2595, 1355, 2755, 1415}, {3020, 1500, 3180, 1560}, {1110, 1570, 1290, 1630},
    {1545, 1705, 1705, 1785}, {1980, 1855, 2140, 1920}, {2400, 2000, 2565, 2060},
    {2840, 2140, 3020, 2205}, {530, 2010, 710, 2070},   {985, 2165, 1170, 2230},
    {2565, 440, 2725, 520},   {1560, 770, 1780, 825},   {1150, 885, 1330, 970},
    {560, 1090, 760, 1170},   {140, 1250, 340, 1310}};
constexpr TLotRect kTownRects[22] = {
    {2115, 199, 2315, 259},   {2565, 327, 2743, 407},   {2993, 481, 3170, 560},
    {1570, 717, 1732, 777},   {2000, 860, 2180, 920},   {2448, 990, 2608, 1070},
    {2867, 1144, 3030, 1205}, {300, 1000, 480, 1060},   {747, 1148, 947, 1208},
    {1172, 1280, 1332, 1355}, {1330, 1995, 1510, 2067}, {1750, 2135, 1930, 2210},
    {898, 212, 1078, 280},    {460, 350, 640, 430},     {20, 500, 220, 580},
    {1960, 1252, 2140, 1333}, {1515, 1405, 1710, 1485}, {860, 1640, 1040, 1700},
    {440, 1780, 600, 1858},   {20, 1928, 180, 2007},    {2488, 1852, 2668, 1933},
    {2065, 2000, 2245, 2080}};

}  // namespace

const std::array<Rquov_EmptySpace, kHomeLotCount>& HomeLotTable() {
  static const std::array<Rquov_EmptySpace, kHomeLotCount> table = [] {
    std::array<Rquov_EmptySpace, kHomeLotCount> lots;
    std::size_t at = 0;
    for (const auto& land : kLandMaps) {
      int count = land.town ? 22 : 23;
      for (int n = 1; n <= count; ++n) {
        Rquov_EmptySpace& lot = lots[at++];
        lot.LandMap = land.map;
        lot.LotNo = static_cast<uint8_t>(n);
        lot.Address = plat::Utf8ToGbk(std::string(land.place) + std::to_string(n) + "号");
        lot.LandPrice = land.town ? 3000000 : 1000000;
        lot.LandTax = land.town ? 1600000 : 800000;
        lot.ClickRect = land.town ? kTownRects[n - 1] : kVillageRects[n - 1];
      }
    }
    return lots;
  }();
  return table;
}

const std::array<Rquov_HomeStyle, kHomeStyleCount>& HomeStyleTable() {
  static const std::array<Rquov_HomeStyle, kHomeStyleCount> table = [] {
    std::array<Rquov_HomeStyle, kHomeStyleCount> styles;
    for (int k = 1; k <= kHomeStyleCount; ++k) {
      Rquov_HomeStyle& s = styles[static_cast<std::size_t>(k - 1)];
      bool town = k >= 12;
      bool large = k == 1 || k == 2 || k == 7 || k == 8 || k == 12 || k == 13 || k == 17 || k == 18;
      s.StyleNo = static_cast<uint8_t>(k);
      s.Floors = large ? 2 : 1;
      if (!town && large) {
        s.Name = "村庄大房子";
        s.DownPayment = 4000000, s.TotalPrice = 9000000, s.HouseTax = 20000, s.Instalment = 1000000;
      } else if (!town) {
        s.Name = "村庄小房子";
        s.DownPayment = 3600000, s.TotalPrice = 6000000, s.HouseTax = 12500, s.Instalment = 500000;
      } else if (large) {
        s.Name = "城镇大房子";
        s.DownPayment = 6000000, s.TotalPrice = 20000000, s.HouseTax = 40000,
        s.Instalment = 2600000;
      } else {
        s.Name = "城镇小房子";
        s.DownPayment = 5000000, s.TotalPrice = 12000000, s.HouseTax = 25000,
        s.Instalment = 1400000;
      }
      s.Name = plat::Utf8ToGbk(s.Name);
    }
    return styles;
  }();
  return table;
}

namespace {

constexpr std::array<TLotDoor, kHouseDoorCount> kHouseDoors = {{
    // towns, lots 1..22
    {2274, 385},
    {2716, 525},
    {3156, 645},
    {1736, 885},
    {2176, 1025},
    {2596, 1165},
    {3036, 1325},
    {116, 1047},
    {536, 1185},
    {934, 1325},
    {1516, 2185},
    {1936, 2320},
    {1256, 287},
    {836, 447},
    {396, 567},
    {2356, 1347},
    {1896, 1485},
    {1256, 1705},
    {856, 1827},
    {396, 1985},
    {2876, 1925},
    {2456, 2069},
    // villages, lots 1..23
    {3058, 311},
    {960, 311},
    {1436, 443},
    {1876, 585},
    {2280, 731},
    {3056, 985},
    {214, 689},
    {656, 843},
    {1974, 1269},
    {2374, 1409},
    {2806, 1561},
    {910, 1619},
    {1336, 1765},
    {1776, 1905},
    {2202, 2061},
    {2624, 2207},
    {316, 2085},
    {756, 2225},
    {2894, 521},
    {1960, 813},
    {1540, 965},
    {936, 1185},
    {496, 1325},
}};

constexpr size_t kRawSignRoom = 16;

int32_t HomeLotLeI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

const std::array<TLotDoor, kHouseDoorCount>& HouseDoorTable() {
  return kHouseDoors;
}

bool IsVillageLandMap(int32_t map) {
  return map >= 21000 && map <= 21009;
}
bool IsTownLandMap(int32_t map) {
  return map >= 22000 && map <= 22006;
}

int LotCountOfLandMap(int32_t map) {
  if (IsVillageLandMap(map)) return kVillageLotCount;
  if (IsTownLandMap(map)) return kTownLotCount;
  return 0;
}

bool LotDoor(bool town, int lot, TLotDoor& door) {
  const int count = town ? kTownLotCount : kVillageLotCount;
  if (lot < 1 || lot > count) return false;
  door = kHouseDoors[static_cast<size_t>((town ? 0 : kTownLotCount) + lot - 1)];
  return true;
}

uint16_t HouseMapOfLot(int32_t landMap, int lot) {
  if (lot <= 0 || lot > kVillageLotCount) lot = 1;
  const bool town = landMap / 1000 == 22;
  const int32_t base = town ? 24000 : 23000;
  const int32_t hundreds = landMap % 1000;
  return static_cast<uint16_t>(base + 100 * hundreds + 2 * lot - 1);
}

uint16_t LandMapOfHouseMap(int32_t houseMap) {
  // Only 23xxx and 24xxx are house maps: a town or field map whose number
  // ends the same way (3300) has no house to leave.
  if (houseMap < 23000 || houseMap > 24999) return 0;
  const int32_t rest = houseMap % 20000;
  const int32_t hundreds = (houseMap / 100) % 10;
  if (rest >= 3000 && rest <= 3999) return static_cast<uint16_t>(21000 + hundreds);
  if (rest >= 4000 && rest <= 4999) return static_cast<uint16_t>(22000 + hundreds);
  return 0;
}

int LotOfHouseMap(int32_t houseMap) {
  return (houseMap % 100 + 1) / 2;
}

int HomeLotIndex(int32_t landMap, int lot) {
  const auto& table = HomeLotTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].LandMap == landMap && table[i].LotNo == lot) return static_cast<int>(i) + 1;
  return 0;
}

void StyleRangeOfLot(int32_t landMap, int lot, int& first, int& last) {
  first = last = 0;
  if (IsVillageLandMap(landMap) && lot >= 1 && lot <= kVillageLotCount) {
    first = lot <= 18 ? 1 : 7;
    last = lot <= 18 ? 6 : 11;
  } else if (IsTownLandMap(landMap) && lot >= 1 && lot <= kTownLotCount) {
    first = lot <= 12 ? 12 : 17;
    last = lot <= 12 ? 16 : 20;
  }
}

bool StyleFitsLot(int32_t landMap, int lot, int style) {
  int first = 0, last = 0;
  StyleRangeOfLot(landMap, lot, first, last);
  return first != 0 && style >= first && style <= last;
}

TLotRect HomeStyleCell(int style) {
  const int row = style <= 7 ? 0 : style <= 14 ? 1 : 2;
  const int column = style - 1 - 7 * row;
  TLotRect r;
  r.Left = column * 170;
  r.Top = row * 113;
  r.Right = r.Left + 170;
  r.Bottom = r.Top + 113;
  return r;
}

PlotRecord ParseRawLotEntry(const uint8_t* bytes) {
  PlotRecord e;
  e.OwnerId = HomeLotLeI32(bytes);
  e.RenterId = HomeLotLeI32(bytes + 4);
  e.LotNo = bytes[8];
  e.Style = bytes[9];
  e.Door1 = bytes[10];
  e.Door2 = bytes[11];
  e.ExtraState = bytes[12];
  const size_t n = std::min<size_t>(bytes[13], kRawSignRoom);
  e.Sign.assign(reinterpret_cast<const char*>(bytes + 14), n);
  return e;
}
