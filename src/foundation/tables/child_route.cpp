#include "foundation/tables/child_route.h"

#include <algorithm>
#include <cmath>

#include "foundation/files/program_logs.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

TChild_Route* qel_ChildRoute = nullptr;

namespace {

// How many whole records of `size` bytes follow the 16-bit count.
size_t CountedWholeRecords(const std::string& bytes, size_t size, const char* file) {
  if (bytes.size() < 2) return 0;
  const size_t wanted = lebytes::U16(lebytes::Bytes(bytes), 0);
  const size_t present = (bytes.size() - 2) / size;
  if (present < wanted)
    WriteErrorLogLine(std::string(file) + ": count " + std::to_string(wanted) + " but " +
                      std::to_string(present) + " records");
  return std::min(wanted, present);
}

// The straight distance between two points, to the nearest whole number
// (halves to the even neighbour).
int32_t PointDistance(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1) {
  const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
  return static_cast<int32_t>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
}

constexpr int32_t kChildUnitsPerSecond = 130;
constexpr size_t kMaxCities = 256;

}  // namespace

void TChild_Route::LoadFromFiles(const std::string& routeFile, const std::string& cityFile) {
  std::string bytes;
  FRoutes.clear();
  const std::string routes = plat::ResolvePath(routeFile), cities = plat::ResolvePath(cityFile);
  if (plat::FileExists(routes) && plat::ReadWholeFile(routes, bytes)) ParseRoutes(bytes);
  bytes.clear();
  FCityCount = 0;
  for (auto& row : FCityLists) row.clear();
  if (plat::FileExists(cities) && plat::ReadWholeFile(cities, bytes)) ParseCities(bytes);
}

void TChild_Route::ParseRoutes(const std::string& bytes) {
  FRoutes.clear();
  const size_t n = CountedWholeRecords(bytes, kChildRouteRecordSize, "ChildLine.dat");
  const uint8_t* p = lebytes::Bytes(bytes);
  FRoutes.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 2 + i * kChildRouteRecordSize;
    TChildWalkRoute r;
    r.Line = p[at];
    r.MapNo = lebytes::U16(p, at + 1);
    r.Extra = lebytes::U16(p, at + 3);
    for (size_t k = 0; k < kChildRoutePoints; ++k)
      r.Points[k] = {lebytes::U16(p, at + 5 + 4 * k), lebytes::U16(p, at + 7 + 4 * k)};
    r.Tail = p[at + 85];
    FRoutes.push_back(r);
  }
}

void TChild_Route::ParseCities(const std::string& bytes) {
  for (auto& row : FCityLists) row.clear();
  const size_t cityBytes = kCityPointSize * kCityPointsPerCity;
  // City indexes are bytes: a longer table is outside the format, and only
  // its first 256 cities can ever be asked for.
  FCityCount = static_cast<int>(
      std::min<size_t>(CountedWholeRecords(bytes, cityBytes, "CityChild.dat"), kMaxCities));
  const uint8_t* p = lebytes::Bytes(bytes);
  for (int c = 0; c < FCityCount; ++c)
    for (int k = 0; k < kCityPointsPerCity; ++k) {
      const size_t at = 2 + static_cast<size_t>(c) * cityBytes + static_cast<size_t>(k) * 8;
      TCityPoint pt{lebytes::I32(p, at), static_cast<int16_t>(lebytes::U16(p, at + 4)),
                    static_cast<int16_t>(lebytes::U16(p, at + 6))};
      if (c < kCityRows && pt.MapNo != 0 && pt.X != 0)
        FCityLists[static_cast<size_t>(c)].push_back(pt);
    }
}

const std::vector<TCityPoint>& TChild_Route::CityRow(int row) const {
  static const std::vector<TCityPoint> kNone;
  return row >= 0 && row < kCityRows ? FCityLists[static_cast<size_t>(row)] : kNone;
}

