// Housing in the real program, headless against the test server: on the
// sample village's land map the player's own empty lot 20 offers its
// choices; "build" opens the house-style window at the lot group's first
// style, the next arrow shows the next one and OK orders it built (158/2),
// which the server answers with the lot's update. In the house built there
// the command panel's house command opens the house window. Visiting the
// stall house on lot 21, a click on its selling stall brings the stall's
// goods (158/20, 188/24) in the visitor's window, and two goods clicked go
// into the cart and are bought; the house's cabinet opens (157/5, 187/5)
// with its contents (157/6, 187/6) and closes (157/14).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/tables/home_tables.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/home_layouts.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The land map's view puts lot 20 at (160, 350). The choice dialog at (300,
// 200): "build" on its second row at y 267. The style window at (120, 50):
// its next arrow at (665, 360), OK at (285, 400). The command panel opens
// from the system button at (778, 213); its second page's tab is at (311,
// 193) and the house command is that page's slot 29 (row 3, column 5).
// The house window's close button is at (598, 94). In the stall house the
// selling stall stands at (350, 280); the visitor's window at (135, 58)
// lists the goods on rows from y 137, 27 apart, and buys at (512, 432).
// The stall house's cabinet stands at (700, 240); its window's first big
// button is at (306, 378).
const std::string kHouseRoad =
    "3000 shot start.bmp\n"  // the server puts the player on the land map
    "4500 move 160 350\n"
    "4550 click 160 350\n"
    "5000 shot choice.bmp\n"
    "5100 move 320 267\n"
    "5150 click 320 267\n"
    "5600 shot styles.bmp\n"
    "5700 move 677 372\n"
    "5750 click 677 372\n"
    "6100 move 700 560\n"
    "6200 shot style8.bmp\n"
    "6300 move 313 415\n"
    "6350 click 313 415\n"
    "6900 move 700 560\n"
    "7000 shot built.bmp\n"  // the server takes the player into the house
    "8500 move 778 213\n"
    "8550 click 778 213\n"
    "8800 move 311 193\n"
    "8850 click 311 193\n"
    "9100 move 453 346\n"
    "9150 click 453 346\n"
    "9500 move 700 560\n"
    "9700 shot house-window.bmp\n"
    "9800 move 606 102\n"
    "9850 click 606 102\n"
    "10200 move 700 560\n"
    "10300 shot house-closed.bmp\n"  // the server takes the player to the stall house
    "12000 shot stall-house.bmp\n"
    "12100 move 350 280\n"
    "12150 click 350 280\n"  // the selling stall
    "12700 move 700 560\n"
    "12800 shot stall.bmp\n"
    "12900 move 300 145\n"
    "12950 click 300 145\n"  // the first goods
    "13200 move 300 199\n"
    "13250 click 300 199\n"  // the third
    "13500 move 700 560\n"
    "13600 shot cart.bmp\n"
    "13700 move 512 432\n"
    "13750 click 512 432\n"  // buy
    "14200 move 700 560\n"
    "14300 shot bought.bmp\n"
    "14400 move 700 240\n"
    "14450 click 700 240\n"  // the cabinet
    "15000 move 700 560\n"
    "15100 shot cabinet.bmp\n"
    "15200 move 306 378\n"
    "15250 click 306 378\n"  // its first button closes it
    "15600 move 700 560\n"
    "15700 shot cabinet-closed.bmp\n"
    "15800 close\n";

TEST(HousingE2E, ALotIsBuiltOnTheHouseWindowOpensAndAStallFillsAVisitorsCart) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kHouseRoad;
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ShotCues<testserver::THomeCue> cues(dir.path(),
                                      {{"start.bmp", testserver::THomeCue::BuildLot},
                                       {"built.bmp", testserver::THomeCue::EnterBuilt},
                                       {"house-closed.bmp", testserver::THomeCue::VisitStall}},
                                      [&](testserver::THomeCue c) { server.SendHomeCue(c); });
  const int status =
      RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] { cues.Poll(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const std::vector<std::string> builds = Bodies(server.Requests(), 158, 2);
  ASSERT_EQ(builds.size(), 1u);
  EXPECT_EQ(builds[0], std::string("\x9e\x02\x08\x52\x14\x08", 6)) << "map 21000, lot 20, style 8";
  EXPECT_EQ(Bodies(server.Requests(), 158, 20).size(), 1u) << "the stall opened";
  const std::vector<std::string> buys = Bodies(server.Requests(), 158, 23);
  ASSERT_EQ(buys.size(), 1u);
  // Entries 1 and 3: number, code, value, grade.
  EXPECT_EQ(buys[0], std::string("\x9e\x17\x01\x91\xe3\x00\x00\x00"
                                 "\x03\x8a\xac\x00\x00\x00",
                                 14));
  const std::string window = ReadAll(dir.path() / "house-window.bmp"),
                    closed = ReadAll(dir.path() / "house-closed.bmp"),
                    stall = ReadAll(dir.path() / "stall.bmp"),
                    cart = ReadAll(dir.path() / "cart.bmp"),
                    bought = ReadAll(dir.path() / "bought.bmp");
  ASSERT_GT(window.size(), 800u * 600u * 3u);
  // The house window (at (135, 58), 535 x 421) shows over the house and goes
  // with its close button.
  EXPECT_GT(ChangedPixels(closed, window, 200, 120, 400, 300), 20000) << "the house window";
  // The cart's first two places (at (583, 166)) fill; the purchase closes
  // the visitor's window.
  EXPECT_GT(ChangedPixels(stall, cart, 583, 166, 76, 36), 100) << "the cart";
  EXPECT_GT(ChangedPixels(cart, bought, 200, 120, 400, 300), 20000) << "the window closed";
  const std::string cabinet = ReadAll(dir.path() / "cabinet.bmp"),
                    cabinetClosed = ReadAll(dir.path() / "cabinet-closed.bmp");
  EXPECT_EQ(Bodies(server.Requests(), 157, 5).size(), 1u) << "the cabinet asked";
  EXPECT_EQ(Bodies(server.Requests(), 157, 6).size(), 1u) << "its contents asked";
  EXPECT_EQ(Bodies(server.Requests(), 157, 14).size(), 1u) << "closed";
  EXPECT_GT(ChangedPixels(bought, cabinet, 200, 120, 400, 300), 20000) << "the cabinet's window";
  EXPECT_GT(ChangedPixels(cabinet, cabinetClosed, 200, 120, 400, 300), 20000) << "and closed";
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
}

}  // namespace
