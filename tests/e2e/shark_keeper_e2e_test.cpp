// The pet shark in the real program, headless against the test server:
// the server gives the player a shark and puts him before the shark
// keeper, whose first answer opens the shark window with the shark's name,
// picture and values; closed, the keeper's second answer asks to enter the
// race lobby, which shows the server's table list until it is left.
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
#include "testserver/service_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The keeper's answers stand at y 337 + 17 i. The shark window lies at
// (133, 90), 534 x 420, its close button at (638, 103); the lobby at
// (150, 35), 500 x 400, its leave button at (410, 375).
std::string Answer(int t, int i) {
  const std::string y = std::to_string(337 + 17 * i);
  return std::to_string(t) + " move 330 " + y + "\n" + std::to_string(t + 100) + " click 330 " + y +
         "\n" + std::to_string(t + 300) + " move 700 560\n";
}

// The road in road.txt against the server, which gives the player his shark
// and puts him before the keeper once start.bmp is taken, and again once
// shark-closed.bmp is.
void RunKeeperRoad(const TempDir& dir, testserver::TestServer& server, int frames) {
  CopySampleData(dir.path());
  InstallClient(dir.path());
  ASSERT_TRUE(server.Start(0));
  int step = 0;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", frames, [&] {
    const char* const due[] = {"start.bmp", "shark-closed.bmp"};
    if (step >= 2 || !std::filesystem::exists(dir.path() / due[step])) return;
    server.SendServiceCue(testserver::TServiceCue::SharkKeeper);
    ++step;
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
}

TEST(SharkKeeperE2E, TheKeeperOpensTheSharkWindowAndTheRaceLobbyWithTheServersTables) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin << "2500 shot start.bmp\n"  // a shark, before the keeper
      << Answer(4000, 0) << "4800 shot shark.bmp\n"
      << "4900 move 638 103\n4950 click 638 103\n5200 move 700 560\n"
      << "5400 shot shark-closed.bmp\n"  // back before the keeper
      << Answer(6800, 1) << "7800 shot lobby.bmp\n"
      << "7900 move 410 375\n7950 click 410 375\n8200 move 700 560\n"
      << "8600 shot lobby-left.bmp\n"
         "8700 close\n";
  ASSERT_NO_FATAL_FAILURE(RunKeeperRoad(dir, server, 900));

  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string shark = ReadAll(dir.path() / "shark.bmp");
  const std::string sharkClosed = ReadAll(dir.path() / "shark-closed.bmp");
  const std::string lobby = ReadAll(dir.path() / "lobby.bmp");
  const std::string left = ReadAll(dir.path() / "lobby-left.bmp");
  ASSERT_GT(lobby.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, shark, 133, 90, 534, 420), 60000) << "the shark window";
  EXPECT_GT(ChangedPixels(shark, sharkClosed, 133, 90, 534, 420), 60000) << "closed";
  EXPECT_GT(ChangedPixels(sharkClosed, lobby, 150, 35, 500, 400), 60000) << "the lobby";
  // The table the server listed fills row 1 (y 120..140 of the lobby): its
  // stake cell shows the currency and the stake in the rows' dark ink,
  // where an empty row shows one character.
  const int stakeInk =
      CountNearColour(lobby, 150 + 200, 35 + 120, 150 + 340, 35 + 140, 8, 8, 8, 12);
  EXPECT_GT(stakeInk, 60) << "table 1's stake";
  EXPECT_GT(ChangedPixels(lobby, left, 150, 35, 500, 400), 60000) << "left";

  // Entering asked for the tables, leaving told the server; the shark
  // window itself sends nothing on opening.
  const auto& log = server.Requests();
  std::vector<std::string> shark159;
  for (const std::string& b : Bodies(log, 159))
    if (b.size() >= 2 && (b[1] == 0x13 || b[1] == 0x14)) shark159.push_back(b.substr(1));
  EXPECT_EQ(shark159, (std::vector<std::string>{"\x13", "\x14"}));
}

// The shark fed from its window (the question's OK at (360, 307)), then the
// town's table joined from the lobby: its first row (y 155..175) chosen
// and OK (366, 385) pressed; the table window (250, 35), 300 x 400, shows
// its seats, and its ready button, where the lobby's OK was, starts the
// race, which takes the table and the lobby away.
TEST(SharkKeeperE2E, TheSharkIsFedAndTheTownsRaceJoinedFromTheLobby) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin << "2500 shot start.bmp\n"
      << Answer(4000, 0) << "4800 shot shark.bmp\n"
      << "4900 move 278 471\n4950 click 278 471\n5200 move 360 307\n5250 click 360 307\n"
         "5400 move 700 560\n6000 shot feeding.bmp\n"
      << "8800 move 638 103\n8850 click 638 103\n9100 move 700 560\n"
      << "9300 shot shark-closed.bmp\n"
      << Answer(10700, 1) << "11700 shot lobby.bmp\n"
      << "11800 move 400 165\n11850 click 400 165\n12100 move 366 385\n12150 click 366 385\n"
         "12400 move 700 560\n12900 shot table.bmp\n"
      << "13000 move 366 385\n13050 click 366 385\n13200 move 700 560\n"
      << "13900 shot race.bmp\n"
         "14000 close\n";
  ASSERT_NO_FATAL_FAILURE(RunKeeperRoad(dir, server, 1100));

  // Fed, in the lobby, at table 1, ready; the race took the lobby without
  // its leave request.
  std::vector<std::string> shark159;
  for (const std::string& b : Bodies(server.Requests(), 159))
    if (b.size() >= 2 && (b[1] == 0x0C || b[1] == 0x13 || b[1] == 0x14 || b[1] == 0x17 || b[1] == 0x19))
      shark159.push_back(b.substr(1));
  EXPECT_EQ(shark159, (std::vector<std::string>{"\x0c", "\x13", std::string("\x19\x01\x00", 3),
                                                std::string("\x17\x01\x00\x01", 4)}))
      << RoadTrace(dir.path(), server);

  std::vector<std::string> shots;
  for (const char* name : {"shark.bmp", "feeding.bmp", "lobby.bmp", "table.bmp", "race.bmp"}) {
    shots.push_back(ReadAll(dir.path() / name));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << name;
  }
  EXPECT_GT(ChangedPixels(shots[0], shots[1], 133 + 92, 90 + 75, 340, 260), 5000) << "the feeding";
  EXPECT_GT(ChangedPixels(shots[2], shots[3], 250, 35, 300, 400), 30000) << "the table window";
  // The table's three seats: names in the first column's rows 1..3.
  EXPECT_GT(ChangedPixels(shots[2], shots[3], 250 + 50, 35 + 80, 120, 120), 200) << "the seats";
  EXPECT_GT(ChangedPixels(shots[3], shots[4], 0, 0, 800, 600), 200000) << "the race";
}

