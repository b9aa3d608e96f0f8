#include "gui/text/text_runs_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/text/gb_big5.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/text_test_fixture.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::Gbk;
using texttest::FixtureFonts;

constexpr int32_t kW = 96, kH = 64;
constexpr int32_t kSizeLines[3] = {15, 19, 24};

// A piece of text the layout treats as one glyph: its bytes and whether it
// takes two cells.
struct Token {
  std::string bytes;
  bool full = false;
};

void Noise(plat::Surface& s, std::mt19937& rng) {
  const plat::SurfaceLock lock = s.Lock();
  for (int32_t j = 0; j < s.Height(); ++j)
    for (int32_t i = 0; i < s.Width(); ++i)
      lock.Bits[static_cast<size_t>(j) * (lock.Pitch / 2) + i] = static_cast<uint16_t>(rng());
  s.Unlock();
}

struct Draw {
  int size = 0;
  uint8_t style = 0;
  uint16_t colour = 0, back = 0;
  int32_t x = 0, y = 0, wrap = 0, lineHeight = 0;
  std::vector<Token> tokens;
  // Keyed (the cells' key pixels skipped) or opaque (every pixel copied).
  bool transparent = true;
};

// The text drawn whole, and the same glyphs drawn one call each where the
// layout puts them (later glyphs over earlier ones): both must write the
// same pixels and the whole draw must return the layout's next line.
void ExpectWholeTextIsItsGlyphs(Tqel_Chinese& r, const Draw& d, std::mt19937& rng, int round) {
  plat::Surface whole(kW, kH), glyphs(kW, kH);
  Noise(whole, rng);
  glyphs.Draw(0, 0, whole, plat::KeyUse::Ignore);
  std::string text;
  for (const Token& t : d.tokens) text += t.bytes;
  const int32_t next = r.DrawSized(d.size, d.x, d.y, d.style, d.colour, d.back, d.wrap,
                                   d.lineHeight, text, whole, d.transparent);
  const int32_t c = kCellWidth[d.size] + (d.style == 1 ? 1 : 0);
  int32_t x = d.x, y = d.y;
  for (const Token& t : d.tokens) {
    const int32_t advance = t.full ? 2 * c : c;
    if (int64_t{x} - d.x + advance > d.wrap) {
      x = d.x;
      y += d.lineHeight;
    }
    r.DrawSized(d.size, x, y, d.style, d.colour, d.back, 500, kSizeLines[d.size], t.bytes, glyphs,
                d.transparent);
    x += advance;
  }
  ASSERT_EQ(next, y + d.lineHeight) << "round " << round;
  for (int32_t j = 0; j < kH; ++j)
    for (int32_t i = 0; i < kW; ++i)
      ASSERT_EQ(whole.PixelAt(i, j), glyphs.PixelAt(i, j))
          << "round " << round << " size " << d.size << " style " << int{d.style} << " text of "
          << d.tokens.size() << " at " << d.x << "," << d.y << " wrap " << d.wrap << " line "
          << d.lineHeight << (d.transparent ? "" : " opaque") << " pixel " << i << "," << j;
}

