#include "windows/map/world_map_places.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr TPlace kNone{};
constexpr TPlace kHidden{TPlaceKind::Hidden, {}};
constexpr TPlace Pt(int32_t x, int32_t y) {
  return TPlace{TPlaceKind::Point, {x, y}};
}

std::string Show(const TPlace& p) {
  if (p.Kind == TPlaceKind::None) return "none";
  if (p.Kind == TPlaceKind::Hidden) return "hidden";
  return "(" + std::to_string(p.Point.X) + ", " + std::to_string(p.Point.Y) + ")";
}

// The decimal product v x 0.0313 cut toward zero, from integers alone.
int32_t DecimalAxis(int32_t v) {
  const int64_t scaled = int64_t{std::abs(v)} * 313 / 10000;
  return static_cast<int32_t>(v < 0 ? -scaled : scaled);
}

TEST(WorldMapGround, ExtendedPrecisionDiffersFromDecimalOnlyAtThirtyAndSixtyThousand) {
  // Map 6000 lies at origin (0, 0), so x is the whole sum.
  int differing = 0;
  for (int32_t v = -70000; v <= 70000; ++v) {
    int32_t expected = DecimalAxis(v);
    // 0.0313 in extended precision lies just below the decimal value: the
    // products that are whole numbers in decimal fall one short.
    if (v == 30000 || v == 60000) expected -= 1;
    if (v == -30000 || v == -60000) expected += 1;
    const TMapPoint p = GroundPoint(6000, v, v);
    if (p.X != expected - 6 || p.Y != expected - 6) {
      ADD_FAILURE() << "sum " << v << " gives " << p.X << ", expected " << expected - 6;
      if (++differing > 5) break;
    }
  }
}

TEST(WorldMapGround, OriginsPlaceEachGroundMap) {
  struct Case {
    uint16_t map;
    int32_t x, y;
    TMapPoint expected;
  };
  const Case cases[] = {
      {1000, 1000, 2000, {426, 56}},
      {6000, 0, 0, {-6, -6}},
      {2000, 4368, 0, {932, -6}},  // 30000 x 0.0313 lands on 938, not 939
      {9000, 10000, 20000, {708, 319}},
      {9350, 0, 0, {1197, -620}},  // origin (38448, -19620)
      {9352, 0, 0, {-407, -6}},    // the one origin west of 0
      {9804, 0, 0, {1598, 594}},
      {3300, 1000, 1000, {25, 25}},  // not a ground map: origin (0, 0)
  };
  for (const Case& c : cases) EXPECT_EQ(GroundPoint(c.map, c.x, c.y), c.expected) << c.map;
}

TEST(WorldMapPlaces, OwnTableHasPointsHiddenMapsAndGaps) {
  const std::pair<uint16_t, TPlace> cases[] = {
      {8, Pt(1527, 62)},     {17396, Pt(1527, 62)}, {2830, Pt(1542, 57)}, {2831, Pt(1542, 57)},
      {2849, Pt(1542, 57)},  {5211, Pt(752, 850)},  {3300, Pt(611, 754)}, {3399, Pt(611, 754)},
      {24044, Pt(685, 579)}, {14220, Pt(-329, 58)}, {156, Pt(522, -184)}, {2450, kHidden},
      {2510, kHidden},       {10311, kHidden},      {10647, kHidden},     {0, kNone},
      {4000, kNone},         {9125, kNone},         {24045, kNone},       {65535, kNone},
  };
  for (const auto& [map, place] : cases)
    EXPECT_EQ(Show(OwnPlaceOf(map)), Show(place)) << "map " << map;
}

struct TChangeCase {
  uint16_t first, last;
  TPlace changed, own;
};

