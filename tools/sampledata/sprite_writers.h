#pragma once
// Writers of the sprite composer's files: sprite entries (SpriteCpEntry:
// frame count, palette, frame records, per-frame LZSS blocks), part palette
// files (3079-byte records: a 6-character name and six 256-colour palettes)
// and the role archives with figures and creatures for the demo.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct SpriteFrameSpec {
  int16_t OffsetX = 0;
  int16_t OffsetY = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  std::string Pixels;  // Width x Height palette indices, row by row
};

using SpritePalette = std::array<uint16_t, 256>;

// One entry: N = frames.size() (8 directions x frames per direction, in
// direction order), the palette, the records with each frame's DataEnd, and
// each frame packed on its own (LZSS without a header).
std::string EncodeSpriteCpEntry(const SpritePalette& palette,
                                const std::vector<SpriteFrameSpec>& frames);

// One 3079-byte part palette record.
std::string EncodePartPaletteRecord(const std::string& name,
                                    const std::array<SpritePalette, 6>& palettes);

// The demo's figures (male figures 1 and 2, female figure 128, with bodies,
// shadows and the looks MA01 and WA01 for actions 1..6: standing, 2 frames a
// direction; walk and stance, 12; punch, kick and raised weapon, 15), their
// part palette files, creatures 10001..10003, 10010, 10011, 10100 and 10598
// (actions 1..4) spread over several creature archives, and the ground
// shadow 65005; under root + "role/" and root + "pic/".
void WriteSpriteFiles(const std::string& root);

}  // namespace sampledata
