#pragma once
// The spots of the sample world map 3000, shared by the spot table, the
// sample map writer (which plants its work trees and stones inside them) and
// the test server (which stocks them on entry).
#include <cstdint>

#include "platform/surface.h"

constexpr uint16_t kSampleWorkMap = 3000;
// The orchard east of the square: chop spot 11, the eight work trees on
// tiles x 62..71, y 25..28, their pictures reaching 140 pixels above and
// 88 to the right of their tile.
constexpr int32_t kSampleOrchardSpot = 11;
constexpr plat::TRect kSampleOrchard{2900, 1040, 3520, 1420};
// The stones at the foot of the ridge: mining spot 11, tiles x 8..33, y 10..11.
constexpr int32_t kSampleStonesSpot = 11;
constexpr plat::TRect kSampleStones{352, 440, 1680, 600};
