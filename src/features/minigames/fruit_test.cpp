// Fruit catching played with presses: the catcher's walk and its bounds,
// the catch rule with its score floor, the ground mark, the full sky, and
// the step clocks that run on from one game to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/roqa_fruit.h"
#include "sampledata/ui_picture_writers.h"

namespace {

using namespace minigamestest;

class Fruit : public MiniGameFixture {
 public:
  void Begin() {
    StartByEffect(12);
    game = Game<CFruit>();
    ASSERT_NE(game, nullptr);
  }
  CFruit* game = nullptr;
};

TEST_F(Fruit, TheOrchardAndTheStandingCatcherAreDrawn) {
  Begin();
  Frame();
  const uint16_t sky = Pixel(100, 100);
  EXPECT_NEAR(sky >> 11, 120 >> 3, 2);
  EXPECT_NEAR(sky & 31, 230 >> 3, 2);
  // The standing frame's robe, at the catcher's place less (60, 55).
  EXPECT_EQ(Pixel(400 - 60 + 50, 405 - 55 + 70), sampledata::Rgb565(60, 90, 160));
}

TEST_F(Fruit, PressesSendTheCatcherWithinItsBoundsAndItWalksThere) {
  Begin();
  const struct {
    int32_t press, target;
  } cases[] = {{20, 140}, {139, 140}, {500, 500}, {700, 660}, {661, 660}};
  for (const auto& c : cases) {
    Press(c.press, 300);
    EXPECT_EQ(game->FRole.FTargetX, c.target) << c.press;
  }
  Press(200, 300);
  Frames(100);  // 2 s: 15 px every 120 ms
  EXPECT_LT(std::abs(game->FRole.FX - 200), 10);
  EXPECT_EQ(game->FRole.FMode, 1);
}

TEST_F(Fruit, FallingFruitIsCaughtByTheCatcherAndMissedFruitMarksTheGround) {
  Begin();
  // Walk under the lowest falling fruit until something is caught.
  for (int n = 0; n < 3000 && game->FScore == 0; ++n) {
    const CFruit::TFallingFruit* lowest = nullptr;
    for (const auto& f : game->FFruits)
      if (f.FState == 1 && f.FKind != CFruit::kBadKind && (!lowest || f.FY > lowest->FY))
        lowest = &f;
    if (lowest && n % 5 == 0) Press(lowest->FX, 300);
    Frame();
  }
  EXPECT_GT(game->FScore, 0);
  EXPECT_EQ(game->FRole.FReaction == 2 || game->FRole.FReaction == -1, true);
  // Stand still at the left: fruit falling elsewhere reaches the ground.
  Press(140, 300);
  const int32_t marksBefore = game->FMarkX;
  for (int n = 0; n < 3000 && game->FMarkX == marksBefore; ++n) Frame();
  EXPECT_NE(game->FMarkX, marksBefore);
  EXPECT_EQ(game->FMarkY, CFruit::kGround);
}

TEST(FruitScore, TheBadObjectCostsFiveButNeverBelowNothing) {
  const struct {
    int kind;
    int32_t before, after;
  } cases[] = {{5, 3, 0}, {5, 5, 0}, {5, 9, 4}, {0, 3, 4}, {4, 0, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(CFruit::ScoreAfterCatch(c.before, c.kind), c.after) << c.kind << " at " << c.before;
}

TEST_F(Fruit, TheSixtiethGoodFruitEndsTheGameWithTheScore) {
  Begin();
  int frames = 0;
  int32_t score = 0;
  while (Running() && frames < 20000) {
    score = game->FScore;
    Frame();
    ++frames;
  }
  EXPECT_EQ(qel_GameResult, score);
  EXPECT_FALSE(Running());
  EXPECT_GE(frames * 20, 60 * 1400 - 2000);
}

// Game 54 tells its map event whether the score exceeds 19: a player who
// walks under the lowest good fruit wins, one who stands aside loses.
TEST_F(Fruit, GameFiftyFourRunsTheWinFollowUpForAScoreAboveNineteen) {
  for (const bool play : {true, false}) {
    StartByEffect(54, 3, -1);
    game = Game<CFruit>();
    ASSERT_NE(game, nullptr);
    notices.lines.clear();
    if (!play) Press(140, 300);
    int32_t score = 0;
    for (int n = 0; n < 20000 && Running(); ++n) {
      const CFruit::TFallingFruit* lowest = nullptr;
      for (const auto& f : game->FFruits)
        if (f.FState == 1 && f.FKind != CFruit::kBadKind && (!lowest || f.FY > lowest->FY))
          lowest = &f;
      if (play && lowest && n % 5 == 0) Press(lowest->FX, 300);
      score = game->FScore;
      Frame();
    }
    ASSERT_FALSE(Running());
    EXPECT_EQ(score > 19, play) << score;
    Frame();
    EXPECT_EQ(notices.lines.size(), play ? 1u : 0u) << "the win's follow-up tells of the herbs";
    Frames(600);  // the next game counts only 10 s after this one
  }
}

TEST_F(Fruit, ANewGameGoesOnFromTheLastGamesStepTimes) {
  Begin();
  for (int n = 0; n < 20000 && Running(); ++n) Frame();
  ASSERT_FALSE(Running()) << "the game ends on its sixtieth good drop";
  Frames(50);  // one second later
  StartByEffect(12);
  game = Game<CFruit>();
  ASSERT_NE(game, nullptr);
  const auto airborne = [&] {
    int n = 0;
    for (const auto& f : game->FFruits) n += f.FState == 1;
    return n;
  };
  Frames(15);  // 1.3 s after the last game's last drop
  EXPECT_EQ(airborne(), 0);
  Frames(10);  // 1.5 s: the drop clock ran on from the last game
  EXPECT_EQ(airborne(), 1) << "the first drop 0.4 s into the new game, not 1.4 s";
}

}  // namespace
