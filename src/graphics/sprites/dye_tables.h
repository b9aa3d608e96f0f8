#pragma once
// The dyes of the sprite composer: 40 tables, numbered 1 to 40, each mapping
// every RGB565 colour to its dyed colour through the colour's grey level.
// Only dyes 1..9 and 21..28 hold colours; the others map everything to 0.
#include <cstdint>

constexpr int kDyeTableCount = 40;

// DyeTables[d][c]: colour c in dye d (d = 1..40; row 0 is unused and 0).
extern uint16_t DyeTables[kDyeTableCount + 1][65536];

// Fills every dye table at once.
void BuildDyeTables();
// Dye d's table, filled the first time it is asked for (a dye table is
// 128 KB and most figures use few dyes, so start-up fills none); null for
// a number outside 1..40.
const uint16_t* DyeTable(int d);
