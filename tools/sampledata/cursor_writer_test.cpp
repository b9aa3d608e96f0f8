// The cursor writers against the published layouts of the two formats: the
// icon directory with its 16-byte entry, the 40-byte picture header with
// colour rows then mask rows bottom first, and the RIFF "ACON" chunks.
#include "sampledata/cursor_writer.h"

#include <gtest/gtest.h>

#include "platform/le_bytes.h"

using namespace sampledata;
using lebytes::U16;
using lebytes::U32;

namespace {
SampleCursorPicture TwoByTwo() {
  SampleCursorPicture p;
  p.Width = 2;
  p.Height = 2;
  p.HotX = 1;
  p.HotY = 0;
  // top row: red, transparent; bottom row: green, blue
  p.Argb = {0xFFFF0000u, 0x00000000u, 0xFF00FF00u, 0xFF0000FFu};
  return p;
}
}  // namespace

TEST(CursorWriter, CurLayout32Bit) {
  const std::string f = EncodeCurFile(TwoByTwo(), 32);
  const uint8_t* p = lebytes::Bytes(f);
  // directory: reserved 0, type 2, one entry
  EXPECT_EQ(U16(p, 0), 0);
  EXPECT_EQ(U16(p, 2), 2);
  EXPECT_EQ(U16(p, 4), 1);
  // entry: width, height, colours, reserved, hot x, hot y, size, offset
  EXPECT_EQ(p[6], 2);
  EXPECT_EQ(p[7], 2);
  EXPECT_EQ(U16(p, 10), 1);
  EXPECT_EQ(U16(p, 12), 0);
  EXPECT_EQ(U32(p, 18), 22u);
  EXPECT_EQ(U32(p, 14), f.size() - 22);
  // picture header at 22: size 40, width 2, height doubled, 1 plane, 32 bits
  EXPECT_EQ(U32(p, 22), 40u);
  EXPECT_EQ(U32(p, 26), 2u);
  EXPECT_EQ(U32(p, 30), 4u);
  EXPECT_EQ(U16(p, 34), 1);
  EXPECT_EQ(U16(p, 36), 32);
  EXPECT_EQ(U32(p, 38), 0u);
  // colour rows from the bottom: green, blue, then red, clear
  EXPECT_EQ(U32(p, 62), 0xFF00FF00u);
  EXPECT_EQ(U32(p, 66), 0xFF0000FFu);
  EXPECT_EQ(U32(p, 70), 0xFFFF0000u);
  EXPECT_EQ(U32(p, 74), 0u);
  // mask rows padded to 4 bytes: bottom row opaque, top row's second pixel set
  EXPECT_EQ(p[78], 0x00);
  EXPECT_EQ(p[82], 0x40);
  EXPECT_EQ(f.size(), 86u);
}

TEST(CursorWriter, CurLayout8BitHasPalette) {
  const std::string f = EncodeCurFile(TwoByTwo(), 8);
  const uint8_t* p = lebytes::Bytes(f);
  EXPECT_EQ(U16(p, 36), 8);
  EXPECT_EQ(U32(p, 54), 4u);  // colours used
  // palette of four BGRx entries follows the header at 62
  EXPECT_EQ(U32(p, 62), 0xFF0000u);
  // colour rows (4 bytes each): bottom row indexes green 2, blue 3
  EXPECT_EQ(p[78], 2);
  EXPECT_EQ(p[79], 3);
  EXPECT_EQ(p[82], 0);
  EXPECT_EQ(p[83], 1);
}

TEST(CursorWriter, AniChunks) {
  const std::string f = EncodeAniFile({TwoByTwo(), TwoByTwo()}, {5, 7}, {1, 0, 1});
  const uint8_t* p = lebytes::Bytes(f);
  EXPECT_EQ(f.substr(0, 4), "RIFF");
  EXPECT_EQ(U32(p, 4), f.size() - 8);
  EXPECT_EQ(f.substr(8, 4), "ACON");
  EXPECT_EQ(f.substr(12, 4), "anih");
  EXPECT_EQ(U32(p, 16), 36u);
  EXPECT_EQ(U32(p, 20), 36u);  // header size field
  EXPECT_EQ(U32(p, 24), 2u);   // frames
  EXPECT_EQ(U32(p, 28), 3u);   // steps
  EXPECT_EQ(U32(p, 48), 5u);   // default rate
  EXPECT_EQ(U32(p, 52), 3u);   // icon frames + sequence
  EXPECT_EQ(f.substr(56, 4), "rate");
  EXPECT_EQ(U32(p, 60), 8u);
  EXPECT_EQ(f.substr(72, 4), "seq ");
  EXPECT_EQ(U32(p, 76), 12u);
  EXPECT_EQ(U32(p, 80), 1u);
  EXPECT_EQ(f.substr(92, 4), "LIST");
  EXPECT_EQ(f.substr(100, 4), "fram");
  EXPECT_EQ(f.substr(104, 4), "icon");
  EXPECT_EQ(U32(p, 108), 86u);
}
