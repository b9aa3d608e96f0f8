// Sample pictures of the real-name form: its panel, the editors' field
// picture and the two-frame OK and Cancel buttons, in both script variants.
#include <string>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t Rgb565(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Frame 0 and the pressed frame 1 side by side, as picture buttons show them.
UiPicture ButtonStrip(const std::string& name, uint16_t face, uint16_t pressedFace,
                      ButtonMark mark) {
  const UiPicture up = ButtonPicture(name, 48, 20, face, mark);
  const UiPicture down = ButtonPicture(name, 48, 20, pressedFace, mark);
  UiPicture strip{name, 96, 20, std::vector<uint16_t>(96 * 20)};
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 48; ++x) {
      strip.pixels[y * 96 + x] = up.pixels[y * 48 + x];
      strip.pixels[y * 96 + 48 + x] = down.pixels[y * 48 + x];
    }
  return strip;
}

}  // namespace

std::vector<UiPicture> RealNamePictures() {
  std::vector<UiPicture> out;
  for (const std::string suffix : {"", "s"}) {
    // Wider than the window: the form draws its right-hand columns again
    // further right.
    out.push_back(PanelPicture("add002" + suffix, 260, 240, Rgb565(200, 180, 140)));
    // The editors draw it 10 pixels left of themselves.
    out.push_back(FramePicture("cwugon26" + suffix, 162, 32, 2, Rgb565(90, 70, 40)));
    out.push_back(ButtonStrip("m9_001" + suffix, Rgb565(150, 60, 60), Rgb565(110, 40, 40),
                              ButtonMark::Cross));
    out.push_back(ButtonStrip("m9_002" + suffix, Rgb565(60, 130, 60), Rgb565(40, 95, 40),
                              ButtonMark::ArrowRight));
  }
  return out;
}

}  // namespace sampledata
