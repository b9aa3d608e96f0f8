// Quitting through the system menu in the real program, headless against
// the test server: the player opens the menu with its system button at the
// screen's right edge, presses "quit", answers the question with OK, and
// the client logs out (request 5, which the server answers by closing) and
// ends by itself, long before its frame budget, with a clean exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The menu's button of tag 9 (quit) lies at (282, 331) of the menu at
// (150, 30), 140 x 30; the question's OK button at (338, 297), 48 x 20.
const std::string kQuitRoad =
    "2900 shot before.bmp\n"
    "3000 move 778 276\n"
    "3050 click 778 276\n"  // the system menu's button
    "3400 shot menu.bmp\n"
    "3500 move 502 376\n"
    "3550 click 502 376\n"  // quit
    "4200 shot asked.bmp\n"
    "4300 move 360 307\n"
    "4350 click 360 307\n"  // OK
    "7000 shot still_running.bmp\n";

TEST(SystemMenuE2E, QuittingThroughTheMenuLogsOutAndEndsTheProgram) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kQuitRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  // Frames enough for the road's last shot, which a quit never reaches.
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string menu = ReadAll(dir.path() / "menu.bmp");
  const std::string asked = ReadAll(dir.path() / "asked.bmp");
  for (const std::string* shot : {&before, &menu, &asked})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(before, menu, 160, 40, 500, 440), 20000) << "the menu shows";
  EXPECT_GT(ChangedPixels(menu, asked, 300, 200, 194, 133), 2000) << "the question shows";

  // One logout request, the last thing the client said.
  const std::vector<testserver::LoggedRequest> log = server.Requests();
  EXPECT_EQ(Bodies(log, 5), std::vector<std::string>{std::string(1, '\x05')});
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().code, 5);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "still_running.bmp"))
      << "the program ended at the quit, not at its frame budget";
}

}  // namespace
