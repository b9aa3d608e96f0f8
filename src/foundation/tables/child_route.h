#pragma once
// The children's walking routes: the 20-point lines of "dat\ChildLine.dat"
// addressed by route codes, and the rows of city points of
// "dat\CityChild.dat". A child walks 130 units a second, so the point a
// child has reached follows from the seconds since it set off.
//
// Route code: decimal digits M L D: city M (code div 100, map M x 1000),
// line L, direction D (1 forwards, anything else backwards). The codes 9811,
// 9812, 9851 and 9852 walk map 9852.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kChildRouteRecordSize = 86;
constexpr size_t kCityPointSize = 8;
constexpr int kCityPointsPerCity = 100;
constexpr int kChildRoutePoints = 20;
constexpr int kCityRows = 5;

struct TChildRoutePoint {
  uint16_t X = 0, Y = 0;
};

// One line of the route file, or a route result (the points in walking
// order, with the direction digit of the code that chose it).
struct TChildWalkRoute {
  uint8_t Line = 0;
  uint16_t MapNo = 0;  // the route's map key (city x 1000, or 9852)
  uint16_t Extra = 0;  // the city map the line belongs to (1300, 2800, ...)
  std::array<TChildRoutePoint, kChildRoutePoints> Points{};
  uint8_t Tail = 0;
  uint8_t Direction = 0;
};

struct TCityPoint {
  int32_t MapNo = 0;
  int16_t X = 0, Y = 0;
};

class TChild_Route {
 public:
  // Reads both files; a missing or unreadable file leaves its table empty.
  void LoadFromFiles(const std::string& routeFile, const std::string& cityFile);
  // The files' bytes. Records past the end of the bytes are left out (a
  // count larger than the file holds keeps the whole records there).
  void ParseRoutes(const std::string& bytes);
  void ParseCities(const std::string& bytes);

  // All zero when the code names no line.
  TChildWalkRoute GetRoute(int16_t code) const;
  // The city's three route codes: code is replaced by the first.
  static void GetCityRoutes(uint16_t& code, int16_t& second, int16_t& third);
  // The point of the city's row reached after `seconds`.
  void FindCityPointAt(uint8_t city, uint8_t seconds, uint8_t& found, uint8_t& index) const;
  // The waypoint of the route reached after `seconds`.
  void FindRoutePointAt(int16_t code, uint8_t seconds, uint8_t& found, uint8_t& index) const;

  int RouteCount() const { return static_cast<int>(FRoutes.size()); }
  int CityCount() const { return FCityCount; }
  // The used points of row 0..4 in file order; empty for any other row.
  const std::vector<TCityPoint>& CityRow(int row) const;

 private:
  const TChildWalkRoute* FindLine(int16_t code, uint8_t& direction) const;
  std::vector<TChildWalkRoute> FRoutes;
  int FCityCount = 0;
  std::array<std::vector<TCityPoint>, kCityRows> FCityLists;
};

// Made by the scene controller for the game stage; null outside it.
extern TChild_Route* qel_ChildRoute;