const TChildWalkRoute* TChild_Route::FindLine(int16_t code, uint8_t& direction) const {
  const int32_t c = static_cast<uint16_t>(code);
  int32_t map = 0, line = 0;
  if (c == 9811 || c == 9812 || c == 9851 || c == 9852) {
    map = 9852;
    line = (c % 100) / 10;
  } else {
    map = (c / 100) * 1000;
    line = (c / 10) % 10;
  }
  direction = static_cast<uint8_t>(c % 10);
  for (const TChildWalkRoute& r : FRoutes)
    if (r.MapNo == map && r.Line == line) return &r;
  return nullptr;
}

TChildWalkRoute TChild_Route::GetRoute(int16_t code) const {
  uint8_t direction = 0;
  const TChildWalkRoute* r = FindLine(code, direction);
  if (!r) return {};
  TChildWalkRoute out = *r;
  if (direction != 1) std::reverse(out.Points.begin(), out.Points.end());
  out.Direction = direction;
  return out;
}

void TChild_Route::GetCityRoutes(uint16_t& code, int16_t& second, int16_t& third) {
  struct Row {
    uint16_t Codes[4];
    int16_t Routes[3];
  };
  static constexpr Row kRows[] = {
      {{1000}, {121, 642, 691}},
      {{2000}, {241, 521, 551}},
      {{3000, 9351}, {311, 312, 371}},
      {{4000}, {421, 342, 371}},
      {{5000, 9151, 9350, 9353}, {531, 532, 551}},
      {{6000, 9352, 9354, 9355}, {631, 632, 691}},
      {{7000}, {731, 811, 861}},
      {{8000}, {821, 822, 861}},
      {{9000}, {931, 112, 691}},
      {{9852}, {9811, 9812, 9851}},
  };
  for (const Row& row : kRows)
    for (uint16_t c : row.Codes)
      if (c != 0 && c == code) {
        code = static_cast<uint16_t>(row.Routes[0]);
        second = row.Routes[1];
        third = row.Routes[2];
        return;
      }
  code = 0;
  second = third = 0;
}

void TChild_Route::FindCityPointAt(uint8_t city, uint8_t seconds, uint8_t& found,
                                   uint8_t& index) const {
  index = 0;
  found = 0;
  if (city >= FCityCount || city >= kCityRows) return;
  const std::vector<TCityPoint>& row = FCityLists[city];
  // A row with no point has no point to be at.
  if (row.empty()) return;
  found = 1;
  index = static_cast<uint8_t>(std::min<size_t>(row.size() - 1, 255));
  int32_t total = 0;
  for (size_t i = 0; i + 1 < row.size(); ++i) {
    if (row[i].MapNo == row[i + 1].MapNo)
      total +=
          PointDistance(static_cast<uint16_t>(row[i].X), static_cast<uint16_t>(row[i].Y),
                        static_cast<uint16_t>(row[i + 1].X), static_cast<uint16_t>(row[i + 1].Y));
    if (total / kChildUnitsPerSecond > seconds) {
      index = static_cast<uint8_t>(std::min<size_t>(i + 1, 255));
      return;
    }
  }
}

void TChild_Route::FindRoutePointAt(int16_t code, uint8_t seconds, uint8_t& found,
                                    uint8_t& index) const {
  index = 0;
  found = 0;
  if (seconds == 0) return;
  const TChildWalkRoute r = GetRoute(code);
  uint8_t direction = 0;
  if (!FindLine(code, direction)) return;
  found = 1;
  index = kChildRoutePoints - 1;
  int32_t total = 0;
  for (size_t i = 0; i + 1 < kChildRoutePoints; ++i) {
    total += PointDistance(r.Points[i].X, r.Points[i].Y, r.Points[i + 1].X, r.Points[i + 1].Y);
    if (total / kChildUnitsPerSecond > seconds) {
      index = static_cast<uint8_t>(i + 1);
      return;
    }
  }
}
