#pragma once
// The pictures of the small scene objects: the fog banks ("pic\ItemNpc3.mrg"),
// the flying arrows and the mechanism traps ("pic\ItemNpc5.mrg"), and the
// two wish-lantern UI pictures (five 95 x 204 frames stacked). Each is drawn
// in a colour a screenshot and the pixel checks tell apart.
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

constexpr uint16_t kFogColour = Rgb565(200, 200, 210);
constexpr uint16_t kArrowColour = Rgb565(240, 40, 40);
constexpr uint16_t kTrapColour = Rgb565(60, 220, 240);
// The lanterns' paper in "glt001" and "glt002", and their frame stripe.
constexpr uint16_t kLanternColour1 = Rgb565(250, 120, 40);
constexpr uint16_t kLanternColour2 = Rgb565(250, 60, 120);
constexpr uint16_t kLanternStripe = Rgb565(255, 240, 80);

// "glt001" and "glt002" for the UI picture archive.
std::vector<UiPicture> WishLanternPictures();
// "pic\ItemNpc3.mrg" and "pic\ItemNpc5.mrg" under root (ending with '/').
void WriteSceneObjectArchives(const std::string& root);

}  // namespace sampledata
