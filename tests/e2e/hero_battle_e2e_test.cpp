// The team hero battle in the real program, headless against the test
// server: the own man is taken to the first hero-battle map and the
// server's message 252 starts the battle; the battle bar shows the own
// hero's bars under the grid, with no battle command row over it and the
// own hero seen under its name, the O key opens its ability menu and a click
// on the first skill learns it (0xD1 0x0B 1), the attack button and the
// cell of the creature beside the own hero strike it (order 215), the move
// button and a grid cell walk the own hero there (order 211, and its new
// cell goes out, 0xD1 0x0C), the skill's hint stands above the bar, a line
// typed in the bar's chat line goes out, the bases' structures show their
// life as the layout's pictures, the barrier and the units' effects are
// marked on the grid, and when the battle ends the map gives the control
// bar back.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr const char* kHeroRoadAfterLogin =
    "6000 shot hero-bar.bmp\n"
    "6100 key o\n"
    "6300 move 650 490\n"
    "6400 click 650 490\n"
    "6600 move 700 560\n"
    "7000 shot hero-learned.bmp\n"
    "7050 move 660 500\n"
    "7100 click 660 500\n"
    "7250 move 496 314\n"
    "7300 click 496 314\n"
    "9500 move 690 500\n"
    "9550 click 690 500\n"
    "9700 move 400 250\n"
    "9750 click 400 250\n"
    "9800 move 700 560\n"
    "11300 shot hero-moved.bmp\n"
    "11400 move 650 548\n"
    "11700 shot hero-hint.bmp\n"
    "11800 move 640 590\n"
    "11850 click 640 590\n"
    "11900 text herochat\n"
    "12000 key Return\n"
    "12100 move 700 560\n"
    "12300 shot hero-chat.bmp\n"
    "14300 shot hero-end.bmp\n"
    "14400 close\n";

bool Near(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 24 && std::abs(c.g - g) <= 24 && std::abs(c.b - b) <= 24;
}

