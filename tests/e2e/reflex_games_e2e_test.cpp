// The needle carving and the fire toad maze in the real program, headless
// against the test server: the server puts the player on the town's needle
// stall, whose NPC game the server judges; the road drags the needle over
// the six checkpoints and the win reaches the server as the carving's
// result. Then the server puts the player in the toad cave; the man walks
// left into the fire, falls, and the game ends with its notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/gbk.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/mini_games.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The needle's grab square lies round (55, 291); dragged from there, its
// point stays 55 px left of and 41 px above the mouse. The checkpoints are
// visited within the first second and a half of the game, while the
// creatures are still above them.
constexpr const char* kReflexRoadAfterLogin =
    "5000 shot needle.bmp\n"
    "5800 move 55 291\n"
    "5850 down 55 291\n"
    "5900 move 305 155\n"
    "5950 move 505 152\n"
    "6000 move 702 246\n"
    "6050 move 171 237\n"
    "6100 move 252 407\n"
    "6150 move 502 445\n"
    "6250 up 502 445\n"
    "6500 shot needle-won.bmp\n"
    "10000 shot toad.bmp\n"
    "11000 keydown Left\n"
    "11100 keyup Left\n"
    "11600 shot toad-fallen.bmp\n"
    "15500 shot toad-over.bmp\n"
    "15600 close\n";

size_t FindBody(const std::vector<testserver::LoggedRequest>& log, const std::string& body,
                size_t from = 0) {
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].body == body) return i;
  return log.size();
}

TEST(ReflexGamesE2E, TheNeedleIsCarvedToAWinAndTheToadManBurns) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kReflexRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.NeedleAfterShot = (dir.path() / "needle.bmp").string();
  server.ToadAfterShot = (dir.path() / "toad.bmp").string();
  std::vector<std::string> verdicts;
  server.OnMiniGameLog = [&](const std::string& line) { verdicts.push_back(line); };
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 820,
                                                [&] { server.StepMiniGames(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The carving's win, accepted by the server's ledger.
  const auto won = std::find_if(verdicts.begin(), verdicts.end(), [](const std::string& v) {
    return v.find("mini-game result kind 8 value 1 after") == 0;
  });
  EXPECT_NE(won, verdicts.end()) << "the carving's result did not reach the server";
  // The maze: started and ended (its script's effect, 138/15 and 138/19),
  // then the busy state off.
  const auto& log = server.Requests();
  const size_t end = FindBody(log, std::string("\x8a\x13", 2));
  ASSERT_LT(end, log.size()) << "the maze did not end";
  EXPECT_LT(FindBody(log, std::string("\x24\x05\x01", 3), end), log.size());
  const std::string events = ReadAll(LogFile(dir.path(), "Log_"));
  EXPECT_EQ(events.find("is not built"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "toad-fallen.bmp"));
}

}  // namespace
