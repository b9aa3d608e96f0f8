// Runs the built client headless in a data folder written by the sample-data
// writers: start-up, the news picture, a key press to the login stage, the
// window closed by an input script, and the logs and "Other.dat" afterwards.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "sampledata/sampledata.h"
#include "sampledata/startup_files.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using namespace testsupport;

// Within what JPEG and the 16-bit frame lose.
void ExpectNear(const Rgb& got, const uint8_t (&want)[3], const char* where) {
  EXPECT_NEAR(got.r, want[0], 12) << where;
  EXPECT_NEAR(got.g, want[1], 12) << where;
  EXPECT_NEAR(got.b, want[2], 12) << where;
}

TEST(StartupE2E, NewsPictureThenLoginBackgroundThenCleanClose) {
  testsupport::TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "run.txt") << "# the news picture, a key, the login stage, close\n"
                                           "200 shot news.bmp\n"
                                           "300 key Space\n"
                                           "600 shot login.bmp\n"
                                           "700 close\n";
  ASSERT_EQ(RunClient(dir.path(), {"-gwsip", "127.0.0.1", "-gwsport", "17001", "--script",
                                   "run.txt", "--frames", "2000"}),
            0);

  const std::string news = ReadAll(dir.path() / "news.bmp");
  const std::string login = ReadAll(dir.path() / "login.bmp");
  ASSERT_GT(news.size(), 800u * 600u * 3u);
  ASSERT_GT(login.size(), 800u * 600u * 3u);
  ExpectNear(BmpPixel(news, 20, 20), sampledata::kNewsColours.field, "news field");
  ExpectNear(BmpPixel(news, 400, 300), sampledata::kNewsColours.block, "news block");
  ExpectNear(BmpPixel(news, 799, 599), sampledata::kNewsColours.field, "news corner");
  ExpectNear(BmpPixel(login, 20, 20), sampledata::kLoginColours.field, "login field");
  // The login form over the background: the dark slot of its empty account
  // editor (window at 105, 170; editor at 274, 92).
  ExpectNear(BmpPixel(login, 105 + 274 + 100, 170 + 92 + 20), {24, 20, 16}, "account slot");

  // Closed by the window, not by the frame limit; nothing went wrong.
  const fs::path log = LogFile(dir.path(), "Log_");
  ASSERT_FALSE(log.empty());
  EXPECT_NE(ReadAll(log).find("main window closed"), std::string::npos);
  EXPECT_FALSE(LogFile(dir.path(), "WarningLog_").empty());
  const fs::path errors = LogFile(dir.path(), "ErrorLog_");
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(ReadAll(errors), "");
  EXPECT_EQ(ReadAll(dir.path() / "Other.dat"), std::string(2, '\0'));
}

TEST(StartupE2E, ShortExpansionDataStopsWithTheMessageAndStillWritesOtherDat) {
  testsupport::TempDir dir;
  testsupport::CopySampleData(dir.path());
  sampledata::WriteExpansionArchives(dir.path().string(), -1);
  sampledata::WriteOtherDatFile(dir.path().string(), 1, 0);
  InstallClient(dir.path());
  EXPECT_EQ(RunClient(dir.path(), {"--frames", "5"}), 1);
  // The headless message box writes its text to the error log.
  EXPECT_NE(ReadAll(LogFile(dir.path(), "ErrorLog_")).size(), 0u);
  EXPECT_EQ(ReadAll(dir.path() / "Other.dat"), std::string("\x01\x00", 2));
}

// The first UI picture archive missing or cut in half: the client still
// opens it (as an empty archive, or with the entries it holds), names the
// file as it lies on disk in the error log and tells the player at start,
// then goes on to the login stage.
TEST(StartupE2E, MissingOrCutMenuArchiveIsNamedToThePlayerAtStart) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut in half" : "missing");
    testsupport::TempDir dir;
    testsupport::CopySampleData(dir.path());
    InstallClient(dir.path());
    const fs::path menu = dir.path() / "pic" / "menu.mrg";
    const std::string whole = ReadAll(menu);
    ASSERT_GT(whole.size(), 1000u);
    // A new file in the linked one's place: the shared set stays whole.
    fs::remove(menu);
    if (cut) std::ofstream(menu, std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::ofstream(dir.path() / "run.txt") << "300 key Space\n"
                                             "600 shot login.bmp\n"
                                             "700 close\n";
    ASSERT_EQ(RunClient(dir.path(), {"-gwsip", "127.0.0.1", "-gwsport", "17001", "--script",
                                     "run.txt", "--frames", "2000"}),
              0);
    EXPECT_TRUE(fs::exists(dir.path() / "login.bmp"));
    const std::string errors = ReadAll(LogFile(dir.path(), "ErrorLog_"));
    const std::string onDisk = (fs::canonical(dir.path()) / "pic" / "menu.mrg").string();
    EXPECT_NE(errors.find("archive " + onDisk + (cut ? " is cut short" : " is missing")),
              std::string::npos)
        << errors;
    // The headless message box writes its text to the error log.
    EXPECT_NE(errors.find(plat::Utf8ToGbk("界面图片文件缺失或损坏，窗口将无法显示：") + onDisk),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("pic\\menu"), std::string::npos) << errors;
    // The missing one is left behind as an empty archive: N = 0, L = 0.
    if (!cut) {
      EXPECT_EQ(ReadAll(menu), std::string(8, '\0'));
    }
  }
}

TEST(StartupE2E, MalformedTestOptionsAreRefused) {
  testsupport::TempDir dir;
  InstallClient(dir.path());
  EXPECT_EQ(RunClient(dir.path(), {"--frames", "x"}), 2);
  EXPECT_EQ(RunClient(dir.path(), {"--script"}), 2);
}

}  // namespace
