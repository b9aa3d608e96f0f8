// A gobang table in the real program, headless against the test server:
// the command panel's game command opens the game-kind dialog, gobang opens
// the hall, the player joins the table the server's opponent waits at, and
// five stones in a row win; "no" to another game leaves the table. At a
// Chinese chess table the player moves first, drags two horses out, sees
// the opponent's cannon give check, resigns and leaves. Two players meet
// at a gobang table and at a chess table the first opens for the second.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "features/tablegames/boardgames/chinese_chess.h"
#include "tests/support/bytes.h"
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
    "8500 move 560 560\n8730 shot check.bmp\n8800 move 745 274\n8850 click 745 274\n"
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
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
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
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  const size_t join = IndexOf(log, 152, 26, std::string("\x98\x1A\x02\x02", 4));
  const size_t first = IndexOf(log, 152, 60, std::string("\x98\x3C\x02\x08\x53\x40\x00", 7));
  const size_t second = IndexOf(log, 152, 60, std::string("\x98\x3C\x02\x09\x59\x48\x00", 7));
  const size_t resign = IndexOf(log, 152, 63, std::string("\x98\x3F\x02\x01", 4));
  const size_t stop = IndexOf(log, 152, 65, std::string("\x98\x41\x02\x02", 4));
  const size_t leave = IndexOf(log, 152, 190, std::string("\x98\xBE\x02\x03", 4));
  ASSERT_LT(join, log.size()) << RoadTrace(dir.path(), server);
  // The server's check: "将军" in green under the own portrait, seen while
  // the second message box and its clock plate are folded away.
  EXPECT_GT(CountNearColour(ReadAll(dir.path() / "check.bmp"), kChessCheckX, kChessCheckY,
                            kChessCheckX + 40, kChessCheckY + 20, 0, 255, 0, 24),
            10);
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

// Two players at one gobang table, each in a client of its own against the
// server's shared hall: the veteran (role 10003) opens table 1 through the
// settings dialogs (public, a message, the first coin, a stake of 100, 60
// seconds a move); the partner (role 10006) joins it and the owner starts.
// Black (the owner) lays five stones along row 3, white answers along
// row 5 each time; the fifth black stone wins. The winner says no to
// another game and leaves; the loser, still before the question, sees the
// game end as his opponent left (38).
std::string TablePairMark(int32_t role, int sub, int nth) {
  return "table-" + std::to_string(role) + "-" + std::to_string(sub) + "-" + std::to_string(nth);
}

// The server's log as marks in every folder: "entered-<role>",
// "table-<role>-<sub>-<n>" for the n-th table request of that sub-code, and
// "ready-<role>-after-leave" once a client reports its scene ready (36/5)
// after someone has left a table (the town shown again), and
// "shot-<name>" once one client has taken the shot <name>: a player who
// ends the game waits for the other's shot of it first, since the two
// clients' frames run apart on a loaded machine.
std::function<void()> TablePairMarker(testserver::TestServer& server,
                                      std::vector<std::filesystem::path> folders,
                                      std::vector<std::string> shots = {}) {
  return [&server, folders = std::move(folders), shots = std::move(shots), marked = size_t{0},
          counts = std::map<std::pair<int32_t, int>, int>{}, left = false]() mutable {
    for (auto shot = shots.begin(); shot != shots.end();) {
      bool taken = false;
      for (const auto& d : folders) taken = taken || std::filesystem::exists(d / *shot);
      if (!taken) {
        ++shot;
        continue;
      }
      for (const auto& d : folders) std::ofstream(d / ("shot-" + *shot));
      shot = shots.erase(shot);
    }
    const auto& log = server.Requests();
    for (; marked < log.size(); ++marked) {
      const testserver::LoggedRequest& r = log[marked];
      std::string name;
      if (r.code == 114 && r.role != 0) name = "entered-" + std::to_string(r.role);
      if (r.code == 152 && r.sub == 190) left = true;
      if (r.code == 36 && r.sub == 5 && left) name = "ready-" + std::to_string(r.role) + "-after-leave";
      if (r.code == 152 && r.body.size() >= 2)
        name = TablePairMark(r.role, r.sub, ++counts[{r.role, r.sub}]);
      if (name.empty()) continue;
      for (const auto& d : folders) std::ofstream(d / name);
    }
  };
}

