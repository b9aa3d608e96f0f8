// The monster fights back: the test server names the real client AI host
// of a battle against the wolf, and the client's AI decides for the wolf.
// The server sees the wolf's moves, attacks and rests as NPC orders, checks
// each one, and the own unit's life bar shrinks on screen. And a confused
// player goes into auto mode: the double the server brings in rests for
// him once the confusion is over. Every clock of the client is stepped by
// its frames, and the town is empty, so that the runs do not depend on the
// machine's load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/battle_writer.h"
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
    "18000 shot fought.bmp\n"
    "18100 close\n";

// An empty town, and battles against the wolf alone, whose AI the client
// runs.
void AgainstTheWolfByTheClientsAI(testserver::TestServer& server) {
  server.Population = false;
  server.Walkers = false;
  server.BattleOpponents = 1;
  server.NpcAiHost = true;
}

}  // namespace

TEST(BattleAIE2E, TheWolfMovesStrikesAndRestsByTheClientsAI) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kAiRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  AgainstTheWolfByTheClientsAI(server);
  ASSERT_TRUE(server.Start(0));
  bool started = false, wounded = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] {
    if (!started && SceneReady(server)) {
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
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(started);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The wolf came, struck and rested, each order within its move range or
  // reach; none was dropped.
  EXPECT_GE(server.NpcMoves, 1);
  EXPECT_GE(server.NpcAttacks, 1);
  EXPECT_GE(server.NpcRests, 1);
  EXPECT_EQ(server.NpcOrdersDropped, 0);
  for (const std::string& line : server.BattleLog) ADD_FAILURE() << line;
  // The player gave no command and no auto mode was on: every action and
  // move the server heard is the wolf's (an NPC order, flag 1); the own
  // unit neither moved (211) nor acted (215) of itself.
  EXPECT_TRUE(Bodies(server.Requests(), 211).empty()) << "an own move nobody ordered";
  const std::vector<std::string> actions = Bodies(server.Requests(), 215);
  EXPECT_GE(actions.size(), 1u);
  for (const std::string& action : actions)
    EXPECT_NE(testserver::DescribeRequest(action).find(" flag=1 "), std::string::npos)
        << testserver::DescribeRequest(action);

  // The own unit's life bar (40 x 4 pixels, 118 above its feet at
  // (310, 242)): its green part shrank under the wolf's blows.
  const std::string opened = ReadAll(dir.path() / "opened.bmp");
  const std::string fought = ReadAll(dir.path() / "fought.bmp");
  ASSERT_GT(opened.size(), 800u * 600u * 3u);
  ASSERT_GT(fought.size(), 800u * 600u * 3u);
  const int before = CountNearColour(opened, 290, 124, 330, 128, 0, 252, 0, 12);
  const int after = CountNearColour(fought, 290, 124, 330, 128, 0, 252, 0, 12);
  EXPECT_GT(before, 100);
  EXPECT_LT(after, before - 4 * 4) << "at least four pixels of the bar's width lost";
}

TEST(BattleAIE2E, AConfusedPlayerGoesAutoAndTheDoubleRestsForHim) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << "2500 shot town.bmp\n"
                                         << "9000 close\n";

  // The client is not the AI host: only its own double acts.
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Population = false;
  server.Walkers = false;
  server.BattleOpponents = 1;
  ASSERT_TRUE(server.Start(0));
  bool started = false, confused = false, calm = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 480, [&] {
    if (!started && SceneReady(server)) {
      started = true;
      server.StartBattle();
    }
    // Once the battle's orders begin, the own unit is confused: with a
    // full gauge it turns to auto mode (222 kind 11) and the server brings
    // its double in. The confusion then ends, and the double rests.
    if (started && !confused && server.BattleOrders > 0) {
      confused = true;
      server.SetOwnStatus(10, 30);
    }
    if (confused && !calm) {
      for (const std::string& order : Bodies(server.Requests(), 222))
        if (order.size() >= 9 && order[7] == testserver::kBattleOrderKindAuto) calm = true;
      if (calm) server.SetOwnStatus(10, 0);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(calm) << "auto mode was asked for";
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The own requested actions (222, flag 0): auto mode (kind 11), then the
  // double's rests for the player (kind 9), which nobody clicked.
  std::vector<int> kinds;
  for (const std::string& order : Bodies(server.Requests(), 222)) {
    ASSERT_GE(order.size(), 9u);
    EXPECT_EQ(order[5], 0) << "the own unit's order";
    kinds.push_back(static_cast<uint8_t>(order[7]));
  }
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds[0], testserver::kBattleOrderKindAuto);
  EXPECT_GE(std::count(kinds.begin(), kinds.end(), testserver::kBattleOrderKindRest), 1);
  // The wolf took no step of this client's.
  EXPECT_EQ(server.NpcMoves + server.NpcAttacks + server.NpcRests, 0);
}

// A battle of kind 8 on the fort: the client builds the fort's structures
// from the field's elements (they block their cells) and takes the server's
// reports of them, and the wolf, decided by the client's AI, fights among
// them: every move it is given stays off the structures, or the server
// would drop it.
TEST(BattleAIE2E, OnTheFortTheWolfFightsAmongTheStructures) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kAiRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  AgainstTheWolfByTheClientsAI(server);
  server.BattleMap = sampledata::kSampleFortMap;
  server.BattleKind = 8;
  ASSERT_TRUE(server.Start(0));
  bool started = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] {
    if (!started && SceneReady(server)) {
      started = true;
      server.StartBattle();
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(started);
  // A report of a structure the client had not built would be logged.
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  EXPECT_GE(server.NpcMoves + server.NpcAttacks, 1);
  EXPECT_GE(server.NpcAttacks, 1);
  EXPECT_EQ(server.NpcOrdersDropped, 0);
  for (const std::string& line : server.BattleLog) ADD_FAILURE() << line;
  // The player gave no command and no auto mode was on: every action and
  // move the server heard is the wolf's (an NPC order, flag 1); the own
  // unit neither moved (211) nor acted (215) of itself.
  EXPECT_TRUE(Bodies(server.Requests(), 211).empty()) << "an own move nobody ordered";
  const std::vector<std::string> actions = Bodies(server.Requests(), 215);
  EXPECT_GE(actions.size(), 1u);
  for (const std::string& action : actions)
    EXPECT_NE(testserver::DescribeRequest(action).find(" flag=1 "), std::string::npos)
        << testserver::DescribeRequest(action);

  // The fort's red banner stands in view below the own unit.
  const std::string fought = ReadAll(dir.path() / "fought.bmp");
  ASSERT_GT(fought.size(), 800u * 600u * 3u);
  EXPECT_GT(CountNearColour(fought, 0, 0, 800, 600, 248, 0, 0, 12), 800);
}
