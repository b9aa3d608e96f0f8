#include "foundation/files/program_logs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "foundation/files/tarn_log.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "tests/support/temp_dir.h"

namespace {

// The logs live in the working folder; each test runs in a fresh one.
class ProgramLogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    plat::SetSleeper([](uint32_t) {});
    plat::SetLocalTimeSource([this] {
      plat::LocalTimeRec t;
      t.year = 2026;
      t.month = 3;
      t.day = 4;
      t.hour = 5;
      t.minute = 6;
      t.second = 7;
      t.millisecond = ms++;
      return t;
    });
  }
  void TearDown() override {
    FreeProgramLogs();
    plat::SetSleeper({});
    plat::SetLocalTimeSource({});
    std::filesystem::current_path(oldCwd);
  }
  std::vector<std::string> LogFiles() {
    std::vector<std::string> names = plat::ListDir("log");
    std::sort(names.begin(), names.end());
    return names;
  }

  testsupport::TempDir dir;
  std::filesystem::path oldCwd;
  int ms = 0;
};

TEST_F(ProgramLogsTest, MakesTheFolderAndTheThreeLogsInOrder) {
  ASSERT_FALSE(plat::DirectoryExists("log"));
  CreateProgramLogs();
  ASSERT_NE(qel_ErrorLog, nullptr);
  // Each log reads the clock once for its name, in the order of creation.
  EXPECT_EQ(qel_ErrorLog->FileName(), "log\\ErrorLog_2026_3_4_5_6_7_0.log");
  EXPECT_EQ(qel_WarningLog->FileName(), "log\\WarningLog_2026_3_4_5_6_7_1.log");
  EXPECT_EQ(qel_Log->FileName(), "log\\Log_2026_3_4_5_6_7_2.log");
  EXPECT_EQ(LogFiles(),
            (std::vector<std::string>{"ErrorLog_2026_3_4_5_6_7_0.log", "Log_2026_3_4_5_6_7_2.log",
                                      "WarningLog_2026_3_4_5_6_7_1.log"}));

  // Every clock read moves it 1 ms on: a prefix, then the day check of the write.
  WriteErrorLogLine("bad");
  WriteLogLine("note");
  std::string errorText, logText, warningText;
  ASSERT_TRUE(plat::ReadWholeFile(qel_ErrorLog->FileName(), errorText));
  ASSERT_TRUE(plat::ReadWholeFile(qel_Log->FileName(), logText));
  ASSERT_TRUE(plat::ReadWholeFile(qel_WarningLog->FileName(), warningText));
  EXPECT_EQ(errorText, "[2026/3/4 5:6:7.3] " + plat::Utf8ToGbk("【Error】") + "bad\r\n");
  EXPECT_EQ(logText, "[2026/3/4 5:6:7.5] note\r\n");
  EXPECT_EQ(warningText, "");

  FreeProgramLogs();
  EXPECT_EQ(qel_ErrorLog, nullptr);
  EXPECT_EQ(qel_WarningLog, nullptr);
  EXPECT_EQ(qel_Log, nullptr);
}

TEST_F(ProgramLogsTest, BeforeTheLogsExistLinesGoToStderr) {
  testing::internal::CaptureStderr();
  WriteErrorLogLine("early error");
  WriteLogLine("early note");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("early error"), std::string::npos);
  EXPECT_NE(err.find("early note"), std::string::npos);
  EXPECT_FALSE(plat::DirectoryExists("log"));
}

TEST_F(ProgramLogsTest, HeadlessMessageBoxWritesTheErrorLog) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  CreateProgramLogs();
  testing::internal::CaptureStderr();
  plat::MessageBox("no window", "Vestrand");
  testing::internal::GetCapturedStderr();
  std::string errorText;
  ASSERT_TRUE(plat::ReadWholeFile(qel_ErrorLog->FileName(), errorText));
  EXPECT_NE(errorText.find("Vestrand: no window\r\n"), std::string::npos);
}

}  // namespace
