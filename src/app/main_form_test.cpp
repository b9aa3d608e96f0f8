#include "app/main_form.h"
#include "gui/text/qel_chinese_fonts.h"
#include "foundation/tables/day_login_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "foundation/files/program_logs.h"
#include "app/qel_game.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sound/sound_form.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/wire_constants.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/memory_status.h"
#include "platform/msgbox.h"
#include "platform/sound_device.h"
#include "sampledata/sampledata.h"
#include "sampledata/startup_files.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/role/role.h"

class Tmainrole;
extern Tmainrole* qel_MainRole;

namespace {

namespace fs = std::filesystem;

void ResetCommandLine() {
  qel_ServerAddress.clear();
  qel_ServerPort = 0;
  qel_LoginServerName.clear();
  qel_GameServerName.clear();
  qel_Account.clear();
  qel_Password.clear();
  qel_ShowContract = false;
  qel_ShowLog = false;
}

TEST(CommandLineTest, OptionsValuesAndSkippedArguments) {
  ResetCommandLine();
  ParseCommandLine({"-GWSIP", "10.0.0.5", "stray", "-showLOG", "-gwsport", "7000", "-lsname", "A",
                    "-gwsname", "B", "-account", "acct", "-password", "pw", "-showcontract"});
  EXPECT_EQ(qel_ServerAddress, "10.0.0.5");
  EXPECT_EQ(qel_ServerPort, 7000);
  EXPECT_TRUE(qel_ShowLog);
  EXPECT_TRUE(qel_ShowContract);
  EXPECT_EQ(qel_LoginServerName, "A");
  EXPECT_EQ(qel_GameServerName, "B");
  EXPECT_EQ(qel_Account, "acct");
  EXPECT_EQ(qel_Password, "pw");
  ScrubLaunchPassword();
  EXPECT_EQ(qel_Password, "");
  for (const char* bad : {"70x", "-1", "65536", ""}) {
    ResetCommandLine();
    ParseCommandLine({"-gwsport", bad});
    EXPECT_EQ(qel_ServerPort, 0) << bad;
  }
  ResetCommandLine();
  ParseCommandLine({"-gwsip"});  // an option without its value is skipped
  EXPECT_EQ(qel_ServerAddress, "");
}

class StartupFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetExeFolderForTest(dir_.str());
    qel_SharePath = dir_.str();
    qel_VevivPath = dir_.str();
    qel_FullScreen = false;
  }
  void TearDown() override { plat::SetExeFolderForTest(""); }
  testsupport::TempDir dir_;
};

TEST_F(StartupFilesTest, OtherDatBytes) {
  EXPECT_FALSE(ReadOtherDat().Exists);
  struct Case {
    std::string bytes;
    bool fullScreen;
    uint8_t autoSwitch;
  };
  for (const Case& c : {Case{std::string(1, '\1'), true, 0}, Case{std::string("\0\1", 2), false, 1},
                        Case{std::string("\2\0", 2), false, 0}}) {
    qel_FullScreen = false;
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "Other.dat", c.bytes));
    const TOtherDat other = ReadOtherDat();
    ApplyOtherDat(other);
    EXPECT_EQ(qel_FullScreen, c.fullScreen);
    EXPECT_EQ(other.AutoSwitch, c.autoSwitch);
  }
  ASSERT_TRUE(WriteOtherDat(true, false));
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(dir_.str() + "Other.dat", bytes));
  EXPECT_EQ(bytes, std::string("\1\0", 2));
}

TEST_F(StartupFilesTest, ExpansionArchivesAreCheckedBySize) {
  EXPECT_FALSE(HasExpansionData());
  sampledata::WriteExpansionArchives(dir_.str(), 0);
  EXPECT_TRUE(HasExpansionData());
  sampledata::WriteExpansionArchives(dir_.str(), -1);
  EXPECT_FALSE(HasExpansionData());
  EXPECT_FALSE(ExpansionMessage().empty());
}

