#include "sampledata/element_scene_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "sampledata/picture_writers.h"

namespace sampledata {
namespace {

float Hash01(int32_t x, int32_t y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               (salt + 0x9E3779B9u) * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFF) / float(0xFFFFFF);
}

float Smooth(float t) {
  return t * t * (3 - 2 * t);
}

ArtRgb Mix(ArtRgb a, ArtRgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr ArtRgb kWood{125, 82, 48};
constexpr ArtRgb kDarkWood{78, 48, 28};
constexpr ArtRgb kIron{58, 58, 64};
constexpr ArtRgb kStone{168, 160, 142};
constexpr ArtRgb kLacquer{150, 34, 28};

// Wood with grain running along x (vertical = false) or y.
ArtRgb WoodAt(int32_t x, int32_t y, ArtRgb base, bool vertical, uint32_t salt) {
  const float along = vertical ? float(y) : float(x), across = vertical ? float(x) : float(y);
  const float grain = std::sin(across * 1.7f + ArtNoise(along, across, 9, salt) * 3.0f) * 0.06f;
  return ArtShade(base, 1.0f + grain + ArtNoise(float(x), float(y), 5, salt + 1) * 0.05f);
}

void FillEllipse(ArtCanvas& c, float cx, float cy, float rx, float ry,
                 const std::function<ArtRgb(int32_t, int32_t, float)>& colour) {
  for (int32_t y = int32_t(cy - ry) - 1; y <= int32_t(cy + ry) + 1; ++y)
    for (int32_t x = int32_t(cx - rx) - 1; x <= int32_t(cx + rx) + 1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d = dx * dx + dy * dy;
      if (d <= 1.0f) c.Set(x, y, colour(x, y, d));
    }
}

void FillRect(ArtCanvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
              const std::function<ArtRgb(int32_t, int32_t)>& colour) {
  for (int32_t y = std::max(y0, 0); y < std::min(y1, c.h); ++y)
    for (int32_t x = std::max(x0, 0); x < std::min(x1, c.w); ++x) c.Set(x, y, colour(x, y));
}

// A wooden door with planks and studs, and lattice windows lit from inside.
void PaintDoorAndWindows(ArtCanvas& c, int32_t wallTop, uint32_t salt) {
  const int32_t dw = 30, dh = 46, dx = c.w / 2 - dw / 2, dy = c.h - dh - 4;
  FillRect(c, dx - 3, dy - 3, dx + dw + 3, c.h - 4, [](int32_t, int32_t) { return kDarkWood; });
  FillRect(c, dx, dy, dx + dw, c.h - 4, [&](int32_t x, int32_t y) {
    ArtRgb col = WoodAt(x, y, kWood, true, salt);
    if ((x - dx) % 7 == 0) col = ArtShade(col, 0.6f);
    if ((y - dy) % 14 == 5 && (x - dx) % 7 == 3) col = kIron;
    return ArtShade(col, 0.75f + 0.25f * float(y - dy) / dh);
  });
  const int32_t wy = wallTop + 14, wh = 26, ww = 28;
  for (int32_t wx : {c.w / 2 - dw / 2 - ww - 16, c.w / 2 + dw / 2 + 16}) {
    FillRect(c, wx - 3, wy - 3, wx + ww + 3, wy + wh + 3,
             [](int32_t, int32_t) { return kDarkWood; });
    FillRect(c, wx, wy, wx + ww, wy + wh, [&](int32_t x, int32_t y) {
      const bool bar = (x - wx) % 7 == 3 || (y - wy) % 7 == 3;
      if (bar) return ArtRgb{70, 44, 26};
      const float glow = 1.0f - std::hypot(x - wx - ww / 2.0f, y - wy - wh / 2.0f) / 24.0f;
      return Mix(ArtRgb{120, 80, 40}, ArtRgb{245, 205, 120}, glow);
    });
  }
}

}  // namespace

float ArtNoise(float x, float y, float cell, uint32_t salt) {
  const float fx = x / cell, fy = y / cell;
  const int32_t ix = int32_t(std::floor(fx)), iy = int32_t(std::floor(fy));
  const float tx = Smooth(fx - ix), ty = Smooth(fy - iy);
  const float a = Hash01(ix, iy, salt), b = Hash01(ix + 1, iy, salt);
  const float c = Hash01(ix, iy + 1, salt), d = Hash01(ix + 1, iy + 1, salt);
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return (top + (bottom - top) * ty) * 2 - 1;
}

ArtRgb ArtShade(ArtRgb c, float f) {
  return {c.r * f, c.g * f, c.b * f};
}

std::string ArtToMem8bitEntry(const ArtCanvas& canvas, int32_t frameWidth, int32_t frameHeight) {
  const auto to565 = [](const ArtRgb& c) {
    const auto q = [](float v, int bits) {
      const int maxv = (1 << bits) - 1;
      return std::clamp(int(std::lround(v / 255.0f * maxv)), 0, maxv);
    };
    return static_cast<uint16_t>((q(c.r, 5) << 11) | (q(c.g, 6) << 5) | q(c.b, 5));
  };
  const size_t n = canvas.px.size();
  std::vector<uint16_t> colours(n, 0);
  std::map<uint16_t, int32_t> counts;
  for (size_t i = 0; i < n; ++i) {
    if (!canvas.on[i]) continue;
    uint16_t c = to565(canvas.px[i]);
    if (c == 0) c = 0x0841;  // black would be the key colour
    colours[i] = c;
    ++counts[c];
  }
  std::vector<std::pair<int32_t, uint16_t>> byUse;
  for (const auto& [c, k] : counts) byUse.push_back({k, c});
  std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<uint16_t> palette = {0};
  for (size_t i = 0; i < byUse.size() && palette.size() < 256; ++i)
    palette.push_back(byUse[i].second);
  const auto dist = [](uint16_t a, uint16_t b) {
    const int dr = (a >> 11) - (b >> 11), dg = ((a >> 5) & 63) - ((b >> 5) & 63),
              db = (a & 31) - (b & 31);
    return dr * dr * 4 + dg * dg + db * db * 4;
  };
  std::map<uint16_t, uint8_t> indexOf;
  for (const auto& [c, k] : counts) {
    (void)k;
    size_t best = 1;
    for (size_t p = 1; p < palette.size(); ++p)
      if (dist(c, palette[p]) < dist(c, palette[best])) best = p;
    indexOf[c] = static_cast<uint8_t>(best);
  }
  std::vector<uint8_t> indices(n, 0);
  for (size_t i = 0; i < n; ++i)
    if (canvas.on[i]) indices[i] = indexOf[colours[i]];
  return Mem8bitEntryBytes(canvas.w, canvas.h, frameWidth, frameHeight, palette,
                           PackIndexRows(indices, canvas.w, canvas.h));
}

ArtCanvas PaintStoneWall(int32_t w, int32_t h, uint32_t salt) {
  ArtCanvas c(w, h);
  const int32_t top = 6;
  FillRect(c, 0, top, w, h, [&](int32_t x, int32_t y) {
    const int32_t row = (y - top) / 14, off = (row % 2) * 13;
    const int32_t bx = (x + off) / 26;
    const bool mortar = (y - top) % 14 < 2 || (x + off) % 26 < 2;
    const float light = 1.05f - 0.2f * float(x) / w;
    if (mortar) return ArtShade(ArtRgb{128, 120, 106}, light);
    const float block = 1.0f + (Hash01(bx, row, salt) - 0.5f) * 0.22f;
    const float fine = ArtNoise(float(x), float(y), 3, salt + 7) * 0.05f;
    const int32_t inX = (x + off) % 26, inY = (y - top) % 14;
    const float bevel = inY == 2 || inX == 2 ? 1.12f : (inY == 13 || inX == 25 ? 0.85f : 1.0f);
    ArtRgb col = ArtShade(kStone, block * bevel * light + fine);
    if (y > h - 6) col = ArtShade(col, 0.7f);  // the plinth in shadow
    return col;
  });
  // The eaves' shadow along the top of the wall.
  FillRect(c, 0, 0, w, top, [](int32_t, int32_t) { return ArtRgb{60, 52, 46}; });
  PaintDoorAndWindows(c, top, salt);
  return c;
}

ArtCanvas PaintWoodWall(int32_t w, int32_t h, uint32_t salt) {
  ArtCanvas c(w, h);
  const int32_t top = 6;
  FillRect(c, 0, top, w, h, [&](int32_t x, int32_t y) {
    if (x < 8 || x >= w - 8) return WoodAt(x, y, kDarkWood, true, salt);  // corner posts
    ArtRgb col = WoodAt(x, y, ArtRgb{150, 104, 62}, false, salt);
    if ((y - top) % 9 == 0) col = ArtShade(col, 0.65f);
    if (y > h - 10)
      col = ArtShade(ArtRgb{140, 132, 118}, 0.9f + ArtNoise(float(x), float(y), 3, salt) * 0.08f);
    return ArtShade(col, 1.05f - 0.18f * float(x) / w);
  });
  FillRect(c, 0, 0, w, top, [](int32_t, int32_t) { return ArtRgb{60, 46, 36}; });
  PaintDoorAndWindows(c, top, salt + 3);
  return c;
}

ArtCanvas PaintRoof(int32_t w, int32_t h, ArtRgb tile, uint32_t salt) {
  ArtCanvas c(w, h);
  const float half = w / 2.0f;
  for (int32_t y = 0; y < h; ++y) {
    const float t = float(y) / (h - 1);
    // Slopes widen toward the eaves; the corners turn up.
    const float halfWidth = half * (0.72f + 0.28f * t);
    for (int32_t x = 0; x < w; ++x) {
      const float dx = std::abs(x + 0.5f - half);
      if (dx > halfWidth) continue;
      const float edge = dx / half;
      const float lift = edge > 0.8f ? (edge - 0.8f) * 40.0f : 0.0f;
      if (y > h - 1 - lift * 0.6f) continue;
      ArtRgb col;
      if (y < 8) {  // the ridge with its end ornaments
        col = ArtShade(tile, 0.55f + (y < 2 ? 0.25f : 0.0f));
        if (dx > halfWidth - 10 && y < 4) col = ArtShade(tile, 0.9f);
      } else {
        const float channel = std::cos((x % 10) / 10.0f * 6.2832f);
        const float rowShade = (y - 8) % 12 < 2 ? 0.78f : 1.0f;
        const float sun = 1.15f - 0.35f * t;
        col = ArtShade(tile, sun * rowShade * (0.9f + 0.12f * channel) +
                                 ArtNoise(float(x), float(y), 4, salt) * 0.04f);
        if (y > h - 8 - lift * 0.6f) col = ArtShade(tile, y > h - 4 - lift * 0.6f ? 1.2f : 0.55f);
      }
      c.Set(x, y, col);
    }
  }
  return c;
}

ArtCanvas PaintTree(int32_t w, int32_t h, uint32_t salt) {
  ArtCanvas c(w, h);
  const float cx = w / 2.0f;
  FillRect(c, int32_t(cx) - 6, h - 44, int32_t(cx) + 6, h, [&](int32_t x, int32_t y) {
    return ArtShade(WoodAt(x, y, ArtRgb{96, 64, 40}, true, salt), 0.8f + 0.3f * (x - cx + 6) / 12);
  });
  // The crown: overlapping clumps lit from the upper left.
  struct Clump {
    float x, y, r;
  };
  std::vector<Clump> clumps;
  for (int32_t i = 0; i < 8; ++i) {
    const float a = i * 0.8f + Hash01(i, 1, salt) * 0.6f;
    const float d = i == 0 ? 0 : 12 + Hash01(i, 2, salt) * 10;
    clumps.push_back(
        {cx + std::cos(a) * d, h * 0.38f + std::sin(a) * d * 0.8f, 18 + Hash01(i, 3, salt) * 12});
  }
  for (const Clump& k : clumps)
    FillEllipse(c, k.x, k.y, k.r, k.r * 0.9f, [&](int32_t x, int32_t y, float d) {
      const float lx = (x - k.x + k.r * 0.4f) / k.r, ly = (y - k.y + k.r * 0.5f) / k.r;
      const float light = 1.25f - std::sqrt(lx * lx + ly * ly) * 0.55f;
      const float leaves = ArtNoise(float(x), float(y), 3, salt + 11) * 0.18f;
      const float rim = d > 0.85f ? 0.75f : 1.0f;
      return ArtShade(ArtRgb{52, 112, 44}, std::max(0.35f, light + leaves) * rim);
    });
  return c;
}

ArtCanvas PaintTorch(int32_t frames) {
  const int32_t fw = 24, fh = 56;
  ArtCanvas c(fw, fh * frames);
  for (int32_t f = 0; f < frames; ++f) {
    const int32_t oy = f * fh;
    FillRect(c, 10, oy + 24, 14, oy + fh, [&](int32_t x, int32_t y) {
      return ArtShade(WoodAt(x, y, kDarkWood, true, 5), x == 10 ? 1.2f : 0.9f);
    });
    FillRect(c, 5, oy + 19, 19, oy + 25, [&](int32_t x, int32_t y) {
      return ArtShade(kIron, y == oy + 19 ? 1.5f : 1.0f - 0.02f * std::abs(x - 12));
    });
    const float flameH = 15 + 3 * std::sin(f * 1.7f);
    const float sway = std::sin(f * 2.3f) * 1.5f;
    for (int32_t y = oy + 1; y < oy + 20; ++y)
      for (int32_t x = 3; x < 21; ++x) {
        const float t = float(oy + 20 - y) / flameH;  // 0 at the bowl, 1 at the tip
        if (t > 1 || t < 0) continue;
        const float width = 6.5f * std::sqrt(1 - t) * (0.6f + 0.4f * (1 - t));
        const float d = std::abs(x + 0.5f - 12 - sway * t) / std::max(width, 0.5f);
        if (d > 1) continue;
        const float heat = (1 - d) * (1 - t * 0.7f) + Hash01(x, y, f) * 0.15f;
        c.Set(x, y,
              heat > 0.7f ? ArtRgb{255, 245, 190}
                          : Mix(ArtRgb{200, 50, 20}, ArtRgb{255, 170, 40}, heat / 0.7f));
      }
  }
  return c;
}

ArtCanvas PaintLanternGlow(int32_t frames) {
  const int32_t side = 48;
  ArtCanvas c(side, side * frames);
  for (int32_t f = 0; f < frames; ++f) {
    const float strength = 0.85f + 0.15f * std::sin(f * 2.1f);
    for (int32_t y = 0; y < side; ++y)
      for (int32_t x = 0; x < side; ++x) {
        const float d = std::hypot(x + 0.5f - 24, (y + 0.5f - 24) * 1.1f) / 23.0f;
        if (d >= 1) continue;
        const float glow = (1 - d) * (1 - d) * strength;
        ArtRgb col{255 * glow * 0.55f, 150 * glow * 0.45f, 60 * glow * 0.3f};
        const float body = std::hypot((x + 0.5f - 24) / 7.0f, (y + 0.5f - 25) / 9.0f);
        if (body < 1) col = Mix(ArtRgb{230, 90, 40}, ArtRgb{255, 220, 140}, 1 - body);
        if (col.r + col.g + col.b > 12) c.Set(x, f * side + y, col);
      }
  }
  return c;
}

ArtCanvas PaintBarrel() {
  ArtCanvas c(28, 34);
  FillRect(c, 2, 6, 26, 32, [&](int32_t x, int32_t y) {
    const float bulge = std::cos((x - 14) / 13.0f * 1.4f);
    ArtRgb col = WoodAt(x, y, kWood, true, 21);
    if (x % 5 == 0) col = ArtShade(col, 0.75f);
    if (y == 10 || y == 11 || y == 26 || y == 27) col = kIron;
    return ArtShade(col, 0.6f + 0.5f * bulge);
  });
  FillEllipse(c, 14, 6, 12, 5, [&](int32_t x, int32_t y, float d) {
    return d > 0.7f ? ArtShade(kDarkWood, 0.9f) : WoodAt(x, y, ArtRgb{160, 118, 76}, false, 22);
  });
  return c;
}

ArtCanvas PaintCrate() {
  ArtCanvas c(30, 30);
  FillRect(c, 0, 0, 30, 8, [&](int32_t x, int32_t y) {
    return WoodAt(x, y, ArtRgb{180, 140, 90}, false, 31);
  });
  FillRect(c, 0, 8, 30, 30, [&](int32_t x, int32_t y) {
    ArtRgb col = WoodAt(x, y, ArtRgb{150, 112, 70}, false, 32);
    if ((y - 8) % 7 == 0 || x < 2 || x > 27) col = ArtShade(col, 0.7f);
    if (std::abs((x - 2) - (y - 8) * 26 / 20) < 2) col = ArtShade(col, 0.85f);
    return col;
  });
  return c;
}

ArtCanvas PaintFence() {
  ArtCanvas c(60, 30);
  for (int32_t px : {2, 28, 54})
    FillRect(c, px, 0, px + 5, 30, [&](int32_t x, int32_t y) {
      return ArtShade(WoodAt(x, y, kWood, true, 41), x == px ? 1.25f : 0.9f);
    });
  for (int32_t ry : {7, 18})
    FillRect(c, 0, ry, 60, ry + 4, [&](int32_t x, int32_t y) {
      return ArtShade(WoodAt(x, y, ArtRgb{140, 96, 58}, false, 42), y == ry ? 1.2f : 0.9f);
    });
  return c;
}

ArtCanvas PaintWell() {
  ArtCanvas c(64, 60);
  FillRect(c, 6, 20, 58, 52, [&](int32_t x, int32_t y) {
    const int32_t row = (y - 20) / 8, off = (row % 2) * 6;
    const bool mortar = (y - 20) % 8 == 0 || (x + off) % 12 == 0;
    const float round = std::cos((x - 32) / 26.0f * 1.3f);
    return ArtShade(mortar ? ArtRgb{110, 104, 94} : kStone, 0.55f + 0.55f * round);
  });
  FillEllipse(c, 32, 20, 26, 9, [&](int32_t x, int32_t y, float d) {
    (void)x;
    (void)y;
    return d > 0.55f ? ArtShade(kStone, 1.1f) : ArtRgb{30, 50, 70};
  });
  for (int32_t px : {8, 52})
    FillRect(c, px, 0, px + 4, 22,
             [&](int32_t x, int32_t y) { return WoodAt(x, y, kDarkWood, true, 51); });
  FillRect(c, 8, 2, 56, 5, [&](int32_t x, int32_t y) { return WoodAt(x, y, kWood, false, 52); });
  return c;
}

ArtCanvas PaintStall(uint32_t salt) {
  ArtCanvas c(100, 80);
  FillRect(c, 8, 44, 92, 76, [&](int32_t x, int32_t y) {
    return ArtShade(WoodAt(x, y, kWood, false, salt), y < 48 ? 1.25f : 0.85f);
  });
  for (int32_t i = 0; i < 14; ++i) {  // goods on the table
    const float gx = 14 + Hash01(i, 1, salt) * 72, gy = 40 + Hash01(i, 2, salt) * 6;
    const ArtRgb colours[4] = {{200, 60, 40}, {230, 190, 60}, {90, 160, 60}, {220, 120, 40}};
    const ArtRgb g = colours[i % 4];
    FillEllipse(c, gx, gy, 5, 4, [&](int32_t x, int32_t y, float d) {
      return ArtShade(g, 1.2f - d * 0.5f - (y - gy + x - gx) * 0.02f);
    });
  }
  for (int32_t px : {8, 88})
    FillRect(c, px, 14, px + 4, 76,
             [&](int32_t x, int32_t y) { return WoodAt(x, y, kDarkWood, true, salt); });
  FillRect(c, 0, 0, 100, 18, [&](int32_t x, int32_t y) {
    const bool red = (x / 10) % 2 == 0;
    const ArtRgb base = red ? ArtRgb{190, 40, 36} : ArtRgb{235, 228, 210};
    const float sag = y > 14 && (x % 10 == 0) ? 0.8f : 1.0f;
    return ArtShade(base, (1.1f - y * 0.015f) * sag);
  });
  return c;
}

ArtCanvas PaintPaving(uint32_t salt) {
  ArtCanvas c(120, 80);
  std::vector<std::pair<float, float>> seeds;
  for (int32_t i = 0; i < 14; ++i)
    seeds.push_back({Hash01(i, 1, salt) * 120, Hash01(i, 2, salt) * 80});
  FillEllipse(c, 60, 40, 60, 40, [&](int32_t x, int32_t y, float d) {
    float best = 1e9f, second = 1e9f;
    size_t which = 0;
    for (size_t i = 0; i < seeds.size(); ++i) {
      const float e = std::hypot(x - seeds[i].first, y - seeds[i].second);
      if (e < best) {
        second = best;
        best = e;
        which = i;
      } else if (e < second) {
        second = e;
      }
    }
    if (second - best < 1.6f) return ArtRgb{92, 86, 76};
    const float tone = 0.85f + Hash01(int32_t(which), 3, salt) * 0.25f;
    return ArtShade(ArtRgb{150, 146, 136}, tone * (d > 0.9f ? 0.9f : 1.0f) +
                                               ArtNoise(float(x), float(y), 2, salt) * 0.04f);
  });
  return c;
}

ArtCanvas PaintFlowerBed(uint32_t salt) {
  ArtCanvas c(80, 40);
  FillEllipse(c, 40, 20, 39, 19, [&](int32_t x, int32_t y, float d) {
    (void)d;
    const float leaf = ArtNoise(float(x), float(y), 3, salt);
    return leaf > 0 ? ArtShade(ArtRgb{60, 120, 50}, 0.8f + leaf * 0.5f) : ArtRgb{96, 70, 48};
  });
  const ArtRgb petals[3] = {{220, 50, 60}, {240, 210, 70}, {245, 240, 235}};
  for (int32_t i = 0; i < 22; ++i) {
    const float fx = 10 + Hash01(i, 1, salt) * 60, fy = 8 + Hash01(i, 2, salt) * 24;
    const ArtRgb p = petals[i % 3];
    FillEllipse(c, fx, fy, 2.5f, 2.2f, [&](int32_t, int32_t, float d) {
      return d < 0.25f ? ArtRgb{250, 200, 60} : p;
    });
  }
  return c;
}

ArtCanvas PaintGatePosts() {
  ArtCanvas c(200, 140);
  for (int32_t px : {10, 166}) {
    FillRect(c, px, 10, px + 24, 122, [&](int32_t x, int32_t y) {
      (void)y;
      const float round = std::cos((x - px - 12) / 12.0f * 1.3f);
      return ArtShade(kLacquer, 0.6f + 0.6f * round);
    });
    FillRect(c, px - 5, 122, px + 29, 140, [&](int32_t x, int32_t y) {
      return ArtShade(kStone,
                      (y == 122 ? 1.2f : 0.9f) + ArtNoise(float(x), float(y), 3, 61) * 0.05f);
    });
  }
  FillRect(c, 0, 0, 200, 12, [&](int32_t x, int32_t y) {
    return ArtShade(WoodAt(x, y, kLacquer, false, 62), y < 3 ? 1.2f : 0.85f);
  });
  return c;
}

ArtCanvas PaintPennants() {
  ArtCanvas c(300, 30);
  const ArtRgb colours[4] = {{200, 40, 40}, {240, 200, 60}, {60, 120, 200}, {60, 160, 80}};
  for (int32_t x = 0; x < 300; ++x) {
    const float sagY = 3 + 10 * std::sin(x / 300.0f * 3.1416f);
    c.Set(x, int32_t(sagY), ArtRgb{70, 60, 50});
    const int32_t k = x / 15, in = x % 15;
    if (in < 12) {
      const int32_t len = 12 - std::abs(in - 6) * 2;
      for (int32_t y = 1; y <= len + 4; ++y)
        c.Set(x, int32_t(sagY) + y, ArtShade(colours[k % 4], 1.1f - y * 0.02f));
    }
  }
  return c;
}

ArtCanvas PaintTable() {
  ArtCanvas c(80, 50);
  for (int32_t px : {6, 68})
    FillRect(c, px, 20, px + 6, 50,
             [&](int32_t x, int32_t y) { return WoodAt(x, y, kDarkWood, true, 71); });
  FillRect(c, 0, 6, 80, 26, [&](int32_t x, int32_t y) {
    return ArtShade(WoodAt(x, y, ArtRgb{150, 98, 54}, false, 72),
                    y > 22 ? 0.7f : 1.1f - (y - 6) * 0.01f);
  });
  FillEllipse(c, 28, 10, 6, 3, [](int32_t, int32_t, float d) {
    return ArtShade(ArtRgb{220, 220, 210}, 1.1f - d * 0.3f);
  });
  FillEllipse(c, 50, 12, 5, 3, [](int32_t, int32_t, float d) {
    return ArtShade(ArtRgb{90, 120, 150}, 1.1f - d * 0.3f);
  });
  return c;
}

ArtCanvas PaintBench() {
  ArtCanvas c(70, 20);
  FillRect(c, 0, 0, 70, 8, [&](int32_t x, int32_t y) {
    return WoodAt(x, y, ArtRgb{140, 92, 52}, false, 81);
  });
  for (int32_t px : {4, 60})
    FillRect(c, px, 8, px + 6, 20,
             [&](int32_t x, int32_t y) { return WoodAt(x, y, kDarkWood, true, 82); });
  return c;
}

ArtCanvas PaintCounter() {
  ArtCanvas c(200, 60);
  FillRect(c, 0, 0, 200, 14, [&](int32_t x, int32_t y) {
    return WoodAt(x, y, ArtRgb{160, 110, 64}, false, 91);
  });
  FillRect(c, 0, 14, 200, 60, [&](int32_t x, int32_t y) {
    ArtRgb col = WoodAt(x, y, kDarkWood, true, 92);
    if (x % 40 < 3 || (y - 14) % 23 < 2) col = ArtShade(col, 0.7f);
    return ArtShade(col, 1.0f - (y - 14) * 0.006f);
  });
  for (int32_t i = 0; i < 5; ++i)  // wine jars on the counter
    FillEllipse(c, 20 + i * 38.0f, 2, 7, 8, [&](int32_t x, int32_t, float d) {
      return ArtShade(ArtRgb{140, 90, 60}, 1.2f - d * 0.4f - (x % 38) * 0.005f);
    });
  return c;
}

ArtCanvas PaintShelf() {
  ArtCanvas c(120, 90);
  FillRect(c, 0, 0, 120, 90, [&](int32_t x, int32_t y) {
    ArtRgb col = WoodAt(x, y, ArtRgb{90, 58, 34}, true, 101);
    if (y % 30 > 24) col = WoodAt(x, y, ArtRgb{150, 100, 58}, false, 102);
    return col;
  });
  const ArtRgb jars[3] = {{190, 180, 160}, {90, 110, 140}, {150, 80, 50}};
  for (int32_t shelf = 0; shelf < 3; ++shelf)
    for (int32_t i = 0; i < 6; ++i)
      FillEllipse(c, 12 + i * 19.0f, shelf * 30 + 16.0f, 6, 9, [&](int32_t, int32_t, float d) {
        return ArtShade(jars[(i + shelf) % 3], 1.15f - d * 0.45f);
      });
  return c;
}

ArtCanvas PaintPillar() {
  ArtCanvas c(30, 150);
  FillRect(c, 3, 0, 27, 140, [&](int32_t x, int32_t y) {
    (void)y;
    const float round = std::cos((x - 15) / 12.0f * 1.3f);
    return ArtShade(kLacquer, 0.55f + 0.65f * round);
  });
  FillRect(c, 0, 136, 30, 150, [&](int32_t x, int32_t y) {
    return ArtShade(kStone, 0.9f + ArtNoise(float(x), float(y), 3, 111) * 0.05f);
  });
  return c;
}

ArtCanvas PaintBeam() {
  ArtCanvas c(800, 30);
  FillRect(c, 0, 0, 800, 18, [&](int32_t x, int32_t y) {
    return ArtShade(WoodAt(x, y, kDarkWood, false, 121), y < 3 ? 1.25f : 1.0f - y * 0.01f);
  });
  for (int32_t bx = 60; bx < 800; bx += 170)
    FillRect(c, bx, 18, bx + 20, 30,
             [&](int32_t x, int32_t y) { return WoodAt(x, y, kDarkWood, true, 122); });
  return c;
}

ArtCanvas PaintRug() {
  ArtCanvas c(160, 100);
  FillRect(c, 0, 0, 160, 100, [&](int32_t x, int32_t y) {
    const int32_t edge = std::min({x, y, 159 - x, 99 - y});
    if (edge < 6) return ((x + y) / 4) % 2 ? ArtRgb{210, 170, 70} : ArtRgb{120, 30, 30};
    if (edge < 9) return ArtRgb{220, 190, 110};
    const float pattern = std::sin(x * 0.25f) * std::sin(y * 0.3f);
    return ArtShade(ArtRgb{160, 40, 36}, 0.9f + pattern * 0.15f);
  });
  return c;
}

ArtCanvas PaintStairs() {
  ArtCanvas c(90, 120);
  FillRect(c, 0, 0, 90, 120, [&](int32_t x, int32_t y) {
    const int32_t step = y / 12, in = y % 12;
    ArtRgb col = WoodAt(x, y, ArtRgb{140, 96, 56}, false, 131 + step);
    col = ArtShade(col, in < 3 ? 1.25f : (in > 9 ? 0.7f : 1.0f - step * 0.03f));
    if (x < 5 || x > 84) col = WoodAt(x, y, kDarkWood, true, 140);
    return col;
  });
  return c;
}

std::vector<uint8_t> PaintTownGround(int32_t w, int32_t h) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  const float plazaX = 800, plazaY = 610;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const float fx = float(x), fy = float(y);
      ArtRgb col = ArtShade(ArtRgb{78, 128, 56}, 1.0f + ArtNoise(fx, fy, 23, 1) * 0.12f +
                                                     ArtNoise(fx, fy, 5, 2) * 0.06f);
      // Beaten earth along the house rows.
      const float earth = std::max(0.0f, 1 - std::abs(fy - 560) / 60.0f) +
                          std::max(0.0f, 1 - std::abs(fy - 900) / 50.0f);
      col = Mix(col, ArtRgb{140, 116, 84},
                std::min(1.0f, earth) * (0.55f + ArtNoise(fx, fy, 11, 3) * 0.3f));
      // Cobbled streets and the round plaza.
      const float plaza = std::hypot(fx - plazaX, fy - plazaY);
      const bool street = std::abs(fy - 610) < 50 || std::abs(fx - 800) < 55 || plaza < 175;
      if (street) {
        const int32_t cell = 11;
        const int32_t row = y / cell, off = (row % 2) * 5;
        const int32_t inX = (x + off) % cell, inY = y % cell;
        const bool gap = inX == 0 || inY == 0;
        const float stone = Hash01((x + off) / cell, row, 7);
        ArtRgb cob =
            ArtShade(ArtRgb{150, 142, 128}, 0.8f + stone * 0.3f + (inX < 3 && inY < 3 ? 0.08f : 0));
        if (plaza < 175 && plaza > 160) cob = ArtRgb{118, 110, 98};
        col = gap ? ArtRgb{96, 88, 74} : cob;
      }
      uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
      p[0] = static_cast<uint8_t>(std::clamp(col.r, 0.0f, 255.0f));
      p[1] = static_cast<uint8_t>(std::clamp(col.g, 0.0f, 255.0f));
      p[2] = static_cast<uint8_t>(std::clamp(col.b, 0.0f, 255.0f));
    }
  return rgb;
}

std::vector<uint8_t> PaintInnFloor(int32_t w, int32_t h) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      ArtRgb col;
      if (y < 90) {  // the back wall: plaster above a wooden dado
        col = y < 60 ? ArtShade(ArtRgb{214, 200, 170},
                                0.95f + ArtNoise(float(x), float(y), 9, 4) * 0.04f)
                     : WoodAt(x, y, ArtRgb{110, 70, 40}, true, 5);
      } else {
        const int32_t plank = (y - 90) / 18, seam = (x + plank * 57) % 160;
        col = WoodAt(x, y, ArtRgb{158, 112, 70}, false, 6 + plank);
        col = ArtShade(col, 0.9f + Hash01(plank, (x + plank * 57) / 160, 8) * 0.15f);
        if ((y - 90) % 18 == 0 || seam == 0) col = ArtShade(col, 0.55f);
      }
      uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
      p[0] = static_cast<uint8_t>(std::clamp(col.r, 0.0f, 255.0f));
      p[1] = static_cast<uint8_t>(std::clamp(col.g, 0.0f, 255.0f));
      p[2] = static_cast<uint8_t>(std::clamp(col.b, 0.0f, 255.0f));
    }
  return rgb;
}

}  // namespace sampledata
