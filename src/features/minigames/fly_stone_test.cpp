// Flying stones on the stepped clocks: the fall that speeds up, a jump
// asked for in the air and taken on landing, damage at most once per
// 1500 ms, the health bar's colours over the composed frame, and the
// minute's end.
#include <gtest/gtest.h>

#include <vector>

#include "app/stage_game_host.h"
#include "features/minigames/fly_stone.h"
#include "features/minigames/minigames_test_fixture.h"
#include "platform/surface.h"

namespace {

using namespace minigamestest;

class FlyStones : public MiniGameFixture {
 public:
  TFlyStoneGame* Start() {
    // The stage's answers: the figure follows the window manager's mouse.
    InstallSceneGameHost(*stage, *scene);
    StartByEffect(5, 3, -1);  // selector 5 starts game 4 through a type-26 effect
    TFlyStoneGame* g = Game<TFlyStoneGame>();
    EXPECT_NE(g, nullptr);
    return g;
  }
  // Past the two seconds in which the figure is held on the first log.
  void PastHold() { Frames(105); }
  // The mouse over the first log's middle, so that the figure rides it.
  void MouseOnFirstLog(const TFlyStone& f) {
    Logged([&] { menu.MouseMove({}, f.FStones[0].X + 84 + 74, 300); });
  }
};

// Off its stone the figure falls from where it is, a little faster every
// tick; a jump asked for in the air waits and is taken on landing.
TEST_F(FlyStones, TheFallSpeedsUpAndAJumpWaitsForALanding) {
  TFlyStoneGame* g = Start();
  ASSERT_NE(g, nullptr);
  TPlayerJump& p = g->FPlayer;
  EXPECT_EQ(p.FY, 463 - 75 + 7) << "on the first log's surface";
  PastHold();
  ASSERT_FALSE(p.FAirborne);
  Press(400, 300);  // a jump to the left
  Frame();
  EXPECT_FALSE(p.FJumpLeft) << "taken at once from the log";
  Frame();
  ASSERT_TRUE(p.FAirborne);
  Press(400, 300, 1);  // a jump to the right asked for in the air
  const int16_t accel = p.FFallAccel;
  int32_t y = p.FY, lastStep = 0;
  int ticks = 0;
  while (ticks < 100) {
    Frame();
    ++ticks;
    if (!p.FAirborne) break;
    EXPECT_EQ(p.FFallAccel, accel + 2 * ticks);
    EXPECT_GE(p.FY - y, lastStep) << "the fall speeds up";
    lastStep = p.FY - y;
    y = p.FY;
    EXPECT_TRUE(p.FJumpRight) << "kept while airborne";
  }
  ASSERT_FALSE(p.FLost);
  EXPECT_FALSE(p.FJumpRight) << "taken on landing";
}

// Riding the first log up into the spikes: a spike costs 1, at most once
// per 1500 ms however many tips touch the figure, until it leaves the top.
TEST_F(FlyStones, SpikesHurtAtMostOncePerOneAndAHalfSeconds) {
  TFlyStoneGame* g = Start();
  ASSERT_NE(g, nullptr);
  TPlayerJump& p = g->FPlayer;
  std::vector<uint32_t> hits;
  int32_t health = p.FHealth;
  for (int i = 0; i < 1000 && !p.FLost; ++i) {
    MouseOnFirstLog(g->FField);
    Frame();
    if (p.FHealth != health) {
      EXPECT_EQ(p.FHealth, health - 1);
      health = p.FHealth;
      hits.push_back(qel_NowTime);
    }
  }
  ASSERT_TRUE(p.FLost) << "carried off the top";
  ASSERT_GE(hits.size(), 2u);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_GT(hits[i] - hits[i - 1], 1500u);
}

// The health bar over the figure: red as long as the health, the rest
// light blue, on the display's pixel format.
TEST_F(FlyStones, TheHealthBarShowsTheHealthLeft) {
  TFlyStoneGame* g = Start();
  ASSERT_NE(g, nullptr);
  TPlayerJump& p = g->FPlayer;
  for (int i = 0; i < 1000 && p.FHealth > 36 && !p.FLost; ++i) {
    MouseOnFirstLog(g->FField);
    Frame();
  }
  ASSERT_EQ(p.FHealth, 36) << "a spike's touch";
  plat::Surface back(800, 600);
  scene->DrawGameOverlay(back);
  const int32_t sx = p.FX + 74, sy = p.FY + 4;
  EXPECT_EQ(back.PixelAt(sx + 21, sy - 8), 0xF800);
  EXPECT_EQ(back.PixelAt(sx + 56, sy - 6), 0xF800);
  EXPECT_EQ(back.PixelAt(sx + 57, sy - 8), 0xEF7F);
  EXPECT_EQ(back.PixelAt(sx + 57, sy - 6), 0xEF7F);
  EXPECT_EQ(back.PixelAt(sx + 58, sy - 6), 0);
  EXPECT_EQ(back.PixelAt(sx + 30, sy - 5), 0);
}

// Standing still on the first log: a fall ends the game lost with result
// 0 3 s later; the countdown stops.
TEST_F(FlyStones, FallingOffTheFieldLoses) {
  TFlyStoneGame* g = Start();
  ASSERT_NE(g, nullptr);
  qel_GameResult = 5;
  int frames = 0;
  while (!g->FPlayer.FLost && g->FField.FSecondsLeft > 0 && frames < 4000) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(g->FPlayer.FLost) << "the log rises the figure into the spikes or off the top";
  Frame();
  EXPECT_EQ(qel_GameResult, 0);
  const int32_t seconds = g->FField.FSecondsLeft;
  Frames(140);
  EXPECT_EQ(g->FField.FSecondsLeft, seconds);
  Frames(12);
  EXPECT_FALSE(Running());
}

}  // namespace
