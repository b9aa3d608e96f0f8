#include "gui/widgets/scroll_list_box.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/widget_host_form.h"
#include "sampledata/derived_widget_pictures.h"
#include "tests/support/gbk.h"
#include "tests/support/ui_pic_cache.h"

namespace {

using testsupport::Gbk;
using texttest::SmallHalfAt;

struct ListScene {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache{sampledata::DerivedWidgetPictures()};
  plat::Surface surface{400, 300};
  TWidgetHostForm window{10, 20, 300, 250, 0};
  TScrollListBox* box = new TScrollListBox(&window);
  Tqel_MenuHandler handler;

  // 80 pixels high: a 46-pixel track, 3 rows of 15 pixels.
  ListScene() {
    qel_BackSurface = &surface;
    window.SetVisible(true);
    box->AutoSize = false;
    box->SetBounds(30, 10, 160, 80);
  }
  ~ListScene() { qel_BackSurface = nullptr; }
  void Paint() {
    surface.FillRect(plat::Rect(0, 0, 400, 300), 0);
    box->PaintAndHitTest(handler);
  }
  // Where row r's text starts on the screen.
  int RowX() const { return 10 + 30 + 20; }
  int RowY(int r) const { return 20 + 10 + r * 15 + 10; }
  int HalfAt(int r, uint16_t c) const { return SmallHalfAt(surface, RowX(), RowY(r), c); }
};

TEST(ScrollListBox, ShowsOneRowMoreThanTheBarCountsAndEndsOnTheLastLine) {
  ListScene s;
  TMorv_ScrollBar& bar = s.box->ScrollBar();
  EXPECT_EQ(bar.VisibleRows, 3);
  EXPECT_EQ(bar.Left, 30 + 160 - 15);
  for (char c = 'a'; c <= 'j'; ++c) s.box->AddItem(std::string(1, c));
  EXPECT_EQ(bar.ItemCount, 9);
  s.Paint();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(s.HalfAt(r, 0xF800), 'a' + r) << r;
  EXPECT_EQ(s.HalfAt(4, 0xF800), -1);
  bar.ScrollToEnd();
  EXPECT_EQ(bar.Position, 6);
  EXPECT_EQ(s.box->TopLine(), 6);
  s.Paint();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(s.HalfAt(r, 0xF800), 'g' + r) << r;

  // Clear: back to the top, nothing selected; new lines leave the bar there.
  s.box->Selected = 8;
  s.box->Clear();
  EXPECT_EQ(bar.Position, 0);
  EXPECT_EQ(s.box->Selected, -1);
  for (char c = 'a'; c <= 'j'; ++c) s.box->AddItem(std::string(1, c));
  EXPECT_EQ(bar.Position, 0);
}

TEST(ScrollListBox, MarkupLinesHoverAsPlainGreenTextAndTheSelectionIsPlain) {
  ListScene s;
  s.box->AddItem("[[[FontColor=Blue]]]abc");
  s.box->AddItem("[[[FontColor=Red]]]xyz");
  s.box->AddItem("plain");
  s.Paint();
  EXPECT_EQ(s.HalfAt(0, 0x001F), 'a');
  // Hovered: the plain text in green over it.
  s.handler.MouseX = s.RowX() + 2 * 8 + 3;
  s.handler.MouseY = s.RowY(0) + 4;
  s.Paint();
  EXPECT_EQ(s.HalfAt(0, 0x07E0), 'a');
  EXPECT_EQ(SmallHalfAt(s.surface, s.RowX() + 16, s.RowY(0), 0x07E0), 'c');
  EXPECT_EQ(s.handler.Hovered, s.box);
  // Just past the plain text's three cells: no highlight.
  s.handler.MouseX = s.RowX() + 3 * 8;
  s.Paint();
  EXPECT_EQ(s.HalfAt(0, 0x001F), 'a');

  // A press measures the plain text as the hover does.
  std::vector<int32_t> selects;
  s.box->OnSelect = [&](int32_t i) { selects.push_back(i); };
  s.box->MouseDown(0, s.RowX() + 10, s.RowY(1) + 2);
  // Right of "xyz": no row is hit, the old selection is reported again.
  s.box->MouseDown(0, s.RowX() + 3 * 8 + 1, s.RowY(1) + 2);
  EXPECT_EQ(selects, (std::vector<int32_t>{1, 1}));
  s.Paint();
  EXPECT_EQ(s.HalfAt(1, 0xFFE0), 'x');
  // No press at all while the box is not selectable.
  s.box->Selectable = false;
  s.box->MouseDown(0, s.RowX(), s.RowY(0) + 2);
  EXPECT_EQ(selects.size(), 2u);
}

TEST(ScrollListBox, TheBarKeepsItsOwnAreaAndFollowsTheBox) {
  ListScene s;
  for (int i = 0; i < 12; ++i) s.box->AddItem("line");
  TMorv_ScrollBar& bar = s.box->ScrollBar();
  s.handler.MouseX = 10 + bar.Left + 3;
  s.handler.MouseY = 20 + 10 + 40;
  s.window.PaintAndHitTest(s.handler);
  EXPECT_NE(s.handler.Hovered, s.box);
  // A wider line pitch gives fewer rows; a new track width moves the bar.
  s.box->SetLineSpacing(8);
  EXPECT_EQ(bar.VisibleRows, 2);
  EXPECT_EQ(bar.ItemCount, 11);
  s.box->SetTrack("cwugon21", 20, 200);
  EXPECT_EQ(bar.Left, 30 + 160 - 20);
  s.box->SetFontType(2);
  EXPECT_EQ(bar.ItemHeight, 24 + 8);
  s.box->SetVisible(false);
  EXPECT_FALSE(bar.Visible || bar.Thumb().Visible);
}

// What a markup line's drawing must leave: each piece drawn by the renderer
// by itself, opaque, in the shaded style, at its place from the line's
// start. kNormal and kPaper stand for the box's text and background colours.
constexpr uint16_t kNormal = 0x0001, kPaper = 0x0002;
struct Piece {
  int32_t X, Y;
  uint16_t Text, Back;
  std::string Bytes;
};
using Pieces = std::vector<Piece>;

struct MarkupListScene : ListScene {
  plat::Surface expected{400, 300};

