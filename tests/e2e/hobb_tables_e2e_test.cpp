// A card-game table in the real program, headless against the test server:
// the command panel's game command opens the game-kind dialog, the card
// game opens the hall, the player joins the table where the opponent and
// two townsmen wait, sees the shuffle, the cut card and the deal, leads the
// club three, watches the bomb and the last card, and leaves from the
// result form.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The kind dialog lists Go, chess, gobang, the tile game and the card game
// 25 pixels apart from y 202; table 2 of the hall and its join button as at
// the gobang table. The own hand's first card (the club three) lies at x
// 423, the play button at x 429, the result form's Over button at (547,
// 333).
constexpr const char* kCardRoad =
    "6000 move 778 213\n6050 click 778 213\n"
    "6200 move 311 193\n6250 click 311 193\n"
    "6400 move 453 305\n6450 click 453 305\n"
    "6700 move 450 302\n6750 click 450 302\n"
    "7000 move 473 100\n7050 click 473 100\n"
    "7200 move 341 438\n7250 click 341 438\n"
    "14000 move 426 400\n14050 click 426 400\n"
    "14400 move 450 455\n14450 click 450 455\n"
    "16000 move 560 345\n16050 click 560 345\n"
    "17000 close\n";

size_t FindRequest(const std::vector<testserver::LoggedRequest>& log, int code, int sub,
                   const std::string& body) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].code == code && log[i].sub == sub && log[i].body == body) return i;
  return log.size();
}

TEST(HobbTablesE2E, ACardHandIsPlayedToItsResultAndTheTableLeft) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kCardRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 870);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  const size_t join = FindRequest(log, 152, 26, std::string("\x98\x1A\x06\x02", 4));
  const size_t shuffled = FindRequest(log, 152, 189, std::string("\x98\xBD\x02\x01", 4));
  const size_t dealt = FindRequest(log, 152, 189, std::string("\x98\xBD\x02\x02", 4));
  const size_t lead = FindRequest(log, 152, 190, std::string("\x98\xBE\x02\x01\x01\x03", 6));
  const size_t over = FindRequest(log, 152, 191, std::string("\x98\xBF\x02\x01", 4));
  const size_t leave = FindRequest(log, 152, 22, std::string("\x98\x16\x05\x00", 4));
  ASSERT_LT(join, log.size()) << RoadTrace(dir.path(), server);
  ASSERT_LT(shuffled, log.size()) << "the shuffle was not reported";
  ASSERT_LT(dealt, log.size()) << "the deal was not reported";
  ASSERT_LT(lead, log.size()) << "the club three was not led";
  ASSERT_LT(over, log.size()) << "the result form was not left";
  ASSERT_LT(leave, log.size()) << "the table game was not left";
  EXPECT_LT(join, shuffled);
  EXPECT_LT(shuffled, dealt);
  EXPECT_LT(dealt, lead);
  EXPECT_LT(lead, over);
  EXPECT_LT(over, leave);
  // Every play and pass of the hand was acknowledged: the own lead, the
  // bomb, two passes and the last card.
  size_t acks = 0;
  for (const auto& r : log)
    if (r.code == 152 && r.body == std::string("\x98\xBE\x02\x04", 4)) ++acks;
  EXPECT_EQ(acks, 5u);
}

}  // namespace
