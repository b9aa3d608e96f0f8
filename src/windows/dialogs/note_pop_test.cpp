#include "windows/dialogs/note_pop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/per_character_files.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/input_map.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"

namespace {

constexpr int kLeft = 0, kRight = 1;
constexpr int32_t kSpeaker = 30002;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

int CountPixels(const plat::Surface& s, int32_t left, int32_t top, int32_t width, int32_t height,
                uint16_t colour) {
  int n = 0;
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) n += s.PixelAt(x, y) == colour;
  return n;
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  plat::ReadWholeFile(path, bytes);
  return bytes;
}

// The game stage with a whisper from an on-line player in the chat log and
// the character's "prlfile" folder present.
class ChatLogPopUp : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_TRUE(plat::CreateDir(qel_SharePath + "prlfile"));
    AddPlayer(kSpeaker, "Bo");
    Dispatch(4, testsupport::Bytes().u8(3).u32(kSpeaker).u8(0).raw("hello there").s);
    ASSERT_GE(qel_NoteForm->FLineCount, 1);
    // The log takes the mouse with its background shown, as the player
    // switches it with its mode button.
    qel_NoteForm->FModeButton->OnPress();
    ASSERT_TRUE(qel_NoteForm->FShowBackground);
    clipboardBefore_ = plat::ClipboardText();
  }
  void TearDown() override {
    plat::SetClipboardText(clipboardBefore_);
    GameStageFixture::TearDown();
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
  }
  void Press(int button, int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(button, 0, x, y);
    qel_MenuHandler->MouseUp(button, 0, x, y);
  }
  // Right-clicks the log's last line, as the player does.
  void RightClickLastLine() {
    Tqel_NoteForm& log = *qel_NoteForm;
    const int32_t row = log.FLineCount - 1 - log.FFirstLine;
    Press(kRight, log.Left + log.FTextLeft + 4, log.Top + log.RowTop(row) + 3);
  }
  // Clicks entry n of the open pop-up.
  void ClickEntry(int32_t n) {
    const TMorv_NotePop& pop = *qel_NoteForm->FNotePop;
    Press(kLeft, pop.Left + 20, pop.Top + 18 * n);
  }
  std::string StpPath() const { return charfiles::IgnoreFilePath(kOwnId, false); }
  std::string FrdPath() const { return charfiles::FriendFilePath(kOwnId, false); }
  std::string clipboardBefore_;
};

TEST_F(ChatLogPopUp, ARightClickOpensThePopUpAboveTheMouseForTheLinesSpeaker) {
  Tqel_NoteForm& log = *qel_NoteForm;
  RightClickLastLine();
  EXPECT_EQ(log.FSpeakerId, kSpeaker);
  EXPECT_EQ(log.FClickedLine, log.FLineCount - 1);
  ASSERT_EQ(qel_MenuHandler->Popup, log.FNotePop);
  Frame();
  EXPECT_TRUE(log.FNotePop->Visible);
  EXPECT_EQ(log.FNotePop->Left, qel_MenuHandler->MouseX);
  EXPECT_EQ(log.FNotePop->Top, qel_MenuHandler->MouseY - 20);
  // A click on an entry runs it and closes the pop-up.
  ClickEntry(TMorv_NotePop::kCopy);
  // The simplified script copies the line's GB form.
  const std::string line = LastMessage();
  EXPECT_EQ(plat::ClipboardText(), IsSimplifiedChinese(false) ? Big5ToGB(line) : line);
  EXPECT_NE(LastMessage().find("hello there"), std::string::npos);
  EXPECT_EQ(qel_MenuHandler->Popup, nullptr);
  EXPECT_FALSE(log.FNotePop->Visible);
}

TEST_F(ChatLogPopUp, BlockingWritesTheIgnoreFileFromNothingAndRefusesARepeat) {
  RightClickLastLine();
  ClickEntry(TMorv_NotePop::kIgnore);
  // Count 1, then id 30002 and the name "Bo" in a 17-byte short string.
  std::string want = std::string("\x01\x00", 2) + std::string("\x32\x75\x00\x00", 4) + "\x02" "Bo";
  want.append(14, '\0');
  EXPECT_EQ(ReadFile(StpPath()), want);
  EXPECT_EQ(ReadFile(StpPath()).size(), 23u);
  EXPECT_EQ(qel_GameSet->FIgnoreList, std::vector<std::string>{"30002"});
  // The block list works at once: his next line is not shown.
  const size_t mark = MessageMark();
  Dispatch(4, testsupport::Bytes().u8(3).u32(kSpeaker).u8(0).raw("again").s);
  EXPECT_TRUE(MessagesSince(mark).empty());

  qel_NoteForm->FNotices.clear();
  qel_NoteForm->AddSpeakerToIgnoreList();
  EXPECT_EQ(Notices(), std::vector<std::string>{G("已经设定过")});
  EXPECT_EQ(ReadFile(StpPath()).size(), 23u);
}

