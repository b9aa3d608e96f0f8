// A gobang table in the real program, headless against the test server:
// the command panel's game command opens the game-kind dialog, gobang opens
// the hall, the player joins the table the server's opponent waits at, and
// five stones in a row win; "no" to another game leaves the table. At a
// Chinese chess table the player moves first, drags two horses out, sees
// the opponent's cannon give check, resigns and leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr const char* kGobangRoad =
    "6000 move 778 213\n6050 click 778 213\n"
    "6200 move 311 193\n6250 click 311 193\n"
    "6400 move 453 305\n6450 click 453 305\n"
    "6700 move 450 252\n6750 click 450 252\n"
    "7000 move 473 100\n7050 click 473 100\n"
    "7200 move 341 438\n7250 click 341 438\n"
    "7500 move 358 118\n7550 click 358 118\n"
    "7700 move 379 118\n7750 click 379 118\n"
    "7900 move 400 118\n7950 click 400 118\n"
    "8100 move 421 118\n8150 click 421 118\n"
    "8300 move 442 118\n8350 click 442 118\n"
    "11600 move 439 338\n11700 click 439 338\n"
    "12200 close\n";

constexpr const char* kChessRoad =
    "6000 move 778 213\n6050 click 778 213\n"
    "6200 move 311 193\n6250 click 311 193\n"
    "6400 move 453 305\n6450 click 453 305\n"
    "6700 move 450 227\n6750 click 450 227\n"
    "7000 move 473 100\n7050 click 473 100\n"
    "7200 move 341 438\n7250 click 341 438\n"
    "7500 move 337 457\n7550 down 337 457\n7650 move 310 400\n7750 move 290 360\n7800 up 290 360\n"
    "8100 move 624 457\n8150 down 624 457\n8250 move 650 400\n8350 move 671 360\n8400 up 671 360\n"
    "8800 move 745 274\n8850 click 745 274\n"
    "9300 move 585 310\n9350 click 585 310\n"
    "9900 close\n";

size_t IndexOf(const std::vector<testserver::LoggedRequest>& log, int code, int sub,
               const std::string& body = {}) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].code == code && log[i].sub == sub && (body.empty() || log[i].body == body)) return i;
  return log.size();
}

TEST(TableGamesE2E, AGobangTableIsJoinedWonWithFiveAndLeft) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kGobangRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 620);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  const size_t list = IndexOf(log, 152, 22, std::string("\x98\x16\x04\x01", 4));
  const size_t join = IndexOf(log, 152, 26, std::string("\x98\x1A\x04\x02", 4));
  const size_t five = IndexOf(log, 152, 113, std::string("\x98\x71\x02\x02\x02\x07\x03\x02", 8));
  const size_t again = IndexOf(log, 152, 112, std::string("\x98\x70\x02\x02", 4));
  const size_t leave = IndexOf(log, 152, 190, std::string("\x98\xBE\x02\x03", 4));
  ASSERT_LT(list, log.size()) << "the gobang list was not asked for";
  ASSERT_LT(join, log.size()) << "the waiting table was not joined";
  ASSERT_LT(five, log.size()) << "no five in a row was reported";
  ASSERT_LT(again, log.size()) << "no answer to another game";
  ASSERT_LT(leave, log.size()) << "the table was not left";
  EXPECT_LT(list, join);
  EXPECT_LT(join, five);
  EXPECT_LT(five, again);
  EXPECT_LT(again, leave);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& r) { return r.code == 152 && r.sub == 110; }),
            5);
}

TEST(ChessE2E, AChessTableIsJoinedPlayedToACheckResignedAndLeft) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kChessRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 500);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  const size_t join = IndexOf(log, 152, 26, std::string("\x98\x1A\x02\x02", 4));
  const size_t first = IndexOf(log, 152, 60, std::string("\x98\x3C\x02\x08\x53\x40\x00", 7));
  const size_t second = IndexOf(log, 152, 60, std::string("\x98\x3C\x02\x09\x59\x48\x00", 7));
  const size_t resign = IndexOf(log, 152, 63, std::string("\x98\x3F\x02\x01", 4));
  const size_t stop = IndexOf(log, 152, 65, std::string("\x98\x41\x02\x02", 4));
  const size_t leave = IndexOf(log, 152, 190, std::string("\x98\xBE\x02\x03", 4));
  ASSERT_LT(join, log.size()) << RoadTrace(dir.path(), server);
  ASSERT_LT(first, log.size()) << "the first horse was not moved";
  ASSERT_LT(second, log.size()) << "the second horse was not moved";
  ASSERT_LT(resign, log.size()) << "no resignation";
  ASSERT_LT(stop, log.size()) << "no answer to another game";
  ASSERT_LT(leave, log.size()) << "the table was not left";
  EXPECT_LT(join, first);
  EXPECT_LT(first, second);
  EXPECT_LT(second, resign);
  EXPECT_LT(resign, stop);
  EXPECT_LT(stop, leave);
}

}  // namespace
