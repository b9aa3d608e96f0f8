#include "app/shell/game_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/shell/per_character_files.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/character_files.h"
#include "tests/support/temp_dir.h"
#include "windows/hud/control_form.h"
#include "windows/hud/sys_button.h"
#include "gui/widgets/qel_button.h"
#include "windows/hud/tag_button.h"
#include "world/lists/player_list.h"

namespace {

constexpr int32_t kId = 10001;

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    plat::CreateDir(dir_.str() + "prlfile");
    qel_Commute = &link_;
    qel_MsgSender = &sender_;
    qel_ControlForm = &bar_;
    qel_StageCtrl = &stage_;
  }
  void TearDown() override {
    qel_SharePath = saved_;
    qel_Commute = nullptr;
    qel_MsgSender = nullptr;
    qel_ControlForm = nullptr;
    qel_StageCtrl = nullptr;
    qel_Players = nullptr;
    qel_CustomMusic = 0;
    qel_CustomMusicName.clear();
  }
  std::string BlockPath() const { return dir_.str() + "prlfile/gn30000010001.prl"; }
  void WriteFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + name, bytes));
  }
  std::string ReadFile(const std::string& name) {
    std::string s;
    EXPECT_TRUE(plat::ReadWholeFile(dir_.str() + name, s));
    return s;
  }

  testsupport::TempDir dir_;
  std::string saved_;
  Tqel_Commute link_;
  Tqel_MsgSender sender_{link_};
  Tqel_ControlForm bar_;
  Tqel_StageCtrl stage_;
};

TEST_F(OptionsTest, FreshCharacterGetsDefaultsAndSendsThem) {
  Tqel_GameSet set;
  set.Load(BlockPath(), kId);
  ASSERT_EQ(link_.FNormalQueue.size(), 2u);
  std::string channels = link_.FNormalQueue[0];
  ASSERT_EQ(channels.size(), 27u);
  EXPECT_EQ(channels[0], 42);
  for (int ch = 1; ch <= 13; ++ch) {
    EXPECT_EQ(channels[2 * ch - 1], ch);
    EXPECT_EQ(channels[2 * ch], ch == 9 ? 2 : (ch == 8 || ch == 10) ? 0 : 1) << ch;
  }
  EXPECT_EQ(link_.FNormalQueue[1],
            std::string("\x24\x07\x01\x06\x01\x03\x01\x04\x01\x08\x01\x0A\x01"
                        "\x0B\x01\x0C\x02\x0D\x01\x0E\x02\x0F\x02\x10\x01",
                        25));
  EXPECT_EQ(bar_.FChannelTag, 2);
  EXPECT_EQ(bar_.FChannelCaption, plat::Utf8ToGbk("轻声细语"));
  EXPECT_EQ(bar_.FCommandButtons[7]->FCommandId, 8010);
  EXPECT_EQ(set.FCommands[2][2], 2007);
  EXPECT_EQ(set.FColours[8], 63510);
  EXPECT_TRUE(set.FFilteredCodes.empty());
}

