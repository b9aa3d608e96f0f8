// A battle in the real program, headless against the test server: a
// returning player stands in the sample town; the server opens a battle of
// the sample battle map; the battle view shows the field's grid with its
// start cells and the figures on them; the arrow keys scroll the field; when
// the server ends the battle the map returns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "sampledata/battle_writer.h"
#include "testserver/battle_script.h"
#include "testserver/role_data.h"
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
  return CountNearColour(bmp, left, top, right, bottom, r, g, b, tolerance);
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
    if (!started && SceneReady(server) && std::filesystem::exists(dir.path() / "town.bmp")) {
      started = true;
      server.StartBattle();
    }
    if (!ended && std::filesystem::exists(dir.path() / "scrolled.bmp")) {
      ended = true;
      server.EndBattle();
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(started) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(ended) << RoadTrace(dir.path(), server);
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
  // The own figure stands on the first start cell of side 1, at (310, 242)
  // while the view cannot move further, with its name in white over it; a
  // free cell has none. The first opponent came to meet it three cells on
  // (cell 20, 19).
  const auto names = [](const std::string& shot, int x, int y) {
    return CountNearBattleColour(shot, x - 60, y - 112, x + 60, y - 92, 255, 255, 255, 8);
  };
  EXPECT_GT(names(battle, 310, 242), 15) << "the own name";
  EXPECT_LT(names(battle, 310, 338), 5) << "over a free start cell";
  EXPECT_GT(names(battle, 454, 290), 15) << "the opponent that came";
  // The chat log stays open over the left of the screen, (0, 64) to
  // (280, 432), in the battle too: the own unit starts clear of it, its
  // name and its full life bar (40 x 4, 118 over its feet) right of x 280.
  constexpr int kChatLogRight = 280;
  EXPECT_GT(CountNearBattleColour(battle, kChatLogRight, 242 - 112, 400, 242 - 92, 255, 255, 255, 8),
            15)
      << "the own name right of the chat log";
  EXPECT_GT(CountNearBattleColour(battle, kChatLogRight, 242 - 118, 400, 242 - 114, 0, 252, 0, 12),
            120)
      << "the own life bar right of the chat log";
  // Held right, the arrow key moves the field left as far as it goes: the
  // other side's start cells come into view and side 1's go 300 pixels
  // left with the field, to the screen's left edge (x 310 - 300).
  const int red = CountNearBattleColour(scrolled, 0, kTop, 800, kBottom, 228, 44, 32, 32);
  EXPECT_GT(red, 2000);
  EXPECT_LT(CountNearBattleColour(battle, 0, kTop, 800, kBottom, 228, 44, 32, 32), red / 10);
  EXPECT_LT(CountNearBattleColour(scrolled, 0, kTop, 800, kBottom, 32, 100, 248), blue * 3 / 4);
  EXPECT_LT(CountNearBattleColour(scrolled, 60, kTop, 800, kBottom, 32, 100, 248), blue / 10);
  // The second opponent stayed beside the start cells of side 2, on cell
  // (14, 21) (x 838 - 300).
  EXPECT_GT(names(scrolled, 538, 226), 15) << "the second opponent's name";
  // Back on the map: no battle field left.
  EXPECT_LT(CountNearBattleColour(back, 0, kTop, 800, kBottom, 32, 100, 248), blue / 10);
}

