#include "sampledata/race_lantern_writer.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/ui_picture_writers.h"
#include "world/role/air_lights.h"
#include "world/role/race_checkpoints.h"

namespace sampledata {

// A flag on a pole in each frame, waving by the frame: colour 1 the pole,
// 2 the cloth (its hue by the picture), 3 the number band.
std::string RaceMarkerEntry(int picture) {
  const bool first = picture == 0;
  const int32_t fw = first ? kRaceFirstFrameW : kRaceFrameW;
  const int32_t fh = first ? kRaceFirstFrameH : kRaceFrameH;
  const int frames = first ? 2 : 4;
  const int32_t w = fw * frames;
  std::vector<uint8_t> px(static_cast<size_t>(w * fh), 0);
  for (int f = 0; f < frames; ++f)
    for (int32_t y = 0; y < fh; ++y)
      for (int32_t x = 0; x < fw; ++x) {
        uint8_t c = 0;
        if (x >= fw / 4 && x < fw / 4 + 4 && y >= fh / 8) c = 1;
        const int wave = (f * 3 + y / 4) % 6;
        if (x >= fw / 4 + 4 && x < fw * 3 / 4 + wave && y >= fh / 8 && y < fh / 2) c = 2;
        if (c == 2 && y >= fh / 4 && y < fh / 4 + 6) c = 3;
        px[static_cast<size_t>(y * w + f * fw + x)] = c;
      }
  const std::vector<uint16_t> palette = {0, Rgb565(90, 60, 30),
                                         Rgb565(200, 40 + 15 * picture, 40), Rgb565(250, 250, 250)};
  return Mem8bitEntryBytes(w, fh, fw, fh, palette, PackIndexRows(px, w, fh));
}

// A disc fading from its centre, a little larger in the second frame.
std::string LanternGlowEntry(int set, int frame) {
  const int32_t size = 48 + 8 * frame;
  std::vector<uint8_t> px(static_cast<size_t>(size * size), 0);
  std::vector<uint16_t> palette = {0};
  for (int k = 1; k <= 8; ++k)
    palette.push_back(Rgb565(16 * k + 8 * set, 10 * k, 4 * k));
  const int32_t c = size / 2;
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) {
      const int32_t d2 = (x - c) * (x - c) + (y - c) * (y - c);
      const int32_t r2 = c * c;
      if (d2 < r2) px[static_cast<size_t>(y * size + x)] = static_cast<uint8_t>(8 - 8 * d2 / r2);
    }
  return Mem8bitEntryBytes(size, size, size, size, palette, PackIndexRows(px, size, size));
}

namespace {

// One creature entry: eight directions of `frames` frames each, every
// direction the same pictures (the lanterns and lights face no way).
std::string StillCreatureEntry(const SpritePalette& palette, int frames, int32_t w, int32_t h,
                               int32_t anchorX, int32_t anchorY,
                               const std::vector<std::string>& pixelsByFrame) {
  std::vector<SpriteFrameSpec> cells;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < frames; ++f) {
      SpriteFrameSpec cell;
      cell.OffsetX = static_cast<int16_t>(-anchorX);
      cell.OffsetY = static_cast<int16_t>(-anchorY);
      cell.Width = static_cast<uint16_t>(w);
      cell.Height = static_cast<uint16_t>(h);
      cell.Pixels = pixelsByFrame[static_cast<size_t>(f)];
      cells.push_back(std::move(cell));
    }
  return EncodeSpriteCpEntry(palette, cells);
}

}  // namespace

