#pragma once
// The map item NPCs' pictures: the campfire's fires and grills, the
// Christmas tree and its lights, the finished snowmen, the resource areas'
// ores, trees and fish (entries of "pic\ItemNpc1.mrg") and the sand castles
// and seed fields (entries of "pic\ItemNpc2.mrg"). Each is drawn in colours
// a screenshot tells apart.
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The entries that go into "pic\ItemNpc1.mrg" beside the mark pictures.
std::vector<MrgEntryData> ItemNpcArchive1Entries();
// "pic\ItemNpc2.mrg" under root (ending with '/').
void WriteItemNpcArchive2(const std::string& root);

constexpr uint16_t kCampfireColour = Rgb565(255, 140, 20);
constexpr uint16_t kSandCastleColour = Rgb565(230, 200, 120);
constexpr uint16_t kOreColour = Rgb565(250, 230, 60);
constexpr uint16_t kSeedFieldColour = Rgb565(90, 180, 60);
constexpr uint16_t kFieldSoilColour = Rgb565(120, 80, 40);

}  // namespace sampledata
