// The figurine stall and the assassins' event game in the real program,
// headless against the test server: the stall's event starts the hidden
// figurines over the town; the server's event message starts the assassins,
// which, left alone, strike, and the game reports its loss with the
// message's values.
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

// A step on the spot sets off its event.
constexpr const char* kFigurineRoadAfterLogin =
    "6000 click 400 300\n"
    "6500 shot figurines.bmp\n"
    "6600 close\n";

// The first press starts the run; the first assassin strikes within two
// seconds, the loss shows three more.
constexpr const char* kAssassinRoadAfterLogin =
    "6000 shot assassins-intro.bmp\n"
    "6100 move 700 560\n"
    "6200 click 700 560\n"
    "7000 shot assassins.bmp\n"
    "13500 shot assassins-over.bmp\n"
    "13600 close\n";

template <class Spot>
int RunRoadGame(const std::filesystem::path& dir, testserver::TestServer& server, const char* road,
                Spot spot) {
  std::ofstream(dir / "road.txt") << kReturningPlayerLogin << road;
  bool placed = false;
  return RunSteppedClientWithServer(dir, server, "road.txt", 700, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      spot();
    }
  });
}

bool RoadNear(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 24 && std::abs(c.g - g) <= 24 && std::abs(c.b - b) <= 24;
}

TEST(RoadGamesE2E, TheFigurineStallStartsTheHiddenFigurines) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  using D = sampledata::SampleTownRoadSpots;
  const int status = RunRoadGame(dir.path(), server, kFigurineRoadAfterLogin, [&] {
    server.SendSceneChange(3300, D::kFigurineX + 10, D::kFigurineY + 10, 4);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [](const auto& r) { return r.code == 138 && r.sub == 15; }),
            log.end());
  // The game area's left edge: black beside the level picture's market.
  const std::string shot = ReadAll(dir.path() / "figurines.bmp");
  EXPECT_TRUE(RoadNear(BmpPixel(shot, 40, 300), 0, 0, 0));
  const Rgb market = BmpPixel(shot, 86, 470);
  EXPECT_FALSE(RoadNear(market, 0, 0, 0)) << market.r << "," << market.g << "," << market.b;
}

TEST(RoadGamesE2E, TheEventMessageStartsTheAssassinsWhoseLossIsReportedWithItsValues) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  // 2 + 6 is 0 modulo 4: game 61, the assassins.
  const int status = RunRoadGame(dir.path(), server, kAssassinRoadAfterLogin,
                                 [&] { server.SendEventGame(0x1234, 2, 6); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);

  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  const auto report =
      std::find_if(log.begin(), log.end(), [](const auto& r) { return r.code == '1'; });
  ASSERT_NE(report, log.end());
  EXPECT_EQ(report->body, std::string("1|\x34\x12\x02\x00\x06\x00\x01", 9));
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& r) { return r.code == 138; }), 0)
      << "an event game sends neither start nor end";
  // The road's sky over the running swordsman, then the town again.
  const Rgb sky = BmpPixel(ReadAll(dir.path() / "assassins.bmp"), 700, 100);
  EXPECT_TRUE(RoadNear(sky, 120, 150, 200)) << sky.r << "," << sky.g << "," << sky.b;
  const Rgb after = BmpPixel(ReadAll(dir.path() / "assassins-over.bmp"), 700, 100);
  EXPECT_FALSE(RoadNear(after, 120, 150, 200));
}

}  // namespace
