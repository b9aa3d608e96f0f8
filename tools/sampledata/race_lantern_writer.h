#pragma once
// The race's checkpoint pictures ("pic\Aspect.mrg": "Aspect_0", two frames
// of 162 x 95; "Aspect_1".."Aspect_12", four of 102 x 68; 8-bit, colour 0
// the key) and the sky lanterns' four glow pairs ("pic\AirLight.mrg",
// "Glow1_0".."Glow4_1", warm discs added onto the frame).
#include <cstdint>
#include <string>

namespace sampledata {

// The sky lanterns' sprites (items 40499, 40498, 40497) and their ground
// lights, in their own creature archive.
constexpr int32_t kLanternSprites[3] = {42004, 42005, 42006};
constexpr int32_t kGroundLightSprites[3] = {66002, 66003, 66004};
constexpr int kLanternFrames = 6;
constexpr const char* kLanternSpriteArchive = "role/npc19.mrg";
std::string LanternSpriteEntry(int32_t sprite);
std::string GroundLightSpriteEntry(int32_t sprite);

std::string RaceMarkerEntry(int picture);
std::string LanternGlowEntry(int set, int frame);
// Both archives under root + "pic/", the sprites under root + "role/".
void WriteRaceAndLanternFiles(const std::string& root);

}  // namespace sampledata
