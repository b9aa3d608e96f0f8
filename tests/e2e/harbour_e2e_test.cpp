// Setting out from the sample harbour in the real program, headless against
// the test server: the role, who owns a ship, stands before the town's
// shipwright; the harbour's "领船出海" lists the ship (156/11), choosing it
// (156/12) boards the captain and opens the supplies window, whose OK goes
// on to the invitations and their OK to the set-sail question; OK sets out
// (156/18) and the view moves to sea map 9804 with the server's ships; a
// click on the sea steers (156/16), and the landing button and a click on
// the shore land the captain (156/52), whom the server puts back in town.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;
using Sy = sampledata::SampleTownShipyardSpot;

size_t SceneReadies(const testserver::TestServer& server) {
  const auto& log = server.Requests();
  return static_cast<size_t>(
      std::count_if(log.begin(), log.end(), [](const auto& r) { return r.code == 114; }));
}

// The shipwright's harbour answer at y 354; the harbour menu's first entry
// at (440, 186); the ship list's first row at (340, 230); the supplies
// window's OK at (347, 426); the invitations' OK at (469, 394); the
// question's OK at (360, 307); the panel's landing button at (212, 478).
// At sea the own ship stands in the middle of the view (400, 307): the
// steering click lies west of it, toward the coast, and the landing click
// 120 pixels west of where the ship waits before the shore.
const std::string kHarbourRoad =
    "5500 shot shipwright.bmp\n"
    "5600 move 330 354\n"
    "5700 click 330 354\n"
    "6200 move 440 186\n"
    "6300 click 440 186\n"
    "6800 move 340 230\n"
    "6900 click 340 230\n"
    "7500 shot supplies.bmp\n"
    "7600 move 347 426\n"
    "7700 click 347 426\n"
    "8200 move 469 394\n"
    "8300 click 469 394\n"
    "8800 move 360 307\n"
    "8900 click 360 307\n"
    "9000 move 400 120\n"
    "10000 shot at_sea.bmp\n"
    "10100 move 200 300\n"
    "10200 click 200 300\n"
    "12500 shot at_the_coast.bmp\n"
    "12600 move 212 478\n"
    "12700 click 212 478\n"
    "13000 move 280 307\n"
    "13100 click 280 307\n"
    "14500 shot landed.bmp\n"
    "14600 close\n";

TEST(HarbourE2E, AShipTakenOutAtTheHarbourSetsOutSteersAndLands) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kHarbourRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Yard.Ships.push_back({1, 2, plat::Utf8ToGbk("海燕")});
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const auto afterPoll = [&] {
    if (placed || SceneReadies(server) < 1) return;
    placed = true;
    server.SendSceneChange(3300, Sy::kX + 20, Sy::kY + 10, 4);
  };
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3000, afterPoll);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);

  const auto& log = server.Requests();
  EXPECT_EQ(Bodies(log, 156, 11).size(), 1u) << RoadTrace(dir.path(), server);
  const std::vector<std::string> chosen = Bodies(log, 156, 12);
  ASSERT_EQ(chosen.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(chosen[0], std::string("\x9C\x0C\x01", 3)) << "the ship's number";
  const std::vector<std::string> setOut = Bodies(log, 156, 18);
  ASSERT_EQ(setOut.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(setOut[0], std::string("\x9C\x12\x01", 3));
  EXPECT_GE(Bodies(log, 156, 16).size(), 1u) << "steered";
  EXPECT_EQ(Bodies(log, 156, 52).size(), 1u) << "landed";
  EXPECT_FALSE(server.Sea.Boarded);

  const std::string supplies = ReadAll(dir.path() / "supplies.bmp");
  const std::string atSea = ReadAll(dir.path() / "at_sea.bmp");
  const std::string landed = ReadAll(dir.path() / "landed.bmp");
  for (const std::string* shot : {&supplies, &atSea, &landed}) ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // At sea the view is the blue water of map 9804 around the own ship,
  // whose brown hull stands in the middle.
  int blue = 0, hull = 0;
  for (int y = 0; y < 442; y += 2)
    for (int x = 170; x < 760; x += 2) {
      const Rgb p = BmpPixel(atSea, x, y);
      blue += p.b > 120 && p.b > p.r + 60;
      hull += x >= 330 && x < 470 && y >= 235 && y < 330 && p.r >= 120 && p.g >= 70 && p.g <= 110 &&
              p.b <= 60 && p.r - p.g >= 40;
    }
  EXPECT_GT(blue, 40000) << "the sea";
  EXPECT_GT(hull, 25) << "the own ship";
  // Back in town the control bar takes the panel's place again.
  EXPECT_GT(ChangedPixels(atSea, landed, 0, 442, 800, 158), 5000) << "the bar is back";
  int landedBlue = 0;
  for (int y = 0; y < 442; y += 2)
    for (int x = 170; x < 760; x += 2) {
      const Rgb p = BmpPixel(landed, x, y);
      landedBlue += p.b > 120 && p.b > p.r + 60;
    }
  EXPECT_LT(landedBlue, 20000) << "the town, not the sea";
}

}  // namespace
