// Fish catching played with presses and releases: the gauge that arms a
// strike, the rectangles a strike may land in, near fish that wait for
// the first big fish, the end's report, and the sixty seconds of play,
// also across the wrap of the millisecond count.
#include <gtest/gtest.h>

#include <vector>

#include "features/minigames/lorn_catch_fish.h"
#include "features/minigames/minigames_test_fixture.h"
#include "platform/codepage.h"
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
  static const TLorn_CatchFishHandle::TFish* AliveIn(
      const std::vector<TLorn_CatchFishHandle::TFish>& list) {
    for (const auto& f : list)
      if (f.FAlive) return &f;
    return nullptr;
  }
  static std::string Gbk(const std::string& utf8) { return plat::Utf8ToGbk(utf8); }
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

TEST_F(Fish, NearFishAreStruckOnlyOnceABigFishHasComeDown) {
  Begin();
  for (int n = 0; n < 2000 && game->FNearAlive == 0; ++n) Frame();
  ASSERT_GT(game->FNearAlive, 0);
  ASSERT_TRUE(game->FBigFish.empty()) << "the seeded start brings a near fish first";
  Press(400, 400);
  Frames(19);
  const TLorn_CatchFishHandle::TFish* near = AliveIn(game->FNearFish);
  ASSERT_NE(near, nullptr);
  int32_t x = 0, y = 0;
  Aim(*near, x, y);
  Release(x, y);
  EXPECT_TRUE(game->FStrikeOn) << "an armed release in the water strikes";
  EXPECT_EQ(game->FFishCaught, 0) << "no big fish has appeared yet";
  EXPECT_FALSE(game->FHit);
  EXPECT_TRUE(near->FAlive);
  EXPECT_EQ(game->FGauge, 0);

  for (int n = 0; n < 2500 && game->FBigFish.empty(); ++n) Frame();
  ASSERT_FALSE(game->FBigFish.empty());
  // From now on both kinds are caught, each in its own counter.
  for (int n = 0; n < 2500 && !AliveIn(game->FNearFish); ++n) Frame();
  Press(400, 400);
  Frames(19);
  near = AliveIn(game->FNearFish);
  ASSERT_NE(near, nullptr);
  Aim(*near, x, y);
  Release(x, y);
  EXPECT_EQ(game->FFishCaught, 1);
  EXPECT_TRUE(game->FHit);
  EXPECT_FALSE(near->FAlive);
  EXPECT_EQ(game->FGauge, 0);
  for (int n = 0; n < 2500 && !AliveIn(game->FBigFish); ++n) Frame();
  Press(400, 400);
  Frames(19);
  const TLorn_CatchFishHandle::TFish* big = AliveIn(game->FBigFish);
  ASSERT_NE(big, nullptr);
  Aim(*big, x, y);
  Release(x, y);
  EXPECT_EQ(game->FBigCaught, 1);
  EXPECT_FALSE(big->FAlive);
}

TEST_F(Fish, GameElevenReportsFishPlusThreeTimesTheBigOnesAndShowsTenTimesThat) {
  Begin();
  while (Running() && !game->FOver) {
    Press(400, 400);
    Frames(19);
    if (game->FOver) break;
    const TLorn_CatchFishHandle::TFish* f = AliveIn(game->FBigFish);
    if (!f && !game->FBigFish.empty()) f = AliveIn(game->FNearFish);
    int32_t x = 400, y = 400;
    if (f) Aim(*f, x, y);
    Release(x, y);
  }
  ASSERT_TRUE(Running());
  const int32_t fish = game->FFishCaught, big = game->FBigCaught;
  ASSERT_GT(big, 0);
  ASSERT_GT(fish, 0);
  notices.lines.clear();
  Frames(200);
  ASSERT_FALSE(Running());
  const int32_t v = fish + 3 * big;
  EXPECT_EQ(notices.lines,
            std::vector<std::string>{Gbk("基本内功熟练度上升" + std::to_string(10 * v) + "点")});
  bool reported = false;
  for (const std::string& b : Sent())
    if (b.size() >= 7 && static_cast<uint8_t>(b[0]) == 110) {
      EXPECT_EQ(static_cast<uint8_t>(b[5]), 10);
      EXPECT_EQ(static_cast<uint8_t>(b[6]), v);
      reported = true;
    }
  EXPECT_TRUE(reported);
}

// Game 53 tells its map event whether ten fish or more were caught in all:
// a player who strikes whatever swims wins, one who never strikes loses.
TEST_F(Fish, GameFiftyThreeRunsTheWinFollowUpForTenFishOrMore) {
  for (const bool play : {true, false}) {
    StartByEffect(53, 3, -1);
    game = Game<TLorn_CatchFishHandle>();
    ASSERT_NE(game, nullptr);
    notices.lines.clear();
    while (play && !game->FOver) {
      Press(400, 400);
      Frames(19);
      if (game->FOver) break;
      const TLorn_CatchFishHandle::TFish* f = AliveIn(game->FBigFish);
      if (!f && !game->FBigFish.empty()) f = AliveIn(game->FNearFish);
      int32_t x = 400, y = 400;
      if (f) Aim(*f, x, y);
      Release(x, y);
    }
    for (int n = 0; n < 4000 && !game->FOver; ++n) Frame();
    const int32_t caught = game->FFishCaught + game->FBigCaught;
    EXPECT_EQ(caught >= 10, play) << caught;
    Frames(200);
    ASSERT_FALSE(Running());
    Frame();
    EXPECT_EQ(notices.lines.size(), play ? 1u : 0u) << "the win's follow-up tells of the herbs";
    Frames(600);  // the next game counts only 10 s after this one
  }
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
