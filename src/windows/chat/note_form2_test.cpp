#include "windows/chat/note_form2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/widget_stream.h"
#include "platform/codepage.h"
#include "platform/surface.h"

namespace {

// The rows a text becomes, as (bytes, starts with the indent).
std::vector<std::string> RowsOf(const std::string& text, uint8_t kind) {
  Tqel_NoteForm2 box;
  box.AddLine(text, kind, 5);
  return box.FHistory;
}

TEST(SecondMessageBox, WrapsByKindAtCharacterBoundaries) {
  const std::string fifty(50, 'x');
  EXPECT_EQ(RowsOf(fifty, 24),
            (std::vector<std::string>{std::string(23, 'x'), "    " + std::string(19, 'x'),
                                      "    " + std::string(8, 'x')}));
  EXPECT_EQ(RowsOf(fifty, 9),
            (std::vector<std::string>{std::string(27, 'x'), "    " + std::string(23, 'x')}));
  EXPECT_EQ(RowsOf(std::string(27, 'x'), 0).size(), 1u);
  EXPECT_EQ(RowsOf(std::string(24, 'x'), 10).size(), 2u);
  // Byte 27 (1-based) starts a double-byte character: the pair moves down.
  const std::string wide = std::string(26, 'a') + "\xB0\xA1" + "bb";
  EXPECT_EQ(RowsOf(wide, 5).front(), std::string(26, 'a'));
  // Ending exactly on byte 27 keeps the pair.
  const std::string fits = std::string(25, 'a') + "\xB0\xA1" + "bb";
  EXPECT_EQ(RowsOf(fits, 5).front(), fits.substr(0, 27));
  EXPECT_TRUE(RowsOf("", 5).empty());
}

TEST(SecondMessageBox, TheLinkStaysWithTheFirstRowExceptForKindNine) {
  Tqel_NoteForm2 box;
  box.AddLine(std::string(40, 'x'), 3, 77);
  box.AddLine(std::string(10, 'x'), 9, 78);
  ASSERT_EQ(box.FRowCount, 3);
  EXPECT_EQ(box.FLineKinds[0].Link, 77);
  EXPECT_EQ(box.FLineKinds[1].Link, -1);
  EXPECT_EQ(box.FLineKinds[2].Link, -1);
  EXPECT_EQ(box.FLineKinds[2].Kind, 9);
}

TEST(SecondMessageBox, HundredRowsAtMostAndAViewAtTheEndFollowsIt) {
  Tqel_NoteForm2 box;
  for (int i = 0; i < 100; ++i) box.AddLine("row" + std::to_string(i), 22, i);
  EXPECT_EQ(box.FFirstRow, 96);
  box.AddLine("row100", 22, 100);
  EXPECT_EQ(box.FRowCount, 100);
  EXPECT_EQ(box.FHistory.front(), "row1");
  EXPECT_EQ(box.FHistory.back(), "row100");
  EXPECT_EQ(box.FLineKinds[0].Link, 1);
  EXPECT_EQ(box.FLineKinds[99].Link, 100);
  EXPECT_EQ(box.FFirstRow, 96);
  EXPECT_EQ(box.FThumb->Top, box.FThumb->MaxPos);
  // Scrolled up, new rows leave the view where it is; the thumb follows
  // the longer history.
  Tqel_NoteForm2 fresh;
  for (int i = 0; i < 10; ++i) fresh.AddLine("r", 22, i);
  for (int i = 0; i < 3; ++i) fresh.ScrollUp();
  EXPECT_EQ(fresh.FFirstRow, 3);
  const int32_t thumb = fresh.FThumb->Top;
  for (int i = 0; i < 10; ++i) fresh.AddLine("r", 22, i);
  EXPECT_EQ(fresh.FFirstRow, 3);
  EXPECT_LT(fresh.FThumb->Top, thumb);
  fresh.ClearClick();
  EXPECT_EQ(fresh.FRowCount, 0);
  EXPECT_EQ(fresh.FFirstRow, 0);
  EXPECT_EQ(fresh.FThumb->Top, fresh.FThumb->MinPos);
}

TEST(SecondMessageBox, TheTopEdgeDragsBetweenFourAndNineRows) {
  Tqel_MenuHandler manager;
  qel_MenuHandler = &manager;
  Tqel_NoteForm2 box;
  manager.SetMousePos(600, 495);
  EXPECT_EQ(box.GetTag(), -7);
  manager.SetMousePos(600, 540);
  EXPECT_EQ(box.GetTag(), box.Tag);
  box.MouseDown(0, 600, 495);
  ASSERT_EQ(box.FResizing, 1);
  for (int32_t y : {401, 493}) {
    box.MouseDrag(0, 600, y);
    EXPECT_EQ(box.Top, 492) << y;
  }
  box.MouseDrag(0, 600, 402);
  EXPECT_EQ(box.Top, 402);
  EXPECT_EQ(box.Height, 198);
  EXPECT_EQ(box.FRows, 9);
  EXPECT_EQ(box.FDownButton->Top, 166);
  EXPECT_EQ(box.FThumb->MaxPos, 152);
  box.MouseUp(0, 600, 402);
  EXPECT_EQ(box.FResizing, 0);
  box.MouseDrag(0, 600, 450);
  EXPECT_EQ(box.Top, 402) << "no drag after the release";
  qel_MenuHandler = nullptr;
}

TEST(SecondMessageBox, TheStoredHeightIsKeptWithinTheRange) {
  const std::pair<int32_t, int32_t> cases[] = {{150, 150}, {50, 108}, {-5, 108}, {1000, 198}};
  for (const auto& [stored, height] : cases) {
    Tqel_NoteForm2 box;
    Tqel_WidgetStream in;
    in.WriteI32(stored);
    box.LoadFromStream(in);
    EXPECT_EQ(box.Height, height) << stored;
    EXPECT_EQ(box.Top + box.Height, 600) << stored;
    EXPECT_EQ(box.FRows, (height - 44) / 16) << stored;
    Tqel_WidgetStream out;
    box.SaveToStream(out);
    EXPECT_EQ(out.Bytes(),
              in.Bytes().substr(0, 0) + std::string(reinterpret_cast<const char*>(&height), 4));
  }
}

TEST(SecondMessageBox, TickerEntriesQueueBehindEachOtherAndSpeedUpWhenMany) {
  const uint32_t saved = qel_NowTime;
  qel_NowTime = 10000;
  Tqel_NoteForm2 box;
  box.ClearClick();
  ASSERT_EQ(box.FTickerQueue.size(), 1u);
  EXPECT_EQ(box.FTickerQueue[0].Text, plat::Utf8ToGbk("荧幕对话清除"));
  EXPECT_EQ(box.FTickerQueue[0].LeadBlanks, 27) << "from the right edge";
  // Twelve bytes of text and 27 blanks still to come: the second entry
  // waits six columns behind them.
  box.ClearClick();
  EXPECT_EQ(box.FTickerQueue[1].LeadBlanks, 6);
  // Steps on a stepped clock: a blank every 100 ms.
  qel_NowTime += 101;
  box.DrawTicker();
  EXPECT_EQ(box.FTickerPos, 1);
  qel_NowTime += 50;
  box.DrawTicker();
  EXPECT_EQ(box.FTickerPos, 1);
  // With 21 entries left when one ends, the ticker steps every frame.
  Tqel_NoteForm2 busy;
  for (int i = 0; i < 22; ++i) busy.AddTicker("x", 1);
  busy.FTickerPos = busy.FTickerQueue[0].LeadBlanks;  // its last byte next
  qel_NowTime += 101;
  busy.DrawTicker();
  EXPECT_EQ(busy.FTickerQueue.size(), 21u);
  EXPECT_EQ(busy.FTickerSpeed, 0);
  qel_NowTime += 1;
  busy.DrawTicker();
  EXPECT_EQ(busy.FTickerPos, 1);
  // The queue is bounded.
  for (int i = 0; i < 100; ++i) busy.AddTicker("y", 0);
  EXPECT_EQ(busy.FTickerQueue.size(), Tqel_NoteForm2::kMaxTickerEntries);
  qel_NowTime = saved;
}

TEST(SecondMessageBox, RowsDrawInTheirKindsColours) {
  texttest::FixtureFonts fonts;
  Tqel_MenuHandler manager;
  qel_MenuHandler = &manager;
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  back.Fill(0x1234);
  Tqel_NoteForm2 box;
  box.SetVisible(true);
  box.AddLine("A", 24, -1);  // red on black, opaque
  box.AddLine("B", 21, -1);  // green on blue, outlined
  box.AddLine("C", 99, -1);  // not a kind: the panel's colour
  box.AddLine("D", 14, -1);  // hovered below: blue on yellow
  manager.SetMousePos(600, 492 + 32 + 48 + 3);
  box.PaintAndHitTest(manager);
  const int32_t x = 548 + 20, y = 492 + 32;
  EXPECT_EQ(texttest::SmallHalfAt(back, x, y, 0xF800), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(back, x, y + 16, 0x07E0), 'B');
  EXPECT_EQ(texttest::SmallHalfAt(back, x, y + 32, 0x001F), 'C');
  EXPECT_EQ(texttest::SmallHalfAt(back, x, y + 48, 0x001F), 'D');
  EXPECT_EQ(back.PixelAt(x + 7, y + 16 + 1), 0x001F) << "kind 21 is boxed in blue";
  EXPECT_EQ(back.PixelAt(x + 7, y + 48 + 1), 0xFFE0) << "the hovered kind-14 row";
  EXPECT_EQ(manager.Hovered, &box);
  qel_BackSurface = nullptr;
  qel_MenuHandler = nullptr;
}

}  // namespace
