// The little ghost in the real program, headless against the test server,
// on the demo's road: with the inventory open the server hands over a ghost
// food and five of the ghost's items (and the basic poison art at the 20 a
// ghost asks for); bag 3's down arrow brings them to its
// last row, where the first cell's item used asks for the ghost's name,
// which goes to the server (151/40). The server's answer names the ghost,
// the item used again shows the window with its hunger bar from the
// server's fields, and a right click on the food of its grid feeds the ghost
// (151/43), whose new hunger lengthens the bar. Closed, the window goes and
// the server takes the items back.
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
#include "testserver/little_ghost_answers.h"
#include "testserver/testserver.h"

namespace little_ghost_e2e {

using namespace testsupport;

constexpr const char* kGhostRoad =
    "3000 move 778 150\n"
    "3050 click 778 150\n"   // the inventory
    "3500 shot start.bmp\n"  // the server's cue: the ghost's items
    "4000 move 350 172\n"
    "4050 click 350 172\n"  // bag 3
    "4400 move 446 334\n"   // its down arrow, to the bag's end
    "4500 click 446 334\n"
    "4600 click 446 334\n"
    "4700 click 446 334\n"
    "4800 click 446 334\n"
    "4900 click 446 334\n"
    "5000 click 446 334\n"
    "5100 click 446 334\n"
    "5200 click 446 334\n"
    "5300 click 446 334\n"
    "5400 click 446 334\n"
    "5500 click 446 334\n"
    "5600 click 446 334\n"
    "5700 click 446 334\n"
    "5800 click 446 334\n"
    "5900 click 446 334\n"
    "6000 click 446 334\n"
    "6100 click 446 334\n"
    "6200 click 446 334\n"
    "6300 click 446 334\n"
    "6400 click 446 334\n"
    "6600 move 249 322\n"
    "6650 click 249 322 3\n"  // the ghost's item used: the name is asked
    "7100 text Xiaogui\n"
    "7200 key Return\n"
    "7300 move 700 560\n"
    "7800 move 778 150\n"
    "7850 click 778 150\n"
    "8100 move 350 172\n"
    "8150 click 350 172\n"
    "8400 move 446 334\n"
    "8500 click 446 334\n"
    "8600 click 446 334\n"
    "8700 click 446 334\n"
    "8800 click 446 334\n"
    "8900 click 446 334\n"
    "9000 click 446 334\n"
    "9100 click 446 334\n"
    "9200 click 446 334\n"
    "9300 click 446 334\n"
    "9400 click 446 334\n"
    "9500 click 446 334\n"
    "9600 click 446 334\n"
    "9700 click 446 334\n"
    "9800 click 446 334\n"
    "9900 click 446 334\n"
    "10000 click 446 334\n"
    "10100 click 446 334\n"
    "10200 click 446 334\n"
    "10300 click 446 334\n"
    "10400 click 446 334\n"
    "10600 move 249 322\n"
    "10650 click 249 322 3\n"  // the named ghost's window
    "10700 move 700 560\n"
    "11200 shot ghost.bmp\n"
    "11300 move 216 176\n"
    "11350 click 216 176 3\n"  // the food of its grid
    "11400 move 700 560\n"
    "11900 shot fed.bmp\n"
    "12000 move 631 67\n"
    "12050 click 631 67\n"  // its close box
    "12200 move 700 560\n"
    "12600 shot closed.bmp\n"  // the server's cue: the items back
    "13200 shot end.bmp\n"
    "13300 close\n";

// The hunger bar's orange.
bool Bar(const Rgb& c) {
  return std::abs(c.r - 180) <= 16 && std::abs(c.g - 97) <= 16 && std::abs(c.b - 32) <= 16;
}

TEST(LittleGhostE2E, TheItemNamesTheGhostItsWindowShowsTheHungerAndAFoodFeedsIt) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kGhostRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.AssistantAids = true;
  ASSERT_TRUE(server.Start(0));
  testserver::TLittleGhostShotCues cues;
  cues.Parse("--ghost-on-shot", (dir.path() / "start.bmp").string().c_str());
  cues.Parse("--ghost-back-on-shot", (dir.path() / "closed.bmp").string().c_str());
  // The role's basic poison art lowered below 20 after the entry, as the
  // demo's earlier steps leave it: the cue raises it again.
  bool lowered = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 900, [&] {
    if (!lowered && SceneReady(server)) {
      lowered = true;
      server.SendToClient(118, std::string("\x64\x08\x01\x01\x05\x00\x00\x00", 8));
    }
    for (testserver::TLittleGhostCue cue : cues.Due())
      for (const auto& [code, body] : testserver::LittleGhostCueMessages(cue))
        server.SendToClient(code, body);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const auto& log = server.Requests();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& r) {
    return r.body == std::string("\x97\x28Xiaogui", 9);
  })) << RoadTrace(dir.path(), server);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& r) {
    return r.code == 151 && r.sub == 43;
  })) << RoadTrace(dir.path(), server);
  // The window at (150, 50): its hunger bar from x 260 on y 100 (its first
  // columns a rim), 84 columns at hunger 12, 111 at 16 once fed; closed,
  // nothing of it is left.
  const std::string ghost = ReadAll(dir.path() / "ghost.bmp");
  const std::string fed = ReadAll(dir.path() / "fed.bmp");
  const std::string end = ReadAll(dir.path() / "end.bmp");
  ASSERT_FALSE(ghost.empty());
  ASSERT_FALSE(fed.empty());
  ASSERT_FALSE(end.empty());
  EXPECT_TRUE(Bar(BmpPixel(ghost, 262, 100)));
  EXPECT_TRUE(Bar(BmpPixel(ghost, 343, 100)));
  EXPECT_FALSE(Bar(BmpPixel(ghost, 344, 100)));
  EXPECT_TRUE(Bar(BmpPixel(fed, 370, 100)));
  EXPECT_FALSE(Bar(BmpPixel(fed, 371, 100)));
  EXPECT_FALSE(Bar(BmpPixel(end, 262, 100)));
  // The figure of the growing stage (sprite 10551, the sample's cyan
  // diamond of 28 x 28) stands on (540, 220) in its portrait frame in both
  // shots, whatever frame of its eight the clock has reached; closed, it
  // is gone with the window.
  for (const std::string* shot : {&ghost, &fed})
    EXPECT_GT(CountNearColour(*shot, 520, 130, 562, 176, 8, 252, 239, 20), 150);
  EXPECT_EQ(CountNearColour(end, 520, 130, 562, 176, 8, 252, 239, 20), 0);
}

}  // namespace little_ghost_e2e
