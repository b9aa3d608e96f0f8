#include "windows/chat/note_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "foundation/tables/item_table.h"

namespace {

constexpr uint32_t kNow = 700000;

// A 6-byte item link marker for an item code.
std::string Link(uint16_t code) {
  return std::string(1, '\0') + static_cast<char>(code & 0xFF) + static_cast<char>(code >> 8) +
         std::string("\x01\x00\x02", 3);
}
std::string Block(const std::vector<uint16_t>& codes) {
  std::string b(1, static_cast<char>(codes.size()));
  for (uint16_t c : codes) b += Link(c).substr(1);
  return b;
}

class NoteFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = kNow;
    qel_MenuHandler = &menu_;
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
    Name(1, 300, "Sword");                 // 【Sword】: 9 bytes
    Name(2, 301, "TwentyCharacterNames");  // wider than a font-2 line
    Name(3, 302, "Bow");
    form_ = std::make_unique<Tqel_NoteForm>();
  }
  void TearDown() override {
    form_.reset();
    for (int i : {1, 2, 3}) qel_ItemTable[i].Name.Assign("");
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  static void Name(int index, uint16_t code, const char* name) {
    qel_ItemTable[index].Name.Assign(name);
    qel_ItemCodeIndex[code] = static_cast<uint16_t>(index);
  }
  static std::string Named(const char* name) {
    return plat::Utf8ToGbk("【") + name + plat::Utf8ToGbk("】");
  }
  Tqel_NoteForm& F() { return *form_; }

  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_NoteForm> form_;
};

TEST_F(NoteFormTest, StartsWithItsLayout) {
  EXPECT_EQ(F().GetBounds(), (TRect{0, 64, 280, 432}));
  EXPECT_EQ(F().FCharsPerLine, 31);
  EXPECT_EQ(F().FRowsPerPage, 20);
  EXPECT_EQ(F().FDisplayMode, 1);
  EXPECT_TRUE(F().FShowHistory);
  EXPECT_EQ(F().RowTop(0), 32);
  EXPECT_EQ(F().RowTop(19), 19 * 16 + 32);
  EXPECT_EQ(F().RowTop(20), -1);
  EXPECT_EQ(F().GetClientOrigin(), (TPoint{0, 72}));
}

TEST_F(NoteFormTest, CutToBytesNeverSplitsADoubleByteCharacter) {
  const std::string text = "ab" + plat::Utf8ToGbk("中文") + "c";
  EXPECT_EQ(Tqel_NoteForm::CutToBytes(text, 3), "ab");
  EXPECT_EQ(Tqel_NoteForm::CutToBytes(text, 4), text.substr(0, 4));
  EXPECT_EQ(Tqel_NoteForm::CutToBytes(text, 99), text);
  EXPECT_EQ(Tqel_NoteForm::CutToBytes(text, 0), "");
  EXPECT_EQ(Tqel_NoteForm::CutToBytes(text, -5), "");
}

TEST_F(NoteFormTest, NoticesGetLeadInsByWhatStillWaits) {
  F().AddNotice("abc", 0);
  EXPECT_EQ(F().FNotices[0].second, 31 << 8);  // starts at the right edge
  F().AddNotice("def", 2);
  EXPECT_EQ(F().FNotices[1].second, 6 << 8 | 2);  // 34 columns wait
  // 20 columns scrolled out: 14 wait, the next starts 17 columns later.
  F().FTickerPos = 20;
  F().AddNotice("g", 1);
  EXPECT_EQ(F().FNotices[2].second >> 8, 31 - (3 + 31 + 3 + 6 - 20));
}

