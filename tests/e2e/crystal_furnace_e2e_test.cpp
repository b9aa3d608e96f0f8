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
      "3000 move 740 52\n"
      "3050 click 740 52\n"
      "3200 move 700 560\n"
      "3500 move 778 150\n"
      "3550 click 778 150\n"
      "4000 shot start.bmp\n"
      "4500 move 350 172\n"
      "4550 click 350 172\n"
      "4900 move 446 334\n"
      "5000 click 446 334\n"
      "5300 click 446 334\n"
      "5600 click 446 334\n"
      "5900 click 446 334\n"
      "6200 click 446 334\n"
      "6500 click 446 334\n"
      "6800 click 446 334\n"
      "7100 click 446 334\n"
      "7400 click 446 334\n"
      "7700 click 446 334\n"
      "8000 click 446 334\n"
      "8300 click 446 334\n"
      "8600 click 446 334\n"
      "8900 click 446 334\n"
      "9200 click 446 334\n"
      "9500 click 446 334\n"
      "9800 click 446 334\n"
      "10100 click 446 334\n"
      "10400 click 446 334\n"
      "10700 click 446 334\n"
      "11200 move 249 322\n"
      "11250 click 249 322 3\n"
      "11400 move 700 560\n"
      "11900 shot window.bmp\n"
      "12100 move 292 138\n"
      "12150 click 292 138\n"
      "12400 move 382 302\n"
      "12500 click 382 302\n"
      "12800 click 382 302\n"
      "13100 click 382 302\n"
      "13400 click 382 302\n"
      "13700 click 382 302\n"
      "14000 click 382 302\n"
      "14300 click 382 302\n"
      "14600 click 382 302\n"
      "14900 click 382 302\n"
      "15200 click 382 302\n"
      "15500 click 382 302\n"
      "15800 click 382 302\n"
      "16100 click 382 302\n"
      "16400 click 382 302\n"
      "16700 click 382 302\n"
      "17000 click 382 302\n"
      "17300 click 382 302\n"
      "17600 click 382 302\n"
      "17900 click 382 302\n"
      "18200 click 382 302\n"
      "18500 click 382 302\n"
      "18800 click 382 302\n"
      "19200 move 382 163\n"
      "19300 click 382 163\n"
      "19700 click 382 163\n"
      "20100 click 382 163\n"
      "20500 move 346 170\n"
      "20550 down 346 170\n"
      "20600 move 400 220\n"
      "20650 move 443 257\n"
      "20700 up 443 257\n"
      "21000 move 346 210\n"
      "21050 down 346 210\n"
      "21100 move 450 240\n"
      "21150 move 516 257\n"
      "21200 up 516 257\n"
      "21500 move 700 560\n"
      "21800 shot loaded.bmp\n"
      "21900 move 516 372\n"
      "21950 click 516 372\n"
      "22200 move 700 560\n"
      "23500 shot fire.bmp\n"
      "25000 shot smoke.bmp\n"
      "27500 shot done.bmp\n"
      "27700 move 638 118\n"
      "27750 click 638 118\n"
      "28000 move 700 560\n"
      "28400 shot closed.bmp\n"
      "28800 move 778 150\n"
      "28850 click 778 150\n"
      "29100 move 700 560\n"
      "29600 shot end.bmp\n"
      "29800 close\n";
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
