// Followers in the real program, headless against the test server. The
// flower girl of the sample town comes into view with her hired guard
// standing on her; once she walks a leg of her route, the guard walks to
// his place behind her. Nobody else has a guard. (The escort master's cart
// walks with him but is not drawn: the town is an element scene.) The own
// role leads two townsmen: his click walks them to his follow points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr const char* kFollowersRoadAfterLogin =
    "3000 shot standing.bmp\n"
    "7000 shot followers.bmp\n"
    "7100 close\n";

// The guard's robe (sample sprite 10136, whose tone no other figure of the
// town has) under the town's light at the server's fixed hour.
bool GuardRobe(Rgb p) {
  return std::abs(p.r - 238) <= 6 && std::abs(p.g - 133) <= 6 && std::abs(p.b - 49) <= 6;
}

struct ColumnCount {
  int inside = 0, outside = 0;
  long sumY = 0;
};

// Pixels of a kind inside the column x0..x1 (their mean height kept) and
// elsewhere on the screen.
template <typename Pred>
ColumnCount CountPixels(const std::string& bmp, int x0, int x1, Pred pred) {
  ColumnCount c;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (pred(BmpPixel(bmp, x, y))) {
        if (x >= x0 && x <= x1)
          ++c.inside, c.sumY += y;
        else
          ++c.outside;
      }
  return c;
}

TEST(FollowersE2E, TheGuardWalksBehindHisGirlAndNobodyElseHasOne) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kFollowersRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  // The walkers step on the test's own clock: once the men have been seen
  // standing, it moves on by one walk period, so that every walker walks
  // exactly one leg, whatever the machine's speed.
  uint32_t serverClock = 0;
  server.Clock = [&serverClock] { return serverClock; };
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400, [&] {
    if (serverClock == 0 && std::filesystem::exists(dir.path() / "standing.bmp"))
      serverClock = testserver::kTownWalkPeriodMs;
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string shot = ReadAll(dir.path() / "followers.bmp");
  ASSERT_GT(shot.size(), 800u * 600u * 3u);

  const int originX = testserver::kTownEntry.X - 400, originY = testserver::kTownEntry.Y - 300;
  const testserver::TownMan* girl = nullptr;
  for (const testserver::TownMan& m : testserver::TownPopulation())
    if (m.RoleId == testserver::kTownMercenaryMan) girl = &m;
  ASSERT_NE(girl, nullptr);
  ASSERT_FALSE(girl->Route.empty());
  // Her one leg ends at the first point of her route.
  const int x = girl->Route.front().X - originX, y = girl->Route.front().Y - originY;
  ASSERT_GT(girl->Route.front().Y, girl->Point.Y) << "the check below reads her walking south";

  const ColumnCount guard = CountPixels(shot, x - 40, x + 40, GuardRobe);
  EXPECT_GT(guard.inside, 25) << "the guard is drawn in her column";
  EXPECT_EQ(guard.outside, 0) << "nobody else walks with a guard";
  // Walking south she leaves him north of her: his figure stands higher on
  // the screen than hers would (hers reaches about 100 px above her point).
  if (guard.inside > 0) {
    EXPECT_LT(guard.sumY / guard.inside, y - 100) << "behind her";
  }
}

// The own man walks north from the entry (700, 610) to map point
// (700, 470): a straight walk of one leg, at the end of which the view's
// origin is (300, 170).
constexpr const char* kTeamRoadAfterLogin =
    "3000 shot team_standing.bmp\n"
    "3100 click 400 160\n"
    "7000 shot team_followed.bmp\n"
    "7100 close\n";

TEST(FollowersE2E, TheOwnLeadersClickWalksHisMembersToTheirFollowPoints) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTeamRoadAfterLogin;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Team = true;
  // The town's walkers stay where they stand: the server's clock is held.
  server.Clock = [] { return 0u; };
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 400), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Request 46 named both members with points beside the leader's end.
  const int32_t* members = testserver::kTownTeamMembers;
  std::vector<std::pair<int32_t, std::pair<int, int>>> points;
  for (const testserver::LoggedRequest& r : server.Requests())
    if (r.code == 46 && points.empty())
      for (size_t i = 1; i + 8 <= r.body.size(); i += 8) {
        const auto b = [&](size_t k) { return static_cast<uint8_t>(r.body[i + k]); };
        points.push_back(
            {b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24, {b(4) | b(5) << 8, b(6) | b(7) << 8}});
      }
  ASSERT_EQ(points.size(), 2u) << "one follow point per member";
  EXPECT_EQ(points[0].first, members[0]);
  EXPECT_EQ(points[1].first, members[1]);
  for (const auto& [id, p] : points) {
    EXPECT_LT(std::abs(p.first - 700), 80) << id;
    EXPECT_LT(std::abs(p.second - 470), 80) << id;
  }
  EXPECT_GE(server.TeamWalks, 1) << "the server walked them";

  const std::string before = ReadAll(dir.path() / "team_standing.bmp");
  const std::string after = ReadAll(dir.path() / "team_followed.bmp");
  ASSERT_GT(before.size(), 800u * 600u * 3u);
  ASSERT_GT(after.size(), 800u * 600u * 3u);
  // They stand at their points in the view that followed the leader
  // (origin (300, 170)). The first member stood at (980, 700) in the view
  // of the entry (origin (300, 310)); that place is empty afterwards.
  for (const auto& [id, p] : points)
    EXPECT_GT(ManBoxPixels(after, p.first - 300, p.second - 170, HairAndOutline), 200) << id;
  EXPECT_GT(ManBoxPixels(before, 980 - 300, 700 - 310, HairAndOutline), 200);
  EXPECT_LT(ManBoxPixels(after, 980 - 300, 700 - 170, HairAndOutline), 50) << "he left";
}

}  // namespace
