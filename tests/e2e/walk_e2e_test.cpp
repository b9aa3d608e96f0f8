// Walking in the real program against the test server: the returning player
// clicks beyond the hedge west of the town's plaza; his man walks round by
// the gap to the clicked point, the walk requests leave at most one every
// 600 ms and the last one ends on that point, and the server's walkers move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "net/ground_probe.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The click lands on map point (580, 620) while the view's origin is
// (300, 310): the own man stands at the entry point (700, 610) in the centre.
constexpr int kClickX = 580, kClickY = 620;
constexpr const char* kWalkRoad =
    "3000 shot start.bmp\n"
    "4500 shot walker.bmp\n"
    "6000 shot walker2.bmp\n"
    "6100 click 280 310\n"
    "9500 shot end.bmp\n"
    "9600 close\n";

int Word(const std::string& body, size_t at) {
  return static_cast<uint8_t>(body[at]) | static_cast<uint8_t>(body[at + 1]) << 8;
}

// Pixels of the block (x0, y0, 40 x 40) in a that equal their place in b
// shifted by (dx, dy).
int SamePixels(const std::string& a, const std::string& b, int x0, int y0, int dx, int dy) {
  int n = 0;
  for (int y = y0; y < y0 + 40; ++y)
    for (int x = x0; x < x0 + 40; ++x) {
      const Rgb p = BmpPixel(a, x, y), q = BmpPixel(b, x + dx, y + dy);
      n += p.r == q.r && p.g == q.g && p.b == q.b;
    }
  return n;
}

TEST(WalkE2E, TheOwnManWalksRoundTheHedgeAndTheWalkersMove) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kWalkRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 490), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Walk requests: round the hedge in legs, throttled, ending on the click.
  std::vector<const testserver::LoggedRequest*> walks;
  // The answer to the ground list's probe record is no walk of the man.
  for (const auto& r : server.Requests())
    if (r.code == 6 && r.body != wire::GroundProbeAnswer()) walks.push_back(&r);
  ASSERT_GE(walks.size(), 2u) << "a straight walk would need one";
  // The server stamps each request when it arrives, on the wall clock: on a
  // busy machine one request can reach it late and the next on time, so the
  // gap is checked with room for that; without the throttle they would come
  // a frame or two apart.
  for (size_t i = 1; i < walks.size(); ++i)
    EXPECT_GE(walks[i]->time - walks[i - 1]->time, 400u) << "request " << i;
  const std::string& last = walks.back()->body;
  EXPECT_EQ(Word(last, 5), kClickX) << walks.back()->fields;
  EXPECT_EQ(Word(last, 7), kClickY);
  EXPECT_EQ(Word(walks.front()->body, 1), testserver::kTownEntry.X);

  // The view follows the own man: the ground round the well is where it
  // was, shifted by his way from the entry point to the clicked point.
  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string walker = ReadAll(dir.path() / "walker.bmp");
  const std::string end = ReadAll(dir.path() / "end.bmp");
  ASSERT_GT(end.size(), 800u * 600u * 3u);
  const int dx = testserver::kTownEntry.X - kClickX, dy = testserver::kTownEntry.Y - kClickY;
  EXPECT_GT(SamePixels(start, end, 470, 290, dx, dy), 1400) << "the view moved with the man";
  EXPECT_GT(ManBoxPixels(end, 400, 300, HairAndOutline), 200) << "the own man in the centre";

  // A walker (30006, between (750, 430) and (800, 430)) is elsewhere on
  // his route in pictures 1.5 s apart, taken before the own man walks.
  const std::string walker2 = ReadAll(dir.path() / "walker2.bmp");
  auto centre = [&](const std::string& bmp) {
    int n = 0, sum = 0;
    for (int y = 120 - 150; y < 120 - 40; ++y)
      for (int x = 420; x < 530; ++x) {
        if (y < 0) continue;
        const Rgb p = BmpPixel(bmp, x, y);
        if (p.r > 100 && p.g < 60 && p.b < 60) ++n, sum += x;
      }
    return n > 100 ? sum / n : -1;
  };
  const int c1 = centre(start), c2 = centre(walker), c3 = centre(walker2);
  ASSERT_NE(c1, -1);
  ASSERT_NE(c2, -1);
  ASSERT_NE(c3, -1);
  EXPECT_GE(std::max(std::abs(c2 - c1), std::abs(c3 - c2)), 10) << c1 << " " << c2 << " " << c3;
}

}  // namespace
