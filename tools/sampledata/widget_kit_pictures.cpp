// The widget kits' sample pictures: panels for the select list, the choose
// dialog and the list box, the list box's small arrows, track and thumb;
// and the palette archive of the table games with a three-frame button
// strip (a rim around a face whose colour tells the frame) and a 4 x 2
// sheet of numbered cells.
#include "sampledata/widget_kit_pictures.h"

#include <filesystem>

#include "sampledata/derived_widget_pictures.h"
#include "sampledata/dice_shark_pictures.h"
#include "sampledata/hobb_game_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_captions.h"
#include "sampledata/table_game_pictures.h"

namespace sampledata {

namespace {

constexpr uint16_t kRim = Rgb565(230, 210, 150);
constexpr uint16_t kInk = Rgb565(30, 24, 16);

// A 12 x 12 button of two frames with a triangle up or down.
UiPicture SmallArrow(const std::string& name, bool up) {
  UiPicture p = CaptionButton(name, 12, 12, Rgb565(150, 130, 90), "");
  for (int f = 0; f < 2; ++f)
    for (int r = 0; r < 4; ++r) {
      const int half = up ? r : 3 - r;
      FillRect(p, f * 12 + 6 - half - 1, 4 + r + f, 2 * half + 2, 1, kInk);
    }
  return p;
}

}  // namespace

UiPicture GameButtonStrip() {
  const int32_t w = kGameButtonFrameWidth, h = kGameButtonHeight;
  UiPicture p = SolidPicture(kGameButtonEntry, 3 * w, h, kRim);
  for (int f = 0; f < 3; ++f) FillRect(p, f * w + 2, 2, w - 4, h - 4, GameButtonFrameColour(f));
  return p;
}

UiPicture GameSheet() {
  const int32_t c = kGameSheetCell;
  UiPicture p = SolidPicture(kGameSheetEntry, 4 * c, 2 * c, kRim);
  for (int k = 0; k < 8; ++k) {
    const int32_t x = (k % 4) * c, y = (k / 4) * c;
    FillRect(p, x + 1, y + 1, c - 2, c - 2, GameSheetCellColour(k));
    // Pips count the cell (1..8) so that the picture reads as a sequence.
    for (int d = 0; d <= k; ++d) FillRect(p, x + 3 + (d % 4) * 5, y + 4 + (d / 4) * 8, 3, 3, kInk);
  }
  // The corners are the key colour: a keyed draw leaves them.
  for (int k = 0; k < 8; ++k) PutPixel(p, (k % 4) * c, (k / 4) * c, 0);
  return p;
}

std::vector<UiPicture> WidgetKitPictures() {
  std::vector<UiPicture> out;
  out.push_back(PanelPicture("quov001", 140, 199, Rgb565(60, 70, 110)));
  out.push_back(PanelPicture("ash002", 254, 240, Rgb565(150, 110, 70)));
  out.push_back(PanelPicture("lote02", 263, 312, Rgb565(200, 190, 160)));
  out.push_back(SmallArrow("ash013", true));
  out.push_back(SmallArrow("ash014", false));
  out.push_back(TrackPicture("ash011", 10, 296));
  out.push_back(ButtonPicture("tel006", 10, 10, Rgb565(176, 148, 96), ButtonMark::None));
  return out;
}

void WriteGameKitArchive(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "pic");
  const UiPicture button = GameButtonStrip();
  const UiPicture sheet = GameSheet();
  std::vector<MrgEntryData> entries = {
      {button.name, PaletteEntryFrom(button, kGameButtonFrameWidth, kGameButtonHeight)},
      {sheet.name, PaletteEntryFrom(sheet, kGameSheetCell, kGameSheetCell)}};
  for (MrgEntryData& e : SeatPortraitEntries()) entries.push_back(std::move(e));
  for (MrgEntryData& e : HobbGameEntries()) entries.push_back(std::move(e));
  for (MrgEntryData& e : SharkGameEntries()) entries.push_back(std::move(e));
  WriteMrg(base + "pic/HobbGame.mrg", entries);
}

}  // namespace sampledata