TEST_F(NoteFormTest, TickerStepsByTheClockTwiceAsSlowForDoubleByteCharacters) {
  F().AddNotice(plat::Utf8ToGbk("中") + "x", 0);
  F().FTickerPos = 30;  // the last lead-in blank
  qel_NowTime = kNow + 100;
  F().RunTicker();
  EXPECT_EQ(F().FTickerPos, 30);  // a step needs more than 100 ms
  qel_NowTime = kNow + 101;
  F().RunTicker();
  EXPECT_EQ(F().FTickerPos, 31);
  qel_NowTime += 150;  // the double-byte character waits 200 ms
  F().RunTicker();
  EXPECT_EQ(F().FTickerPos, 31);
  qel_NowTime += 51;
  F().RunTicker();
  EXPECT_EQ(F().FTickerPos, 33);
}

TEST_F(NoteFormTest, AFinishedNoticeSetsTheStepByTheQueueLeft) {
  const std::vector<std::pair<int, int>> cases = {{4, 100}, {5, 50},  {9, 50},  {10, 20},
                                                  {14, 20}, {15, 10}, {20, 10}, {21, 0}};
  for (const auto& [left, step] : cases) {
    Tqel_NoteForm f;
    for (int i = 0; i <= left; ++i) f.AddNotice("n", 0);
    f.FTickerPos = 31;  // lead-in 31 blanks, then "n"
    qel_NowTime += 1000;
    f.RunTicker();
    EXPECT_EQ(f.FNotices.size(), static_cast<size_t>(left)) << left;
    EXPECT_EQ(f.FTickerPos, 0);
    EXPECT_EQ(f.FTickerStep, step) << left;
  }
}

TEST_F(NoteFormTest, ANoticeWaitsUntilTheTickerHasRunThroughIt) {
  Tqel_NoteForm f;
  f.AddNotice("first", 0);
  f.AddNotice("second", 0);
  EXPECT_TRUE(f.NoticeWaiting("first"));
  EXPECT_TRUE(f.NoticeWaiting("second"));
  EXPECT_FALSE(f.NoticeWaiting("third"));
  f.FTickerPos = 100;  // past the first notice's lead-in and text
  qel_NowTime += 1000;
  f.RunTicker();
  EXPECT_FALSE(f.NoticeWaiting("first"));
  EXPECT_TRUE(f.NoticeWaiting("second"));
}

TEST_F(NoteFormTest, ChatLinesWrapAtTheLineWidth) {
  struct Case {
    const char* name;
    std::string text;
    uint8_t kind;
    std::vector<std::string> lines;
  };
  const std::string fifty(50, 'x');
  const std::string lead30 = std::string(30, 'y') + plat::Utf8ToGbk("中") + "z";
  const std::string straddle = std::string(25, 'a') + Link(300) + "bc";
  const std::vector<Case> cases = {
      {"50 bytes of kind 3", fifty, 3, {std::string(31, 'x'), "    " + std::string(19, 'x')}},
      {"the 31st byte starts a double-byte character",
       lead30,
       1,
       {std::string(30, 'y'), "    " + plat::Utf8ToGbk("中") + "z"}},
      {"a straddling link moves to the next line whole",
       straddle,
       1,
       {std::string(25, 'a'), "    " + Named("Sword") + "bc"}},
      {"system kinds wrap four columns early",
       fifty,
       10,
       {std::string(27, 'x'), "    " + std::string(23, 'x')}},
  };
  for (const Case& c : cases) {
    Tqel_NoteForm f;
    f.AddChatLine(c.text, c.kind, 0, 77);
    EXPECT_EQ(f.FLines, c.lines) << c.name;
    ASSERT_EQ(f.FLineCount, static_cast<int32_t>(c.lines.size())) << c.name;
    // Only the first line carries the speaker.
    EXPECT_EQ(f.FLineInfo[0].Speaker, 77) << c.name;
    EXPECT_EQ(f.FLineInfo[1].Speaker, -1) << c.name;
    EXPECT_EQ(f.FLineInfo[1].Kind, c.kind) << c.name;
  }
}

