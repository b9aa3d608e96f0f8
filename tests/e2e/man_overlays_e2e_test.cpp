// The men's list pictures in the real program, headless against the test
// server: the server puts a townsman in the marked list and one in the
// costume list, and the town's screenshots show each of them so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/man_overlay_sprites_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/man_overlays.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr int kOriginX = testserver::kTownEntry.X - 400;
constexpr int kOriginY = testserver::kTownEntry.Y - 300;

struct ScreenPoint {
  int X, Y;
};

ScreenPoint PointOf(int32_t roleId) {
  for (const testserver::TownMan& m : testserver::TownPopulation())
    if (m.RoleId == roleId) return {m.Point.X - kOriginX, m.Point.Y - kOriginY};
  return {0, 0};
}

// Pixels of a sample sprite's colour in the box over a man's feet.
int SpritePixels(const std::string& bmp, ScreenPoint at, int32_t sprite) {
  const uint16_t c = sampledata::OverlaySpriteColour(sprite);
  return CountNearColour(bmp, at.X - 40, at.Y - 80, at.X + 40, at.Y + 10, (c >> 11) << 3,
                         ((c >> 5) & 63) << 2, (c & 31) << 3, 12);
}

TEST(ManOverlaysE2E, TheMarkedAndTheCostumedMan) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "4000 shot town.bmp\n"
                                            "4100 shot town2.bmp\n"
                                            "4200 shot town3.bmp\n"
                                            "4300 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;  // every man stays at his announced point
  server.ManOverlays = true;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 330, [] {});
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  for (const char* shot : {"town.bmp", "town2.bmp", "town3.bmp"}) {
    const std::string bmp = ReadAll(dir.path() / shot);
    ASSERT_GT(bmp.size(), 800u * 600u * 3u);
    // The costume of the list's first place, for a figure byte below 100.
    EXPECT_GT(SpritePixels(bmp, PointOf(testserver::kTownCostumeMan), 10772), 100) << shot;
    // The marked list's picture: its centre dot, green added to full over
    // whatever lies under it, 43 px above the man.
    const ScreenPoint marked = PointOf(testserver::kTownMarkedMan);
    int full = 0;
    for (int y = marked.Y - 47; y <= marked.Y - 39; ++y)
      for (int x = marked.X - 4; x <= marked.X + 4; ++x) full += BmpPixel(bmp, x, y).g >= 248;
    EXPECT_GT(full, 20) << shot;
  }
}

}  // namespace
