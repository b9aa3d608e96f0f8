#include "gui/text/qel_chinese.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/file_keys.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "tests/support/gbk.h"

namespace {

using texttest::FixtureFonts;
using texttest::SmallFullAt;
using texttest::SmallHalfAt;

constexpr uint16_t kWhite = 0xFFFF;

using testsupport::Gbk;

TEST(GlyphIndex, EveryLeadRange) {
  struct Case {
    uint8_t lead, trail;
    uint16_t expected;
  };
  const Case cases[] = {
      {0xA4, 0x40, 0},
      {0xA1, 0x40, 13094},
      {0xF9, 0xFE, 13093},
      {0xC6, 0xA1, 13502},
      {0x41, 0x42, 0xFFDC},
      {0x90, 0x40, 0xFFFE},
      {0xA4, 0x3F, 0xFFFE},
      {0x80, 0xA1, 0xFFFE},
      {0xA0, 0xFE, 0xFFFE},
      {0xA3, 0xA1, 13094 + 2 * 157 + 63},
      {0xA4, 0x7E, 62},
      {0xA4, 0xA1, 63},
      {0xA4, 0x7F, 29},
      {0xC6, 0x7E, 157 * 34 + 62},
      {0xC6, 0xA0, 157 * 34 + 62},
      {0xC7, 0xA1, 13596},
      {0xC8, 0xFE, 13783},
      {0xC9, 0x40, 5401},
      {0xFF, 0xFF, 5401 + 157 * 54 + 157},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tqel_Chinese::GlyphIndex(c.lead, c.trail), c.expected)
        << std::hex << int(c.lead) << " " << int(c.trail);
    EXPECT_EQ(Tqel_Chinese::GlyphIndexOf(c.lead, c.trail), c.expected);
  }
}

TEST(TextWidth, MeasuresCellsWithoutConverting) {
  EXPECT_EQ(Tqel_Chinese::TextWidthSmall("AB", 0), 16);
  EXPECT_EQ(Tqel_Chinese::TextWidthSmall("AB", 1), 18);
  EXPECT_EQ(Tqel_Chinese::TextWidthSmall(Gbk("中"), 0), 16);
  EXPECT_EQ(Tqel_Chinese::TextWidthMedium(Gbk("中A"), 0), 30);
  EXPECT_EQ(Tqel_Chinese::TextWidthLarge(Gbk("中A"), 1), 39);
  EXPECT_EQ(Tqel_Chinese::TextWidthSmall("\x81\x40", 0), 8);  // not a character: one cell
  EXPECT_EQ(Tqel_Chinese::TextWidthSmall("\xB0", 0), 8);      // a lone lead byte
  EXPECT_EQ(Tqel_Chinese::TextWidthSmall("", 2), 0);
}

TEST(TextRenderer, ColoursClampAndTakeTheirShade) {
  FixtureFonts f;
  f.R().SetColors(0x10000, -1);
  EXPECT_EQ(f.R().TextColor, 0xFFFF);
  EXPECT_EQ(f.R().BackColor, 0xFFFF);
  EXPECT_EQ(f.R().ShadeColor, 0x8410);
  f.R().SetColors(0x07E0, 0);
  EXPECT_EQ(f.R().ShadeColor, 0x0540);
  f.R().SetColors(0x1234, 0);
  EXPECT_EQ(f.R().ShadeColor, 0x1234);
}

TEST(TextRenderer, PlacesHalfWidthGlyphsAndReturnsTheNextLine) {
  FixtureFonts f;
  plat::Surface s(120, 80);
  s.Fill(0);
  EXPECT_EQ(f.R().DrawText(10, 20, 0, kWhite, 0, 500, 15, "AB", s, true), 35);
  EXPECT_EQ(SmallHalfAt(s, 10, 20, kWhite), 'A');
  EXPECT_EQ(SmallHalfAt(s, 18, 20, kWhite), 'B');
  // The call's colours and style do not stay behind.
  EXPECT_EQ(f.R().TextColor, 0xFFFF);
  EXPECT_EQ(f.R().Style, 0);

  s.Fill(0);
  f.R().DrawText(10, 20, 1, kWhite, 0, 500, 15, "AB", s, true);
  EXPECT_EQ(SmallHalfAt(s, 19, 20, kWhite), 'B');
}