constexpr int32_t kTableOwner = 10003, kTableGuest = 10006;

const std::string kTableGuestLogin =
    "300 key Space\n"
    "500 text partner\n"
    "600 key Tab\n"
    "700 text secret5\n"
    "800 key Return\n";

// The command panel's game command and gobang (the hall opens).
constexpr const char* kToTheGobangHall =
    "move 778 213\n+50 click 778 213\n+200 move 311 193\n+250 click 311 193\n"
    "+400 move 453 305\n+450 click 453 305\n+700 move 450 252\n+750 click 450 252\n";

// Lines "+dt what" become "<at + dt> what"; the first line has no offset.
std::string TableRoadAt(int at, const std::string& lines) {
  std::string out, line;
  std::istringstream in(lines);
  while (std::getline(in, line)) {
    int dt = 0;
    if (!line.empty() && line[0] == '+') {
      const size_t space = line.find(' ');
      dt = std::stoi(line.substr(1, space - 1));
      line = line.substr(space + 1);
    }
    out += std::to_string(at + dt) + " " + line + "\n";
  }
  return out;
}

std::string TableClick(int at, int x, int y) {
  const std::string p = std::to_string(x) + " " + std::to_string(y);
  return std::to_string(at) + " move " + p + "\n" + std::to_string(at + 50) + " click " + p + "\n";
}

std::string TableOwnerRoad() {
  std::string road = "1000 wait entered-" + std::to_string(kTableGuest) + "\n";
  road += TableRoadAt(3000, kToTheGobangHall);
  road += TableClick(4000, 353, 100);  // the free table 1: the settings
  road += TableClick(4300, 490, 227);  // public
  road += "4500 text play\n" + TableClick(4600, 514, 324);
  road += TableClick(4900, 450, 202);  // the first coin
  road += "5100 text 100\n5200 key Return\n5400 text 60\n5500 key Return\n";
  road += "5600 wait " + TablePairMark(kTableGuest, 26, 1) + "\n";
  road += "5900 shot owner-ready.bmp\n" + TableClick(6000, 477, 438);  // start
  int at = 6400;
  for (int move = 1; move <= 5; ++move) {
    if (move > 1) road += std::to_string(at) + " wait " + TablePairMark(kTableGuest, 110, move - 1) + "\n";
    road += TableClick(at + 400, 337 + 21 * move, 118);
    at += 800;
  }
  // The winner's question comes 3 s after the server's verdict.
  road += std::to_string(at) + " wait " + TablePairMark(kTableOwner, 113, 1) + "\n";
  road += std::to_string(at + 3600) + " move 560 560\n" + std::to_string(at + 3700) + " shot won.bmp\n";
  road += std::to_string(at + 3750) + " wait shot-lost.bmp\n";
  road += TableClick(at + 3800, 439, 338);  // no
  road += std::to_string(at + 4600) + " shot owner-town.bmp\n" + std::to_string(at + 4700) + " close\n";
  return road;
}