TEST_F(OptionsTest, LoadsTheWrittenBlockAndRoundTripsAChange) {
  sampledata::OptionFileSpec layout;
  layout.Special[19] = 1;  // stored inverted
  layout.Special[26] = 1;  // stored inverted
  layout.Special[30] = 1;
  layout.Special[32] = 1;
  layout.Commands[0][0] = -1;
  layout.Further[29] = 0;
  layout.ChannelButton = 7;  // no caption
  layout.CommandPage = 3;
  layout.Commands[2][5] = 4321;
  layout.Colours[0] = 111;
  layout.Colours[8] = 0;
  layout.Channels[1] = 0;  // channel 2
  layout.FilterFlags.assign(600, 1);
  layout.FilterFlags[0] = 0;
  layout.FilterFlags[506] = 0;
  WriteFile("prlfile/gn30000010001.prl", sampledata::EncodeOptionFile(layout));
  stage_.FRememberedLogin = "acct";

  Tqel_GameSet set;
  set.Load(BlockPath(), kId);
  EXPECT_EQ(set.Option(83), 1);  // switch 19
  EXPECT_EQ(set.Option(91), 1);  // switch 26
  EXPECT_EQ(set.Option(94), 1);  // switch 30
  EXPECT_EQ(set.Option(63), 0);  // further switch 30
  EXPECT_EQ(set.Option(7), 0);   // channel 2, channel order
  EXPECT_EQ(set.Option(28), 0);  // channel 2, as the channel window keeps it
  EXPECT_EQ(set.Option(85), 1);  // remembered login
  EXPECT_TRUE(stage_.FAutoConnect);
  EXPECT_EQ(bar_.FChannelTag, 7);
  EXPECT_EQ(bar_.FChannelCaption, "");
  EXPECT_EQ(set.FCommandPage, 3);
  EXPECT_EQ(bar_.FCommandButtons[5]->FCommandId, 4321);
  EXPECT_EQ(set.FColours[0], 111);
  EXPECT_EQ(set.FColours[8], 63510);
  EXPECT_EQ(set.FFilteredCodes, (std::vector<uint16_t>{44151, 59507}));

  set.Option(65) = 0;  // change switch 1, save, load again
  set.Save(BlockPath(), kId);
  std::string block = ReadFile("prlfile/gn30000010001.prl");
  ASSERT_EQ(block.size(), kOptionFileSize);
  EXPECT_EQ(block[53], 0);  // switch 1
  EXPECT_EQ(block[71], 0);  // switch 19 on is stored as 0
  EXPECT_EQ(block[79], 0);  // switch 26 on, inverted
  EXPECT_EQ(block[85], 1);  // switch 32
  EXPECT_EQ(block[73], 1);  // switch 21 is not stored
  EXPECT_EQ(block[133], 3);
  EXPECT_EQ(static_cast<uint8_t>(block[136 + 64 + 20]), 4321 & 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(block[136]), 0xFF);  // -1, sign-extended
  EXPECT_EQ(static_cast<uint8_t>(block[139]), 0xFF);
  EXPECT_EQ(block.substr(484, 7), std::string("\1\2\3\4\5\6\7", 7));
  Tqel_GameSet again;
  again.Load(BlockPath(), kId);
  EXPECT_EQ(again.Option(65), 0);
  EXPECT_EQ(again.Option(83), 1);
  EXPECT_EQ(again.Option(91), 1);
  EXPECT_EQ(std::vector<uint8_t>(again.FFilterFlags, again.FFilterFlags + 600),
            std::vector<uint8_t>(set.FFilterFlags, set.FFilterFlags + 600));
}

TEST_F(OptionsTest, RecordWithoutFilterBlocksFiltersEverything) {
  WriteFile("prlfile/gn30000010001.prl", sampledata::EncodeOptionFile({}));
  Tqel_GameSet set;
  set.Load(BlockPath(), kId);
  EXPECT_EQ(set.FFilteredCodes.size(), 143u);
  EXPECT_EQ(set.FFilteredCodes.front(), 44151);
}

TEST_F(OptionsTest, UnreadableOrBadBlocks) {
  // Shorter than the record: nothing applied, nothing sent.
  WriteFile("prlfile/gn30000010001.prl", std::string(491, '\1'));
  Tqel_GameSet set;
  set.Load(BlockPath(), kId);
  EXPECT_TRUE(link_.FNormalQueue.empty());
  EXPECT_EQ(set.Option(65), 0);
  // A command page outside 1..9 is a range error: the defaults take over.
  sampledata::OptionFileSpec layout;
  layout.CommandPage = 10;
  WriteFile("prlfile/gn30000010001.prl", sampledata::EncodeOptionFile(layout));
  set.Load(BlockPath(), kId);
  EXPECT_EQ(set.FCommandPage, 1);
  EXPECT_EQ(set.Option(65), 1);
  EXPECT_EQ(link_.FNormalQueue.size(), 2u);
}

