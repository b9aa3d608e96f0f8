// The wrapping memo: loading texts into stored lines with their markers,
// typing with wrap, the length limit, Backspace across lines, Enter and
// scrolling with the window told, and the text and caret on pixels.
#include "gui/widgets/pelk_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"

namespace {

class MemoWindow : public Tqel_Form {
 public:
  void ChildScrolled() override { ++scrolled; }
  int scrolled = 0;
};

void TypeInto(TPelk_Memo& memo, const std::string& s) {
  for (char ch : s) memo.KeyPress(static_cast<uint8_t>(ch));
}
void PressKey(TPelk_Memo& memo, uint16_t key) {
  memo.KeyDown(key, 0);
}

TEST(WrappingMemo, SetTextCutsPiecesOf24BytesWithSoftEndsAndKeepsTheTail) {
  TPelk_Memo memo;
  memo.SetText(std::string(30, 'a') + "\r");
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{std::string(24, 'a') + " ", "aaaaaa\r"}));
  EXPECT_EQ(memo.TotalBytes, 32);
  EXPECT_EQ(memo.LineCount, 2);
  EXPECT_EQ(memo.CaretLine, std::string(24, 'a'));
  // A double-byte character starting at the 24th byte stays whole: 25.
  const std::string zhong = plat::Utf8ToGbk("中");
  memo.SetText(std::string(23, 'b') + zhong + "cc\r");
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{std::string(23, 'b') + zhong + " ", "cc\r"}));
  // A text of one piece's length is not cut before its own end marker.
  memo.SetText(std::string(23, 'd') + "\r");
  EXPECT_EQ(memo.Lines, std::vector<std::string>{std::string(23, 'd') + "\r"});
  memo.SetText("");
  EXPECT_EQ(memo.Lines, std::vector<std::string>{"\r"});
  EXPECT_EQ(memo.TotalBytes, 1);
}

TEST(WrappingMemo, TheGeneralMemoCutsALongLineAtItsWidthBetweenCharacters) {
  Tzuvy_GeneralMemo memo;
  memo.SetBounds(0, 0, 8 + 8 * 10, 100);  // 10 bytes a line
  ASSERT_EQ(memo.LineWidth, 10);
  const std::string zhong = plat::Utf8ToGbk("中");
  memo.SetText("short\r" + std::string(9, 'x') + zhong + "yy\rtail");
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{"short\r", std::string(9, 'x') + " ",
                                                  zhong + "yy\r", "tail"}));
  EXPECT_EQ(memo.TotalBytes, memo.TotalLength());
  // A line of exactly the width and its 0x0D stays one line.
  memo.SetText(std::string(10, 'z') + "\r");
  EXPECT_EQ(memo.Lines.size(), 1u);
  memo.CaretToLineEnd();
  EXPECT_EQ(memo.CaretColumn, 10);
}

TEST(WrappingMemo, TypingWrapsAtTheLineWidthAndTheLimitRefusesThe226thByte) {
  MemoWindow window;
  auto* memo = new TPelk_Memo(&window);
  memo->SetBounds(0, 0, 8 + 8 * 10, 8 + 20 * 5);  // 10 bytes, 5 rows
  TypeInto(*memo, "abcdefghij");
  EXPECT_EQ(memo->Lines, std::vector<std::string>{"abcdefghij\r"});
  TypeInto(*memo, "k");
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"abcdefghij\r", "k\r"}));
  EXPECT_EQ(memo->CaretRow, 1);
  EXPECT_EQ(memo->CaretColumn, 1);
  EXPECT_EQ(memo->TotalBytes, 13);
  // A double-byte character never splits over the cut.
  const std::string zhong = plat::Utf8ToGbk("中");
  memo->Clear();
  TypeInto(*memo, std::string(9, 'a') + zhong);
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{std::string(9, 'a') + "\r", zhong + "\r"}));
  EXPECT_EQ(memo->CaretColumn, 2);

  memo->MaxLength = 20;
  memo->Clear();
  TypeInto(*memo, std::string(30, 'q'));
  EXPECT_LE(memo->TotalBytes, 20);
  EXPECT_EQ(memo->TotalBytes, memo->TotalLength());
  const int32_t full = memo->TotalBytes;
  PressKey(*memo, 13);
  EXPECT_EQ(memo->TotalBytes, full == 20 ? 20 : full + 1);
}