TEST(TextRenderer, FullWidthCharactersNonCharactersAndLoneBytes) {
  FixtureFonts f;
  plat::Surface s(120, 80);
  s.Fill(0);
  // GBK "中" is Big5 A4A4: glyph 66.
  f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, Gbk("中") + "A", s, true);
  EXPECT_EQ(SmallFullAt(s, 0, 0, kWhite), 66);
  EXPECT_EQ(SmallHalfAt(s, 16, 0, kWhite), 'A');

  s.Fill(0);
  f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15,
                 "\x81\x40"
                 "A",
                 s, true);
  EXPECT_EQ(SmallHalfAt(s, 0, 0, kWhite), '?');
  EXPECT_EQ(SmallHalfAt(s, 8, 0, kWhite), 'A');

  s.Fill(0);
  f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "\xB0", s, true);
  EXPECT_EQ(SmallHalfAt(s, 0, 0, kWhite), 0xB0);

  // Line ends are glyphs like any other byte.
  s.Fill(0);
  EXPECT_EQ(f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "\r\n", s, true), 15);
  EXPECT_EQ(SmallHalfAt(s, 8, 0, kWhite), '\n');
}

TEST(TextRenderer, WrapsWhenTheNextGlyphWouldPassTheWidth) {
  FixtureFonts f;
  plat::Surface s(120, 80);
  s.Fill(0);
  EXPECT_EQ(f.R().DrawText(5, 5, 0, kWhite, 0, 16, 15, "ABC", s, true), 35);
  EXPECT_EQ(SmallHalfAt(s, 13, 5, kWhite), 'B');  // exactly fills the width: stays
  EXPECT_EQ(SmallHalfAt(s, 5, 20, kWhite), 'C');

  s.Fill(0);
  EXPECT_EQ(f.R().DrawText(5, 5, 0, kWhite, 0, 4, 15, "AB", s, true), 50);
  EXPECT_EQ(SmallHalfAt(s, 5, 20, kWhite), 'A');
  EXPECT_EQ(SmallHalfAt(s, 5, 35, kWhite), 'B');
}

TEST(TextRenderer, OpaqueCellsAndTheTwoStyles) {
  FixtureFonts f;
  plat::Surface s(60, 40);
  s.Fill(0x0001);
  const uint16_t back = 0x001F;
  f.R().DrawText(0, 0, 0, kWhite, back, 500, 15, "A", s, false);
  EXPECT_EQ(s.PixelAt(1, 0), back);  // glyph area backed
  EXPECT_EQ(s.PixelAt(7, 14), back);
  EXPECT_EQ(s.PixelAt(8, 0), 0x0001);  // the shown part ends with the cell

  s.Fill(0x0001);
  f.R().DrawText(0, 0, 1, kWhite, back, 500, 15, "A", s, false);
  EXPECT_EQ(s.PixelAt(0, 0), kWhite);
  EXPECT_EQ(s.PixelAt(1, 0), 0x8410);  // shade right and below
  EXPECT_EQ(s.PixelAt(0, 1), 0x8410);
  EXPECT_EQ(s.PixelAt(1, 1), 0x8410);
  EXPECT_EQ(s.PixelAt(2, 2), back);  // the outer ring only lands on 0
  EXPECT_EQ(s.PixelAt(8, 5), back);  // outlined cell is 9 wide
  EXPECT_EQ(s.PixelAt(9, 5), 0x0001);

  s.Fill(0x0001);
  f.R().DrawText(0, 0, 2, kWhite, back, 500, 15, "A", s, false);
  EXPECT_EQ(s.PixelAt(1, 1), 0x1082);  // shadow
  EXPECT_EQ(s.PixelAt(3, 3), 0);       // the shadowed cell is keyed black
}

TEST(TextRenderer, MediumAndLargeSizes) {
  FixtureFonts f;
  plat::Surface s(200, 100);
  s.Fill(0);
  EXPECT_EQ(f.R().DrawMediumText(0, 0, 0, kWhite, 0, 500, 19, "AB", s, true), 19);
  // 'A' = bits 0 and 6 of the small glyph's bottom row; the medium row 18
  // takes source row 14 and the columns by the scaling table.
  EXPECT_EQ(s.PixelAt(0, 18), kWhite);
  EXPECT_EQ(s.PixelAt(8, 18), kWhite);
  EXPECT_EQ(s.PixelAt(7, 18), 0);
  EXPECT_EQ(s.PixelAt(10, 0), kWhite);  // 'B' one medium cell on

  s.Fill(0);
  f.R().DrawLargeText(0, 0, 0, kWhite, 0, 500, 24, Gbk("中") + "B", s, true);
  EXPECT_EQ(texttest::ReadNumber(s, 0, 23, 24, kWhite), 66u | 0x800000u);
  EXPECT_EQ(texttest::ReadNumber(s, 24, 23, 12, kWhite), uint32_t{'B'});
}

