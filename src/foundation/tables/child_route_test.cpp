// The children's route tables: lines by route code, the cities' routes,
// and how far a child has walked after some seconds.
#include "foundation/tables/child_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sampledata/child_route_writer.h"

namespace {

void PutU16At(std::string& b, size_t at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}

// One 86-byte line as the file's table lays it out: line at 0, map at 1,
// extra at 3, 20 points (x, y) from 5, tail at 85. Point k is (base + k,
// 2 x (base + k)).
std::string LineBytes(uint8_t line, uint16_t map, uint16_t extra, uint16_t base, uint8_t tail) {
  std::string r(86, '\0');
  r[0] = static_cast<char>(line);
  PutU16At(r, 1, map);
  PutU16At(r, 3, extra);
  for (size_t k = 0; k < 20; ++k) {
    PutU16At(r, 5 + 4 * k, static_cast<uint16_t>(base + k));
    PutU16At(r, 7 + 4 * k, static_cast<uint16_t>(2 * (base + k)));
  }
  r[85] = static_cast<char>(tail);
  return r;
}

std::string Counted(uint16_t n, const std::string& records) {
  std::string b(2, '\0');
  PutU16At(b, 0, n);
  return b + records;
}

TEST(ChildRoute, LinesAreFoundByCodeAndWalkedBackwardsUnlessTheDigitIsOne) {
  TChild_Route t;
  t.ParseRoutes(Counted(3, LineBytes(4, 5000, 1, 100, 9) + LineBytes(4, 6000, 3300, 200, 7) +
                               LineBytes(5, 9852, 0, 300, 0)));
  ASSERT_EQ(t.RouteCount(), 3);

  const TChildWalkRoute back = t.GetRoute(642);
  EXPECT_EQ(back.MapNo, 6000);
  EXPECT_EQ(back.Line, 4);
  EXPECT_EQ(back.Extra, 3300);
  EXPECT_EQ(back.Tail, 7);
  EXPECT_EQ(back.Direction, 2);
  EXPECT_EQ(back.Points[0].X, 219);
  EXPECT_EQ(back.Points[0].Y, 438);
  EXPECT_EQ(back.Points[19].X, 200);

  const TChildWalkRoute fwd = t.GetRoute(641);
  EXPECT_EQ(fwd.Points[0].X, 200);
  EXPECT_EQ(fwd.Direction, 1);

  // The special codes walk map 9852 with the line in the tens.
  const TChildWalkRoute special = t.GetRoute(9851);
  EXPECT_EQ(special.MapNo, 9852);
  EXPECT_EQ(special.Points[0].X, 300);
  EXPECT_EQ(special.Direction, 1);

  // No such line: all zero.
  const TChildWalkRoute none = t.GetRoute(611);
  EXPECT_EQ(none.MapNo, 0);
  EXPECT_EQ(none.Points[5].X, 0);
  EXPECT_EQ(none.Direction, 0);
}

TEST(ChildRoute, CitiesGiveTheirThreeRoutes) {
  struct Case {
    uint16_t code;
    uint16_t first;
    int16_t second, third;
  };
  const Case cases[] = {{1000, 121, 642, 691},    {9351, 311, 312, 371}, {9355, 631, 632, 691},
                        {9852, 9811, 9812, 9851}, {1234, 0, 0, 0},       {0, 0, 0, 0}};
  for (const Case& c : cases) {
    uint16_t code = c.code;
    int16_t second = -1, third = -1;
    TChild_Route::GetCityRoutes(code, second, third);
    EXPECT_EQ(code, c.first) << c.code;
    EXPECT_EQ(second, c.second) << c.code;
    EXPECT_EQ(third, c.third) << c.code;
  }
}

// One city of 100 points of 8 bytes: map (int32), x, y.
std::string CityBytes(const std::vector<std::array<int32_t, 3>>& points) {
  std::string r(800, '\0');
  for (size_t k = 0; k < points.size(); ++k) {
    const uint32_t map = static_cast<uint32_t>(points[k][0]);
    for (int i = 0; i < 4; ++i) r[8 * k + i] = static_cast<char>((map >> (8 * i)) & 0xFF);
    PutU16At(r, 8 * k + 4, static_cast<uint16_t>(points[k][1]));
    PutU16At(r, 8 * k + 6, static_cast<uint16_t>(points[k][2]));
  }
  return r;
}

TEST(ChildRoute, CityRowsKeepUsedPointsAndCountNoDistanceAcrossMaps) {
  TChild_Route t;
  std::string cities;
  // City 0: a point with no x and one with no map are left out; a map
  // change between points 1 and 2 (500 px apart) counts nothing.
  cities += CityBytes({{1300, 100, 100},
                       {1300, 0, 50},
                       {0, 300, 100},
                       {1300, 230, 100},
                       {1301, 730, 100},
                       {1301, 860, 100},
                       {1301, 1120, 100}});
  for (int c = 1; c < 6; ++c) cities += CityBytes({{2800, 10, 10}, {2800, 20, 10}});
  t.ParseCities(Counted(6, cities));
  ASSERT_EQ(t.CityCount(), 6);
  ASSERT_EQ(t.CityRow(0).size(), 5u);
  EXPECT_EQ(t.CityRow(0)[1].X, 230);
  EXPECT_EQ(t.CityRow(0)[2].X, 730);
  EXPECT_TRUE(t.CityRow(5).empty()) << "cities past the fifth keep no row";

  struct Case {
    uint8_t seconds, index;
  };
  // Distances 130, 0, 130, 260: walked 130, 130, 260, 520.
  const Case cases[] = {{0, 1}, {1, 3}, {2, 4}, {3, 4}, {4, 4}, {200, 4}};
  for (const Case& c : cases) {
    uint8_t found = 0, index = 99;
    t.FindCityPointAt(0, c.seconds, found, index);
    EXPECT_EQ(found, 1) << int(c.seconds);
    EXPECT_EQ(index, c.index) << int(c.seconds);
  }
  uint8_t found = 9, index = 9;
  t.FindCityPointAt(5, 1, found, index);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(index, 0);
  t.FindCityPointAt(6, 1, found, index);
  EXPECT_EQ(found, 0);
}

TEST(ChildRoute, RoutePointsAfterSeconds) {
  TChild_Route t;
  // Points 130 apart along x.
  std::string line(86, '\0');
  line[0] = 1;
  PutU16At(line, 1, 3000);
  for (size_t k = 0; k < 20; ++k) PutU16At(line, 5 + 4 * k, static_cast<uint16_t>(100 + 130 * k));
  t.ParseRoutes(Counted(1, line));
  uint8_t found = 9, index = 9;
  t.FindRoutePointAt(311, 0, found, index);
  EXPECT_EQ(found, 0) << "no seconds, no point";
  EXPECT_EQ(index, 0);
  t.FindRoutePointAt(311, 3, found, index);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(index, 4);
  t.FindRoutePointAt(311, 200, found, index);
  EXPECT_EQ(index, 19) << "past the end: the last waypoint";
  t.FindRoutePointAt(321, 3, found, index);
  EXPECT_EQ(found, 0);
}

TEST(ChildRoute, ShortAndOverclaimingFilesKeepTheirWholeRecords) {
  TChild_Route t;
  t.ParseRoutes(std::string(1, '\x05'));
  EXPECT_EQ(t.RouteCount(), 0);
  // Two claimed, one and a half present.
  std::string two = Counted(2, LineBytes(1, 3000, 0, 10, 0) + LineBytes(2, 3000, 0, 10, 0));
  two.resize(two.size() - 40);
  t.ParseRoutes(two);
  EXPECT_EQ(t.RouteCount(), 1);
  t.ParseCities(Counted(300, CityBytes({{1300, 5, 5}})));
  EXPECT_EQ(t.CityCount(), 1);
  // A table of more than 256 cities lies outside the format: the first 256
  // are kept.
  std::string many(2 + 300 * 800, '\0');
  PutU16At(many, 0, 300);
  t.ParseCities(many);
  EXPECT_EQ(t.CityCount(), 256);
  t.ParseCities(std::string());
  EXPECT_EQ(t.CityCount(), 0);
}

TEST(ChildRoute, TheSampleWriterLaysOutTheTablesFigures) {
  sampledata::TChildLineRow row{4, 6000, 3300, {}};
  for (uint16_t k = 0; k < 20; ++k)
    row.Points.emplace_back(static_cast<uint16_t>(200 + k), static_cast<uint16_t>(2 * (200 + k)));
  std::string expected = Counted(1, LineBytes(4, 6000, 3300, 200, 0));
  EXPECT_EQ(sampledata::ChildLineBytes({row}), expected);
  EXPECT_EQ(sampledata::CityChildBytes({{{1300, 100, 100}, {1300, 230, 100}}}),
            Counted(1, CityBytes({{1300, 100, 100}, {1300, 230, 100}})));
}

}  // namespace
