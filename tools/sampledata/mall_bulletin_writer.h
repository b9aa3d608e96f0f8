#pragma once
// The mall's bulletin file "dat\HobbBulletin.dat" and the mall's sample
// pictures. The file is text in the client's code page: lines before the
// first line holding "公告项目" are ignored; then each line is split at tabs:
// a line whose first field is not empty starts an entry titled by its
// second field; the third field of any line adds body text to the current
// entry. Empty lines are skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The sample bulletin: eight entries (two pages of seven), the first with
// a body longer than one display line.
std::string SampleMallBulletinText();  // GBK
void WriteMallBulletin(const std::string& base);

std::vector<UiPicture> MallPictures();
// The mall's background and its wells, for the pixel checks.
constexpr uint16_t kMallPanelColour = Rgb565(70, 60, 100), kMallWellColour = Rgb565(28, 24, 40);

}  // namespace sampledata