TEST_F(ChatLogPopUp, TheOlderTextListIsTakenOverAndDeleted) {
  const std::string txt = charfiles::IgnoreFilePath(kOwnId, true);
  ASSERT_TRUE(plat::WriteWholeFile(txt, "12*Al\r\n\r\n13*Cy\r\n"));
  qel_NoteForm->FSpeakerId = kSpeaker;
  qel_NoteForm->AddSpeakerToIgnoreList();
  EXPECT_FALSE(plat::FileExists(txt));
  const std::vector<charfiles::TIgnoredTalker> kept = charfiles::ParseIgnoreEntries(ReadFile(StpPath()));
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].Id, 12);
  EXPECT_EQ(kept[0].Name, "Al");
  EXPECT_EQ(kept[1].Name, "Cy");
  EXPECT_EQ(kept[2].Id, kSpeaker);
  EXPECT_EQ(qel_GameSet->FIgnoreList, (std::vector<std::string>{"12", "13", "30002"}));
  EXPECT_TRUE(Notices().empty());
}

// A line without "*" is no entry and is passed over; the lines after it
// are still read, and an id that is no number names nobody (0).
TEST_F(ChatLogPopUp, TheOlderTextListPassesOverLinesWithoutAStar) {
  ASSERT_TRUE(plat::WriteWholeFile(charfiles::IgnoreFilePath(kOwnId, true),
                                   "12*Al\nbroken\n*abc\n13*Cy\n"));
  qel_NoteForm->FSpeakerId = kSpeaker;
  qel_NoteForm->AddSpeakerToIgnoreList();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(qel_GameSet->FIgnoreList, (std::vector<std::string>{"12", "0", "13", "30002"}));
}

TEST_F(ChatLogPopUp, AnIgnoreFileShorterThanItsCountKeepsItsWholeEntries) {
  std::string bytes = std::string("\x05\x00", 2) + std::string("\x0C\x00\x00\x00", 4) + "\x02" "Al";
  bytes.append(15, '\0');
  bytes += "\x0D\x00";  // a cut record
  ASSERT_TRUE(plat::WriteWholeFile(StpPath(), bytes));
  qel_NoteForm->FSpeakerId = kSpeaker;
  qel_NoteForm->AddSpeakerToIgnoreList();
  EXPECT_EQ(qel_GameSet->FIgnoreList, (std::vector<std::string>{"12", "30002"}));
  EXPECT_EQ(ReadFile(StpPath()).size(), 2u + 2 * 21);
}

TEST_F(ChatLogPopUp, BefriendingWritesEveryFriendIn45ByteEntries) {
  qel_GameSet->FFriendMarks = {"ab"};
  qel_GameSet->FFriendNames = {"Old"};
  qel_GameSet->FFriendNumbers = {"40000"};
  const std::string txt = charfiles::FriendFilePath(kOwnId, true);
  ASSERT_TRUE(plat::WriteWholeFile(txt, "Old\r\n"));
  RightClickLastLine();
  ClickEntry(TMorv_NotePop::kFriend);
  const std::string frd = ReadFile(FrdPath());
  ASSERT_EQ(frd.size(), 2u + 2 * 45);
  EXPECT_EQ(frd.substr(0, 2), std::string("\x02\x00", 2));
  // Group at 0, name at 3, id at 20, zeros to 45.
  const std::string second = frd.substr(2 + 45, 45);
  EXPECT_EQ(second.substr(0, 3), "\x02__");
  EXPECT_EQ(second.substr(3, 3), "\x02" "Bo");
  EXPECT_EQ(second.substr(6, 14), std::string(14, '\0'));
  EXPECT_EQ(second.substr(20, 4), std::string("\x32\x75\x00\x00", 4));
  EXPECT_EQ(second.substr(24), std::string(21, '\0'));
  EXPECT_EQ(frd.substr(2, 3), "\x02" "ab");
  EXPECT_EQ(frd.substr(2 + 20, 4), std::string("\x40\x9C\x00\x00", 4));
  EXPECT_FALSE(plat::FileExists(txt));
  // A second time: already set, nothing changes.
  qel_NoteForm->AddSpeakerToFriendList();
  EXPECT_EQ(Notices(), std::vector<std::string>{G("已经设定过")});
  EXPECT_EQ(qel_GameSet->FFriendNames.size(), 2u);
}