namespace {

// The centres of button 9 (rest) and 10 (flee), the first two of the
// sample layout's second column, once the gauge has filled and the menu is
// open; the rest slows the gauge, so the flee waits for it.
constexpr const char* kCommandRoad =
    "2500 shot town.bmp\n"
    "4500 shot buttons.bmp\n"
    "4700 click 638 54\n"
    "5300 shot rested.bmp\n"
    "7800 click 638 102\n"
    "9500 shot left.bmp\n"
    "9600 close\n";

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
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 500, [&] {
    if (!started && SceneReady(server) && std::filesystem::exists(dir.path() / "town.bmp")) {
      started = true;
      server.StartBattle();
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_TRUE(started);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string buttons = ReadAll(dir.path() / "buttons.bmp");
  const std::string left = ReadAll(dir.path() / "left.bmp");
  ASSERT_GT(buttons.size(), 800u * 600u * 3u);
  ASSERT_GT(left.size(), 800u * 600u * 3u);

  // Three columns of buttons at the right, each face centred on its click
  // circle: usable ones in warm brown with white captions once the gauge
  // has filled, the dodge button (8, the first column's last row) always
  // shown disabled in grey.
  const int brown = CountNearBattleColour(buttons, 470, 20, 800, 410, 180, 109, 32, 12);
  EXPECT_GT(brown, 20 * 700) << "most of the buttons are usable";
  const int dodgeGrey = CountNearBattleColour(buttons, 520, 381, 568, 399, 106, 109, 106, 10);
  EXPECT_GT(dodgeGrey, 300) << "the dodge button is disabled";
  EXPECT_LT(CountNearBattleColour(buttons, 614, 45, 662, 63, 106, 109, 106, 10), 30)
      << "the rest button is not";
  EXPECT_GT(CountNearBattleColour(buttons, 600, 45, 680, 63, 255, 255, 255, 8), 20)
      << "the rest button's caption";

  // Rest went out as the requested action 222 with kind 9; flee, from the
  // own start cell, as 249, and the server ended the battle.
  const std::string rest = FirstOrder(server, 222);
  ASSERT_GE(rest.size(), 9u);
  EXPECT_EQ(static_cast<uint8_t>(rest[7]), 9);
  EXPECT_FALSE(FirstOrder(server, 249).empty());
  EXPECT_LT(CountNearBattleColour(left, 470, 20, 800, 410, 180, 109, 32, 12), brown / 10)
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

namespace {

// The own unit starts on cell (20, 16) at (310, 242); the wolf comes to
// (20, 19) at (454, 290), where its figure stands, and is clicked on its
// body (454, 282), over that cell. Button 1 (move) and 2 (attack) head the first
// column. The view stands at the field's left edge, as close as it comes
// to centring the own unit; the unit walks two cells to (20, 18) at
// (406, 274), next to the wolf, toward the centre across a still view,
// which the attack command (it centres the view on the own unit as far as
// the field lets it) leaves where it is. It strikes the wolf twice; the
// result bar (x 300..500, y 5..22), clicked half a second after the second
// blow, has the outcome reported as soon as a second has passed since it;
// the click goes no further, neither to the map under the battle nor to the
// map that returns.
constexpr const char* kFightRoad =
    "2500 shot town.bmp\n"
    "4000 shot menu.bmp\n"
    "4100 click 544 54\n"
    "4300 shot move.bmp\n"
    "4500 click 406 274\n"
    "4600 shot walking.bmp\n"
    "5200 shot walked.bmp\n"
    "5600 click 544 102\n"
    "5700 move 454 282\n"
    "5800 shot aim.bmp\n"
    "5900 click 454 282\n"
    "6300 shot hit.bmp\n"
    "7700 click 544 102\n"
    "7800 move 454 282\n"
    "7900 click 454 282\n"
    "8400 shot won.bmp\n"
    "8500 click 400 12\n"
    "10500 shot back.bmp\n"
    "10600 close\n";

// A cell's diamond centre filled with a colour (its inner 20 x 6 pixels).
int CellColour(const std::string& shot, int x, int y, int r, int g, int b) {
  return CountNearBattleColour(shot, x - 10, y - 3, x + 10, y + 3, r, g, b, 24);
}

// Runs a fight road against the wolf alone: the battle opens once the client
// has entered the game and the town is shown; the named screenshots are read
// back (empty when one is missing or cut).
std::map<std::string, std::string> RunFight(const std::filesystem::path& dir,
                                            testserver::TestServer& server, const char* road,
                                            int frames, std::initializer_list<const char*> shots) {
  CopySampleData(dir);
  InstallClient(dir);
  std::ofstream(dir / "road.txt") << kReturningPlayerLogin << road;
  server.Walkers = false;
  server.BattleOpponents = 1;
  if (!server.Start(0)) return {};
  bool started = false;
  const int status = RunClientWithServer(dir, server, "road.txt", frames, [&] {
    if (!started && SceneReady(server) && std::filesystem::exists(dir / "town.bmp")) {
      started = true;
      server.StartBattle();
    }
  });
  std::map<std::string, std::string> shot;
  if (status != 0 || !started) {
    ADD_FAILURE() << "status " << status << ", battle started " << started << "\n"
                  << RoadTrace(dir, server);
    return shot;
  }
  EXPECT_EQ(ReadAll(LogFile(dir, "ErrorLog_")), "");
  for (const char* name : shots) {
    const std::string bmp = ReadAll(dir / (std::string(name) + ".bmp"));
    if (bmp.size() > 800u * 600u * 3u) shot[name] = bmp;
  }
  return shot;
}

}  // namespace

TEST(BattleE2E, TheOwnUnitWalksStrikesTheWolfDownAndTheBattleIsWon) {
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  std::map<std::string, std::string> shot =
      RunFight(dir.path(), server, kFightRoad, 540,
               {"menu", "move", "walking", "walked", "aim", "hit", "won", "back"});
  ASSERT_EQ(shot.size(), 8u);

  // The move command marks the cells the own unit reaches in green: the
  // cell two on, not the wolf's.
  EXPECT_GT(CellColour(shot["move"], 406, 274, 41, 234, 98), 60) << "a move cell";
  EXPECT_EQ(CellColour(shot["menu"], 406, 274, 41, 234, 98), 0) << "no marks before the command";
  // The click walked the own unit there: its name now over (406, 274).
  const auto names = [](const std::string& s, int x, int y) {
    return CountNearBattleColour(s, x - 60, y - 112, x + 60, y - 92, 255, 255, 255, 8);
  };
  EXPECT_GT(names(shot["walked"], 406, 274), 15) << "the own unit";
  EXPECT_LT(names(shot["walked"], 310, 242), 5) << "gone from its start cell";
  EXPECT_GT(names(shot["walked"], 454, 290), 15) << "the wolf, next to it now";
  // The view stood still under the walk and the attack command: the free
  // start cells of side 1 below the own one show where they showed before
  // (a view that followed the walk would have moved them 96 pixels left).
  for (const char* s : {"menu", "walking", "walked", "aim"})
    for (int y : {306, 338, 370})
      EXPECT_GT(CellColour(shot[s], 310, y, 32, 100, 248), 60) << s << ", start cell at " << y;
  // The attack marks the cells around the own unit; under the mouse the
  // wolf's cell is the blow's area, in orange beside the wolf standing on
  // it.
  EXPECT_GT(CountNearColourInCell(shot["aim"], 454, 290, 255, 182, 0, 24), 30) << "the blow's area";
  EXPECT_GT(CellColour(shot["aim"], 358, 258, 189, 28, 24), 60) << "an attack cell";
  // The wolf's life bar (40 x 4 pixels, 118 above its feet) lost 450 of
  // 800: more than half of it is dark.
  const int lifeLeft = CountNearBattleColour(shot["hit"], 434, 172, 474, 176, 0, 252, 0, 12);
  const int lifeLost = CountNearBattleColour(shot["hit"], 434, 172, 474, 176, 106, 0, 0, 12);
  EXPECT_GT(lifeLost, lifeLeft);
  EXPECT_GT(lifeLeft, 0);
  // The second blow felled it: it is gone from the field and the result
  // bar shows over the field.
  EXPECT_LT(names(shot["won"], 454, 290), 5);
  EXPECT_GT(CountNearBattleColour(shot["won"], 300, 5, 500, 22, 0, 0, 148, 12), 1500);
  // Back on the map.
  EXPECT_LT(CountNearBattleColour(shot["back"], 300, 5, 500, 22, 0, 0, 148, 12), 300);

  // The orders, field by field: code, u32 sequence, flag, index, fields,
  // check byte.
  const std::vector<std::string> moves = Bodies(server.Requests(), 211);
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(moves[0].size(), 10u);
  EXPECT_EQ(static_cast<uint8_t>(moves[0][5]), 0) << "the own unit";
  EXPECT_EQ(static_cast<uint8_t>(moves[0][6]), 0);
  EXPECT_EQ(static_cast<uint8_t>(moves[0][7]), 20) << "major";
  EXPECT_EQ(static_cast<uint8_t>(moves[0][8]), 18) << "minor";
  const std::vector<std::string> actions = Bodies(server.Requests(), 215);
  ASSERT_EQ(actions.size(), 2u);
  for (const std::string& a : actions) {
    ASSERT_EQ(a.size(), 18u);
    EXPECT_EQ(static_cast<uint8_t>(a[13]), 20) << "action cell";
    EXPECT_EQ(static_cast<uint8_t>(a[14]), 19);
    EXPECT_EQ(static_cast<uint8_t>(a[15]), 20) << "target cell";
    EXPECT_EQ(static_cast<uint8_t>(a[16]), 19);
  }
  // The outcome went out once, alone on its side: order 229 with the quick
  // win's code 222.
  const std::vector<std::string> outcome = Bodies(server.Requests(), 229);
  ASSERT_EQ(outcome.size(), 1u);
  ASSERT_EQ(outcome[0].size(), 10u);
  EXPECT_EQ(static_cast<uint8_t>(outcome[0][7]) | (static_cast<uint8_t>(outcome[0][8]) << 8), 222);
  // The battle's clicks stayed in the battle: from the own start cell's
  // report on, no walk on the map went out.
  bool inBattle = false;
  for (const testserver::LoggedRequest& r : server.Requests()) {
    if (r.code == 227) inBattle = true;
    if (inBattle) {
      EXPECT_NE(r.code, 6) << r.fields;
    }
  }
}

namespace {

// The way out: the blue start cells of the own side are the field's flight
// points. Off them, 逃跑 (button 10, the second column's second row) is
// refused with a notice and nothing goes out; back on the start cell, it
// goes out and the server ends the battle.
constexpr const char* kFleeRoad =
    "2500 shot town.bmp\n"
    "4100 click 544 54\n"
    "4500 click 406 274\n"
    "5500 shot off.bmp\n"
    "5600 click 638 102\n"
    "6000 shot refused.bmp\n"
    "7200 click 544 54\n"
    "7600 click 310 242\n"
    "8700 shot back-on-start.bmp\n"
    "8800 click 638 102\n"
    "9800 shot fled.bmp\n"
    "9900 close\n";

}  // namespace

TEST(BattleE2E, FleeingWorksFromAStartCellOnly) {
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  std::map<std::string, std::string> shot =
      RunFight(dir.path(), server, kFleeRoad, 560, {"off", "refused", "back-on-start", "fled"});
  ASSERT_EQ(shot.size(), 4u);
  const auto names = [](const std::string& s, int x, int y) {
    return CountNearBattleColour(s, x - 60, y - 112, x + 60, y - 92, 255, 255, 255, 8);
  };
  EXPECT_GT(names(shot["off"], 406, 274), 15) << "off the start cells";
  // The refusal's notice in the chat log at the top left; the unit stays.
  EXPECT_GT(ChangedPixels(shot["off"], shot["refused"], 0, 0, 400, 160), 40) << "the notice";
  EXPECT_GT(names(shot["refused"], 406, 274), 15);
  EXPECT_GT(names(shot["back-on-start"], 310, 242), 15) << "back on its start cell";
  // One flight order, sent from the start cell; the battle is over.
  const std::vector<std::string> moves = Bodies(server.Requests(), 211);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(moves[1][7]), 20);
  EXPECT_EQ(static_cast<uint8_t>(moves[1][8]), 16);
  EXPECT_EQ(Bodies(server.Requests(), 249).size(), 1u);
  EXPECT_LT(CountNearBattleColour(shot["fled"], 470, 20, 800, 410, 180, 109, 32, 12), 300)
      << "no buttons once the battle is left";
}

namespace {

// The road goes on from the first blow, which the wolf answers with one of
// its own; the inventory opens with "装备" (button 12), its corner at the
// mouse as far as the screen lets it (277, 142), the medicine of bag 3 (its
// fourth cell) is right-clicked, which arms the medicine command, and given
// to the own unit; once that action has played and the gauge is full again,
// "特殊攻击(S)" (button 3) arms the role's art, which fells the wolf. The own
// unit stands at (406, 274), its life bar 40 x 4 pixels 118 above. The
// equipment button waits until the gauge has filled after the wolf's blow.
// The field is shot before the walk, while the cell the unit walks to is
// still free.
constexpr const char* kToTheArmedMedicine =
    "2500 shot town.bmp\n"
    "4100 click 544 54\n"
    "4300 shot field.bmp\n"
    "4500 click 406 274\n"
    "5600 click 544 102\n"
    "5700 move 454 282\n"
    "5900 click 454 282\n"
    "6500 shot struck.bmp\n"
    "8500 move 638 198\n"
    "8550 click 638 198\n"
    "9000 move 477 291\n"
    "9050 click 477 291\n"
    "9400 shot bag3.bmp\n"
    "9500 move 496 323\n"
    "9550 click 496 323 3\n"
    "9900 shot armed.bmp\n";

// The medicine given at a point, then the healed unit.
std::string MedicineAt(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
  return "10000 move " + at + "10100 click " + at + "10800 shot healed.bmp\n";
}

const std::string kItemArtRoad = std::string(kToTheArmedMedicine) + MedicineAt(406, 274) +
                                 "13300 move 544 150\n"
                                 "13350 click 544 150\n"
                                 "13900 move 454 282\n"
                                 "14000 shot artaim.bmp\n"
                                 "14100 click 454 282\n"
                                 "15500 shot artwon.bmp\n"
                                 "15600 click 400 12\n"
                                 "16800 click 400 12\n"
                                 "17600 shot artback.bmp\n"
                                 "17700 close\n";

// The own unit's life left on its life bar.
int OwnLifeLeft(const std::string& shot) {
  return CountNearBattleColour(shot, 386, 156, 426, 160, 0, 252, 0, 12);
}

}  // namespace

TEST(BattleE2E, AMedicineFromTheInventoryAndAnArtFinishTheFight) {
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  std::map<std::string, std::string> shot =
      RunFight(dir.path(), server, kItemArtRoad.c_str(), 1200,
               {"struck", "bag3", "armed", "healed", "artaim", "artwon", "artback"});
  ASSERT_EQ(shot.size(), 7u);

  // The own life bar: the wolf's blow took 3000 of 12000 from 11000 (about
  // two thirds left); the medicine gave 2000 back (five sixths).
  EXPECT_NEAR(OwnLifeLeft(shot["struck"]), 160 * 8 / 12, 8);
  EXPECT_NEAR(OwnLifeLeft(shot["healed"]), 160 * 10 / 12, 8);
  // The medicine in the fourth cell of bag 3; once used, the window is gone
  // and the medicine's cells are marked around the own unit, its own cell
  // among them (beside the figure standing on it).
  EXPECT_GT(CountNearBattleColour(shot["bag3"], 478, 305, 514, 341, 255, 250, 238, 10), 20)
      << "the medicine's icon";
  EXPECT_GT(CountNearColourInCell(shot["armed"], 406, 274, 189, 28, 24, 24) +
                CountNearColourInCell(shot["armed"], 406, 274, 255, 182, 0, 24),
            60)
      << "the own cell";
  EXPECT_GT(CellColour(shot["armed"], 502, 274, 189, 28, 24), 60) << "two cells on";
  // The window's dark cells: the sample role's bag 3 fills some of them
  // with icons.
  const int windowDark = CountNearBattleColour(shot["bag3"], 357, 342, 557, 462, 24, 24, 16, 10);
  EXPECT_GT(windowDark, 5000);
  EXPECT_LT(CountNearBattleColour(shot["armed"], 357, 342, 557, 462, 24, 24, 16, 10),
            windowDark / 10)
      << "the window is gone";
  // The art covers the wolf's cell and its neighbours with its area.
  EXPECT_GT(CountNearColourInCell(shot["artaim"], 454, 290, 255, 182, 0, 24), 30)
      << "the wolf's cell";
  EXPECT_GT(CountNearColourInCell(shot["artaim"], 406, 274, 255, 182, 0, 24) +
                CellColour(shot["artaim"], 502, 274, 255, 182, 0) +
                CellColour(shot["artaim"], 406, 306, 255, 182, 0) +
                CellColour(shot["artaim"], 502, 306, 255, 182, 0),
            60)
      << "a neighbour";
  // The wolf fell to the art: the result bar, then the map.
  const auto names = [](const std::string& s, int x, int y) {
    return CountNearBattleColour(s, x - 60, y - 112, x + 60, y - 92, 255, 255, 255, 8);
  };
  EXPECT_LT(names(shot["artwon"], 454, 290), 5);
  EXPECT_GT(CountNearBattleColour(shot["artwon"], 300, 5, 500, 22, 0, 0, 148, 12), 1500);
  EXPECT_LT(CountNearBattleColour(shot["artback"], 300, 5, 500, 22, 0, 0, 148, 12), 300);

  // The three actions, field by field: the blow at the wolf, the medicine
  // at the own cell, the art from the own cell at the wolf.
  const std::vector<std::string> actions = Bodies(server.Requests(), 215);
  ASSERT_EQ(actions.size(), 3u);
  const auto i32 = [](const std::string& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8) |
                                (static_cast<uint8_t>(b[at + 2]) << 16) |
                                (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24));
  };
  const struct {
    int32_t code;
    int actionMajor, actionMinor, targetMajor, targetMinor;
  } want[] = {{800101, 20, 19, 20, 19},
              {801001, 20, 18, 20, 18},
              {testserver::kSampleEquippedArt0 * 100 + 1, 20, 18, 20, 19}};
  for (size_t k = 0; k < 3; ++k) {
    const std::string& a = actions[k];
    ASSERT_EQ(a.size(), 18u);
    EXPECT_EQ(static_cast<uint8_t>(a[5]), 0) << "the own unit";
    EXPECT_EQ(i32(a, 7), want[k].code) << k;
    EXPECT_EQ(static_cast<uint8_t>(a[13]), want[k].actionMajor) << k;
    EXPECT_EQ(static_cast<uint8_t>(a[14]), want[k].actionMinor) << k;
    EXPECT_EQ(static_cast<uint8_t>(a[15]), want[k].targetMajor) << k;
    EXPECT_EQ(static_cast<uint8_t>(a[16]), want[k].targetMinor) << k;
  }
  // The art's hit moment went out; the item was used in the battle only
  // (no use request of the inventory).
  EXPECT_EQ(Bodies(server.Requests(), 223).size(), 1u);
  EXPECT_TRUE(Bodies(server.Requests(), 11).empty());
  // The NPC report at the start: the sum of the body, one unit (the wolf,
  // side 2, on its cell (13, 21)), which the server verified.
  const std::vector<std::string> reports = Bodies(server.Requests(), 218);
  ASSERT_EQ(reports.size(), 1u);
  const std::string& r = reports[0];
  ASSERT_EQ(r.size(), 1u + 4u + 2u + 10u);
  uint32_t sum = 0;
  for (size_t k = 5; k < r.size(); ++k) sum += static_cast<uint8_t>(r[k]);
  EXPECT_EQ(static_cast<uint32_t>(i32(r, 1)), sum);
  EXPECT_EQ(static_cast<uint8_t>(r[5]), 1);
  EXPECT_EQ(i32(r, 7), 100000000 + testserver::kBattleWolfKind);
  EXPECT_EQ(static_cast<uint8_t>(r[11]), 2) << "side";
  EXPECT_EQ(static_cast<uint8_t>(r[12]), 13);
  EXPECT_EQ(static_cast<uint8_t>(r[13]), 21);
  EXPECT_EQ(server.NpcReportsVerified, 1);
}

