// A battle in the real program, headless against the test server: a
// returning player stands in the sample town; the server opens a battle of
// the sample battle map; the battle view shows the field's grid with its
// start cells and the figures on them; the arrow keys scroll the field; when
// the server ends the battle the map returns.
#include <gtest/gtest.h>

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

constexpr const char* kBattleRoad =
    "2500 shot town.bmp\n"
    "4500 shot battle.bmp\n"
    "4600 keydown Right\n"
    "4800 keyup Right\n"
    "5000 shot scrolled.bmp\n"
    "7500 shot back.bmp\n"
    "7600 close\n";

// Pixels near a colour in the rectangle (left, top) .. (right, bottom).
int CountNearBattleColour(const std::string& bmp, int left, int top, int right, int bottom, int r,
                          int g, int b, int tolerance = 24) {
  int n = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, 600); ++y)
    for (int x = std::max(left, 0); x < std::min(right, 800); ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      n += std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance &&
           std::abs(p.b - b) < tolerance;
    }
  return n;
}

}  // namespace

TEST(BattleE2E, TheServerOpensABattleTheViewScrollsAndTheMapReturns) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBattleRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool started = false, ended = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400, [&] {
    if (!started && std::filesystem::exists(dir.path() / "town.bmp")) {
      started = true;
      server.StartBattle();
    }
    if (!ended && std::filesystem::exists(dir.path() / "scrolled.bmp")) {
      ended = true;
      server.EndBattle();
    }
  });
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(started);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string battle = ReadAll(dir.path() / "battle.bmp");
  const std::string scrolled = ReadAll(dir.path() / "scrolled.bmp");
  const std::string back = ReadAll(dir.path() / "back.bmp");
  for (const std::string* shot : {&town, &battle, &scrolled, &back})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // Above the control bar: the field's start cells of side 1 in their
  // colour, where the town had none, and the obstacles' dark stone.
  const int kTop = 0, kBottom = 420;
  const int blue = CountNearBattleColour(battle, 0, kTop, 800, kBottom, 32, 100, 248);
  EXPECT_GT(blue, 2000);
  EXPECT_LT(CountNearBattleColour(town, 0, kTop, 800, kBottom, 32, 100, 248), blue / 10);
  EXPECT_GT(CountNearBattleColour(battle, 0, kTop, 800, kBottom, 48, 48, 48, 10), 1000);
  // The figures stand on the first free start cells of their sides (the
  // own on the first of side 1, at (118, 242) while the view cannot move
  // further) with their names in white over them; a free cell has none.
  const auto names = [](const std::string& shot, int x, int y) {
    return CountNearBattleColour(shot, x - 60, y - 112, x + 60, y - 92, 255, 255, 255, 8);
  };
  EXPECT_GT(names(battle, 118, 242), 15) << "the own name";
  EXPECT_LT(names(battle, 118, 338), 5) << "over a free start cell";
  // Held right, the arrow key moves the field left as far as it goes: the
  // other side's start cells come into view and side 1's go out of it.
  const int red = CountNearBattleColour(scrolled, 0, kTop, 800, kBottom, 228, 44, 32, 32);
  EXPECT_GT(red, 2000);
  EXPECT_LT(CountNearBattleColour(battle, 0, kTop, 800, kBottom, 228, 44, 32, 32), red / 10);
  EXPECT_LT(CountNearBattleColour(scrolled, 0, kTop, 800, kBottom, 32, 100, 248), blue / 2);
  // The two opponents on the first two start cells of side 2 (x 886 - 300).
  EXPECT_GT(names(scrolled, 586, 242), 15) << "the first opponent's name";
  EXPECT_GT(names(scrolled, 586, 274), 15) << "the second opponent's name";
  // Back on the map: no battle field left.
  EXPECT_LT(CountNearBattleColour(back, 0, kTop, 800, kBottom, 32, 100, 248), blue / 10);
}

namespace {

// Button 9 (rest) and 10 (flee) of the sample layout's first column.
constexpr const char* kCommandRoad =
    "2500 shot town.bmp\n"
    "4500 shot buttons.bmp\n"
    "4700 click 620 240\n"
    "5300 shot rested.bmp\n"
    "5500 click 620 264\n"
    "7200 shot left.bmp\n"
    "7300 close\n";

// The order of a code the client sent in the battle, empty when none.
std::string FirstOrder(const testserver::TestServer& server, int code) {
  for (const testserver::LoggedRequest& r : server.Requests())
    if (r.code == code) return r.body;
  return std::string();
}

}  // namespace

TEST(BattleE2E, TheCommandButtonsShowAndRestAndFleeReachTheServer) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kCommandRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool started = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400, [&] {
    if (!started && std::filesystem::exists(dir.path() / "town.bmp")) {
      started = true;
      server.StartBattle();
    }
  });
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(started);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string buttons = ReadAll(dir.path() / "buttons.bmp");
  const std::string left = ReadAll(dir.path() / "left.bmp");
  ASSERT_GT(buttons.size(), 800u * 600u * 3u);
  ASSERT_GT(left.size(), 800u * 600u * 3u);

  // Two columns of buttons at the right: usable ones in warm brown with
  // white captions, the dodge button (8, the first column's eighth row)
  // always shown disabled in grey.
  const int brown = CountNearBattleColour(buttons, 600, 30, 800, 340, 180, 109, 32, 12);
  EXPECT_GT(brown, 20 * 700) << "most of the buttons are usable";
  const int dodgeGrey = CountNearBattleColour(buttons, 612, 208, 660, 228, 106, 109, 106, 10);
  EXPECT_GT(dodgeGrey, 300) << "the dodge button is disabled";
  EXPECT_LT(CountNearBattleColour(buttons, 612, 232, 660, 252, 106, 109, 106, 10), 30)
      << "the rest button is not";
  EXPECT_GT(CountNearBattleColour(buttons, 612, 232, 700, 252, 255, 255, 255, 8), 20)
      << "the rest button's caption";

  // Rest went out as the requested action 222 with kind 9; flee, from the
  // own start cell, as 249, and the server ended the battle.
  const std::string rest = FirstOrder(server, 222);
  ASSERT_GE(rest.size(), 9u);
  EXPECT_EQ(static_cast<uint8_t>(rest[7]), 9);
  EXPECT_FALSE(FirstOrder(server, 249).empty());
  EXPECT_LT(CountNearBattleColour(left, 600, 30, 800, 340, 180, 109, 32, 12), brown / 10)
      << "no buttons once the battle is left";

  // The role's own layout was written: 35 records, its id in record 0.
  std::string layout, layoutName;
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "prlfile"))
    if (e.path().filename().string().rfind("Btn", 0) == 0) {
      layoutName = e.path().filename().string();
      layout = ReadAll(e.path());
    }
  ASSERT_EQ(layout.size(), 35u * 8u);
  const int32_t owner = static_cast<int32_t>(
      static_cast<uint8_t>(layout[0]) | (static_cast<uint8_t>(layout[1]) << 8) |
      (static_cast<uint8_t>(layout[2]) << 16) | (static_cast<uint8_t>(layout[3]) << 24));
  EXPECT_EQ(layoutName, "Btn" + std::to_string(owner) + ".prl");
}