TEST_F(ChatLogPopUp, OfflineSpeakersAndStaffAreNotListed) {
  AddPlayer(250, "Gm");
  qel_NoteForm->FSpeakerId = 250;
  qel_NoteForm->AddSpeakerToFriendList();
  qel_NoteForm->FSpeakerId = 31000;  // not on line
  qel_NoteForm->AddSpeakerToFriendList();
  qel_NoteForm->AddSpeakerToIgnoreList();
  EXPECT_TRUE(qel_GameSet->FFriendNames.empty());
  EXPECT_TRUE(qel_GameSet->FIgnoreList.empty());
  EXPECT_FALSE(plat::FileExists(FrdPath()));
  EXPECT_FALSE(plat::FileExists(StpPath()));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ChatLogPopUp, WithAMapActionArmedOnlyTheListEntriesWork) {
  RightClickLastLine();
  qel_Cursor->SetKind(1);
  TMorv_NotePop& pop = *qel_NoteForm->FNotePop;
  pop.RunEntry(TMorv_NotePop::kCopy);
  pop.RunEntry(TMorv_NotePop::kSpar);
  EXPECT_EQ(plat::ClipboardText(), clipboardBefore_);
  EXPECT_TRUE(Sent().empty());
  pop.RunEntry(TMorv_NotePop::kIgnore);
  EXPECT_TRUE(plat::FileExists(StpPath()));
  qel_Cursor->Reset();
}

TEST_F(ChatLogPopUp, SparInvitationsAreRefusedOnTheirMaps) {
  const struct {
    uint16_t map;
    const char* notice;
  } cases[] = {{1741, "特殊场景不能使用此指令"}, {6457, "特殊场景不能使用此指令"},
               {1206, "此场景不能使用此指令"},   {17108, "此场景不能使用此指令"}};
  for (const auto& c : cases) {
    qel_NoteForm->FNotices.clear();
    qel_SceneCtrl->FMapNo = c.map;
    InviteSpeakerToSpar(kSpeaker);
    EXPECT_EQ(Notices(), std::vector<std::string>{G(c.notice)}) << c.map;
    EXPECT_TRUE(Sent().empty()) << c.map;
  }
}

TEST_F(ChatLogPopUp, ASparInvitationWaitsSixtySecondsWithOnlyCancel) {
  qel_SceneCtrl->FMapNo = 2807;
  RightClickLastLine();
  ClickEntry(TMorv_NotePop::kSpar);
  // Request 155, sub-code 20, the speaker's id.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x14\x32\x75\x00\x00", 6)});
  TMorv_OKCancelForm& ask = *qel_MorvOKCancelForm;
  EXPECT_TRUE(ask.Visible);
  EXPECT_TRUE(ask.FShowCountdown);
  EXPECT_EQ(ask.FPrompt.Text, G("等待对方回应中，需扣除一张生死帖"));
  EXPECT_FALSE(ask.FOkButton->Visible);
  EXPECT_EQ(ask.FCancelButton->Left, 70);
}

TEST_F(ChatLogPopUp, FriendsAreAnnouncedWhenTheyComeAndGo) {
  qel_GameSet->FFriendNames = {"Bo"};
  qel_GameSet->FFriendMarks = {"__"};
  qel_GameSet->FFriendNumbers = {"30002"};
  AddPlayer(150, "Bo");  // a game master of the same name is never announced
  qel_NoteForm->NotifyFriendOnline(150, 1);
  qel_NoteForm->NotifyFriendOnline(kSpeaker, 1);
  qel_Players->RemovePlayer(kSpeaker);
  AddPlayer(30003, "Cy");
  qel_NoteForm->NotifyFriendOnline(30003, 1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{G("好友：Bo  上线罗！"), G("好友：Bo  下线罗！")}));
}

TEST(ChatLogPopUpDrawing, TheHoveredEntryIsDrawnGreenOnRed) {
  texttest::FixtureFonts fonts;
  plat::Surface back(200, 200);
  plat::Surface* backBefore = qel_BackSurface;
  qel_BackSurface = &back;
  Tqel_MenuHandler handler;
  TMorv_NotePop pop;
  pop.SetBounds(20, 30, 105, 109);
  pop.SetVisible(true);
  handler.MouseX = pop.Left + 8;
  handler.MouseY = pop.Top + 31;  // inside entry 2's colour rectangle
  pop.PaintAndHitTest(handler);
  qel_BackSurface = backBefore;
  // Entry 2's colour rectangle, then entry 1: dark ink on nothing.
  EXPECT_GT(CountPixels(back, pop.Left + 7, pop.Top + 30, 64, 16, 0xF800), 100);
  EXPECT_GT(CountPixels(back, pop.Left + 7, pop.Top + 30, 64, 16, 0x07E0), 10);
  EXPECT_EQ(CountPixels(back, pop.Left + 7, pop.Top + 12, 80, 16, 0xF800), 0);
  EXPECT_GT(CountPixels(back, pop.Left + 7, pop.Top + 12, 80, 16, 0x0841), 10);
  EXPECT_EQ(handler.Hovered, static_cast<Tqel_HoverTarget*>(&pop));
}

}  // namespace
