#pragma once
// The weather archives' sprite pictures and the fireworks' spark and burst
// strips of the interface archive.
#include <string>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The five weather archives under root (ending with '/'): every picture the
// weather kinds name, small palette pictures with colour 0 as the key.
void WriteWeatherArchives(const std::string& root);

// The colour of a weather kind's sample sprites (tests look for it).
uint16_t WeatherSampleColour(int kind);

// "cfb001".."cfb006": five spark sheets of 20 x 13 cells (12 wide, 12 or 14
// high) and the burst strip of 8 cells of 36 x 36.
// "cfr001", "cfr002": the text fireworks' sparks, 7 and 9 pixel cells, 4
// frames across and 12 colour rows down.
std::vector<UiPicture> FireworksPictures();

}  // namespace sampledata