TEST(HeroBattleE2E, TheBattleBarShowsTheOwnHeroLearnsASkillAndGoesWithTheBattle) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kHeroRoadAfterLogin;
  bool started = false, ended = false;
  auto sentWith = [&](const std::string& start) {
    const auto& log = server.Requests();
    return std::any_of(log.begin(), log.end(),
                       [&](const auto& r) { return r.body.rfind(start, 0) == 0; });
  };
  auto learned = [&] { return sentWith(std::string("\xD1\x0B\x01", 3)); };
  // The own hero's walk ends on its new cell (19, 18), which goes to the
  // server.
  auto arrived = [&] { return sentWith(std::string("\xD1\x0C\x13\0\x12\0", 6)); };
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 900, [&] {
    if (!started && SceneReady(server)) {
      started = true;
      server.SendHeroBattleCue(testserver::THeroBattleCue::Start);
    }
    if (started && !ended && learned() && std::filesystem::exists(dir.path() / "hero-chat.bmp")) {
      ended = true;
      server.SendHeroBattleCue(testserver::THeroBattleCue::End);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_TRUE(learned()) << RoadTrace(dir.path(), server);
  EXPECT_TRUE(arrived()) << "the move button and a grid cell walk the own hero\n"
                         << RoadTrace(dir.path(), server);
  // The grid clicks go out as the own hero's battle orders: the attack
  // button and the creature's cell beside it strike it (215: the plain
  // attack from cell 20, 20 at 20, 21), the move button and the cell up
  // the screen walk there (211 to 19, 18).
  const auto order = [&](int code) -> const testserver::LoggedRequest* {
    const auto& log = server.Requests();
    const auto it =
        std::find_if(log.begin(), log.end(), [&](const auto& r) { return r.code == code; });
    return it == log.end() ? nullptr : &*it;
  };
  const testserver::LoggedRequest* attack = order(215);
  ASSERT_NE(attack, nullptr) << RoadTrace(dir.path(), server);
  EXPECT_EQ(attack->fields,
            "215 action seq=1 flag=0 unit=0 actionCode=801201 artLevel=200 actionMajor=20 "
            "actionMinor=20 targetMajor=20 targetMinor=21 check=ok");
  const testserver::LoggedRequest* move = order(211);
  ASSERT_NE(move, nullptr) << RoadTrace(dir.path(), server);
  EXPECT_NE(move->fields.find("major=19 minor=18 check=ok"), std::string::npos) << move->fields;
  const auto& log = server.Requests();
  EXPECT_TRUE(
      std::any_of(log.begin(), log.end(),
                  [](const auto& r) { return r.body.find("herochat") != std::string::npos; }))
      << "the chat line's text goes out\n"
      << RoadTrace(dir.path(), server);
  // Experience 340 of 500 fills 125 of the bar's 185 columns, qi 620 of
  // 800 fills 143.
  const std::string bar = ReadAll(dir.path() / "hero-bar.bmp");
  ASSERT_FALSE(bar.empty());
  const Rgb exp = BmpPixel(bar, 20, 520);
  EXPECT_TRUE(Near(exp, 220, 200, 60)) << exp.r << "," << exp.g << "," << exp.b;
  EXPECT_FALSE(Near(BmpPixel(bar, 18 + 130, 520), 220, 200, 60));
  const Rgb qi = BmpPixel(bar, 20, 548);
  EXPECT_TRUE(Near(qi, 200, 40, 40)) << qi.r << "," << qi.g << "," << qi.b;
  // The hero is commanded from the bar's four buttons: the battle's own
  // row of command buttons (their grey faces, 0x630C, some thirty
  // thousand pixels over the grid) is not drawn above it.
  const std::string moved = ReadAll(dir.path() / "hero-moved.bmp");
  for (const std::string* shot : {&bar, &moved})
    EXPECT_LT(CountNearColour(*shot, 0, 0, 800, 444, 98, 97, 98, 3), 1000);
  // The own hero is seen where it stands, its name over it, before and
  // after its walk up the screen: the camera keeps it at x 448, its feet
  // at y 306 on its first cell and at 258 on the new one. (Its hero's
  // figure is in no sample archive, so it stands as its side's marker.)
  auto ownHero = [](const std::string& shot, int feet) {
    const int marker = CountNearColour(shot, 440, feet - 40, 457, feet + 1, 0, 157, 255, 8);
    int name = 0;
    for (int y = feet - 112; y < feet - 94; ++y)
      for (int x = 410; x < 490; ++x) {
        const Rgb p = BmpPixel(shot, x, y);
        name += std::min({p.r, p.g, p.b}) > 235;
      }
    return std::pair{marker, name};
  };
  for (const auto& [shot, feet] : {std::pair{&bar, 306}, std::pair{&moved, 258}}) {
    const auto [marker, name] = ownHero(*shot, feet);
    EXPECT_GT(marker, 600) << feet;
    EXPECT_GT(name, 100) << feet;
  }
  EXPECT_LT(ownHero(moved, 306).first, 100);
  // The bases on the field as the layout's elements their life chose: the
  // governor's hall at (17, 15) whole (its stone face over its cell, centre
  // (352, 178)); the opponents' building at (16, 22) (centre (736, 274))
  // damaged at the start (its body's darker stone) and, after the own blow
  // took the mates' strike on it below a third, fallen to rubble (its body
  // gone above the lowest third). The camera follows the walk 48 pixels
  // to the right.
  EXPECT_TRUE(Near(BmpPixel(bar, 352, 150), 172, 170, 172));
  EXPECT_TRUE(Near(BmpPixel(moved, 352 + 48, 150), 172, 170, 172));
  const Rgb damaged = BmpPixel(bar, 748, 238);
  EXPECT_TRUE(Near(damaged, 123, 121, 123)) << damaged.r << "," << damaged.g << "," << damaged.b;
  EXPECT_FALSE(Near(BmpPixel(moved, 748 + 48, 238), 123, 121, 123));
  EXPECT_FALSE(Near(BmpPixel(moved, 748 + 48, 238), 172, 170, 172));
  EXPECT_TRUE(Near(BmpPixel(moved, 748 + 48, 272), 74, 73, 74)) << "the rubble";
  // The own side's barrier at (19, 21) (centre (544, 306)) as its magenta
  // ring; the creature beside the own hero under effects 3 and 7 (a cyan
  // and a white mark over its life bar), the own hero under its item
  // effect's flag 5 (a magenta mark).
  EXPECT_GT(CountNearColour(bar, 512, 290, 577, 323, 255, 0, 255, 24), 40);
  EXPECT_TRUE(Near(BmpPixel(bar, 493, 197), 0, 255, 255));
  EXPECT_TRUE(Near(BmpPixel(bar, 499, 197), 255, 255, 255));
  EXPECT_TRUE(Near(BmpPixel(bar, 448, 181), 255, 0, 255));
  // The skill's hint above the bar, in its green, where the moved hero's
  // shot has none.
  const std::string hint = ReadAll(dir.path() / "hero-hint.bmp");
  ASSERT_FALSE(hint.empty());
  auto hintGreen = [](const std::string& shot) {
    int n = 0;
    for (int y = 390; y < 444; y += 2)
      for (int x = 640; x < 800; x += 2) n += Near(BmpPixel(shot, x, y), 0, 170, 0) ? 1 : 0;
    return n;
  };
  EXPECT_GT(hintGreen(hint), hintGreen(moved) + 100);
  // The battle over and the town again: the bar is gone.
  const std::string end = ReadAll(dir.path() / "hero-end.bmp");
  ASSERT_FALSE(end.empty());
  EXPECT_FALSE(Near(BmpPixel(end, 20, 520), 220, 200, 60));
}

}  // namespace
