// The game-trials booth in the real program, headless against the test
// server: once the road's shot is taken the server puts the player on the
// booth, whose keeper's menu opens; "more" opens the second menu, whose
// answers start their games (the busy state on, the start announcement).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The talk window's answers lie 17 px apart from y 337: the first menu's
// fifth answer is "more"; the second menu's answer at `answerY` is picked.
std::string BoothRoadAfterLogin(int answerY) {
  const std::string y = std::to_string(answerY);
  return "5000 shot booth.bmp\n"
         "8000 move 330 405\n"
         "8100 click 330 405\n"
         "9000 move 330 " + y + "\n"
         "9100 click 330 " + y + "\n"
         "11000 close\n";
}

size_t Find(const std::vector<testserver::LoggedRequest>& log, const std::string& body) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].body == body) return i;
  return log.size();
}

struct SecondMenuAnswer {
  int y;
  const char* started;  // the game mode's log line
};

// The doctor is the second answer, the falling-ball duel against the
// computer the third.
class TrialBoothE2E : public ::testing::TestWithParam<SecondMenuAnswer> {};

TEST_P(TrialBoothE2E, TheBoothsSecondMenuStartsItsGame) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << BoothRoadAfterLogin(GetParam().y);

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.TrialsAfterShot = (dir.path() / "booth.bmp").string();
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 700,
                                                [&] { server.StepMiniGames(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  const size_t busy = Find(log, std::string("\x24\x05\x02", 3));
  const size_t start = Find(log, std::string("\x8a\x0f", 2));
  ASSERT_LT(start, log.size()) << RoadTrace(dir.path(), server);
  EXPECT_LT(busy, start);
  const std::string events = ReadAll(LogFile(dir.path(), "Log_"));
  EXPECT_EQ(events.find("is not built"), std::string::npos);
  EXPECT_NE(events.find(GetParam().started), std::string::npos) << events;
}

INSTANTIATE_TEST_SUITE_P(Games, TrialBoothE2E,
                         ::testing::Values(SecondMenuAnswer{354, "game 16 (TPelk_Hos"},
                                           SecondMenuAnswer{371, "game 20 (Tzuvy_MagicBall"}));

}  // namespace
