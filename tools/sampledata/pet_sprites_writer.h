#pragma once
// Writer of the Q-pets' creature sprites 20500..20518 (kinds 52001..52019)
// into "role/npc17.mrg": a small four-legged creature, coloured by kind,
// eight frames a direction while it walks and while it stands.
#include <cstdint>
#include <string>

namespace sampledata {

// The body colour of a pet sprite (tests find the pets by it).
void PetBodyColour(int32_t sprite, uint8_t& r, uint8_t& g, uint8_t& b);
void WritePetSprites(const std::string& root);

}  // namespace sampledata
