#pragma once
// Texts of the event and battle scoreboards: the puzzle battle's character
// rows and the names of the three sides of a three-side battle.
#include "foundation/tables/text_table.h"

// 20 rows of 8 single characters; row r (1..20), column c (0..7) is entry
// (r - 1) x 8 + c + 1.
constexpr int kPuzzleRows = 20, kPuzzleColumns = 8;
extern const TextTable PuzzleCharacters;
// The three sides, index 0..2 at entries 1..3.
extern const TextTable ThreeFactionNames;
