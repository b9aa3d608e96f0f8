#include "sampledata/pet_sprites_writer.h"

#include <filesystem>
#include <vector>

#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/record_bytes.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

// Sprite 20504 (kind 52001, the town's pet) is a bright orange; the others
// step around the colour wheel.
std::string PetEntry(int32_t sprite, int action) {
  SpritePalette pal{};
  uint8_t r = 0, g = 0, b = 0;
  PetBodyColour(sprite, r, g, b);
  pal[1] = Rgb565(20, 16, 16);
  pal[2] = Rgb565(r, g, b);
  pal[3] = Rgb565(250, 250, 250);
  constexpr int kW = 40, kH = 32;
  std::vector<SpriteFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < 8; ++k) {
      std::string px(static_cast<size_t>(kW * kH), '\0');
      auto set = [&](int x, int y, uint8_t i) {
        if (x >= 0 && y >= 0 && x < kW && y < kH)
          px[static_cast<size_t>(y * kW + x)] = static_cast<char>(i);
      };
      const int face = (d >= 1 && d <= 3) ? -1 : 1;
      const int swing = action == 1 ? (k % 2 == 0 ? 2 : -2) : 0;
      for (int y = 10; y < 24; ++y)
        for (int x = 6; x < 34; ++x) {
          const double dx = (x - 20) / 14.0, dy = (y - 17) / 7.0;
          if (dx * dx + dy * dy <= 1.0) set(x, y, 2);
        }
      for (int leg = 0; leg < 4; ++leg)
        for (int y = 22; y < 30 + (leg % 2 ? swing : -swing) / 2; ++y) set(10 + 6 * leg, y, 1);
      const int hx = 20 + 14 * face;
      for (int y = 4; y < 16; ++y)
        for (int x = hx - 6; x <= hx + 6; ++x)
          if ((x - hx) * (x - hx) + (y - 10) * (y - 10) <= 36) set(x, y, 2);
      set(hx + 2 * face, 8, 3);
      SpriteFrameSpec f;
      f.OffsetX = -20;
      f.OffsetY = -30;
      f.Width = kW;
      f.Height = kH;
      f.Pixels = px;
      frames.push_back(f);
    }
  return EncodeSpriteCpEntry(pal, frames);
}

}  // namespace

void PetBodyColour(int32_t sprite, uint8_t& r, uint8_t& g, uint8_t& b) {
  if (sprite == 20504) {
    r = 250, g = 140, b = 20;
    return;
  }
  const int k = static_cast<int>(sprite - 20500);
  r = static_cast<uint8_t>(80 + (k * 53) % 160);
  g = static_cast<uint8_t>(60 + (k * 97) % 160);
  b = static_cast<uint8_t>(60 + (k * 31) % 160);
}

void WritePetSprites(const std::string& root) {
  const std::string base = WithSlash(root);
  std::filesystem::create_directories(plat::ResolvePath(base + "role"));
  std::vector<MrgEntryData> entries;
  static const char* const kSuffix[] = {"w", "s"};
  for (int32_t sprite = 20500; sprite <= 20518; ++sprite)
    for (int action = 1; action <= 2; ++action)
      entries.push_back({"role\\" + std::to_string(sprite) + kSuffix[action - 1] + ".cp",
                         PetEntry(sprite, action)});
  WriteMrg(base + "role/npc17.mrg", std::move(entries));
}

}  // namespace sampledata