// The medicine dropped on the own figure. The battle view stands a man's
// feet on the centre of the cell he holds, here (20, 18) at (406, 274)
// after the walk, and his figure rises from there, his legs over the upper
// half of that cell: the drop goes to his left leg, 8 pixels up from his
// feet, where a player points at him.
TEST(BattleE2E, AMedicineDroppedOnTheOwnFigureGoesToTheOwnCell) {
  constexpr int kCellX = 406, kCellY = 274;
  constexpr int kDropX = kCellX - 4, kDropY = kCellY - 8;
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  const std::string road =
      std::string(kToTheArmedMedicine) + MedicineAt(kDropX, kDropY) + "10900 close\n";
  std::map<std::string, std::string> shot =
      RunFight(dir.path(), server, road.c_str(), 800, {"field", "struck", "armed", "healed"});
  ASSERT_EQ(shot.size(), 4u);

  // What the drop lands on, as the armed shot shows it: something drawn
  // over the own cell since the walk (the field's shot had the cell free)
  // that hides the cell's marks, which show beside it (left of the figure;
  // the wolf covers its right): the own figure.
  EXPECT_LT(std::abs(kDropX - kCellX) * 16 + std::abs(kDropY - kCellY) * 48, 48 * 16)
      << "inside the own cell";
  EXPECT_EQ(ChangedPixels(shot["field"], shot["armed"], kDropX - 2, kDropY - 2, 5, 5), 25);
  const auto marks = [&](int left, int top, int right, int bottom) {
    return CountNearBattleColour(shot["armed"], left, top, right, bottom, 189, 28, 24) +
           CountNearBattleColour(shot["armed"], left, top, right, bottom, 255, 182, 0);
  };
  EXPECT_EQ(marks(kDropX - 2, kDropY - 2, kDropX + 3, kDropY + 3), 0) << "the figure over them";
  EXPECT_GT(marks(kCellX - 40, kCellY - 3, kCellX - 24, kCellY + 3), 30) << "the own cell's marks";
  EXPECT_GT(OwnLifeLeft(shot["healed"]), OwnLifeLeft(shot["struck"]) + 20) << "the medicine";

  // The medicine's action order, field by field: code 215, the own unit
  // (flag 0, index 0), the medicine's action 801001 with the role's level
  // of its skill (basic skill 10, medicine, as the role data gave it), the
  // action cell and the target cell both the own cell (20, 18), and a check
  // byte that holds.
  std::vector<const testserver::LoggedRequest*> actions;
  for (const testserver::LoggedRequest& r : server.Requests())
    if (r.code == 215) actions.push_back(&r);
  ASSERT_EQ(actions.size(), 2u) << "the blow and the medicine";
  const std::string& a = actions[1]->body;
  ASSERT_EQ(a.size(), 18u);
  const auto u8 = [&](size_t at) { return static_cast<uint8_t>(a[at]); };
  EXPECT_EQ(u8(0), 215);
  EXPECT_EQ(u8(5), 0) << "flag: the own side";
  EXPECT_EQ(u8(6), 0) << "the own unit";
  EXPECT_EQ(u8(7) | (u8(8) << 8) | (u8(9) << 16) | (u8(10) << 24),
            testserver::kBattleMedicineAction);
  EXPECT_EQ(u8(11) | (u8(12) << 8), testserver::MakeSampleRole(0).Attributes.Skills[9].Level) << "its level";
  EXPECT_EQ(u8(13), 20) << "action major";
  EXPECT_EQ(u8(14), 18) << "action minor";
  EXPECT_EQ(u8(15), 20) << "target major";
  EXPECT_EQ(u8(16), 18) << "target minor";
  EXPECT_TRUE(testserver::RequestChecksHold(actions[1]->fields)) << actions[1]->fields;
  EXPECT_TRUE(Bodies(server.Requests(), 11).empty()) << "no use request of the inventory";
}

