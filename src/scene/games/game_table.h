#pragma once
// The numbering of the scene's games (1..64): which class each number makes
// and with which values, and what a start of the number does besides.
#include <cstdint>

struct TGameRow {
  const char* ClassName = nullptr;  // null: the number makes no game object
  int32_t A = 0, B = 0;             // the constructor's values
};

// The row of a game number; an empty row for numbers without an object
// (10, 17, 40..45) and for numbers outside 1..64.
TGameRow GameRowOf(int32_t n);
// Whether a start of the number is announced to the server (request 138
// sub-code 15).
bool GameStartAnnounced(int32_t n);
// The numbers whose object outlives a start of the same class (the tables
// and the reused carving and ball games): a start keeps the object.
bool GameKeepsObject(int32_t n);
// The numbers that draw and tick only while their object exists are also
// the ones the table games own.
bool IsTableGame(int32_t n);
