#pragma once
// Sample pictures of the hidden figurines and of the assassins on the road:
// the three figurines, the swordsman, the assassins, the thrown weapon and
// the blood in "pic\MorvGame4.mrg"; the figurines' eighteen level pictures,
// the road's backdrop and its three moving strips in "pic\MorvGB3.mrg".
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<MrgEntryData> FigurineGame4Entries();
std::vector<MrgEntryData> FigurineGB3Entries();
std::vector<MrgEntryData> AssassinGame4Entries();
std::vector<MrgEntryData> AssassinGB3Entries();

// The figurines' clay colour (their 6x10 spot at the top left included),
// for tests that look at the drawn level.
constexpr uint16_t kFigurineClay = Rgb565(200, 120, 60);
// The swordsman's robe and a sword assassin's robe.
constexpr uint16_t kSwordsmanRobe = Rgb565(230, 230, 240);
constexpr uint16_t kAssassinRobe = Rgb565(40, 40, 50);

}  // namespace sampledata
