// The line memo: the automatic Enter at the 29th character with its event,
// the rows of a 100-pixel memo, Up scrolling, Reflow keeping the list whole
// (spaces only, the last line, two cuts), Backspace joining, and the lines
// and caret on pixels.
#include "gui/widgets/morv_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"

namespace {

void TypeLine(TMorv_Memo& memo, const std::string& s) {
  for (char ch : s) memo.KeyPress(static_cast<uint8_t>(ch));
}
void LineKey(TMorv_Memo& memo, uint16_t key) {
  memo.KeyDown(key, 0);
}

TEST(LineMemo, The29thCharacterRunsEnterWithItsEvent) {
  TMorv_Memo memo;
  memo.SetBounds(0, 0, 252, 100);
  memo.SetMaxLength(100);
  int enters = 0;
  memo.OnEnter = [&](uint16_t key, TShiftState) { enters += key == 13; };
  TypeLine(memo, std::string(28, 'a'));
  EXPECT_EQ(enters, 0);
  TypeLine(memo, "b");
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{std::string(28, 'a') + "b", ""}));
  EXPECT_EQ(memo.CaretIndex, 1);
  EXPECT_EQ(memo.CaretColumn, 0);
  TypeLine(memo, "c");
  EXPECT_EQ(memo.Lines[1], "c");
}

TEST(LineMemo, AHundredPixelMemoHasFiveRowsAndRefusesEnterFromLineThree) {
  TMorv_Memo memo;
  memo.SetBounds(0, 0, 252, 100);
  EXPECT_EQ(memo.LastRow, 4);
  for (int i = 0; i < 6; ++i) LineKey(memo, 13);
  EXPECT_EQ(memo.CaretIndex, 3);
  EXPECT_EQ(memo.Lines.size(), 4u);
  // On that line typing stops two short of the line length.
  TypeLine(memo, std::string(40, 'x'));
  EXPECT_EQ(memo.Lines[3], std::string(28, 'x'));
  // A memo lower than a row still has one.
  TMorv_Memo low;
  low.SetBounds(0, 0, 100, 5);
  EXPECT_EQ(low.LastRow, 0);
}

TEST(LineMemo, UpScrollsTheFirstShownLineEvenFromALowerRow) {
  TMorv_Memo memo;
  memo.SetBounds(0, 0, 252, 200);
  memo.LoadText(std::string(29, 'a') + std::string(29, 'b') + "cc");
  EXPECT_EQ(memo.Lines,
            (std::vector<std::string>{std::string(29, 'a'), std::string(29, 'b'), "cc"}));
  EXPECT_EQ(memo.CaretIndex, 2);
  EXPECT_EQ(memo.CaretColumn, 2);
  memo.FirstLine = 1;
  LineKey(memo, 38);
  EXPECT_EQ(memo.CaretIndex, 1);
  EXPECT_EQ(memo.FirstLine, 0);
  EXPECT_EQ(memo.CaretColumn, 2);
  // SetText changes the caret line alone.
  memo.SetText("other");
  EXPECT_EQ(memo.CaretLine, "other");
  EXPECT_EQ(memo.Lines[1], std::string(29, 'b'));
}

TEST(LineMemo, ReflowKeepsTheListWholeInEveryCase) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int32_t index;
    std::vector<std::string> expected;
  };
  const std::string a29(29, 'a'), b29(29, 'b');
  const std::vector<Case> cases = {
      {"two cuts keep both pieces",
       {a29 + "a", b29 + "b"},
       0,
       {a29, "a" + std::string(28, 'b'), "bb"}},
      {"a short join becomes one line", {"ab", "cd", "ef"}, 0, {"abcd", "ef"}},
      {"spaces after a cut drop the next line", {a29, "   ", "z"}, 0, {a29, "z"}},
      {"two lines of spaces go", {"  ", " ", "x"}, 0, {"x"}},
      {"the only lines of spaces leave one empty line", {"  ", " "}, 0, {""}},
      {"the last line alone", {"ab", "cd"}, 1, {"ab", "cd"}},
      {"past the end: nothing", {"ab"}, 5, {"ab"}},
      {"all lines cut again", {"ab", a29, "cd"}, -1, {"ab" + std::string(27, 'a'), "aacd"}},
  };
  for (const Case& c : cases) {
    TMorv_Memo memo;
    memo.Lines = c.lines;
    memo.Reflow(c.index);
    EXPECT_EQ(memo.Lines, c.expected) << c.what;
  }
}

TEST(LineMemo, BackspaceJoinsTheLineAboveAndDeleteRemovesEmptyLines) {
  TMorv_Memo memo;
  memo.SetBounds(0, 0, 252, 200);
  TypeLine(memo, "abc");
  LineKey(memo, 13);
  TypeLine(memo, "de");
  LineKey(memo, 36);
  LineKey(memo, 8);
  EXPECT_EQ(memo.Lines, std::vector<std::string>{"abcde"});
  EXPECT_EQ(memo.CaretIndex, 0);
  EXPECT_EQ(memo.CaretColumn, 3);
  const std::string zhong = plat::Utf8ToGbk("中");
  LineKey(memo, 35);
  TypeLine(memo, zhong);
  LineKey(memo, 8);
  EXPECT_EQ(memo.Lines[0], "abcde") << "a double-byte character goes whole";
  LineKey(memo, 13);
  LineKey(memo, 13);
  ASSERT_EQ(memo.Lines.size(), 3u);
  LineKey(memo, 46);  // the empty last line goes
  EXPECT_EQ(memo.Lines.size(), 2u);
  EXPECT_EQ(memo.CaretIndex, 1);
  LineKey(memo, 8);
  EXPECT_EQ(memo.Lines, std::vector<std::string>{"abcde"});
  EXPECT_EQ(memo.CaretColumn, 5);
}

TEST(LineMemo, LinesCaptionAndCaretOnPixels) {
  testsupport::UiPicCache pictures({sampledata::SolidPicture("crt002", 2, 30, 0x07FF)});
  texttest::FixtureFonts fonts;
  plat::Surface back(300, 140);
  back.Fill(0);
  qel_BackSurface = &back;
  Tqel_MenuHandler manager;
  TWidgetHostForm host(10, 10, 280, 120);
  auto* memo = new TMorv_Memo(&host);
  memo->SetCaption("n:");
  memo->SetBounds(0, 0, 252, 100);
  memo->LoadText(std::string(29, 'p') + "qr");
  memo->Focused = true;
  const TPoint o = host.GetClientOrigin();
  const int32_t textLeft = 2 * 8 + 4;
  bool caretSeen = false;
  for (int frame = 0; frame < 6; ++frame) {
    back.Fill(0);
    memo->Paint();
    caretSeen |= back.PixelAt(o.X + textLeft + 2 * 8, o.Y + 2 + 17) == 0x07FF;
  }
  EXPECT_TRUE(caretSeen) << "after qr on row 1";
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 2, o.Y + 2, 0x07E0), 'n');
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + textLeft, o.Y + 2, 0xFFFF), 'p');
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + textLeft, o.Y + 2 + 17, 0xFFFF), 'q');
  qel_BackSurface = nullptr;
}

}  // namespace
