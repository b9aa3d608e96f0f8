// The sprite writers checked against the entry and palette record layouts.
#include "sampledata/sprite_writers.h"

#include <gtest/gtest.h>

#include "graphics/archive/lzss.h"

namespace {

uint32_t U32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
  return v;
}
uint16_t U16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) |
                               (static_cast<uint8_t>(s[at + 1]) << 8));
}

TEST(SpriteWriters, EntryLayout) {
  sampledata::SpritePalette pal{};
  pal[1] = 0xF800;
  pal[255] = 0x07E0;
  std::vector<sampledata::SpriteFrameSpec> frames(8);
  for (int j = 0; j < 8; ++j) {
    frames[j].OffsetX = static_cast<int16_t>(-10 - j);
    frames[j].OffsetY = -90;
    frames[j].Width = static_cast<uint16_t>(4 + j);
    frames[j].Height = 3;
    frames[j].Pixels.assign(static_cast<size_t>((4 + j) * 3), static_cast<char>(j));
  }
  const std::string e = sampledata::EncodeSpriteCpEntry(pal, frames);
  EXPECT_EQ(U32(e, 0), 8u);
  EXPECT_EQ(U16(e, 4 + 2), 0xF800);
  EXPECT_EQ(U16(e, 4 + 510), 0x07E0);
  // Records at 516 + 12j: OffsetX, OffsetY, Width, Height, DataEnd.
  int32_t previous = 0;
  const size_t packed = 516 + 12 * 8;
  for (int j = 0; j < 8; ++j) {
    const size_t r = 516 + 12 * j;
    EXPECT_EQ(static_cast<int16_t>(U16(e, r)), -10 - j);
    EXPECT_EQ(static_cast<int16_t>(U16(e, r + 2)), -90);
    EXPECT_EQ(U16(e, r + 4), 4 + j);
    EXPECT_EQ(U16(e, r + 6), 3);
    const int32_t end = static_cast<int32_t>(U32(e, r + 8));
    ASSERT_GT(end, previous);
    // Each frame's bytes are a bare LZSS stream of its pixels.
    std::string out(64, '\0');
    const int32_t n =
        LzssDecode(end - previous, reinterpret_cast<const uint8_t*>(e.data()) + packed + previous,
                   reinterpret_cast<uint8_t*>(out.data()), 64);
    EXPECT_EQ(out.substr(0, static_cast<size_t>(n)), frames[j].Pixels);
    previous = end;
  }
  EXPECT_EQ(e.size(), packed + static_cast<size_t>(previous));
}

TEST(SpriteWriters, PartPaletteRecordLayout) {
  std::array<sampledata::SpritePalette, 6> p{};
  p[0][0] = 0x1234;
  p[5][255] = 0xABCD;
  const std::string r = sampledata::EncodePartPaletteRecord("M1MA01", p);
  ASSERT_EQ(r.size(), 3079u);
  EXPECT_EQ(r[0], 6);
  EXPECT_EQ(r.substr(1, 6), "M1MA01");
  EXPECT_EQ(U16(r, 7), 0x1234);
  EXPECT_EQ(U16(r, 7 + 512 * 5 + 510), 0xABCD);
  EXPECT_EQ(sampledata::EncodePartPaletteRecord("G1", p)[0], 2);
}

}  // namespace
