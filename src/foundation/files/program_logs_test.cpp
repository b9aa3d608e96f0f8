#include "foundation/files/program_logs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "foundation/files/tarn_log.h"
#include "foundation/util/frame_clock.h"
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

// The error log's lines, without their time prefix and marker.
std::vector<std::string> ErrorLines() {
  std::string text;
  EXPECT_TRUE(plat::ReadWholeFile(qel_ErrorLog->FileName(), text));
  std::vector<std::string> lines;
  std::istringstream in(text);
  const std::string marker = plat::Utf8ToGbk("【Error】");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t at = line.find(marker);
    lines.push_back(at == std::string::npos ? line : line.substr(at + marker.size()));
  }
  return lines;
}

TEST_F(ProgramLogsTest, RepeatedLinesOfAGroupAreWrittenOnceAnIntervalAndCounted) {
  CreateProgramLogs();
  const uint32_t saved = qel_NowTime;
  qel_NowTime = 1000;
  for (int i = 0; i < 5000; ++i) {
    WriteRepeatedErrorLogLine("battle message", "battle message " + std::to_string(i) + " dropped");
    WriteRepeatedErrorLogLine("list dialog", "list dialog: reset while shown");
  }
  EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"battle message 0 dropped",
                                                    "list dialog: reset while shown"}));
  // Within the interval the group stays quiet; after it, the count and the
  // next line.
  qel_NowTime += kRepeatIntervalMs - 1;
  WriteRepeatedErrorLogLine("battle message", "battle message 1 dropped");
  EXPECT_EQ(ErrorLines().size(), 2u);
  qel_NowTime += 1;
  WriteRepeatedErrorLogLine("battle message", "battle message 2 dropped");
  std::vector<std::string> lines = ErrorLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "battle message: 5000 more in 60 s");
  EXPECT_EQ(lines[3], "battle message 2 dropped");
  // Plain lines are never held back; at the end, the counts still held are
  // written.
  WriteErrorLogLine("plain");
  WriteErrorLogLine("plain");
  const std::string name = qel_ErrorLog->FileName();
  FreeProgramLogs();
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(name, text));
  EXPECT_NE(text.find("plain\r\n[2026/3/4 5:6:7."), std::string::npos);
  EXPECT_NE(text.find("list dialog: 4999 more in 60 s\r\n"), std::string::npos);
  EXPECT_EQ(text.find("battle message: 0 more"), std::string::npos);
  qel_NowTime = saved;
}

TEST_F(ProgramLogsTest, ALogStopsAtItsSizeLimitAndCountsWhatItDidNotWrite) {
  CreateProgramLogs();
  const std::string line(1000, 'x');
  const size_t lines = kLogFileLimitBytes / line.size() + 100;
  for (size_t i = 0; i < lines; ++i) {
    WriteErrorLogLine(line);
    WriteLogLine(line);
  }
  const std::string errorName = qel_ErrorLog->FileName(), logName = qel_Log->FileName();
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(errorName, text));
  EXPECT_LE(text.size(), kLogFileLimitBytes);
  EXPECT_GT(text.size(), kLogFileLimitBytes / 10 * 9);
  ASSERT_TRUE(plat::ReadWholeFile(logName, text));
  EXPECT_LE(text.size(), kLogFileLimitBytes);
  std::vector<std::string> got = ErrorLines();
  ASSERT_GT(got.size(), 1000u);
  EXPECT_EQ(got.back().rfind("log full at ", 0), 0u) << got.back();
  const size_t written = got.size() - 1;
  FreeProgramLogs();
  ASSERT_TRUE(plat::ReadWholeFile(errorName, text));
  EXPECT_NE(text.find(std::to_string(lines - written) + " lines not written: the log was full"),
            std::string::npos);
  ASSERT_TRUE(plat::ReadWholeFile(logName, text));
  EXPECT_NE(text.find("lines not written: the log was full"), std::string::npos);
  // A new run starts with the whole limit again.
  CreateProgramLogs();
  WriteErrorLogLine("fresh");
  EXPECT_EQ(ErrorLines().back(), "fresh");
}

}  // namespace
