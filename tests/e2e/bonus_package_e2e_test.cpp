// The reward package in the real program, headless against the test
// server: once the scene is up the server hands over the package (119);
// its use from the inventory's fourth bag opens the bonus window with the
// four packages to exchange it for, the second line is chosen, the
// question's OK sends the choice (152 100 and the line) and the window
// closes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/family184.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The inventory at (150, 30): its tab of bag 4 at (406, 179), its first
// cell at (231, 193), cells 40 pixels apart; the package follows the
// returning player's materials and tools in the first cell of the third
// row. The bonus window lies at (300, 110), 295 x 326, its lines 40 pixels
// apart from y 190; the question's OK at (338, 297), 48 x 20.
const std::string kPackageRoad =
    "6000 move 778 150\n"
    "6050 click 778 150\n"  // the inventory button
    "6400 move 406 179\n"
    "6450 click 406 179\n"  // the tab of bag 4
    "6900 shot bag.bmp\n"
    "7000 move 249 291\n"
    "7050 click 249 291 3\n"  // right click: the package
    "7200 move 700 560\n"
    "7500 shot window.bmp\n"
    "7600 move 400 238\n"
    "7650 click 400 238\n"  // the second package
    "7900 move 700 560\n"
    "8100 shot asked.bmp\n"
    "8200 move 360 307\n"
    "8250 click 360 307\n"  // OK
    "8500 move 700 560\n"
    "8800 shot closed.bmp\n"
    "8900 close\n";

TEST(BonusPackageE2E, AUsedRewardPackageListsThePackagesAndTheChosenLineIsSent) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPackageRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool given = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 500, [&] {
    if (!given && SceneReady(server)) {
      given = true;
      for (const auto& [code, body] :
           testserver::Family184CueMessages(testserver::TFamily184Cue::RewardPackage))
        server.SendToClient(code, body);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  std::vector<std::string> shots;
  for (const char* name : {"bag.bmp", "window.bmp", "asked.bmp", "closed.bmp"}) {
    shots.push_back(ReadAll(dir.path() / name));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << name;
  }
  const std::string &bag = shots[0], &window = shots[1], &asked = shots[2], &closed = shots[3];
  EXPECT_GT(ChangedPixels(bag, window, 300, 110, 295, 326), 295 * 326 / 3) << "the bonus window";
  EXPECT_GT(ChangedPixels(window, asked, 300, 250, 194, 80), 1000) << "the question";
  EXPECT_GT(ChangedPixels(asked, closed, 300, 110, 295, 326), 295 * 326 / 3) << "closed";
  // The package list's sub-code and the chosen line, once.
  EXPECT_EQ(Bodies(server.Requests(), 152), std::vector<std::string>{std::string("\x98\x64\x02", 3)});
}

}  // namespace
