#include "windows/map/world_map_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A run of map numbers, first to last.
struct TMapRange {
  TMapRange(uint16_t only) : First(only), Last(only) {}  // a single map
  TMapRange(uint16_t first, uint16_t last) : First(first), Last(last) {}
  bool Holds(uint16_t map) const { return map >= First && map <= Last; }
  uint16_t First;
  uint16_t Last;
};

bool AnyHolds(const std::vector<TMapRange>& maps, uint16_t map) {
  for (const TMapRange& r : maps)
    if (r.Holds(map)) return true;
  return false;
}

struct TPlaceLine {
  TMapPoint Point;
  std::vector<TMapRange> Maps;
};

struct TPlaceChange {
  TPlace Place;
  std::vector<TMapRange> Maps;
};

// A page line that sets the column only.
constexpr int32_t kKeepRow = 99;

struct TPageLine {
  int32_t Col;
  int32_t Row;
  std::vector<TMapRange> Maps;
};

const TPlace kNoPlace{};
const TPlace kHiddenPlace{TPlaceKind::Hidden, {}};

const std::vector<TPlaceLine>& PlaceLines() {
  static const std::vector<TPlaceLine> lines = {
      {{1527, 62},
       {{8}, {1347}, {2482}, {2800, 2829}, {2832, 2847}, {2850, 2899}, {17369}, {17390, 17396}}},
      {{1284, 15}, {{14}, {19}, {5200, 5210}, {5212, 5299}}},
      {{655, 289}, {{15}, {112}, {1618, 1636}}},
      {{709, 346}, {{17}, {108}, {111}, {145}, {146}}},
      {{1068, 320}, {{18}}},
      {{438, 240}, {{20}, {25}, {26}, {36}, {37}, {46}, {47}, {56}, {9601}, {9606}, {9701}}},
      {{1033, 231},
       {{21}, {27}, {28}, {38}, {39}, {48}, {49}, {57}, {121}, {9602}, {9607}, {9702}}},
      {{557, 342},
       {{22}, {29}, {30}, {40}, {41}, {50}, {51}, {58}, {9603}, {9608}, {9612}, {9703}, {9712}}},
      {{1097, 449},
       {{23}, {31}, {32}, {42}, {43}, {52}, {53}, {59}, {9604}, {9609}, {9613}, {9704}, {9713}}},
      {{1580, 236},
       {{24},
        {33},
        {34},
        {44},
        {45},
        {54},
        {55},
        {60},
        {142},
        {143},
        {9605},
        {9610},
        {9611},
        {9705},
        {9711}}},
      {{247, 223}, {{63}, {140}, {144}}},
      {{1623, 757}, {{66}, {103, 105}, {150}, {10611, 10643}}},
      {{660, 291}, {{67}, {68}}},
      {{706, 345}, {{69}, {74}, {85}}},
      {{1575, 624}, {{71}, {72}, {102}, {106}, {107}, {117}}},
      {{1375, 338}, {{78}, {101}, {110}}},
      {{651, 12}, {{99}, {141}}},
      {{905, 117}, {{120}}},
      {{1463, 780},
       {{130},
        {1253, 1269},
        {1271},
        {1272},
        {1351, 1353},
        {2848},
        {8100, 8184},
        {8186, 8205},
        {8209, 8299}}},
      {{1070, 317}, {{131}}},
      {{954, 403}, {{134},        {135},   {1356},       {1409, 1412},  {1517},       {1637, 1639},
                    {1911, 1914}, {1920},  {2245, 2249}, {2308},        {2469, 2472}, {2480},
                    {2900},       {2901},  {2950, 2953}, {3215},        {3216},       {8185},
                    {10112},      {10113}, {10250},      {10515, 10517}}},
      {{522, -184}, {{156}}},
      {{1576, 623}, {{157, 161}}},
      {{581, 860}, {{163}, {166}, {9360, 9362}}},
      {{-372, 61}, {{164}}},
      {{35, 48}, {{1100, 1199}}},
      {{76, 162}, {{1200, 1252}, {1273}, {1274}, {1278, 1299}}},
      {{1542, 57}, {{1270}, {2468}, {2830}, {2831}, {2849}}},
      {{1491, 201},
       {{1275, 1277},
        {2400, 2449},
        {2451, 2464},
        {2467},
        {2473, 2479},
        {2481},
        {2483, 2486},
        {2490, 2492},
        {2496, 2499},
        {9363}}},
      {{215, 86}, {{1300, 1346}, {1348, 1350}, {1357, 1399}}},
      {{1350, 43}, {{1354}, {1355}}},
      {{760, 32}, {{1400, 1404}, {1413, 1499}}},
      {{1137, 205},
       {{1405, 1408}, {1513, 1515}, {2220}, {2224, 2227}, {2244}, {2701}, {4111, 4114}}},
      {{747, 138}, {{1500, 1503}, {1505, 1512}, {1516}, {1518, 1599}}},
      {{338, 122}, {{1504}, {3501}, {3505}}},
      {{671, 209}, {{1600, 1617}, {1640, 1699}}},
      {{7, 110}, {{1700, 1799}}},
      {{522, 257}, {{1820, 1868}, {13000, 13019}, {13160, 13165}}},
      {{1318, 87}, {{1870, 1889}, {13080, 13099}}},
      {{509, 133}, {{1900, 1910}, {1915, 1919}, {1926, 1999}}},
      {{752, 850}, {{1921, 1925}, {4907, 4911}, {5211}}},
      {{873, 180}, {{2100, 2199}, {17364, 17368}}},
      {{1117, 205}, {{2200, 2219}, {2222}, {2223}, {2228, 2243}, {2250, 2299}}},
      {{703, 66}, {{2221}, {4203}, {4204}, {4211}}},
      {{1036, 63}, {{2300, 2307}, {2309, 2399}, {2487, 2489}}},
      {{1313, 264}, {{2500, 2509}, {2511, 2599}}},
      {{981, 60}, {{2600, 2699}, {13020, 13039}}},
      {{1109, 128}, {{2700}, {2702, 2799}}},
      {{433, 390}, {{3100, 3199}, {3346}}},
      {{556, 430}, {{3200, 3209}, {3217, 3299}}},
      {{525, 465}, {{3210, 3214}}},
      {{611, 754}, {{3300, 3345}, {3347, 3399}}},
      {{634, 331}, {{3400, 3499}}},
      {{773, 550}, {{3500}, {3502, 3504}, {3506, 3599}, {3822}}},
      {{517, 577}, {{3600, 3650}, {3662, 3699}, {13040, 13059}}},
      {{1310, 495}, {{3651, 3661}}},
      {{691, 429}, {{3700, 3799}}},
      {{410, 866}, {{3800, 3821}, {3823, 3899}}},
      {{819, 425}, {{4100, 4110}, {4117, 4199}}},
      {{951, 347}, {{4115}, {4116}, {4300, 4399}, {4800, 4899}}},
      {{913, 512}, {{4200, 4202}, {4205, 4210}, {4212, 4299}}},
      {{1004, 412}, {{4400, 4405}, {4407}, {4408}, {4410, 4499}}},
      {{1138, 493}, {{4500, 4599}}},
      {{945, 460}, {{4700, 4750}, {4773, 4799}}},
      {{1344, 729}, {{4751, 4770}}},
      {{1345, 760}, {{4771}, {4772}, {13140, 13159}}},
      {{748, 800}, {{4900, 4906}, {4913, 4999}}},
      {{229, 24}, {{5100, 5199}}},
      {{1556, 167}, {{5301, 5306}}},
      {{8, 254}, {{6100, 6199}}},
      {{82, 282}, {{6200, 6399}, {6458}, {6459}, {7116}, {10508, 10514}}},
      {{153, 270}, {{6400, 6449}, {6453, 6457}, {6464, 6499}}},
      {{420, -290}, {{6450, 6452}, {6460, 6463}}},
      {{1372, 517}, {{7100, 7115}, {7117, 7119}, {7121, 7199}}},
      {{1448, 393}, {{7201}, {7202}}},
      {{1443, 795}, {{8206, 8208}}},
      {{547, 186}, {{9523}}},
      {{825, 425}, {{11200, 11225}}},
      {{940, 456}, {{13060, 13079}}},
      {{286, 275}, {{13100, 13119}}},
      {{1317, 537}, {{13120, 13139}}},
      {{1508, -32}, {{13166, 13185}}},
      {{1378, 451}, {{14000, 14059}}},
      {{-222, 32}, {{14101, 14142}}},
      {{1494, -494}, {{14144, 14176}}},
      {{495, 762}, {{14177, 14219}}},
      {{-329, 58}, {{14220, 14272}}},
      {{1319, -279}, {{15186, 15193}, {15298, 15325}}},
      {{1320, -279}, {{15596}, {15597}}},
      {{628, 749}, {{15934}, {15951}, {22000}}},
      {{-210, 106}, {{16001, 16020}}},
      {{790, 720}, {{16021, 16040}}},
      {{-344, 289}, {{16041, 16060}}},
      {{1228, -551}, {{16061, 16080}}},
      {{1302, 261}, {{17397, 17401}}},
      {{618, 92}, {{21000}, {23001, 23046}}},
      {{977, 76}, {{21001}, {23101, 23146}}},
      {{731, 454}, {{21002}, {23201, 23246}}},
      {{1033, 411}, {{21003}, {23301, 23346}}},
      {{1370, 215}, {{21004}, {23401, 23446}}},
      {{296, 255}, {{21005}, {23501, 23546}}},
      {{1472, 532}, {{21006}, {23601, 23646}}},
      {{1237, 701}, {{21007}, {23701, 23746}}},
      {{1545, 333}, {{21008}, {23801, 23846}}},
      {{671, -19}, {{21009}, {23901, 23946}}},
      {{1591, 122}, {{22001}, {24101, 24144}}},
      {{103, 60}, {{22002}, {24201, 24244}}},
      {{1505, 708}, {{22003}, {24301, 24344}}},
      {{1390, -175}, {{22006}, {24601, 24644}}},
      {{685, 579}, {{24001, 24044}}},
  };
  return lines;
}
const std::vector<TMapRange>& HiddenPlaces() {
  static const std::vector<TMapRange> maps = {
      {2450},  {2465},  {2466},         {2493, 2495},   {2510},  {4406},
      {4409},  {4912},  {7120},         {10100, 10102}, {10110}, {10111},
      {10200}, {10201}, {10300, 10311}, {10400, 10404}, {10646}, {10647}};
  return maps;
}
const std::vector<TPlaceChange>& PartyChanges() {
  static const std::vector<TPlaceChange> changes = {
      {kNoPlace, {{78}}},
      {kNoPlace, {{111}}},
      {TPlace{TPlaceKind::Point, {1375, 338}}, {{118}}},
      {TPlace{TPlaceKind::Point, {16, 129}}, {{1700, 1799}}},
      {TPlace{TPlaceKind::Point, {522, 257}}, {{1800, 1819}, {1869}, {1890, 1899}}},
      {TPlace{TPlaceKind::Point, {522, 257}}, {{1870, 1889}}},
      {TPlace{TPlaceKind::Point, {1491, 201}}, {{2450}, {2465}, {2466}, {2493, 2495}}},
      {TPlace{TPlaceKind::Point, {1313, 264}}, {{2510}}},
      {TPlace{TPlaceKind::Point, {1004, 412}}, {{4406}, {4409}}},
      {TPlace{TPlaceKind::Point, {951, 347}}, {{4600, 4699}}},
      {TPlace{TPlaceKind::Point, {945, 460}}, {{4771}, {4772}}},
      {kNoPlace, {{4800, 4899}}},
      {TPlace{TPlaceKind::Point, {1011, 565}}, {{4900, 4906}, {4913, 4999}}},
      {TPlace{TPlaceKind::Point, {1011, 565}}, {{4912}}},
      {TPlace{TPlaceKind::Point, {1561, 167}}, {{5301, 5306}}},
      {kNoPlace, {{6300, 6304}, {6308, 6399}}},
      {TPlace{TPlaceKind::Point, {1372, 517}}, {{7120}}},
      {TPlace{TPlaceKind::Point, {1453, 393}}, {{7201}, {7202}}},
      {TPlace{TPlaceKind::Point, {345, 444}}, {{9001, 9099}}},
      {TPlace{TPlaceKind::Point, {271, 209}},
       {{9100, 9110}, {9116, 9124}, {9134}, {9136, 9150}, {9152, 9199}}},
      {TPlace{TPlaceKind::Point, {8, 254}}, {{9111, 9115}}},
      {TPlace{TPlaceKind::Point, {1016, 565}}, {{9125, 9129}}},
      {TPlace{TPlaceKind::Point, {427, 544}}, {{9130, 9133}}},
      {TPlace{TPlaceKind::Point, {468, -286}}, {{9135}}},
      {TPlace{TPlaceKind::Point, {360, 32}}, {{9200, 9299}}},
      {TPlace{TPlaceKind::Point, {296, 300}}, {{9301}, {9302}}},
      {kNoPlace,
       {{10100, 10102},
        {10110},
        {10111},
        {10200},
        {10201},
        {10300, 10311},
        {10400, 10404},
        {10646},
        {10647}}},
      {TPlace{TPlaceKind::Point, {527, 257}}, {{13001, 13019}, {13160, 13165}}},
      {TPlace{TPlaceKind::Point, {986, 60}}, {{13020, 13039}}},
      {TPlace{TPlaceKind::Point, {522, 577}}, {{13040, 13059}}},
      {TPlace{TPlaceKind::Point, {945, 456}}, {{13060, 13079}}},
      {TPlace{TPlaceKind::Point, {291, 275}}, {{13100, 13119}}},
      {TPlace{TPlaceKind::Point, {1322, 537}}, {{13120, 13139}}},
      {TPlace{TPlaceKind::Point, {1350, 760}}, {{13140, 13159}}},
      {TPlace{TPlaceKind::Point, {1383, 451}}, {{14001, 14059}}},
      {kNoPlace, {{15934}, {15951}}},
      {kNoPlace, {{17364, 17368}}},
      {kNoPlace, {{17369}, {17390, 17396}}},
      {kNoPlace, {{17397, 17401}}},
      {kNoPlace, {{21001}, {23101, 23146}}},
      {kNoPlace, {{21002}, {23201, 23246}}},
      {kNoPlace, {{21003}, {23301, 23346}}},
      {kNoPlace, {{21004}, {23401, 23446}}},
      {kNoPlace, {{21005}, {23501, 23546}}},
      {kNoPlace, {{21006}, {23601, 23646}}},
      {kNoPlace, {{21007}, {23701, 23746}}},
      {kNoPlace, {{21008}, {23801, 23846}}},
      {kNoPlace, {{21009}, {23901, 23946}}},
      {kNoPlace, {{22001}, {24101, 24144}}},
      {kNoPlace, {{22002}, {24201, 24244}}},
      {kNoPlace, {{22003}, {24301, 24344}}},
      {kNoPlace, {{22006}, {24601, 24644}}},
      {kNoPlace, {{23001, 23046}}},
      {kNoPlace, {{24001, 24044}}},
  };
  return changes;
}
const std::vector<TPlaceChange>& FoundChanges() {
  static const std::vector<TPlaceChange> changes = {
      {kNoPlace, {{78}}},
      {kNoPlace, {{111}}},
      {TPlace{TPlaceKind::Point, {1375, 338}}, {{118}}},
      {TPlace{TPlaceKind::Point, {16, 129}}, {{1700, 1799}}},
      {TPlace{TPlaceKind::Point, {522, 257}}, {{1800, 1819}, {1869}, {1890, 1899}}},
      {TPlace{TPlaceKind::Point, {522, 257}}, {{1870, 1889}}},
      {TPlace{TPlaceKind::Point, {1491, 201}}, {{2450}, {2465}, {2466}, {2493, 2495}}},
      {TPlace{TPlaceKind::Point, {1313, 264}}, {{2510}}},
      {TPlace{TPlaceKind::Point, {1004, 412}}, {{4406}, {4409}}},
      {TPlace{TPlaceKind::Point, {951, 347}}, {{4600, 4699}}},
      {TPlace{TPlaceKind::Point, {945, 460}}, {{4771}, {4772}}},
      {kNoPlace, {{4800, 4899}}},
      {TPlace{TPlaceKind::Point, {1011, 565}}, {{4900, 4906}, {4913, 4999}}},
      {TPlace{TPlaceKind::Point, {1011, 565}}, {{4912}}},
      {kNoPlace, {{6300, 6304}, {6308, 6399}}},
      {TPlace{TPlaceKind::Point, {1372, 517}}, {{7120}}},
      {TPlace{TPlaceKind::Point, {345, 444}}, {{9001, 9099}}},
      {TPlace{TPlaceKind::Point, {271, 209}},
       {{9100, 9110}, {9116, 9121}, {9123, 9139}, {9142, 9150}, {9152, 9199}}},
      {TPlace{TPlaceKind::Point, {8, 254}}, {{9111, 9115}}},
      {kHiddenPlace, {{9122}, {9140}, {9141}, {9501, 9521}, {9801, 9825}}},
      {TPlace{TPlaceKind::Point, {360, 32}}, {{9200, 9299}}},
      {TPlace{TPlaceKind::Point, {296, 300}}, {{9301}, {9302}}},
      {kNoPlace, {{10110}, {10111}, {10646}, {10647}}},
      {kNoPlace, {{13001, 13019}, {13160, 13165}}},
      {kNoPlace, {{16001, 16020}}},
      {kNoPlace, {{16021, 16040}}},
      {kNoPlace, {{16041, 16060}}},
  };
  return changes;
}
const std::vector<TPageLine>& GroundScenePages() {
  static const std::vector<TPageLine> lines = {
      {-1, kKeepRow, {{9352}, {9355}}},
      {0, -1, {{9000}, {9135}}},
      {0, 1, {{9125, 9133}, {9351}, {9354}}},
      {0, kKeepRow, {{6000}}},
      {1, kKeepRow, {{1000}, {2000}, {3000}, {4000}}},
      {2, -2, {{9151}, {9350}, {9353}}},
      {2, 0, {{7000}}},
      {2, 1, {{8000}}},
      {2, kKeepRow, {{5000}}},
      {3, 0, {{9802}, {9803}}},
      {3, 1, {{9804}, {9851, 9854}}},
  };
  return lines;
}
const std::vector<TPageLine>& OtherScenePages() {
  static const std::vector<TPageLine> lines = {
      {-1, 0, {{164}, {14220, 14272}, {16001, 16020}, {16041, 16060}}},
      {-1, kKeepRow, {{14101, 14142}, {16081, 16100}}},
      {0, -1, {{156}, {6450, 6452}, {6460, 6463}, {21009}, {23901, 23946}}},
      {0, 0, {{1368}, {1640}, {3822}, {5104}, {5105}, {13100, 13119}}},
      {0,
       1,
       {{163},
        {166},
        {3300, 3399},
        {3800, 3821},
        {3823, 3899},
        {4900, 4999},
        {9360, 9363},
        {14177, 14219},
        {15934},
        {15951},
        {16021, 16040},
        {22000}}},
      {0, kKeepRow, {{1100, 1252}, {1273},       {1274},         {1278, 1346},   {1348, 1350},
                     {1357, 1367}, {1369, 1399}, {1504},         {1700, 1799},   {1900, 1910},
                     {1915, 1919}, {1921, 1999}, {3500, 3599},   {3700, 3799},   {5100, 5103},
                     {5106, 5199}, {6100, 6449}, {6453, 6459},   {6464, 6499},   {9111, 9114},
                     {9301},       {9302},       {14000, 14099}, {14400, 14699}, {15935, 15950},
                     {21005},      {22002},      {23501, 23546}, {24201, 24244}}},
      {1, 0, {{15},          {17},         {108},          {112},          {131},
              {134},         {135},        {145},          {146},          {1356},
              {1405, 1412},  {1513, 1515}, {1517},         {1618, 1639},   {1911, 1914},
              {1920},        {2220},       {2224, 2227},   {2244, 2249},   {2308},
              {2469, 2472},  {2480},       {2900},         {2901},         {2950, 2953},
              {3215},        {3216},       {4111, 4114},   {8185},         {10112},
              {10113},       {10250},      {10515, 10517}, {13000, 13079}, {13160, 13165},
              {17364, 17368}}},
      {1, kKeepRow, {{16},           {20},           {22},           {25},           {26},
                     {29},           {30},           {36},           {37},           {40},
                     {41},           {46},           {47},           {50},           {51},
                     {56, 59},       {68},           {111},          {120},          {1400, 1404},
                     {1413, 1503},   {1505, 1512},   {1516},         {1518, 1617},   {1641, 1699},
                     {1800, 1869},   {1890, 1899},   {2100, 2219},   {2221, 2223},   {2228, 2243},
                     {2250, 2299},   {2700, 2799},   {3100, 3214},   {3217, 3299},   {3400, 3499},
                     {3600, 3650},   {3662, 3699},   {4203},         {4204},         {4211},
                     {9601, 9604},   {9606, 9609},   {9612},         {9613},         {9701, 9704},
                     {9712},         {9713},         {21000, 21003}, {23001, 23046}, {23101, 23146},
                     {23201, 23246}, {23301, 23346}, {24001, 24044}}},
      {2, -2, {{14144, 14176}, {15186, 15193}, {15298, 15325}, {15596}, {15597}, {16061, 16080}}},
      {2, -1, {{13166, 13185}, {22006}, {24601, 24644}}},
      {2,
       0,
       {{101},
        {110},
        {118},
        {1354},
        {1355},
        {3651, 3661},
        {4115},
        {4116},
        {5301, 5306},
        {7201},
        {7202},
        {11200, 11225},
        {13080, 13099},
        {13120, 13139},
        {17397, 17401},
        {21006},
        {21008},
        {23601, 23646},
        {23801, 23846}}},
      {2, 1, {{71},           {72},          {102, 107},     {117},        {130},
              {157, 161},     {1253, 1269},  {1271},         {1272},       {1351, 1353},
              {4751, 4772},   {8100, 8184},  {8186, 8199},   {8204, 8208}, {9122, 9124},
              {9140},         {9141},        {13140, 13159}, {21007},      {22003},
              {23701, 23746}, {24301, 24344}}},
      {2,
       kKeepRow,
       {{8},          {14},         {19},         {24},         {33},           {34},
        {44},         {45},         {54},         {55},         {60},           {142},
        {143},        {1275, 1277}, {1347},       {1870, 1889}, {2400, 2468},   {2473, 2479},
        {2481, 2483}, {2485, 2699}, {4100, 4110}, {4117, 4202}, {4205, 4210},   {4212, 4750},
        {4773, 4799}, {5200, 5299}, {7100, 7199}, {9605},       {9610},         {9611},
        {9705},       {9711},       {21004},      {22001},      {23401, 23446}, {24101, 24144}}},
      {3, 0, {{2887, 2889}, {17369}, {17390, 17396}}},
      {3, 1, {{66}, {9802, 9804}, {9851, 9854}, {10611, 10643}}},
      {3, kKeepRow, {{1270}, {2484}, {2800, 2886}, {2890, 2899}}},
  };
  return lines;
}

