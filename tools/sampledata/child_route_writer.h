#pragma once
// The children's walking routes: "dat\ChildLine.dat" (a 16-bit count, then
// 86-byte lines: line, map key, city map, 20 points, a tail byte) and
// "dat\CityChild.dat" (a 16-bit count of cities, then 100 points of 8
// bytes per city: map, x, y). The sample town (map 3300, city 33) walks the
// city row 3; its kids take the route code 3300.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct TChildLineRow {
  uint8_t Line = 0;
  uint16_t MapNo = 0;
  uint16_t CityMap = 0;
  std::vector<std::pair<uint16_t, uint16_t>> Points;  // at most 20; the rest stay 0
};

struct TCityPointRow {
  int32_t MapNo = 0;
  int16_t X = 0, Y = 0;
};

std::string ChildLineBytes(const std::vector<TChildLineRow>& lines);
// One entry per city, each at most 100 points (the rest stay empty).
std::string CityChildBytes(const std::vector<std::vector<TCityPointRow>>& cities);

// The sample lines and cities.
const std::vector<TChildLineRow>& SampleChildLines();
const std::vector<std::vector<TCityPointRow>>& SampleCityRows();
// The town's row and the route code its kids walk.
constexpr int kTownKidRow = 3;
constexpr uint16_t kTownKidRoute = 3300;

// Writes both files under root/dat.
void WriteChildRoutes(const std::string& root);

}  // namespace sampledata
