#pragma once
// The sample sea map 9804: open water with the harbour's coast along the
// west edge and a small island to the east, its water bitmap marking the
// land where boats cannot sail. The map goes into "pic\MapMrg12.mrg" and
// the bitmap into "dat\SeaBK1.mrg", archives the land maps do not use.
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/event_pack_writer.h"
#include "sampledata/world_map_writer.h"

namespace sampledata {

// 267 x 200 tiles of 48 pixels (12800 x 9600, the sea maps' size).
WorldMapData SampleSeaMap();
// Whether the sample sea map is land at the tile.
bool SampleSeaLand(int32_t tileX, int32_t tileY);
void WriteSeaMaps(const std::string& root);

// The squall over the harbour's sea entry: a ship that comes to the entry
// carries its captain onto the map's event spot, whose NPC service 61
// brings the rain round the ship. The spot is in 48-pixel cells (the
// object list's header ends in "Map") and covers the entry point.
struct SampleSeaRainSpot {
  static constexpr uint16_t kMap = 9804;
  static constexpr uint16_t kSlot = 0;
  static constexpr int32_t kCellX = 27, kCellY = 101;
  static constexpr int32_t kWidth = 96, kHeight = 96;
  static constexpr int32_t kService = 61;
};
SampleScript SampleSeaScript();
std::vector<SampleMapObject> SampleSeaObjects();

}  // namespace sampledata
