// The list dialog's choices in the real program, headless against the test
// server: a spar invitation by name whose countdown runs out and withdraws
// it; the tips list with a tip's panel; and the entertainment-coin exchange,
// whose list the server sends when the panel asks for it, paid with the
// coins it sent at the entry.
#include <gtest/gtest.h>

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

// The command panel opened with its button; its action or system page.
const std::string kOpenPanel =
    "4000 move 778 213\n"
    "4050 click 778 213\n";
const std::string kActionPage =
    "4400 move 311 193\n"
    "4450 click 311 193\n";
const std::string kSystemPage =
    "4400 move 511 193\n"
    "4450 click 511 193\n";

struct RoadRun {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  int status = -1;
  std::string Shot(const char* name) { return ReadAll(dir.path() / name); }
};

void RunChoiceRoad(RoadRun& run, const std::string& road, int frames, bool stepped) {
  CopySampleData(run.dir.path());
  InstallClient(run.dir.path());
  std::ofstream(run.dir.path() / "road.txt") << kReturningPlayerLogin << road;
  run.server.Walkers = false;
  ASSERT_TRUE(run.server.Start(0));
  run.status = stepped ? RunSteppedClientWithServer(run.dir.path(), run.server, "road.txt", frames)
                       : RunClientWithServer(run.dir.path(), run.server, "road.txt", frames);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(ReadAll(LogFile(run.dir.path(), "ErrorLog_")), "");
}

TEST(ChoiceListsE2E, ASparByNameWaitsUnderItsCountdownAndIsWithdrawnWhenItRunsOut) {
  RoadRun run;
  RunChoiceRoad(run,
      kOpenPanel + kActionPage +
          "4600 move 413 225\n"
          "4650 click 413 225\n"  // the spar command
          "5000 move 350 290\n"
          "5050 click 350 290\n"  // "2.远距离切磋"
          "5300 text 李小萍\n"
          "5400 key Return\n"
          "6000 shot waiting.bmp\n"
          "30000 shot counting.bmp\n"
          "67000 shot withdrawn.bmp\n"
          "67100 close\n",
      3400, true);
  const std::vector<std::string> spar = Bodies(run.server.Requests(), 155);
  ASSERT_EQ(spar.size(), 2u);
  EXPECT_EQ(spar[0], std::string("\x9B\x14\x32\x75\x00\x00", 6)) << "role id 30002";
  EXPECT_EQ(spar[1], std::string("\x9B\x16", 2)) << "withdrawn by the countdown";
  const std::string waiting = run.Shot("waiting.bmp"), counting = run.Shot("counting.bmp"),
                    withdrawn = run.Shot("withdrawn.bmp");
  ASSERT_GT(waiting.size(), 800u * 600u * 3u);
  // The dialog stands at (300, 200); its red count changes while it waits
  // and the dialog is gone once it ran out.
  EXPECT_GT(CountNearColour(waiting, 440, 200, 500, 240, 255, 0, 0, 60), 5) << "the red count";
  EXPECT_GT(ChangedPixels(waiting, counting, 440, 200, 60, 40), 5) << "the count goes down";
  EXPECT_GT(ChangedPixels(waiting, withdrawn, 300, 200, 194, 133), 2000) << "the dialog closed";
}

TEST(ChoiceListsE2E, TheTipsListOpensATipsPanel) {
  RoadRun run;
  RunChoiceRoad(run,
      kOpenPanel + kSystemPage +
          "4600 move 333 305\n"
          "4650 click 333 305\n"  // the tips command
          "5100 shot tips.bmp\n"
          "5200 move 400 245\n"
          "5250 click 400 245\n"  // the first tip
          "5700 shot tip.bmp\n"
          "5800 close\n",
      330, false);
  const std::string tips = run.Shot("tips.bmp"), tip = run.Shot("tip.bmp");
  ASSERT_GT(tips.size(), 800u * 600u * 3u);
  ASSERT_GT(tip.size(), 800u * 600u * 3u);
  // The tip's panel (280, 112, 316 x 288) covers the list's lower part with
  // its picture and its yellow text.
  EXPECT_GT(ChangedPixels(tips, tip, 280, 370, 316, 30), 3000) << "the panel below the list";
  EXPECT_GT(CountNearColour(tip, 285, 117, 590, 200, 255, 255, 0, 60), 30) << "the tip's text";
}

TEST(ChoiceListsE2E, TheCoinExchangeListComesFromTheServerAndAPrizeIsBoughtWithTheCoins) {
  RoadRun run;
  RunChoiceRoad(run,
      kOpenPanel + kSystemPage +
          "4600 move 533 265\n"
          "4650 click 533 265\n"  // the coin exchange command
          "5300 shot coins.bmp\n"
          "5400 move 300 175\n"
          "5450 click 300 175\n"  // the first prize
          "5900 shot chosen.bmp\n"
          "6000 text 2\n"
          "6100 key Return\n"
          "6600 close\n",
      340, true);
  EXPECT_EQ(Bodies(run.server.Requests(), 193), std::vector<std::string>{"\xC1\x06\x01"});
  const std::string coins = run.Shot("coins.bmp"), chosen = run.Shot("chosen.bmp");
  ASSERT_GT(coins.size(), 800u * 600u * 3u);
  // The list (250, 80, 312 x 263) stands on "lote02" and closes on the
  // choice; the coins the server sent at the entry pay for two of the first
  // prize, asked in the count dialog.
  EXPECT_GT(ChangedPixels(coins, chosen, 250, 80, 312, 263), 5000) << "the list closed";
  EXPECT_EQ(Bodies(run.server.Requests(), 49, 197),
            std::vector<std::string>{std::string("\x31\xC5\x01\x00\x02\x00", 6)});
}

}  // namespace
