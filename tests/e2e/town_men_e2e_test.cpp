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

// The sample sprites draw a figure standing on its point; nothing of the
// sample town's ground has the figures' dark hair and outlines, and
// nothing where the leaving man stood has his red shirt. A man's labels
// cover part of him, so a figure counts from kFigureShown pixels.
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
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 330, [&] {
    // Once the town has been seen, one man leaves it.
    if (!leaveSent && std::filesystem::exists(dir.path() / "town.bmp")) {
      leaveSent = true;
      server.SendPopulationLeave();
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string left = ReadAll(dir.path() / "left.bmp");
  ASSERT_GT(town.size(), 800u * 600u * 3u);
  ASSERT_GT(left.size(), 800u * 600u * 3u);

  // The view's origin puts the own man's entry point at the screen centre.
  const int originX = testserver::kTownEntry.X - 400, originY = testserver::kTownEntry.Y - 300;
  EXPECT_GT(ManBoxPixels(town, 400, 300, HairAndOutline), kFigureShown)
      << "the own man in the centre";
  for (const testserver::TownMan& m : testserver::TownPopulation()) {
    const int x = m.Point.X - originX, y = m.Point.Y - originY;
    // The men under the chat log's lines are not looked at.
    if (x < 280) continue;
    EXPECT_GT(ManBoxPixels(town, x, y, HairAndOutline), kFigureShown)
        << m.RoleId << " at his point";
    if (m.RoleId == testserver::kTownLeaverId)
      EXPECT_LT(ManBoxPixels(left, x, y, RedShirt), 10) << "gone after leaving";
    else
      EXPECT_GT(ManBoxPixels(left, x, y, HairAndOutline), kFigureShown)
          << m.RoleId << " still there";
  }
  // Where nobody stands, nothing is drawn.
  EXPECT_LT(ManBoxPixels(town, 760, 590, RedShirt), 10);
}

}  // namespace
