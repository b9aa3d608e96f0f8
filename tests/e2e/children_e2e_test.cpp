// Children in the real program, headless against the test server: the
// town's child list shows a boy beside the man east of the well, and the
// returning player's son stands beside him and follows his walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The click lands on map point (580, 620) while the view's origin is
// (300, 310): the father walks round the hedge in legs, and his son walks
// to a point beside the end of each.
constexpr const char* kChildrenRoad =
    "3000 shot children.bmp\n"
    "3100 click 280 310\n"
    "7000 shot followed.bmp\n"
    "7100 close\n";

TEST(ChildrenE2E, ChildrenStandBesideTheirParentsAndTheOwnSonFollows) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kChildrenRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  // The men stay at their announced points.
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 360), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string before = ReadAll(dir.path() / "children.bmp");
  const std::string after = ReadAll(dir.path() / "followed.bmp");
  ASSERT_GT(after.size(), 800u * 600u * 3u);
  ASSERT_GT(before.size(), 800u * 600u * 3u);

  // Dark hair and outlines in a box or a band of rows.
  auto figure = [](const std::string& bmp, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += HairAndOutline(BmpPixel(bmp, x, y));
    return n;
  };
  // At the entry (700, 610), in the view's centre, the son stands on the
  // first free point for facing 4 around his record's point: the one up
  // and to the right, (806, 640), south-east of his father.
  const int sonX = testserver::kTownOwnChildPoint.X + 42 - 300,
            sonY = testserver::kTownOwnChildPoint.Y - 21 - 310;
  EXPECT_GT(ManBoxPixels(before, sonX, sonY, HairAndOutline), 200) << "the son beside his father";
  // After the walk to (580, 620) the view has moved by (-120, +10): the
  // son's first spot is empty, and he stands just below his father, whose
  // figure alone leaves the rows under it clear.
  EXPECT_LT(ManBoxPixels(after, sonX + 120, sonY - 10, HairAndOutline), 50)
      << "the son left his first spot";
  EXPECT_GT(figure(after, 380, 420, 305, 335), figure(before, 380, 420, 305, 335) + 50)
      << "the son walked after his father";
}

}  // namespace