struct TOrigin {
  uint16_t Map;
  int32_t X;
  int32_t Y;
};
constexpr TOrigin kGroundOrigins[] = {
    {6000, 0, 0},         {1000, 12816, 0},     {2000, 25632, 0},      {5000, 38448, 0},
    {9802, 51264, 0},     {3000, 12816, 9600},  {4000, 25632, 9600},   {7000, 38448, 9600},
    {9803, 51264, 9600},  {8000, 38448, 19200}, {9351, 12816, 19200},  {9804, 51264, 19200},
    {9000, 12816, -9600}, {9151, 38448, -9600}, {9350, 38448, -19620}, {9352, -12816, 0},
};

// Ground pixels to world-map pixels.
constexpr long double kGroundScale = 0.0313L;
// Half the marker: the point is the marker's top left corner.
constexpr int32_t kMarkerCentre = 6;

int32_t GroundAxis(int32_t origin, int32_t v) {
  const long double product = static_cast<long double>(int64_t{origin} + v) * kGroundScale;
  return static_cast<int32_t>(std::trunc(product)) - kMarkerCentre;
}

// Every map number's place, resolved once from the lines, so that a lookup
// is one index whatever the map. The first line that holds a map wins, so
// lines are laid down last to first.
class TPlaceIndex {
 public:
  TPlace At(uint16_t map) const { return FPlaces[FIndex[map]]; }
  void LayDown(const std::vector<TMapRange>& maps, const TPlace& place) {
    FPlaces.push_back(place);
    const auto i = static_cast<uint16_t>(FPlaces.size() - 1);
    for (const TMapRange& r : maps)
      std::fill(FIndex.begin() + r.First, FIndex.begin() + r.Last + 1, i);
  }

