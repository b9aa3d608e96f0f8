// A card-game table in the real program, headless against the test server:
// the command panel's game command opens the game-kind dialog, the card
// game opens the hall, the player joins the table where the opponent and
// two townsmen wait, sees the shuffle, the cut card and the deal, leads the
// club three, passes the bomb, sees the bomber's last card, and leaves from
// the result form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
// 423, the play button at x 429, the pass button at x 489, the result
// form's Over button at (547, 333).
constexpr const char* kCardRoad =
    "6000 move 778 213\n6050 click 778 213\n"
    "6200 move 311 193\n6250 click 311 193\n"
    "6400 move 453 305\n6450 click 453 305\n"
    "6700 move 450 302\n6750 click 450 302\n"
    "7000 move 473 100\n7050 click 473 100\n"
    "7200 move 341 438\n7250 click 341 438\n"
    "7400 move 700 560\n8000 shot demo-card-shuffle.bmp\n"
    "11000 shot demo-card-cut.bmp\n12300 shot demo-card-deal.bmp\n"
    "14000 move 426 400\n14050 click 426 400\n"
    "14400 move 450 455\n14450 click 450 455\n"
    "14500 move 700 560\n15000 shot demo-card-bomb.bmp\n"
    "15200 move 505 455\n15250 click 505 455\n"
    "15600 move 700 560\n15800 shot demo-card-result.bmp\n"
    "16000 move 560 345\n16050 click 560 345\n"
    "17000 close\n";

// The tile-game hand of the demo, 209 s earlier: the wash, the dealing
// wall, Eat on the own turn (x 440), the fifth piece discarded from its
// slot (x 640), and Over on the score box (560, 345).
constexpr const char* kTileRoad =
    "6000 move 778 213\n6050 click 778 213\n"
    "6200 move 311 193\n6250 click 311 193\n"
    "6400 move 453 305\n6450 click 453 305\n"
    "6700 move 450 277\n6750 click 450 277\n"
    "7000 move 473 100\n7050 click 473 100\n"
    "7200 move 341 438\n7250 click 341 438\n"
    "7400 move 700 560\n7600 shot demo-tile-wash.bmp\n9200 shot demo-tile-wall.bmp\n"
    "11100 move 440 455\n11150 click 440 455\n"
    "11600 move 640 400\n11700 shot demo-tile-eat.bmp\n11800 click 640 400\n"
    "12400 shot demo-tile-score.bmp\n"
    "12600 move 560 345\n12650 click 560 345\n"
    "13400 move 700 560\n13600 shot demo-tile-town.bmp\n"
    "14000 close\n";

// With QEL_KEEP_SHOTS naming a folder, the road's screenshots are kept there.
void KeepShots(const std::filesystem::path& from) {
  const char* keep = std::getenv("QEL_KEEP_SHOTS");
  if (!keep) return;
  for (const auto& e : std::filesystem::directory_iterator(from))
    if (e.path().extension() == ".bmp")
      std::filesystem::copy_file(e.path(), std::filesystem::path(keep) / e.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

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
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  KeepShots(dir.path());

  const auto& log = server.Requests();
  const size_t join = FindRequest(log, 152, 26, std::string("\x98\x1A\x06\x02", 4));
  const size_t shuffled = FindRequest(log, 152, 189, std::string("\x98\xBD\x02\x01", 4));
  const size_t dealt = FindRequest(log, 152, 189, std::string("\x98\xBD\x02\x02", 4));
  const size_t lead = FindRequest(log, 152, 190, std::string("\x98\xBE\x02\x01\x01\x03", 6));
  const size_t pass = FindRequest(log, 152, 190, std::string("\x98\xBE\x02\x02", 4));
  const size_t over = FindRequest(log, 152, 191, std::string("\x98\xBF\x02\x01", 4));
  const size_t leave = FindRequest(log, 152, 22, std::string("\x98\x16\x05\x00", 4));
  ASSERT_LT(join, log.size()) << RoadTrace(dir.path(), server);
  ASSERT_LT(shuffled, log.size()) << "the shuffle was not reported";
  ASSERT_LT(dealt, log.size()) << "the deal was not reported";
  ASSERT_LT(lead, log.size()) << "the club three was not led";
  ASSERT_LT(pass, log.size()) << "the bomb was not passed";
  ASSERT_LT(over, log.size()) << "the result form was not left";
  ASSERT_LT(leave, log.size()) << "the table game was not left";
  EXPECT_LT(join, shuffled);
  EXPECT_LT(shuffled, dealt);
  EXPECT_LT(dealt, lead);
  EXPECT_LT(lead, pass);
  EXPECT_LT(pass, over);
  EXPECT_LT(over, leave);
  // Every play and pass of the hand was acknowledged: the own lead, the
  // bomb, two passes, the own pass and the last card.
  size_t acks = 0;
  for (const auto& r : log)
    if (r.code == 152 && r.body == std::string("\x98\xBE\x02\x04", 4)) ++acks;
  EXPECT_EQ(acks, 6u);
}

TEST(HobbTablesE2E, ATileHandIsWonOnAClaimTheServerAccepts) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTileRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 710);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  KeepShots(dir.path());

  const auto& log = server.Requests();
  const size_t join = FindRequest(log, 152, 26, std::string("\x98\x1A\x05\x02", 4));
  const size_t ready = FindRequest(log, 152, 183, std::string("\x98\xB7\x02", 3));
  const size_t eat = FindRequest(log, 152, 184, std::string("\x98\xB8\x02\x01", 4));
  const size_t discard = FindRequest(log, 152, 185, std::string("\x98\xB9\x02\x0C", 4));
  const size_t claim = FindRequest(log, 152, 184, std::string("\x98\xB8\x02\x04", 4));
  const size_t over = FindRequest(log, 152, 186, std::string("\x98\xBA\x02\x01", 4));
  ASSERT_LT(join, log.size()) << RoadTrace(dir.path(), server);
  ASSERT_LT(ready, log.size()) << "the dealing view did not end";
  ASSERT_LT(eat, log.size()) << "the discard was not eaten";
  ASSERT_LT(discard, log.size()) << "the fifth piece was not discarded";
  ASSERT_LT(claim, log.size()) << "the winning discard was not claimed";
  ASSERT_LT(over, log.size()) << "the score box was not left";
  EXPECT_LT(join, ready);
  EXPECT_LT(ready, eat);
  EXPECT_LT(eat, discard);
  EXPECT_LT(discard, claim);
  EXPECT_LT(claim, over);
}

}  // namespace