// The feeding game played from the shark window: its games button (359,
// 471) announces the game (159 0x0D) and starts game 58 (138/15); for 60 s
// the mouse sweeps the course and the shark catches what falls; each catch
// is reported (159 0x0E and the kind), the end reports the score's low
// byte (159 0x0F), which the catches must add up to, and shows the result
// for 3 s before the game ends (138/19) and the town is back.
TEST(SharkKeeperE2E, TheFeedingGameRunsItsMinuteReportsItsCatchesAndShowsItsResult) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  std::ofstream road(dir.path() / "road.txt");
  road << kReturningPlayerLogin << "2500 shot start.bmp\n"
       << Answer(4000, 0) << "4800 shot shark.bmp\n"
       << "4900 move 359 471\n4950 click 359 471\n";
  // Across the course and back, a step every 300 ms.
  for (int t = 5200, k = 0; t < 64000; t += 300, ++k) {
    const int phase = k % 12;
    road << t << " move " << 130 + 45 * (phase < 6 ? phase : 12 - phase) << " 400\n";
  }
  road << "20000 shot playing.bmp\n"
          "66500 shot result.bmp\n"
          "70500 shot over.bmp\n"
          "70600 close\n";
  road.close();
  ASSERT_NO_FATAL_FAILURE(RunKeeperRoad(dir, server, 3700));

  const auto& log = server.Requests();
  std::vector<std::string> game159;
  for (const std::string& b : Bodies(log, 159))
    if (b.size() >= 2 && b[1] >= 0x0D && b[1] <= 0x0F) game159.push_back(b.substr(1));
  ASSERT_GE(game159.size(), 2u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(game159.front(), "\x0d");
  ASSERT_EQ(game159.back().size(), 2u);
  EXPECT_EQ(game159.back()[0], 0x0F);
  // The catches in between, each of a kind 1..4, add up to the score sent.
  int score = 0, catches = 0;
  for (size_t i = 1; i + 1 < game159.size(); ++i) {
    ASSERT_EQ(game159[i].size(), 2u);
    ASSERT_EQ(game159[i][0], 0x0E);
    const int kind = game159[i][1];
    ASSERT_TRUE(kind >= 1 && kind <= 4) << kind;
    score = kind == 4 ? std::max(0, score - 10) : score + (kind == 1 ? 1 : kind == 2 ? 3 : 5);
    ++catches;
  }
  EXPECT_GT(catches, 0) << "the sweeping shark caught nothing in a minute";
  EXPECT_EQ(static_cast<uint8_t>(game159.back()[1]), static_cast<uint8_t>(score));
  // The scene's game announcements: started before the first catch, ended
  // once after the result.
  std::vector<std::string> game138;
  for (const std::string& b : Bodies(log, 138))
    if (b.size() == 2 && (b[1] == 0x0F || b[1] == 0x13)) game138.push_back(b.substr(1));
  EXPECT_EQ(game138, (std::vector<std::string>{"\x0f", "\x13"}));

  std::vector<std::string> shots;
  for (const char* name : {"shark.bmp", "playing.bmp", "result.bmp", "over.bmp"}) {
    shots.push_back(ReadAll(dir.path() / name));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << name;
  }
  // The course over the window and the town; the result in its orange
  // (0xFE04) letters at (352, 150) and (352, 350); then the town again.
  EXPECT_GT(ChangedPixels(shots[0], shots[1], 85, 0, 630, 470), 150000) << "the course";
  EXPECT_GT(CountNearColour(shots[2], 352, 150, 552, 210, 255, 194, 33, 40), 300) << "won or lost";
  EXPECT_GT(CountNearColour(shots[2], 352, 350, 552, 410, 255, 194, 33, 40), 300) << "the score";
  EXPECT_LT(CountNearColour(shots[1], 352, 150, 552, 210, 255, 194, 33, 40), 50) << "not while playing";
  EXPECT_GT(ChangedPixels(shots[2], shots[3], 85, 0, 630, 470), 150000) << "the town back";
}

}  // namespace
