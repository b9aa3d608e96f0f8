#include "sampledata/ship_sprites_writer.h"

#include <cstdlib>

#include "sampledata/mrg_writer.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr int kShipW = 100, kShipH = 56, kShipAnchorX = 50, kShipAnchorY = 20;

struct ShipCanvas {
  std::string px = std::string(static_cast<size_t>(kShipW * kShipH), '\0');
  void Set(int x, int y, char v) {
    if (x >= 0 && y >= 0 && x < kShipW && y < kShipH) px[static_cast<size_t>(y * kShipW + x)] = v;
  }
  void Ellipse(int cx, int cy, int rx, int ry, char v) {
    for (int y = cy - ry; y <= cy + ry; ++y)
      for (int x = cx - rx; x <= cx + rx; ++x) {
        const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
        if (dx * dx + dy * dy <= 1.0) Set(x, y, v);
      }
  }
  void Rect(int l, int t, int r, int b, char v) {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) Set(x, y, v);
  }
};

bool IsWreck(int sprite) {
  return sprite == 41094 || sprite == 41095;
}

}  // namespace

std::vector<int> SampleShipSprites() {
  return {20601, 20602, 20603, 20604, 20605, 20606, 20607, 20608, 20609, 41094, 41095};
}

std::string ShipSpriteEntry(int sprite, int action) {
  SpritePalette pal{};
  const bool damaged = sprite >= 20607 && sprite <= 20609;
  pal[1] = Rgb565(30, 20, 10);                                            // outline and mast
  pal[2] = Rgb565(120 + (sprite % 10) * 8, 80, 40);                       // hull
  pal[3] = damaged ? Rgb565(120, 110, 90) : Rgb565(240, 236, 220);        // sail
  pal[4] = Rgb565(200, 60, 30);                                           // pennant
  std::vector<SpriteFrameSpec> frames;
  // A gentle bob, with as many frames as a boat plays: four under way,
  // and two at rest (the composer halves the frame of a resting figure);
  // a frame the sprite lacks would not be drawn at all.
  const int perDirection = action == 1 ? 4 : action == 2 ? 2 : 1;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < perDirection; ++k) {
      ShipCanvas c;
      // The hull lies along the direction: long for left and right, short
      // for up and down.
      const int along = (d == 2 || d == 6) ? 40 : (d == 0 || d == 4) ? 18 : 31;
      const int bob = k % 2;
      if (IsWreck(sprite)) {
        c.Ellipse(50, 44, along, 6, 2);
        c.Rect(48 - along / 2, 35, 50 - along / 2, 45, 1);
      } else {
        c.Ellipse(50, 42 + bob, along, 8, 2);
        c.Rect(49, 7 + bob, 51, 42 + bob, 1);
        const int lean = (d >= 5 && d <= 7) ? 3 : (d >= 1 && d <= 3) ? -3 : 0;
        const int tear = damaged ? 5 : 0;
        c.Rect(40 + lean, 11 + bob, 60 + lean - tear, 31 + bob, 3);
        c.Rect(51, 6 + bob, 57, 9 + bob, 4);
      }
      SpriteFrameSpec f;
      f.OffsetX = static_cast<int16_t>(-kShipAnchorX);
      f.OffsetY = static_cast<int16_t>(-kShipAnchorY);
      f.Width = kShipW;
      f.Height = kShipH;
      f.Pixels = c.px;
      frames.push_back(std::move(f));
    }
  return EncodeSpriteCpEntry(pal, frames);
}

void WriteShipSprites(const std::string& root) {
  std::vector<MrgEntryData> entries;
  static const char* const kSuffix[] = {"w", "s", "a", ""};
  for (int sprite : SampleShipSprites())
    for (int action = 1; action <= 4; ++action)
      entries.push_back({"role\\" + std::to_string(sprite) + kSuffix[action - 1] + ".cp",
                         ShipSpriteEntry(sprite, action)});
  // The sea headquarters' sprites join this archive: both add to it.
  AddToMrg(root + "role/npc26.mrg", std::move(entries));
}

}  // namespace sampledata
