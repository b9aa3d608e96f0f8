#include "foundation/files/tarn_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "tests/support/temp_dir.h"

namespace {

plat::LocalTimeRec At(int y, int mo, int d, int h, int mi, int s, int ms) {
  plat::LocalTimeRec t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  t.millisecond = ms;
  return t;
}

class FileLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetLocalTimeSource([this] { return now; });
    plat::SetSleeper([this](uint32_t ms) { sleeps.push_back(ms); });
  }
  void TearDown() override {
    plat::SetLocalTimeSource({});
    plat::SetSleeper({});
  }
  std::string Read(const std::string& name) {
    std::string data;
    EXPECT_TRUE(plat::ReadWholeFile(name, data)) << name;
    return data;
  }

  plat::LocalTimeRec now = At(2026, 12, 13, 0, 46, 49, 123);
  std::vector<uint32_t> sleeps;
  testsupport::TempDir dir;
};

TEST_F(FileLogTest, CreatePausesThroughTheSleeperAndNamesByThePattern) {
  TFileLog log;
  EXPECT_EQ(sleeps, std::vector<uint32_t>{100});
  log.SetFileName("log\\Log", TimeStamps::On, "log");
  EXPECT_EQ(log.FileName(), "log\\Log_2026_12_13_0_46_49_123.log");
  EXPECT_EQ(log.OpenDay(), 13);
  EXPECT_TRUE(log.RotateDaily());
  EXPECT_FALSE(log.IsOpen());
}

TEST_F(FileLogTest, LineFormatsEndWithCrLf) {
  plat::CreateDir(dir / "log");
  TFileLog log;
  log.SetFileName(dir / "log\\Log", TimeStamps::On, "log");
  log.OpenFile();
  ASSERT_TRUE(log.IsOpen());
  now = At(2026, 12, 13, 9, 5, 7, 8);
  log.Log("plain", TimeStamps::On);
  log.Log("bare", TimeStamps::Off);
  log.LogError("abc");
  const std::string expected = "[2026/12/13 9:5:7.8] plain\r\nbare\r\n[2026/12/13 9:5:7.8] " +
                               plat::Utf8ToGbk("【Error】") + "abc\r\n";
  EXPECT_EQ(Read(log.FileName()), expected);
  // The marker is GBK, not UTF-8: 【 is A1 BE in GBK.
  EXPECT_NE(expected.find("\xA1\xBE"
                          "Error"),
            std::string::npos);
}

TEST_F(FileLogTest, FirstLineAfterMidnightGoesToANewFile) {
  plat::CreateDir(dir / "log");
  TFileLog log;
  log.SetFileName(dir / "log\\Log", TimeStamps::On, "log");
  log.OpenFile();
  const std::string first = log.FileName();
  log.Log("before", TimeStamps::Off);

  now = At(2026, 12, 14, 0, 0, 0, 5);
  log.Log("after", TimeStamps::Off);
  EXPECT_EQ(log.FileName(), dir / "log\\Log_2026_12_14_0_0_0_5.log");
  EXPECT_EQ(log.OpenDay(), 14);
  EXPECT_EQ(Read(first), "before\r\n");
  EXPECT_EQ(Read(log.FileName()), "after\r\n");
}

TEST_F(FileLogTest, DayTestComparesOnlyTheDayOfTheMonth) {
  TFileLog log;
  log.SetFileName(dir / "Log", TimeStamps::On, "log");
  log.OpenFile();
  log.Log("one", TimeStamps::Off);
  now = At(2027, 1, 13, 10, 0, 0, 0);  // the 13th of the next month
  log.Log("two", TimeStamps::Off);
  EXPECT_EQ(log.FileName(), dir / "Log_2026_12_13_0_46_49_123.log");
  EXPECT_EQ(Read(log.FileName()), "one\r\ntwo\r\n");
}

TEST_F(FileLogTest, WithoutTimeStampsWritesTheBareBaseNameAndNeverSwitches) {
  TFileLog log;
  log.SetFileName(dir / "Plain", TimeStamps::Off, "log");
  EXPECT_EQ(log.FileName(), dir / "Plain");
  EXPECT_FALSE(log.RotateDaily());
  log.OpenFile();
  log.Log("a", TimeStamps::Off);
  now = At(2026, 12, 20, 1, 0, 0, 0);
  log.Log("b", TimeStamps::Off);
  EXPECT_EQ(log.FileName(), dir / "Plain");
  EXPECT_EQ(Read(dir / "Plain"), "a\r\nb\r\n");
  EXPECT_EQ(plat::ListDir(dir.str()).size(), 1u);
}

TEST_F(FileLogTest, ExistingFileIsAppendedToAndEveryLineIsOnDiskAtOnce) {
  ASSERT_TRUE(plat::WriteWholeFile(dir / "Keep", "old\r\n"));
  TFileLog log;
  log.SetFileName(dir / "Keep", TimeStamps::Off, "");
  log.OpenFile();
  log.Log("new", TimeStamps::Off);
  // Read while the log is still open: nothing waits in a buffer.
  EXPECT_EQ(Read(dir / "Keep"), "old\r\nnew\r\n");
}

TEST_F(FileLogTest, FileThatCannotBeCreatedFallsBackToStderrOnce) {
  TFileLog log;
  log.SetFileName(dir / "missing\\folder\\Log", TimeStamps::On, "log");
  testing::internal::CaptureStderr();
  log.OpenFile();
  log.Log("first", TimeStamps::Off);
  log.LogError("second");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(log.IsOpen());
  EXPECT_NE(err.find("first\n"), std::string::npos);
  EXPECT_NE(err.find("second\n"), std::string::npos);
  size_t notices = 0;
  for (size_t p = err.find("cannot open log file"); p != std::string::npos;
       p = err.find("cannot open log file", p + 1))
    ++notices;
  EXPECT_EQ(notices, 1u);
}

}  // namespace