TEST(WrappingMemo, NothingIsTypedOrEnteredPastTheMaximumLength) {
  TPelk_Memo memo;
  memo.SetBounds(0, 0, 400, 400);
  // 224 bytes: nine pieces of 24 with their soft ends and a tail of 8.
  memo.SetText(std::string(223, 'c') + "\r");
  ASSERT_EQ(memo.TotalBytes, 233);
  PressKey(memo, 13);
  EXPECT_EQ(memo.TotalBytes, 233) << "Enter over the limit refused";
  memo.SetText(std::string(23, 'c') + "\r");
  memo.MaxLength = memo.TotalBytes + 1;  // room for one byte
  PressKey(memo, 35);
  TypeInto(memo, "x");
  TypeInto(memo, "y");
  EXPECT_EQ(memo.Lines, std::vector<std::string>{std::string(23, 'c') + "x\r"});
  PressKey(memo, 13);
  EXPECT_EQ(memo.Lines.size(), 1u);
}

TEST(WrappingMemo, BackspaceAtALineStartTakesTheCharacterAboveWithoutJoining) {
  TPelk_Memo memo;
  memo.SetBounds(0, 0, 400, 200);
  memo.SetText(std::string(30, 'a') + "\r");
  PressKey(memo, 40);  // down to "aaaaaa"
  PressKey(memo, 36);
  ASSERT_EQ(memo.CaretLineIndex(), 1);
  PressKey(memo, 8);
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{std::string(23, 'a') + "\r", "aaaaaa\r"}));
  EXPECT_EQ(memo.CaretRow, 0);
  EXPECT_EQ(memo.CaretColumn, 23);
  EXPECT_EQ(memo.TotalBytes, 31);
  // An emptied line above goes, and the caret keeps its own line.
  memo.Clear();
  TypeInto(memo, "x");
  PressKey(memo, 13);
  TypeInto(memo, "line");
  PressKey(memo, 36);
  PressKey(memo, 8);
  EXPECT_EQ(memo.Lines, std::vector<std::string>{"line\r"});
  EXPECT_EQ(memo.CaretLineIndex(), 0);
  EXPECT_EQ(memo.CaretColumn, 0);
  PressKey(memo, 8);  // the first line's start: nothing
  EXPECT_EQ(memo.Lines, std::vector<std::string>{"line\r"});
}

TEST(WrappingMemo, EnterOnTheLastRowScrollsAndTellsTheWindow) {
  MemoWindow window;
  auto* memo = new TPelk_Memo(&window);
  memo->SetBounds(0, 0, 200, 8 + 20 * 5);
  ASSERT_EQ(memo->VisibleRows, 5);
  for (int i = 0; i < 4; ++i) PressKey(*memo, 13);
  EXPECT_EQ(memo->CaretRow, 4);
  EXPECT_EQ(window.scrolled, 0);
  TypeInto(*memo, "ab");
  PressKey(*memo, 37);
  PressKey(*memo, 13);
  EXPECT_EQ(memo->CaretRow, 4);
  EXPECT_EQ(memo->FirstLine, 1);
  EXPECT_EQ(window.scrolled, 1);
  EXPECT_EQ(memo->Lines[4], "a\r");
  EXPECT_EQ(memo->Lines[5], "b\r");
  EXPECT_EQ(memo->CaretLine, "b");
  // Up from the top row scrolls back.
  for (int i = 0; i < 5; ++i) PressKey(*memo, 38);
  EXPECT_EQ(memo->FirstLine, 0);
  EXPECT_EQ(memo->CaretRow, 0);
  EXPECT_EQ(window.scrolled, 2);
  // A read-only memo takes no edits.
  memo->ReadOnly = true;
  const auto lines = memo->Lines;
  TypeInto(*memo, "zz");
  PressKey(*memo, 13);
  PressKey(*memo, 46);
  EXPECT_EQ(memo->Lines, lines);
}

