// Each effect frame is drawn from a few round blobs whose size and colour
// move with the frame, so that an animation shows growth and fading: white
// and blue for water, orange and red for fire, brown for timbers. The rain
// tiles are thin pale streaks slanting down to the left, shifted per frame.
#include "sampledata/sea_battle_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "features/sea/ammu_manager.h"
#include "platform/fs.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/world_map_writer.h"

namespace sampledata {

namespace {

enum class Look { Flash, Fire, Water, Wood, Burst };

Look LookOf(const std::string& name) {
  if (name == "Ammu01") return Look::Flash;
  if (name == "BigW" || name == "MinW" || name == "SmlW") return Look::Water;
  if (name == "mwood" || name == "bwood") return Look::Wood;
  if (name.rfind("torpedo", 0) == 0 || name == "sdman") return Look::Burst;
  if (name == "sdrop") return Look::Water;
  return Look::Fire;
}

void Blob(std::vector<uint16_t>& px, int32_t w, int32_t h, int32_t top, double cx, double cy,
          double r, uint16_t colour) {
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const double dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy <= r * r) px[static_cast<size_t>(top + y) * w + x] = colour;
    }
}

std::string EffectStrip(const SeaEffectPicture& e) {
  const int32_t w = e.w, h = e.h;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h * e.frames, 0);
  const Look look = LookOf(e.name);
  for (int32_t f = 0; f < e.frames; ++f) {
    const double t = (f + 1.0) / e.frames;  // 0..1 over the animation
    const double grow = std::sin(t * 3.14159265) * 0.5 + 0.2;
    const double cx = w / 2.0, cy = h * 0.6, r = std::min(w, h) * grow / 2;
    const int32_t top = f * h;
    switch (look) {
      case Look::Flash:
        Blob(px, w, h, top, cx, cy, r, Rgb565(255, 200, 60));
        Blob(px, w, h, top, cx, cy, r * 0.5, Rgb565(255, 255, 200));
        break;
      case Look::Fire:
        for (int k = 0; k < 5; ++k) {
          const double ox = std::cos(k * 1.3 + f) * w * 0.2, oy = -k * h * 0.08;
          Blob(px, w, h, top, cx + ox, cy + oy, r * (1 - k * 0.12), Rgb565(230, 90 + 25 * k, 20));
        }
        Blob(px, w, h, top, cx, cy, r * 0.35, Rgb565(255, 240, 120));
        break;
      case Look::Water:
        Blob(px, w, h, top, cx, h * 0.85, w * 0.45 * t, Rgb565(120, 170, 230));
        Blob(px, w, h, top, cx, h * (0.8 - 0.5 * grow), w * 0.18, Rgb565(235, 245, 255));
        break;
      case Look::Wood:
        for (int k = 0; k < 8; ++k) {
          const double a = k * 0.785, d = r * 1.4 * t;
          Blob(px, w, h, top, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.6, w * 0.03 + 2,
               Rgb565(120, 80, 40));
        }
        break;
      case Look::Burst:
        Blob(px, w, h, top, cx, h / 2.0, r, Rgb565(255, 160, 40));
        Blob(px, w, h, top, cx, h / 2.0, r * 0.6, Rgb565(180, 220, 255));
        break;
    }
  }
  return sampledata::PaletteEntry(w, h * e.frames, px, w, h);
}

// One 300 x 100 rain tile: streaks every 23 pixels, moved down per frame.
std::string RainTile(int frame) {
  const int32_t w = 300, h = 100;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  for (int32_t s = 0; s < 26; ++s) {
    const int32_t x0 = (s * 23 + frame * 7) % w, y0 = (s * 37 + frame * 20) % h;
    for (int32_t k = 0; k < 12; ++k) {
      const int32_t x = (x0 - k / 3 + w) % w, y = (y0 + k) % h;
      px[static_cast<size_t>(y) * w + x] = Rgb565(110, 120, 140);
    }
  }
  return sampledata::PaletteEntry(w, h, px);
}

}  // namespace

const std::vector<SeaEffectPicture>& SeaShipEffects() {
  static const std::vector<SeaEffectPicture> k = {
      {"Ammu01", 70, 50, 9},    {"Ammu02", 230, 210, 15}, {"Ammu03", 250, 210, 18},
      {"BigW", 78, 105, 6},     {"MinW", 58, 85, 6},      {"SmlW", 23, 48, 6},
      {"torpedo1", 48, 48, 10}, {"torpedo2", 96, 96, 10}, {"torpedo3", 144, 144, 10},
  };
  return k;
}

const std::vector<SeaEffectPicture>& SeaSecondEffects() {
  static const std::vector<SeaEffectPicture> k = {
      {"mwood", 248, 247, 6},
      {"bwood", 320, 320, 8},
      {"bfire3", 120, 180, 11},
      {"bfire5", 110, 110, 11},
  };
  return k;
}

std::vector<MrgEntryData> SeaShipArchiveEntries() {
  std::vector<MrgEntryData> out;
  for (const SeaEffectPicture& e : SeaShipEffects()) out.push_back({e.name, EffectStrip(e)});
  for (int f = 1; f <= 5; ++f) out.push_back({"rain0" + std::to_string(f), RainTile(f)});
  return out;
}

std::vector<MrgEntryData> SeaSecondArchiveEntries() {
  std::vector<MrgEntryData> out;
  for (const SeaEffectPicture& e : SeaSecondEffects()) out.push_back({e.name, EffectStrip(e)});
  return out;
}

std::vector<MrgEntryData> SnowEffectEntries() {
  return {{"sdrop", EffectStrip({"sdrop", 100, 100, 7})}, {"sdman", EffectStrip({"sdman", 60, 60, 4})}};
}

std::string SnowTableFile() {
  std::string file;
  for (int h = 0; h < 360; ++h) {
    const int sector = h <= 15 || h >= 346 ? 0 : (h - 16) / 30 + 1;
    std::string text;
    for (int a = 15; a <= 45; ++a) {
      const double v = ThrowSpeed(sector, a), rad = a * 3.14159265358979 / 180;
      const int d = std::min(999, static_cast<int>(v * v * std::sin(rad) * std::cos(rad) / 1800));
      char field[16];
      std::snprintf(field, sizeof field, "%3d", d);
      text += field;
      if (a < 45) text += ' ';
    }
    std::string record(1, static_cast<char>(text.size()));
    record += text;
    record.resize(kSnowRecordSize, '\0');
    file += record;
  }
  return file;
}

void WriteSeaBattlePictures(const std::string& root) {
  // The folder may already exist under another spelling ("Pic").
  std::filesystem::create_directories(plat::ResolvePath(root + "pic"));
  WriteMrg(root + "pic/MorvShip.mrg", SeaShipArchiveEntries());
  WriteMrg(root + "pic/MorvShip01.mrg", SeaSecondArchiveEntries());
  AddToMrg(root + "pic/ItemNpc1.mrg", SnowEffectEntries());
  std::filesystem::create_directories(plat::ResolvePath(root + "dat"));
  if (!plat::WriteWholeFile(plat::ResolvePath(root + "dat/snowlen.dat"), SnowTableFile()))
    throw std::runtime_error("cannot write dat/snowlen.dat");
}

}  // namespace sampledata
