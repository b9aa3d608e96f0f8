#pragma once
// The event places: the 104 places (map, x, y) where the hidden event NPCs
// may stand, read from the game's event data ("dat\EventPlace.dat": 104
// records of three little-endian 32-bit values).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TEventPlace {
  int32_t Map = 0, X = 0, Y = 0;
};

inline constexpr size_t kEventPlaceCount = 104;
inline constexpr size_t kEventPlaceBytes = 12;
inline constexpr const char* kEventPlaceFile = "dat\\EventPlace.dat";

// The whole records the bytes hold, at most 104; bytes after them are not
// read.
std::vector<TEventPlace> ParseEventPlaces(const std::string& bytes);
// The file of the installation; no places (logged) when it cannot be read.
std::vector<TEventPlace> ReadEventPlaces();