TEST(TextRenderer, GlyphsPastTheLargeFontsEndDrawAQuestionMark) {
  FixtureFonts f;
  plat::Surface s(100, 40);
  s.Fill(0);
  // Raw FE F3 is no GBK pair, passes the conversion and numbers 13867,
  // one glyph past the large font's end.
  ASSERT_EQ(Tqel_Chinese::GlyphIndex(0xFE, 0xF3), 13867);
  f.R().DrawLargeText(0, 0, 0, kWhite, 0, 500, 24, "\xFE\xF3", s, true);
  EXPECT_EQ(texttest::ReadNumber(s, 0, 23, 16, kWhite), uint32_t{'?'});
  // The small font holds every number up to 13909.
  s.Fill(0);
  f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "\xFE\xF3", s, true);
  EXPECT_EQ(SmallFullAt(s, 0, 0, kWhite), 13867);
}

TEST(TextRenderer, CacheKeysOnColoursAndReusesSlots) {
  FixtureFonts f;
  plat::Surface s(100, 40);
  f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "A", s, true);
  f.R().DrawText(0, 0, 0, 0xF800, 0, 500, 15, "A", s, true);
  EXPECT_EQ(f.R().Cursor(0), 2);
  f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "A", s, true);
  EXPECT_EQ(f.R().Cursor(0), 2);
  s.Fill(0);
  f.R().DrawText(0, 0, 0, 0xF800, 0, 500, 15, "A", s, true);
  EXPECT_EQ(SmallHalfAt(s, 0, 0, 0xF800), 'A');
  // A script switch is part of the key.
  qel_ChineseType = 1;
  f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "A", s, true);
  EXPECT_EQ(f.R().Cursor(0), 3);
  qel_ChineseType = 0;
}

// Many replacements in a small range: every draw is a hit exactly when a
// slot holds the glyph in that colour (a model of the slots says which), and
// the glyph drawn is the one asked for.
TEST(TextRenderer, LookupsFindExactlyTheCachedGlyphsThroughManyReplacements) {
  const int32_t saved = qel_GlyphSlotCount[0];
  qel_GlyphSlotCount[0] = 5;
  {
    FixtureFonts f;
    plat::Surface s(100, 40);
    std::vector<std::pair<char, uint16_t>> model(5, {'\0', 0});
    int32_t cursor = 0;
    std::mt19937 rng(2);
    for (int round = 0; round < 400; ++round) {
      const char letter = static_cast<char>('A' + rng() % 8);
      const uint16_t colour = rng() % 2 ? kWhite : 0xF800;
      const std::pair<char, uint16_t> key{letter, colour};
      if (std::find(model.begin(), model.end(), key) == model.end()) {
        model[static_cast<size_t>(cursor)] = key;
        cursor = (cursor + 1) % 5;
      }
      s.Fill(0);
      f.R().DrawText(0, 0, 0, colour, 0, 500, 15, std::string(1, letter), s, true);
      ASSERT_EQ(f.R().Cursor(0), cursor) << round;
      ASSERT_EQ(SmallHalfAt(s, 0, 0, colour), static_cast<uint32_t>(letter)) << round;
    }
  }
  qel_GlyphSlotCount[0] = saved;
}

TEST(TextRenderer, RoundRobinWrapsAroundTheSlotsInUse) {
  const int32_t saved = qel_GlyphSlotCount[0];
  qel_GlyphSlotCount[0] = 3;
  {
    FixtureFonts f;
    plat::Surface s(100, 40);
    s.Fill(0);
    f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "ABCD", s, true);
    EXPECT_EQ(f.R().Cursor(0), 1);
    EXPECT_EQ(SmallHalfAt(s, 24, 0, kWhite), 'D');
  }
  qel_GlyphSlotCount[0] = 0;  // a class without slots still draws
  {
    FixtureFonts f;
    plat::Surface s(100, 40);
    s.Fill(0);
    f.R().DrawText(0, 0, 0, kWhite, 0, 500, 15, "AB", s, true);
    EXPECT_EQ(SmallHalfAt(s, 8, 0, kWhite), 'B');
  }
  qel_GlyphSlotCount[0] = saved;
}