namespace {

// The timed battle of the town's third area: the own unit stands where it
// starts and strikes nothing. Its area's rules give the battle to the side
// that holds out for the time limit: once the battle has lasted longer
// (by a millisecond), the outcome stands, and 15 seconds later the client
// reports it and the server ends the battle. The battle opens about 2.6 s
// into the road, so at 8 s it has lasted past its first 5 s (the rules are
// weighed) but not its 6 s limit.
constexpr const char* kHoldOutRoad =
    "2500 shot town.bmp\n"
    "8000 shot standing.bmp\n"
    "29500 shot heldback.bmp\n"
    "29600 close\n";

}  // namespace

TEST(BattleE2E, ABattleEndsByItsTimeLimitWithBothSidesStanding) {
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.BattleMap = sampledata::kSampleTimedBattleMap;
  std::map<std::string, std::string> shot =
      RunFight(dir.path(), server, kHoldOutRoad, 1600, {"standing", "heldback"});
  ASSERT_EQ(shot.size(), 2u);
  const auto resultBar = [](const std::string& s) {
    return CountNearBattleColour(s, 300, 5, 500, 22, 0, 0, 148, 12);
  };
  EXPECT_LT(resultBar(shot["standing"]), 300) << "no outcome before the time limit";
  EXPECT_LT(resultBar(shot["heldback"]), 300);
  // No blow was struck: the wolf still stands; the outcome went out once,
  // alone on its side, with the code of list 2's rules.
  EXPECT_TRUE(Bodies(server.Requests(), 215).empty());
  const std::vector<std::string> outcome = Bodies(server.Requests(), 229);
  ASSERT_EQ(outcome.size(), 1u);
  ASSERT_EQ(outcome[0].size(), 10u);
  EXPECT_EQ(static_cast<uint8_t>(outcome[0][7]) | (static_cast<uint8_t>(outcome[0][8]) << 8), 22);
  EXPECT_TRUE(Bodies(server.Requests(), 230).empty());
}

