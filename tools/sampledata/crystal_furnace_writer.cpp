#include "sampledata/crystal_furnace_writer.h"

#include <filesystem>

#include "sampledata/mrg_writer.h"

namespace sampledata {

namespace {

UiPicture Strip(const char* name, int32_t w, int32_t h, int32_t frames) {
  return UiPicture{name, w, h * frames, std::vector<uint16_t>(static_cast<size_t>(w) * h * frames)};
}

}  // namespace

UiPicture CrystalFireStrip() {
  UiPicture p = Strip("DanFire", 120, 92, 10);
  for (int32_t f = 0; f < 10; ++f) {
    const int32_t top = 92 * f;
    // A flame that rises and falls with the frames, over a bed of coals.
    const int32_t flame = 40 + 4 * (f < 5 ? f : 9 - f);
    FillRect(p, 30, top + 92 - 12, 60, 10, Rgb565(120, 40, 20));
    FillRect(p, 45, top + 92 - 12 - flame, 30, flame, kCrystalFireColour);
    FillRect(p, 4, top + 4, 6, 2 + 3 * f, Rgb565(250, 250, 120));  // the frame's number
  }
  return p;
}

UiPicture CrystalSmokeStrip() {
  UiPicture p = Strip("DanSmoke", 320, 240, 14);
  for (int32_t f = 0; f < 14; ++f) {
    const int32_t top = 240 * f;
    // Puffs that climb a little each frame.
    for (int32_t k = 0; k < 3; ++k)
      FillRect(p, 110 + 40 * k, top + 200 - 10 * f - 30 * k, 60, 36, kCrystalSmokeColour);
    FillRect(p, 4, top + 4, 6, 2 + 3 * f, Rgb565(220, 220, 230));
  }
  return p;
}

void WriteCrystalFurnaceStrips(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "pic");
  const UiPicture fire = CrystalFireStrip(), smoke = CrystalSmokeStrip();
  AddToMrg(base + "pic/ItemNpc5.mrg", {{fire.name, PaletteEntryFrom(fire, 120, 92)},
                                       {smoke.name, PaletteEntryFrom(smoke, 320, 240)}});
}

}  // namespace sampledata
