// The lottery counter and the river raft in the real program, headless
// against the test server: the counter's event opens the ticket, the
// numbers are typed and handed in, and the server takes the price and
// answers with the purse; the raft's event starts the river crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The ticket's fields take the focus in turn with Tab; OK lies at (39, 70)
// of the window at (350, 150).
constexpr const char* kTicketRoadAfterLogin =
    "6000 text 7\n"
    "6100 key Tab\n"
    "6200 text 12\n"
    "6300 key Tab\n"
    "6400 text 31\n"
    "6500 shot ticket.bmp\n"
    "6600 move 394 225\n"
    "6700 click 394 225\n"
    "7200 shot handed-in.bmp\n"
    "7300 close\n";

constexpr const char* kRaftRoadAfterLogin =
    "6000 click 400 300\n"
    "6500 shot raft.bmp\n"
    "6600 close\n";

bool NearColour(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 24 && std::abs(c.g - g) <= 24 && std::abs(c.b - b) <= 24;
}

template <class Spot>
int RunOnSpot(const std::filesystem::path& dir, testserver::TestServer& server, const char* road,
              Spot spot) {
  std::ofstream(dir / "road.txt") << kReturningPlayerLogin << road;
  bool placed = false;
  return RunSteppedClientWithServer(dir, server, "road.txt", 360, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      spot();
    }
  });
}

TEST(LotteryAndRiverE2E, TheCounterOpensTheTicketWhoseNumbersArePaidForAtTheServer) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  using V = sampledata::SampleTownRiverSpots;
  const int status = RunOnSpot(dir.path(), server, kTicketRoadAfterLogin, [&] {
    server.SendSceneChange(3300, V::kLotteryX + 10, V::kLotteryY + 10, 4);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  const auto tickets =
      std::count_if(log.begin(), log.end(), [](const auto& r) { return r.code == 132; });
  EXPECT_EQ(tickets, 1);
  const auto it = std::find_if(log.begin(), log.end(), [](const auto& r) { return r.code == 132; });
  ASSERT_NE(it, log.end());
  EXPECT_EQ(it->body, std::string("\x84\x07\x0c\x1f", 4));
  // The ticket on the screen, then gone once handed in.
  const Rgb ticket = BmpPixel(ReadAll(dir.path() / "ticket.bmp"), 355, 245);
  EXPECT_TRUE(NearColour(ticket, 120, 70, 40)) << ticket.r << "," << ticket.g << "," << ticket.b;
  const Rgb after = BmpPixel(ReadAll(dir.path() / "handed-in.bmp"), 355, 245);
  EXPECT_FALSE(NearColour(after, 120, 70, 40));
}

TEST(LotteryAndRiverE2E, TheRaftStartsTheRiverCrossing) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  using V = sampledata::SampleTownRiverSpots;
  const int status = RunOnSpot(dir.path(), server, kRaftRoadAfterLogin, [&] {
    server.SendSceneChange(3300, V::kRaftX + 10, V::kRaftY + 10, 4);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [](const auto& r) { return r.code == 138 && r.sub == 15; }),
            log.end());
  // The river under the raft's people, drawn in place of the town.
  const Rgb water = BmpPixel(ReadAll(dir.path() / "raft.bmp"), 450, 300);
  EXPECT_TRUE(NearColour(water, 40, 90, 170)) << water.r << "," << water.g << "," << water.b;
}

}  // namespace
