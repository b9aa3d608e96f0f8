#pragma once
// Values the crafting lists read that other features keep.
#include <array>
#include <cstdint>

// One entry of the headquarters table: the two bytes A and B of a
// headquarters' crafting level, read by the headquarters recipe lists.
struct THeadquartersEntry {
  uint8_t A = 0;
  uint8_t B = 0;
};
// The stage controller's headquarters table. The protocol says server
// messages fill it but names no message or layout that carries its bytes,
// so every entry stays 0 and the headquarters lists show only their own
// recipes.
extern std::array<THeadquartersEntry, 8> qel_HeadquartersTable;
