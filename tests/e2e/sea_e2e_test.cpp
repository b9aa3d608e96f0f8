// The sea in the real program, headless against the test server: the
// captain's ship is boarded on the sample world map (the server's answer to a
// launch point), the set-out question is answered with OK, the client is
// taken to sea map 9804 with named boats around and the sailing panel in
// the control bar's place and the ships drawn on the sea; a click on the
// sea steers the ship (request 156/16), and the landing reply brings the
// control bar back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/sea_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The road waits for the entry, for the boarding the test sends once the
// town's shot is on disk, for the set-out request and for the landing the
// test sends once the steering request came. The yes/no question's OK
// button lies at (338, 297), 48 x 20.
const std::string kSeaRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "3920 wait boarded-sent\n"
    "4200 shot boarded.bmp\n"
    "4300 move 360 307\n"
    "4350 click 360 307\n"  // OK: set out
    "4400 wait server-answered-156\n"
    "5200 shot at_sea.bmp\n"
    "5400 move 600 150\n"
    "5450 click 600 150\n"  // steer toward the north-east
    "5500 wait landed-sent\n"
    "6500 shot landed.bmp\n"
    "6600 close\n";

TEST(SeaE2E, BoardSetOutSteerAndLand) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSeaRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool boarded = false, landed = false;
  const auto afterPoll = [&] {
    if (!boarded && std::filesystem::exists(dir.path() / "town.bmp")) {
      // On the sample world map (a map scene; the town is an element
      // scene), what the server answers to a launch point the captain
      // picked.
      boarded = true;
      server.SendSceneChange(3000, 1200, 1300, 4);
      server.AnswerSeaRequest(std::string("\x9C\x36\x26\x05\x05\x13", 6));
      std::ofstream(dir.path() / "boarded-sent");
    }
    if (boarded && !landed && server.Sea.SteerRequests > 0) {
      // The landing request's reply: the captain leaves his ship.
      landed = true;
      server.AnswerSeaRequest(std::string("\x9C\x34\x26\x05\x05\x13", 6));
      std::ofstream(dir.path() / "landed-sent");
    }
  };
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3000, afterPoll);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(boarded);

  // The set-out answer (156/18 with 1) and the steering (156/16) reached
  // the server.
  const std::vector<std::string> setOut = Bodies(server.Requests(), 156, 18);
  ASSERT_EQ(setOut.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(setOut[0], std::string("\x9C\x12\x01", 3));
  const std::vector<std::string> steer = Bodies(server.Requests(), 156, 16);
  ASSERT_GE(steer.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(steer[0].size(), 9u);
  EXPECT_TRUE(landed);

  const std::string boardedShot = ReadAll(dir.path() / "boarded.bmp");
  const std::string atSea = ReadAll(dir.path() / "at_sea.bmp");
  const std::string landedShot = ReadAll(dir.path() / "landed.bmp");
  for (const std::string* shot : {&boardedShot, &atSea, &landedShot})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // The sailing panel takes the control bar's place at the bottom while at
  // sea, and the bar comes back after landing.
  EXPECT_GT(ChangedPixels(boardedShot, atSea, 0, 442, 800, 158), 5000) << "the panel shows";
  // The ships at sea are drawn with their brown hulls: the own ship in the
  // middle of the view, the damaged warship sailing west above it and the
  // wreck below, over the blue sea.
  const auto hull = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const Rgb p = BmpPixel(atSea, x, y);
        n += p.r >= 120 && p.g >= 70 && p.g <= 110 && p.b <= 60 && p.r - p.g >= 40;
      }
    return n;
  };
  EXPECT_GT(hull(330, 235, 470, 330), 100) << "the own ship";
  EXPECT_GT(hull(170, 100, 760, 230), 100) << "the damaged warship";
  EXPECT_GT(hull(500, 380, 700, 442), 100) << "the wreck";
  EXPECT_GT(ChangedPixels(atSea, landedShot, 0, 442, 800, 158), 5000) << "the bar is back";
}

}  // namespace
