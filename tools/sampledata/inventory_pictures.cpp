// Sample pictures of the inventory window: its two backgrounds (with and
// without the waist-pouch row) and the bag-list button. The system button
// that opens it is among the HUD's pictures.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

// A dark well behind each 36 x 36 slot at (x, y) of the window.
void Well(UiPicture& p, int32_t x, int32_t y) {
  FillRect(p, x - 2, y - 2, 40, 40, Rgb565(30, 24, 18));
}

UiPicture InventoryFrame(const std::string& name, bool pouch) {
  UiPicture p = PanelPicture(name, 523, 458, Rgb565(96, 76, 54));
  DrawCaption(p, 230, 72, "物品", Rgb565(250, 230, 170), 16);
  const int32_t gridTop = pouch ? 150 : 163;
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t col = 0; col < 5; ++col) Well(p, 81 + 40 * col, gridTop + 40 * row);
  const int32_t equip[8][2] = {{322, 94},  {371, 97},  {379, 185}, {325, 214},
                               {327, 153}, {399, 142}, {398, 225}, {392, 265}};
  for (const auto& e : equip) Well(p, e[0], e[1] + (pouch ? 0 : 35));
  if (pouch)
    for (int32_t r = 0; r < 7; ++r) Well(p, 119 + 40 * r, 335);
  return p;
}

}  // namespace

std::vector<UiPicture> InventoryPictures() {
  std::vector<UiPicture> out;
  out.push_back(InventoryFrame("frm004", false));
  out.push_back(InventoryFrame("Nfrm004", true));
  out.push_back(CaptionButton("btn176", 36, 36, Rgb565(140, 110, 60), "袋"));
  return out;
}

}  // namespace sampledata
