#pragma once
// The prize items of the martial tournament's three divisions, 30 numbers
// each (0 = none). The prize window offers entries 1..15 of a division;
// other windows read the whole table to recognise prize items.
#include <array>
#include <cstdint>

using TTournamentPrizeRow = std::array<uint16_t, 30>;
extern const std::array<TTournamentPrizeRow, 3> TournamentPrizeTable;

// Whether a non-zero item number stands anywhere in the table.
bool IsTournamentPrize(uint16_t item);
