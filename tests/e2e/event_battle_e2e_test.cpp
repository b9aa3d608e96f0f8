// The event battles and the siege's buildings in the real program, headless
// against the test server. An event battle against the boss: the server's
// updates (marked cells, a named timer, the boss's life under its limit,
// the sect skills, a poison, an effect, the boss's scores and its
// invulnerability) go through the client's message loop without a handler
// error, and the battle is won back to the town. A siege on the besieged
// ground: the server's building list and life messages (169/72, 73) bring
// two walls and a tower down, which the battle view shows as rubble.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/event_battles.h"
#include "testserver/hq_layouts.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

const std::string kEventBattleRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "6000 shot battle.bmp\n"
    "8500 shot battle-later.bmp\n"
    "14000 shot over.bmp\n"
    "14100 close\n";

TEST(EventBattleE2E, TheBossBattlesUpdatesPassTheMessageLoopAndTheBattleIsWon) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kEventBattleRoad;
  testserver::TestServer server{testserver::Scenario::Accounts};
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ShotCues<testserver::TEventBattleCue> cues(
      dir.path(),
      {{"town.bmp", testserver::TEventBattleCue::EventBattle},
       {"battle-later.bmp", testserver::TEventBattleCue::EventBattleEnd}},
      [&](testserver::TEventBattleCue c) { server.SendEventBattleCue(c); });
  const int status =
      RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] { cues.Poll(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_EQ(cues.Sent(), cues.Size());
  const std::string town = ReadAll(dir.path() / "town.bmp"),
                    battle = ReadAll(dir.path() / "battle.bmp"),
                    over = ReadAll(dir.path() / "over.bmp");
  for (const std::string* shot : {&town, &battle, &over}) ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(town, battle, 0, 0, 800, 560), 100000) << "the battle view opened";
  EXPECT_GT(ChangedPixels(battle, over, 0, 0, 800, 560), 100000) << "back in the town";
  const std::string errors = ReadAll(LogFile(dir.path(), "ErrorLog_"));
  EXPECT_EQ(errors.find("message 169"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("message 50"), std::string::npos) << errors;
}

const std::string kSiegeRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "5400 shot ground.bmp\n"
    "7400 shot siege.bmp\n"
    "7700 shot siege-later.bmp\n"
    "8400 shot fallen.bmp\n"
    "8700 shot fallen-later.bmp\n"
    "15700 shot over.bmp\n"
    "17500 shot back.bmp\n"
    "17600 close\n";

TEST(EventBattleE2E, TheSiegesBuildingMessagesBringWallsAndATowerDown) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSiegeRoad;
  testserver::TestServer server{testserver::Scenario::Accounts};
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  size_t next = 0;
  const char* const shots[] = {"town.bmp", "ground.bmp", "siege-later.bmp", "fallen-later.bmp",
                               "over.bmp"};
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] {
    if (next >= std::size(shots) || !std::filesystem::exists(dir.path() / shots[next])) return;
    switch (next++) {
      case 0:
        return server.SendHQCue(testserver::THQCue::SiegeGround);
      case 1:
        return server.SendHQCue(testserver::THQCue::Siege);
      case 2:
        return server.SendEventBattleCue(testserver::TEventBattleCue::SiegeBuildings);
      case 3:
        return server.SendHQCue(testserver::THQCue::SiegeEnd);
      default:
        return server.SendHQCue(testserver::THQCue::SiegeLeave);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_EQ(next, std::size(shots));
  const std::string siege = ReadAll(dir.path() / "siege.bmp"),
                    siegeLater = ReadAll(dir.path() / "siege-later.bmp"),
                    fallen = ReadAll(dir.path() / "fallen.bmp"),
                    fallenLater = ReadAll(dir.path() / "fallen-later.bmp");
  for (const std::string* shot : {&siege, &siegeLater, &fallen, &fallenLater})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // Standing buildings change little from frame to frame; the fallen ones
  // turn to rubble and stay so.
  const int still = ChangedPixels(siege, siegeLater, 0, 0, 800, 560);
  const int felled = ChangedPixels(siegeLater, fallen, 0, 0, 800, 560);
  EXPECT_GT(felled, 3000) << "the fallen buildings' pictures changed";
  EXPECT_GT(felled, 4 * still + 1000) << "more than a frame's own changes (" << still << ")";
  EXPECT_LT(ChangedPixels(fallen, fallenLater, 0, 0, 800, 560), felled / 4) << "the rubble stays";
  const std::string errors = ReadAll(LogFile(dir.path(), "ErrorLog_"));
  EXPECT_EQ(errors.find("message 169"), std::string::npos) << errors;
}

}  // namespace
