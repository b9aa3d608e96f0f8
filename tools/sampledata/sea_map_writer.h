#pragma once
// The sample sea map 9804: open water with the harbour's coast along the
// west edge and a small island to the east, its water bitmap marking the
// land where boats cannot sail. The map goes into "pic\MapMrg12.mrg" and
// the bitmap into "dat\SeaBK1.mrg", archives the land maps do not use.
#include <string>

#include "sampledata/world_map_writer.h"

namespace sampledata {

// 267 x 200 tiles of 48 pixels (12800 x 9600, the sea maps' size).
WorldMapData SampleSeaMap();
// Whether the sample sea map is land at the tile.
bool SampleSeaLand(int32_t tileX, int32_t tileY);
void WriteSeaMaps(const std::string& root);

}  // namespace sampledata
