// The pet shark's window in the real program, headless against the test
// server: the server gives the player a shark (its record, 172/14) and puts
// him before the town's shark keeper, whose service opens the shark
// window. Feeding is asked about and paid by the server (159 0x0C; the
// purse and the satiety come back), then the games button announces the
// feeding game (159 0x0D, 138 15) and the game's field fills the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/dice_tables.h"
#include "testserver/role_data.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The shark window stands at (133, 90): its feed button's middle at
// (278, 471), its games button's at (359, 471); the question's yes at
// (360, 307).
constexpr const char* kSharkRoadAfterLogin =
    "8000 shot menu.bmp\n"
    "8100 move 278 471\n"
    "8150 click 278 471\n"
    "8400 move 360 307\n"
    "8450 click 360 307\n"
    "8700 move 700 560\n"
    "8800 shot feeding.bmp\n"
    "12500 move 359 471\n"
    "12550 click 359 471\n"
    "12700 move 400 300\n"
    "13500 shot game.bmp\n"
    "13600 close\n";

TEST(SharkKeeperE2E, TheKeepersWindowFeedsTheSharkAndStartsTheFeedingGame) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSharkRoadAfterLogin;
  bool placed = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 720, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      server.SendDiceCue(testserver::TDiceCue::SharkKeeper);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  const auto find = [&](const std::string& body) {
    return std::find_if(log.begin(), log.end(), [&](const auto& r) { return r.body == body; });
  };
  const auto feed = find(std::string("\x9f\x0c", 2));
  const auto play = find(std::string("\x9f\x0d", 2));
  const auto start = find(std::string("\x8a\x0f", 2));
  ASSERT_NE(feed, log.end()) << RoadTrace(dir.path(), server);
  ASSERT_NE(play, log.end());
  ASSERT_NE(start, log.end());
  EXPECT_LT(feed, play);
  EXPECT_LT(play, start);
  const std::string menu = ReadAll(dir.path() / "menu.bmp");
  const std::string feeding = ReadAll(dir.path() / "feeding.bmp");
  const std::string game = ReadAll(dir.path() / "game.bmp");
  for (const std::string* shot : {&menu, &feeding, &game})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // The window's own panel (the sample's deep blue) where it stands.
  int blue = 0;
  for (int y = 90; y < 510; y += 2)
    for (int x = 133; x < 667; x += 2) {
      const Rgb p = BmpPixel(menu, x, y);
      blue += p.b >= 70 && p.b > p.r + 40 && p.b > p.g + 20;
    }
  EXPECT_GT(blue, 267 * 210 / 2) << "the window";
  // The feeding picture over the window's upper half while it plays.
  EXPECT_GT(ChangedPixels(menu, feeding, 225, 165, 340, 260), 340 * 260 / 4) << "the feeding";
  // The feeding game's field, framed, where the town was.
  EXPECT_GT(ChangedPixels(feeding, game, 85, 0, 630, 470), 630 * 470 / 2) << "the feeding game";
}

}  // namespace