TEST_F(NoteFormTest, ALinkWiderThanALineGoesAloneOnItsLine) {
  F().SetFontType(2);  // 12-pixel cells: 20 columns
  ASSERT_EQ(F().FCharsPerLine, 20);
  F().AddChatLine(std::string(3, 'a') + Link(301) + "zz", 1, 0, -1);
  ASSERT_EQ(F().FLineCount, 3);
  EXPECT_EQ(F().FLines[0], "aaa");
  EXPECT_EQ(F().FLines[1], "    " + Named("TwentyCharacterNames"));
  EXPECT_EQ(F().FLines[2], "    zz");
  EXPECT_EQ(F().FLineLinks[1][0].X, 4 * 8);
}

TEST_F(NoteFormTest, LinksBecomeNamesOnlyWhenAttachedAndAtMostFivePass) {
  // Attached: the link of 300 only; the 302 link in the text vanishes.
  std::string chat = Block({300}) + "a" + Link(300) + "b" + Link(302) + "c";
  F().ReadAttachedItemLinks(chat);
  EXPECT_EQ(F().FAttachedCount, 1);
  F().AddChatLine(chat, 1, 1, 5);
  ASSERT_EQ(F().FLineCount, 1);
  EXPECT_EQ(F().FLines[0], "a" + Named("Sword") + "bc");
  EXPECT_EQ(F().FLineLinks[0][0].Text, Named("Sword"));
  EXPECT_EQ(F().FLineLinks[0][0].X, 8);
  EXPECT_EQ(F().FLineLinks[0][0].Link, (TItemLinkBytes{0x2C, 0x01, 0x01, 0x00, 0x02}));
  EXPECT_TRUE(F().FLineLinks[0][1].Text.empty());
  EXPECT_EQ(F().FMessages.back(), "a" + Named("Sword") + "bc");

  // Six links that pass refuse the whole message.
  std::string six;
  for (int i = 0; i < 6; ++i) six += Link(302);
  F().AddChatLine(six, 1, 0, 5);
  EXPECT_EQ(F().FLineCount, 1);
  EXPECT_EQ(F().FMessageCount, 1);
  // Five pass; a line shows four of them as links.
  F().AddChatLine(six.substr(6), 1, 0, 5);
  EXPECT_EQ(F().FMessageCount, 2);
  EXPECT_FALSE(F().FLineLinks[1][3].Text.empty());
  // An item without a name ends the resolution: the rest stays as it came.
  F().AddChatLine("q" + Link(999) + "r", 2, 0, 5);
  EXPECT_EQ(F().FLines.back(), "q" + Link(999) + "r");
}

TEST_F(NoteFormTest, MessageLinksKeepFiveAndTheTextAligned) {
  struct Case {
    std::string text;
    uint8_t count;
    std::string rest;
  };
  std::string seven(1, '\x07');
  for (uint16_t c : {300, 301, 302, 300, 301, 302, 300}) seven += Link(c).substr(1);
  const std::vector<Case> cases = {
      {"", 0, ""},
      {std::string(1, '\0') + "hi", 0, "hi"},  // no links: the text follows the count
      {Block({300}) + "hi", 1, "hi"},
      {Block({300, 301, 302, 300, 301}) + "x", 5, "x"},
      {seven + "x", 5, "x"},  // links 6 and 7 are taken off and dropped
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    F().ReadAttachedItemLinks(t);
    EXPECT_EQ(F().FAttachedCount, c.count) << c.text.size();
    EXPECT_EQ(t, c.rest) << c.text.size();
  }
  // Of the seven, the fifth is the last kept.
  EXPECT_EQ(F().FAttachedLinks[4], (TItemLinkBytes{0x2D, 0x01, 0x01, 0x00, 0x02}));

  // A block the text cannot hold raises and leaves no link attached.
  for (const std::string& bad : {std::string(1, '\x03') + Link(300).substr(1),
                                 std::string("\xFF" "abc"), std::string(1, '\x01')}) {
    std::string earlier = Block({300});
    F().ReadAttachedItemLinks(earlier);
    ASSERT_EQ(F().FAttachedCount, 1);
    std::string t = bad;
    EXPECT_THROW(F().ReadAttachedItemLinks(t), EQelError) << bad.size();
    EXPECT_EQ(F().FAttachedCount, 0);
  }
}

