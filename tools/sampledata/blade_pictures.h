#pragma once
// Sample pictures of the quick-blade duel and the fly swatting: the two fighters in their poses,
// the life bars, the arrows, the input strip and the blood, which live in
// "pic\MorvGame4.mrg" (written whole by the film writer), and the
// background "QKBG" of "pic\MorvGB3.mrg".
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<MrgEntryData> BladeGame4Entries();
MrgEntryData BladeBackgroundEntry();
// The fly swatting's swordsman, hit flash, status panel and fly ("pic\MorvGame4.mrg")
// and its 800x600 background "FlyBG" ("pic\MorvGB3.mrg").
std::vector<MrgEntryData> FlyGame4Entries();
MrgEntryData FlyBackgroundEntry();
// The acupoint lights' light animations "Hit01" and order numbers "Hit02"
// ("pic\MorvGame.mrg") and the figure "HitBG" ("pic\MorvGB.mrg").
std::vector<MrgEntryData> HitLightGameEntries();
MrgEntryData HitLightBackgroundEntry();
constexpr uint16_t kHitLightColour = Rgb565(255, 230, 40);
constexpr uint16_t kFlyColour = Rgb565(20, 20, 20);

// The colour the tests look for: the player's life bar.
constexpr uint16_t kBladeOwnBarColour = Rgb565(40, 200, 60);

}  // namespace sampledata
