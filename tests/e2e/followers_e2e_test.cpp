// Followers in the real program, headless against the test server: the
// escort master of the sample town walks his route with his cart behind him
// and the flower girl with her hired guard; a man without followers has
// nobody beside him.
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

constexpr const char* kFollowersRoadAfterLogin =
    "7000 shot followers.bmp\n"
    "7100 close\n";

// The sample followers' robes (carts, escortees, guards): a warm orange
// that neither the town's ground nor the men's clothes have.
bool FollowerRobe(Rgb p) {
  return p.r > 170 && p.g > 95 && p.g < 145 && p.b < 80;
}

// Robe pixels in the band a man and his followers take on the screen around
// his route (from x0 to x1 at height y).
int RobePixels(const std::string& bmp, int x0, int x1, int y) {
  int n = 0;
  for (int yy = y - 130; yy < y - 10; ++yy)
    for (int xx = x0 - 60; xx < x1 + 60; ++xx)
      if (xx >= 0 && yy >= 0 && xx < 800 && yy < 600) n += FollowerRobe(BmpPixel(bmp, xx, yy));
  return n;
}

TEST(FollowersE2E, CartAndGuardWalkWithTheirMen) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kFollowersRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400, [] {});
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string shot = ReadAll(dir.path() / "followers.bmp");
  ASSERT_GT(shot.size(), 800u * 600u * 3u);

  const int originX = testserver::kTownEntry.X - 400, originY = testserver::kTownEntry.Y - 300;
  for (const testserver::TownMan& m : testserver::TownPopulation()) {
    int x0 = m.Point.X, x1 = m.Point.X, y = m.Point.Y;
    for (const testserver::TownPoint& p : m.Route) {
      x0 = std::min<int>(x0, p.X);
      x1 = std::max<int>(x1, p.X);
      y = std::max<int>(y, p.Y);
    }
    const int robes = RobePixels(shot, x0 - originX, x1 - originX, y - originY);
    if (m.RoleId == testserver::kTownEscortMan || m.RoleId == testserver::kTownMercenaryMan) {
      // The escort master walks near the top edge: part of his cart is
      // above the screen.
      EXPECT_GT(robes, 25) << m.RoleId << " walks with his follower";
    } else if (m.RoleId == 30008) {
      EXPECT_LT(robes, 10) << "a man without followers";
    }
  }
}

}  // namespace
