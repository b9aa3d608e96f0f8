// The stall chooser's ten carpets, "Venda1".."Venda10": a rug of its own
// colour with a lighter border and stripes, so each carpet is told apart on
// the screen.
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

uint16_t CarpetRgb(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace

std::vector<UiPicture> ChooserPictures() {
  std::vector<UiPicture> out;
  for (int n = 1; n <= 10; ++n) {
    const int r = 60 + 17 * n, g = 40 + 9 * ((n * 3) % 10), b = 200 - 15 * n;
    UiPicture p = PanelPicture("Venda" + std::to_string(n), 64, 48, CarpetRgb(r, g, b));
    FillRect(p, 4, 4, 56, 2, CarpetRgb(240, 220, 160));
    FillRect(p, 4, 42, 56, 2, CarpetRgb(240, 220, 160));
    for (int k = 0; k < n; ++k) FillRect(p, 8 + 5 * k, 12, 2, 24, CarpetRgb(250, 250, 250));
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace sampledata