TEST_F(StartupFilesTest, EditionFileAndUpdaterHandOver) {
  qel_LanguageType = 0;
  sampledata::WriteLanguageType(dir_.str(), 2);
  ReadLanguageType();
  EXPECT_EQ(qel_LanguageType, 2);

  fs::create_directories(dir_.path() / "ftp");
  plat::WriteWholeFile(dir_.str() + "ftp/Update.b97", "new");
  plat::WriteWholeFile(dir_.str() + "ftp/Update.exe", "old");
  for (int i = 0; i < 11; ++i)
    plat::WriteWholeFile(dir_.str() + "ftp/" + kUpdaterPictureNames[i] + ".bmp", "p");
  InstallDownloadedUpdater();  // one picture missing: nothing changes
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(dir_.str() + "ftp/Update.exe", text));
  EXPECT_EQ(text, "old");
  plat::WriteWholeFile(dir_.str() + "ftp/" + kUpdaterPictureNames[11] + ".bmp", "p");
  InstallDownloadedUpdater();
  ASSERT_TRUE(plat::ReadWholeFile(dir_.str() + "ftp/Update.exe", text));
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(plat::FileExists(dir_.str() + "ftp/Update.b97"));
}

TEST(FrameClockTest, ServerTimeAndKeepAlive) {
  qel_ServerTime = 0;
  AdvanceServerTime(99999);
  EXPECT_EQ(qel_ServerTime, 0);
  qel_ServerTime = 45000.0;
  qel_ServerTimeStamp = 1000;
  AdvanceServerTime(3500);  // 2.5 s: two whole seconds, the stamp moves on
  EXPECT_NEAR((qel_ServerTime - 45000.0) * 86400.0, 2.0, 1e-6);
  EXPECT_EQ(qel_ServerTimeStamp, 3500u);
  qel_ServerTime = 0;

  uint32_t tick = 0xFFFFF000u;  // near the wrap of the tick count
  plat::SetTickSource([&] { return tick; });
  Tqel_Commute link;
  qel_Commute = &link;
  TPing ping;
  EXPECT_FALSE(ping.Tick());  // not enabled yet
  ping.FEnabled = true;
  ping.Start();
  int sent = 0;
  for (int frame = 0; frame < 4000; ++frame) {  // 80 s of frames
    tick += 20;
    if (ping.Tick()) ++sent;
  }
  EXPECT_EQ(sent, 2);
  ASSERT_FALSE(link.FNormalQueue.empty() && link.FPriorityQueue.empty());
  qel_Commute = nullptr;
  plat::SetTickSource({});
}

TEST(ReconnectStepTest, TheNewConnectionStartsTheSerialAndTheWalkDistanceAfresh) {
  Tqel_Commute link;
  Tqel_MsgSender sender(link);
  qel_MsgSender = &sender;
  sender.FSerial = 55;
  sender.FLastPixelX = 300;
  sender.FLastPixelY = 400;
  link.FReconnectRequested = true;
  bool tried = false;
  RunReconnectStep(&link, tried);  // the request becomes the switch
  EXPECT_TRUE(link.FUseReconnectSocket);
  EXPECT_EQ(sender.FSerial, 55);
  RunReconnectStep(&link, tried);  // the next frame connects afresh
  EXPECT_TRUE(tried);
  EXPECT_EQ(sender.FSerial, 0);
  EXPECT_EQ(sender.FLastPixelX, 0);
  EXPECT_EQ(sender.FLastPixelY, 0);
  qel_MsgSender = nullptr;
}

// A whole client in a sample data folder on a headless display, its clock
// stepped by the test.
class MainFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new testsupport::TempDir();
    testsupport::CopySampleData(data_->path());
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  void SetUp() override {
    plat::SetExeFolderForTest(data_->str());
    InitResourcePaths();
    plat::SetMessageBoxLogger([this](const std::string& text) { boxes_.push_back(text); });
    plat::SetSleeper([this](uint32_t ms) { slept_.push_back(ms); });
    qel_FullScreen = false;
    qel_GMMode = false;
    qel_ShowContract = false;
    form_ = std::make_unique<TForm1>(
        [this](plat::WindowMode, std::string&) {
          auto d = std::make_unique<plat::HeadlessDisplay>(800, 600);
          display_ = d.get();
          return d;
        },
        [this] { return clock_; });
  }
  void TearDown() override {
    form_.reset();
    plat::SetSleeper({});
    plat::SetMessageBoxLogger({});
    plat::SetExeFolderForTest("");
  }
  void Frame() {
    std::vector<plat::InputEvent> events;
    display_->PumpEvents(events);
    form_->DXTimer1Timer(events);
  }
  // Starts the window and enters the game stage as role 77, the way the
  // role stage leaves for it once a role is chosen.
  void StartInTheGame() {
    ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
    Frame();
    qel_StageCtrl->FOwnRoleId = 77;
    qel_StageCtrl->FNextStage = kStageGame;
    qel_StageCtrl->LeaveStage();
    ASSERT_NE(qel_Role1, nullptr);
  }

  static testsupport::TempDir* data_;
  std::unique_ptr<TForm1> form_;
  plat::HeadlessDisplay* display_ = nullptr;
  uint32_t clock_ = 432000;
  std::vector<std::string> boxes_;
  std::vector<uint32_t> slept_;
};
testsupport::TempDir* MainFormTest::data_ = nullptr;

