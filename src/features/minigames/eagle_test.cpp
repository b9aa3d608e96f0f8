// Eagle climbing played by presses on the stepped clocks: a press is a jump
// only from a standing man, a scripted climb out of the valley wins with
// the nine stages, and a man who never jumps loses when the time is up.
#include <gtest/gtest.h>

#include "features/minigames/big_eagle.h"
#include "features/minigames/minigames_test_fixture.h"

namespace {

using namespace minigamestest;

class Eagles : public MiniGameFixture {
 public:
  TBigEagle* Start() {
    StartByEffect(9, 3, -1);  // selector 9 starts game 8
    TBigEagle* g = Game<TBigEagle>();
    EXPECT_NE(g, nullptr);
    return g;
  }
  // Jumps when the eagle above the ridden one will be over the man as he
  // rises into its catching height (the rise and the eagles stepped as the
  // game steps them, every 40 ms of 20-ms frames).
  static bool Aligned(const TBigEagle& g) {
    int r = 0;
    while (r < 3 && !g.FEagles[r].Ridden) ++r;
    if (r >= 2) return false;
    const EagleRecord& from = g.FEagles[r];
    const EagleRecord& to = g.FEagles[r + 1];
    int32_t y = g.FManY;
    int t = 0;
    while (t < 1300 && !(y + 42 >= to.Y + 60 && y + 42 < to.Y + 80)) {
      t += 40;
      y -= static_cast<int32_t>(static_cast<float>(t * 5.4 * 0.007 - t * t * 0.006 * 0.005));
    }
    if (t >= 1300) return false;
    // An eagle steps every other frame by what one frame's time gives.
    const auto lead = static_cast<int32_t>(static_cast<float>(20 * to.Speed * 0.007)) * (t / 40);
    const int32_t predicted = to.X + (to.FlyingLeft ? -lead : lead);
    if (predicted < to.LeftBound || predicted > to.RightBound) return false;
    const int32_t dx = from.X + 45 + 30 - predicted;
    return dx >= 62 && dx <= 92;
  }
};

TEST_F(Eagles, APressJumpsOnlyFromAStandingMan) {
  TBigEagle* g = Start();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FEagles[0].Kind, 1);
  EXPECT_EQ(g->FEagles[1].Kind, 4);
  EXPECT_EQ(g->FEagles[2].Kind, 6);
  Frames(3);
  Press(400, 300);
  EXPECT_TRUE(g->FRising);
  const uint32_t start = g->FJumpStart;
  Frames(3);
  Press(400, 300);  // in the air: no new jump
  EXPECT_EQ(g->FJumpStart, start);
  const int32_t y0 = g->FEagles[0].Y + 10;
  int32_t highest = y0;
  for (int i = 0; i < 200 && (g->FRising || g->FFalling); ++i) {
    Frame();
    highest = std::min(highest, g->FManY);
  }
  EXPECT_LT(highest, y0 - 100) << "the jump rises well above the eagle";
}

// A man who never jumps rides the lowest eagle until the 121 seconds are
// up: no stage climbed, result 0, the game ends 3 s later.
TEST_F(Eagles, NeverJumpingRunsOutOfTime) {
  TBigEagle* g = Start();
  ASSERT_NE(g, nullptr);
  qel_GameResult = 7;
  int frames = 0;
  while (!g->FGameOver && frames < 7000) {
    Frame();
    ++frames;
  }
  EXPECT_TRUE(g->FGameOver);
  EXPECT_EQ(g->FLives, 10);
  EXPECT_GT(frames, 5900);
  Frames(152);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
}

// Jumping whenever an eagle above will pass over the man climbs stage after
// stage; when the time is up the result is the number of stages climbed.
TEST_F(Eagles, AScriptedClimbScoresTheStagesClimbed) {
  TBigEagle* g = Start();
  ASSERT_NE(g, nullptr);
  int frames = 0;
  while (!g->FWon && !g->FGameOver && frames < 6500) {
    Frame();
    ++frames;
    if (!g->FRising && !g->FFalling && !g->FClimbing && g->FPose == TBigEagle::kStanding &&
        Aligned(*g))
      Press(400, 300);
  }
  ASSERT_TRUE(g->FGameOver);
  const int stage = g->FStage;
  EXPECT_GE(stage, 7) << "three stages or more climbed";
  EXPECT_EQ(g->FLives, 10) << "no jump missed";
  Frames(152);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, (stage - 1) / 2);
}

}  // namespace
