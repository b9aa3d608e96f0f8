#include "sampledata/map_effect_pictures.h"

#include <array>
#include <string>

#include "world/map_view/map_fireworks.h"

namespace sampledata {

namespace {

constexpr std::array<uint16_t, 5> kSparkColours{Rgb565(255, 200, 40), Rgb565(255, 72, 72),
                                                Rgb565(72, 255, 120), Rgb565(88, 168, 255),
                                                Rgb565(240, 240, 255)};

}  // namespace

uint16_t SparkColour(int kind) {
  return kind >= 1 && kind <= 5 ? kSparkColours[static_cast<size_t>(kind - 1)] : 0;
}

std::vector<UiPicture> MapEffectPictures() {
  std::vector<UiPicture> out;
  for (int kind = 1; kind <= 5; ++kind) {
    const TFirePicture& cell = kFirePictures[static_cast<size_t>(kind - 1)];
    UiPicture p;
    p.name = cell.Name;
    p.width = cell.W * TMorv_Fire::kFrames;
    p.height = cell.H;
    p.pixels.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0);
    const uint16_t bright = SparkColour(kind);
    const uint16_t ember = Rgb565(120, 60, 30);
    for (int f = 0; f < TMorv_Fire::kFrames; ++f) {
      const int32_t cx = f * cell.W + cell.W / 2, cy = cell.H / 2;
      if (f == TMorv_Fire::kFrames - 1) {
        FillRect(p, cx - 1, cy - 1, 3, 3, ember);
        continue;
      }
      // A cross of rays round a core; the rays grow and shrink frame by
      // frame, so that a show twinkles.
      const int32_t ray = 2 + (f % 5) * (cell.W / 2 - 3) / 4;
      FillRect(p, cx - 2, cy - 2, 5, 5, bright);
      FillRect(p, cx - ray, cy, 2 * ray + 1, 1, bright);
      FillRect(p, cx, cy - ray, 1, 2 * ray + 1, bright);
    }
    out.push_back(std::move(p));
  }
  for (int leftward = 1; leftward >= 0; --leftward) {
    UiPicture p;
    p.name = leftward ? "qelbd001" : "qelbd002";
    p.width = kBirdSize * kBirdFrames;
    p.height = kBirdSize;
    p.pixels.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0);
    for (int f = 0; f < kBirdFrames; ++f) {
      const int32_t x0 = f * kBirdSize;
      // A body across the middle, the head at the end it flies to, and
      // wings that rise and fall from frame to frame.
      FillRect(p, x0 + 8, 16, 20, 5, kWeddingBirdColour);
      FillRect(p, x0 + (leftward ? 4 : 28), 14, 4, 4, kWeddingBirdColour);
      const int32_t lift = (f < 3 ? f : kBirdFrames - f) * 4;
      FillRect(p, x0 + 14, 16 - 4 - lift, 8, 4 + lift, Rgb565(250, 250, 250));
    }
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace sampledata
