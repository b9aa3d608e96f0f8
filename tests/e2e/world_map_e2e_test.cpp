// The world map in the real program, headless against the test server:
// Ctrl+M opens it over the town, whose area has a map of its own that takes
// the world map's place; the client asks where the party stands (request
// 122), the server's answer (message 149) puts a party marker on the area
// map beside the player's own, and the next key closes it again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// Two shots a frame apart: the markers blink, showing on every second frame.
constexpr const char* kMapRoad =
    "4200 shot town.bmp\n"
    "4400 key Ctrl+m\n"
    "4900 shot map_a.bmp\n"
    "4920 shot map_b.bmp\n"
    "5100 key a\n"
    "5400 shot closed.bmp\n"
    "5500 close\n";

// Marker pixels in the 12 x 12 box at (x, y): the sample markers are the
// status window's creatures, red (150, 20, 20) and brown (60, 40, 20).
int MarkerPixels(const std::string& bmp, int x, int y, Rgb colour) {
  int n = 0;
  for (int yy = y; yy < y + 12; ++yy)
    for (int xx = x; xx < x + 12; ++xx) {
      const Rgb p = BmpPixel(bmp, xx, yy);
      n += std::abs(p.r - colour.r) < 12 && std::abs(p.g - colour.g) < 12 &&
           std::abs(p.b - colour.b) < 12;
    }
  return n;
}

TEST(WorldMapE2E, CtrlMShowsTheMapWithTheOwnAndThePartyMarkers) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kMapRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 300), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  EXPECT_EQ(Bodies(server.Requests(), 122), std::vector<std::string>{std::string("\x7A", 1)});

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string a = ReadAll(dir.path() / "map_a.bmp");
  const std::string b = ReadAll(dir.path() / "map_b.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  for (const std::string* shot : {&town, &a, &b, &closed})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // The town (map 3300) lies in the third area: its area map covers the
  // whole game view, scrolled as far towards the town's point (787, 483) as
  // the 1100 x 650 picture allows: (300, 50).
  EXPECT_GT(ChangedPixels(town, a, 0, 0, 800, 600), 300000);
  // The own marker at (787, 483) - (300, 50), the party member on map 3310
  // of the same area at its point (762, 419) - (300, 50): both on one of
  // the two frames, neither on the other. The member on the ground map
  // outside the area is not marked.
  const Rgb own{150, 20, 20}, party{60, 40, 20};
  const int ownA = MarkerPixels(a, 487, 433, own), ownB = MarkerPixels(b, 487, 433, own);
  const int partyA = MarkerPixels(a, 462, 369, party), partyB = MarkerPixels(b, 462, 369, party);
  EXPECT_GT(std::max(ownA, ownB), 30);
  EXPECT_EQ(std::min(ownA, ownB), 0);
  EXPECT_GT(std::max(partyA, partyB), 30);
  EXPECT_EQ(std::min(partyA, partyB), 0);
  EXPECT_EQ(ownA > 0, partyA > 0) << "the markers blink together";

  // Any key closes it: the town is back.
  EXPECT_LT(ChangedPixels(closed, town, 0, 0, 800, 600) * 4,
            ChangedPixels(closed, a, 0, 0, 800, 600));
  EXPECT_EQ(MarkerPixels(closed, 462, 369, party), 0);
  EXPECT_EQ(MarkerPixels(a, 395, 144, party) + MarkerPixels(b, 395, 144, party), 0);
}

}  // namespace
