#pragma once
// The fire-toad field (which cells burn), kept as a data file beside the
// other tables. A missing or damaged file gives an empty board, logged once
// per load, so the game still opens and simply cannot be won.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

using plat::TRect;

// "dat\FireToad.dat": 64 columns x 48 rows of one byte each, column by
// column (48 rows a column), nonzero meaning hot; 3,072 bytes.
inline constexpr const char* kFireToadFieldFile = "dat\\FireToad.dat";
inline constexpr int kToadColumns = 64;
inline constexpr int kToadRows = 48;
inline constexpr size_t kFireToadFieldBytes = kToadColumns * kToadRows;

struct TFireToadField {
  // Column-major as stored; all safe when not loaded.
  std::array<uint8_t, kFireToadFieldBytes> Hot{};
  bool Loaded = false;
  // Column c and row r count from 1; outside the grid nothing burns.
  bool IsHot(int c, int r) const {
    if (c < 1 || c > kToadColumns || r < 1 || r > kToadRows) return false;
    return Hot[static_cast<size_t>((c - 1) * kToadRows + (r - 1))] != 0;
  }
};

// The parser takes the whole file; false (and an empty board) on a wrong size.
bool ParseFireToadField(const std::string& bytes, TFireToadField& out);

// Read from under qel_SharePath; an unreadable file is written to the error log.
TFireToadField LoadFireToadField();
