// Two things the player sets off himself, in the real program headless
// against the test server. At sea: the sample sea map's squall spot lies on
// the harbour's sea entry, so a ship that sets out comes onto it and the
// map's event (NPC service 61) brings the rain round the ship and tells the
// server (156/50 with 3); the rain's streaks fall over the sea. In town: the
// server hands over snowballs first in bag 4; the first, used from the
// inventory, arms the throwing cursor, whose click on the map throws it
// (152/160); the server's throw flies from the player's hand and where it
// comes down the client reports it (152/161).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/sea_map_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/sea_answers.h"
#include "testserver/service_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The rain's drops are 300 x 100 tiles laid from the screen's corner; the
// sample tile of frame f has 26 streaks of 12 pixels, streak s starting at
// ((23 s + 7 f) mod 300, (37 s + 20 f) mod 100) and leaning left one pixel
// every three rows. Drawn additively, the streaks brighten the sea under
// them. The share of frame f's streak pixels in the tile at (300, 0) that
// are bright, the best of the five frames.
double RainStreakShare(const std::string& shot) {
  double best = 0;
  for (int f = 1; f <= 5; ++f) {
    int bright = 0, all = 0;
    for (int s = 0; s < 26; ++s) {
      const int x0 = (s * 23 + f * 7) % 300, y0 = (s * 37 + f * 20) % 100;
      for (int k = 0; k < 12; ++k) {
        const int x = 300 + (x0 - k / 3 + 300) % 300, y = (y0 + k) % 100;
        const Rgb p = BmpPixel(shot, x, y);
        bright += p.r >= 130 && p.g >= 150 && p.b >= 190;
        ++all;
      }
    }
    best = std::max(best, static_cast<double>(bright) / all);
  }
  return best;
}

const std::string kSquallRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "3920 wait boarded-sent\n"
    "4200 shot boarded.bmp\n"
    "4300 move 360 307\n"
    "4350 click 360 307\n"  // OK: set out
    "4400 wait server-answered-156\n"
    "5200 move 700 20\n"
    "5400 shot at_sea.bmp\n"
    "5500 close\n";

TEST(SeaWeatherE2E, TheSquallAtTheSeaEntryBringsTheRainRoundTheShip) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSquallRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool boarded = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3000, [&] {
    if (boarded || !std::filesystem::exists(dir.path() / "town.bmp")) return;
    // On the sample world map, what the server answers to a launch point.
    boarded = true;
    server.SendSceneChange(3000, 1200, 1300, 4);
    server.AnswerSeaRequest(testserver::LaunchPointRequest());
    std::ofstream(dir.path() / "boarded-sent");
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  // The ship set out to the sea entry, which lies on the squall spot.
  using R = sampledata::SampleSeaRainSpot;
  static_assert(testserver::kSeaEntryX >= R::kCellX * 48 &&
                testserver::kSeaEntryX < R::kCellX * 48 + R::kWidth &&
                testserver::kSeaEntryY >= R::kCellY * 48 &&
                testserver::kSeaEntryY < R::kCellY * 48 + R::kHeight);
  ASSERT_EQ(Bodies(server.Requests(), 156, 18).size(), 1u) << RoadTrace(dir.path(), server);
  // The map's event ran once: its service tells the server of the rain.
  EXPECT_EQ(Bodies(server.Requests(), 156, 50), std::vector<std::string>{std::string("\x9C\x32\x03", 3)})
      << RoadTrace(dir.path(), server);

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string atSea = ReadAll(dir.path() / "at_sea.bmp");
  ASSERT_GT(atSea.size(), 800u * 600u * 3u);
  EXPECT_GT(RainStreakShare(atSea), 0.8) << "the streaks fall over the sea";
  EXPECT_LT(RainStreakShare(town), 0.5) << "no rain in town";
}

// The inventory opens with its system button at (778, 150); bag 4's tab is
// at (406, 179), its first cell at (249, 211). The throw at (x, y), then
// the given shots (time and file, one a line).
std::string SnowRoad(int x, int y, const std::string& shots) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "900 wait server-answered-114\n"
         "2500 shot start.bmp\n"
         "2520 wait snowballs-sent\n"
         "3500 move 700 560\n"
         "3600 shot ready.bmp\n"
         "3700 move 778 150\n"
         "3750 click 778 150\n"
         "4000 move 406 179\n"
         "4050 click 406 179\n"
         "4300 move 249 211\n"
         "4350 click 249 211 3\n"  // the first snowball: the throwing cursor
         "4700 move " + at + "\n"
         "4750 click " + at + "\n"  // the throw
         "4760 wait server-answered-152\n" +
         shots + "8000 close\n";
}

// The client against a test server that hands over the snowballs once the
// start shot is taken; the server's requests are left in `server`.
int RunSnowRoad(const TempDir& dir, testserver::TestServer& server, const std::string& road) {
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << road;
  server.Walkers = false;
  if (!server.Start(0)) return -1;
  bool given = false;
  return RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] {
    if (given || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    given = true;
    server.SendServiceCue(testserver::TServiceCue::Snowballs);
    std::ofstream(dir.path() / "snowballs-sent");
  });
}

