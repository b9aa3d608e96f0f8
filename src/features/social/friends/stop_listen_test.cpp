// The name-list window as the player reaches it: commands 1007 and 1008
// for the ignore and friend lists (edited in the window, written back to
// their files when it closes), message 190 for the server's block list,
// each change a request (163 sub-codes 4 and 5) confirmed by the server.
#include "features/social/friends/stop_listen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "app/shell/per_character_files.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "tests/support/bytes.h"
#include "tests/support/held_disk.h"
#include "tests/support/pixel_count.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_fixture.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class StopListenTest : public CommandFixture {
 protected:
  // The lists' own folder under the fixture's data folder: without it the
  // files would land in the working folder of the test run.
  void SetUp() override {
    CommandFixture::SetUp();
    oldShare_ = qel_SharePath;
    qel_SharePath = share_.str();
    ASSERT_TRUE(plat::CreateDir(qel_SharePath + "prlfile"));
  }
  // The stage's end writes the lists once more: still into the fixture's folder.
  void TearDown() override {
    CommandFixture::TearDown();
    qel_SharePath = oldShare_;
  }
  testsupport::TempDir share_;
  std::string oldShare_;
  TMorv_StopListen& W() {
    EXPECT_NE(Morv_StopListen1, nullptr);
    return *Morv_StopListen1;
  }
  void Click(int32_t x, int32_t y) { W().MouseDown(0, W().Left + x, W().Top + y); }
  // The first text button, then the name typed into the question.
  void Type(const std::string& text) {
    Click(50, 55);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  // A row's name, then the confirmation's answer.
  void RemoveRow(int32_t row, bool ok) {
    Click(100, 80 + 21 * row + 5);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  }
  int32_t Own() const { return kOwnId; }
};

TEST_F(StopListenTest, TheFriendListTakesNamesMarksAndRemovalsAndKeepsThemInItsFile) {
  AddPlayer(5000, "Cy");
  AddPlayer(200, "Gm");
  RunNumbered(1008);
  ASSERT_NE(Morv_StopListen1, nullptr);
  EXPECT_EQ(W().FMode, 2);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_StopListen1);
  Type("  Bo  ");  // offline: kept with id 0
  Type("Cy");      // online: kept with his id
  Type("Gm");      // a staff id: silently left out
  Type("cy");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已经设定过")});
  Type(" ");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("姓名不能空白")});
  EXPECT_EQ(W().FFriendNames, (std::vector<std::string>{"Bo", "Cy"}));
  EXPECT_EQ(W().FFriendIds, (std::vector<std::string>{"0", "5000"}));
  // The mark column toggles the talk-target mark; twice puts it back.
  Click(5, 80 + 21 + 5);
  EXPECT_EQ(W().FFriendMarks, (std::vector<std::string>{"__", G("“")}));
  Click(5, 80 + 5);
  Click(5, 80 + 5);
  EXPECT_EQ(W().FFriendMarks[0], "__");
  RemoveRow(0, false);
  EXPECT_EQ(W().FCount, 2);
  EXPECT_TRUE(qel_GameSet->FFriendNames.empty()) << "written only on closing";
  W().FCloseButton->OnPress();
  EXPECT_EQ(Morv_StopListen1, nullptr);
  EXPECT_EQ(qel_GameSet->FFriendNames, (std::vector<std::string>{"Bo", "Cy"}));
  const charfiles::TFriendList saved = charfiles::ReadFriendList(Own());
  EXPECT_EQ(saved.Names, (std::vector<std::string>{"Bo", "Cy"}));
  EXPECT_EQ(saved.Marks, (std::vector<std::string>{"__", G("“")}));
  EXPECT_EQ(saved.Ids, (std::vector<std::string>{"0", "5000"}));
  // Opened again, the file's list comes back; a removal is written too.
  qel_MenuHandler->ProcessQueues();
  RunNumbered(1008);
  EXPECT_EQ(W().FFriendNames, (std::vector<std::string>{"Bo", "Cy"}));
  RemoveRow(0, true);
  EXPECT_EQ(W().FFriendNames, std::vector<std::string>{"Cy"});
  W().FCloseButton->OnPress();
  EXPECT_EQ(charfiles::ReadFriendList(Own()).Names, std::vector<std::string>{"Cy"});
  qel_MenuHandler->ProcessQueues();
}

