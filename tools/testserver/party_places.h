#pragma once
// The test server's answer to the world map's party-place request (122):
// message 149 with one party member on a ground map (shown by position),
// one in a town (shown at the town's place), one in the cave 9125 (shown
// at the party table's point) and one in the sample town's area.
#include <cstdint>
#include <string>

namespace testserver {

struct TPartyPlaceEntry {
  uint16_t Map;
  uint16_t X;
  uint16_t Y;
};

// The ground-map member stands on map 3000 at (0, 4800): world-map point
// (395, 444), which the town's page (column 0, row 1) shows at (395, 144).
// The fourth stands on map 3310 of the town's area, which the area map
// marks at its fixed point (762, 419).
constexpr TPartyPlaceEntry kPartyPlaces[] = {
    {3000, 0, 4800}, {1300, 200, 300}, {9125, 0, 0}, {3310, 50, 50}};

// Entries of map, x and y, little-endian 16-bit each.
std::string PartyPlacesBody();

}  // namespace testserver
