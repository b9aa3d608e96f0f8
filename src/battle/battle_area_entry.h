#pragma once
// An entry of "rol\Sce.mrg": which element-scene layout and which of its
// battle areas a battle map is fought on. The entry is named after the
// battle map in decimal (map x 100 + area) and holds 12 bytes:
//   0   1  length of the layout name (1..10)
//   1  10  the layout name, padded with zeros
//   11  1  the area index in the layout (0..9)
#include <cstdint>
#include <string>

struct TBattleAreaEntry {
  std::string Layout;
  int Area = 0;
};

constexpr size_t kBattleAreaEntrySize = 12;
constexpr size_t kBattleLayoutNameMax = 10;

// False for an entry of another size, an empty or overlong name, or an area
// index outside 0..9.
bool ParseBattleAreaEntry(const std::string& bytes, TBattleAreaEntry& out);
