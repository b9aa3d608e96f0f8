// The item mall's shopping list and order in the real program, headless
// against the test server: with a load above what he carries, the player
// opens the mall with the screen's mall button, turns to the gifts, buys
// one of the first gift into the list and orders it; the server's answer
// (50/95) comes after the mall has closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/service_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The mall button at (682, 27); the gifts' tab at (625, 89), the first
// gift's buy button at (422, 209); the order button at (73, 391).
constexpr const char* kCartRoad =
    "2500 shot start.bmp\n"
    "3000 move 682 27\n"
    "3050 click 682 27\n"
    "4000 move 625 89\n"
    "4050 click 625 89\n"
    "4300 move 700 560\n"
    "4500 shot gifts.bmp\n"
    "4600 move 422 209\n"
    "4650 click 422 209\n"
    "4900 text 1\n"
    "5000 key Return\n"
    "5200 move 700 560\n"
    "5400 shot cart.bmp\n"
    "5500 move 73 391\n"
    "5550 click 73 391\n"
    "5700 move 700 560\n"
    "6200 shot ordered.bmp\n"
    "6300 close\n";

TEST(MallCartE2E, AGiftGoesIntoTheListAndTheOrderIsAnswered) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kCartRoad;
  ASSERT_TRUE(server.Start(0));
  bool sent = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 330, [&] {
    if (sent || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    sent = true;
    server.SendServiceCue(testserver::TServiceCue::StrongRole);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // One 馒头 (31001), the first gift.
  EXPECT_EQ(Bodies(server.Requests(), 159, 0x33),
            std::vector<std::string>{std::string("\x9F\x33\x19\x79\x01\x00", 6)});
  const std::string gifts = ReadAll(dir.path() / "gifts.bmp");
  const std::string cart = ReadAll(dir.path() / "cart.bmp");
  const std::string ordered = ReadAll(dir.path() / "ordered.bmp");
  ASSERT_GT(cart.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(gifts, cart, 0, 300, 800, 300), 300) << "the list's line";
  EXPECT_GT(ChangedPixels(cart, ordered, 0, 0, 800, 600), 50000) << "the mall closed";
}

}  // namespace
