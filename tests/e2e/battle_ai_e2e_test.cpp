// The monster fights back: the test server names the real client AI host
// of a battle against the wolf, and the client's AI decides for the wolf.
// The server sees the wolf's moves, attacks and rests as NPC orders, checks
// each one, and the own unit's life bar shrinks on screen. Every clock of
// the client is stepped by its frames, and the town is empty, so that the
// run does not depend on the machine's load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/battle_script.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr const char* kAiRoad =
    "2500 shot town.bmp\n"
    "3000 shot opened.bmp\n"
    "11000 shot fought.bmp\n"
    "11100 close\n";

}  // namespace

TEST(BattleAIE2E, TheWolfMovesStrikesAndRestsByTheClientsAI) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kAiRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Population = false;
  server.Walkers = false;
  server.BattleOpponents = 1;
  server.NpcAiHost = true;
  ASSERT_TRUE(server.Start(0));
  bool started = false, wounded = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 600, [&] {
    if (!started && std::filesystem::exists(dir.path() / "town.bmp")) {
      started = true;
      server.StartBattle();
    }
    // Once it has struck, the wolf is badly hurt and made a unit that
    // always weighs a rest: it rests at its next turn.
    if (started && !wounded && server.NpcAttacks > 0) {
      wounded = true;
      server.SetOpponent(0, 10, 3);
    }
  });
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(started);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The wolf came, struck and rested, each order within its move range or
  // reach; none was dropped.
  EXPECT_GE(server.NpcMoves, 1);
  EXPECT_GE(server.NpcAttacks, 1);
  EXPECT_GE(server.NpcRests, 1);
  EXPECT_EQ(server.NpcOrdersDropped, 0);
  for (const std::string& line : server.BattleLog) ADD_FAILURE() << line;

  // The own unit's life bar (40 x 4 pixels, 118 above its feet at
  // (118, 242)): its green part shrank under the wolf's blows.
  const std::string opened = ReadAll(dir.path() / "opened.bmp");
  const std::string fought = ReadAll(dir.path() / "fought.bmp");
  ASSERT_GT(opened.size(), 800u * 600u * 3u);
  ASSERT_GT(fought.size(), 800u * 600u * 3u);
  const int before = CountNearColour(opened, 98, 124, 138, 128, 0, 252, 0, 12);
  const int after = CountNearColour(fought, 98, 124, 138, 128, 0, 252, 0, 12);
  EXPECT_GT(before, 100);
  EXPECT_LT(after, before - 4 * 4) << "at least four pixels of the bar's width lost";
}
