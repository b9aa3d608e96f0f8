#pragma once
// Sample pictures of fruit catching: the orchard ("fruit" in
// "pic\roqa_jpg.mrg") and the sprite sheet ("fruit" in "pic\roqa_bmp.mrg"):
// five fruits and the bad object in 40x40 cells, the ground mark, and the
// catcher's 120x110 frames.
#include <string>

namespace sampledata {

void WriteFruitArchives(const std::string& root);

}  // namespace sampledata