int Word(const std::string& b, size_t at) {
  return static_cast<int>(static_cast<uint8_t>(b[at])) | static_cast<int>(static_cast<uint8_t>(b[at + 1])) << 8;
}

TEST(SnowballE2E, ASnowballUsedFromTheBagIsThrownWhereTheCursorClicksAndItsLandingReported) {
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  const int status = RunSnowRoad(dir, server, SnowRoad(600, 320, "4900 shot flight.bmp\n"));
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);

  const auto& log = server.Requests();
  // One throw toward the clicked map point: code, sub-code, x, y.
  const std::vector<std::string> thrown = Bodies(log, 152, 160);
  ASSERT_EQ(thrown.size(), 1u) << RoadTrace(dir.path(), server);
  ASSERT_EQ(thrown[0].size(), 6u);
  EXPECT_EQ(thrown[0].substr(0, 2), std::string("\x98\xA0", 2));
  // Where the server's ball (serial 1) came down: serial, x + K, y + K, K
  // and the id of whom it struck, 13 bytes.
  const std::vector<std::string> landed = Bodies(log, 152, 161);
  ASSERT_EQ(landed.size(), 1u) << RoadTrace(dir.path(), server);
  ASSERT_EQ(landed[0].size(), 13u);
  EXPECT_EQ(landed[0].substr(0, 4), std::string("\x98\xA1\x01\x00", 4));
  // The throw table's elevation decides how far the ball flies, so it comes
  // down on the clicked side of the player (at the town's entry), within a
  // throw's reach of the clicked point.
  const int k = static_cast<uint8_t>(landed[0][8]);
  const int landX = Word(landed[0], 4) - k, landY = Word(landed[0], 6) - k;
  EXPECT_GT(Word(thrown[0], 2), testserver::kTownEntry.X) << "clicked right of the player";
  EXPECT_GT(landX, testserver::kTownEntry.X) << "came down right of the player";
  EXPECT_LE(std::abs(landX - Word(thrown[0], 2)), 400);
  EXPECT_LE(std::abs(landY - Word(thrown[0], 4)), 400);

  // The ball in the air between the player (about (400, 200)) and the
  // clicked point, away from the player's own figure.
  const std::string ready = ReadAll(dir.path() / "ready.bmp");
  const std::string flight = ReadAll(dir.path() / "flight.bmp");
  ASSERT_GT(flight.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(ready, flight, 440, 200, 180, 140), 30) << "the ball flies";
}

// Thrown south-west the ball comes down in view; the server's landing
// (184/161, nobody struck) splashes the snow there: a 100 x 100 picture
// whose corner is 50 pixels up and left of the point, played in a little
// over half a second and gone again.
TEST(SnowballE2E, TheServersLandingSplashesTheSnowWhereTheBallCameDown) {
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  const int status = RunSnowRoad(dir, server,
                                 SnowRoad(380, 300,
                                          "6100 shot splash.bmp\n"
                                          "6900 shot after.bmp\n"));
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);

  const std::vector<std::string> thrown = Bodies(server.Requests(), 152, 160);
  const std::vector<std::string> landed = Bodies(server.Requests(), 152, 161);
  ASSERT_EQ(thrown.size(), 1u) << RoadTrace(dir.path(), server);
  ASSERT_EQ(landed.size(), 1u) << RoadTrace(dir.path(), server);
  ASSERT_EQ(thrown[0].size(), 6u);
  ASSERT_EQ(landed[0].size(), 13u);
  // The click's map point gives the view's origin; the landing's point, on
  // the clicked side of the player, gives the splash's place on the screen.
  const int viewX = Word(thrown[0], 2) - 380, viewY = Word(thrown[0], 4) - 300;
  const int k = static_cast<uint8_t>(landed[0][8]);
  const int landX = Word(landed[0], 4) - k, landY = Word(landed[0], 6) - k;
  EXPECT_LT(landX, testserver::kTownEntry.X) << "came down left of the player";
  const int left = landX - 50 - viewX, top = landY - 50 - viewY;
  ASSERT_GE(left, 0);
  ASSERT_GE(top, 0);
  ASSERT_LE(left + 100, 800);
  ASSERT_LE(top + 100, 490) << "the splash lies above the control bar";

  const std::string ready = ReadAll(dir.path() / "ready.bmp");
  const std::string splash = ReadAll(dir.path() / "splash.bmp");
  const std::string after = ReadAll(dir.path() / "after.bmp");
  ASSERT_GT(splash.size(), 800u * 600u * 3u);
  ASSERT_GT(after.size(), 800u * 600u * 3u);
  const int splashed = ChangedPixels(ready, splash, left, top, 100, 100);
  EXPECT_GT(splashed, 1000) << "the snow splashes where the ball came down";
  EXPECT_LT(ChangedPixels(ready, after, left, top, 100, 100), splashed / 10) << "and the splash is over";
}

}  // namespace
