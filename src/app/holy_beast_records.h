#pragma once
// The headquarters' holy beasts as the stage keeps them: one record for
// each of the eight headquarters slots, filled from the server's
// headquarters messages (169/51, 53, 54) by the social area and read by
// the holy-beast windows, the zone menu and the headquarters' own drawing
// (the beast's figure and its name label on the altar).
#include <array>
#include <cstdint>

struct HolyBeastSlot {
  uint8_t Branch = 0;  // 0 never upgraded, else 1..3
  uint8_t Level = 0;   // 1..5 once upgraded
  int32_t Experience = 0;
  int32_t Figure = 0;  // the beast's sprite
};

constexpr int32_t kHolyBeastSlots = 8;
constexpr int32_t kHolyBeastTopLevel = 5;

// Slots 1..8; entry 0 is never used.
extern std::array<HolyBeastSlot, kHolyBeastSlots + 1> qel_HolyBeasts;
