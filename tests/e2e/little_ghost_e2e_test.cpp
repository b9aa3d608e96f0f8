// The little ghost in the real program, headless against the test server:
// item 45030 used from the bag asks for the ghost's name, which goes to the
// server (151/40); the server's answer names the ghost, and the item used
// again shows the window with its hunger bar from the server's fields; a
// right click on a food of its grid feeds the ghost (151/43) and the
// server's new hunger lengthens the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace little_ghost_e2e {

using namespace testsupport;

// With the ghost's items the last rows of bag 3 hold, from x 249, the
// ghost's item in the third cell of the row at y 291, then its three foods
// and three potions.
constexpr const char* kGhostRoad =
    "4200 move 329 291\n"
    "4250 click 329 291 3\n"  // the ghost's item used: the name is asked
    "4800 text Gui\n"
    "4900 key Return\n"
    "5000 move 700 560\n"
    "5500 move 778 150\n"  // the inventory again, at the end of bag 3
    "5550 click 778 150\n"
    "5900 move 350 179\n"
    "5950 click 350 179\n"
    "6300 move 442 227\n"
    "6350 down 442 227\n"
    "6400 move 442 300\n"
    "6450 move 442 420\n"
    "6500 up 442 420\n"
    "6600 move 329 291\n"
    "6650 click 329 291 3\n"  // the named ghost's window
    "6700 move 700 560\n"
    "7200 shot ghost.bmp\n"
    "7300 move 216 176\n"
    "7350 click 216 176 3\n"  // the first food of its grid
    "7400 move 700 560\n"
    "7900 shot fed.bmp\n"
    "8000 close\n";

// The hunger bar's orange.
bool Bar(const Rgb& c) {
  return std::abs(c.r - 180) <= 16 && std::abs(c.g - 97) <= 16 && std::abs(c.b - 32) <= 16;
}

TEST(LittleGhostE2E, TheItemNamesTheGhostItsWindowShowsTheHungerAndAFoodFeedsIt) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBag3AtItsEnd << kGhostRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.AssistantAids = true;
  server.GhostItems = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 500), 0)
      << RoadTrace(dir.path(), server);
  const auto& log = server.Requests();
  auto sent = [&](const std::string& body) {
    return std::any_of(log.begin(), log.end(), [&](const auto& r) { return r.body == body; });
  };
  EXPECT_TRUE(sent(std::string("\x97\x28Gui", 5))) << RoadTrace(dir.path(), server);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& r) {
    return r.code == 151 && r.sub == 43;
  })) << RoadTrace(dir.path(), server);
  // The window at (150, 50): its hunger bar from x 260 on y 100 (its first columns a rim), 84
  // columns at hunger 12, 111 at 16 once fed.
  const std::string ghost = ReadAll(dir.path() / "ghost.bmp");
  const std::string fed = ReadAll(dir.path() / "fed.bmp");
  ASSERT_FALSE(ghost.empty());
  ASSERT_FALSE(fed.empty());
  EXPECT_TRUE(Bar(BmpPixel(ghost, 262, 100)));
  EXPECT_TRUE(Bar(BmpPixel(ghost, 343, 100)));
  EXPECT_FALSE(Bar(BmpPixel(ghost, 344, 100)));
  EXPECT_TRUE(Bar(BmpPixel(fed, 370, 100)));
  EXPECT_FALSE(Bar(BmpPixel(fed, 371, 100)));
}

}  // namespace little_ghost_e2e
