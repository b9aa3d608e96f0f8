#pragma once
// Sample pictures of the catching game: the field ("pic\CatchMan.mrg"),
// the catcher and the falling people ("pic\CatchMp.mrg"), and the falling
// things of the other variants added to "pic\ItemNpc1.mrg",
// "pic\ItemNpc2.mrg" and "pic\KongFu9.mrg".
#include <string>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

void WriteCatchPictures(const std::string& root);

// The catcher's and the people's colours, for tests on pixels.
constexpr uint16_t kCatcherColour = Rgb565(200, 120, 40);
constexpr uint16_t kFallerColour = Rgb565(60, 160, 230);

}  // namespace sampledata
