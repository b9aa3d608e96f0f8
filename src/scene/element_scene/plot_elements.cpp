#include "scene/element_scene/plot_elements.h"

namespace {

constexpr uint8_t kVillageFixed[] = {2,  5,  9,  10, 16, 23, 24, 39, 41, 42, 43, 44, 47, 53, 59, 60,
                                     61, 63, 68, 70, 74, 76, 79, 80, 82, 93, 95, 96, 97, 98, 99};
constexpr uint8_t kTownFixed[] = {5,  14, 19, 21, 23, 25, 28, 30, 33, 44, 55,
                                  56, 60, 63, 72, 78, 80, 81, 83, 85, 86};

constexpr TPlotElementSlots kVillageLots[] = {
    {0, 3, 8},    {1, 4, 6},    {7, 11, 12},  {13, 14, 19}, {20, 21, 27}, {33, 34, 37},
    {25, 26, 22}, {32, 35, 31}, {50, 51, 49}, {57, 58, 56}, {64, 66, 62}, {67, 69, 65},
    {72, 73, 71}, {77, 78, 75}, {84, 87, 81}, {89, 94, 88}, {85, 86, 83}, {91, 92, 90},
    {17, 18, 15}, {29, 30, 28}, {38, 40, 36}, {45, 48, 46}, {54, 55, 52}};
constexpr TPlotElementSlots kTownLots[] = {
    {0, 3, 6},    {7, 10, 13},  {12, 18, 20}, {22, 24, 26}, {27, 29, 32}, {35, 36, 38},
    {41, 43, 47}, {31, 37, 34}, {39, 42, 40}, {48, 51, 46}, {71, 76, 79}, {77, 82, 84},
    {1, 4, 2},    {8, 11, 9},   {15, 17, 16}, {45, 49, 50}, {52, 54, 53}, {57, 59, 58},
    {61, 64, 62}, {67, 70, 69}, {65, 68, 66}, {73, 75, 74}};

constexpr TPlotSceneSet kVillage{false, 100, kVillageFixed, kVillageLots};
constexpr TPlotSceneSet kTown{true, 87, kTownFixed, kTownLots};

// A house kind of 0 gives a code far above the picture range.
constexpr uint32_t kNoHouseKind = 3000000;
constexpr uint8_t kDoorClosed = 2;
constexpr uint8_t kTownBuiltInLot = 13;

}  // namespace

const TPlotSceneSet* PlotSceneSetOfMap(uint32_t map) {
  if (map >= 21000 && map <= 21009) return &kVillage;
  if (map >= 22000 && map <= 22006) return &kTown;
  return nullptr;
}

std::array<uint32_t, 3> PlotElementCodes(const TPlotSceneSet& set, uint8_t lot, uint8_t kind,
                                         uint8_t door1, uint8_t sign) {
  const uint32_t k = kind == 0 ? kNoHouseKind : kind;
  const bool closed = door1 == kDoorClosed;
  const uint32_t signCode = sign != 0 ? 21030u + sign : kPlotElementHidden;
  if (!set.Town) {
    const uint32_t base = lot == 1 || lot == 2    ? 2100200
                          : lot == 3 || lot == 23 ? 2100300
                                                  : 2100000;
    return {base + k, closed ? 2100600 + k : kPlotElementHidden, signCode};
  }
  if (lot == kTownBuiltInLot)
    return {kind != 0 ? 2200806u : 5200806u, closed ? 2200606u : 5200606u, signCode};
  const uint32_t base = lot == 1 || lot == 15 || lot == 20 ? 2200700 : 2200000;
  return {base + k - 11, closed ? 2200600 + k - 11 : kPlotElementHidden, signCode};
}
