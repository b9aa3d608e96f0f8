// The object, spot and tool pictures of the sample world map and their
// picture numbers.
#include <algorithm>
#include <cmath>

#include "sampledata/world_map_art.h"
#include "sampledata/world_map_objects.h"
#include "sampledata/world_map_writer.h"

namespace sampledata {

using namespace wmart;

namespace {

struct WmLight {
  double r, g, b;
};

// A shaded blob: lit from the upper left, darker towards the lower right.
void WmBlob(WmCanvas& c, double cx, double cy, double rx, double ry, WmLight col, uint32_t salt,
            double speckle = 0.25) {
  for (int32_t y = static_cast<int32_t>(cy - ry) - 1; y <= cy + ry + 1; ++y)
    for (int32_t x = static_cast<int32_t>(cx - rx) - 1; x <= cx + rx + 1; ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      const double d = dx * dx + dy * dy;
      const double rim = 1 + 0.18 * (WmRand01(x / 2, y / 2, salt) - 0.5);
      if (d > rim) continue;
      const double light = 1.05 - 0.35 * (dx + dy) * 0.5 - 0.25 * d;
      const double n = (WmRand01(x, y, salt + 1) - 0.5) * speckle;
      c.Put(x, y, WmRgb(col.r * (light + n), col.g * (light + n), col.b * (light + n)));
    }
}

void WmBox(WmCanvas& c, int32_t l, int32_t t, int32_t r, int32_t b, WmLight col, double noise = 0.1,
           uint32_t salt = 3) {
  for (int32_t y = t; y < b; ++y)
    for (int32_t x = l; x < r; ++x) {
      const double n = 1 + (WmRand01(x, y, salt) - 0.5) * noise;
      c.Put(x, y, WmRgb(col.r * n, col.g * n, col.b * n));
    }
}

void WmTrunk(WmCanvas& c, double baseX, double baseY, double height, double width) {
  for (int32_t y = static_cast<int32_t>(baseY - height); y <= baseY; ++y) {
    const double w = width * (0.7 + 0.3 * (y - (baseY - height)) / height);
    for (int32_t x = static_cast<int32_t>(baseX - w / 2); x <= baseX + w / 2; ++x) {
      const double t = (x - (baseX - w / 2)) / w;
      const double shade = 1.1 - 0.6 * t;
      c.Put(x, y, WmRgb(110 * shade, 78 * shade, 48 * shade));
    }
  }
}

WmCanvas WmPine(uint32_t salt) {
  WmCanvas c(96, 144);
  WmTrunk(c, 48, 140, 40, 10);
  for (int32_t tier = 0; tier < 4; ++tier) {
    const double top = 6 + tier * 24, bottom = top + 46, half = 18 + tier * 7;
    for (int32_t y = static_cast<int32_t>(top); y < bottom; ++y) {
      const double w = half * (y - top) / (bottom - top);
      for (int32_t x = static_cast<int32_t>(48 - w); x <= 48 + w; ++x) {
        if (WmRand01(x, y, salt) < 0.08 && std::abs(x - 48) > w - 3) continue;
        const double lit = x < 48 ? 1.0 : 0.72;
        const double n = WmRand01(x, y, salt + 1) * 0.25;
        c.Put(x, y, WmRgb((34 + 20 * n) * lit, (92 + 40 * n) * lit, (44 + 20 * n) * lit));
      }
    }
  }
  return c;
}

WmCanvas WmBroadleaf(int32_t w, int32_t h, uint32_t salt, bool fruit) {
  WmCanvas c(w, h);
  const double cx = w / 2.0, base = h - 4;
  WmTrunk(c, cx, base, h * 0.42, w * 0.1);
  const double crownY = h * 0.36, crownR = w * 0.36;
  for (int32_t i = 0; i < 9; ++i) {
    const double a = i * 0.7 + salt;
    const double bx = cx + std::cos(a) * crownR * 0.55, by = crownY + std::sin(a) * crownR * 0.45;
    WmBlob(c, bx, by, crownR * 0.55, crownR * 0.5, WmLight{52, 120, 48}, salt + i);
  }
  WmBlob(c, cx - crownR * 0.15, crownY - crownR * 0.15, crownR * 0.6, crownR * 0.55,
         WmLight{66, 138, 56}, salt + 20);
  if (fruit)
    for (int32_t i = 0; i < 14; ++i) {
      const double fx = cx + (WmRand01(i, 1, salt) - 0.5) * crownR * 1.6;
      const double fy = crownY + (WmRand01(i, 2, salt) - 0.5) * crownR * 1.2;
      if (c.At(static_cast<int32_t>(fx), static_cast<int32_t>(fy)) != 0)
        WmBlob(c, fx, fy, 3, 3, WmLight{220, 50, 40}, salt + 40 + i, 0.1);
    }
  return c;
}

WmCanvas WmBoulder(int32_t w, int32_t h, uint32_t salt, bool ore) {
  WmCanvas c(w, h);
  WmBlob(c, w * 0.42, h * 0.55, w * 0.36, h * 0.38, WmLight{130, 126, 118}, salt, 0.35);
  WmBlob(c, w * 0.66, h * 0.62, w * 0.26, h * 0.3, WmLight{118, 114, 106}, salt + 1, 0.35);
  if (ore)
    for (int32_t i = 0; i < 10; ++i) {
      const int32_t x = static_cast<int32_t>(w * (0.2 + 0.6 * WmRand01(i, 3, salt)));
      const int32_t y = static_cast<int32_t>(h * (0.35 + 0.45 * WmRand01(i, 4, salt)));
      if (c.At(x, y) != 0) {
        c.Put(x, y, WmRgb(240, 210, 90));
        c.Put(x + 1, y, WmRgb(200, 170, 70));
      }
    }
  return c;
}

WmCanvas WmFlowers(uint32_t salt) {
  WmCanvas c(40, 28);
  static constexpr WmLight kColours[] = {
      {230, 70, 80}, {240, 220, 90}, {240, 240, 250}, {170, 110, 220}};
  for (int32_t i = 0; i < 9; ++i) {
    const double x = 4 + 32 * WmRand01(i, 0, salt), y = 6 + 18 * WmRand01(i, 1, salt);
    for (int32_t k = 0; k < 5; ++k)
      c.Put(static_cast<int32_t>(x), static_cast<int32_t>(y + k), WmRgb(50, 110, 40));
    WmBlob(c, x, y, 2.5, 2.2, kColours[WmHash(i, 2, salt) % 4], salt + i, 0.1);
  }
  return c;
}

WmCanvas WmTuft(uint32_t salt) {
  WmCanvas c(32, 24);
  for (int32_t i = 0; i < 16; ++i) {
    const double x0 = 6 + 20 * WmRand01(i, 0, salt), lean = (WmRand01(i, 1, salt) - 0.5) * 8;
    const int32_t len = 8 + static_cast<int32_t>(12 * WmRand01(i, 2, salt));
    for (int32_t k = 0; k < len; ++k)
      c.Put(static_cast<int32_t>(x0 + lean * k / len), 23 - k,
            WmRgb(60 + 3 * k, 120 + 4 * k, 40 + k));
  }
  return c;
}

// Four frames of a red pennant on a pole, each waving a little further.
WmCanvas WmFlag() {
  WmCanvas c(48, 96 * 4);
  for (int32_t f = 0; f < 4; ++f) {
    const int32_t top = 96 * f;
    WmBox(c, 4, top + 4, 8, top + 96, WmLight{120, 90, 60}, 0.05, 5);
    for (int32_t x = 8; x < 46; ++x) {
      const double wave = 3 * std::sin(x * 0.25 + f * 1.6);
      const double h = 22 - (x - 8) * 0.3;
      for (int32_t y = 0; y < h; ++y) {
        const double shade = 0.8 + 0.25 * std::sin(x * 0.25 + f * 1.6 + 1.2);
        c.Put(x, static_cast<int32_t>(top + 8 + y + wave),
              WmRgb(200 * shade, 40 * shade, 36 * shade));
      }
    }
  }
  return c;
}

WmCanvas WmHut() {
  WmCanvas c(160, 160);
  // Walls, door and window under a thatched roof whose two faces catch the
  // light differently.
  WmBox(c, 22, 86, 138, 156, WmLight{196, 172, 128}, 0.12, 21);
  WmBox(c, 70, 110, 92, 156, WmLight{96, 64, 40}, 0.1, 22);
  WmBox(c, 106, 104, 126, 122, WmLight{60, 70, 90}, 0.05, 23);
  WmBox(c, 38, 104, 58, 122, WmLight{60, 70, 90}, 0.05, 24);
  for (int32_t y = 20; y < 96; ++y) {
    const double half = 18 + (y - 20) * 0.9;
    for (int32_t x = static_cast<int32_t>(80 - half); x <= 80 + half; ++x) {
      const bool left = x < 80;
      const double streak = 0.85 + 0.3 * WmRand01(x / 2, y / 6, 25);
      const double f = (left ? 1.0 : 0.7) * streak;
      c.Put(x, y, WmRgb(170 * f, 130 * f, 70 * f));
    }
  }
  return c;
}

WmCanvas WmPost() {
  WmCanvas c(16, 144);
  WmBox(c, 3, 0, 13, 144, WmLight{150, 40, 32}, 0.1, 31);
  WmBox(c, 3, 0, 6, 144, WmLight{190, 60, 48}, 0.1, 32);
  return c;
}

WmCanvas WmBeam() {
  WmCanvas c(208, 64);
  for (int32_t y = 0; y < 30; ++y) {
    const double inset = 30 - y;
    for (int32_t x = static_cast<int32_t>(inset * 0.8); x < 208 - inset * 0.8; ++x)
      c.Put(x, y, WmRgb(60 + y, 62 + y, 70 + y));
  }
  WmBox(c, 12, 30, 196, 48, WmLight{170, 44, 36}, 0.08, 33);
  WmBox(c, 80, 34, 128, 46, WmLight{230, 200, 90}, 0.05, 34);
  return c;
}

WmCanvas WmBirds() {
  WmCanvas c(24, 12 * 4);
  for (int32_t f = 0; f < 4; ++f) {
    const double lift = (f == 1 || f == 2) ? -4 : 2;
    for (int32_t x = 0; x < 24; ++x) {
      const double y = 6 + std::abs(x - 12) * (lift / 12.0);
      c.Put(x, static_cast<int32_t>(12 * f + y), WmRgb(30, 30, 36));
      c.Put(x, static_cast<int32_t>(12 * f + y + 1), WmRgb(50, 50, 56));
    }
  }
  return c;
}

WmCanvas WmStump(int32_t w, int32_t h) {
  WmCanvas c(w, h);
  WmTrunk(c, w / 2.0, h - 2, h * 0.5, w * 0.6);
  WmBlob(c, w / 2.0, h * 0.5, w * 0.3, 3, WmLight{200, 170, 120}, 51, 0.1);
  return c;
}

WmCanvas WmPlot(int32_t stage) {
  WmCanvas c(48, 48);
  WmBox(c, 2, 6, 46, 46, WmLight{110, 80, 54}, 0.3, 61);
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t k = 0; k < 4; ++k) {
      const double x = 8 + k * 11, y = 14 + row * 9;
      if (stage > 1)
        WmBlob(c, x, y, 1.5 + stage, 1 + stage * 0.8, WmLight{70, 150, 50}, 62 + k, 0.2);
      if (stage == 5) WmBlob(c, x, y - 2, 2, 2, WmLight{230, 200, 80}, 70 + k, 0.1);
    }
  return c;
}

WmCanvas WmIcon(uint32_t salt) {
  WmCanvas c(24, 24);
  const WmLight col{80.0 + WmHash(1, 1, salt) % 160, 80.0 + WmHash(2, 1, salt) % 160,
                    80.0 + WmHash(3, 1, salt) % 160};
  WmBox(c, 10, 8, 13, 23, WmLight{130, 96, 60}, 0.05, salt);
  WmBlob(c, 12, 7, 8, 5, col, salt, 0.15);
  return c;
}

std::string WmEntry(const WmCanvas& c, int32_t frameW = 0, int32_t frameH = 0) {
  return PaletteEntry(c.w, c.h, c.px, frameW, frameH);
}

}  // namespace