TEST_F(MainFormTest, StartsOnTheNewsPictureAndAKeyReachesTheLoginStage) {
  ASSERT_EQ(form_->FormCreate({"-lsname", "A", "-gwsname", "B"}), TStartResult::Running);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(form_->Caption(), "A B");
  EXPECT_EQ(form_->FReconnectToken, kNoReconnectTokenValue);
  EXPECT_EQ(form_->FEditionFlag1 + form_->FEditionFlag2 * 2 + form_->FEditionFlag3 * 4 +
                form_->FEditionFlag4 * 8,
            3);
  ASSERT_NE(qel_StageCtrl, nullptr);
  ASSERT_NE(qel_MenuHandler, nullptr);
  Frame();
  EXPECT_EQ(qel_NowTime, 432000u);
  EXPECT_EQ(display_->PresentedFrames(), 1);
  EXPECT_NE(display_->LastFrame()[300 * 800 + 400], 0);  // the news block

  plat::InputEvent key;
  key.kind = plat::InputEvent::Kind::KeyDown;
  key.key = ' ';
  display_->QueueEvent(key);
  clock_ += 20;
  Frame();
  EXPECT_EQ(qel_StageCtrl->Stage(), kStageLogin);

  // Losing the focus stops drawing; regaining it rebuilds the surfaces but
  // no second stage controller.
  Tqel_StageCtrl* stage = qel_StageCtrl;
  display_->SetActive(false);
  Frame();
  EXPECT_FALSE(form_->DrawnLastFrame());
  display_->SetActive(true);
  Frame();
  EXPECT_TRUE(form_->DrawnLastFrame());
  EXPECT_EQ(qel_StageCtrl, stage);
  EXPECT_NE(display_->LastFrame()[10 * 800 + 10], 0);  // the login background again
}

// The client's own clock: start-up starts it 432 000 ms back, and a wall
// clock set back to or before the start gives 1000, never 0.
TEST_F(MainFormTest, TheFrameClockCountsFromTheStartAndGives1000WhenTheTimeGoesBack) {
  plat::LocalTimeRec now{2026, 3, 14, 12, 0, 0, 0, 6};
  plat::SetLocalTimeSource([&] { return now; });
  form_ = nullptr;
  form_ = std::make_unique<TForm1>(
      [this](plat::WindowMode, std::string&) {
        auto d = std::make_unique<plat::HeadlessDisplay>(800, 600);
        display_ = d.get();
        return d;
      },
      &GetGameClock);
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  Frame();
  EXPECT_EQ(qel_NowTime, 432000u);
  now.second = 1;
  now.millisecond = 250;
  Frame();
  EXPECT_EQ(qel_NowTime, 433250u);
  struct Case { int hour, minute, second, millisecond; };
  for (Case c : {Case{11, 52, 48, 0} /* the start itself */, Case{11, 52, 47, 999},
                 Case{9, 0, 0, 0}}) {
    now.hour = c.hour;
    now.minute = c.minute;
    now.second = c.second;
    now.millisecond = c.millisecond;
    Frame();
    EXPECT_EQ(qel_NowTime, 1000u) << c.hour << ":" << c.minute << ":" << c.second;
  }
  form_ = nullptr;
  plat::SetLocalTimeSource({});
}