namespace {

// The fight road up to the first blow, then a shot every 40 ms while the
// wolf answers it with the sample role's art 1900 and raises its state.
std::string ArtAnswerRoad() {
  std::string road =
      "2500 shot town.bmp\n"
      "4100 click 544 54\n"
      "4500 click 406 274\n"
      "5200 shot walked.bmp\n"
      "5600 click 544 102\n"
      "5700 move 454 282\n"
      "5900 click 454 282\n"
      // The shots wait for the server to have answered the blow.
      "5950 wait server-answered-215\n";
  for (int i = 0; i < 30; ++i)
    road += std::to_string(6000 + 40 * i) + " shot answer" + std::to_string(i) + ".bmp\n";
  road += "7300 close\n";
  return road;
}

// Pixels in the rectangle that the predicate picks.
template <typename Pick>
int CountPicked(const std::string& bmp, int left, int top, int right, int bottom, Pick pick) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += pick(BmpPixel(bmp, x, y)) ? 1 : 0;
  return n;
}

}  // namespace

TEST(BattleE2E, TheWolfsArtPlaysOverTheOwnUnitWithItsSoundAndItsStateFlashesOverTheWolf) {
  TempDir dir;
  testserver::TestServer server(testserver::Scenario::Accounts);
  const std::string road = ArtAnswerRoad();
  std::vector<std::string> answerNames;
  for (int i = 0; i < 30; ++i) answerNames.push_back("answer" + std::to_string(i));
  std::map<std::string, std::string> shot = RunFight(dir.path(), server, road.c_str(), 400,
                                                     {"walked"});
  ASSERT_EQ(shot.size(), 1u);
  std::vector<std::string> answers;
  for (const std::string& n : answerNames) {
    std::string bmp = ReadAll(dir.path() / (n + ".bmp"));
    if (bmp.size() > 800u * 600u * 3u) answers.push_back(std::move(bmp));
  }
  ASSERT_GT(answers.size(), 20u);

  // The art's blow (a blue ring of picture 1002 added onto the ground) lands
  // on the own unit, whose feet stand at (406, 274); the effect is drawn 40
  // pixels over the feet.
  const auto light = [](Rgb p) { return p.b >= 240 && p.g >= 180 && p.r < 200; };
  const auto blow = [&](const std::string& s) { return CountPicked(s, 342, 170, 472, 300, light); };
  // The state's name ("东风绝技") over the wolf (feet at (454, 290)): drawn
  // at (419, 230) in red on the frames 0, 4, 8, 12 and 16 of the show; the
  // own unit's red shirt stays left of the box.
  const auto red = [](Rgb p) { return p.r >= 240 && p.g < 40 && p.b < 40; };
  const auto name = [&](const std::string& s) { return CountPicked(s, 427, 228, 519, 246, red); };
  EXPECT_LT(blow(shot["walked"]), 5) << "no light before the answer";
  EXPECT_LT(name(shot["walked"]), 5);
  int blowMost = 0, nameMost = 0;
  for (const std::string& s : answers) {
    blowMost = std::max(blowMost, blow(s));
    nameMost = std::max(nameMost, name(s));
  }
  EXPECT_GT(blowMost, 40) << "the art's light over the own unit";
  EXPECT_GT(nameMost, 15) << "the state's name over the wolf";
  // The art's first page sound is played (the log names each effect sound
  // once).
  EXPECT_NE(ReadAll(LogFile(dir.path(), "Log_")).find("art effect sound 120402b"),
            std::string::npos);
}
