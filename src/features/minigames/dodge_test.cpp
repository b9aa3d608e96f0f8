// Arrow dodging: the figure's target limits, the arrows' late start and a
// hit that loses and ends the game 3 s later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_FALSE(game->FField.FArrowStarted);
  EXPECT_EQ(game->FField.FCount, 61);
  Frames(8);
  EXPECT_TRUE(game->FField.FArrowStarted);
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

}  // namespace
