#pragma once
// Sample pictures of fish catching: the pool ("pic\CatchBG.mrg") and the
// fish, the waterfall, the gauge, the cursors and the strike animations
// ("pic\CatchPic.mrg"), in the frame layouts the game cuts them by.
#include <string>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// Both archives under root (ending with '/').
void WriteFishArchives(const std::string& root);

// The pool's colour and the near fish's body colour, for tests.
constexpr uint16_t kFishPool = Rgb565(30, 110, 150);
constexpr uint16_t kNearFishBody = Rgb565(230, 140, 40);

}  // namespace sampledata