TEST_F(MainFormTest, BattleFramesLastAtLeast25Ms) {
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  uint32_t workMs = 0;
  int calls = 0;
  // The second reading of a frame comes after its work.
  form_ = nullptr;  // rebuilt below with a clock that advances inside the frame
  form_ = std::make_unique<TForm1>(
      [this](plat::WindowMode, std::string&) {
        auto d = std::make_unique<plat::HeadlessDisplay>(800, 600);
        display_ = d.get();
        return d;
      },
      [&] { return clock_ + ((calls++ % 2) ? workMs : 0); });
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  form_->InBattleNow = [] { return true; };
  for (uint32_t work : {10u, 30u, 25u}) {
    workMs = work;
    calls = 0;
    slept_.clear();
    Frame();
    if (work < 25) {
      ASSERT_EQ(slept_.size(), 1u);
      EXPECT_EQ(slept_[0], 25 - work);
    } else {
      EXPECT_TRUE(slept_.empty()) << work;
    }
  }
}

// Message 50 sub-code 11 switches the main window's flag on, and what reads
// it through the link (the alchemy furnace) sees it until the window goes.
TEST_F(MainFormTest, TheServersMainWindowFlagIsSeenUntilTheWindowGoes) {
  StartInTheGame();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(LinkServices().ActivityFlagOn());
  qel_StageCtrl->DispatchMessage(50, std::string(1, '\x0b'));
  EXPECT_EQ(form_->FActivityFlag, 1);
  EXPECT_TRUE(LinkServices().ActivityFlagOn());
  form_.reset();
  EXPECT_FALSE(LinkServices().ActivityFlagOn());
  // The shut-down window saved its options into the suite's data folder.
  fs::remove_all(data_->path() / "prlfile");
}

TEST_F(MainFormTest, ShutdownFreesEverythingEvenWhenSavingTheOptionsFails) {
  StartInTheGame();
  if (HasFatalFailure()) return;
  // The options file's name is taken by a folder: saving it raises.
  fs::create_directories(data_->path() / "prlfile" / "gn30000000077.prl");
  form_->FormDestroy();
  EXPECT_EQ(qel_StageCtrl, nullptr);
  EXPECT_EQ(qel_MenuHandler, nullptr);
  EXPECT_EQ(qel_Commute, nullptr);
  EXPECT_EQ(qel_BackSurface, nullptr);
  std::string other;
  ASSERT_TRUE(plat::ReadWholeFile(data_->str() + "Other.dat", other));
  EXPECT_EQ(other, std::string(2, '\0'));
  fs::remove_all(data_->path() / "prlfile");
  // The window's link hooks go with it: the server's main-window flag
  // (50/11) of a later stage marks no window that has shut down.
  form_->FActivityFlag = 0;
  ASSERT_TRUE(LinkServices().SetActivityFlag);
  LinkServices().SetActivityFlag();
  EXPECT_EQ(form_->FActivityFlag, 0);
  // Nor, once the window is freed, does such a message reach it.
  form_.reset();
  LinkServices().SetActivityFlag();
  EXPECT_EQ(LinkServices().ReconnectToken(), wire::kNoReconnectToken);
}

TEST_F(MainFormTest, AToolPutToUseSetsTheOwnRolesToolKindBeforeItsRequest) {
  StartInTheGame();
  if (HasFatalFailure()) return;
  ASSERT_NE(qel_MsgSender, nullptr);
  // 45023 is a work tool, 10001 is none: the second use clears the kind.
  qel_MsgSender->SendCode95(45023, 60, 200);
  EXPECT_NE(qel_Role1->FToolKind, 0);
  EXPECT_EQ(qel_Role1->FWorkToolCode, 45023);
  qel_MsgSender->SendCode95(10001, 0, 200);
  EXPECT_EQ(qel_Role1->FToolKind, 0);
  EXPECT_EQ(qel_Role1->FWorkToolCode, 0);
  form_->FormDestroy();
  fs::remove_all(data_->path() / "prlfile");
}

TEST_F(MainFormTest, MissingEffectTableStopsWithItsMessage) {
  const std::string effect = data_->str() + "dat/Effect.dat";
  std::string saved;
  ASSERT_TRUE(plat::ReadWholeFile(effect, saved));
  ASSERT_TRUE(plat::DeleteFileAt(effect));
  EXPECT_EQ(form_->FormCreate({}), TStartResult::Stopped);
  EXPECT_EQ(form_->ExitStatus(), 1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("do not find <dat\\Effect.dat>"), std::string::npos);
  EXPECT_FALSE(form_->FHalting);
  plat::WriteWholeFile(effect, saved);
}

