#pragma once
// Draws every sample item's pictures through an item picture cache into one
// picture and reports what it found; kept apart from the game-stage test so
// that the memory-picture types and the widget types meet in no file.
#include <cstdint>
#include <string>
#include <vector>

class Tqel_DXSurItemDB;

namespace gamepictures {

struct GalleryResult {
  std::vector<uint16_t> iconsMissing, picturesMissing, mapsMissed;
  uint16_t overriddenFrame = 0;  // the frame pixel of the icon that add3 overrides
};

// Draws icons, big pictures, map pictures and shadows of every sample item
// and writes the picture to bmpPath.
GalleryResult DrawSampleItemGallery(Tqel_DXSurItemDB& db, const std::string& bmpPath);

}  // namespace gamepictures
