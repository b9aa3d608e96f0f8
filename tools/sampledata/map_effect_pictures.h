#pragma once
// The sparks of the map's fireworks shows, "fre011".."fre015" of the
// interface archive: strips of 16 frames, a bright star that twinkles from
// frame to frame and, in the last frame, a dim ember as it fades.
#include <cstdint>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> MapEffectPictures();

// The bright colour of spark kind 1..5 (tests find the burst by it).
uint16_t SparkColour(int kind);

}  // namespace sampledata
