#include "sampledata/man_overlay_sprites_writer.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/record_bytes.h"
#include "sampledata/sprite_writers.h"

namespace sampledata {

namespace {

constexpr int32_t kSprites[] = {10692, 10694, 10695, 10696, 10697, 10772, 10773, 10774, 10775,
                                10785, 10786, 10787, 10789, 10792, 10793, 20507, 41109, 41110, 43001,
                                // The little ghost's three growth stages.
                                10550, 10551, 10552,
                                // The event scene's four figures of its monsters and NPCs.
                                10664, 10665, 10666, 10667};

// A standing shape: costumes are tall figures, layers and the companion
// small diamonds, the special figure a wide blob; two frames a direction,
// the second bobbing while it walks. The little ghost's window plays its
// figure's eight frames in turn, so the ghost has eight, bobbing in both
// actions.
std::string OverlayEntry(int32_t sprite, int action) {
  const bool ghost = sprite >= 10550 && sprite <= 10552;
  const int perDirection = ghost ? 8 : 2;
  SpritePalette pal{};
  pal[1] = OverlaySpriteColour(sprite);
  pal[2] = Rgb565(20, 20, 20);
  const bool costume = sprite >= 10772 && sprite <= 10775;
  const bool special = sprite >= 41000;
  const int w = costume ? 36 : special ? 56 : 28, h = costume ? 80 : special ? 48 : 28;
  std::vector<SpriteFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < perDirection; ++k) {
      std::string px(static_cast<size_t>(w * h), '\0');
      const int bob = action == 1 || ghost ? k % 2 : 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int dx = x - w / 2, dy = y - h / 2;
          const bool inside = costume ? (dx * dx * 4 <= w * w / 4 * 3 || y < 16)
                                      : (std::abs(dx) * h + std::abs(dy) * w <= w * h / 2);
          if (inside) px[static_cast<size_t>(y * w + x)] = static_cast<char>(1);
        }
      // A dark mark on the facing side.
      px[static_cast<size_t>((h / 3) * w + (d < 4 ? w / 3 : 2 * w / 3))] = static_cast<char>(2);
      SpriteFrameSpec f;
      f.OffsetX = static_cast<int16_t>(-w / 2);
      f.OffsetY = static_cast<int16_t>(-h + 2 - bob);
      f.Width = static_cast<uint16_t>(w);
      f.Height = static_cast<uint16_t>(h);
      f.Pixels = px;
      frames.push_back(f);
    }
  return EncodeSpriteCpEntry(pal, frames);
}

}  // namespace

uint16_t OverlaySpriteColour(int32_t sprite) {
  if (sprite == 41110) return Rgb565(255, 255, 255);  // the blink
  // The event scene's figures: a sky-blue family apart from the others.
  if (sprite >= 10664 && sprite <= 10667) return Rgb565(40 + 50 * (sprite - 10664), 220, 250);
  // A colour of its own for each sprite: red falls and green rises along
  // the list.
  int i = 0;
  while (i < static_cast<int>(std::size(kSprites)) && kSprites[i] != sprite) ++i;
  return Rgb565(250 - 12 * i, 30 + 11 * i, 120 + (i % 3) * 60);
}

void WriteManOverlaySprites(const std::string& root) {
  const std::string base = WithSlash(root);
  std::filesystem::create_directories(plat::ResolvePath(base + "role"));
  std::vector<MrgEntryData> entries;
  static const char* const kSuffix[] = {"w", "s"};
  for (int32_t sprite : kSprites)
    for (int action = 1; action <= 2; ++action)
      entries.push_back({"role\\" + std::to_string(sprite) + kSuffix[action - 1] + ".cp",
                         OverlayEntry(sprite, action)});
  WriteMrg(base + "role/npc18.mrg", std::move(entries));
}

}  // namespace sampledata
