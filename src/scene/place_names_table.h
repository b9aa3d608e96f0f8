#pragma once
// The place names of the map numbers: sorted, non-overlapping ranges, each
// naming its text by position, either in the list of place texts or, for
// the places named after people of the stories, in the scene-name table.
#include <array>
#include <cstdint>

#include "foundation/tables/text_table.h"

enum class PlaceNameSource : uint8_t { Text, SceneNames };

struct PlaceNameRange {
  uint16_t Lo, Hi;
  PlaceNameSource Source;
  int16_t Position;  // 1-based in PlaceNameTexts or SceneNames
};

extern const TextTable PlaceNameTexts;
extern const std::array<PlaceNameRange, 768> PlaceNameRanges;
