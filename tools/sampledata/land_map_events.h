#pragma once
// The map events of the sample village 21000 and of the first battle-mode
// ground 17011, written into the event archives beside the town's:
// - on the village every lot has its door, an object at the door element
//   whose one event takes the player into the lot's house (the first floor,
//   at the house's entry cell); a door into a lot without a house is the
//   client's to refuse;
// - on 17011 the hero shop's keeper stands on the ground's first spot:
//   standing on it opens the battle-mode shop (NPC service 156).
#include <cstdint>
#include <vector>

#include "sampledata/event_pack_writer.h"

namespace sampledata {

inline constexpr uint16_t kSampleVillageMap = 21000;
// Where a house door leads: the first floor's entry cell (the sample house's
// stand point).
inline constexpr int32_t kHouseEntryCol = 26, kHouseEntryRow = 12;
inline constexpr uint8_t kHouseEntryDir = 4;

// The door object of a village lot: its top left cell and size. Its rectangle
// covers the door element and reaches below the lot, so that a walk to just
// under the lot's click area ends on the door.
struct TSampleLandDoor {
  int32_t CellX = 0, CellY = 0, Width = 0, Height = 0;
  // A point on the door below the lot's click area, in land-map pixels.
  int32_t StepX = 0, StepY = 0;
};
TSampleLandDoor SampleLandDoor(uint8_t lot);

SampleScript SampleLandScript();
std::vector<SampleMapObject> SampleLandObjects();

// The battle-mode ground 17011 stands on the town's scene; its shop spot.
struct SampleHeroShopSpot {
  static constexpr uint16_t kMap = 17011;
  static constexpr int32_t kX = 700, kY = 640;
  static constexpr int32_t kService = 156;
};
SampleScript SampleHeroShopScript();
std::vector<SampleMapObject> SampleHeroShopObjects();

}  // namespace sampledata
