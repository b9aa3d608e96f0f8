// The pictures of the sample world map: ground textures that tile every
// 10 x 8 tiles, the transition mask, coast and mountain sheets and the
// palette-picture packing they share.
#include <algorithm>
#include <cmath>
#include <map>

#include "sampledata/picture_writers.h"
#include "sampledata/world_map_writer.h"
#include "sampledata/world_map_art.h"

namespace sampledata {

namespace wmart {

uint32_t WmHash(int32_t x, int32_t y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

double WmRand01(int32_t x, int32_t y, uint32_t salt) {
  return (WmHash(x, y, salt) & 0xFFFFFF) / double(0x1000000);
}

double WmPeriodicNoise(double x, double y, int32_t cell, int32_t periodX, int32_t periodY,
                       uint32_t salt) {
  const int32_t nx = periodX / cell, ny = periodY / cell;
  const double gx = x / cell, gy = y / cell;
  const int32_t x0 = static_cast<int32_t>(std::floor(gx)),
                y0 = static_cast<int32_t>(std::floor(gy));
  double fx = gx - x0, fy = gy - y0;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto v = [&](int32_t i, int32_t j) {
    return WmRand01(((i % nx) + nx) % nx, ((j % ny) + ny) % ny, salt);
  };
  const double a = v(x0, y0), b = v(x0 + 1, y0), c = v(x0, y0 + 1), d = v(x0 + 1, y0 + 1);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double WmFractal(double x, double y, int32_t periodX, int32_t periodY, uint32_t salt) {
  double sum = 0, weight = 0, w = 1;
  for (int32_t cell : {96, 48, 16, 8, 4}) {
    sum += w * WmPeriodicNoise(x, y, cell, periodX, periodY, salt + cell);
    weight += w;
    w *= 0.55;
  }
  return sum / weight;
}

uint16_t WmRgb(double r, double g, double b) {
  const auto c = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  const int R = c(r), G = c(g), B = c(b);
  const uint16_t p = static_cast<uint16_t>(((R >> 3) << 11) | ((G >> 2) << 5) | (B >> 3));
  // 0 is the transparent colour of palette pictures.
  return p == 0 ? 0x0841 : p;
}

void WmCanvas::Put(int32_t x, int32_t y, uint16_t c) {
  if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = c;
}

uint16_t WmCanvas::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  return px[static_cast<size_t>(y) * w + x];
}

}  // namespace wmart

using namespace wmart;

std::string PaletteEntry(int32_t width, int32_t height, const std::vector<uint16_t>& pixels,
                         int32_t frameWidth, int32_t frameHeight) {
  // Drop low bits until the colours fit a palette of 255 beside the key.
  for (int32_t drop = 0;; ++drop) {
    const uint16_t mask =
        static_cast<uint16_t>(((0x1F >> drop) << (11 + drop)) | ((0x3F >> drop) << (5 + drop)) |
                              ((0x1F >> drop) << drop));
    std::map<uint16_t, uint8_t> index;
    std::vector<uint16_t> palette{0};
    bool fits = true;
    for (uint16_t p : pixels) {
      if (p == 0) continue;
      uint16_t q = static_cast<uint16_t>(p & mask);
      if (q == 0) q = static_cast<uint16_t>(1 << drop);
      if (index.count(q)) continue;
      if (palette.size() == 256) {
        fits = false;
        break;
      }
      index[q] = static_cast<uint8_t>(palette.size());
      palette.push_back(q);
    }
    if (!fits) continue;
    std::vector<uint8_t> indices(pixels.size(), 0);
    for (size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i] == 0) continue;
      uint16_t q = static_cast<uint16_t>(pixels[i] & mask);
      if (q == 0) q = static_cast<uint16_t>(1 << drop);
      indices[i] = index[q];
    }
    return Mem8bitEntryBytes(width, height, frameWidth, frameHeight, palette,
                             PackIndexRows(indices, width, height));
  }
}