// Each line of the two change lists, by its first and its last map.
const TChangeCase kPartyCases[] = {
    {78, 78, kNone, Pt(1375, 338)},
    {111, 111, kNone, Pt(709, 346)},
    {118, 118, Pt(1375, 338), kNone},
    {1700, 1799, Pt(16, 129), Pt(7, 110)},
    {1800, 1899, Pt(522, 257), kNone},
    {1870, 1889, Pt(522, 257), Pt(1318, 87)},
    {2450, 2495, Pt(1491, 201), kHidden},
    {2510, 2510, Pt(1313, 264), kHidden},
    {4406, 4409, Pt(1004, 412), kHidden},
    {4600, 4699, Pt(951, 347), kNone},
    {4771, 4772, Pt(945, 460), Pt(1345, 760)},
    {4800, 4899, kNone, Pt(951, 347)},
    {4900, 4999, Pt(1011, 565), Pt(748, 800)},
    {4912, 4912, Pt(1011, 565), kHidden},
    {5301, 5306, Pt(1561, 167), Pt(1556, 167)},
    {6300, 6399, kNone, Pt(82, 282)},
    {7120, 7120, Pt(1372, 517), kHidden},
    {7201, 7202, Pt(1453, 393), Pt(1448, 393)},
    {9001, 9099, Pt(345, 444), kNone},
    {9100, 9199, Pt(271, 209), kNone},
    {9111, 9115, Pt(8, 254), kNone},
    {9125, 9129, Pt(1016, 565), kNone},
    {9130, 9133, Pt(427, 544), kNone},
    {9135, 9135, Pt(468, -286), kNone},
    {9200, 9299, Pt(360, 32), kNone},
    {9301, 9302, Pt(296, 300), kNone},
    {10100, 10647, kNone, kHidden},
    {13001, 13165, Pt(527, 257), Pt(522, 257)},
    {13020, 13039, Pt(986, 60), Pt(981, 60)},
    {13040, 13059, Pt(522, 577), Pt(517, 577)},
    {13060, 13079, Pt(945, 456), Pt(940, 456)},
    {13100, 13119, Pt(291, 275), Pt(286, 275)},
    {13120, 13139, Pt(1322, 537), Pt(1317, 537)},
    {13140, 13159, Pt(1350, 760), Pt(1345, 760)},
    {14001, 14059, Pt(1383, 451), Pt(1378, 451)},
    {15934, 15951, kNone, Pt(628, 749)},
    {17364, 17368, kNone, Pt(873, 180)},
    {17369, 17396, kNone, Pt(1527, 62)},
    {17397, 17401, kNone, Pt(1302, 261)},
    {21001, 23146, kNone, Pt(977, 76)},
    {21002, 23246, kNone, Pt(731, 454)},
    {21003, 23346, kNone, Pt(1033, 411)},
    {21004, 23446, kNone, Pt(1370, 215)},
    {21005, 23546, kNone, Pt(296, 255)},
    {21006, 23646, kNone, Pt(1472, 532)},
    {21007, 23746, kNone, Pt(1237, 701)},
    {21008, 23846, kNone, Pt(1545, 333)},
    {21009, 23946, kNone, Pt(671, -19)},
    {22001, 24144, kNone, Pt(1591, 122)},
    {22002, 24244, kNone, Pt(103, 60)},
    {22003, 24344, kNone, Pt(1505, 708)},
    {22006, 24644, kNone, Pt(1390, -175)},
    {23001, 23046, kNone, Pt(618, 92)},
    {24001, 24044, kNone, Pt(685, 579)},
};
const TChangeCase kFoundCases[] = {
    {78, 78, kNone, Pt(1375, 338)},
    {111, 111, kNone, Pt(709, 346)},
    {118, 118, Pt(1375, 338), kNone},
    {1700, 1799, Pt(16, 129), Pt(7, 110)},
    {1800, 1899, Pt(522, 257), kNone},
    {1870, 1889, Pt(522, 257), Pt(1318, 87)},
    {2450, 2495, Pt(1491, 201), kHidden},
    {2510, 2510, Pt(1313, 264), kHidden},
    {4406, 4409, Pt(1004, 412), kHidden},
    {4600, 4699, Pt(951, 347), kNone},
    {4771, 4772, Pt(945, 460), Pt(1345, 760)},
    {4800, 4899, kNone, Pt(951, 347)},
    {4900, 4999, Pt(1011, 565), Pt(748, 800)},
    {4912, 4912, Pt(1011, 565), kHidden},
    {6300, 6399, kNone, Pt(82, 282)},
    {7120, 7120, Pt(1372, 517), kHidden},
    {9001, 9099, Pt(345, 444), kNone},
    {9100, 9199, Pt(271, 209), kNone},
    {9111, 9115, Pt(8, 254), kNone},
    {9122, 9825, kHidden, kNone},
    {9200, 9299, Pt(360, 32), kNone},
    {9301, 9302, Pt(296, 300), kNone},
    {10110, 10647, kNone, kHidden},
    {13001, 13165, kNone, Pt(522, 257)},
    {16001, 16020, kNone, Pt(-210, 106)},
    {16021, 16040, kNone, Pt(790, 720)},
    {16041, 16060, kNone, Pt(-344, 289)},
};

