#pragma once
// Sample pictures of the two small widget kits: the UI pictures of the
// select list, the choose dialog and the list box (in "pic\menu.mrg"), and
// the table games' palette archive "pic\HobbGame.mrg" with a button strip
// and a sprite sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The games' archive and its two kit entries.
inline constexpr const char* kGameKitArchive = "pic\\HobbGame.mrg";
inline constexpr const char* kGameButtonEntry = "F_button";  // 3 frames of 48 x 24
inline constexpr const char* kGameSheetEntry = "F_sheet";    // 4 x 2 cells of 24 x 24
constexpr int32_t kGameButtonFrameWidth = 48;
constexpr int32_t kGameButtonHeight = 24;
constexpr int32_t kGameSheetCell = 24;

// The face colour of frame f of the button strip, and the colour of cell k
// of the sheet (row-major); each unique and never the key colour.
constexpr uint16_t GameButtonFrameColour(int f) {
  return f == 0 ? Rgb565(60, 140, 60) : f == 1 ? Rgb565(40, 90, 40) : Rgb565(150, 150, 150);
}
constexpr uint16_t GameSheetCellColour(int k) {
  return static_cast<uint16_t>(Rgb565(40 + 25 * k, 200 - 20 * k, 90 + 15 * (k % 3)) | 0x0001);
}

std::vector<UiPicture> WidgetKitPictures();
UiPicture GameButtonStrip();
UiPicture GameSheet();
// "pic\HobbGame.mrg" under root (ending with '/').
void WriteGameKitArchive(const std::string& root);

}  // namespace sampledata
