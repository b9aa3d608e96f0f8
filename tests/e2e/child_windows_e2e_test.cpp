// The own child's windows in the real program, headless against the test
// server: the returning player right-clicks his son, who stands beside him
// at the entry, and picks "装备物品" in the command menu; on the equipment
// page a right click on the son's sabre asks the server to put it on, and
// the server's answer moves it into the weapon cell. Then "放置物品" puts
// one of the player's items on the son.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The son stands at (506, 330) on the screen (his feet); his figure rises
// from some 40 pixels above them, and the click takes its middle. The menu's commands: "装备物品" at (370, 215),
// "放置物品" at (370, 365); the equipment page's first cell at (338, 211),
// the item page's first bag cell at
// (199, 193), its confirm button at (307, 398).
constexpr const char* kChildWindowsRoad =
    "3000 move 506 241\n"
    "3100 click 506 241 3\n"
    "3600 shot child-menu.bmp\n"
    "3700 move 370 215\n"
    "3750 click 370 215\n"
    "4200 shot child-equipment.bmp\n"
    "4300 move 338 211\n"
    "4350 click 338 211 3\n"
    "5400 shot child-equipped.bmp\n"
    "5500 move 683 105\n"
    "5550 click 683 105\n"
    "6000 move 506 241\n"
    "6100 click 506 241 3\n"
    "6600 move 370 365\n"
    "6650 click 370 365\n"
    "7100 shot child-put.bmp\n"
    "7200 move 199 193\n"
    "7250 click 199 193 3\n"
    "7600 move 307 398\n"
    "7650 click 307 398\n"
    "8600 shot child-put-done.bmp\n"
    "8700 close\n";

TEST(ChildWindowsE2E, TheSonsMenuOpensHisEquipmentAndTheServersAnswerPutsTheSabreOn) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kChildWindowsRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 480), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // The equip request names the sabre and its weapon slot.
  const std::vector<std::string> childRequests = Bodies(server.Requests(), 164);
  ASSERT_FALSE(childRequests.empty());
  EXPECT_EQ(childRequests[0].substr(0, 2), std::string("\xA4\x0A"));
  EXPECT_EQ(static_cast<uint8_t>(childRequests[0][2]) |
                static_cast<uint8_t>(childRequests[0][3]) << 8,
            testserver::kTownOwnChildItem);
  ASSERT_GE(childRequests.size(), 2u);
  EXPECT_EQ(childRequests[1].substr(0, 2), std::string("\xA4\x08"));
  for (const char* shot : {"child-menu.bmp", "child-equipment.bmp", "child-equipped.bmp",
                           "child-put.bmp", "child-put-done.bmp"})
    EXPECT_GT(ReadAll(dir.path() / shot).size(), 800u * 600u * 3u) << shot;
  // The sabre goes to slot 6, whose cell stands at (567, 219) on the
  // screen: it shows the sabre once the answer came, not before.
  EXPECT_EQ(childRequests[0][7], 6);
  const std::string before = ReadAll(dir.path() / "child-equipment.bmp");
  const std::string after = ReadAll(dir.path() / "child-equipped.bmp");
  int changed = 0;
  for (int y = 221; y < 253; ++y)
    for (int x = 569; x < 601; ++x) {
      const Rgb a = BmpPixel(before, x, y), b = BmpPixel(after, x, y);
      changed += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  EXPECT_GT(changed, 100) << "the sabre in the weapon cell";
}

// The demo's block: once "start.bmp" is taken the server puts the father
// back at the town's entry with his son beside him, at (506, 330) on the
// screen, whose figure's middle is clicked. The status page opens and
// closes; the shot after it brings the nursery's children, whose window
// shows the first, then the second child.
constexpr const char* kChildGroundRoad =
    "3000 shot start.bmp\n"
    "4500 move 506 241\n"
    "4600 click 506 241 3\n"
    "5100 shot ground-menu.bmp\n"
    "5200 move 370 165\n"
    "5250 click 370 165\n"
    "5700 shot ground-status.bmp\n"
    "5800 move 683 105\n"
    "5850 click 683 105\n"
    "6200 shot ground-closed.bmp\n"
    "6800 shot nursery.bmp\n"
    "6900 move 352 402\n"
    "6950 click 352 402\n"
    "7400 shot nursery-next.bmp\n"
    "7500 move 662 87\n"
    "7550 click 662 87\n"
    "8000 shot nursery-closed.bmp\n"
    "8100 close\n";

TEST(ChildWindowsE2E, OnTheDemosGroundTheSonsMenuAndTheNurseryOpen) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kChildGroundRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.ChildWindowsAfterShot = (dir.path() / "start.bmp").string();
  server.NurseryAfterShot = (dir.path() / "ground-closed.bmp").string();
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 460,
                                [&] { server.StepChildWindows(); }),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  for (const char* shot : {"ground-menu.bmp", "ground-status.bmp", "nursery.bmp",
                           "nursery-next.bmp", "nursery-closed.bmp"})
    ASSERT_GT(ReadAll(dir.path() / shot).size(), 800u * 600u * 3u) << shot;
  // The menu's yellow title, the status page's first label, the nursery's
  // blue labels: each shows on its shot, and the nursery's is gone once it
  // closed.
  auto count = [&](const char* shot, int x0, int y0, int x1, int y1, bool (*is)(Rgb)) {
    const std::string bmp = ReadAll(dir.path() / shot);
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += is(BmpPixel(bmp, x, y));
    return n;
  };
  const auto yellow = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b < 60; };
  const auto blue = [](Rgb p) { return p.r < 40 && p.g < 40 && p.b > 200; };
  EXPECT_GT(count("ground-menu.bmp", 392, 102, 472, 122, yellow), 20) << "the menu's title";
  EXPECT_GT(count("ground-status.bmp", 455, 166, 500, 186, yellow), 20) << "the status labels";
  EXPECT_GT(count("nursery.bmp", 414, 130, 460, 150, blue), 20) << "the visiting window";
  EXPECT_LT(count("ground-closed.bmp", 455, 166, 500, 186, yellow), 5) << "the status page closed";
  EXPECT_LT(count("nursery-closed.bmp", 414, 130, 460, 150, blue), 5) << "closed";
}

}  // namespace
