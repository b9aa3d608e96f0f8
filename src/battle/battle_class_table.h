#pragma once
// The unit classes of battle types 11 and 13, indexed by a unit's
// TransformIndex: each class's role kind (1 attack, 2 defence, 3..5 the
// hidden-weapon kinds, 6 medical), which decides the commands its units may
// use, and its range byte, the reach of its attacks in battle type 13.
//
// PLACEHOLDER: the game's own class records are data that is not part of
// this client's sources, and no message sends them. These records only keep
// the table's shape (a kind and a reach per class, the ranged classes among
// the hidden-weapon kinds), in one place for every rule that reads a class,
// so that the rules run; the real records replace them as they are.
#include <array>
#include <cstdint>

struct TBattleClass {
  uint8_t RoleKind = 0;
  uint8_t Range = 0;
};

inline constexpr int kBattleClassCount = 37;  // classes 1..36; 0 is no class

inline constexpr std::array<TBattleClass, kBattleClassCount> ClassTable{{
    {0, 0},                                  // 0: no class
    {1, 2}, {2, 1}, {1, 2}, {2, 1}, {6, 4},  // 1..5
    {2, 1}, {1, 2}, {2, 1}, {1, 2}, {3, 6},  // 6..10
    {4, 6}, {5, 6}, {1, 2}, {2, 1}, {6, 4},  // 11..15
    {2, 1}, {1, 2}, {2, 1}, {1, 2}, {3, 6},  // 16..20
    {4, 6}, {1, 3}, {1, 3}, {2, 1}, {3, 6},  // 21..25
    {4, 6}, {5, 6}, {3, 6}, {4, 6}, {6, 4},  // 26..30
    {5, 6}, {3, 6}, {6, 4}, {4, 6}, {5, 6},  // 31..35
    {3, 6},                                  // 36
}};

// The class of a unit's TransformIndex; an index past the table is no class.
inline constexpr TBattleClass BattleClassOf(uint8_t transformIndex) {
  return transformIndex < kBattleClassCount ? ClassTable[transformIndex] : TBattleClass{};
}
