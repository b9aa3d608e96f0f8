// Scene entry in the real program, headless against the test server: after
// login the returning player stands in the sample town, whose ground fills
// the screen in the light of the game hour; a scene message from the server
// moves him into the inn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/sample_data.h"
#include "testserver/population.h"
#include "testserver/testserver.h"
#include "tests/support/client_run.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace testsupport;

constexpr const char* kSceneRoadAfterLogin =
    "4000 shot town.bmp\n"
    "6000 shot inn.bmp\n"
    "6100 close\n";

// Pixels of a patch that are not black.
int Lit(const std::string& bmp, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      n += p.r + p.g + p.b > 24;
    }
  return n;
}

TEST(SceneEntryE2E, ThePlayerStandsInTheTownAndASceneMessageTakesHimIntoTheInn) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSceneRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  bool moved = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 330, [&] {
    // Once the town has been seen, the server moves the role into the inn.
    if (!moved && std::filesystem::exists(dir.path() / "town.bmp")) {
      moved = true;
      server.SendSceneChange(3309, 400, 300, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string inn = ReadAll(dir.path() / "inn.bmp");
  ASSERT_GT(town.size(), 800u * 600u * 3u);
  ASSERT_GT(inn.size(), 800u * 600u * 3u);
  // The town's ground covers the screen right of the chat log, top to
  // bottom: nothing of it is black.
  EXPECT_GT(Lit(town, 520, 20, 260, 560), 260 * 560 * 95 / 100) << "the town's ground";
  // The inn is another scene: its ground replaces the town's.
  EXPECT_GT(ChangedPixels(town, inn, 520, 20, 260, 560), 260 * 560 / 2) << "the inn, not the town";
  EXPECT_GT(Lit(inn, 300, 200, 200, 200), 200 * 200 * 9 / 10) << "the inn's floor";
}

}  // namespace