std::string TableGuestRoad() {
  std::string road = "1000 wait entered-" + std::to_string(kTableOwner) + "\n";
  road += "1100 wait " + TablePairMark(kTableOwner, 25, 1) + "\n";
  road += TableRoadAt(3000, kToTheGobangHall);
  road += "3900 shot guest-hall.bmp\n";
  road += TableClick(4000, 353, 100);  // table 1
  road += TableClick(4300, 341, 438);  // join
  road += "4600 wait " + TablePairMark(kTableOwner, 27, 1) + "\n";
  int at = 4700;
  for (int move = 1; move <= 4; ++move) {
    road += std::to_string(at) + " wait " + TablePairMark(kTableOwner, 110, move) + "\n";
    road += TableClick(at + 400, 337 + 21 * move, 160);
    at += 800;
  }
  road += std::to_string(at) + " wait " + TablePairMark(kTableOwner, 113, 1) + "\n";
  road += std::to_string(at + 3600) + " move 560 560\n" + std::to_string(at + 3700) + " shot lost.bmp\n";
  road += std::to_string(at + 3800) + " wait " + TablePairMark(kTableOwner, 190, 1) + "\n";
  // The opponent's leaving ends this client's game; back in the town its
  // scene reports ready, and the shot follows that report.
  road += std::to_string(at + 3900) + " wait ready-" + std::to_string(kTableGuest) + "-after-leave\n";
  road += std::to_string(at + 4300) + " shot guest-town.bmp\n" + std::to_string(at + 4400) + " close\n";
  return road;
}

TEST(TableGamesE2E, TwoPlayersOpenJoinAndPlayAGobangTableToAWin) {
  TempDir a, b;
  for (const TempDir* d : {&a, &b}) {
    CopySampleData(d->path());
    InstallClient(d->path());
  }
  std::ofstream(a.path() / "road.txt") << kReturningPlayerLogin << TableOwnerRoad();
  std::ofstream(b.path() / "road.txt") << kTableGuestLogin << TableGuestRoad();
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.TablePairs = true;
  ASSERT_TRUE(server.Start(0));
  const auto [statusA, statusB] = RunTwoClientsWithServer(
      a.path(), b.path(), server, 2500, TablePairMarker(server, {a.path(), b.path()}, {"lost.bmp"}));
  EXPECT_EQ(statusA, 0);
  EXPECT_EQ(statusB, 0);
  for (const TempDir* d : {&a, &b})
    EXPECT_EQ(ReadAll(LogFile(d->path(), "ErrorLog_")), "") << d->path();

  const auto& log = server.Requests();
  const auto of = [&](int32_t role, int sub) {
    std::vector<std::string> bodies;
    for (const auto& r : log)
      if (r.role == role && r.code == 152 && r.sub == sub) bodies.push_back(r.body);
    return bodies;
  };
  ASSERT_EQ(of(kTableOwner, 25).size(), 1u) << RoadTrace(a.path(), server);
  EXPECT_EQ(of(kTableOwner, 25)[0], std::string("\x98\x19\x04\x01      \x3Cplay", 15));
  ASSERT_EQ(of(kTableGuest, 26), (std::vector<std::string>{std::string("\x98\x1A\x04\x01", 4)}))
      << RoadTrace(b.path(), server);
  ASSERT_EQ(of(kTableOwner, 27).size(), 1u) << RoadTrace(a.path(), server);
  const auto black = of(kTableOwner, 110), white = of(kTableGuest, 110);
  ASSERT_EQ(black.size(), 5u) << RoadTrace(a.path(), server);
  ASSERT_EQ(white.size(), 4u) << RoadTrace(b.path(), server);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(black[i], std::string("\x98\x6E\x01\x01\x01", 5) + char(i + 3) + char(3));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(white[i], std::string("\x98\x6E\x01\x02\x02", 5) + char(i + 3) + char(5));
  EXPECT_EQ(of(kTableOwner, 113),
            (std::vector<std::string>{std::string("\x98\x71\x01\x01\x01\x07\x03\x02", 8)}))
      << "the five, horizontal";
  EXPECT_TRUE(of(kTableGuest, 113).empty());
  EXPECT_EQ(of(kTableOwner, 112), (std::vector<std::string>{std::string("\x98\x70\x01\x02", 4)}));
  EXPECT_EQ(of(kTableOwner, 190), (std::vector<std::string>{std::string("\x98\xBE\x01\x03", 4)}));
  // The guest's game ended with the opponent's leaving, before any answer
  // or leave request of his own.
  EXPECT_TRUE(of(kTableGuest, 112).empty());
  EXPECT_TRUE(of(kTableGuest, 190).empty());

  const std::string won = ReadAll(a.path() / "won.bmp"), lost = ReadAll(b.path() / "lost.bmp");
  const std::string ownerTown = ReadAll(a.path() / "owner-town.bmp"),
                    guestTown = ReadAll(b.path() / "guest-town.bmp");
  for (const std::string* s : {&won, &lost, &ownerTown, &guestTown})
    ASSERT_GT(s->size(), 800u * 600u * 3u) << RoadTrace(a.path(), server) << RoadTrace(b.path(), server);
  // The winner's and the loser's questions differ ("你赢了！" and "你输了！").
  EXPECT_GT(ChangedPixels(won, lost, 310, 246, 180, 20), 20);
  // Both back in the town: the board is gone.
  EXPECT_GT(ChangedPixels(won, ownerTown, 280, 40, 400, 400), 400 * 400 / 3);
  EXPECT_GT(ChangedPixels(lost, guestTown, 280, 40, 400, 400), 400 * 400 / 3);
}