TEST(WorldMapPlaces, PartyTableChangesTheListedMapsOnly) {
  for (const TChangeCase& c : kPartyCases)
    for (uint16_t map : {c.first, c.last}) {
      EXPECT_EQ(Show(PartyPlaceOf(map)), Show(c.changed)) << "map " << map;
      EXPECT_EQ(Show(OwnPlaceOf(map)), Show(c.own)) << "map " << map;
    }
  // Maps that no change lists keep the own table's place.
  EXPECT_EQ(Show(PartyPlaceOf(3300)), Show(Pt(611, 754)));
  EXPECT_EQ(Show(PartyPlaceOf(4800 - 1)), Show(Pt(945, 460)));
}

TEST(WorldMapPlaces, FoundTableChangesTheListedMapsOnly) {
  for (const TChangeCase& c : kFoundCases)
    for (uint16_t map : {c.first, c.last}) {
      EXPECT_EQ(Show(FoundPlaceOf(map)), Show(c.changed)) << "map " << map;
      EXPECT_EQ(Show(OwnPlaceOf(map)), Show(c.own)) << "map " << map;
    }
  // The found table keeps the hidden maps that it does not change.
  EXPECT_EQ(Show(FoundPlaceOf(10100)), Show(kHidden));
  EXPECT_EQ(Show(FoundPlaceOf(5301)), Show(Pt(1556, 167)));
}

TEST(WorldMapPages, ChoosePageByKindKeepsRowOrBothForUnlistedMaps) {
  struct Case {
    uint8_t kind;
    uint16_t map;
    int32_t col, row;  // expected, from (7, 7)
  };
  const Case cases[] = {
      {0, 9352, -1, 7},  {0, 9000, 0, -1},  {0, 9133, 0, 1},  {0, 6000, 0, 7},  {0, 4000, 1, 7},
      {0, 9353, 2, -2},  {0, 7000, 2, 0},   {0, 8000, 2, 1},  {0, 5000, 2, 7},  {0, 9803, 3, 0},
      {0, 9854, 3, 1},   {0, 3300, 7, 7},   {1, 3300, 0, 1},  {1, 164, -1, 0},  {1, 16081, -1, 7},
      {1, 23946, 0, -1}, {1, 1640, 0, 0},   {1, 1369, 0, 7},  {1, 17368, 1, 0}, {1, 24044, 1, 7},
      {1, 16080, 2, -2}, {1, 24644, 2, -1}, {1, 23846, 2, 0}, {1, 24344, 2, 1}, {1, 24144, 2, 7},
      {1, 17396, 3, 0},  {1, 10643, 3, 1},  {1, 2899, 3, 7},  {8, 9000, 7, 7},  {6, 1640, 0, 0},
      {1, 6000, 7, 7},
  };
  for (const Case& c : cases) {
    int32_t col = 7, row = 7;
    ChoosePageFor(c.kind, c.map, col, row);
    EXPECT_EQ(std::make_pair(col, row), std::make_pair(c.col, c.row))
        << "kind " << int(c.kind) << " map " << c.map;
  }
}

TEST(WorldMapPages, ViewOffsetUsesTheRowOnlyWhereThePagesStack) {
  EXPECT_EQ(PageViewOffset(0, -1), (TMapPoint{0, -300}));
  EXPECT_EQ(PageViewOffset(0, 1), (TMapPoint{0, 300}));
  EXPECT_EQ(PageViewOffset(-1, 1), (TMapPoint{-400, 0}));
  EXPECT_EQ(PageViewOffset(1, -2), (TMapPoint{400, 0}));
  EXPECT_EQ(PageViewOffset(2, -2), (TMapPoint{800, -600}));
  EXPECT_EQ(PageViewOffset(3, 1), (TMapPoint{1200, 300}));
}