std::vector<ObjectPictureDef> SampleObjectPictures() {
  // Anchors put a picture's foot on the lower middle of its tile.
  return {
      {kPicPine, "tree01.bmp", 96, 144, 24, 92, 255, 0},
      {kPicOak, "tree02.bmp", 120, 144, 36, 92, 255, 0},
      {kPicBush, "tree03.bmp", 64, 72, 8, 28, 255, 0},
      {kPicFlowers, "flower01.bmp", 40, 28, 8, -10, 255, 0},
      {kPicRock, "rock01.bmp", 44, 32, 10, -8, 255, 0},
      {kPicTuft, "grass01.bmp", 32, 24, 4, -14, 255, 0},
      {kPicFlag, "flag01.bmp", 48, 96, 0, 52, 4, 2},
      {kPicHut, "house01.bmp", 160, 160, 56, 112, 255, 0},
      {kPicPost, "post01.bmp", 16, 144, -16, 100, 255, 0},
      {kPicBeam, "beam01.bmp", 208, 64, 56, 130, 255, 0},
      {kPicBirds, "bird01.bmp", 24, 12, 0, 0, 4, 1},
      {kPicWorkTree, "wtree01.bmp", 128, 192, 40, 140, 255, 0},
      {kPicWorkStone, "wstone01.bmp", 80, 64, 16, 24, 255, 0},
  };
}

