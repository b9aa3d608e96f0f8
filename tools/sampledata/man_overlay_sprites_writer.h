#pragma once
// Writer of the creature sprites drawn over or instead of a man's figure:
// the costumes 10772..10775, the layer sprites 10692..10697 and
// 10785..10793, the overlay flag's companion 20507 and the blinking special
// figure 41109/41110, into "role/npc18.mrg". Each is a flat shape in a
// colour of its own, so a screenshot tells them apart.
#include <cstdint>
#include <string>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The sprites the writer makes, and the colour of each (tests find them by
// it).
uint16_t OverlaySpriteColour(int32_t sprite);
void WriteManOverlaySprites(const std::string& root);

}  // namespace sampledata