TEST_F(NoteFormTest, AttachedLinkMatchesCodeValueAndGrade) {
  std::string t = Block({300, 302});
  F().ReadAttachedItemLinks(t);
  EXPECT_TRUE(F().IsAttachedItemLink(TItemLinkBytes{0x2C, 0x01, 0x01, 0x00, 0x02}));
  EXPECT_TRUE(F().IsAttachedItemLink(Link(302)));
  EXPECT_FALSE(F().IsAttachedItemLink(TItemLinkBytes{0x2C, 0x01, 0x01, 0x00, 0x03}));  // grade
  EXPECT_FALSE(F().IsAttachedItemLink(TItemLinkBytes{0x2C, 0x01, 0x02, 0x00, 0x02}));  // value
  EXPECT_FALSE(F().IsAttachedItemLink(Link(301)));
}

TEST_F(NoteFormTest, HistoryKeepsTwoHundredLinesAndMessageIndexesFollowTheStore) {
  for (int i = 0; i < 200; ++i) F().AddChatLine("m" + std::to_string(i), 1, 0, i + 1);
  EXPECT_EQ(F().FLineCount, 200);
  EXPECT_EQ(F().FFirstLine, 180);  // the last line was in view: scrolled to the end
  EXPECT_EQ(F().FLineInfo[199].Message, 199);
  F().AddChatLine("m200", 1, 0, 201);
  EXPECT_EQ(F().FLineCount, 200);
  EXPECT_EQ(F().FLines.front(), "m1");
  EXPECT_EQ(F().FLines.back(), "m200");
  EXPECT_EQ(F().FMessages.front(), "m1");
  EXPECT_EQ(F().FLineInfo[0].Speaker, 2);
  EXPECT_EQ(F().FLineInfo[0].Message, 0);
  EXPECT_EQ(F().FLineInfo[199].Message, 199);
  EXPECT_EQ(F().FMessages[static_cast<size_t>(F().FLineInfo[150].Message)], F().FLines[150]);
  // Scrolled back, a new line leaves the view where it is.
  F().FFirstLine = 10;
  F().AddChatLine("later", 1, 0, 1);
  EXPECT_EQ(F().FFirstLine, 10);
}

TEST_F(NoteFormTest, ScrollingMovesTheThumbAndTheThumbScrolls) {
  for (int i = 0; i < 40; ++i) F().AddChatLine("l", 1, 0, -1);
  EXPECT_EQ(F().FFirstLine, 20);
  EXPECT_EQ(F().FThumb->Top, F().FThumb->MaxPos);
  F().ScrollDown();
  EXPECT_EQ(F().FFirstLine, 20);
  F().ScrollUp();
  EXPECT_EQ(F().FFirstLine, 19);
  EXPECT_EQ(F().FThumb->Top, 36 + (322 - 36) * 19 / 20);
  F().FThumb->Top = 36;
  F().ThumbMoved();
  EXPECT_EQ(F().FFirstLine, 0);
  F().ClearHistory();
  EXPECT_EQ(F().FLineCount, 0);
  EXPECT_EQ(F().FThumb->Top, 36);
}

