#pragma once
// The crystal furnace's animation strips in "pic\ItemNpc5.mrg": "DanFire",
// 10 frames of 120 x 92 stacked downwards, and "DanSmoke", 14 frames of
// 320 x 240, both 16-bit with key 0. Each frame carries its number in the
// height of a bar, so a screenshot tells the frames apart.
#include <string>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

constexpr uint16_t kCrystalFireColour = Rgb565(250, 120, 20);
constexpr uint16_t kCrystalSmokeColour = Rgb565(170, 170, 180);

UiPicture CrystalFireStrip();
UiPicture CrystalSmokeStrip();
// Adds both strips to "pic\ItemNpc5.mrg" under root.
void WriteCrystalFurnaceStrips(const std::string& root);

}  // namespace sampledata
