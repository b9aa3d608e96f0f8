#include "sampledata/sea_zone_writer.h"

#include <filesystem>
#include <vector>

#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint8_t kZoneGrass = 44, kZoneDirt = 4, kZoneWater = 80;

struct ZoneCanvas {
  int w, h;
  std::string px;
  ZoneCanvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height), '\0') {}
  void Set(int x, int y, char v) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y * w + x)] = v;
  }
  void Rect(int l, int t, int r, int b, char v) {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) Set(x, y, v);
  }
  void Disc(int cx, int cy, int r, char v) {
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Set(x, y, v);
  }
};

// Size and anchor (the foot point) of each facility's picture.
struct ZoneShape {
  int w, h, ax, ay;
};
ZoneShape ZoneShapeOf(int sprite) {
  if (sprite == 41193 || sprite == 41194) return {36, 36, 18, 26};
  if (sprite >= 41195 && sprite <= 41199) return {150, 110, 75, 90};
  if (sprite == 41200) return {80, 70, 40, 60};
  return {110, 130, 55, 115};
}

ZoneCanvas DrawZoneFacility(int sprite, int frame) {
  const ZoneShape s = ZoneShapeOf(sprite);
  ZoneCanvas c(s.w, s.h);
  if (sprite == 41193 || sprite == 41194) {
    // A floating mine: a dark ball with spikes that blinks its light.
    const int r = sprite == 41193 ? 12 : 8;
    c.Disc(18, 18, r, 1);
    c.Rect(17, 18 - r - 4, 19, 18 + r + 4, 1);
    c.Rect(18 - r - 4, 17, 18 + r + 4, 19, 1);
    if (frame % 4 < 2) c.Disc(18, 18, 3, 4);
  } else if (sprite >= 41195 && sprite <= 41199) {
    // A stone gate across the channel: two towers and the sluice between.
    const bool open = sprite == 41196 || sprite == 41198;
    const bool broken = sprite == 41199;
    const bool damaged = sprite == 41197 || sprite == 41198;
    c.Rect(5, 20, 40, 95, 2);
    c.Rect(110, 20, 145, 95, 2);
    c.Rect(5, 14, 40, 22, 1);
    c.Rect(110, 14, 145, 22, 1);
    if (!open && !broken) c.Rect(40, 45, 110, 92, 3);
    if (open) c.Rect(40, 45, 110, 52, 3);
    if (damaged || broken) {
      c.Rect(20, 30, 28, 60, 1);
      c.Rect(120, 40, 130, 70, 1);
    }
    if (broken) c.Rect(5, 14, 40, 50, 0);
  } else if (sprite == 41200) {
    // A battery: a low wall with a cannon.
    c.Rect(5, 35, 75, 62, 2);
    c.Rect(5, 30, 75, 36, 1);
    c.Rect(30, 18, 70, 28, 1);
    c.Disc(32, 28, 9, 3);
  } else {
    // A fort: a round tower with battlements and a flag; damaged it is
    // cracked, fallen only rubble.
    const bool fallen = sprite == 41203;
    if (fallen) {
      c.Rect(15, 95, 95, 125, 2);
      c.Rect(30, 85, 70, 100, 1);
    } else {
      c.Rect(15, 40, 95, 125, 2);
      for (int x = 15; x < 95; x += 16) c.Rect(x, 30, x + 9, 40, 2);
      c.Rect(45, 80, 65, 125, 1);
      c.Rect(54, 2, 56, 30, 1);
      c.Rect(56, 2 + frame % 2, 74, 14 + frame % 2, 4);
      if (sprite == 41202) {
        c.Rect(25, 50, 29, 90, 1);
        c.Rect(78, 45, 82, 75, 1);
      }
    }
  }
  return c;
}

}  // namespace

bool SampleSeaZoneLand(int32_t x, int32_t y) {
  if (y >= 127) return true;
  if (x <= 97 && y >= 110) return true;
  const int32_t dx = x - 153, dy = y - 81;
  return dx * dx / 4 + dy * dy < 60;
}

WorldMapData SampleSeaZoneMap() {
  WorldMapData m(267, 200);
  m.stepX = 1;
  m.stepY = 0;
  for (int32_t x = 0; x < m.w; ++x)
    for (int32_t y = 0; y < m.h; ++y) {
      uint8_t* c = m.Cell(x, y);
      const bool land = SampleSeaZoneLand(x, y);
      if (land) {
        const bool shore = !SampleSeaZoneLand(x + 1, y) || !SampleSeaZoneLand(x - 1, y) ||
                           !SampleSeaZoneLand(x, y + 1) || !SampleSeaZoneLand(x, y - 1);
        c[0] = shore ? kZoneDirt : kZoneGrass;
        m.SetWater(x, y);
      } else {
        c[0] = kZoneWater;
        // Nobody walks on the sea.
        for (int32_t sx = 0; sx < 3; ++sx)
          for (int32_t sy = 0; sy < 3; ++sy) m.SetBlocked(3 * x + sx, 3 * y + sy);
      }
      c[1] = static_cast<uint8_t>((x * 7 + y * 3) % 4);
    }
  return m;
}

