// Portraits on a window surface: clipping to the picture box, keyed pixels,
// the special forms and the creature sprites' changes.
#include "graphics/sprites/figure_test_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::FindTag;
using figuretest::Found;
using figuretest::TaggedPaletteRecord;

constexpr uint16_t kBackground = 0x1234;
constexpr int kW = 60, kH = 80;

// Index 0 (transparent) in column 10, otherwise a pattern of the position.
uint8_t PatternIndex(int r, int c) {
  return c == 10 ? 0 : static_cast<uint8_t>(1 + (r * kW + c) % 254);
}
uint16_t PatternColour(int r, int c) {
  const uint8_t i = PatternIndex(r, c);
  return i == 0 ? 0 : static_cast<uint16_t>(0x8000 | i);
}

std::string PatternEntry() {
  sampledata::SpritePalette pal{};
  for (int i = 1; i < 256; ++i) pal[i] = static_cast<uint16_t>(0x8000 | i);
  std::vector<sampledata::SpriteFrameSpec> frames(8);
  for (auto& f : frames) {
    f.OffsetX = -30;
    f.OffsetY = -48;
    f.Width = kW;
    f.Height = kH;
    for (int r = 0; r < kH; ++r)
      for (int c = 0; c < kW; ++c) f.Pixels.push_back(static_cast<char>(PatternIndex(r, c)));
  }
  return sampledata::EncodeSpriteCpEntry(pal, frames);
}

class SurfaceFiguresTest : public FigureFixture {
 protected:
  void SetUp() override {
    FigureFixture::SetUp();
    surface_.Fill(kBackground);
  }
  Found Tag(uint16_t tag) const {
    return FindTag(surface_.Pixels(), surface_.Width(), surface_.Height(), surface_.Pitch() / 2,
                   tag);
  }
  // Every pixel is the frame's (placed with its top-left at (200, 150))
  // inside `drawn` and the background elsewhere; colour 0 leaves the
  // background.
  void ExpectPattern(const plat::TRect& drawn) {
    for (int y = 0; y < surface_.Height(); ++y)
      for (int x = 0; x < surface_.Width(); ++x) {
        uint16_t want = kBackground;
        if (plat::PtInRect(drawn, x, y)) {
          const uint16_t c = PatternColour(y - 150, x - 200);
          if (c != 0) want = c;
        }
        ASSERT_EQ(surface_.PixelAt(x, y), want) << x << "," << y;
      }
  }
  plat::Surface surface_{320, 240};
};

TEST_F(SurfaceFiguresTest, ClipRectangle) {
  archives_["role/NPC.mrg"].push_back({"role\\10002w.cp", PatternEntry()});
  Tmainrole& m = Role();
  // Anchor (230, 250): y - 52 and the offsets (-30, -48) put the frame's
  // corner at (200, 150).
  m.DrawNpcOnSurface(230, 250, nullptr, 10002, 1, 0, 0, surface_, plat::Rect(100, 100, 220, 220),
                     0);
  ASSERT_NO_FATAL_FAILURE(ExpectPattern(plat::Rect(200, 150, 220, 220)));

  surface_.Fill(kBackground);
  m.DrawNpcOnSurface(230, 250, nullptr, 10002, 1, 0, 0, surface_, plat::Rect(0, 0, 0, 0), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectPattern(plat::Rect(200, 150, 260, 230)));

  // Wholly outside the box, or past the surface's edges: nothing, or the
  // part on the surface.
  surface_.Fill(kBackground);
  m.DrawNpcOnSurface(230, 250, nullptr, 10002, 1, 0, 0, surface_, plat::Rect(0, 0, 50, 50), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectPattern(plat::Rect(0, 0, 0, 0)));
  plat::Surface small(210, 160);
  small.Fill(kBackground);
  m.DrawNpcOnSurface(230, 250, nullptr, 10002, 1, 0, 0, small, plat::Rect(0, 0, 0, 0), 0);
  EXPECT_EQ(small.PixelAt(209, 159), PatternColour(9, 9));
}