  // The rows as their pieces draw them: lines top, top + 1, ... in order.
  void DrawExpected(int top, const std::vector<Pieces>& lines) {
    expected.FillRect(plat::Rect(0, 0, 400, 300), 0);
    for (int r = 0; r < 4 && top + r < static_cast<int>(lines.size()); ++r)
      for (const Piece& p : lines[static_cast<size_t>(top + r)])
        qel_Chinese->DrawText(RowX() + p.X, RowY(r) + p.Y, 1,
                              p.Text == kNormal ? box->NormalColor : p.Text,
                              p.Back == kPaper ? box->BackColor : p.Back, INT32_MAX, 15, p.Bytes,
                              expected, false);
  }
  // The first pixel where the list's frame and the expected one differ.
  std::string FirstDifference() const {
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        if (surface.PixelAt(x, y) != expected.PixelAt(x, y))
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
  }
  // Paints the list; how many texts the renderer laid out for it.
  uint64_t PaintCountingLayouts() {
    const uint64_t before = fonts.R().Layouts();
    Paint();
    return fonts.R().Layouts() - before;
  }
};

size_t PieceCount(const std::vector<Pieces>& lines, size_t from, size_t to) {
  size_t n = 0;
  for (size_t i = from; i < to; ++i) n += lines[i].size();
  return n;
}

// The box is 160 pixels wide: 17 markup cells of 9 pixels on a line.
std::vector<std::string> MarkupLines() {
  return {
      "[[[FontColor=Yellow]]]" + Gbk("第1行 ") + "[[[FontColor=White]]]" + Gbk("侠客"),
      "[[[FontColor=Red]]]abcdefghijklmnopqrstuvwxyz",
      "ab[[[FontColor=Green BackColor=DarkBlue]]]" + Gbk("中文"),
      "[[[BackColor=Gray]]]abcdefghijklmnop" + Gbk("中") + "x[[[FontColor=Rainbow]]]zz",
      "plain",
      "]]]a[[[FontColor=Red]]]",
  };
}

std::vector<Pieces> MarkupPiecesAt160() {
  return {
      {{0, 0, 0xFFE0, kPaper, Gbk("第1行 ")}, {54, 0, 0xFFFF, kPaper, Gbk("侠客")}},
      // Past 17 cells the rest goes to the next line, under the next row.
      {{0, 0, 0xF800, kPaper, "abcdefghijklmnopq"}, {0, 15, 0xF800, kPaper, "rstuvwxyz"}},
      {{0, 0, kNormal, kPaper, "ab"}, {18, 0, 0x07E0, 0x0015, Gbk("中文")}},
      // A two-byte character that would pass the width starts the next
      // line; an unknown colour ends the drawing.
      {{0, 0, kNormal, 0x8410, "abcdefghijklmnop"}, {0, 15, kNormal, 0x8410, Gbk("中") + "x"}},
      {{0, 0, kNormal, kPaper, "plain"}},
      {{0, 0, kNormal, kPaper, "]]]a[[[FontColor="}, {0, 15, kNormal, kPaper, "Red]]]"}},
  };
}

TEST(ScrollListBox, MarkupLinesDrawTheirPiecesPixelForPixelAsTheListChanges) {
  MarkupListScene s;
  std::vector<std::string> lines = MarkupLines();
  std::vector<Pieces> pieces = MarkupPiecesAt160();
  for (const std::string& l : lines) s.box->AddItem(l);
  TMorv_ScrollBar& bar = s.box->ScrollBar();

  // The first frame lays out the pieces of the four rows shown.
  EXPECT_EQ(s.PaintCountingLayouts(), PieceCount(pieces, 0, 4));
  s.DrawExpected(0, pieces);
  EXPECT_EQ(s.FirstDifference(), "");
  // A frame of the same lines lays out nothing.
  EXPECT_EQ(s.PaintCountingLayouts(), 0u);
  EXPECT_EQ(s.FirstDifference(), "");

  // Scrolled: lines 2 and 3 move up a row as they were; only 4 and 5 are new.
  bar.ScrollToEnd();
  ASSERT_EQ(s.box->TopLine(), 2);
  EXPECT_EQ(s.PaintCountingLayouts(), PieceCount(pieces, 4, 6));
  s.DrawExpected(2, pieces);
  EXPECT_EQ(s.FirstDifference(), "");

  // A new text for line 1: only that line is laid out again.
  lines[1] = "[[[FontColor=Sky]]]abc[[[FontColor=Gold]]]" + Gbk("侠");
  pieces[1] = {{0, 0, 0x07FF, kPaper, "abc"}, {27, 0, 0xFE04, kPaper, Gbk("侠")}};
  s.box->Clear();
  for (const std::string& l : lines) s.box->AddItem(l);
  EXPECT_EQ(s.PaintCountingLayouts(), pieces[1].size());
  s.DrawExpected(0, pieces);
  EXPECT_EQ(s.FirstDifference(), "");

  // New starting colours: every line shown is drawn in them.
  s.box->NormalColor = 0x001F;
  s.box->SetBackColor(0x0841);
  s.Paint();
  s.DrawExpected(0, pieces);
  EXPECT_EQ(s.FirstDifference(), "");
  EXPECT_EQ(s.HalfAt(2, 0x001F), 'a');

  // Narrower: 11 cells a line.
  s.box->SetBounds(30, 10, 100, 80);
  pieces[3] = {{0, 0, kNormal, 0x8410, "abcdefghijk"},
               {0, 15, kNormal, 0x8410, "lmnop" + Gbk("中") + "x"}};
  pieces[5] = {{0, 0, kNormal, kPaper, "]]]a[[[Font"},
               {0, 15, kNormal, kPaper, "Color=Red]]"},
               {0, 30, kNormal, kPaper, "]"}};
  s.Paint();
  s.DrawExpected(0, pieces);
  EXPECT_EQ(s.FirstDifference(), "");
  bar.ScrollToEnd();
  s.Paint();
  s.DrawExpected(2, pieces);
  EXPECT_EQ(s.FirstDifference(), "");
}

// Texts that take every glyph slot of the small ranges: 188 half-width and
// 400 full-width keys.
void TakeEverySmallSlot(plat::Surface& scratch) {
  std::string ascii;
  for (char c = '!'; c <= '~'; ++c) ascii += c;
  for (int32_t colour : {0x1111, 0x2222})
    qel_Chinese->DrawText(0, 0, 0, colour, 0, INT32_MAX, 15, ascii, scratch, true);
  for (int32_t colour = 0x3000; colour < 0x3000 + 400; ++colour)
    qel_Chinese->DrawText(0, 0, 0, colour, 0, INT32_MAX, 15, Gbk("中"), scratch, true);
}

TEST(ScrollListBox, AfterOtherTextsTakeTheGlyphSlotsTheListMovesThemAsItsPiecesDrawnAloneWould) {
  MarkupListScene s;
  for (const std::string& l : MarkupLines()) s.box->AddItem(l);
  const std::vector<Pieces> pieces = MarkupPiecesAt160();
  plat::Surface scratch{200, 40};
  // The list with one renderer, its pieces drawn one by one with another,
  // each before and after the slots were taken.
  s.Paint();
  TakeEverySmallSlot(scratch);
  s.Paint();
  Tqel_Chinese& list = s.fonts.R();
  Tqel_Chinese alone;
  qel_Chinese = &alone;
  s.DrawExpected(0, pieces);
  TakeEverySmallSlot(scratch);
  s.DrawExpected(0, pieces);
  qel_Chinese = &list;
  EXPECT_EQ(s.FirstDifference(), "");
  // Each glyph was looked up again in the colours of its own piece: the
  // slots hold the same glyphs in the same colours, the cursors stand alike.
  for (int range = 0; range < kGlyphRanges; ++range) {
    SCOPED_TRACE(range);
    EXPECT_EQ(list.Cursor(range), alone.Cursor(range));
    const plat::Surface* a = list.Atlas(range);
    const plat::Surface* b = alone.Atlas(range);
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) continue;
    int differ = 0;
    for (int y = 0; y < a->Height(); ++y)
      for (int x = 0; x < a->Width(); ++x) differ += a->PixelAt(x, y) != b->PixelAt(x, y);
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
