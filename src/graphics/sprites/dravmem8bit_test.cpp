#include "graphics/sprites/dravmem8bit.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/pictures/hover_state.h"
#include "graphics/sprites/dye_tables.h"

namespace {

class ExpanderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildDyeTables(); }
  void SetUp() override {
    ex.SetCapacity(32, 32);
    for (int i = 0; i < 256; ++i)
      palette[i] = static_cast<uint16_t>(i == 0 ? 0 : 0x8000 | (i * 97));
  }
  // A frame of w x h whose index at (r, c) is 1 + (r * w + c) % 255.
  std::vector<uint8_t> Frame(int w, int h) {
    std::vector<uint8_t> f(static_cast<size_t>(w * h));
    for (int i = 0; i < w * h; ++i) f[i] = static_cast<uint8_t>(1 + i % 255);
    return f;
  }
  uint16_t Px(int r, int c) const { return ex.Buffer[r * ex.Width + c]; }

  Tdravmem8bit ex;
  uint16_t palette[256];
};

TEST_F(ExpanderTest, PlainAndDyedColours) {
  const auto f = Frame(4, 3);
  ASSERT_TRUE(ex.ExpandFrame(0, 0, 0, 4, 3, f.data(), palette, 0));
  ASSERT_EQ(ex.Width, 4);
  ASSERT_EQ(ex.Height, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Px(r, c), palette[f[r * 4 + c]]);

  // Dyes 1..9 and 21..30 are used as passed; 29 has an empty table.
  for (int dye : {4, 23, 29}) {
    ex.ExpandFrame(0, 0, 0, 4, 3, f.data(), palette, dye);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(Px(r, c), DyeTables[dye][palette[f[r * 4 + c]]]) << dye;
  }
}

TEST_F(ExpanderTest, DyeChoiceTurnsTheCheckerOn) {
  const auto f = Frame(4, 2);
  struct Case {
    int dye;
    int table;  // 0: undyed
  };
  for (Case c : {Case{15, 5}, Case{10, 0}, Case{20, 0}, Case{33, 23}, Case{39, 29}, Case{40, 20}}) {
    ASSERT_TRUE(ex.ExpandFrame(10, 20, 0, 4, 2, f.data(), palette, c.dye));
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 4; ++col) {
        const uint16_t colour = palette[f[r * 4 + col]];
        const uint16_t dyed = c.table ? DyeTables[c.table][colour] : colour;
        // At (10, 20) the top-left pixel has an even sum: transparent.
        EXPECT_EQ(Px(r, col), (r + col + 30) % 2 == 0 ? 0 : dyed)
            << c.dye << " " << r << "," << col;
      }
  }
  // The pattern follows the screen position.
  ex.ExpandFrame(11, 20, 1, 4, 2, f.data(), palette, 0);
  EXPECT_EQ(Px(0, 0), palette[f[0]]);
  EXPECT_EQ(Px(0, 1), 0);
}

TEST_F(ExpanderTest, ThreeQuarterSizeDropsEveryFourthRowAndColumn) {
  const auto f = Frame(10, 9);
  ASSERT_TRUE(ex.ExpandFrameSmall(0, 0, 0, 10, 9, f.data(), palette, 0));
  ASSERT_EQ(ex.Width, 7);
  ASSERT_EQ(ex.Height, 6);
  const int rows[] = {1, 2, 3, 5, 6, 7};
  const int cols[] = {1, 2, 3, 5, 6, 7, 9};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Px(r, c), palette[f[rows[r] * 10 + cols[c]]]);

  // Dye 10: checker on, colours undyed, pattern on the reduced grid.
  ASSERT_TRUE(ex.ExpandFrameSmall(1, 0, 0, 10, 9, f.data(), palette, 10));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c)
      EXPECT_EQ(Px(r, c), (r + c + 1) % 2 == 0 ? 0 : palette[f[rows[r] * 10 + cols[c]]]);

  // A dye without the checker is applied.
  ex.ExpandFrameSmall(0, 0, 0, 10, 9, f.data(), palette, 6);
  EXPECT_EQ(Px(0, 0), DyeTables[6][palette[f[11]]]);

  // Fewer than 2 rows or columns keep nothing.
  EXPECT_FALSE(ex.ExpandFrameSmall(0, 0, 0, 1, 9, f.data(), palette, 0));
  EXPECT_EQ(ex.Width, 0);
  EXPECT_FALSE(ex.ExpandFrameSmall(0, 0, 0, 10, 0, f.data(), palette, 0));
  EXPECT_EQ(ex.Height, 0);
}