TEST_F(OptionsTest, DeathListKeepsTheNewestFifty) {
  Tqel_GameSet set;
  for (int i = 0; i < 60; ++i) set.FDeathList.push_back("n" + std::to_string(i));
  set.FKillerList = {"k"};
  set.Save(BlockPath(), kId);
  std::string die = ReadFile("prlfile/Die0000010001.note");
  EXPECT_EQ(die.size(), 2u + 50 * 256);
  EXPECT_EQ(die.substr(0, 5), std::string("\x32\x00\x03n59", 5));  // newest first
  Tqel_GameSet loaded;
  loaded.Load(BlockPath(), kId);
  ASSERT_EQ(loaded.FDeathList.size(), 50u);
  EXPECT_EQ(loaded.FDeathList.front(), "n10");
  EXPECT_EQ(loaded.FDeathList.back(), "n59");
  EXPECT_EQ(loaded.FKillerList, std::vector<std::string>{"k"});
  // An emptied list removes its file.
  loaded.FKillerList.clear();
  loaded.Save(BlockPath(), kId);
  EXPECT_FALSE(plat::FileExists(dir_.str() + "prlfile/Killer0000010001.note"));
}

TEST_F(OptionsTest, FriendsOnlineWithSystemIdsAreDropped) {
  Tqel_PlayerManager players;
  qel_Players = &players;
  players.GetPlayer(players.AddPlayer(300))->SetName("Sys");
  players.GetPlayer(players.AddPlayer(301))->SetName("Gm2");
  WriteFile("prlfile/tarn00000010001.frd",
            sampledata::EncodeFriendFile(
                {{"ab", "Sys", 300}, {"__", "Gm2", 301}, {"x", "Far", 77}, {"__", " ", 5}}));
  WriteFile("prlfile/tarn0000010001.stp", sampledata::EncodeIgnoreFile({20002, -1}));
  Tqel_GameSet set;
  set.Load(BlockPath(), kId);
  EXPECT_EQ(set.FFriendNames, (std::vector<std::string>{"Gm2", "Far"}));
  EXPECT_EQ(set.FFriendMarks, (std::vector<std::string>{"__", "x"}));
  EXPECT_EQ(set.FFriendNumbers, (std::vector<std::string>{"301", "77"}));
  EXPECT_EQ(set.FIgnoreList, (std::vector<std::string>{"20002", "-1"}));
}

