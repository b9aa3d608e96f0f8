// Arrow dodging: the figure's target limits, the arrows' late start and a
// hit that loses and ends the game 3 s later.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "features/minigames/game_text_probe.h"
#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/morv_dodge.h"

namespace {

using namespace minigamestest;

class Dodge : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    StartByEffect(2, 3, -1);  // selector 2 starts game 3
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    game = Game<TDodgeGame>();
    ASSERT_NE(game, nullptr);
  }
  TDodgeGame* game = nullptr;
};

// The target is limited coordinate by coordinate: x to 135..600, then y to
// at least 570 - 3x/4 and at most 435; the figure stops with its hot point
// (54, 72) on it.
TEST_F(Dodge, TheFigureHeadsForTheMouseWithinTheLowerRight) {
  struct Case {
    int32_t mx, my, fx, fy;
  } cases[] = {{0, 0, 135 - 54, 435 - 72},
               {799, 0, 600 - 54, 570 - 450 - 72},
               {400, 599, 400 - 54, 435 - 72},
               {300, 300, 300 - 54, 345 - 72}};
  for (const Case& c : cases) {
    for (int i = 0; i < 200; ++i) {
      qel_NowTime += 20;
      game->FPlayer.Tick(c.mx, c.my);
    }
    EXPECT_EQ(game->FPlayer.FX, c.fx) << c.mx << "," << c.my;
    EXPECT_EQ(game->FPlayer.FY, c.fy) << c.mx << "," << c.my;
  }
}

TEST_F(Dodge, ArrowsStartTwoSecondsAfterCreation) {
  Frames(94);
  EXPECT_FALSE(game->FField.FArrow->FStarted);
  EXPECT_EQ(game->FField.FCount, 61);
  Frames(8);
  EXPECT_TRUE(game->FField.FArrow->FStarted);
  for (const DodgeEnemy& e : game->FField.FEnemies) EXPECT_TRUE(e.Shooting);
}

TEST_F(Dodge, AHitLosesAndEndsTheGameThreeSecondsLater) {
  Frames(110);
  ASSERT_FALSE(game->FPlayer.FHit);
  // An arrow whose point (86, 44) lies on the figure's body.
  DodgeEnemy& e = game->FField.FEnemies[0];
  e.ArrowX0 = game->FPlayer.FX + 40 - 86;
  e.ArrowY0 = game->FPlayer.FY + 50 - 44;
  e.ArrowStart = qel_NowTime + 20;
  Frame();
  EXPECT_TRUE(game->FPlayer.FHit);
  EXPECT_EQ(qel_GameResult, 0);
  const int32_t count = game->FField.FCount;
  Frames(100);
  EXPECT_EQ(game->FField.FCount, count) << "the countdown stops with the hit";
  EXPECT_EQ(game->FPlayer.FDieFrame, 3);
  Frames(51);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
  Frame();
  EXPECT_TRUE(notices.lines.empty()) << "the lost game runs no win follow-up";
}

// The countdown run out unhit wins: "Winner!", the result 1, and for the
// 3 s until the end the archers walk on while no arrow flies. (The
// countdown is taken to its last second: a whole minute of dodging is more
// than a scripted mouse can do.)
TEST_F(Dodge, AfterTheWinTheArchersWalkOnUntilTheEnd) {
  GameTextRenderer texts(dir.str());
  game->FField.FCount = 1;
  for (int i = 0; i < 60 && game->FField.FCount > 0; ++i) Frame();
  ASSERT_EQ(game->FField.FCount, 0);
  ASSERT_FALSE(game->FPlayer.FHit);
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_TRUE(ShowsGameText(364, 404, 0, 0xFFE0, 0xF800, 300, 20, "Winner!"));
  std::array<std::pair<int32_t, int32_t>, TEnemyFight::kArchers> before{};
  for (int i = 0; i < TEnemyFight::kArchers; ++i)
    before[static_cast<size_t>(i)] = {game->FField.FEnemies[i].X, game->FField.FEnemies[i].Y};
  Frames(50);
  int moved = 0;
  for (int i = 0; i < TEnemyFight::kArchers; ++i)
    moved += before[static_cast<size_t>(i)] !=
             std::pair<int32_t, int32_t>{game->FField.FEnemies[i].X, game->FField.FEnemies[i].Y};
  EXPECT_GT(moved, 0) << "the archers walk on";
  EXPECT_TRUE(Running());
  Frames(101);
  EXPECT_FALSE(Running());
}

// The figure's start is drawn from the generator as it stood; the field
// then seeds it from the clock, so the archers of a game started at the
// same moment stand alike whatever came before.
TEST_F(Dodge, TheArchersAreSeededFromTheClockAfterTheFiguresStart) {
  const uint32_t at = qel_NowTime;
  std::array<int32_t, TEnemyFight::kArchers * 4> first{};
  for (uint32_t seed : {1u, 987654321u}) {
    Logged([&] { scene->EndMiniGame(); });
    wire::RandSeed = seed;
    qel_NowTime = at;
    StartByEffect(2, 3, -1);
    game = Game<TDodgeGame>();
    ASSERT_NE(game, nullptr);
    std::array<int32_t, TEnemyFight::kArchers * 4> now{};
    for (size_t i = 0; i < TEnemyFight::kArchers; ++i) {
      const DodgeEnemy& e = game->FField.FEnemies[i];
      now[4 * i] = e.X;
      now[4 * i + 1] = e.Y;
      now[4 * i + 2] = e.TargetX;
      now[4 * i + 3] = e.TargetY;
    }
    if (seed == 1u)
      first = now;
    else
      EXPECT_EQ(now, first);
  }
}

// A hit in the very frame whose drawing takes the countdown to 0 loses:
// the field counts down first, then the figure's drawing finds the hit.
TEST_F(Dodge, AHitInTheFrameTheCountdownEndsLoses) {
  GameTextRenderer texts(dir.str());
  game->FField.FCount = 1;
  const uint32_t countTime = game->FField.FCountTime;
  while (qel_NowTime + 20 - countTime <= 1000) Frame();
  ASSERT_EQ(game->FField.FCount, 1);
  ASSERT_FALSE(game->FPlayer.FHit);
  // An arrow whose point is the middle of the figure's body: a step of the
  // figure (at most 7 px a frame) keeps it inside.
  DodgeEnemy& e = game->FField.FEnemies[0];
  e.ArrowDone = false;
  e.ArrowX0 = game->FPlayer.FX + 51 - 86;
  e.ArrowY0 = game->FPlayer.FY + 60 - 44;
  e.ArrowStart = qel_NowTime + 20;
  Frame();
  EXPECT_EQ(game->FField.FCount, 0);
  EXPECT_TRUE(game->FPlayer.FHit);
  EXPECT_EQ(qel_GameResult, 0);
  EXPECT_TRUE(ShowsGameText(364, 404, 0, 0xFFE0, 0xF800, 300, 20, "Loser!"));
}

}  // namespace