namespace {

struct WmTone {
  double r, g, b;
};

std::vector<uint8_t> WmTextureRgb(const std::string& name) {
  constexpr int32_t W = 480, H = 384;
  std::vector<uint8_t> rgb(static_cast<size_t>(W) * H * 3);
  const uint32_t salt = WmHash(static_cast<int32_t>(name.size()), name[0], 7);
  auto put = [&](int32_t x, int32_t y, double r, double g, double b) {
    uint8_t* p = &rgb[(static_cast<size_t>(y) * W + x) * 3];
    p[0] = static_cast<uint8_t>(std::clamp(r, 0.0, 255.0));
    p[1] = static_cast<uint8_t>(std::clamp(g, 0.0, 255.0));
    p[2] = static_cast<uint8_t>(std::clamp(b, 0.0, 255.0));
  };
  const bool water = name.rfind("Water", 0) == 0 || name.rfind("water", 0) == 0;
  const bool cobbles = name == "StonePlace1";
  const bool road = name == "Road1" || name == "DRoad";
  const bool dirt =
      name.rfind("Dirt", 0) == 0 || name.rfind("Mud", 0) == 0 || name.rfind("Desert", 0) == 0;
  WmTone base{88, 140, 60};
  if (name == "Grass2") base = {70, 125, 52};
  if (name == "Grass3") base = {104, 150, 66};
  if (dirt) base = name == "Dirt1" ? WmTone{128, 104, 72} : WmTone{140, 112, 76};
  if (road) base = {156, 132, 96};
  if (cobbles) base = {132, 128, 120};
  if (water) base = {46, 92, 150};
  const int32_t phase = name.empty() ? 0 : (name.back() - '0') % 3;

  // Cobbles: a periodic grid of jittered stone centres.
  constexpr int32_t kStone = 24;
  auto nearest = [&](int32_t x, int32_t y, double& d1, double& d2, uint32_t& id) {
    d1 = d2 = 1e9;
    const int32_t cx = x / kStone, cy = y / kStone;
    for (int32_t j = cy - 1; j <= cy + 1; ++j)
      for (int32_t i = cx - 1; i <= cx + 1; ++i) {
        const int32_t wi = ((i % (W / kStone)) + W / kStone) % (W / kStone);
        const int32_t wj = ((j % (H / kStone)) + H / kStone) % (H / kStone);
        const double sx = i * kStone + kStone * (0.2 + 0.6 * WmRand01(wi, wj, 11));
        const double sy = j * kStone + kStone * (0.2 + 0.6 * WmRand01(wi, wj, 12));
        const double d = std::hypot(x - sx, y - sy);
        if (d < d1) {
          d2 = d1;
          d1 = d;
          id = WmHash(wi, wj, 13);
        } else if (d < d2) {
          d2 = d;
        }
      }
  };

  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const double n = WmFractal(x, y, W, H, salt) - 0.5;
      const double fine = WmRand01(x, y, salt) - 0.5;
      if (water) {
        const double t = phase * 2.1;
        // Whole periods across the texture, so that tiles join without a seam.
        constexpr double kTau = 6.283185307179586;
        const double wave = std::sin(kTau * (7.0 * x / W + 9.0 * y / H) + t + 6 * n) * 0.5 +
                            std::sin(kTau * (4.0 * x / W - 3.0 * y / H) - t * 0.7 + 4 * n) * 0.5;
        const double crest = wave > 0.78 ? (wave - 0.78) * 260 : 0;
        put(x, y, base.r + 30 * n + crest * 0.8, base.g + 34 * n + crest, base.b + 40 * n + crest);
      } else if (cobbles) {
        double d1, d2;
        uint32_t id = 0;
        nearest(x, y, d1, d2, id);
        const double edge = d2 - d1;
        const double shade = (id & 31) - 16.0;
        if (edge < 2.2)
          put(x, y, 70 + 20 * n, 66 + 20 * n, 60 + 20 * n);
        else
          put(x, y, base.r + shade + 30 * n + 10 * fine - (edge < 4 ? 12 : 0),
              base.g + shade + 30 * n + 10 * fine - (edge < 4 ? 12 : 0),
              base.b + shade + 28 * n + 10 * fine - (edge < 4 ? 12 : 0));
      } else if (road) {
        // Two wheel ruts along x and scattered pebbles.
        const double rut = std::exp(-std::pow(((y % 48) - 14) / 3.0, 2)) +
                           std::exp(-std::pow(((y % 48) - 34) / 3.0, 2));
        const bool pebble = WmRand01(x / 3, y / 3, salt + 5) > 0.985;
        put(x, y, base.r + 40 * n - 22 * rut + 12 * fine + (pebble ? 40 : 0),
            base.g + 36 * n - 22 * rut + 12 * fine + (pebble ? 38 : 0),
            base.b + 30 * n - 18 * rut + 10 * fine + (pebble ? 34 : 0));
      } else if (dirt) {
        put(x, y, base.r + 50 * n + 14 * fine, base.g + 44 * n + 12 * fine,
            base.b + 36 * n + 10 * fine);
      } else {
        // Grass: mottled with darker clumps and light blades.
        const double blade = WmRand01(x, y / 2, salt + 3) > 0.93 ? 26 : 0;
        const double clump = WmPeriodicNoise(x, y, 16, W, H, salt + 9) > 0.72 ? -18 : 0;
        put(x, y, base.r + 34 * n + clump + blade * 0.6 + 8 * fine,
            base.g + 48 * n + clump + blade + 10 * fine, base.b + 24 * n + clump * 0.5 + 6 * fine);
      }
    }
  return rgb;
}

}  // namespace

