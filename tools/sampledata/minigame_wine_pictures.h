#pragma once
// Sample pictures of the drinking duel: the tavern background of
// "pic\MorvGB.mrg" and the rival's, the player's and the gauge's sheets of
// "pic\MorvGame.mrg", under the entry names and at the cells the game cuts.
#include <vector>

#include "sampledata/mrg_writer.h"

namespace sampledata {

// "DrinkBG" (a 640x480 JPEG).
MrgEntryData DrinkBackgroundEntry();
// "Drink01", "Drink02" and "WineQty".
std::vector<MrgEntryData> DrinkGameEntries();

}  // namespace sampledata
