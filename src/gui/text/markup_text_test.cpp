#include "gui/text/markup_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "tests/support/gbk.h"

namespace {

using texttest::SmallFullAt;
using texttest::SmallHalfAt;

// Colours with a shade of their own, so the shaded style leaves the glyph bits readable.
constexpr uint16_t kMarkupInk = 0xFFFF;
constexpr uint16_t kMarkupPaper = 0x0003;
// Markup lines use the shaded style: small cells one pixel wider.
constexpr int kMarkupCell = 9;

struct MarkupScreen {
  texttest::FixtureFonts fonts;
  plat::Surface surface{320, 120};
  MarkupScreen() { qel_BackSurface = &surface; }
  ~MarkupScreen() { qel_BackSurface = nullptr; }
  // The half-width glyph at cell k of the line at y, in colour c.
  int HalfAt(int k, int y, uint16_t c) const {
    return SmallHalfAt(surface, 10 + k * kMarkupCell, y, c);
  }
};

TEST(MarkupText, BlocksChangeTheColoursOfWhatFollows) {
  struct Case {
    const char* text;
    // Each drawn glyph: its byte and colour, cell by cell from x = 10.
    std::vector<std::pair<char, uint16_t>> glyphs;
  };
  const std::vector<Case> cases = {
      {"[[[FontColor=Red]]]abc", {{'a', 0xF800}, {'b', 0xF800}, {'c', 0xF800}}},
      {"[[[FontColor=Yellow BackColor=DarkBlue]]]abc",
       {{'a', 0xFFE0}, {'b', 0xFFE0}, {'c', 0xFFE0}}},
      {"ab[[[FontColor=Red]]]cd",
       {{'a', kMarkupInk}, {'b', kMarkupInk}, {'c', 0xF800}, {'d', 0xF800}}},
      {"[[[Size=Big]]]abc", {{'a', kMarkupInk}, {'b', kMarkupInk}, {'c', kMarkupInk}}},
      {"a[[[fontcolor=sky]]]b", {{'a', kMarkupInk}, {'b', 0x07FF}}},
      // Markers out of order, or a block never closed, are plain text.
      {"]]]a[[[FontColor=Red]]]",
       {{']', kMarkupInk},
        {']', kMarkupInk},
        {']', kMarkupInk},
        {'a', kMarkupInk},
        {'[', kMarkupInk}}},
      {"a[[[FontColor=Red", {{'a', kMarkupInk}, {'[', kMarkupInk}, {'[', kMarkupInk}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MarkupScreen s;
    DrawMarkupText(10, 20, 200, c.text, 0, kMarkupPaper, kMarkupInk);
    for (size_t k = 0; k < c.glyphs.size(); ++k)
      EXPECT_EQ(s.HalfAt(static_cast<int>(k), 20, c.glyphs[k].second),
                static_cast<uint8_t>(c.glyphs[k].first))
          << "cell " << k;
  }
}

TEST(MarkupText, BackgroundFollowsTheBlockAndAnUnknownColourStopsTheLine) {
  MarkupScreen s;
  DrawMarkupText(10, 20, 200, "[[[FontColor=Yellow BackColor=DarkBlue]]]ab", 0, kMarkupPaper,
                 kMarkupInk);
  // The cell is filled with the background: its far corner is untouched by
  // the glyph and its shade.
  EXPECT_EQ(s.surface.PixelAt(10 + kMarkupCell - 1, 20 + 14), 0x0015);

  MarkupScreen t;
  DrawMarkupText(10, 20, 200, "ab[[[FontColor=Rainbow]]]cd", 0, kMarkupPaper, kMarkupInk);
  EXPECT_EQ(t.HalfAt(1, 20, kMarkupInk), 'b');
  for (int x = 10 + 2 * kMarkupCell; x < 10 + 5 * kMarkupCell; ++x)
    ASSERT_EQ(t.surface.PixelAt(x, 20), 0) << x;
  MarkupScreen u;
  DrawMarkupText(10, 20, 200, "[[[FontColor=Rainbow]]]abc", 0, kMarkupPaper, kMarkupInk);
  for (int x = 0; x < 320; ++x) ASSERT_EQ(u.surface.PixelAt(x, 25), 0) << x;
}

TEST(MarkupText, TextAfterABlockContinuesWhereTheWrappedTextEnded) {
  MarkupScreen s;
  const std::string text = "abcdef[[[FontColor=Red]]]gh" + testsupport::Gbk("中");
  // Four cells a line: "abcd", then "ef" and the red rest on the next line
  // of font type 1's height.
  DrawMarkupText(10, 20, 4 * kMarkupCell, text, 1, kMarkupPaper, kMarkupInk);
  EXPECT_EQ(s.HalfAt(3, 20, kMarkupInk), 'd');
  EXPECT_EQ(s.HalfAt(0, 39, kMarkupInk), 'e');
  EXPECT_EQ(s.HalfAt(1, 39, kMarkupInk), 'f');
  EXPECT_EQ(s.HalfAt(2, 39, 0xF800), 'g');
  EXPECT_EQ(s.HalfAt(3, 39, 0xF800), 'h');
  // The double-width character does not fit after "efgh": the next line.
  EXPECT_GE(SmallFullAt(s.surface, 10, 58, 0xF800), 0);

  // A wrap width under one cell draws every glyph on a line of its own and
  // never fails.
  MarkupScreen t;
  DrawMarkupText(10, 0, 3, "ab[[[FontColor=Red]]]c", 2, kMarkupPaper, kMarkupInk);
  EXPECT_EQ(t.HalfAt(0, 24, kMarkupInk), 'a');
  EXPECT_EQ(t.HalfAt(0, 48, kMarkupInk), 'b');
  EXPECT_EQ(t.HalfAt(0, 72, 0xF800), 'c');
}

TEST(MarkupText, TextsKeptWholeOrTooLongToKeepDrawAsTheirPiecesDrawnOneByOne) {
  // 22 cells a line at 200 pixels; the long text passes what the renderer
  // keeps whole and is drawn piece by piece every time.
  for (const size_t letters : {size_t{50}, size_t{4100}}) {
    SCOPED_TRACE(letters);
    const std::string text = "[[[FontColor=Red]]]" + std::string(letters, 'a');
    MarkupScreen s;
    plat::Surface expected{320, 120};
    for (size_t at = 0, row = 0; at < letters; at += 22, ++row)
      qel_Chinese->DrawText(10, static_cast<int32_t>(20 + 15 * row), 1, 0xF800, kMarkupPaper,
                            INT32_MAX, 15, std::string(std::min<size_t>(22, letters - at), 'a'),
                            expected, false);
    for (int frame = 0; frame < 2; ++frame) {
      s.surface.FillRect(plat::Rect(0, 0, 320, 120), 0);
      DrawMarkupText(10, 20, 200, text, 0, kMarkupPaper, kMarkupInk);
      int differ = 0;
      for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) differ += s.surface.PixelAt(x, y) != expected.PixelAt(x, y);
      EXPECT_EQ(differ, 0) << "frame " << frame;
    }
  }
}

TEST(MarkupText, StripRemovesEveryClosedBlock) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[[[FontColor=Red]]]ab[[[BackColor=Black]]]cd", "abcd"},
      {"]]]ab[[[FontColor=Red]]]", "]]]ab[[[FontColor=Red]]]"},
      {"ab[[[x", "ab[[[x"},
      {"[[[a]]]", ""},
      {"", ""},
      // A removal whose ends join into a "]]]" leaves it standing.
      {"]][[[x]]]]z", "]]]z"},
      {"[[[[[[x]]]y]]]z", "y]]]z"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StripMarkup(in), out) << in;
  EXPECT_EQ(ColorTypeByName("DarkGray"), 0x528A);
  EXPECT_EQ(ColorTypeByName("Rainbow"), std::nullopt);
}

}  // namespace