TEST_F(SurfaceFiguresTest, SpecialFormsAreUnclippedAndUndyed) {
  Creature(10571, 1, 0x31);
  Creature(10599, 2, 0x32);
  Tmainrole& m = Role();
  std::array<uint16_t, 3> parts{0, 0, 0};
  m.DrawRoleOnSurface(100, 100, nullptr, 250, 1, 0, 0, parts, surface_, plat::Rect(0, 0, 10, 10), 5,
                      0);
  Found f = Tag(0x31);
  EXPECT_EQ(std::make_pair(f.left, f.top), std::make_pair(100, 100 - 52 + 13));
  EXPECT_EQ(f.count, 16);
  EXPECT_EQ(surface_.PixelAt(100, 61), 0x3101);  // the entry's own colour
  EXPECT_EQ(parts[0], 0);                        // the parts are not looked at
  // Action 7 of a special form is its action 2.
  m.DrawRoleOnSurface(150, 150, nullptr, 12, 7, 0, 0, parts, surface_, plat::Rect(0, 0, 0, 0), 0,
                      0);
  EXPECT_EQ(Tag(0x32).count, 16);
}

TEST_F(SurfaceFiguresTest, CreatureChangesOnSurfaces) {
  Creature(41378, 2, 0x41, {.width = 8, .height = 8});
  Creature(41380, 2, 0x42);
  Creature(10665, 2, 0x43);
  Creature(41001, 4, 0x44);
  Creature(10002, 1, 0x45, {.perDirection = 2});
  Tmainrole& m = Role();
  // 41380 over 41378, both clipped to the same box.
  m.DrawNpcOnSurface(100, 152, nullptr, 41380, 1, 3, 0, surface_, plat::Rect(100, 100, 106, 106),
                     0);
  Found under = Tag(0x41);
  EXPECT_EQ(std::make_pair(under.right, under.bottom), std::make_pair(105, 105));
  EXPECT_EQ(under.count, 36 - 16);
  EXPECT_EQ(Tag(0x42).count, 16);

  m.DrawNpcOnSurface(200, 100, nullptr, 10665, 1, 5, 13, surface_, plat::Rect(0, 0, 0, 0), 0);
  const Found folded = Tag(0x43);
  EXPECT_EQ(folded.direction, 2);
  EXPECT_EQ(folded.frame, 2);

  // The placement rules' shifts are taken at full size.
  m.DrawNpcOnSurface(250, 100, nullptr, 41001, 1, 3, 0, surface_, plat::Rect(0, 0, 0, 0), 0);
  const Found shifted = Tag(0x44);
  EXPECT_EQ(std::make_pair(shifted.left, shifted.top), std::make_pair(260, 58));

  // A frame the entry does not hold draws nothing.
  m.DrawNpcOnSurface(50, 200, nullptr, 10002, 1, 0, 5, surface_, plat::Rect(0, 0, 0, 0), 0);
  EXPECT_EQ(Tag(0x45).count, 0);
}

TEST_F(SurfaceFiguresTest, PlayerFigureLayersClipped) {
  Items({{500, "", "MA0100"}});
  Body(1, 1, 0, 0x51, {.width = 8, .height = 8});
  Part(1, "MA01", 1, {.width = 6, .height = 6});
  Tmainrole& m = Role(TaggedPaletteRecord("M1MA01", 0x70));
  std::array<uint16_t, 3> parts{500, 0, 0};
  // Feet at (100, 156): the layers' corner at (100, 100); the box keeps
  // columns 100..103.
  m.DrawRoleOnSurface(100, 156, nullptr, 1, 1, 0, 0, parts, surface_, plat::Rect(0, 0, 104, 240), 0,
                      0);
  EXPECT_EQ(surface_.PixelAt(100, 100) >> 8, 0x70);
  EXPECT_EQ(surface_.PixelAt(103, 107) >> 8, 0x51);
  EXPECT_EQ(surface_.PixelAt(104, 100), kBackground);
  EXPECT_EQ(Tag(0x51).count, 4 * 8 - 4 * 6);
  // skipBody leaves the body out; the parts are always drawn.
  surface_.Fill(kBackground);
  parts = {0, 0, 0};
  m.DrawRoleOnSurface(100, 156, nullptr, 1, 1, 0, 0, parts, surface_, plat::Rect(0, 0, 0, 0), 0, 1);
  EXPECT_EQ(parts[0], 65535);
  EXPECT_EQ(Tag(0x51).count, 0);
  EXPECT_EQ(Tag(0x71).count, 36);
}

}  // namespace
