#pragma once
// Sample files of the needle carving and the fire toad maze: the field
// board ("dat\FireToad.dat") and the games'
// pictures ("pic\MorvGB2.mrg" "BeeBg", "pic\MorvGame2.mrg" "Bee1".."Bee4" and
// "BeeWord", "pic\CatchPic.mrg" "Bee5" and "Bee6", "pic\MorvGame3.mrg"
// "CB001".."CB003", "pic\ToadBG.mrg" and "pic\ToadPic.mrg").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The board as the client reads it.
std::string FireToadFieldBytes();
// The field's rows as drawn: row 1 at the top, 'X' hot, '.' safe.
const std::array<const char*, 48>& FireToadRows();

// The entries each archive gains.
std::vector<MrgEntryData> CarveGB2Entries();
std::vector<MrgEntryData> CarveGame2Entries();
std::vector<MrgEntryData> CarveGame3Entries();
// The spot-the-difference pictures of "pic\MorvGame4.mrg" (written whole
// by the film writer) and its background "GMIST" of "pic\MorvGB3.mrg".
std::vector<MrgEntryData> FindErrorGame4Entries();
MrgEntryData FindErrorBackgroundEntry();
// Writes the board under root/dat and the archives of the games' own
// ("pic\CatchPic.mrg", "pic\ToadBG.mrg", "pic\ToadPic.mrg") under root/pic.
void WriteNeedleToadFiles(const std::string& root);

// Colours the tests look for: the carved path on the background, a hot and
// a safe cell of the field, the toad and the man's robe.
constexpr uint16_t kCarvePathColour = Rgb565(240, 220, 160);
constexpr uint16_t kToadHotColour = Rgb565(230, 80, 20);
constexpr uint16_t kToadSafeColour = Rgb565(60, 50, 40);
constexpr uint16_t kToadColour = Rgb565(40, 200, 60);
constexpr uint16_t kToadManColour = Rgb565(40, 90, 200);
constexpr uint16_t kFindErrorPatchColour = Rgb565(250, 120, 200);
constexpr uint16_t kFindErrorCircleColour = Rgb565(255, 0, 0);

}  // namespace sampledata
