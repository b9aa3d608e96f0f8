#include "sampledata/minigame_wine_pictures.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "sampledata/minigame_pictures.h"
#include "sampledata/picture_writers.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kWineSkin = Rgb565(230, 190, 150);
constexpr uint16_t kWineAmber = Rgb565(220, 150, 40);
constexpr uint16_t kWineBowl = Rgb565(200, 200, 190);

UiPicture WineBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

void WineEllipse(UiPicture& p, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint16_t colour) {
  for (int32_t y = -ry; y <= ry; ++y)
    for (int32_t x = -rx; x <= rx; ++x)
      if (static_cast<double>(x * x) / (rx * rx) + static_cast<double>(y * y) / (ry * ry) <= 1.0)
        PutPixel(p, cx + x, cy + y, colour);
}

// A seated drinker in a cell: head, robe and the arm that lifts the bowl
// higher with the frame (0 at rest, 1..3 drinking, 4 the empty gulp).
void WineDrinker(UiPicture& p, int32_t left, int32_t top, int32_t w, int32_t h, int frame,
                 uint16_t robe) {
  const int32_t cx = left + w / 2;
  const int32_t head = std::max(10, h / 9);
  WineEllipse(p, cx, top + head + 6, head, head, kWineSkin);
  FillRect(p, cx - w / 4, top + 2 * head + 10, w / 2, h - 2 * head - 20, robe);
  const int32_t lift = frame == 0 ? 0 : (frame >= 4 ? 2 : frame);
  const int32_t armY = top + h / 2 - lift * h / 8;
  FillRect(p, cx + w / 4 - 4, armY, w / 5, 10, robe);
  if (frame > 0)
    WineEllipse(p, cx + w / 4 + w / 5, armY, 12, 8, frame >= 4 ? kWineBowl : kWineAmber);
}

}  // namespace

MrgEntryData DrinkBackgroundEntry() {
  UiPicture p = SolidPicture("DrinkBG", 640, 480, Rgb565(90, 50, 30));
  for (int32_t x = 0; x < 640; x += 32) FillRect(p, x, 0, 3, 300, Rgb565(110, 64, 36));
  FillRect(p, 0, 300, 640, 180, Rgb565(70, 40, 24));  // the floor
  FillRect(p, 200, 20, 400, 60, Rgb565(60, 30, 20));  // the sign board the texts lie on
  return {"DrinkBG", MiniGameJpeg(p)};
}

std::vector<MrgEntryData> DrinkGameEntries() {
  // The rival: three drinking frames of 119x145 in the top row, the idle
  // pose at (145, 145), his table at (290, 145) and the column of his
  // mouthful at x 111..144 up to y 290.
  UiPicture rival = WineBlank("Drink01", 560, 300);
  const uint16_t rivalRobe = Rgb565(150, 40, 40);
  for (int f = 0; f < 3; ++f) WineDrinker(rival, 119 * f, 0, 119, 145, f + 1, rivalRobe);
  WineDrinker(rival, 145, 145, 145, 145, 0, rivalRobe);
  FillRect(rival, 290, 150, 267, 30, Rgb565(120, 80, 40));  // the table top
  FillRect(rival, 300, 180, 20, 117, Rgb565(100, 64, 30));  // legs
  FillRect(rival, 527, 180, 20, 117, Rgb565(100, 64, 30));
  FillRect(rival, 380, 130 + 15, 60, 5, Rgb565(80, 60, 40));  // a jar on it
  FillRect(rival, 111, 150, 33, 140, kWineAmber);

  // The player: three drinking frames of 193x289, the empty gulp at 579,
  // the idle pose at 772, the mouthful column at 944 (rows 0..53), the
  // empty bowl below it and the two spill frames.
  UiPicture own = WineBlank("Drink02", 1012, 289);
  const uint16_t ownRobe = Rgb565(40, 90, 160);
  for (int f = 0; f < 3; ++f) WineDrinker(own, 193 * f, 0, 193, 289, f + 1, ownRobe);
  WineDrinker(own, 579, 0, 193, 289, 4, ownRobe);
  WineDrinker(own, 772, 0, 172, 289, 0, ownRobe);
  FillRect(own, 948, 0, 53, 53, kWineAmber);
  FillRect(own, 944, 60, 61, 8, kWineBowl);
  WineEllipse(own, 974, 80, 30, 18, kWineBowl);
  for (int f = 0; f < 2; ++f) {
    const int32_t top = 106 + 68 * f;
    WineEllipse(own, 978, top + 34, 30, 20, kWineBowl);
    for (int d = 0; d < 6; ++d)
      WineEllipse(own, 950 + 11 * d, top + 10 + 8 * f + (d % 2) * 6, 4, 6 + 2 * f, kWineAmber);
  }

  // The gauge: a frame of 40x236 with a clear window, and the fill at
  // x 42..69 between y 7 and 228.
  UiPicture gauge = WineBlank("WineQty", 70, 236);
  FillRect(gauge, 0, 0, 40, 236, Rgb565(110, 80, 50));
  FillRect(gauge, 6, 7, 28, 221, Rgb565(30, 20, 10));
  FillRect(gauge, 42, 7, 27, 221, kWineAmber);
  for (int32_t y = 7; y < 228; y += 20) FillRect(gauge, 42, y, 27, 2, Rgb565(250, 200, 90));

  return {{"Drink01", PaletteEntryFrom(rival, rival.width, rival.height)},
          {"Drink02", PaletteEntryFrom(own, own.width, own.height)},
          {"WineQty", PaletteEntryFrom(gauge, gauge.width, gauge.height)}};
}

}  // namespace sampledata
