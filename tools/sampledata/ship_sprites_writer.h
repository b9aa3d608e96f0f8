#pragma once
// Writer of the ship sprites the boats draw with: the intact ships
// 20601..20606, the damaged ones 20607..20609 and the wrecks 41094 and
// 41095, for actions 1..4 (four frames a direction under way, two at rest,
// one otherwise), into
// "role/npc26.mrg". Each is a hull with a mast and a sail that turns with
// the direction; damaged ships carry a torn, darker sail and wrecks only a
// tilted hull.
#include <string>
#include <vector>

namespace sampledata {

std::vector<int> SampleShipSprites();
// One sprite entry (SpriteCpEntry) of a ship sprite and action.
std::string ShipSpriteEntry(int sprite, int action);
void WriteShipSprites(const std::string& root);

}  // namespace sampledata
