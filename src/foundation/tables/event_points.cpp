#include "foundation/tables/event_points.h"

#include <array>

namespace {

// Each value v of a point is kept as a part a of a first triple, a part b of
// a second triple and one part s the point's three values share:
// v = (a - s) xor b.
struct TScrambledPoint {
  std::array<uint32_t, 3> First;
  std::array<uint32_t, 3> Second;
  uint32_t Shared;
};

// The event maps, twenty places on each in two rows of ten; each map's rows
// are offset so that no two entries share a position.
constexpr std::array<uint16_t, 13> kEventMaps{1000, 2000, 3000, 4000, 5000, 6000, 7000,
                                              8000, 9000, 9151, 9350, 9351, 9352};
constexpr size_t kPointsPerMap = kEventPointCount / kEventMaps.size();

consteval std::array<TScrambledPoint, kEventPointCount> Scramble() {
  std::array<TScrambledPoint, kEventPointCount> points{};
  uint32_t seed = 0x2545F491u;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (size_t i = 0; i < kEventPointCount; ++i) {
    const size_t m = i / kPointsPerMap, j = i % kPointsPerMap;
    const std::array<uint32_t, 3> plain{kEventMaps[m], static_cast<uint32_t>(200 + 40 * m + 140 * (j % 10)),
                                        static_cast<uint32_t>(300 + 20 * m + 500 * (j / 10))};
    TScrambledPoint& p = points[i];
    p.Shared = next();
    for (size_t k = 0; k < 3; ++k) {
      p.Second[k] = next();
      p.First[k] = (plain[k] ^ p.Second[k]) + p.Shared;
    }
  }
  return points;
}

constexpr std::array<TScrambledPoint, kEventPointCount> EventPointTable = Scramble();

uint32_t Value(const TScrambledPoint& p, size_t k) { return (p.First[k] - p.Shared) ^ p.Second[k]; }

}  // namespace

TEventPoint EventPointAt(size_t n) {
  if (n < 1 || n > kEventPointCount) return {};
  const TScrambledPoint& p = EventPointTable[n - 1];
  return {static_cast<uint16_t>(Value(p, 0)), static_cast<int32_t>(Value(p, 1)), static_cast<int32_t>(Value(p, 2))};
}

size_t FindEventPoint(int32_t x, int32_t y) {
  for (size_t i = 0; i < kEventPointCount; ++i) {
    const TScrambledPoint& p = EventPointTable[i];
    if (static_cast<int32_t>(Value(p, 1)) == x && static_cast<int32_t>(Value(p, 2)) == y) return i + 1;
  }
  return 0;
}
