// The portable crystal furnace in the real program, headless against the
// test server: with the inventory open the server hands over five of each
// required material and five furnaces, which end bag 3; the inventory's
// down arrow brings the furnaces to the last row, and a furnace's right
// click opens the furnace window. Its bag grid, turned to bag 3, scrolled
// to the end and three rows back, holds a material of each kind in its
// last column; both are dragged onto their slots and the start button
// asks to begin (158/77). Five seconds of fire and smoke later the furnace
// reports the two materials and an empty third slot (158/78). The same
// clicks are the demo's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/devices.h"
#include "testserver/testserver.h"

namespace crystal_furnace_e2e {

using namespace testsupport;

std::string CrystalFurnaceRoad() {
  // The demo's clicks, 1658000 ms earlier.
  return
      "3000 move 778 150\n"
      "3050 click 778 150\n"
      "3500 shot start.bmp\n"
      "4000 move 350 172\n"
      "4050 click 350 172\n"
      "4400 move 446 334\n"
      "4500 click 446 334\n"
      "4800 click 446 334\n"
      "5100 click 446 334\n"
      "5400 click 446 334\n"
      "5700 click 446 334\n"
      "6000 click 446 334\n"
      "6300 click 446 334\n"
      "6600 click 446 334\n"
      "6900 click 446 334\n"
      "7200 click 446 334\n"
      "7500 click 446 334\n"
      "7800 click 446 334\n"
      "8100 click 446 334\n"
      "8400 click 446 334\n"
      "8700 click 446 334\n"
      "9000 click 446 334\n"
      "9300 click 446 334\n"
      "9600 click 446 334\n"
      "9900 click 446 334\n"
      "10200 click 446 334\n"
      "10700 move 249 322\n"
      "10750 click 249 322 3\n"
      "10900 move 700 560\n"
      "11400 shot window.bmp\n"
      "11600 move 292 138\n"
      "11650 click 292 138\n"
      "11900 move 382 302\n"
      "12000 click 382 302\n"
      "12300 click 382 302\n"
      "12600 click 382 302\n"
      "12900 click 382 302\n"
      "13200 click 382 302\n"
      "13500 click 382 302\n"
      "13800 click 382 302\n"
      "14100 click 382 302\n"
      "14400 click 382 302\n"
      "14700 click 382 302\n"
      "15000 click 382 302\n"
      "15300 click 382 302\n"
      "15600 click 382 302\n"
      "15900 click 382 302\n"
      "16200 click 382 302\n"
      "16500 click 382 302\n"
      "16800 click 382 302\n"
      "17100 click 382 302\n"
      "17400 click 382 302\n"
      "17700 click 382 302\n"
      "18000 click 382 302\n"
      "18300 click 382 302\n"
      "18700 move 382 163\n"
      "18800 click 382 163\n"
      "19200 click 382 163\n"
      "19600 click 382 163\n"
      "20000 move 346 170\n"
      "20050 down 346 170\n"
      "20100 move 400 220\n"
      "20150 move 443 257\n"
      "20200 up 443 257\n"
      "20500 move 346 210\n"
      "20550 down 346 210\n"
      "20600 move 450 240\n"
      "20650 move 516 257\n"
      "20700 up 516 257\n"
      "21000 move 700 560\n"
      "21300 shot loaded.bmp\n"
      "21400 move 516 372\n"
      "21450 click 516 372\n"
      "21700 move 700 560\n"
      "23000 shot fire.bmp\n"
      "24500 shot smoke.bmp\n"
      "27000 shot done.bmp\n"
      "27200 move 638 118\n"
      "27250 click 638 118\n"
      "27500 move 700 560\n"
      "27900 shot closed.bmp\n"
      "28300 move 778 150\n"
      "28350 click 778 150\n"
      "28600 move 700 560\n"
      "29100 shot end.bmp\n"
      "29300 close\n";
}

// The fire strip's coal bed, 85 rows into its frame at screen (460, 310).
bool Coal(const Rgb& c) {
  return std::abs(c.r - 120) <= 12 && std::abs(c.g - 40) <= 12 && std::abs(c.b - 20) <= 12;
}

TEST(CrystalFurnaceE2E, TwoMaterialsDraggedFromTheFurnacesBagGridRunTheFireAndAreReported) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << CrystalFurnaceRoad();
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  testserver::TDeviceShotCues cues;
  cues.Parse("--crystal-furnace-on-shot", (dir.path() / "start.bmp").string().c_str());
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1500, [&] {
    for (testserver::TDeviceCue cue : cues.Due())
      for (const auto& [code, body] : testserver::DeviceCueMessages(cue))
        server.SendToClient(code, body);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const std::vector<std::string> sent = Bodies(server.Requests(), 158, 77);
  const std::vector<std::string> reported = Bodies(server.Requests(), 158, 78);
  ASSERT_EQ(sent.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(sent[0], std::string("\x9E\x4D", 2));
  ASSERT_EQ(reported.size(), 1u) << RoadTrace(dir.path(), server);
  // 36031, 36051 and nothing in the third slot.
  EXPECT_EQ(reported[0], std::string("\x9E\x4E\xBF\x8C\xD3\x8C\x00\x00", 8));
  const std::string fire = ReadAll(dir.path() / "fire.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  ASSERT_FALSE(fire.empty());
  ASSERT_FALSE(closed.empty());
  EXPECT_TRUE(Coal(BmpPixel(fire, 460 + 60, 310 + 85)));
  EXPECT_FALSE(Coal(BmpPixel(closed, 460 + 60, 310 + 85)));
}

}  // namespace crystal_furnace_e2e
