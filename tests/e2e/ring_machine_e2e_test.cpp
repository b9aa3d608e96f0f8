// The ring slot machine in the real program, headless against the test
// server: the player is put at the town's token-games counter, whose
// service opens the prize-group choice; one prize of group A, three of B
// and five of C are picked and confirmed (49 0x3F), the server opens the
// machine (50/96), the start button asks for a prize (49 0x40) and the
// light runs to the cell of the server's answer (50/97); the prize is
// collected (49 0x41 3) and the machine left (49 0x42).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/chance_games.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The prize groups lie at (150, 60): group A's first row at (234, 148),
// group B's 200 pixels and group C's 400 pixels to the right, rows 21
// apart; OK at (680, 94). The machine lies at (230, 14): its start button
// at (482, 208), the collect strip at (492, 312), the prize line under the
// board from (447, 336).
const std::string kRingRoad =
    "6000 shot groups.bmp\n"
    "6100 move 234 148\n"
    "6150 click 234 148\n"
    "6200 move 434 148\n"
    "6250 click 434 148\n"
    "6300 move 434 169\n"
    "6350 click 434 169\n"
    "6400 move 434 190\n"
    "6450 click 434 190\n"
    "6500 move 634 148\n"
    "6550 click 634 148\n"
    "6600 move 634 169\n"
    "6650 click 634 169\n"
    "6700 move 634 190\n"
    "6750 click 634 190\n"
    "6800 move 634 211\n"
    "6850 click 634 211\n"
    "6900 move 634 232\n"
    "6950 click 634 232\n"
    "7000 move 700 560\n"
    "7050 shot picked.bmp\n"
    "7200 move 680 94\n"
    "7250 click 680 94\n"
    "7400 move 700 560\n"
    "7500 wait server-answered-49\n"
    "7800 shot machine.bmp\n"
    "7900 move 482 208\n"
    "7950 click 482 208\n"
    "8100 move 700 560\n"
    "9000 shot spinning.bmp\n"
    "22000 shot stopped.bmp\n"
    "22100 move 492 312\n"
    "22150 click 492 312\n"
    "22300 move 700 560\n"
    "22600 shot closed.bmp\n"
    "22700 close\n";

TEST(RingMachineE2E, PickedGroupsSpinTheRingToTheServersPrizeWhichIsCollected) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kRingRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1300, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      testserver::SendChanceCue(server, testserver::TChanceCue::RingCounter);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  std::vector<std::string> shots;
  for (const char* name :
       {"groups.bmp", "picked.bmp", "machine.bmp", "spinning.bmp", "stopped.bmp", "closed.bmp"}) {
    shots.push_back(ReadAll(dir.path() / name));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << name;
  }
  const std::string &groups = shots[0], &picked = shots[1], &machine = shots[2],
                    &spinning = shots[3], &stopped = shots[4], &closed = shots[5];

  // The picks in group order: A's first, B's first three, C's first five.
  const std::vector<uint16_t> picks = {34130, 34350, 34310, 34330, 58181,
                                       28170, 28205, 28168, 58383};
  std::string pickBody = "\x31\x3f";
  for (uint16_t code : picks) {
    pickBody += static_cast<char>(code & 0xFF);
    pickBody += static_cast<char>(code >> 8);
  }
  const std::vector<std::string> chance = Bodies(server.Requests(), 49);
  const auto index = [&](const std::string& body) {
    for (size_t i = 0; i < chance.size(); ++i)
      if (chance[i] == body) return static_cast<int>(i);
    return -1;
  };
  const int pick = index(pickBody), spin = index("\x31\x40"),
            collect = index(std::string("\x31\x41\x03", 3)), leave = index("\x31\x42");
  ASSERT_GE(pick, 0) << "the nine picks";
  ASSERT_GT(spin, pick) << "the start button";
  ASSERT_GT(collect, spin) << "the collection";
  EXPECT_GT(leave, collect) << "the machine left";

  EXPECT_GT(ChangedPixels(picked, groups, 168, 140, 560, 110), 500) << "the picks are marked";
  EXPECT_GT(ChangedPixels(groups, machine, 254, 32, 470, 400), 470 * 400 / 3) << "the machine";
  // Only a stopped light shows the prize line under the board.
  EXPECT_GT(ChangedPixels(spinning, stopped, 447, 336, 200, 20), 50) << "the prize line";
  EXPECT_GT(ChangedPixels(stopped, closed, 254, 32, 470, 400), 470 * 400 / 3) << "closed";
}

// The counter stands where the town's ground lets the role stand on it.
TEST(RingMachineE2E, TheCounterStandsOnFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  using R = sampledata::SampleTownRingSpot;
  for (int32_t dy : {0, 10, 20, 30})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (R::kY + dy) / 20, col = (R::kX + dx) / 20;
      ASSERT_TRUE(row < town.rows && col < town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << R::kX + dx << "," << R::kY + dy;
    }
}

}  // namespace
