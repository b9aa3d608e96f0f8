// The treasure wheel as the demo meets it, in the real program, headless
// against the test server: the server offers the sample box's eighteen
// prizes (50/115) and the wheel opens; its second button spins the light
// (49 0x31 0x9A) to the server's prize (50/116); the take button closes the
// wheel (0x31 0x9C), the server's ranking (50/120) opens, and its close
// button shuts it, leaving the town as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/chance_games.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The wheel fills the screen from (0, 0): its second button at (356, 360),
// the take button below it at (356, 410). The ranking lies at (280, 40),
// its close button at (740, 53).
const std::string kBoxWheelRoad =
    "6000 shot wheel.bmp\n"
    "6100 move 356 360\n"
    "6150 click 356 360\n"
    "8000 shot spinning.bmp\n"
    "19000 shot won.bmp\n"
    "19100 move 356 410\n"
    "19150 click 356 410\n"
    "19900 shot ranking.bmp\n"
    "20000 move 740 53\n"
    "20050 click 740 53\n"
    "20300 move 700 560\n"
    "20700 shot closed.bmp\n"
    "20800 close\n";

TEST(BoxWheelE2E, TheOfferedWheelSpinsToTheServersPrizeAndClosesWithItsRanking) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBoxWheelRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool offered = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1300, [&] {
    if (!offered && SceneReady(server)) {
      offered = true;
      testserver::SendChanceCue(server, testserver::TChanceCue::BoxWheel);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  std::vector<std::string> shots;
  for (const char* name : {"wheel.bmp", "spinning.bmp", "won.bmp", "ranking.bmp", "closed.bmp"}) {
    shots.push_back(ReadAll(dir.path() / name));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << name;
  }
  const std::string &wheel = shots[0], &ranking = shots[3], &closed = shots[4];

  const std::vector<std::string> chance = Bodies(server.Requests(), 49);
  const auto index = [&](const std::string& body) {
    for (size_t i = 0; i < chance.size(); ++i)
      if (chance[i] == body) return static_cast<int>(i);
    return -1;
  };
  const int spin = index("\x31\x9a"), take = index("\x31\x9c");
  ASSERT_GE(spin, 0) << "the second button";
  EXPECT_GT(take, spin) << "the take button";

  EXPECT_GT(ChangedPixels(wheel, closed, 0, 0, 720, 600), 720 * 600 / 3) << "the wheel closed";
  EXPECT_GT(ChangedPixels(ranking, closed, 290, 50, 480, 430), 480 * 430 / 3)
      << "the ranking closed";
}

}  // namespace
