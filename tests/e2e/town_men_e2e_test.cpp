// The men in view of the real program, headless against the test server: a
// returning player enters the sample town, the view centres on his man and
// the men the server announces stand at their points; the one who leaves is
// gone from the next frames.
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

constexpr const char* kTownMenRoadAfterLogin =
    "4000 shot town.bmp\n"
    "6000 shot left.bmp\n"
    "6100 close\n";

// Pixels of the red robe of a sample figure standing at screen (x, y); the
// sample sprites draw the figure up to 150 pixels above its point. Nothing
// of the sample town's ground is that red. The man's labels cover part of
// the robe, so a figure counts from kFigureShown pixels.
int FigurePixels(const std::string& bmp, int x, int y) {
  int n = 0;
  for (int yy = y - 150; yy < y - 40; ++yy)
    for (int xx = x - 20; xx < x + 20; ++xx) {
      if (xx < 0 || yy < 0 || xx >= 800 || yy >= 600) continue;
      const Rgb p = BmpPixel(bmp, xx, yy);
      n += p.r > 100 && p.g < 60 && p.b < 60;
    }
  return n;
}

constexpr int kFigureShown = 150;

TEST(TownMenE2E, TheViewCentresOnTheOwnManAmongTheAnnouncedMen) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTownMenRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;  // every man stays at his announced point
  ASSERT_TRUE(server.Start(0));
  bool leaveSent = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 330, [&] {
    // Once the town has been seen, one man leaves it.
    if (!leaveSent && std::filesystem::exists(dir.path() / "town.bmp")) {
      leaveSent = true;
      server.SendPopulationLeave();
    }
  });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string left = ReadAll(dir.path() / "left.bmp");
  ASSERT_GT(town.size(), 800u * 600u * 3u);
  ASSERT_GT(left.size(), 800u * 600u * 3u);

  // The view's origin puts the own man's entry point at the screen centre.
  const int originX = testserver::kTownEntry.X - 400, originY = testserver::kTownEntry.Y - 300;
  EXPECT_GT(FigurePixels(town, 400, 300), kFigureShown) << "the own man in the centre";
  for (const testserver::TownMan& m : testserver::TownPopulation()) {
    const int x = m.Point.X - originX, y = m.Point.Y - originY;
    // The men under the chat log's lines are not looked at.
    if (x < 280) continue;
    EXPECT_GT(FigurePixels(town, x, y), kFigureShown) << m.RoleId << " at his point";
    if (m.RoleId == testserver::kTownLeaverId)
      EXPECT_LT(FigurePixels(left, x, y), 10) << "gone after leaving";
    else
      EXPECT_GT(FigurePixels(left, x, y), kFigureShown) << m.RoleId << " still there";
  }
  // Where nobody stands, nothing is drawn.
  EXPECT_LT(FigurePixels(town, 760, 590), 10);
}

}  // namespace