TEST(WorldMapMarkers, SpecialPointsAreScreenPoints) {
  TMapPoint p{1, 1};
  EXPECT_TRUE(GetSpecialMapPoint(1640, 400, 300, p));
  EXPECT_EQ(p, (TMapPoint{-185, -214}));
  EXPECT_TRUE(GetSpecialMapPoint(16100, 0, 0, p));
  EXPECT_EQ(p, (TMapPoint{-250, 110}));
  EXPECT_FALSE(GetSpecialMapPoint(15934, 0, 0, p));
  EXPECT_EQ(p, (TMapPoint{0, 0}));
  EXPECT_TRUE(GetSpecialMapPoint(15940, 10, 20, p));
  EXPECT_EQ(p, (TMapPoint{205, 66}));
  p = TMapPoint{1, 1};
  EXPECT_FALSE(GetSpecialMapPoint(16101, 10, 20, p));
  EXPECT_EQ(p, (TMapPoint{0, 0}));
}

TEST(WorldMapMarkers, OwnMarkerOnGroundAndElementScenes) {
  // Ground kind: by position, the 9xxx maps at fixed points.
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9000, 10000, 20000, 0, -300), (TMapPoint{708, 619}));
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9050, 10000, 20000, 0, 0), (TMapPoint{0, 0}));
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9125, 0, 0, 0, 300), (TMapPoint{748, 500}));
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9112, 0, 0, 0, 0), (TMapPoint{8, 254}));
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9151, 0, 0, 800, -600), (TMapPoint{397, 294}));
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9135, 0, 0, 0, -300), (TMapPoint{464, 14}));
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9122, 0, 0, 800, 300), kHiddenScreenPoint);
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9354, 0, 0, 0, 300), (TMapPoint{581, 560}));
  // 93xx and 98xx maps are ground maps by position.
  EXPECT_EQ(OwnMarkerScreenPoint(0, 9802, 0, 0, 1200, 0), (TMapPoint{398, -6}));
  // Element scenes: the table, hidden maps out of sight, special points.
  EXPECT_EQ(OwnMarkerScreenPoint(1, 3300, 5, 5, 0, 300), (TMapPoint{611, 454}));
  EXPECT_EQ(OwnMarkerScreenPoint(1, 2450, 5, 5, 400, 0), kHiddenScreenPoint);
  EXPECT_EQ(OwnMarkerScreenPoint(1, 1640, 5, 5, 0, 0), (TMapPoint{215, 86}));
  EXPECT_EQ(OwnMarkerScreenPoint(1, 9125, 5, 5, 0, 0), std::nullopt);
}

TEST(WorldMapMarkers, PartyAndFoundMarkersUseTheirOwnRules) {
  // A party member on 9125 stands apart from the own marker there.
  EXPECT_EQ(PartyMarkerScreenPoint(9125, 0, 0, 0, 300), (TMapPoint{1016, 265}));
  // Multiples of 1000 are placed by position, 21000 from origin (0, 0).
  EXPECT_EQ(PartyMarkerScreenPoint(21000, 1000, 1000, 0, 0), (TMapPoint{25, 25}));
  EXPECT_EQ(PartyMarkerScreenPoint(9350, 0, 0, 800, -600), (TMapPoint{397, -20}));
  EXPECT_EQ(PartyMarkerScreenPoint(9353, 7, 7, 0, 0), (TMapPoint{1426, -521}));
  EXPECT_EQ(PartyMarkerScreenPoint(15940, 0, 0, 0, 0), (TMapPoint{215, 86}));
  EXPECT_EQ(PartyMarkerScreenPoint(78, 0, 0, 0, 0), std::nullopt);
  // Found: the town thousands keep their place; the frame is set in by 5.
  EXPECT_EQ(FoundMarkerScreenPoint(21000, 1000, 1000, 0, 0), (TMapPoint{623, 97}));
  EXPECT_EQ(FoundMarkerScreenPoint(9000, 10000, 20000, 0, -300), (TMapPoint{713, 624}));
  EXPECT_EQ(FoundMarkerScreenPoint(9140, 0, 0, 0, 0), (TMapPoint{-1995, -1995}));
  EXPECT_EQ(FoundMarkerScreenPoint(13001, 0, 0, 0, 0), std::nullopt);
  EXPECT_EQ(FoundMarkerScreenPoint(9353, 0, 0, 0, 0), std::nullopt);
}

}  // namespace
