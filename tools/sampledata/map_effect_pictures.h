#pragma once
// The sparks of the map's fireworks shows, "fre011".."fre015" of the
// interface archive: strips of 16 frames, a bright star that twinkles from
// frame to frame and, in the last frame, a dim ember as it fades. And the
// wedding flight's birds, "qelbd001" (flying leftward) and "qelbd002"
// (rightward): strips of five 36 x 36 frames, a bird beating its wings.
#include <cstdint>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> MapEffectPictures();

// The bright colour of spark kind 1..5 (tests find the burst by it).
uint16_t SparkColour(int kind);
// The body colour of the wedding birds (tests find them by it).
constexpr uint16_t kWeddingBirdColour = Rgb565(255, 120, 170);

}  // namespace sampledata
