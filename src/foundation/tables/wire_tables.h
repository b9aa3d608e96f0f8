#pragma once
// The server link's three scrambling tables: the code permutation of outgoing
// requests and the two tables of frame-header strings. They are shared with
// the game server (the local test server links this same module), so neither
// side may change an entry alone. They obscure the wire from casual reading;
// they are not security.
#include <array>
#include <cstdint>
#include <string>

// Entry c - 1 is the code byte sent on the wire for request code c (1..255).
// The entries are a permutation of 1..255.
extern const std::array<uint32_t, 255> WireCodePermutation;

// 10 rows of 110 header strings each, entry (row, column) at row * 110 +
// column. Column 0 of every row holds 2 bytes, every other entry 3 to 6
// bytes; the entry at a given place has the same length in both tables.
// Table A heads short frames, table B long frames.
constexpr int kWireHeaderRows = 10;
constexpr int kWireHeaderColumns = 110;
extern const std::array<std::string, 1100> WireHeaderTableA;
extern const std::array<std::string, 1100> WireHeaderTableB;
