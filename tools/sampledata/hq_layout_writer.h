#pragma once
// Writer of a headquarters layout as the headquarters module stores it: an
// i32 object count, then 22-byte entries {i16 NPC kind, i16 piece kind
// (0 empty), u16 anchor major, u16 anchor minor, byte blocking, byte state,
// i32 width, i32 depth, 4 further bytes}. The fixture is the besieged
// headquarters of the zone-battle tests and the test server's checks.
#include <string>
#include <vector>

#include "features/housing/pelk_kbuilding_npc.h"

namespace sampledata {

std::string EncodeHQLayoutEntry(const FurnitureEntry& e);
std::string EncodeHQLayout(const std::vector<FurnitureEntry>& entries);

// The fixture's objects by index: a core structure (44005, 3 x 3 at
// (30, 20)), a tower (45023, 2 x 2 at (40, 12)), a building (45001, 2 x 3
// at (26, 30)), a flag (46001 at (35, 18)), an empty entry, and a building
// already destroyed (45002 at (20, 8)).
inline constexpr int kHQCore = 0, kHQTower = 1, kHQBuilding = 2, kHQFlag = 3, kHQEmpty = 4,
                     kHQFallen = 5;
std::vector<FurnitureEntry> SampleHQLayout();

}  // namespace sampledata
