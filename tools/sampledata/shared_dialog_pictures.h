#pragma once
// Sample pictures of the shared game dialogs: the message box, the NPC
// dialogue frame with its next-page arrow and NPC portraits, the item
// description pop-up, the list-choice dialog's panel and the standard close
// button, in both script variants.
#include <cstdint>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The portrait numbers the sample NPCs carry (the NPC files); each has a
// picture "s" + number.
inline constexpr uint16_t kSamplePortraitNumbers[] = {12, 13, 14};

std::vector<UiPicture> SharedDialogPictures();

}  // namespace sampledata