// The machine's classes live in the option store, and the UI picture cache
// takes its surface budget from the video class there.
TEST_F(MainFormTest, TheMemoryAndVideoClassesAreKeptInTheOptionStore) {
  ASSERT_GT(plat::InstalledMemoryKB(), 150000) << "a test machine has more than 150 MB";
  plat::SetFreeVideoMemoryKB(3000);  // a card of the middle class
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  ASSERT_NE(qel_GameSet, nullptr);
  EXPECT_EQ(qel_GameSet->Option(kMemoryClassOption), 3);
  EXPECT_EQ(qel_GameSet->Option(kVideoClassOption), 1);
  ASSERT_NE(qel_CachePicDB, nullptr);
  EXPECT_EQ(qel_CachePicDB->FSurfaceBudget, 1572864);
  EXPECT_FALSE(qel_CachePicDB->FLockCopy);
  form_->FormDestroy();
  plat::SetFreeVideoMemoryKB(plat::kDefaultFreeVideoMemoryKB);
}

TEST_F(MainFormTest, StartUpLoadsTheDailyLoginTableAndGoesOnWithoutIt) {
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  ASSERT_NE(qel_DayLoginItems, nullptr);
  EXPECT_EQ(qel_DayLoginItems->MaxDay(), 7);
  EXPECT_EQ(form_->FWindowsVersion, 0);
  form_->FormDestroy();
  EXPECT_EQ(qel_DayLoginItems, nullptr);
  // Without the file the player is told and the start-up goes on.
  const std::string file = data_->str() + "dat/DayLoginItem.dat";
  std::string saved;
  ASSERT_TRUE(plat::ReadWholeFile(file, saved));
  ASSERT_TRUE(plat::DeleteFileAt(file));
  form_.reset();
  SetUp();
  EXPECT_EQ(form_->FormCreate({}), TStartResult::Running);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("DayLoginItem.Dat Not Found"), std::string::npos);
  EXPECT_EQ(qel_DayLoginItems->MaxDay(), 0);
  plat::WriteWholeFile(file, saved);
}

TEST_F(MainFormTest, TheInputMethodNameIsTheFirstFourBytesOfItsDescription) {
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  EXPECT_EQ(form_->FImeName, "\xD3\xA2\xCA\xFD") << "no description: \"英数\" in GBK";
  const struct {
    std::string description, name;
  } cases[] = {
      {"\xCE\xA2\xC8\xED\xC6\xB4\xD2\xF4", "\xCE\xA2\xC8\xED"},  // 4 of 8 bytes
      {"ab", "ab"},
      {std::string(255, 'x'), "xxxx"},
      {"", "\xD3\xA2\xCA\xFD"},
  };
  for (const auto& c : cases) {
    form_->UpdateImeName(c.description);
    EXPECT_EQ(form_->FImeName, c.name) << c.description.size() << " bytes";
  }
  EXPECT_THROW(form_->UpdateImeName(std::string(256, 'x')), std::length_error);
}

TEST_F(MainFormTest, TheAutomaticReconnectSendsTheReconnectPasswordSetting) {
  const std::string ini = data_->str() + "GameSetting.ini";
  std::string saved;
  const bool hadIni = plat::ReadWholeFile(ini, saved);
  for (const bool set : {false, true}) {
    SCOPED_TRACE(set ? "set" : "default");
    if (set) {
      std::string text = saved;
      text += "\r\n[Connect]\r\nReconnectPassword=815273\r\n";
      ASSERT_TRUE(plat::WriteWholeFile(ini, text));
      form_.reset();
      SetUp();
    }
    ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
    qel_StageCtrl->FOwnRoleId = 4321;
    qel_Commute->FReconnectRequested = true;
    Frame();  // the request becomes the switch
    Frame();  // the frame after connects
    EXPECT_EQ(qel_StageCtrl->FAccount, "4321");
    EXPECT_EQ(qel_StageCtrl->FPassword, set ? "815273" : "470958");
  }
  if (hadIni)
    plat::WriteWholeFile(ini, saved);
  else
    plat::DeleteFileAt(ini);
}

