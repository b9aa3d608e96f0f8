#include "foundation/tables/home_tables.h"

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