TEST_F(OptionsTest, OlderTextListsAreReadWithoutThePrlfileFolder) {
  plat::RemoveDir(dir_.str() + "prlfile");
  std::string cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir_.path());
  WriteFile("tarn0000010001.txt", "20002*x\r\nno star\r\n\r\n*\r\n");
  WriteFile("tarn00000010001.txt", "Alice\r\n  Bob  \r\nABCDEFGHIJKLMNOPQ\r\n\r\n");
  Tqel_GameSet set;
  set.Load("gn30000010001.prl", kId);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(set.FIgnoreList, (std::vector<std::string>{"20002", ""}));
  EXPECT_EQ(set.FFriendNames, (std::vector<std::string>{"Alice", "Bob"}));
  EXPECT_EQ(set.FFriendNumbers, (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(set.FFriendMarks, (std::vector<std::string>{"__", "__"}));
}

TEST_F(OptionsTest, ControlBarAndMusicComeBackAsSaved) {
  Tqel_GameSet set;
  BuildSysButtons();
  bar_.FShortcutHidden = 1;
  bar_.FStatusFolded = 1;
  SetSysButtonsSlidUp(true);
  bar_.FBoxState = 1;
  qel_CustomMusic = 1;
  qel_CustomMusicName = "mysong";
  set.Save(BlockPath(), kId);
  // Status folded, shortcut area hidden, system buttons out, box state 1.
  EXPECT_EQ(ReadFile("prlfile/Menu10001.set"), std::string("\x01\x01\x01\x01", 4));
  bar_.FShortcutHidden = 0;
  bar_.FStatusFolded = 0;
  SetSysButtonsSlidUp(false);
  bar_.FBoxState = 0;
  qel_CustomMusic = 0;
  qel_CustomMusicName.clear();
  set.Load(BlockPath(), kId);
  EXPECT_EQ(bar_.FShortcutHidden, 1);
  EXPECT_EQ(bar_.FStatusFolded, 1);
  EXPECT_TRUE(qel_SysButtons[5]->FSlidUp);
  EXPECT_EQ(bar_.FBoxState, 1);
  // The toggles placed the buttons of the restored state.
  EXPECT_EQ(bar_.FStatusButton->Top, -58);
  EXPECT_EQ(bar_.FShortcutButton->Top, -53);
  EXPECT_EQ(qel_CustomMusic, 1);
  EXPECT_EQ(qel_CustomMusicName, "mysong");
  FreeSysButtons();
}

TEST(PerCharacterFiles, CountsAreBoundedByTheFile) {
  std::vector<std::string> ids;
  std::string stp = sampledata::EncodeIgnoreFile({1, 2, 3});
  stp[0] = 100;  // claims more than present
  charfiles::ParseIgnoreFile(stp, ids);
  EXPECT_EQ(ids.size(), 3u);
  std::vector<std::string> notes;
  std::vector<std::string> many(60, "x");
  std::string note = sampledata::EncodeNotesFile(many);  // a count above 50
  charfiles::ParseNoteFile(note, notes);
  EXPECT_EQ(notes.size(), 50u);
  notes.clear();
  charfiles::ParseNoteFile(note.substr(0, 2 + 256 + 100), notes);
  EXPECT_EQ(notes.size(), 1u);
  charfiles::ParseNoteFile("", notes);
  EXPECT_EQ(notes.size(), 1u);
}

}  // namespace

namespace {

std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    std::string bytes;
    plat::ReadWholeFile(e.path().string(), bytes);
    files[e.path().filename().string()] = bytes;
  }
  return files;
}

}  // namespace

TEST_F(OptionsTest, ShutdownSaveWritesOnlyWhatThePlayerChanged) {
  const int32_t id = sampledata::kSampleCharacterId;
  sampledata::WriteCharacterFiles(dir_.str());
  const std::string prl = dir_.str() + "prlfile";
  const auto written = FolderFiles(prl);

  // A store the game stage never loaded holds only defaults: nothing of
  // the player's is written over.
  Tqel_GameSet never;
  never.SaveLoaded();
  EXPECT_EQ(FolderFiles(prl), written);

  // Loaded and saved with nothing changed: every file as it was.
  Tqel_GameSet set;
  set.Load(OptionBlockPath(id), id);
  ASSERT_EQ(set.FLoadedRoleId, id);
  set.SaveLoaded();
  EXPECT_EQ(FolderFiles(prl), written);

  // One option changed: exactly one byte of the option block changes.
  set.Option(65) = set.Option(65) ? 0 : 1;
  set.SaveLoaded();
  const auto changed = FolderFiles(prl);
  ASSERT_EQ(changed.size(), written.size());
  for (const auto& [name, bytes] : written) {
    if (name.rfind("gn3", 0) != 0) {
      EXPECT_EQ(changed.at(name), bytes) << name;
      continue;
    }
    ASSERT_EQ(changed.at(name).size(), bytes.size());
    int differing = 0;
    for (size_t i = 0; i < bytes.size(); ++i) differing += changed.at(name)[i] != bytes[i];
    EXPECT_EQ(differing, 1);
  }
}

TEST_F(OptionsTest, AnUnreadableBlockStaysOnDiskUntilTheOptionsChange) {
  const std::string name = "prlfile/gn30000010001.prl";
  WriteFile(name, std::string(491, '\1'));
  Tqel_GameSet set;
  set.Load(OptionBlockPath(kId), kId);
  set.SaveLoaded();
  EXPECT_EQ(ReadFile(name), std::string(491, '\1'));
  set.Option(65) = 1;
  set.SaveLoaded();
  EXPECT_EQ(ReadFile(name).size(), kOptionFileSize);
}
