// Bee catching played with presses and releases: the net's three states,
// a delivery to the lit hive and the losses, the five bees at most, the
// two moving steps and the sixty seconds, whose step clocks run on from
// one game to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/roqa_bee.h"
#include "sampledata/ui_picture_writers.h"

namespace {

using namespace minigamestest;

class Bee : public MiniGameFixture {
 public:
  void Begin() {
    StartByEffect(13);
    game = Game<CBee>();
    ASSERT_NE(game, nullptr);
  }
  // The first flying bee, after frames until one flies.
  const CBee::TBeeRecord* AFlyingBee() {
    for (int n = 0; n < 200; ++n) {
      for (const auto& b : game->FBees)
        if (b.FState == 1) return &b;
      Frame();
    }
    return nullptr;
  }
  int Flying() const {
    int n = 0;
    for (const auto& b : game->FBees) n += b.FState == 1;
    return n;
  }
  CBee* game = nullptr;
};

TEST_F(Bee, TheLitHiveAndTheBeesAreDrawn) {
  Begin();
  const CBee::TBeeRecord* b = AFlyingBee();
  ASSERT_NE(b, nullptr);
  const int32_t lit = CBee::kHiveX[static_cast<size_t>(game->FActiveHive)];
  const int32_t dark = CBee::kHiveX[static_cast<size_t>((game->FActiveHive + 1) % 3)];
  // The hive cells' middles: the lit one's frame is one of two yellows.
  const uint16_t litPixel = Pixel(lit, CBee::kHiveY);
  EXPECT_TRUE(litPixel == sampledata::Rgb565(240, 190, 60) ||
              litPixel == sampledata::Rgb565(250, 220, 90))
      << litPixel;
  EXPECT_EQ(Pixel(dark, CBee::kHiveY), sampledata::Rgb565(140, 100, 40));
  EXPECT_EQ(Pixel(b->FX - 12 + 10, b->FY - 12 + 12), sampledata::Rgb565(240, 200, 20));
}

TEST_F(Bee, ACaughtBeeCountsOnlyOverTheLitHive) {
  Begin();
  EXPECT_EQ(game->FCursor, CBee::kNetReady);
  const struct {
    int hiveOffset;  // 0 the lit hive, 1 the next one
    int32_t dy;
    int delivered;
  } cases[] = {{0, 0, 1}, {0, 30, 1}, {0, 31, 0}, {1, 0, 0}};
  int total = 0;
  for (const auto& c : cases) {
    const CBee::TBeeRecord* b = AFlyingBee();
    ASSERT_NE(b, nullptr);
    Press(b->FX + 12, b->FY - 12);
    EXPECT_EQ(game->FCursor, CBee::kNetFull);
    const int32_t hive = (game->FActiveHive + c.hiveOffset) % 3;
    Release(CBee::kHiveX[static_cast<size_t>(hive)], CBee::kHiveY + c.dy);
    total += c.delivered;
    EXPECT_EQ(game->FDelivered, total) << c.hiveOffset << " " << c.dy;
    EXPECT_EQ(game->FCursor, CBee::kNetReady);
  }
}

TEST_F(Bee, ASwingThatMissedOrAFullNetCatchesNothingMore) {
  Begin();
  const CBee::TBeeRecord* b = AFlyingBee();
  ASSERT_NE(b, nullptr);
  Press(b->FX + 40, b->FY + 40);
  EXPECT_EQ(game->FCursor, CBee::kNetMissed);
  Press(b->FX, b->FY);  // the net is down: nothing
  EXPECT_EQ(b->FState, 1);
  Release(0, 0);
  EXPECT_EQ(game->FCursor, CBee::kNetReady);
  Press(b->FX, b->FY);
  EXPECT_EQ(game->FCursor, CBee::kNetFull);
  const CBee::TBeeRecord* other = AFlyingBee();
  ASSERT_NE(other, nullptr);
  Press(other->FX, other->FY);
  EXPECT_EQ(other->FState, 1) << "a full net takes no second bee";
}

TEST_F(Bee, AtMostFiveFlyAndBothStepsMoveThem) {
  Begin();
  int most = 0;
  for (int n = 0; n < 1000; ++n) {
    Frame();
    most = std::max(most, Flying());
    for (const auto& b : game->FBees)
      if (b.FState == 1) {
        EXPECT_GE(b.FX, 70);
        EXPECT_LE(b.FX, 680);
        // A bee may come in low (its first point is drawn from 200..459);
        // it leaves at its first step down there.
        EXPECT_LE(b.FY, 459);
      }
  }
  EXPECT_LE(most, 5);
  EXPECT_GE(most, 3);
  // Each step moves a bee by a full 8 px across: in a frame where both
  // steps come due (every 600 ms at 20 ms frames) a bee moves 16 px.
  int32_t most16 = 0;
  for (int n = 0; n < 100; ++n) {
    std::array<int32_t, CBee::kBees> before{};
    for (size_t i = 0; i < before.size(); ++i) before[i] = game->FBees[i].FX;
    Frame();
    for (size_t i = 0; i < before.size(); ++i) {
      if (game->FBees[i].FState != 1 || before[i] == 0) continue;
      // (A bee that left may come back at an edge in the same frame.)
      if (std::abs(game->FBees[i].FX - before[i]) == 16) ++most16;
    }
  }
  EXPECT_GT(most16, 0);
}

TEST_F(Bee, ANewGameStartsWithSixtySecondsButGoesOnFromTheLastGamesSteps) {
  Begin();
  for (int n = 0; n < 4000 && Running(); ++n) Frame();
  ASSERT_FALSE(Running()) << "the game ends on its sixtieth second step";
  Frames(25);  // half a second later
  StartByEffect(13);
  game = Game<CBee>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->SecondsLeft(), 60);
  Frames(30);  // 0.6 s into the game, 1.1 s after the last game's last second
  EXPECT_EQ(game->SecondsLeft(), 59) << "the second clock ran on from the last game";
}

TEST_F(Bee, SixtySecondsEndWithTheDeliveredCount) {
  Begin();
  const CBee::TBeeRecord* b = AFlyingBee();
  ASSERT_NE(b, nullptr);
  Press(b->FX, b->FY);
  Release(CBee::kHiveX[static_cast<size_t>(game->FActiveHive)], CBee::kHiveY);
  ASSERT_EQ(game->FDelivered, 1);
  for (int n = 0; n < 4000 && Running(); ++n) Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 1);
}

}  // namespace