TEST_F(MainFormTest, AGameMastersFramesShowTheFrameRateInRed) {
  InitChineseFonts();  // as the program's start does before the main window
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  // The frame rate stands at (20, 20); a second of 20 ms frames gives 50.
  const auto second = [this] {
    for (int i = 0; i < 60; ++i) {
      clock_ += 20;
      Frame();
    }
    return display_->LastFrame();
  };
  const std::vector<uint16_t> plain = second();
  ASSERT_TRUE(form_->DrawnLastFrame());
  qel_GMMode = true;
  const std::vector<uint16_t> gm = second();
  qel_GMMode = false;
  const std::vector<uint16_t> after = second();
  // Pixels of the rate's place that the overlay changed, and how many of
  // them are red; the rest of the frame is untouched.
  int changed = 0, red = 0, elsewhere = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const size_t at = static_cast<size_t>(y) * 800 + x;
      if (gm[at] == plain[at]) continue;
      const bool place = x >= 20 && x < 40 && y >= 20 && y < 40;
      (place ? changed : elsewhere) += 1;
      red += place && (gm[at] & 0xF800) != 0 && (gm[at] & 0x07FF) == 0;
    }
  EXPECT_GT(changed, 0);
  EXPECT_GT(red, 0);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(after, plain) << "the overlay goes with the GM mode";
}

TEST_F(MainFormTest, MissingMandatoryPartPaletteStopsTheStartUp) {
  // The composer is made once a run; this start-up must make its own.
  Tmainrole* const kept = qel_MainRole;
  qel_MainRole = nullptr;
  const std::string palette = data_->str() + "role/girl.pal";
  std::string saved;
  ASSERT_TRUE(plat::ReadWholeFile(palette, saved));
  ASSERT_TRUE(plat::DeleteFileAt(palette));
  EXPECT_EQ(form_->FormCreate({}), TStartResult::Stopped);
  EXPECT_EQ(form_->ExitStatus(), 1);
  EXPECT_EQ(qel_MainRole, nullptr);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_NE(boxes_[0].find("girl.pal"), std::string::npos);
  plat::WriteWholeFile(palette, saved);
  qel_MainRole = kept;
}

TEST_F(MainFormTest, StartUpMakesTheSoundObjectAndTheGameStageKeepsItsMusicFlowing) {
  // The device stays paused so that the test mixes by hand.
  plat::SetAudioPulledByHand(true);
  struct Restore {
    ~Restore() { plat::SetAudioPulledByHand(false); }
  } restore;
  ASSERT_EQ(form_->FormCreate({}), TStartResult::Running);
  ASSERT_NE(qel_SoundForm, nullptr);
  EXPECT_EQ(qel_SoundForm->Available, 1);
  Frame();
  qel_StageCtrl->FNextStage = kStageGame;
  qel_StageCtrl->LeaveStage();
  // The options store switches music on (the system menu does the same).
  qel_GameSet->SetMusic(1);
  EXPECT_TRUE(qel_SoundForm->MusicOn());
  // Before any map, the music kind follows the clock: 1 on odd, 4 on even.
  EXPECT_EQ(CurrentMusic, (qel_NowTime & 1) != 0 ? "BAK001" : "SCENE2");
  plat::SoundDevice& device = *form_->DXSound1;
  const size_t full = device.WithMixer([](plat::AudioMixer& m) { return m.MusicCapacity(); });
  const auto queued = [&] { return device.WithMixer([](plat::AudioMixer& m) { return m.MusicQueued(); }); };
  // A new piece starts with a quarter of a second queued; each tick of the
  // game stage tops the ring up by at most as much until it is full.
  const size_t quarter = 11025;
  EXPECT_EQ(queued(), quarter);
  std::vector<int16_t> tenth(4410 * 2);
  device.Pull(tenth.data(), 4410);
  EXPECT_EQ(queued(), quarter - 4410);
  clock_ += 20;
  Frame();
  EXPECT_EQ(queued(), 2 * quarter - 4410);
  for (int i = 0; i < 8; ++i) {
    clock_ += 20;
    Frame();
  }
  EXPECT_EQ(queued(), full);

  // Leaving the game stage stops the music; shutdown frees the object last
  // and closes the device.
  qel_StageCtrl->LeaveStage();
  EXPECT_FALSE(qel_SoundForm->MusicPlayer->Playing());
  form_->FormDestroy();
  EXPECT_EQ(qel_SoundForm, nullptr);
  EXPECT_FALSE(device.Initialized());
}

}  // namespace
