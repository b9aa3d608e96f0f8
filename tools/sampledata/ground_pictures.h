#pragma once
// Writer of the ground archives "Pic\SceneBG.mrg" to "Pic\SceneBG14.mrg":
// the large JPEG pictures under element scenes.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// Names of the sample grounds: a 700 x 500 meadow with a road, a 320 x 192
// yard, and a ground stored both in "Pic\SceneBG3.mrg" (autumn colours) and
// in "Pic\SceneBG12.mrg" (summer colours), the later archive winning.
inline constexpr const char* kSampleGroundMeadow = "bg0001";
inline constexpr const char* kSampleGroundYard = "bg0002";
inline constexpr const char* kSampleGroundShared = "bg0003";

enum class GroundSeason { Summer, Autumn };

// A ground picture as RGB triples: grass with a soft mottle, a road across
// it and scattered stones; deterministic for a size and season.
std::vector<uint8_t> GroundRgb(int32_t width, int32_t height, GroundSeason season);
// The same picture as a JPEG entry.
std::string GroundJpeg(int32_t width, int32_t height, GroundSeason season);

// The archive file name of ground archive number n (1 to 14) under root.
std::string GroundArchivePath(const std::string& root, int32_t n);

// Writes all fourteen ground archives under root (ending with '/').
void WriteGroundPictures(const std::string& root);

}  // namespace sampledata