 private:
  std::vector<TPlace> FPlaces{kNoPlace};
  std::array<uint16_t, 65536> FIndex{};
};

const TPlaceIndex& OwnPlaces() {
  static const auto index = [] {
    auto out = std::make_unique<TPlaceIndex>();
    const std::vector<TPlaceLine>& lines = PlaceLines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
      out->LayDown(line->Maps, TPlace{TPlaceKind::Point, line->Point});
    out->LayDown(HiddenPlaces(), kHiddenPlace);
    return out;
  }();
  return *index;
}

// The own places with a table's changes over them.
std::unique_ptr<TPlaceIndex> ChangedPlaces(const std::vector<TPlaceChange>& changes) {
  auto out = std::make_unique<TPlaceIndex>(OwnPlaces());
  for (auto c = changes.rbegin(); c != changes.rend(); ++c) out->LayDown(c->Maps, c->Place);
  return out;
}

TMapPoint Minus(TMapPoint p, int32_t h, int32_t c) {
  return {p.X - h, p.Y - c};
}

// Three maps of the ground kind stand apart from the ground.
std::optional<TMapPoint> DetachedGroundPoint(uint16_t map) {
  switch (map) {
    case 9353:
      return TMapPoint{1426, -521};
    case 9354:
      return TMapPoint{581, 860};
    case 9355:
      return TMapPoint{-372, 61};
    default:
      return std::nullopt;
  }
}