// Texts are drawn again and again (most of them from their kept runs) with
// every size, style and colour, wrapped into overlapping and upward lines
// and clipped on every side; with few glyph slots a text's glyphs keep
// taking each other's slots, so the kept runs go stale all the time.
void DrawManyTexts(int rounds, uint32_t seed, bool smallOnly, bool transparent = true) {
  FixtureFonts f;
  std::mt19937 rng(seed);
  const std::vector<Token> tokens = {{"A", false},      {"g", false},      {"Q", false},
                                     {Gbk("中"), true}, {Gbk("江"), true}, {"\x81\x40", false},
                                     {Gbk("湖"), true}, {"7", false}};
  // A few texts come back often, as the labels of a crowd do.
  std::vector<Draw> texts;
  for (int i = 0; i < 24; ++i) {
    Draw d;
    d.transparent = transparent;
    d.size = smallOnly ? 0 : static_cast<int>(rng() % 3);
    d.style = static_cast<uint8_t>(rng() % 3);
    d.colour = rng() % 2 ? 0xFFFF : 0xF800;
    d.back = rng() % 3 ? 0 : 0x001F;
    d.wrap = rng() % 2 ? 500 : static_cast<int32_t>(rng() % 60);
    const int32_t lines[] = {15, 19, 24, 8, 0, -12};
    d.lineHeight = lines[rng() % std::size(lines)];
    const size_t n = 1 + rng() % 7;
    for (size_t k = 0; k < n; ++k)
      d.tokens.push_back(tokens[rng() % (smallOnly ? 3 : tokens.size())]);
    texts.push_back(d);
  }
  for (int round = 0; round < rounds; ++round) {
    Draw d = texts[rng() % texts.size()];
    d.x = static_cast<int32_t>(rng() % (kW + 60)) - 40;
    d.y = static_cast<int32_t>(rng() % (kH + 60)) - 40;
    // A glyph keeps the pixels of the display it was rendered for; with
    // glyphs losing their slots between the two draws, a display switch
    // would give the two draws different glyphs.
    const bool rgb555 = !smallOnly && rng() % 8 == 0;
    qel_Rgb555 = rgb555;
    ExpectWholeTextIsItsGlyphs(f.R(), d, rng, round);
    qel_Rgb555 = false;
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(TextRuns, WholeTextsDrawAsTheirGlyphsOneByOne) {
  DrawManyTexts(600, 5, false);
}

// Opaque texts are kept too: each cell's background, 0 among its values,
// lands on the noise as the glyph by glyph copies put it there.
TEST(TextRuns, WholeOpaqueTextsDrawAsTheirGlyphsOneByOne) {
  DrawManyTexts(600, 6, false, false);
}

// The small half-width range with n slots while it lives (the renderer
// takes the count when it is made).
struct SmallHalfSlots {
  const int32_t saved = qel_GlyphSlotCount[0];
  explicit SmallHalfSlots(int32_t n) { qel_GlyphSlotCount[0] = n; }
  ~SmallHalfSlots() { qel_GlyphSlotCount[0] = saved; }
};

TEST(TextRuns, WholeTextsStayRightWhileTheirGlyphsLoseTheirSlots) {
  const SmallHalfSlots slots(2);
  DrawManyTexts(600, 9, true);
  DrawManyTexts(600, 10, true, false);
}

// A kept text is drawn from its runs only while a glyph by glyph draw would
// find every glyph in its slot: the round-robin cursor moves exactly as the
// slots' model says, and a changed code table or script draws anew.
TEST(TextRuns, KeptTextsLeaveTheGlyphSlotsAsGlyphDrawsWould) {
  const SmallHalfSlots slots(3);
  {
    FixtureFonts f;
    plat::Surface s(100, 40);
    const auto draw = [&](const char* text) {
      f.R().DrawText(0, 0, 0, 0xFFFF, 0, 500, 15, text, s, true);
      return f.R().Cursor(0);
    };
    EXPECT_EQ(draw("AB"), 2);  // slots A B -
    EXPECT_EQ(draw("C"), 0);   // A B C
    EXPECT_EQ(draw("AB"), 0);  // both held: nothing moves
    EXPECT_EQ(draw("D"), 1);   // D B C: A lost its slot
    s.Fill(0);
    EXPECT_EQ(draw("AB"), 0);  // D A B: A takes B's slot, B takes C's
    EXPECT_EQ(texttest::SmallHalfAt(s, 0, 0, 0xFFFF), 'A');
    EXPECT_EQ(texttest::SmallHalfAt(s, 8, 0, 0xFFFF), 'B');
    // A changed code table converts the text anew (its glyphs still held),
    // and another script looks for other glyphs.
    ResetGBBig5Tables();
    EXPECT_EQ(draw("AB"), 0);
    s.Fill(0);
    draw(Gbk("江").c_str());
    const int32_t river = texttest::SmallFullAt(s, 0, 0, 0xFFFF);
    s.Fill(0);
    draw(Gbk("中").c_str());
    ASSERT_NE(texttest::SmallFullAt(s, 0, 0, 0xFFFF), river);
    const std::string riverBig5 = GBToBig5(Gbk("江"), true);
    ASSERT_TRUE(SetGBToBig5Entry(GBIndex(Gbk("中")), static_cast<uint8_t>(riverBig5[0]) << 8 |
                                                         static_cast<uint8_t>(riverBig5[1])));
    s.Fill(0);
    draw(Gbk("中").c_str());
    EXPECT_EQ(texttest::SmallFullAt(s, 0, 0, 0xFFFF), river);
    ResetGBBig5Tables();
    qel_ChineseType = 1;
    EXPECT_EQ(draw("AB"), 2);
    qel_ChineseType = 0;
  }
}

// A kept text whose glyphs lost their slots is not laid out again: its
// glyphs take slots as the glyph by glyph draw would, and a slot taken so is
// rendered once a text laid out glyph by glyph (or the atlas) needs it.
TEST(TextRuns, AKeptTextIsNotLaidOutAgainAndTheSlotsItTookDrawTheirGlyphs) {
  const SmallHalfSlots slots(3);
  FixtureFonts f;
  plat::Surface s(100, 40);
  const auto draw = [&](const char* text) {
    s.Fill(0);
    f.R().DrawText(0, 0, 0, 0xFFFF, 0, 500, 15, text, s, true);
  };
  draw("AB");
  draw("CD");  // D takes A's slot
  const uint64_t layouts = f.R().Layouts();
  draw("AB");  // A takes B's slot, B takes C's: D A B
  EXPECT_EQ(f.R().Layouts(), layouts);
  EXPECT_EQ(f.R().Cursor(0), 0);
  EXPECT_EQ(texttest::SmallHalfAt(s, 0, 0, 0xFFFF), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(s, 8, 0, 0xFFFF), 'B');
  // A new text finds A and B where the kept one put them, drawn.
  draw("BAD");
  EXPECT_EQ(f.R().Layouts(), layouts + 1);
  EXPECT_EQ(f.R().Cursor(0), 0);
  EXPECT_EQ(texttest::SmallHalfAt(s, 0, 0, 0xFFFF), 'B');
  EXPECT_EQ(texttest::SmallHalfAt(s, 8, 0, 0xFFFF), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(s, 16, 0, 0xFFFF), 'D');
  // The atlas holds every slot's glyph, also one a kept text took.
  draw("C");   // C takes D's slot: C A B
  draw("CD");  // kept: C held, D takes A's slot: C D B
  EXPECT_EQ(f.R().Layouts(), layouts + 2);
  plat::Surface cells(100, 40);
  cells.Fill(0);
  const plat::Surface& atlas = *f.R().Atlas(0);
  const int32_t cellW = atlas.Width() / kGlyphAtlasColumns;
  cells.Draw(0, 0, atlas, plat::Rect(0, 0, 3 * cellW, 15), plat::KeyUse::UseSourceKey);
  EXPECT_EQ(texttest::SmallHalfAt(cells, 0, 0, 0xFFFF), 'C');
  EXPECT_EQ(texttest::SmallHalfAt(cells, cellW, 0, 0xFFFF), 'D');
  EXPECT_EQ(texttest::SmallHalfAt(cells, 2 * cellW, 0, 0xFFFF), 'B');
}

TEST(TextRuns, CacheForgetsTheOlderHalfWhenFull) {
  TTextRunsCache cache;
  std::vector<std::string> texts;
  for (size_t i = 0; i < TTextRunsCache::kMaxTexts; ++i) texts.push_back(std::to_string(i));
  for (const std::string& t : texts) cache.Store(TTextRunsKey{t});
  // The first quarter is used again, so it outlives the rest of the first half.
  for (size_t i = 0; i < texts.size() / 4; ++i)
    ASSERT_NE(cache.Find(TTextRunsKey{texts[i]}), nullptr);
  cache.Store(TTextRunsKey{"new"});
  EXPECT_EQ(cache.Size(), TTextRunsCache::kMaxTexts / 2 + 1);
  EXPECT_NE(cache.Find(TTextRunsKey{texts[0]}), nullptr);
  EXPECT_EQ(cache.Find(TTextRunsKey{texts[texts.size() / 4]}), nullptr);
  EXPECT_NE(cache.Find(TTextRunsKey{texts.back()}), nullptr);
  TTextRunsKey other{"new"};
  other.Style = 1;
  EXPECT_EQ(cache.Find(other), nullptr);
}

}  // namespace
