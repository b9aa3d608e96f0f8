// The game stage's messages in the real program, headless against the test
// server: a returning player enters the town, the server's notices and
// chat lines of every kind fill the log, and the questions the server puts
// are answered: the duel accepted, the team invitation turned down when the
// next challenge replaces it. The server hears the end of the scene change
// (36/5, 114) and both answers (49, 45).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "net/net_common.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/challenges.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The shared yes/no question stands at (300, 200) until an invitation moves
// it; its OK button at (330, 289), 48 x 20.
constexpr const char* kQuestionsRoadAfterLogin =
    "4000 shot questioned.bmp\n"
    "4100 move 350 297\n"
    "4200 click 350 297\n"
    "4800 shot answered.bmp\n"
    "4900 close\n";

int Times(const std::vector<testserver::LoggedRequest>& log, const std::string& body) {
  int n = 0;
  for (const auto& r : log) n += r.body == body;
  return n;
}

TEST(GameMessagesE2E, TheTownsNewsFillsTheLogAndTheServersQuestionsAreAnswered) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kQuestionsRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.WorldNotices = true;
  server.Challenges = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 300), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  // The scene is ready: no longer busy, and the stand position asked for.
  EXPECT_EQ(Times(log, std::string{char(36), char(5), char(1)}), 1);
  EXPECT_EQ(Times(log, std::string(1, char(114))), 1);
  // The duel accepted; the invitation turned down, once.
  EXPECT_EQ(Times(log, std::string{char(49), char(1)} + PackInt32(testserver::kChallengerId)), 1);
  EXPECT_EQ(Times(log, std::string{char(45), char(0)} + PackInt32(testserver::kInviterId)), 1);

  // The log's boxed lines: the daily notice and the system message on red,
  // the flower line on blue.
  const std::string shot = ReadAll(dir.path() / "questioned.bmp");
  ASSERT_GT(shot.size(), 800u * 600u * 3u);
  EXPECT_GT(CountNearColour(shot, 0, 64, 300, 424, 248, 0, 0, 24), 300) << "red boxes of the notices";
  EXPECT_GT(CountNearColour(shot, 0, 64, 300, 424, 0, 0, 248, 24), 100) << "the blue box of the flower";
}

}  // namespace