// The own marker on a 9xxx map of the ground kind (not 93xx or 98xx): most
// stand at fixed points, 9000 and 9151 by position.
TPlace NinesPlace(uint16_t map, int32_t x, int32_t y) {
  TPlace p{TPlaceKind::Point, {}};
  if (map == 9000 || map == 9151) p.Point = GroundPoint(map, x, y);
  const int32_t hundreds = map / 100;
  if (map >= 9001 && map <= 9020) p.Point = {345, 444};
  if (hundreds == 91 && map != 9151) p.Point = {271, 209};
  if (hundreds == 92) p.Point = {360, 32};
  if (map >= 9111 && map <= 9114) p.Point = {8, 254};
  if (map >= 9125 && map <= 9129) p.Point = {748, 800};
  if (map >= 9130 && map <= 9133) p.Point = {410, 866};
  if (map == 9122 || map == 9123 || map == 9140 || map == 9141) p = kHiddenPlace;
  if (map == 9135) p = TPlace{TPlaceKind::Point, {464, -286}};
  return p;
}

// A place as a screen point; a hidden one stays out of sight on every page.
std::optional<TMapPoint> ScreenPointOf(const TPlace& place, int32_t h, int32_t c) {
  switch (place.Kind) {
    case TPlaceKind::Point:
      return Minus(place.Point, h, c);
    case TPlaceKind::Hidden:
      return kHiddenScreenPoint;
    default:
      return std::nullopt;
  }
}