std::string GroundTextureJpeg(const std::string& name) {
  return EncodeJpeg(480, 384, WmTextureRgb(name), 90);
}

std::string TransitionMaskEntry() {
  constexpr int32_t kVariants = 4;
  std::vector<uint16_t> px(static_cast<size_t>(kVariants * 48) * 384, 0);
  // Row r serves the neighbour at position 7 - r; its direction:
  static constexpr int32_t kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  static constexpr int32_t kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  for (int32_t v = 0; v < kVariants; ++v)
    for (int32_t r = 0; r < 8; ++r) {
      const int32_t j = 7 - r;
      for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 48; ++x) {
          // Distance into the tile from the neighbour's side or corner.
          double d;
          if (kDx[j] != 0 && kDy[j] != 0) {
            const double cx = kDx[j] < 0 ? 0 : 47, cy = kDy[j] < 0 ? 0 : 47;
            d = std::hypot(x - cx, y - cy) - 6;
          } else if (kDx[j] != 0) {
            d = kDx[j] < 0 ? x : 47 - x;
          } else {
            d = kDy[j] < 0 ? y : 47 - y;
          }
          const double along = kDx[j] != 0 && kDy[j] == 0 ? y : x;
          const double edge = 12 + 5 * std::sin(along * (0.21 + 0.05 * v) + v * 1.7) +
                              4 * (WmRand01(static_cast<int32_t>(along) / 3, v, 41) - 0.5);
          // A ragged fringe: solid inside, dithered across the edge.
          const double t = (edge - d) / 5.0;
          const bool on = t > 1 || (t > -1 && WmRand01(x + 48 * v, y + 48 * r, 43) < (t + 1) / 2);
          if (on) px[static_cast<size_t>(r * 48 + y) * (kVariants * 48) + v * 48 + x] = 0xFFFF;
        }
    }
  // White is the key of the mask sheet, black the hole: build the palette by
  // hand so that both stay exact.
  std::vector<uint8_t> indices(px.size());
  for (size_t i = 0; i < px.size(); ++i) indices[i] = px[i] == 0xFFFF ? 1 : 0;
  return Mem8bitEntryBytes(kVariants * 48, 384, 0, 0, {0, 0xFFFF},
                           PackIndexRows(indices, kVariants * 48, 384));
}

uint8_t CoastValue(Shore shore) {
  // value = 3 x piece + column + 1; every piece used here is drawn at the
  // tile itself.
  switch (shore) {
    case Shore::N:
      return 37;  // piece 12, column 0
    case Shore::S:
      return 38;  // piece 12, column 1
    case Shore::W:
      return 39;  // piece 12, column 2
    case Shore::E:
      return 40;  // piece 13, column 0
    case Shore::NW:
      return 41;  // piece 13, column 1
    case Shore::NE:
      return 42;  // piece 13, column 2
    case Shore::SW:
      return 43;  // piece 14, column 0
    case Shore::SE:
      return 44;  // piece 14, column 1
    case Shore::NandW:
      return 4;  // piece 1, column 0
    case Shore::NandE:
      return 5;  // piece 1, column 1
    case Shore::SandW:
      return 6;  // piece 1, column 2
    case Shore::SandE:
      return 10;  // piece 3, column 0
  }
  return 0;
}

