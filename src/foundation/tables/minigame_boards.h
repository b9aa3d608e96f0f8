#pragma once
// The fixed boards of two skill mini-games, kept as data files beside the
// other tables rather than compiled in: the needle-carving course (the path's
// rectangles and the checkpoint areas) and the fire-toad field (which cells
// burn). A missing or damaged file gives an empty board, logged once per
// load, so the game still opens and simply cannot be won.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

using plat::TRect;

// "dat\CarvePath.dat": 69 path rectangles then 6 checkpoint areas, each
// four little-endian i32 (left, top, right, bottom); 1,200 bytes.
inline constexpr const char* kCarveCourseFile = "dat\\CarvePath.dat";
inline constexpr int kCarvePathRects = 69;
inline constexpr int kCarveCheckpoints = 6;
inline constexpr size_t kCarveCourseBytes = (kCarvePathRects + kCarveCheckpoints) * 16;

struct TCarveCourse {
  std::vector<TRect> Path;  // empty when not loaded
  std::array<TRect, kCarveCheckpoints> Checkpoints{};
};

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

// "dat\FindError.dat": 15 puzzles x 20 candidate spots of the
// spot-the-difference game, each spot two little-endian i32 (x, y), puzzle
// by puzzle; 2,400 bytes.
inline constexpr const char* kFindErrorSpotsFile = "dat\\FindError.dat";
inline constexpr int kFindErrorPuzzles = 15;
inline constexpr int kFindErrorSpots = 20;
inline constexpr size_t kFindErrorSpotsBytes = kFindErrorPuzzles * kFindErrorSpots * 8;

struct TSpotPoint {
  int32_t X = 0, Y = 0;
};
struct TFindErrorSpots {
  std::array<std::array<TSpotPoint, kFindErrorSpots>, kFindErrorPuzzles> Spots{};
  bool Loaded = false;
};

// The parsers take the whole file; false (and an empty board) on a wrong size.
bool ParseCarveCourse(const std::string& bytes, TCarveCourse& out);
bool ParseFireToadField(const std::string& bytes, TFireToadField& out);
bool ParseFindErrorSpots(const std::string& bytes, TFindErrorSpots& out);

// Read from under qel_SharePath; an unreadable file is written to the error log.
TCarveCourse LoadCarveCourse();
TFireToadField LoadFireToadField();
TFindErrorSpots LoadFindErrorSpots();