// The special point, which is already a screen point, replaces the table's.
std::optional<TMapPoint> WithSpecialPoint(std::optional<TMapPoint> point, uint16_t map, int32_t h,
                                          int32_t c) {
  TMapPoint special;
  if (GetSpecialMapPoint(map, h, c, special)) return special;
  return point;
}

}  // namespace

TMapPoint GroundOrigin(uint16_t map) {
  for (const TOrigin& o : kGroundOrigins)
    if (o.Map == map) return {o.X, o.Y};
  return {};
}

TMapPoint GroundPoint(uint16_t map, int32_t x, int32_t y) {
  const TMapPoint origin = GroundOrigin(map);
  return {GroundAxis(origin.X, x), GroundAxis(origin.Y, y)};
}

TPlace OwnPlaceOf(uint16_t map) {
  return OwnPlaces().At(map);
}

TPlace PartyPlaceOf(uint16_t map) {
  static const auto index = ChangedPlaces(PartyChanges());
  return index->At(map);
}

TPlace FoundPlaceOf(uint16_t map) {
  static const auto index = ChangedPlaces(FoundChanges());
  return index->At(map);
}

void ChoosePageFor(uint8_t sceneKind, uint16_t map, int32_t& col, int32_t& row) {
  const std::vector<TPageLine>& lines = sceneKind == 0 ? GroundScenePages() : OtherScenePages();
  for (const TPageLine& line : lines) {
    if (!AnyHolds(line.Maps, map)) continue;
    col = line.Col;
    if (line.Row != kKeepRow) row = line.Row;
    return;
  }
}