std::string CoastSheetEntry() {
  WmCanvas c(432, 1488);
  // Where each shore's piece starts on the sheet.
  struct Place {
    Shore shore;
    int32_t left, top;
  };
  const Place places[] = {{Shore::N, 0, 1200},    {Shore::S, 96, 1200},   {Shore::W, 192, 1200},
                          {Shore::E, 0, 1296},    {Shore::NW, 96, 1296},  {Shore::NE, 192, 1296},
                          {Shore::SW, 0, 1392},   {Shore::SE, 96, 1392},  {Shore::NandW, 0, 0},
                          {Shore::NandE, 144, 0}, {Shore::SandW, 288, 0}, {Shore::SandE, 0, 288}};
  for (const Place& pl : places) {
    const bool n = pl.shore == Shore::N || pl.shore == Shore::NandW || pl.shore == Shore::NandE;
    const bool s = pl.shore == Shore::S || pl.shore == Shore::SandW || pl.shore == Shore::SandE;
    const bool w = pl.shore == Shore::W || pl.shore == Shore::NandW || pl.shore == Shore::SandW;
    const bool e = pl.shore == Shore::E || pl.shore == Shore::NandE || pl.shore == Shore::SandE;
    for (int32_t y = 0; y < 48; ++y)
      for (int32_t x = 0; x < 48; ++x) {
        // Distance from the land side(s) of the water tile.
        double d = 99;
        if (n) d = std::min(d, double(y));
        if (s) d = std::min(d, double(47 - y));
        if (w) d = std::min(d, double(x));
        if (e) d = std::min(d, double(47 - x));
        if (pl.shore == Shore::NW) d = std::hypot(x, y) - 4;
        if (pl.shore == Shore::NE) d = std::hypot(47 - x, y) - 4;
        if (pl.shore == Shore::SW) d = std::hypot(x, 47 - y) - 4;
        if (pl.shore == Shore::SE) d = std::hypot(47 - x, 47 - y) - 4;
        const double wob = 3 * std::sin((x + y) * 0.35) + 2 * (WmRand01(x, y, 61) - 0.5);
        const double sand = 7 + wob, foam = sand + 3;
        if (d < sand)
          c.Put(pl.left + x, pl.top + y,
                WmRgb(196 + 20 * WmRand01(x, y, 62), 176 + 16 * WmRand01(x, y, 63), 120));
        else if (d < foam && WmRand01(x, y, 64) < 0.8)
          c.Put(pl.left + x, pl.top + y, WmRgb(214, 232, 240));
        else if (d < foam + 5 && WmRand01(x, y, 65) < 0.25)
          c.Put(pl.left + x, pl.top + y, WmRgb(150, 190, 215));
      }
  }
  return PaletteEntry(c.w, c.h, c.px);
}

std::string MountainSheetEntry() {
  WmCanvas c(432, 2108);
  // Piece 1 in three columns: a rocky peak with a snow cap; rows 144..240 are
  // its foot, shown when nothing stands two rows below.
  for (int32_t col = 0; col < 3; ++col) {
    const int32_t left = 144 * col;
    const double peakX = 60 + 24 * col, peakY = 18 + 10 * col;
    for (int32_t y = 0; y < 240; ++y)
      for (int32_t x = 0; x < 144; ++x) {
        const double rough = 10 * (WmPeriodicNoise(x, y, 8, 144, 240, 70 + col) - 0.5);
        const double half = (y - peakY) * 0.62 + rough;  // half-width at this height
        if (y < peakY || std::abs(x - peakX) > half) continue;
        // Foot: fade into scattered boulders below 200.
        if (y > 196 && WmRand01(x, y, 80 + col) < (y - 196) / 44.0) continue;
        const bool lit = x < peakX - 0.15 * (y - peakY);
        const double n = WmFractal(x, y, 144, 240, 90 + col) - 0.5;
        const double shade = lit ? 1.0 : 0.68;
        const bool snow = y < peakY + 28 + 10 * n;
        if (snow)
          c.Put(left + x, y, WmRgb(232 * shade + 10, 236 * shade + 10, 244 * shade + 10));
        else
          c.Put(left + x, y,
                WmRgb((120 + 60 * n) * shade, (112 + 50 * n) * shade, (100 + 40 * n) * shade));
      }
  }
  return PaletteEntry(c.w, c.h, c.px);
}

}  // namespace sampledata
