// Arbitrary bytes as both route files ("dat\ChildLine.dat" and
// "dat\CityChild.dat"), then the lookups for route codes and seconds taken
// from the input: no read past the bytes, indexes inside their lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/child_route.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TChild_Route t;
  t.ParseRoutes(bytes);
  t.ParseCities(bytes);
  if (static_cast<size_t>(t.RouteCount()) * 86 + 2 > size + 86) std::abort();
  for (size_t i = 0; i + 3 <= size && i < 48; i += 3) {
    const int16_t code = static_cast<int16_t>(data[i] | data[i + 1] << 8);
    const uint8_t seconds = data[i + 2];
    const TChildWalkRoute r = t.GetRoute(code);
    (void)r;
    uint8_t found = 0, index = 0;
    t.FindRoutePointAt(code, seconds, found, index);
    if (found && index >= kChildRoutePoints) std::abort();
    const uint8_t city = data[i] % 8;
    t.FindCityPointAt(city, seconds, found, index);
    if (found && index >= t.CityRow(city).size()) std::abort();
    uint16_t cityCode = static_cast<uint16_t>(code);
    int16_t second = 0, third = 0;
    TChild_Route::GetCityRoutes(cityCode, second, third);
  }
  return 0;
}