// Two players at one Chinese chess table: the veteran opens table 1 (10
// minutes for ten moves) and moves first; the partner, whose board is
// turned so that his pieces stand below too, answers with the same horse;
// the veteran brings out his other horse and the partner resigns. Both are
// asked to play on; the partner says no and leaves, which ends the
// veteran's game as well.
std::string TableDrag(int at, int x0, int y0, int x1, int y1) {
  const auto p = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
  return std::to_string(at) + " move " + p(x0, y0) + "\n" + std::to_string(at + 50) + " down " + p(x0, y0) +
         "\n" + std::to_string(at + 150) + " move " + p((x0 + x1) / 2, (y0 + y1) / 2) + "\n" +
         std::to_string(at + 250) + " move " + p(x1, y1) + "\n" + std::to_string(at + 300) + " up " + p(x1, y1) +
         "\n";
}

constexpr const char* kToTheChessHall =
    "move 778 213\n+50 click 778 213\n+200 move 311 193\n+250 click 311 193\n"
    "+400 move 453 305\n+450 click 453 305\n+700 move 450 227\n+750 click 450 227\n";

std::string ChessOwnerRoad() {
  std::string road = "1000 wait entered-" + std::to_string(kTableGuest) + "\n";
  road += TableRoadAt(3000, kToTheChessHall);
  road += TableClick(4000, 353, 100);
  road += TableClick(4300, 490, 227);
  road += "4500 text play\n" + TableClick(4600, 514, 324);
  road += TableClick(4900, 450, 202);
  road += "5100 text 100\n5200 key Return\n5400 text 10\n5500 key Return\n";
  road += "5600 wait " + TablePairMark(kTableGuest, 26, 1) + "\n";
  road += TableClick(6000, 477, 438);  // start
  road += TableDrag(6400, 337, 457, 290, 360);
  road += "7000 wait " + TablePairMark(kTableGuest, 60, 1) + "\n";
  road += TableDrag(7400, 624, 457, 671, 360);
  road += "7800 move 560 560\n8000 wait " + TablePairMark(kTableGuest, 63, 1) + "\n";
  road += "8500 shot chess-owner-asked.bmp\n";
  road += "8600 wait " + TablePairMark(kTableGuest, 190, 1) + "\n";
  // Two seconds of frames for the partner's leave to reach this client on
  // a loaded machine.
  road += "10600 shot chess-owner-town.bmp\n10700 close\n";
  return road;
}

std::string ChessGuestRoad() {
  std::string road = "1000 wait entered-" + std::to_string(kTableOwner) + "\n";
  road += "1100 wait " + TablePairMark(kTableOwner, 25, 1) + "\n";
  road += TableRoadAt(3000, kToTheChessHall);
  road += TableClick(4000, 353, 100);
  road += TableClick(4300, 341, 438);  // join
  road += "4600 wait " + TablePairMark(kTableOwner, 60, 1) + "\n";
  road += TableDrag(5000, 337, 457, 290, 360);
  road += "5400 move 560 560\n5500 wait " + TablePairMark(kTableOwner, 60, 2) + "\n";
  road += "5900 shot chess-guest-board.bmp\n";
  road += TableClick(6000, 745, 274);  // resign
  road += "6600 shot chess-guest-asked.bmp\n6650 wait shot-chess-owner-asked.bmp\n";
  road += TableClick(6700, 585, 310);  // no
  road += "8700 shot chess-guest-town.bmp\n8800 close\n";
  return road;
}