// Keyed draws onto surfaces come from each slot's runs; they must write
// exactly what the keyed copy of the slot's atlas cell writes, for every
// size, style and colour, glyphs drawn anew and again, on 15-bit displays,
// and wherever the target clips them.
TEST(TextRenderer, GlyphRunsDrawAsTheKeyedCopyOfTheirAtlasCells) {
  FixtureFonts f;
  // Atlas cell height of each range (the width is the atlas's twentieth).
  constexpr int32_t kCellH[kGlyphRanges] = {17, 21, 26, 17, 21, 26};
  const std::string texts[] = {"A", "g", "?", Gbk("中"), Gbk("江")};
  std::map<std::tuple<int, std::string, int, uint16_t, uint16_t>, int32_t> slotOf;
  std::mt19937 rng(17);
  constexpr int32_t kW = 64, kH = 48;
  plat::Surface runs(kW, kH), keyed(kW, kH);
  for (int round = 0; round < 1500; ++round) {
    const int size = static_cast<int>(rng() % 3);
    const std::string& text = texts[rng() % std::size(texts)];
    const bool full = static_cast<uint8_t>(text[0]) >= 0x80;
    const int range = size + (full ? 3 : 0);
    const auto style = static_cast<uint8_t>(rng() % 3);
    const uint16_t colour = rng() % 2 ? kWhite : 0xF800;
    const uint16_t back = rng() % 3 ? 0 : 0x001F;
    const bool rgb555 = rng() % 4 == 0;
    const int32_t x = static_cast<int32_t>(rng() % (kW + 40)) - 30;
    const int32_t y = static_cast<int32_t>(rng() % (kH + 30)) - 26;
    {
      const plat::SurfaceLock lock = runs.Lock();
      for (int32_t j = 0; j < kH; ++j)
        for (int32_t i = 0; i < kW; ++i)
          lock.Bits[static_cast<size_t>(j) * (lock.Pitch / 2) + i] = static_cast<uint16_t>(rng());
      runs.Unlock();
    }
    keyed.Draw(0, 0, runs, plat::KeyUse::Ignore);

    const int32_t before = f.R().Cursor(range);
    qel_Rgb555 = rgb555;
    const int32_t sizes[3] = {15, 19, 24};
    const int32_t next = f.R().DrawSized(size, x, y, style, colour, back, 500, sizes[size], text,
                                         runs, true);
    qel_Rgb555 = false;
    ASSERT_EQ(next, y + sizes[size]);
    // A miss takes the slot under the cursor; a hit is a glyph seen before
    // (the slots in use never run out here, so nothing is replaced).
    const auto key = std::make_tuple(size, text, int{style}, colour, back);
    int32_t slot;
    if (f.R().Cursor(range) != before) {
      ASSERT_EQ(slotOf.count(key), 0u) << round;
      slot = before;
      slotOf[key] = slot;
    } else {
      ASSERT_EQ(slotOf.count(key), 1u) << round;
      slot = slotOf[key];
    }
    const plat::Surface& atlas = *f.R().Atlas(range);
    const int32_t cellW = atlas.Width() / kGlyphAtlasColumns;
    const int32_t ax = (slot % kGlyphAtlasColumns) * cellW;
    const int32_t ay = (slot / kGlyphAtlasColumns) * kCellH[range];
    const int32_t c = kCellWidth[size] + (style == 1 ? 1 : 0);
    keyed.Draw(x, y, atlas, plat::Rect(ax, ay, ax + (full ? 2 * c : c), ay + sizes[size]),
               plat::KeyUse::UseSourceKey);
    for (int32_t j = 0; j < kH; ++j)
      for (int32_t i = 0; i < kW; ++i)
        ASSERT_EQ(runs.PixelAt(i, j), keyed.PixelAt(i, j))
            << "round " << round << " size " << size << " style " << int{style} << " at " << x
            << "," << y << " pixel " << i << "," << j;
  }
}

TEST(TextRenderer, PictureTargetsKeyOnTheBackgroundColour) {
  FixtureFonts f;
  Tqel_PlainPic pic(40, 20);
  std::fill(pic.FPixels, pic.FPixels + 800, 0x0001);
  f.R().DrawTextToPic(0, 0, 0, kWhite, 0x001F, 500, 15, "A", pic, true);
  EXPECT_EQ(pic.Pixel(0, 0), kWhite);
  EXPECT_EQ(pic.Pixel(1, 0), 0x0001);  // the background colour is dropped
  f.R().DrawTextToPic(0, 0, 0, kWhite, 0x001F, 500, 15, "A", pic, false);
  EXPECT_EQ(pic.Pixel(1, 0), 0x001F);
  EXPECT_EQ(f.R().DrawLargeTextToPic(0, 0, 0, kWhite, 0, 500, 24, "A", pic, true), 24);
}