TMapPoint PageViewOffset(int32_t col, int32_t row) {
  const bool rowed = col >= 2 || (col == 0 && (row == -1 || row == 1));
  return {col * 400, rowed ? row * 300 : 0};
}

bool GetSpecialMapPoint(uint16_t map, int32_t h, int32_t c, TMapPoint& point) {
  if (map == 1368 || map == 1640 || (map >= 15935 && map <= 15950)) {
    point = {215 - h, 86 - c};
    return true;
  }
  if (map >= 16081 && map <= 16100) {
    point = {-250 - h, 110 - c};
    return true;
  }
  point = {};
  return false;
}

std::optional<TMapPoint> OwnMarkerScreenPoint(uint8_t sceneKind, uint16_t map, int32_t x, int32_t y,
                                              int32_t h, int32_t c) {
  if (sceneKind != 0) return WithSpecialPoint(ScreenPointOf(OwnPlaceOf(map), h, c), map, h, c);
  const int32_t hundreds = map / 100;
  if (map / 1000 == 9 && hundreds != 93 && hundreds != 98)
    return ScreenPointOf(NinesPlace(map, x, y), h, c);
  const TMapPoint point = DetachedGroundPoint(map).value_or(GroundPoint(map, x, y));
  return Minus(point, h, c);
}

