// Fish catching played with presses and releases: the gauge that arms a
// strike, the rectangles a strike may land in, a near fish caught before
// any big fish, and the sixty seconds of play, also across the wrap of the
// millisecond count.
#include <gtest/gtest.h>

#include <vector>

#include "features/minigames/lorn_catch_fish.h"
#include "features/minigames/minigames_test_fixture.h"
#include "sampledata/minigame_fish_pictures.h"

namespace {

using namespace minigamestest;

class Fish : public MiniGameFixture {
 public:
  void Begin() {
    StartByEffect(11);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    game = Game<TLorn_CatchFishHandle>();
    ASSERT_NE(game, nullptr);
  }
  // Holds the button for some frames, then releases at a point.
  void Strike(int frames, int32_t x, int32_t y) {
    Press(x, y);
    Frames(frames);
    Release(x, y);
  }
  // The middle of a swimming fish's hit rectangle where it is now.
  static void Aim(const TLorn_CatchFishHandle::TFish& f, int32_t& x, int32_t& y) {
    const bool sideways = f.FDir == 0 || f.FDir == 2;
    x = sideways ? f.FX + 60 : f.FX + 55;
    y = sideways ? f.FY + 30 : f.FY + 28;
  }
  TLorn_CatchFishHandle* game = nullptr;
};

bool FishNear(uint16_t a, uint16_t b) {
  const auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a >> 11, b >> 11) <= 3 && d((a >> 5) & 63, (b >> 5) & 63) <= 6 && d(a & 31, b & 31) <= 3;
}

TEST_F(Fish, ThePoolAndASwimmingFishAreDrawn) {
  Begin();
  Frame();
  EXPECT_TRUE(FishNear(Pixel(60, 505), sampledata::kFishPool)) << Pixel(60, 505);
  for (int n = 0; n < 2000 && game->FNearAlive == 0; ++n) Frame();
  ASSERT_GT(game->FNearAlive, 0);
  const TLorn_CatchFishHandle::TFish& f = game->FNearFish.back();
  int32_t x = 0, y = 0;
  Aim(f, x, y);
  EXPECT_EQ(Pixel(x, y), sampledata::kNearFishBody);
}

TEST_F(Fish, OnlyAnArmedGaugeInsideTheWaterStrikes) {
  Begin();
  const struct {
    int frames;
    int32_t x, y;
    bool strikes;
  } cases[] = {
      {18, 400, 400, false},  // gauge 18: not armed
      {19, 10, 10, false},    // armed, outside both rectangles
      {19, 300, 290, true},   // the upper strip
      {25, 700, 480, true},   // the pool; the gauge stops at 22
  };
  for (const auto& c : cases) {
    Frames(20);  // earlier animations end
    game->FStrikeOn = false;
    Strike(c.frames, c.x, c.y);
    EXPECT_EQ(game->FStrikeOn, c.strikes) << c.frames << " " << c.x << "," << c.y;
    EXPECT_EQ(game->FGauge, 0) << "every release without a catch empties the gauge";
    EXPECT_FALSE(game->FPressing);
  }
}

TEST_F(Fish, ANearFishIsCaughtAsSoonAsOneSwims) {
  Begin();
  for (int n = 0; n < 2000 && game->FNearAlive == 0; ++n) Frame();
  ASSERT_GT(game->FNearAlive, 0);
  Press(400, 400);
  Frames(19);
  const TLorn_CatchFishHandle::TFish* near = nullptr;
  for (const auto& f : game->FNearFish)
    if (f.FAlive) near = &f;
  ASSERT_NE(near, nullptr);
  ASSERT_TRUE(game->FBigFish.empty()) << "the seeded start brings a near fish first";
  int32_t x = 0, y = 0;
  Aim(*near, x, y);
  Release(x, y);
  EXPECT_EQ(game->FFishCaught, 1);
  EXPECT_TRUE(game->FHit);
  EXPECT_EQ(game->FGauge, 0);
  EXPECT_FALSE(near->FAlive);
}

TEST_F(Fish, SixtySecondsOfPlayThenThreeSecondsThenTheEnd) {
  Begin();
  Frames(2999);  // 59.98 s
  EXPECT_FALSE(game->FOver);
  EXPECT_LE(game->FNearAlive + game->FFarAlive, 10);
  Frame();
  EXPECT_TRUE(game->FOver);
  Strike(25, 400, 400);  // ignored once over
  EXPECT_FALSE(game->FStrikeOn);
  Frames(150);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent().back(), kBusyOff);
}

TEST_F(Fish, TheMillisecondCountWrappingDuringAGameDoesNotEndIt) {
  tick = 0xFFFFFFFFu - 5000;
  Begin();
  Frames(500);  // 10 s, past the wrap
  EXPECT_FALSE(game->FOver);
  EXPECT_TRUE(Running());
  Frames(2500);
  EXPECT_TRUE(game->FOver);
}

}  // namespace
