// The town blacksmith's stall in the real program, headless against the
// test server, as a player already in the game meets it: the server moves
// him to the town's entry, the blacksmith's sign with his line stands over
// the blacksmith and his pine wood lies on the ground; a click on the wood
// opens the buyer's dialog and one unit is bought. And the portable stall
// item, put first in its bag by the server, opens the portable stall and
// its money window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/service_answers.h"
#include "testserver/stall_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// With the player at the town's entry the blacksmith's first good lies at
// (212, 292) of the screen, his sign at (300, 95); the buyer's dialog's
// OK at (388, 445).
constexpr const char* kBuyRoad =
    "2500 shot start.bmp\n"
    "3800 move 700 560\n"
    "3900 shot map.bmp\n"
    "4000 move 212 292\n"
    "4100 click 212 292\n"
    "4700 shot buyer.bmp\n"
    "4800 text 1\n"
    "4900 move 388 445\n"
    "5000 click 388 445\n"
    "5200 move 700 560\n"
    "5700 shot bought.bmp\n"
    "5800 close\n";

TEST(StallKeeperE2E, ThePlayerMovedToTheTownsEntrySeesTheBlacksmithsStallAndBuysOneUnit) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBuyRoad;
  ASSERT_TRUE(server.Start(0));
  bool sent = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 320, [&] {
    if (sent || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    sent = true;
    server.SendStallsAt(testserver::kTownEntry);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // One unit of the first good, from the blacksmith.
  std::string buy = std::string("\xA0\x1B", 2);
  const int32_t keeper = testserver::kStallKeeperId;
  for (int i = 0; i < 4; ++i) buy += static_cast<char>((keeper >> (8 * i)) & 0xFF);
  buy += std::string("\x01\x01\x00", 3);
  EXPECT_EQ(Bodies(server.Requests(), 160, 27), std::vector<std::string>{buy});

  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string map = ReadAll(dir.path() / "map.bmp");
  const std::string buyer = ReadAll(dir.path() / "buyer.bmp");
  const std::string bought = ReadAll(dir.path() / "bought.bmp");
  ASSERT_GT(map.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, map, 300, 95, 120, 30), 1500) << "the blacksmith's sign";
  EXPECT_GT(ChangedPixels(map, buyer, 320, 80, 270, 360), 30000) << "the buyer's dialog";
  EXPECT_GT(ChangedPixels(buyer, bought, 320, 80, 270, 360), 30000) << "closed by the purchase";
}

// The server's role data puts the portable stall item in bag 4's first
// cell (the inventory's tab at (406, 179), the cell at (249, 211)); used,
// it opens the portable stock window, whose "提领金钱" (230, 420) opens the
// money window at (300, 200); its Cancel (412, 302) and the stock window's
// close button (675, 80) close both.
constexpr const char* kPortableRoad =
    "2500 shot start.bmp\n"
    "3500 move 778 150\n"
    "3550 click 778 150\n"
    "3800 move 406 179\n"
    "3850 click 406 179\n"
    "4300 move 249 211\n"
    "4350 click 249 211 3\n"
    "4900 shot stall.bmp\n"
    "5000 move 260 428\n"
    "5050 click 260 428\n"
    "5400 text 100\n"
    "5500 move 700 560\n"
    "5700 shot money.bmp\n"
    "5800 move 436 312\n"
    "5850 click 436 312\n"
    "6100 move 683 88\n"
    "6150 click 683 88\n"
    "6400 move 700 560\n"
    "6600 shot closed.bmp\n"
    "6700 close\n";

TEST(StallKeeperE2E, ThePortableStallItemPutFirstInItsBagOpensTheStallAndItsMoneyWindow) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPortableRoad;
  ASSERT_TRUE(server.Start(0));
  bool sent = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 360, [&] {
    if (sent || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    sent = true;
    server.SendServiceCue(testserver::TServiceCue::PortableStall);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string stall = ReadAll(dir.path() / "stall.bmp");
  const std::string money = ReadAll(dir.path() / "money.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  ASSERT_GT(money.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, stall, 200, 70, 500, 379), 500 * 379 / 3) << "stock window";
  EXPECT_GT(ChangedPixels(stall, money, 300, 200, 194, 133), 194 * 133 / 2) << "money window";
  EXPECT_GT(ChangedPixels(money, closed, 200, 70, 500, 379), 500 * 379 / 3) << "both closed";
}

}  // namespace
