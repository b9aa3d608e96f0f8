#include "sampledata/ground_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/fs.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/home_furniture_writer.h"
#include "sampledata/hq_pictures_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"

namespace sampledata {
namespace {

// A small deterministic hash noise in 0..255.
uint8_t Noise(int32_t x, int32_t y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + salt;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<uint8_t>(h >> 24);
}

// Noise smoothed over blocks of cell pixels, so the mottle is soft enough
// to stay clean after compression.
int Mottle(int32_t x, int32_t y, int32_t cell, uint32_t salt) {
  const int32_t cx = x / cell, cy = y / cell;
  const double fx = double(x % cell) / cell, fy = double(y % cell) / cell;
  const double a = Noise(cx, cy, salt), b = Noise(cx + 1, cy, salt);
  const double c = Noise(cx, cy + 1, salt), d = Noise(cx + 1, cy + 1, salt);
  const double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
  return static_cast<int>(top + (bottom - top) * fy) - 128;
}

uint8_t Clamp(int v) {
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

std::vector<uint8_t> GroundRgb(int32_t width, int32_t height, GroundSeason season) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  const bool autumn = season == GroundSeason::Autumn;
  const int grassR = autumn ? 170 : 70, grassG = autumn ? 120 : 130, grassB = autumn ? 40 : 50;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const int m = Mottle(x, y, 24, 1) / 5 + Mottle(x, y, 7, 2) / 12;
      int r = grassR + m, g = grassG + m, b = grassB + m / 2;
      // A road winding from the left edge to the right.
      const double centre = height * 0.55 + std::sin(x / 90.0) * height * 0.12;
      const double off = std::abs(y - centre);
      if (off < 26) {
        const int dirt = Mottle(x, y, 9, 3) / 8;
        const double edge = std::clamp((26 - off) / 6.0, 0.0, 1.0);
        r = static_cast<int>(r + (150 + dirt - r) * edge);
        g = static_cast<int>(g + (118 + dirt - g) * edge);
        b = static_cast<int>(b + (80 + dirt - b) * edge);
      }
      // Stones: soft grey spots on a sparse lattice.
      const int32_t sx = x / 48, sy = y / 48;
      if (Noise(sx, sy, 4) < 40) {
        const int32_t px = sx * 48 + 12 + Noise(sx, sy, 5) % 24,
                      py = sy * 48 + 12 + Noise(sx, sy, 6) % 24;
        const double dist = std::hypot(x - px, y - py);
        if (dist < 7) {
          const int shade = 150 - static_cast<int>(dist * 6);
          r = g = shade;
          b = shade + 6;
        }
      }
      uint8_t* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      p[0] = Clamp(r);
      p[1] = Clamp(g);
      p[2] = Clamp(b);
    }
  return rgb;
}

std::string GroundJpeg(int32_t width, int32_t height, GroundSeason season) {
  return EncodeJpeg(width, height, GroundRgb(width, height, season));
}

std::string GroundArchivePath(const std::string& root, int32_t n) {
  return root + "pic/SceneBG" + (n == 1 ? std::string() : std::to_string(n)) + ".mrg";
}

void WriteGroundPictures(const std::string& root) {
  plat::CreateDir(root + "pic");
  std::vector<std::vector<MrgEntryData>> archives(15);
  archives[1].push_back({kSampleGroundMeadow, GroundJpeg(700, 500, GroundSeason::Summer)});
  for (MrgEntryData& e : ElementSceneGroundEntries()) archives[1].push_back(std::move(e));
  // The house floors' grounds.
  for (MrgEntryData& e : HouseFloorGroundEntries()) archives[1].push_back(std::move(e));
  // The headquarters grounds.
  for (MrgEntryData& e : HQGroundEntries()) archives[1].push_back(std::move(e));
  // The light preview's sample battle ground.
  archives[1].push_back({"g10002", GroundJpeg(1200, 600, GroundSeason::Autumn)});
  archives[2].push_back({kSampleGroundYard, GroundJpeg(320, 192, GroundSeason::Summer)});
  archives[3].push_back({kSampleGroundShared, GroundJpeg(320, 192, GroundSeason::Autumn)});
  archives[12].push_back({kSampleGroundShared, GroundJpeg(320, 192, GroundSeason::Summer)});
  for (int32_t n = 1; n <= 14; ++n)
    WriteMrg(GroundArchivePath(root, n), archives[static_cast<size_t>(n)]);
}

}  // namespace sampledata
