#pragma once
// The places where the event NPCs of the activity markers can stand: 260
// entries (map, x, y), numbered from 1. The client carries them scrambled
// and unscrambles an entry only to compare it with a position the server
// names.
#include <cstddef>
#include <cstdint>

struct TEventPoint {
  uint16_t Map = 0;
  int32_t X = 0, Y = 0;
};

constexpr size_t kEventPointCount = 260;

// The entry numbered n (1..260); an empty point outside that range.
TEventPoint EventPointAt(size_t n);
// The number of the first entry standing at (x, y), or 0 when none does.
size_t FindEventPoint(int32_t x, int32_t y);