TEST(WrappingMemo, LineMovesKeepTheCaretOffHalfCharactersAndInsertTogglesOverwrite) {
  TPelk_Memo memo;
  memo.SetBounds(0, 0, 400, 200);
  const std::string zhong = plat::Utf8ToGbk("中");
  // Line 0 "ab中cd", line 1 "abcdef".
  TypeInto(memo, "ab" + zhong + "cd");
  PressKey(memo, 13);
  TypeInto(memo, "abcdef");
  struct Case {
    int32_t column;
    int32_t onLineAbove;
  };
  // After the trail byte the column is a boundary already; inside the
  // character it goes to the character's start; past the end to the end.
  for (const Case& c : {Case{4, 4}, Case{3, 2}, Case{6, 6}, Case{0, 0}}) {
    PressKey(memo, 36);
    for (int32_t i = 0; i < c.column; ++i) PressKey(memo, 39);
    ASSERT_EQ(memo.CaretColumn, c.column);
    PressKey(memo, 38);
    EXPECT_EQ(memo.CaretColumn, c.onLineAbove) << c.column;
    EXPECT_EQ(memo.CaretLine, "ab" + zhong + "cd");
    PressKey(memo, 40);
  }
  PressKey(memo, 36);
  for (int i = 0; i < 8; ++i) PressKey(memo, 39);
  PressKey(memo, 38);
  EXPECT_EQ(memo.CaretColumn, 6) << "beyond the shorter line: its end";

  // Overwrite: a typed byte takes the place of the double-byte character
  // after the caret; Delete takes a whole character.
  PressKey(memo, 36);
  PressKey(memo, 39);
  PressKey(memo, 39);
  PressKey(memo, 45);
  EXPECT_FALSE(memo.InsertMode);
  TypeInto(memo, "X");
  EXPECT_EQ(memo.Lines[0], "abXcd\r");
  EXPECT_EQ(memo.TotalBytes, memo.TotalLength());
  PressKey(memo, 46);
  EXPECT_EQ(memo.Lines[0], "abXd\r");
  PressKey(memo, 35);
  PressKey(memo, 46);  // before the marker only: nothing
  EXPECT_EQ(memo.Lines[0], "abXd\r");
  PressKey(memo, 45);
  TypeInto(memo, "e");
  EXPECT_EQ(memo.Lines[0], "abXde\r");
  EXPECT_EQ(memo.TotalBytes, 13);
}

TEST(WrappingMemo, TextAndCaretOnPixels) {
  testsupport::UiPicCache pictures({sampledata::SolidPicture("crt002", 2, 30, 0x07FF)});
  texttest::FixtureFonts fonts;
  plat::Surface back(200, 120);
  back.Fill(0);
  qel_BackSurface = &back;
  Tqel_MenuHandler manager;
  MemoWindow window;
  window.SetBounds(10, 10, 180, 100);
  auto* memo = new TPelk_Memo(&window);
  memo->SetBounds(0, 0, 160, 90);
  TypeInto(*memo, "ab");
  PressKey(*memo, 13);
  TypeInto(*memo, "cd");
  PressKey(*memo, 37);
  window.SetVisible(true);
  memo->PaintAndHitTest(manager);
  const TPoint o = window.GetClientOrigin();
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 4, o.Y + 8, 0xFFFF), 'a');
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 4, o.Y + 8 + 20, 0xFFFF), 'c');
  // Unfocused: the caret stands after "c" on row 1, one pixel above it.
  for (int32_t y = 0; y < 18; ++y)
    EXPECT_EQ(back.PixelAt(o.X + 4 + 8, o.Y + 8 + 20 - 1 + y), 0x07FF) << y;
  EXPECT_NE(back.PixelAt(o.X + 4 + 8, o.Y + 8 + 20 - 1 + 18), 0x07FF);
  qel_BackSurface = nullptr;
}

}  // namespace