TEST_F(ExpanderTest, RefusedExpansionsLeaveNothingToDraw) {
  const auto f = Frame(33, 33);
  ASSERT_TRUE(ex.ExpandFrame(0, 0, 0, 4, 4, f.data(), palette, 0));
  struct Case {
    int checker, width, height, dye;
  };
  for (Case c : {Case{2, 4, 4, 0}, Case{-1, 4, 4, 0}, Case{0, 33, 33, 0}, Case{0, 4, 4, 41},
                 Case{0, 4, 4, -1}}) {
    EXPECT_FALSE(ex.ExpandFrame(0, 0, c.checker, c.width, c.height, f.data(), palette, c.dye));
    EXPECT_EQ(ex.Width * ex.Height, 0);
    EXPECT_FALSE(ex.ExpandFrameSmall(0, 0, c.checker, c.width, c.height, f.data(), palette, c.dye));
    EXPECT_EQ(ex.Width * ex.Height, 0);
  }
  // Nothing is drawn after a refusal, not the previous frame.
  Tqel_PlainPic target(8, 8);
  for (int i = 0; i < 64; ++i) target.FPixels[i] = 0x1111;
  ex.DrawTo(0, 0, nullptr, Keying::Off, target);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(target.FPixels[i], 0x1111);
}

TEST_F(ExpanderTest, SetCapacityKeepsABufferOfTheSameSize) {
  uint16_t* before = ex.Buffer;
  ex.SetCapacity(32, 32);
  EXPECT_EQ(ex.Buffer, before);
  EXPECT_EQ(ex.BufferSize, 32 * 32 * 2 + 8);
  ex.SetCapacity(16, 8);
  EXPECT_EQ(ex.BufferSize, 16 * 8 * 2 + 8);
  EXPECT_EQ(ex.CapacityWidth, 16);
}

TEST_F(ExpanderTest, DrawToKeysAndHitTests) {
  std::vector<uint8_t> f = {0, 3, 3, 0};  // 2x2, two transparent corners
  ex.ExpandFrame(0, 0, 0, 2, 2, f.data(), palette, 0);
  Tqel_PlainPic target(4, 4);
  for (int i = 0; i < 16; ++i) target.FPixels[i] = 0x1111;
  int owner = 0;
  SpriteHitX = 2;
  SpriteHitY = 1;
  qel_HoverState.FHoveredControl = nullptr;
  ex.DrawTo(1, 1, &owner, Keying::On, target);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &owner);
  EXPECT_EQ(target.Pixel(1, 1), 0x1111);  // key colour skipped
  EXPECT_EQ(target.Pixel(2, 1), palette[3]);
  EXPECT_EQ(target.Pixel(1, 2), palette[3]);
  ex.DrawTo(3, 3, nullptr, Keying::Off, target);  // clipped to one pixel
  EXPECT_EQ(target.Pixel(3, 3), 0);
  SpriteHitX = SpriteHitY = 0;
  qel_HoverState.FHoveredControl = nullptr;
}

TEST_F(ExpanderTest, CopyToBitmapKeepsTheBitmapUnderTheKey) {
  std::vector<uint8_t> f = {0, 3, 5, 0, 7, 9};  // 3x2
  ex.ExpandFrame(0, 0, 0, 3, 2, f.data(), palette, 0);
  Tqel_PlainPic bitmap(4, 2);
  for (int i = 0; i < 8; ++i) bitmap.FPixels[i] = 0x2222;
  ex.CopyToBitmap(bitmap, Keying::On);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0x2222);
  EXPECT_EQ(bitmap.Pixel(1, 0), palette[3]);
  EXPECT_EQ(bitmap.Pixel(0, 1), 0x2222);
  EXPECT_EQ(bitmap.Pixel(3, 0), 0x2222);  // right of the frame
  ex.CopyToBitmap(bitmap, Keying::Off);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0);
  // A bitmap smaller than the frame takes only what fits.
  Tqel_PlainPic small(2, 1);
  ex.CopyToBitmap(small, Keying::Off);
  EXPECT_EQ(small.Pixel(1, 0), palette[3]);
}

}  // namespace
