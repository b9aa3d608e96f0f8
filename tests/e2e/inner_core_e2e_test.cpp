// The inner core in the real program, headless against the test server:
// with the inventory open the server hands over nine five-element pills,
// which end bag 3; its down arrow brings them to the last row, whose first
// cell's pill, right-clicked, opens the core's panel and asks for the
// status (49, 0xAF, 2). The server's status fills the panel; its store
// button asks how many learning points to store, 100 typed are sent (49,
// 0xAF, 4); its gather button asks to gather the force (49, 0xAF, 5) and
// closes the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/devices.h"
#include "testserver/testserver.h"

namespace inner_core_e2e {

using namespace testsupport;

std::string InnerCoreRoad() {
  std::string road =
      "3000 move 778 150\n"
      "3050 click 778 150\n"   // the inventory
      "3500 shot start.bmp\n"  // the server's cue: the pills
      "4000 move 350 172\n"
      "4050 click 350 172\n"  // bag 3
      "4400 move 446 334\n";  // its down arrow, to the bag's end
  for (int t = 4500; t <= 6400; t += 100) road += std::to_string(t) + " click 446 334\n";
  road +=
      "6600 move 249 322\n"
      "6650 click 249 322 3\n"  // a pill: the panel and the status query
      "6800 move 700 560\n"
      "7400 shot panel.bmp\n"
      "7500 move 350 409\n"
      "7550 click 350 409\n"  // store: how many learning points
      "7700 move 700 560\n"
      "8000 text 100\n"
      "8100 key Return\n"
      "8700 move 447 409\n"
      "8750 click 447 409\n"  // gather the force
      "8900 move 700 560\n"
      "9400 shot closed.bmp\n"
      "9500 close\n";
  return road;
}

// The panel's background and the pill's well in it.
bool Panel(const Rgb& c) {
  return std::abs(c.r - 57) <= 12 && std::abs(c.g - 40) <= 12 && std::abs(c.b - 66) <= 12;
}

TEST(InnerCoreE2E, APillOpensTheCoreWithTheServersStatusWhoseButtonsStoreAndGather) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << InnerCoreRoad();
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  testserver::TDeviceShotCues cues;
  cues.Parse("--inner-core-on-shot", (dir.path() / "start.bmp").string().c_str());
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 700, [&] {
    for (testserver::TDeviceCue cue : cues.Due())
      for (const auto& [code, body] : testserver::DeviceCueMessages(cue))
        server.SendToClient(code, body);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const std::vector<std::string> asked = Bodies(server.Requests(), 49, 0xAF);
  ASSERT_GE(asked.size(), 3u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(asked[0].substr(0, 3), std::string("\x31\xAF\x02", 3));
  EXPECT_EQ(asked[1].substr(0, 5), std::string("\x31\xAF\x04\x64\x00", 5));
  EXPECT_EQ(asked[2].substr(0, 3), std::string("\x31\xAF\x05", 3));
  const std::string panel = ReadAll(dir.path() / "panel.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  ASSERT_FALSE(panel.empty());
  ASSERT_FALSE(closed.empty());
  // The panel at (199, 190): its background right of the status lines.
  EXPECT_TRUE(Panel(BmpPixel(panel, 199 + 380, 190 + 180)));
  EXPECT_FALSE(Panel(BmpPixel(closed, 199 + 380, 190 + 180)));
}

}  // namespace inner_core_e2e