TEST_F(NoteFormTest, ResizingFromEitherEdgeRelaysTheWindow) {
  F().MouseDown(0, 10, 66);  // the top edge
  F().MouseDrag(0, 10, 100);
  EXPECT_EQ(F().Top, 100);
  EXPECT_EQ(F().Height, 342);
  EXPECT_EQ(F().FRowsPerPage, (342 - 44) / 16);
  EXPECT_EQ(F().FDownButton->Top, 310);
  EXPECT_EQ(F().FThumb->MaxPos, 296);
  F().MouseDrag(0, 10, 400);  // beyond the top edge's range: no change
  EXPECT_EQ(F().Top, 100);
  F().MouseUp(0, 10, 100);
  EXPECT_FALSE(F().FResizing);

  F().MouseDown(0, 10, 100 + 342 - 3);  // the bottom edge
  EXPECT_EQ(F().FResizeEdge, 2);
  F().MouseDrag(0, 10, 100 + 200);
  EXPECT_EQ(F().Height, 210);
  EXPECT_EQ(F().Top, 100);
  F().MouseUp(0, 10, 300);
  F().MouseDrag(0, 10, 320);  // the drag ended
  EXPECT_EQ(F().Height, 210);
}

TEST_F(NoteFormTest, DisplayModesCycleAndSkipTheBackgroundInBattle) {
  std::vector<int> modes;
  std::vector<bool> backgrounds;
  for (int i = 0; i < 3; ++i) {
    F().CycleDisplayMode();
    modes.push_back(F().FDisplayMode);
    backgrounds.push_back(F().FShowBackground);
  }
  EXPECT_EQ(modes, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(backgrounds, (std::vector<bool>{true, false, false}));
}

class NoteFormPixelTest : public NoteFormTest {
 protected:
  void SetUp() override {
    NoteFormTest::SetUp();
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    qel_BackSurface = nullptr;
    NoteFormTest::TearDown();
  }
  int Count(int x0, int y0, int w, int h, uint16_t c) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += back_.PixelAt(x, y) == c;
    return n;
  }
  texttest::FixtureFonts fonts_;
  plat::Surface back_{800, 600};
};

TEST_F(NoteFormPixelTest, BoxedSystemLineAndYellowLink) {
  F().AddChatLine("sys", 10, 0, -1);
  F().AddChatLine("a" + Link(300), 1, 0, -1);
  F().Paint();
  const int x = 20, row0 = 64 + 32, row1 = row0 + 16;
  // Kind 10: yellow text on a red box.
  EXPECT_GT(Count(x, row0, 24, 15, 0xF800), 100);
  EXPECT_GT(Count(x, row0, 24, 15, 0xFFE0), 0);
  // The link's name from its slot offset on is yellow; the plain text before
  // it is in the channel colour, with nothing behind it.
  EXPECT_EQ(texttest::SmallHalfAt(back_, x, row1, ChatLineLook(1).Text), 'a');
  EXPECT_GT(Count(x + 8, row1, 9 * 8, 15, 0xFFE0), 0);
  EXPECT_EQ(Count(x, row1, 100, 15, 0xF800), 0);
}

TEST_F(NoteFormPixelTest, TickerDrawsFromTheRightEdgeOnlyWithTheNoticeSwitchOn) {
  F().AddNotice("N", 1);
  F().FTickerPos = 30;
  F().RunTicker();  // no time passed: no step
  const int y = 64 + 10;
  // Lead-in 31, 30 columns scrolled out: the notice stands in column 1, in
  // kind 1's yellow.
  EXPECT_EQ(Count(20, y, 8, 15, 0xFFE0), 0);
  EXPECT_GT(Count(28, y, 8, 15, 0xFFE0), 0);

  // With the notice switch (option byte 88) off the ticker still runs, unseen.
  qel_NoteSettings.NoticesOn = [] { return false; };
  back_.FillRect(plat::Rect(0, 0, 800, 600), 0);
  qel_NowTime += 101;
  F().RunTicker();
  EXPECT_EQ(F().FTickerPos, 31);
  EXPECT_EQ(Count(20, y, 248, 15, 0xFFE0), 0);
  qel_NoteSettings.NoticesOn = nullptr;
}

}  // namespace

#include "handlers/game_stage_fixture.h"
#include "windows/hud/control_form.h"