std::optional<TMapPoint> PartyMarkerScreenPoint(uint16_t map, int32_t x, int32_t y, int32_t h,
                                                int32_t c) {
  std::optional<TMapPoint> point;
  if (map % 1000 == 0 || map == 9151 || map == 9350 || map == 9351 || map == 9352)
    point = Minus(GroundPoint(map, x, y), h, c);
  else if (auto detached = DetachedGroundPoint(map))
    point = Minus(*detached, h, c);
  else
    point = ScreenPointOf(PartyPlaceOf(map), h, c);
  return WithSpecialPoint(point, map, h, c);
}

std::optional<TMapPoint> FoundMarkerScreenPoint(uint16_t map, int32_t x, int32_t y, int32_t h,
                                                int32_t c) {
  // These multiples of 1000 are towns with a place of their own.
  const bool townThousand =
      map == 14000 || map == 21000 || map == 22000 || map == 23000 || map == 24000;
  std::optional<TMapPoint> point;
  if ((map % 1000 == 0 && !townThousand) || map == 9151)
    point = Minus(GroundPoint(map, x, y), h, c);
  else
    point = ScreenPointOf(FoundPlaceOf(map), h, c);
  point = WithSpecialPoint(point, map, h, c);
  if (point) *point = {point->X + 5, point->Y + 5};
  return point;
}
