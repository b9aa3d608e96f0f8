// Arbitrary bytes as the three route files of the coaches and ferries
// (stations, lines, leg paths), split by the first two bytes, then every
// question the coaches ask of them: the tables keep their caps (30 stops,
// 0..30 segments, 49 points a leg), and every answer stays in its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/vehicles/cart_routes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string all(reinterpret_cast<const char*>(data), size);
  // Two cut points taken from the first two bytes, scaled to the input.
  const size_t body = all.size() > 2 ? all.size() - 2 : 0;
  const size_t cut1 = body == 0 ? 0 : (static_cast<uint8_t>(all[0]) * body) / 255;
  const size_t cut2 = body == 0 ? 0 : cut1 + (static_cast<uint8_t>(all[1]) * (body - cut1)) / 255;
  const std::string rest = body == 0 ? std::string() : all.substr(2);
  TCartRouteData routes;
  routes.ParseStations(rest.substr(0, cut1));
  routes.ParseRoutes(rest.substr(cut1, cut2 - cut1));
  routes.ParsePaths(rest.substr(cut2));
  if (routes.FStations.size() > kMaxCartStations || routes.FLines.size() > kMaxCartRoutes)
    std::abort();
  for (const TCartLine& line : routes.FLines)
    if (line.StopCount < 0 || line.StopCount > kMaxCartStops || line.SegmentCount < 0 ||
        line.SegmentCount > kMaxCartSegments)
      std::abort();
  for (int kind = 0; kind <= kCartKinds + 1; ++kind) {
    for (int from = 0; from < 40; ++from)
      for (int to = 0; to < 40; ++to)
        if (const auto* path = routes.SelectLegPath(kind, from, to))
          if (path->size() > static_cast<size_t>(kMaxCartPathPoints)) std::abort();
    for (int position = 0; position < 64; ++position) {
      const auto k = static_cast<uint8_t>(kind), pos = static_cast<uint8_t>(position);
      (void)routes.StationOfPosition(pos, k);
      if (routes.SegmentAfterStop(k, pos, pos) > kMaxCartSegments) std::abort();
      const uint8_t found = routes.PositionOfStation(pos, k, pos);
      if (found != 0 && found % 2 == 0) std::abort();
    }
    (void)routes.StationIndex(kind);
    (void)routes.StationRecord(kind);
  }
  return 0;
}
