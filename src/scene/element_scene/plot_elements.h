#pragma once
// The lots of a village or town scene as scene elements: which elements
// never change, which three elements (house, door, signboard) belong to each
// lot, and the element code a lot's record gives each of the three.
//
// An element code says what the element shows: 5 hidden, 2 its own
// picture, 21002..2200806 the picture named by the code in decimal; the
// codes of a lot without a house lie above that range and hide it.
#include <array>
#include <cstdint>
#include <span>

struct TPlotElementSlots {
  uint8_t House = 0, Door = 0, Sign = 0;
};

struct TPlotSceneSet {
  bool Town = false;
  uint16_t ElementCount = 0;                // 100 in a village, 87 in a town
  std::span<const uint8_t> Fixed;           // elements that show their own picture
  std::span<const TPlotElementSlots> Lots;  // lot 1 first
};

constexpr uint32_t kPlotElementHidden = 5;
constexpr uint32_t kPlotElementOwnPicture = 2;

// The set of a village (21000-21009) or town (22000-22006) map; null for
// any other map.
const TPlotSceneSet* PlotSceneSetOfMap(uint32_t map);

// The codes of a lot's house, door and signboard from its record's house
// kind (0: no house), floor-1 door state (2: closed) and signboard (0: none).
std::array<uint32_t, 3> PlotElementCodes(const TPlotSceneSet& set, uint8_t lot, uint8_t kind,
                                         uint8_t door1, uint8_t sign);
