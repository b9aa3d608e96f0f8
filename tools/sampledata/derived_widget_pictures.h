#pragma once
// Sample pictures of the derived widgets (track scroll bar, item grid tabs
// and scroll parts, caret strips); they go into "pic\menu.mrg".
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The colour of the track picture's centre pixel on row y: unique per row
// (up to 2048 rows) and never the key colour.
constexpr uint16_t TrackRowColour(int32_t y) {
  return static_cast<uint16_t>(0x8000 | (y & 0x7FF));
}
// A track picture: a groove with a row-coded centre line.
UiPicture TrackPicture(const std::string& name, int32_t width, int32_t height);

}  // namespace sampledata
