// The game-trials booth in the real program, headless against the test
// server: once the road's shot is taken the server puts the player on the
// booth, whose keeper's menu opens; "more" opens the second menu and its
// doctor starts that game (the busy state on, the start announcement).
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
// fifth answer is "more", the second menu's second the doctor.
constexpr const char* kBoothRoadAfterLogin =
    "5000 shot booth.bmp\n"
    "8000 move 330 405\n"
    "8100 click 330 405\n"
    "9000 move 330 354\n"
    "9100 click 330 354\n"
    "11000 close\n";

size_t Find(const std::vector<testserver::LoggedRequest>& log, const std::string& body) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].body == body) return i;
  return log.size();
}

TEST(TrialBoothE2E, TheBoothsSecondMenuStartsTheDoctor) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBoothRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.TrialsAfterShot = (dir.path() / "booth.bmp").string();
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 700,
                                                [&] { server.StepMiniGames(); });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  const size_t busy = Find(log, std::string("\x24\x05\x02", 3));
  const size_t start = Find(log, std::string("\x8a\x0f", 2));
  ASSERT_LT(start, log.size()) << RoadTrace(dir.path(), server);
  EXPECT_LT(busy, start);
  const std::string events = ReadAll(LogFile(dir.path(), "Log_"));
  EXPECT_EQ(events.find("is not built"), std::string::npos);
}

}  // namespace