TEST(TextRenderer, FifteenBitDisplaysGetConvertedAtlasPixels) {
  FixtureFonts f;
  plat::Surface s(40, 20);
  qel_Rgb555 = true;
  f.R().DrawText(0, 0, 0, 0xFFFF, 0, 500, 15, "A", s, true);
  qel_Rgb555 = false;
  EXPECT_EQ(s.PixelAt(0, 0), 0x7FFF);
}

TEST(FontFiles, LoadingChecksFilesAndSizes) {
  FixtureFonts f;
  const std::string dir = f.Dir().str() + "font/";
  // A short simplified small font is fine; its tail stays blank.
  std::filesystem::resize_file(dir + "tatpc1.jpc", 3840 + 30 * 10);
  LoadFonts();
  EXPECT_EQ(FontBuffers(0).Small[15 * 'A' + 14], 0x82);  // bit 7 leftmost
  EXPECT_EQ(FontBuffers(0).Small[3840 + 30 * 20], 0);
  // The traditional one must be whole, as must both large fonts.
  std::filesystem::resize_file(dir + "tatpc1.twn", 1000);
  qel_ChineseType = 1;
  EXPECT_THROW(LoadFonts(), EReadError);
  qel_ChineseType = 0;
  std::filesystem::remove(dir + "tatpc2.jpc");
  try {
    LoadFonts();
    ADD_FAILURE() << "a missing font loaded";
  } catch (const EFOpenError& e) {
    // The message names the folder it looked in, not only the file.
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir + "tatpc2.jpc");
  }
}

TEST(FontFiles, GlyphBitsStayInsideTheFont) {
  FixtureFonts f;
  uint8_t buf[72];
  std::fill(std::begin(buf), std::end(buf), 0xEE);
  Tqel_Chinese::GetGlyphBits(buf, 2, 15 * 'A' + 14);
  EXPECT_EQ(buf[14], 0x82);
  std::fill(std::begin(buf), std::end(buf), 0xEE);
  Tqel_Chinese::GetGlyphBits(buf, 3, 1010712);  // one past the end
  Tqel_Chinese::GetGlyphBits(buf, 1, 10);       // would start before 0
  Tqel_Chinese::GetGlyphBits(buf, 5, 100);      // no such kind
  EXPECT_EQ(buf[0], 0xEE);
  Tqel_Chinese::GetGlyphBits(buf, 3, 1010711);
  EXPECT_NE(buf[0], 0xEE);
}

TEST(FontFiles, WriterPlacesGlyphsWhereTheLayoutSaysAndScrambles) {
  testsupport::TempDir dir;
  sampledata::TFontImages img = sampledata::BlankFontImages();
  const uint32_t rows15[15] = {0x1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8001};
  sampledata::PutSmallFull(img, sampledata::Big5GlyphNumber(0xA4, 0xA4), rows15);  // 66
  sampledata::PutSmallFull(img, sampledata::Big5GlyphNumber(0xA1, 0x41), rows15);  // region 2
  sampledata::WriteFontFiles(dir.str(), 1, img);
  std::ifstream in(dir.str() + "font/tatpc1.twn", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 421140u);
  const auto at = [&](size_t i) { return static_cast<uint8_t>(bytes[i] ^ filekeys::kFontKey); };
  EXPECT_EQ(at(3840 + 30 * 66), 0x80);
  EXPECT_EQ(at(3840 + 30 * 66 + 28), 0x80);
  EXPECT_EQ(at(3840 + 30 * 66 + 29), 0x01);
  EXPECT_EQ(at(396660 + 30 * 1), 0x80);
  EXPECT_EQ(at(0), 0);
  EXPECT_EQ(std::filesystem::file_size(dir.str() + "font/tatpc2.twn"), 1010712u);
  EXPECT_EQ(sampledata::Big5GlyphNumber(0xC6, 0xA1), 13502);
  EXPECT_EQ(sampledata::Big5GlyphNumber(0xF9, 0xFE), 13093);
  EXPECT_EQ(sampledata::Big5GlyphNumber(0xA4, 0x3F), -1);
}

}  // namespace