// A paper lantern, its flame flickering over six frames: colour 1 the
// frame and handle, 2 the paper (its hue by the kind), 3 the lit middle,
// 4 the flame. Anchored at its bottom centre.
std::string LanternSpriteEntry(int32_t sprite) {
  constexpr int32_t w = 28, h = 40;
  SpritePalette pal{};
  const int kind = static_cast<int>(sprite - kLanternSprites[0]);
  pal[1] = Rgb565(70, 40, 20);
  pal[2] = Rgb565(220, 60 + 40 * kind, 30);
  pal[3] = Rgb565(250, 170 + 20 * kind, 90);
  pal[4] = Rgb565(255, 240, 150);
  std::vector<std::string> frames;
  for (int f = 0; f < kLanternFrames; ++f) {
    std::string px(static_cast<size_t>(w * h), '\0');
    auto set = [&](int32_t x, int32_t y, char c) { px[static_cast<size_t>(y * w + x)] = c; };
    for (int32_t y = 6; y < h - 2; ++y) {
      // A barrel: widest in the middle.
      const int32_t dy = y - (h + 4) / 2;
      const int32_t half = 12 - dy * dy / 40;
      for (int32_t x = w / 2 - half; x < w / 2 + half; ++x) set(x, y, 2);
      set(w / 2 - half, y, 1);
      set(w / 2 + half - 1, y, 1);
    }
    for (int32_t x = 6; x < w - 6; ++x) set(x, 5, 1), set(x, h - 2, 1);
    for (int32_t y = 0; y < 5; ++y) set(w / 2, y, 1);
    const int32_t glow = 5 + (f % 3);
    for (int32_t y = h / 2 - glow; y < h / 2 + glow + 4; ++y)
      for (int32_t x = w / 2 - glow; x < w / 2 + glow; ++x) set(x, y, 3);
    const int32_t flame = 3 + (f * 5 % 3);
    for (int32_t y = h - 4 - flame * 2; y < h - 4; ++y)
      for (int32_t x = w / 2 - 2; x < w / 2 + 2; ++x) set(x, y, 4);
    frames.push_back(px);
  }
  return StillCreatureEntry(pal, kLanternFrames, w, h, w / 2, h - 1, frames);
}

// The light a lantern casts on the ground: a flat warm ring, smaller and
// dimmer the higher the lantern (66002 near, 66004 far). Anchored at its
// centre.
std::string GroundLightSpriteEntry(int32_t sprite) {
  const int kind = static_cast<int>(sprite - kGroundLightSprites[0]);
  const int32_t w = 64 - 16 * kind, h = 24 - 6 * kind;
  SpritePalette pal{};
  pal[1] = Rgb565(150 - 30 * kind, 100 - 20 * kind, 40);
  pal[2] = Rgb565(230 - 40 * kind, 170 - 30 * kind, 70);
  std::string px(static_cast<size_t>(w * h), '\0');
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t dx = 2 * x - w + 1, dy = 2 * y - h + 1;
      const int64_t d = int64_t{dx} * dx * h * h + int64_t{dy} * dy * w * w;
      const int64_t r = int64_t{w} * w * h * h;
      if (d < r) px[static_cast<size_t>(y * w + x)] = d < r / 3 ? 2 : 1;
    }
  return StillCreatureEntry(pal, 1, w, h, w / 2, h / 2, {px});
}

void WriteRaceAndLanternFiles(const std::string& root) {
  std::filesystem::create_directories(root + "pic");
  std::filesystem::create_directories(root + "role");
  // The lanterns fly action 1 (file suffix "w"); the ground lights are laid
  // as action 4 (no suffix).
  std::vector<MrgEntryData> sprites;
  for (int32_t s : kLanternSprites)
    sprites.push_back({"role\\" + std::to_string(s) + "w.cp", LanternSpriteEntry(s)});
  for (int32_t s : kGroundLightSprites)
    sprites.push_back({"role\\" + std::to_string(s) + ".cp", GroundLightSpriteEntry(s)});
  WriteMrg(root + kLanternSpriteArchive, sprites);
  std::vector<MrgEntryData> markers;
  for (int p = 0; p < kRacePictures; ++p)
    markers.push_back({kRacePicturePrefix + std::to_string(p), RaceMarkerEntry(p)});
  WriteMrg(root + "pic/Aspect.mrg", markers);
  std::vector<MrgEntryData> glows;
  for (int set = 1; set <= 4; ++set)
    for (int frame = 0; frame <= 1; ++frame)
      glows.push_back({AirLightGlowEntry(set, frame), LanternGlowEntry(set, frame)});
  WriteMrg(root + "pic/AirLight.mrg", glows);
}

}  // namespace sampledata
