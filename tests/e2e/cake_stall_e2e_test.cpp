// The cake search in the real program, headless against the test server:
// once the road's shot is taken the server puts the player on the town's
// cake stall, whose event starts the cake search; after the introduction
// the road presses one flatbread five times, the game closes and its end
// announces itself and turns the busy state off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/mini_games.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// Cell 7 (the second column, third row) never holds the token.
constexpr const char* kCakeRoadAfterLogin =
    "5000 shot cake.bmp\n"
    "11000 click 267 307\n"
    "11500 click 267 307\n"
    "12000 click 267 307\n"
    "12500 click 267 307\n"
    "13000 click 267 307\n"
    "17600 close\n";

size_t Find(const std::vector<testserver::LoggedRequest>& log, const std::string& body,
            size_t from = 0) {
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].body == body) return i;
  return log.size();
}

TEST(CakeStallE2E, TheStallStartsTheCakeSearchAndFivePressesEndIt) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kCakeRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.CakeAfterShot = (dir.path() / "cake.bmp").string();
  std::vector<std::string> verdicts;
  server.OnMiniGameLog = [&](const std::string& line) { verdicts.push_back(line); };
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 900,
                                                [&] { server.StepMiniGames(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  const size_t busy = Find(log, std::string("\x24\x05\x02", 3));
  const size_t start = Find(log, std::string("\x8a\x0f", 2));
  const size_t end = Find(log, std::string("\x8a\x13", 2));
  const size_t idle = Find(log, std::string("\x24\x05\x01", 3), end);
  ASSERT_LT(end, log.size()) << "the game did not end";
  EXPECT_LT(busy, start);
  EXPECT_LT(start, end);
  EXPECT_LT(idle, log.size()) << "the busy state stays on after the game";
  EXPECT_NE(std::find(verdicts.begin(), verdicts.end(), "mini-game started"), verdicts.end());
  EXPECT_EQ(
      std::count_if(verdicts.begin(), verdicts.end(),
                    [](const std::string& v) { return v.find("refused") != std::string::npos; }),
      0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "Log_")).find("is not built"), std::string::npos);
}

}  // namespace
