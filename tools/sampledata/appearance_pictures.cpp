// The pictures of the appearance window, the costume list and the
// castration page: their backgrounds with the places of the portrait, the
// figure and the lists drawn in, the arrow and OK/cancel buttons (two
// frames, normal and pressed) and the portraits of the merchant faces.
#include <algorithm>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

uint16_t AppRgb(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

UiPicture TwoFrames(const std::string& name, int32_t w, int32_t h, uint16_t face, uint16_t pressed,
                    ButtonMark mark) {
  const UiPicture a = ButtonPicture(name, w, h, face, mark);
  const UiPicture b = ButtonPicture(name, w, h, pressed, mark);
  UiPicture out;
  out.name = name;
  out.width = 2 * w;
  out.height = h;
  out.pixels.assign(static_cast<size_t>(out.width) * h, 0);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      PutPixel(out, x, y, a.pixels[static_cast<size_t>(y) * w + x]);
      PutPixel(out, w + x, y, b.pixels[static_cast<size_t>(y) * w + x]);
    }
  return out;
}

void Box(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t fill, uint16_t edge) {
  FillRect(p, x, y, w, h, edge);
  FillRect(p, x + 2, y + 2, w - 4, h - 4, fill);
}

}  // namespace

std::vector<UiPicture> AppearancePictures() {
  std::vector<UiPicture> out;
  const uint16_t wood = AppRgb(150, 110, 70), edge = AppRgb(70, 50, 30);
  const uint16_t dark = AppRgb(60, 45, 30), parchment = AppRgb(230, 215, 180);
  // The appearance window: a portrait box at (65, 142), the figure's stage
  // under (285, 238), two slider tracks and the buttons' row.
  UiPicture face = PanelPicture("cfc001", 410, 476, wood);
  Box(face, 55, 132, 68, 68, dark, edge);
  Box(face, 215, 90, 140, 160, dark, edge);
  FillRect(face, 87, 292, 75, 6, edge);
  FillRect(face, 248, 323, 75, 6, edge);
  out.push_back(std::move(face));
  out.push_back(
      TwoFrames("Saf001", 56, 30, AppRgb(90, 150, 90), AppRgb(50, 100, 50), ButtonMark::Bar));
  out.push_back(
      TwoFrames("Saf002", 56, 30, AppRgb(170, 80, 70), AppRgb(120, 50, 40), ButtonMark::Cross));
  // The costume list: the names at the left, the preview at the right.
  UiPicture costume = PanelPicture("alf001", 599, 422, AppRgb(60, 70, 110));
  Box(costume, 345, 120, 160, 200, AppRgb(200, 200, 215), edge);
  out.push_back(std::move(costume));
  // The castration page and its buttons (simplified and traditional).
  out.push_back(PanelPicture("cwugon1", 274, 184, parchment));
  for (const char* s : {"", "s"}) {
    out.push_back(TwoFrames(std::string("flw002") + s, 48, 20, AppRgb(200, 170, 90),
                            AppRgb(140, 110, 50), ButtonMark::Bar));
    out.push_back(TwoFrames(std::string("flw003") + s, 48, 20, AppRgb(200, 170, 90),
                            AppRgb(140, 110, 50), ButtonMark::Cross));
  }
  // The merchant faces' portraits (group 4: "hbd40", "hgd6" and numbered
  // ones), a face on a green plate.
  for (const char* name : {"hbd40", "hbd50", "Nhb05", "Nhb06", "hgd6", "hgd7", "Nhg05", "Nhg06"}) {
    UiPicture p = PanelPicture(name, 48, 48, AppRgb(90, 140, 90));
    for (int32_t y = 10; y < 38; ++y)
      for (int32_t x = 12; x < 36; ++x)
        if ((x - 24) * (x - 24) * 4 + (y - 22) * (y - 22) * 3 < 420)
          PutPixel(p, x, y, AppRgb(240, 200, 160));
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace sampledata
