// Flying stones on the stepped clocks: the fall that speeds up, a jump
// asked for in the air and taken on landing, damage at most once per
// 1500 ms, the health bar's colours over the composed frame, and the
// minute's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "app/stage_game_host.h"
#include "features/minigames/fly_stone.h"
#include "features/minigames/minigames_test_fixture.h"
#include "platform/surface.h"
#include "sampledata/minigame_arena_pictures.h"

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
  // The mouse where the figure, still on the first log, stands under the
  // low spike tip (y 74) nearest the log's middle: the tip then reaches it
  // for the longest stretch of the ride, from the figure's top at 69 until
  // it leaves the field.
  void MouseUnderLowSpike(const TFlyStone& f) {
    constexpr int32_t kLowTips[] = {47, 123, 195, 271, 344, 419, 492, 568};
    const int32_t middle = f.FStones[0].X + 84;
    int32_t tip = kLowTips[0];
    for (int32_t t : kLowTips)
      if (std::abs(t - middle) < std::abs(tip - middle)) tip = t;
    // The figure's body runs 44 pixels from its left; its middle is 42 in.
    Logged([&] { menu.MouseMove({}, tip - 20 + 42 + 74, 300); });
  }
};

// The stones are drawn from the clock: two rounds started at the same
// moment lay the same stones whatever the program drew before, and a round
// started a frame later lays others.
TEST_F(FlyStones, TheStonesAreDrawnFromTheClock) {
  InstallSceneGameHost(*stage, *scene);
  const auto stones = [&](uint32_t seedBefore) {
    wire::RandSeed = seedBefore;
    Logged([&] { scene->StartMiniGame(4); });
    std::vector<int32_t> out;
    if (TFlyStoneGame* g = Game<TFlyStoneGame>())
      for (const FlyingStone& s : g->FField.FStones) out.insert(out.end(), {s.X, s.Target, s.Kind});
    scene->FreeGameObject();
    scene->LeaveGameMode();
    return out;
  };
  const std::vector<int32_t> first = stones(1);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(stones(987654321), first);
  Frame();
  EXPECT_NE(stones(1), first);
}

// A jump asked for in the air shows its pose until the landing; with both
// asked for, the right pose is laid over the left and both raised arms show.
TEST_F(FlyStones, JumpsAskedInTheAirShowTheirPoses) {
  TFlyStoneGame* g = Start();
  ASSERT_NE(g, nullptr);
  TPlayerJump& p = g->FPlayer;
  PastHold();
  Press(400, 300, 1);  // a jump to the right, taken from the log
  Frame();
  Frame();
  ASSERT_TRUE(p.FAirborne);
  const auto arms = [&] {
    const int32_t sx = p.FX + 74, sy = p.FY + 4;
    EXPECT_TRUE(sx > 85 && sx + 72 < 703 && sy > 84 && sy + 84 < 473) << sx << "," << sy;
    return std::pair<bool, bool>{Pixel(sx + 17, sy + 20) == sampledata::kJumpArm,
                                 Pixel(sx + 53, sy + 20) == sampledata::kJumpArm};
  };
  Press(400, 300, 1);
  Frame();
  ASSERT_TRUE(p.FAirborne);
  EXPECT_EQ(arms(), std::make_pair(false, true)) << "the right jump alone";
  Press(400, 300);
  Frame();
  ASSERT_TRUE(p.FAirborne);
  ASSERT_TRUE(p.FJumpLeft && p.FJumpRight);
  EXPECT_EQ(arms(), std::make_pair(true, true)) << "both jumps";
}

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
// Under a low tip the ride lasts just past 1500 ms, for a second hit.
TEST_F(FlyStones, SpikesHurtAtMostOncePerOneAndAHalfSeconds) {
  TFlyStoneGame* g = Start();
  ASSERT_NE(g, nullptr);
  TPlayerJump& p = g->FPlayer;
  std::vector<uint32_t> hits;
  int32_t health = p.FHealth;
  for (int i = 0; i < 1000 && !p.FLost; ++i) {
    MouseUnderLowSpike(g->FField);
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
