// The global hot keys in the real program, headless against the test
// server: Alt+P saves a marked screenshot into the data folder and Ctrl+M
// tells the server that the world map was opened from the keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr const char* kHotKeysAfterLogin =
    "4200 key Alt+p\n"
    "4400 key Ctrl+m\n"
    "4600 key a\n"
    "4800 close\n";

TEST(HotKeysE2E, AltPSavesAMarkedScreenshotAndCtrlMReachesTheServer) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kHotKeysAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 260), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string shot = ReadAll(dir.path() / "bmp10001.bmp");
  ASSERT_EQ(shot.size(), 54u + 800u * 600u * 3u);
  EXPECT_EQ(shot.substr(0, 2), "BM");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "bmp10002.bmp"));
  // The mark: every colour byte's lowest bit is the pixel's column parity.
  int wrong = 0;
  for (size_t i = 54; i < shot.size(); ++i) {
    const size_t x = (i - 54) % 2400 / 3;
    wrong += (static_cast<uint8_t>(shot[i]) & 1) != (x & 1);
  }
  EXPECT_EQ(wrong, 0);
  // The game stage was on the screen: the control bar's pixels are not
  // all black at the bottom rows (row 0 of the file is the screen's last).
  int lit = 0;
  for (size_t i = 54; i < 54 + 2400 * 40; ++i) lit += (static_cast<uint8_t>(shot[i]) & 0xFE) != 0;
  EXPECT_GT(lit, 1000);

  EXPECT_EQ(Bodies(server.Requests(), 122), std::vector<std::string>{std::string("\x7A", 1)});
}

}  // namespace
