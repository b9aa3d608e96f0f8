// The party's dice table in the real program, headless against the test
// server: the player leads his town team, and the command panel's dice
// command (actions page) asks the server for the party's table (125 2),
// which opens on its answer (154 3). The leader's stake goes through the
// amount prompt (135 1), the teammate confirms it, the leader's throw
// (135 3) brings both throws, the money and the result, and the leave
// button ends the table (125 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/dice_tables.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The command panel's button (778, 213), its actions tab (311, 193) and the
// dice command's cell, the third row's first (253, 305); on the table the
// stake button (209, 421), the throw button (409, 421) and the leave
// button (609, 421).
constexpr const char* kPartyDiceRoad =
    "3000 move 700 560\n"
    "3100 shot start.bmp\n"
    "4500 shot town.bmp\n"
    "4600 move 778 213\n"
    "4650 click 778 213\n"
    "5000 move 311 193\n"
    "5050 click 311 193\n"
    "5400 move 253 305\n"
    "5450 click 253 305\n"
    "5600 move 700 560\n"
    "6500 shot table.bmp\n"
    "6600 move 209 421\n"
    "6650 click 209 421\n"
    "7000 text 200\n"
    "7100 key Return\n"
    "7300 move 700 560\n"
    "7800 shot staked.bmp\n"
    "7900 move 409 421\n"
    "7950 click 409 421\n"
    "8100 move 700 560\n"
    "8600 shot result.bmp\n"
    "8700 move 609 421\n"
    "8750 click 609 421\n"
    "8900 move 700 560\n"
    "9500 shot left.bmp\n"
    "9600 close\n";

TEST(PartyDiceE2E, TheLeadersCommandOpensThePartyTableWhereHisStakeIsThrownAndPaid) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPartyDiceRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 600, [&] {
    if (placed || !SceneReady(server) || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    placed = true;
    server.SendDiceCue(testserver::TDiceCue::PartyTown);
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The requests, in the order the clicks made them.
  const auto& log = server.Requests();
  const auto find = [&](const std::string& body) {
    return std::find_if(log.begin(), log.end(), [&](const auto& r) { return r.body == body; });
  };
  const auto asked = find(std::string("\x7d\x02", 2));
  const auto stake = find(std::string("\x87\x01\xc8\x00\x00\x00", 6));
  const auto thrown = find(std::string("\x87\x03", 2));
  const auto left = find(std::string("\x7d\x00", 2));
  ASSERT_NE(asked, log.end()) << RoadTrace(dir.path(), server);
  ASSERT_NE(stake, log.end()) << RoadTrace(dir.path(), server);
  ASSERT_NE(thrown, log.end()) << RoadTrace(dir.path(), server);
  ASSERT_NE(left, log.end()) << RoadTrace(dir.path(), server);
  EXPECT_LT(asked, stake);
  EXPECT_LT(stake, thrown);
  EXPECT_LT(thrown, left);
  // The leader stays with his team: no request 41 on leaving.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& r) { return !r.body.empty() && static_cast<uint8_t>(r.body[0]) == 41; }),
            0);
  // His throw of 11 beat the teammate's 5: the stake is won, from the purse
  // the cue filled.
  EXPECT_EQ(server.DicePurse, testserver::kDicePurse + 200);

  std::string shots[5];
  const char* names[5] = {"town.bmp", "table.bmp", "staked.bmp", "result.bmp", "left.bmp"};
  for (int k = 0; k < 5; ++k) {
    shots[k] = ReadAll(dir.path() / names[k]);
    ASSERT_GT(shots[k].size(), 800u * 600u * 3u) << names[k];
  }
  // The table covers the town; the stake and the pot (stake and the
  // teammate's) are written beside it once the server has them; the result
  // shows the dice on the table and the money won; the town is back after
  // leaving.
  EXPECT_GT(ChangedPixels(shots[0], shots[1], 0, 0, 800, 600), 200000) << "the table";
  EXPECT_GT(ChangedPixels(shots[1], shots[2], 640, 80, 160, 140), 20) << "the stake and the pot";
  EXPECT_GT(ChangedPixels(shots[2], shots[3], 320, 200, 150, 90), 50) << "the dice";
  EXPECT_GT(ChangedPixels(shots[2], shots[3], 640, 280, 160, 40), 5) << "the money after the win";
  EXPECT_LT(ChangedPixels(shots[0], shots[4], 0, 0, 800, 400), 200000) << "the town again";
}

}  // namespace