std::vector<MrgEntryData> SampleObjectPictureEntries() {
  return {
      {"tree01", WmEntry(WmPine(101))},
      {"tree02", WmEntry(WmBroadleaf(120, 144, 102, false))},
      {"tree03", WmEntry(WmBroadleaf(64, 72, 103, false))},
      {"flower01", WmEntry(WmFlowers(104))},
      {"rock01", WmEntry(WmBoulder(44, 32, 105, false))},
      {"grass01", WmEntry(WmTuft(106))},
      {"flag01", WmEntry(WmFlag(), 48, 96)},
      {"house01", WmEntry(WmHut())},
      {"post01", WmEntry(WmPost())},
      {"beam01", WmEntry(WmBeam())},
      {"bird01", WmEntry(WmBirds(), 24, 12)},
      {"wtree01", WmEntry(WmBroadleaf(128, 192, 107, true))},
      {"wstone01", WmEntry(WmBoulder(80, 64, 108, true))},
  };
}

std::vector<MrgEntryData> SpotPictureEntries() {
  std::vector<MrgEntryData> out;
  out.push_back({"DropStone", WmEntry(WmBoulder(40, 32, 120, false))});
  for (int32_t s = 1; s <= 5; ++s) out.push_back({"farm" + std::to_string(s), WmEntry(WmPlot(s))});
  for (const char* name : {"fruit", "Mayn", "My", "Rice", "Vigitable", "Ma"})
    out.push_back({name, WmEntry(WmIcon(WmHash(name[0], name[1], 130)))});
  out.push_back({"KTree", WmEntry(WmStump(32, 48))});
  out.push_back({"KSTree", WmEntry(WmStump(28, 40))});
  return out;
}

std::vector<MrgEntryData> ToolPictureEntries() {
  std::vector<MrgEntryData> out;
  auto add = [&](int32_t code) {
    out.push_back({std::to_string(code), WmEntry(WmIcon(static_cast<uint32_t>(code)))});
  };
  for (int32_t c = 44218; c <= 44221; ++c) add(c);
  for (int32_t c = 55001; c <= 55003; ++c) add(c);
  for (int32_t c = 55028; c <= 55048; ++c) add(c);
  return out;
}

}  // namespace sampledata