// Closing the window saves the list on the writer thread: the click
// returns while the file is still held on its way to the disk, the next
// read already sees the list, and the file is whole once the disk is let go.
TEST_F(StopListenTest, ClosingSavesTheListWithoutWaitingForTheDisk) {
  const std::string onDisk = plat::ResolvePath(charfiles::FriendFilePath(Own(), false));
  testsupport::HeldDisk disk;
  RunNumbered(1008);
  Type("Bo");
  W().FCloseButton->OnPress();
  ASSERT_TRUE(disk.Entered());
  EXPECT_FALSE(std::filesystem::exists(onDisk)) << "the close waited for the disk";
  EXPECT_EQ(charfiles::ReadFriendList(Own()).Names, std::vector<std::string>{"Bo"});
  disk.Release();
  plat::FlushFileWrites();
  EXPECT_TRUE(std::filesystem::exists(onDisk));
  EXPECT_EQ(charfiles::ReadFriendList(Own()).Names, std::vector<std::string>{"Bo"});
  qel_MenuHandler->ProcessQueues();
}

TEST_F(StopListenTest, TheIgnoreListHidesAnOnlinePlayerAtOnceAndRefusesAnOfflineOne) {
  AddPlayer(5000, "Cy");
  RunNumbered(1007);
  EXPECT_EQ(W().FMode, 1);
  Type("Bo");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此人目前不在线上")});
  Type("Cy");
  EXPECT_EQ(W().FNames, std::vector<std::string>{"Cy"});
  EXPECT_EQ(qel_GameSet->FIgnoreList, std::vector<std::string>{"5000"}) << "before the window closes";
  W().FCloseButton->OnPress();
  bool incomplete = false;
  const auto saved = charfiles::ReadIgnoreList(Own(), &incomplete);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Id, 5000);
  EXPECT_EQ(saved[0].Name, "Cy");
  qel_MenuHandler->ProcessQueues();
}

// The older text forms, read while the record files are missing: an
// ignore line needs its "*" (the id before it, the name after it), and a
// friend line is looked up among the players as it stands, blanks and all.
TEST_F(StopListenTest, TheOlderTextListsAreReadLineByLineAndCutOnlyWhenWritten) {
  const std::string longName = "ABCDEFGHIJKLMNOPQR";  // 18 bytes
  ASSERT_TRUE(plat::WriteWholeFile(charfiles::IgnoreFilePath(Own(), true),
                                   "123*\r\nno star\r\n  \r\n*abc\r\n77*" + longName + "\r\n"));
  RunNumbered(1007);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(W().FNames, (std::vector<std::string>{"", "abc", longName}));
  EXPECT_EQ(W().FIgnoreIds, (std::vector<std::string>{"123", "0", "77"}));
  W().FCloseButton->OnPress();
  EXPECT_FALSE(plat::FileExists(charfiles::IgnoreFilePath(Own(), true)));
  bool incomplete = false;
  const auto saved = charfiles::ReadIgnoreList(Own(), &incomplete);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[2].Id, 77);
  EXPECT_EQ(saved[2].Name, longName.substr(0, 16));
  qel_MenuHandler->ProcessQueues();

  // "Cy " with its blank is nobody online: kept with id 0. "Gm" online with
  // a staff id is left out, "Gm " is not him. "Bo" is online.
  AddPlayer(5000, "Cy");
  AddPlayer(200, "Gm");
  AddPlayer(6000, "Bo");
  ASSERT_TRUE(plat::WriteWholeFile(charfiles::FriendFilePath(Own(), true),
                                   "Cy \r\nGm\r\nGm \r\nBo\r\n" + longName + "\r\n"));
  RunNumbered(1008);
  EXPECT_EQ(W().FFriendNames, (std::vector<std::string>{"Cy", "Gm", "Bo"}));
  EXPECT_EQ(W().FFriendIds, (std::vector<std::string>{"0", "0", "6000"}));
  EXPECT_EQ(W().FFriendMarks, (std::vector<std::string>{"__", "__", "__"}));
  W().FCloseButton->OnPress();
  EXPECT_FALSE(plat::FileExists(charfiles::FriendFilePath(Own(), true)));
  qel_MenuHandler->ProcessQueues();
}

