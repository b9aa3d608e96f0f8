#pragma once
// Picture numbers and picture entries of the sample world map's objects,
// spots and tools.
#include <cstdint>
#include <vector>

#include "sampledata/mrg_writer.h"

namespace sampledata {

constexpr int32_t kPicPine = 100, kPicOak = 101, kPicBush = 102, kPicFlowers = 200, kPicRock = 201,
                  kPicTuft = 202, kPicFlag = 300, kPicHut = 400, kPicPost = 401, kPicBeam = 402,
                  kPicBirds = 500;
// Work-spot pictures: a tree to chop and a stone to mine.
constexpr int32_t kPicWorkTree = 3545, kPicWorkStone = 3555;

// Entries of "pic\Pelk_Com.mrg" (objects, spots) and "pic\workpic2.mrg".
std::vector<MrgEntryData> SampleObjectPictureEntries();
std::vector<MrgEntryData> SpotPictureEntries();
std::vector<MrgEntryData> ToolPictureEntries();

}  // namespace sampledata
