#pragma once
// Sample pictures of fruit and bee catching: the orchard and the meadow
// ("fruit" and "bee" in "pic\roqa_jpg.mrg") and their sprite sheets ("fruit"
// and "bee" in "pic\roqa_bmp.mrg"): five fruits and the bad object in 40x40
// cells, the ground mark and the catcher's 120x110 frames; the hives, the
// bee and the counter icon.
#include <string>

namespace sampledata {

void WriteFruitArchives(const std::string& root);

}  // namespace sampledata
