// A chest bursting in the real program, headless against the test server:
// the twelve items fly out of the own role's point and end on the ground,
// where they lie still like any listed item.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/burst.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr int kOriginX = testserver::kTownEntry.X - 400;
constexpr int kOriginY = testserver::kTownEntry.Y - 300;

TEST(BurstE2E, TheItemsFlyOutAndEndOnTheGround) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  // Frames that lag the wall clock (a slow start under load) catch up at
  // full speed, faster than the server's thread may run: the road waits for
  // the entry (the scene-ready request answered) before the town's shot, and
  // for the burst to be sent before the shot of the flight.
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "900 wait server-answered-114\n"
                                            "4000 shot town.bmp\n"
                                            "4020 wait burst-sent\n"
                                            "4300 shot flying.bmp\n"
                                            "11000 shot landed.bmp\n"
                                            "11600 shot later.bmp\n"
                                            "11700 close\n";

  testserver::TestServer server(testserver::Scenario::Accounts);
  // No townsmen: their talk and the leaver come on the server's own clock
  // and would draw over the landing points between the last two shots.
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  bool burst = false;
  // The flights run on the game's clock: every clock is stepped by the
  // frames, so the landing shot still comes after the last landing. The
  // close ends the road; the frame count only bounds the frames spent at
  // the waits.
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3000, [&] {
    if (!burst && std::filesystem::exists(dir.path() / "town.bmp")) {
      burst = true;
      server.SendToClient(169, testserver::TownBurstBody());
      std::ofstream(dir.path() / "burst-sent");
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string flying = ReadAll(dir.path() / "flying.bmp");
  const std::string landed = ReadAll(dir.path() / "landed.bmp");
  const std::string later = ReadAll(dir.path() / "later.bmp");
  ASSERT_GT(later.size(), 800u * 600u * 3u);
  // Something moved near the own man while the items flew (the burst comes
  // once the first shot is on disk; the flights take at most 3.4 s).
  EXPECT_GT(ChangedPixels(town, flying, 250, 150, 300, 300), 100) << RoadTrace(dir.path(), server);
  // Every item that flew lies at its landing point and no longer moves.
  int lying = 0;
  std::string seen;
  for (const testserver::BurstItem& b : testserver::TownBurstItems()) {
    const int x = b.X - kOriginX - 13, y = b.Y - kOriginY - 13;
    // The town's lanterns and the men's state icons flicker over some of
    // the landing points; a still flying item would change far more.
    if (ChangedPixels(town, landed, x, y, 27, 27) > 100 &&
        ChangedPixels(landed, later, x, y, 27, 27) < 60)
      ++lying;
    seen += " " + std::to_string(ChangedPixels(town, landed, x, y, 27, 27)) + "/" +
            std::to_string(ChangedPixels(landed, later, x, y, 27, 27));
  }
  EXPECT_GE(lying, 9) << "changed since the town / since landing:" << seen;
}

}  // namespace
