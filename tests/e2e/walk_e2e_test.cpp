// Walking in the real program against the test server: the returning player
// clicks beyond the hedge west of the town's plaza; his man walks round by
// the gap to the clicked point, the walk requests leave at most one every
// 600 ms of the game's time and the last one ends on that point, and the
// server's walkers move.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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
// The road runs on the stepped clock (20 ms a frame), and the server's clock
// follows it: each picture the client takes moves the server's clock to the
// picture's time. The walkers then step on the road's time, and a walk
// request is stamped with the last picture's time before it; the pictures
// 600 ms apart during the walk put two requests less than 600 ms apart
// under one stamp.
struct ClockShot {
  uint32_t ms;
  const char* file;
};
constexpr ClockShot kClockShots[] = {{2500, "entry.bmp"}, {3000, "start.bmp"}, {3500, "p1.bmp"},
                                     {4000, "p2.bmp"},    {4500, "p3.bmp"},    {5000, "p4.bmp"},
                                     {5500, "p5.bmp"},    {6000, "p6.bmp"},    {6200, "w1.bmp"},
                                     {6800, "w2.bmp"},    {7400, "w3.bmp"},    {8000, "w4.bmp"},
                                     {8600, "w5.bmp"},    {9200, "w6.bmp"},    {9500, "end.bmp"}};
// The pictures before the click, for the walkers.
constexpr size_t kShotsBeforeWalk = 8;
constexpr const char* kWalkClick = "6100 click 280 310\n";
constexpr const char* kWalkClose = "9600 close\n";

int Word(const std::string& body, size_t at) {
  return static_cast<uint8_t>(body[at]) | static_cast<uint8_t>(body[at + 1]) << 8;
}

TEST(WalkE2E, TheOwnManWalksRoundTheHedgeAndTheWalkersMove) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  {
    std::ofstream road(dir.path() / "road.txt");
    road << kReturningPlayerLogin;
    for (const ClockShot& shot : kClockShots) {
      if (shot.ms == 6200) road << kWalkClick;
      road << shot.ms << " shot " << shot.file << "\n";
    }
    road << kWalkClose;
  }
  testserver::TestServer server(testserver::Scenario::Accounts);
  std::atomic<uint32_t> roadMs{0};
  server.Clock = [&] { return roadMs.load(); };
  ASSERT_TRUE(server.Start(0));
  size_t shotsSeen = 0;
  ASSERT_EQ(RunSteppedClientWithServer(
                dir.path(), server, "road.txt", 490,
                [&] {
                  while (shotsSeen < std::size(kClockShots) &&
                         std::filesystem::exists(dir.path() / kClockShots[shotsSeen].file))
                    roadMs = kClockShots[shotsSeen++].ms;
                }),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Walk requests: round the hedge in legs, throttled, ending on the click.
  std::vector<const testserver::LoggedRequest*> walks;
  // The answer to the ground list's probe record is no walk of the man.
  for (const auto& r : server.Requests())
    if (r.code == 6 && r.body != wire::GroundProbeAnswer()) walks.push_back(&r);
  ASSERT_GE(walks.size(), 2u) << "a straight walk would need one";
  // Without the throttle two requests would come a frame or two apart, under
  // one picture's stamp.
  for (size_t i = 1; i < walks.size(); ++i)
    EXPECT_GT(walks[i]->time, walks[i - 1]->time) << "request " << i;
  const std::string& last = walks.back()->body;
  EXPECT_EQ(Word(last, 5), kClickX) << walks.back()->fields;
  EXPECT_EQ(Word(last, 7), kClickY);
  EXPECT_EQ(Word(walks.front()->body, 1), testserver::kTownEntry.X);

  // The view follows the own man: the ground round the well is where it
  // was, shifted by his way from the entry point to the clicked point.
  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string end = ReadAll(dir.path() / "end.bmp");
  ASSERT_GT(end.size(), 800u * 600u * 3u);
  const int dx = testserver::kTownEntry.X - kClickX, dy = testserver::kTownEntry.Y - kClickY;
  EXPECT_GT(SameShiftedPixels(start, end, 470, 290, dx, dy), 1400) << "the view moved with the man";
  EXPECT_GT(ManBoxPixels(end, 400, 300, HairAndOutline), 200) << "the own man in the centre";

  // A walker (30006, between (750, 430) and (800, 430)) stands on his route
  // once the walkers have stepped, and is elsewhere on it in a later picture
  // taken before the own man walks. The first rounds fall where the pictures
  // move the server's clock, so any two of them may show the change.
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
  std::vector<int> seen;
  for (size_t i = 0; i < kShotsBeforeWalk; ++i) {
    const int c = centre(ReadAll(dir.path() / kClockShots[i].file));
    if (c != -1) seen.push_back(c);
  }
  ASSERT_GE(seen.size(), 2u) << "the walker on his route";
  const auto [lo, hi] = std::minmax_element(seen.begin(), seen.end());
  EXPECT_GE(*hi - *lo, 10) << "the walker moved";
}

}  // namespace