std::string SeaZoneSpriteEntry(int sprite, int action) {
  SpritePalette pal{};
  pal[1] = Rgb565(40, 36, 30);     // outlines, cracks
  pal[2] = Rgb565(150, 140, 120);  // stone
  pal[3] = sprite == 41200 ? Rgb565(60, 60, 70) : Rgb565(110, 80, 40);  // gun, sluice wood
  pal[4] = Rgb565(220, 40, 30);    // flag, mine light
  const ZoneShape s = ZoneShapeOf(sprite);
  std::vector<SpriteFrameSpec> frames;
  const int perDirection = action == 1 || action == 3 ? 8 : 1;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < perDirection; ++k) {
      SpriteFrameSpec f;
      f.OffsetX = static_cast<int16_t>(-s.ax);
      f.OffsetY = static_cast<int16_t>(-s.ay);
      f.Width = static_cast<uint16_t>(s.w);
      f.Height = static_cast<uint16_t>(s.h);
      f.Pixels = DrawZoneFacility(sprite, k).px;
      frames.push_back(std::move(f));
    }
  return EncodeSpriteCpEntry(pal, frames);
}

std::string SeaZoneDigitsEntry() {
  // 3 x 5 glyphs drawn twice their size with a dark rim.
  static const char* const kGlyphs[10] = {
      "111101101101111", "010110010010111", "111001111100111", "111001111001111",
      "101101111001001", "111100111001111", "111100111101111", "111001001001001",
      "111101111101111", "111101111001111"};
  UiPicture p{"613", 15, 180, std::vector<uint16_t>(15 * 180, 0)};
  for (int d = 0; d < 10; ++d) {
    const int top = 30 + 15 * d;
    for (int gy = 0; gy < 5; ++gy)
      for (int gx = 0; gx < 3; ++gx) {
        if (kGlyphs[d][gy * 3 + gx] != '1') continue;
        FillRect(p, 3 + 2 * gx, top + 2 + 2 * gy, 4, 4, Rgb565(60, 0, 0));
      }
    for (int gy = 0; gy < 5; ++gy)
      for (int gx = 0; gx < 3; ++gx)
        if (kGlyphs[d][gy * 3 + gx] == '1') FillRect(p, 4 + 2 * gx, top + 3 + 2 * gy, 2, 2, Rgb565(255, 60, 40));
  }
  return PaletteEntryFrom(p, 15, 180);
}

namespace {

// The sacred beast of levels 0..5: a sea dragon coiled a little larger at
// each level, its tail swaying over the ten frames of its animation.
constexpr int kBeastSprites[6] = {44091, 44086, 44082, 44088, 44079, 44090};

std::string BeastSpriteEntry(int level) {
  SpritePalette pal{};
  pal[1] = Rgb565(20, 40, 60);                        // outline, eye
  pal[2] = Rgb565(40, 120 + 20 * level, 150);         // body
  pal[3] = Rgb565(230, 200, 80);                      // belly, horns
  const int w = 160, h = 130, r = 22 + 4 * level;
  std::vector<SpriteFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < 10; ++k) {
      ZoneCanvas c(w, h);
      const int sway = (k < 5 ? k : 10 - k) * 3 - 6;
      c.Disc(80, 80, r, 2);
      c.Disc(80, 88, r / 2, 3);
      c.Disc(80 + r, 80 - r, r / 2 + 4, 2);
      c.Disc(86 + r, 76 - r, 3, 1);
      c.Rect(76 + r, 60 - 2 * r, 80 + r, 70 - r, 3);
      for (int t = 0; t < 30; ++t) c.Disc(80 - r - t, 90 + sway * t / 30, 8 - t / 5, 2);
      SpriteFrameSpec f;
      f.OffsetX = -80;
      f.OffsetY = -110;
      f.Width = static_cast<uint16_t>(w);
      f.Height = static_cast<uint16_t>(h);
      f.Pixels = c.px;
      frames.push_back(std::move(f));
    }
  return EncodeSpriteCpEntry(pal, frames);
}

}  // namespace

std::vector<UiPicture> SeaZonePictures() {
  // The build panel: a sea-blue board with a lighter band for the rows.
  UiPicture panel = PanelPicture("seaedit", 260, 350, Rgb565(40, 70, 110));
  FillRect(panel, 30, 40, 200, 255, Rgb565(30, 50, 80));
  return {std::move(panel)};
}

void WriteSeaZone(const std::string& root) {
  std::filesystem::create_directories(plat::ResolvePath(root + "pic"));
  std::filesystem::create_directories(plat::ResolvePath(root + "dat"));
  const WorldMapData map = SampleSeaZoneMap();
  AddToMrg(root + "pic/MapMrg12.mrg", {{"9857", PackedWorldMapEntry(map)}});
  const std::string water(reinterpret_cast<const char*>(map.water.data()), map.water.size());
  plat::WriteWholeFile(plat::ResolvePath(root + "dat/9857.sbk"), water);
  std::vector<MrgEntryData> sprites;
  for (int sprite = 41193; sprite <= 41203; ++sprite)
    for (int action : {1, 3})
      sprites.push_back({"role\\" + std::to_string(sprite) + (action == 1 ? "w" : "a") + ".cp",
                         SeaZoneSpriteEntry(sprite, action)});
  for (int level = 0; level < 6; ++level)
    sprites.push_back({"role\\" + std::to_string(kBeastSprites[level]) + "a.cp", BeastSpriteEntry(level)});
  AddToMrg(root + "role/npc26.mrg", sprites);
  AddToMrg(root + "pic/FlashPic02.mrg", {{"613", SeaZoneDigitsEntry()}});
}

}  // namespace sampledata