TEST(ChessE2E, TwoPlayersPlayAChessTableUntilOneResigns) {
  TempDir a, b;
  for (const TempDir* d : {&a, &b}) {
    CopySampleData(d->path());
    InstallClient(d->path());
  }
  std::ofstream(a.path() / "road.txt") << kReturningPlayerLogin << ChessOwnerRoad();
  std::ofstream(b.path() / "road.txt") << kTableGuestLogin << ChessGuestRoad();
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.TablePairs = true;
  ASSERT_TRUE(server.Start(0));
  const auto [statusA, statusB] = RunTwoClientsWithServer(
      a.path(), b.path(), server, 2000,
      TablePairMarker(server, {a.path(), b.path()}, {"chess-owner-asked.bmp"}));
  EXPECT_EQ(statusA, 0);
  EXPECT_EQ(statusB, 0);
  for (const TempDir* d : {&a, &b})
    EXPECT_EQ(ReadAll(LogFile(d->path(), "ErrorLog_")), "") << d->path();

  std::vector<std::string> steps;
  for (const auto& r : server.Requests())
    if (r.code == 152 && (r.sub == 60 || r.sub == 63 || r.sub == 65 || r.sub == 190))
      steps.push_back(std::to_string(r.role) + ":" + testsupport::Hex(r.body));
  // The owner's horse from 83 to 64; the partner's answer in his turned
  // board's points (his piece 25 from 8 to 27, the mirror of 83 and 64);
  // the owner's second horse; the resignation, the partner's "no" and his
  // leave; the owner's game ends without a request of his.
  const auto hex = [](const std::string& b) { return testsupport::Hex(b); };
  const std::string owner = std::to_string(kTableOwner) + ":", guest = std::to_string(kTableGuest) + ":";
  ASSERT_EQ(steps.size(), 6u) << RoadTrace(a.path(), server) << RoadTrace(b.path(), server);
  EXPECT_EQ(steps[0], owner + hex(std::string("\x98\x3C\x01\x08\x53\x40\x00", 7)));
  EXPECT_EQ(steps[1], guest + hex(std::string("\x98\x3C\x01\x19\x08\x1B\x00", 7)));
  EXPECT_EQ(steps[2], owner + hex(std::string("\x98\x3C\x01\x09\x59\x48\x00", 7)));
  EXPECT_EQ(steps[3], guest + hex(std::string("\x98\x3F\x01\x01", 4)));
  EXPECT_EQ(steps[4], guest + hex(std::string("\x98\x41\x01\x02", 4)));
  EXPECT_EQ(steps[5], guest + hex(std::string("\x98\xBE\x01\x03", 4)));

  const std::string board = ReadAll(b.path() / "chess-guest-board.bmp"),
                    asked = ReadAll(a.path() / "chess-owner-asked.bmp"),
                    ownerTown = ReadAll(a.path() / "chess-owner-town.bmp"),
                    guestTown = ReadAll(b.path() / "chess-guest-town.bmp");
  for (const std::string* s : {&board, &asked, &ownerTown, &guestTown})
    ASSERT_GT(s->size(), 800u * 600u * 3u) << RoadTrace(a.path(), server) << RoadTrace(b.path(), server);
  // Both leave the board for the town.
  EXPECT_GT(ChangedPixels(asked, ownerTown, 280, 40, 400, 400), 400 * 400 / 3);
  EXPECT_GT(ChangedPixels(board, guestTown, 280, 40, 400, 400), 400 * 400 / 3);
}

}  // namespace