TEST_F(StopListenTest, AManPickedOnTheMapJoinsTheListUnlessHeIsTheOwnOrListed) {
  Tqel_Man* cy = AddMan(5000, "Cy");
  RunNumbered(1008);
  Click(150, 55);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  Hover(cy);
  qel_MenuHandler->MouseDown(0, ssLeft, 400, 300);
  EXPECT_EQ(W().FFriendNames, std::vector<std::string>{"Cy"});
  Click(150, 55);
  Hover(cy);
  qel_MenuHandler->MouseDown(0, ssLeft, 400, 300);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已经设定过")});
  Click(150, 55);
  Hover(qel_Mans->MyRole);
  qel_MenuHandler->MouseDown(0, ssLeft, 400, 300);
  EXPECT_EQ(W().FCount, 1);
  W().FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(StopListenTest, TheBlockListChangesOnlyWhenTheServerConfirms) {
  // Two whole names, then a length that runs past the body.
  Dispatch(190, Bytes().u8(4).str8("ann").str8("bob").u8(9).raw("cut").s);
  ASSERT_NE(Morv_StopListen1, nullptr);
  EXPECT_EQ(W().FMode, 3);
  EXPECT_EQ(W().FNames, (std::vector<std::string>{"ann", "bob"}));
  // A second list while the window is open changes nothing.
  Dispatch(190, Bytes().u8(4).str8("zed").s);
  EXPECT_EQ(W().FCount, 2);
  Sent();
  Type("carl");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0xA3).u8(4).raw("carl").s});
  EXPECT_EQ(W().FCount, 2) << "waits for the answer";
  Dispatch(190, Bytes().u8(5).u8(1).s);  // cut short: no answer
  EXPECT_EQ(W().FCount, 2);
  Dispatch(190, Bytes().u8(5).u8(1).u8(1).s);
  EXPECT_EQ(W().FNames.back(), "carl");
  RemoveRow(0, true);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0xA3).u8(5).raw("ann").s});
  Dispatch(190, Bytes().u8(5).u8(2).u8(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("新增失败")});
  Dispatch(190, Bytes().u8(5).u8(2).u8(1).s);
  EXPECT_EQ(W().FNames, (std::vector<std::string>{"bob", "carl"}));
  W().FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(StopListenTest, AFullBlockListRefusesMoreAndAConfirmedAddShowsOnTheLastRow) {
  Bytes list;
  list.u8(4);
  for (int i = 0; i < 29; ++i) list.str8("n" + std::to_string(i));
  Dispatch(190, list.s);
  Type("last");
  Dispatch(190, Bytes().u8(5).u8(1).u8(1).s);
  ASSERT_EQ(W().FCount, 30);
  EXPECT_EQ(W().FTopRow, 30 - TMorv_StopListen::kShownRows) << "the new name on the last row";
  Sent();
  Click(50, 55);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("设定人数已满")});
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  Click(150, 55);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("设定人数已满")});
  EXPECT_TRUE(Sent().empty());
  W().FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(StopListenTest, TheThumbAndTheButtonsScrollOnlyALongList) {
  Bytes list;
  list.u8(4);
  for (int i = 0; i < 13; ++i) list.str8("n" + std::to_string(i));
  Dispatch(190, list.s);
  TMorv_StopListen& w = W();
  w.FThumb->Top = w.FThumb->MaxPos;
  w.FThumb->OnMove();
  EXPECT_EQ(w.FTopRow, 1);
  w.FUpButton->OnPress();
  EXPECT_EQ(w.FTopRow, 0);
  EXPECT_EQ(w.FThumb->Top, w.FThumb->MinPos);
  w.FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

// Drawn on a frame: the title in cyan, a friend's mark on blue, the row
// under the mouse yellow on red, and no row past the list.
TEST_F(StopListenTest, PaintShowsTheTitleTheMarksAndTheHoveredRow) {
  texttest::FixtureFonts fonts;  // a data folder of its own while it lives
  ASSERT_TRUE(plat::CreateDir(qel_SharePath + "prlfile"));
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  RunNumbered(1008);
  Type("Bo");
  Type("Di");
  TMorv_StopListen& w = W();
  qel_MenuHandler->MouseX = w.Left + 100;
  qel_MenuHandler->MouseY = w.Top + 80 + 21 + 5;
  w.PaintAndHitTest(*qel_MenuHandler);
  auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    return testsupport::CountColour(surface, x0, y0, x1, y1, colour);
  };
  EXPECT_GT(count(w.Left + 76, w.Top + 15, w.Left + 200, w.Top + 40, 0x07FF), 0);
  EXPECT_GT(count(w.Left + 13, w.Top + 80, w.Left + 37, w.Top + 96, 0x001F), 0);
  EXPECT_GT(count(w.Left + 40, w.Top + 101, w.Left + 224, w.Top + 117, 0xF800), 0);
  EXPECT_GT(count(w.Left + 40, w.Top + 101, w.Left + 224, w.Top + 117, 0xFFE0), 0);
  EXPECT_EQ(count(w.Left + 40, w.Top + 80, w.Left + 224, w.Top + 96, 0xF800), 0);
  EXPECT_EQ(count(w.Left + 10, w.Top + 122, w.Left + 224, w.Top + 138, 0xFFFF), 0);  // no third row
  qel_BackSurface = saved;
  w.FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

}  // namespace
