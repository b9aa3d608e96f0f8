#pragma once
// The sample sea headquarters: map 9857 (open sea with a southern shore, a
// channel with the two sluice gates and the banner's island), its
// boat-blocking bitmap "dat\9857.sbk", the facility sprites 41193..41203
// (mines, gates shut, open and broken, battery, fort whole, damaged and
// fallen) in "role/npc26.mrg" beside the ships, and the damage digits,
// entry "613" of "pic\FlashPic02.mrg".
#include <cstdint>
#include <string>

#include "sampledata/world_map_writer.h"

namespace sampledata {

// The zone map's tiles are land south of row 127, west of column 98 below
// row 110, and on the banner's island.
bool SampleSeaZoneLand(int32_t tileX, int32_t tileY);
WorldMapData SampleSeaZoneMap();
// One sprite entry of a facility sprite and action.
std::string SeaZoneSpriteEntry(int sprite, int action);
// The digits 0..9 as 15 x 15 cells stacked downwards from y 30.
std::string SeaZoneDigitsEntry();
void WriteSeaZone(const std::string& root);

}  // namespace sampledata