namespace {

// The chat log as the player uses it: a whisper arrives (message 4), the
// log shows its background (Alt+Space), and a double click on the line
// makes its speaker the control bar's whisper partner.
class NoteFormOnStage : public GameStageFixture {
 protected:
  void DoubleClickRow(int32_t row) {
    Tqel_NoteForm& log = *qel_NoteForm;
    const int32_t x = log.Left + log.FTextLeft + 4;
    const int32_t y = log.Top + 32 + row * (log.FCellHeight + 1) + 4;
    qel_MenuHandler->SetMousePos(x, y);
    qel_MenuHandler->UpdateHoverEvents();
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->MouseDown(0, ssLeft, x, y);
    qel_MenuHandler->MouseUp(0, ssLeft, x, y);
    qel_MenuHandler->DblClick();
  }
};

TEST_F(NoteFormOnStage, ADoubleClickOnALineWhispersToItsSpeaker) {
  constexpr int32_t kAnn = 5000;
  AddPlayer(kAnn, "Ann");
  Tqel_ControlForm& bar = *qel_ControlForm;
  bar.SetVisible(true);
  uint16_t space = 32;
  qel_MenuHandler->KeyDown(space, ssAlt);
  ASSERT_EQ(qel_NoteForm->FDisplayMode, 2);
  // A long whisper: its second display line carries no speaker.
  const std::string text(40, 'x');
  Dispatch(4, testsupport::Bytes().u8(3).u32(kAnn).u8(0).raw(text).s);
  const int32_t first = qel_NoteForm->FLineCount - 2;
  ASSERT_GE(first, 0);
  ASSERT_EQ(qel_NoteForm->FFirstLine, 0);
  DoubleClickRow(first + 1);
  EXPECT_EQ(bar.FWhisperTarget, 0);
  DoubleClickRow(first);
  EXPECT_EQ(bar.FWhisperTarget, kAnn);
  EXPECT_EQ(bar.FChannelTag, 1);
}

}  // namespace

#include <map>

#include "windows/items/item_use.h"

namespace {

// The quick point-spend pill and the proficiency double, as item use leaves
// them, are recalled once a minute while the chat log is shown.
TEST_F(NoteFormOnStage, TimedStatesAreRecalledOnceAMinute) {
  const std::string quick = plat::Utf8ToGbk("你现在是快速消点状态下.....");
  const std::string doubled = plat::Utf8ToGbk("你现在是熟练度加倍加成状态下.....");
  // The ticker scrolls notices away, so each one is counted as it comes.
  std::map<std::string, int> added;
  auto inQueue = [&](const std::string& text) {
    int n = 0;
    for (const std::string& t : Notices()) n += t == text;
    return n;
  };
  auto count = [&](const std::string& text) { return added[text]; };
  auto frames = [&](int n, uint32_t step) {
    for (int i = 0; i < n; ++i) {
      qel_NowTime += step;
      const int q0 = inQueue(quick), d0 = inQueue(doubled);
      qel_MenuHandler->PaintAll();
      added[quick] += std::max(0, inQueue(quick) - q0);
      added[doubled] += std::max(0, inQueue(doubled) - d0);
    }
  };
  ASSERT_TRUE(qel_NoteForm->Visible);
  ItemUseState().QuickResetActive = true;
  frames(1, 20);
  frames(59, 1000);  // 59 s: not yet a minute
  EXPECT_EQ(count(quick), 0);
  frames(2, 1000);
  EXPECT_EQ(count(quick), 1);
  EXPECT_EQ(count(doubled), 0);
  ItemUseState().DoubleKind = 3;
  frames(61, 1000);
  EXPECT_EQ(count(quick), 2);
  EXPECT_EQ(count(doubled), 1);
  // Both over: no more reminders, and a new state waits its own minute.
  ItemUseState() = TItemUseState{};
  frames(70, 1000);
  EXPECT_EQ(count(quick), 2);
  ItemUseState().DoubleKind = 1;
  frames(30, 1000);
  EXPECT_EQ(count(doubled), 1);
  ItemUseState() = TItemUseState{};
}

}  // namespace
