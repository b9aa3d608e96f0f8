// Catch the fallers played by presses and arrow keys through the scene's
// game input on the stepped clocks: the catcher's target and walk, the
// lanes, whole games caught and missed in two variants, the snow of the
// bubble variant and the count it sends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "features/minigames/lorn_catch_man.h"
#include "features/minigames/minigames_test_fixture.h"
#include "net/wire_constants.h"
#include "scene/weather/b_weather.h"
#include "tests/support/bytes.h"
#include "world/role/role.h"

namespace {

using namespace minigamestest;

class CatchMan : public MiniGameFixture {
 public:
  TLorn_CatchManHandle* Start(int game) {
    StartByEffect(game, 3, -1);
    return Game<TLorn_CatchManHandle>();
  }
  // The falling faller lowest on the field, or null.
  static const CatchManFaller* Lowest(const TLorn_CatchManHandle& g) {
    const CatchManFaller* low = nullptr;
    for (int i = 0; i < g.FSpawned; ++i) {
      const CatchManFaller& f = g.FFallers[static_cast<size_t>(i)];
      if (f.State == TLorn_CatchManHandle::kFalling && (!low || f.Y > low->Y)) low = &f;
    }
    return low;
  }
  // Plays on, pressing under the lowest faller each frame, until the game
  // ends or the frames run out.
  void CatchEverything(TLorn_CatchManHandle& g, int frames) {
    for (int i = 0; i < frames && Running(); ++i) {
      if (const CatchManFaller* f = Lowest(g)) Press(f->X + g.FFallerWidth / 2, 420);
      Frame();
    }
  }
};

TEST_F(CatchMan, OnlyPressesInTheBottomBandMoveTheTarget) {
  TLorn_CatchManHandle* g = Start(14);
  ASSERT_NE(g, nullptr) << "game 14 makes the catching game, not the stand-in";
  ASSERT_GT(g->FCatcherWidth, 0);
  const int32_t start = g->FTargetX;
  EXPECT_EQ(start, 300 + g->FCatcherWidth);
  Press(200, 349);  // above the band
  Press(79, 400);   // left of the field
  Press(720, 400);  // right of it
  EXPECT_EQ(g->FTargetX, start);
  Press(200, 350);
  EXPECT_EQ(g->FTargetX, 200);
  Press(81, 479);  // clamped to half the catcher inside the field
  EXPECT_EQ(g->FTargetX, g->FCatcherWidth / 2 + 80);
  Key(39);
  EXPECT_EQ(g->FTargetX, g->FCatcherWidth / 2 + 80 + 50);
  Key(37);
  Key(37);
  EXPECT_EQ(g->FTargetX, g->FCatcherWidth / 2 + 80);
}

// The catcher walks 16 px a frame and stops within 9 px of the target.
TEST_F(CatchMan, TheCatcherWalksToItsTargetAndStops) {
  TLorn_CatchManHandle* g = Start(14);
  ASSERT_NE(g, nullptr);
  Press(600, 400);
  const int32_t x0 = g->FCatcherX;
  Frame();
  EXPECT_EQ(g->FCatcherX, x0 + 16);
  EXPECT_EQ(g->FCatcherMode, TLorn_CatchManHandle::kWalkRight);
  Frames(40);
  EXPECT_LE(std::abs(g->FCatcherX + g->FCatcherWidth / 2 - 600), 9);
  EXPECT_EQ(g->FCatcherMode, TLorn_CatchManHandle::kStanding);
  EXPECT_EQ(g->FCatcherY, 320);
}

// Thirty fallers in the five lanes, each caught: the game succeeds, and
// those caught at x 300 or less fly off to the left.
TEST_F(CatchMan, ThirtyCaughtSucceedAndFlyOffByTheirLane) {
  TLorn_CatchManHandle* g = Start(14);
  ASSERT_NE(g, nullptr);
  std::set<int32_t> lanes;
  bool leftOk = true, rightOk = true;
  for (int i = 0; i < 4000 && Running() && !g->FOver; ++i) {
    if (const CatchManFaller* f = Lowest(*g)) Press(f->X + g->FFallerWidth / 2, 420);
    std::array<int32_t, 30> before{};
    for (int k = 0; k < g->FSpawned; ++k)
      before[static_cast<size_t>(k)] = g->FFallers[static_cast<size_t>(k)].X;
    Frame();
    for (int k = 0; k < g->FSpawned; ++k) {
      const CatchManFaller& f = g->FFallers[static_cast<size_t>(k)];
      if (f.State == TLorn_CatchManHandle::kFalling) lanes.insert(f.X);
      if (f.State != TLorn_CatchManHandle::kCaught) continue;
      const int32_t was = before[static_cast<size_t>(k)];
      if (was <= 300 && f.X > was) leftOk = false;
      if (was > 300 && f.X < was) rightOk = false;
    }
  }
  EXPECT_EQ(g->FSpawned, 30);
  EXPECT_EQ(g->FCaught, 30);
  EXPECT_EQ(g->FMissed, 0);
  EXPECT_TRUE(leftOk);
  EXPECT_TRUE(rightOk);
  for (int32_t x : lanes)
    EXPECT_TRUE(x == 100 || x == 200 || x == 300 || x == 400 || x == 500) << x;
  EXPECT_EQ(lanes.size(), 5u);
  ASSERT_EQ(g->FOver, 1);
  Frames(151);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 1);
}

// Each game reseeds the generator from the clock: two games begun at other
// times from the same generator state drop their fallers differently.
TEST_F(CatchMan, EachGameDrawsItsLanesFromAFreshSeed) {
  std::vector<std::pair<int, int>> first, second;
  for (auto* drops : {&first, &second}) {
    wire::RandSeed = 20240601;
    TLorn_CatchManHandle* g = Start(14);
    ASSERT_NE(g, nullptr);
    Press(700, 400);  // beyond every lane: three misses end it
    for (int i = 0; i < 3000 && g->FSpawned < 3; ++i) Frame();
    for (int k = 0; k < 3; ++k)
      drops->push_back(
          {g->FFallers[static_cast<size_t>(k)].Lane, g->FFallers[static_cast<size_t>(k)].Speed});
    for (int i = 0; i < 3000 && Running(); ++i) Frame();
    ASSERT_FALSE(Running());
    Frames(777);
  }
  EXPECT_NE(first, second);
}

// A catcher that never moves: the third miss ends the people variant, and
// misses that land afterwards count up to four at most.
TEST_F(CatchMan, ThreeMissesEndThePeopleVariant) {
  TLorn_CatchManHandle* g = Start(14);
  ASSERT_NE(g, nullptr);
  Press(700, 400);  // the far right, beyond every lane
  for (int i = 0; i < 3000 && !g->FOver; ++i) Frame();
  ASSERT_EQ(g->FOver, 1);
  EXPECT_EQ(g->FMissed, 3);
  Frames(100);
  EXPECT_LE(g->FMissed, 4);
  Frames(60);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
}

// The bubble variant brings its snow, ends at its first miss and sends
// what it caught; its end takes the snow away.
TEST_F(CatchMan, TheBubbleVariantSnowsEndsAtItsFirstMissAndSendsItsCount) {
  qel_Role1->FMoney = 123456;  // the mask reads the role's money
  TLorn_CatchManHandle* g = Start(47);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FMaxMisses, 1);
  ASSERT_NE(qel_Weather, nullptr);
  EXPECT_EQ(qel_Weather->FKind, kWeatherMapSnow);
  Press(700, 400);
  for (int i = 0; i < 3000 && !g->FOver; ++i) Frame();
  ASSERT_EQ(g->FOver, 1);
  EXPECT_EQ(g->FMissed, 1);
  Sent();
  Frames(160);
  ASSERT_FALSE(Running());
  // The count travels masked: a mask byte from the own role's id and
  // money, then the count combined with it and the fixed key.
  const uint8_t mask =
      wire::CatchMask(static_cast<uint32_t>(qel_Role1->FRoleId), qel_Role1->FMoney);
  const uint16_t zero = wire::EncodeCatchCount(0, mask);
  const std::string expected = testsupport::Bytes().u8(152).u8(163).u8(mask).u16(zero).s;
  bool counted = false;
  for (const std::string& b : Sent())
    if (b == expected) counted = true;
  EXPECT_TRUE(counted) << "152/163 with the count 0";
  EXPECT_EQ(qel_Weather, nullptr);
}

// Every variant ends by its misses; only the bubble and the drop variants
// (47 and 60) send what they caught.
TEST_F(CatchMan, EachVariantEndsByItsMissesAndOnlyTwoSendTheirCount) {
  struct Case {
    int game;
    uint8_t variant, misses;
    bool sends;
  } cases[] = {
      {14, 0, 3, false}, {47, 1, 1, true}, {48, 2, 3, false}, {52, 3, 3, false}, {60, 4, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game));
    Frames(600);  // results count 10 s after the last game only
    TLorn_CatchManHandle* g = Start(c.game);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FVariant, c.variant);
    EXPECT_EQ(g->FMaxMisses, c.misses);
    Press(700, 400);
    for (int i = 0; i < 4000 && !g->FOver; ++i) Frame();
    ASSERT_EQ(g->FOver, 1);
    EXPECT_EQ(g->FMissed, c.misses);
    Sent();
    Frames(160);
    ASSERT_FALSE(Running());
    bool counted = false;
    for (const std::string& b : Sent())
      counted = counted || (b.size() == 5 && b.compare(0, 2, "\x98\xa3") == 0);
    EXPECT_EQ(counted, c.sends);
  }
}

// In the bubble variant a catch that brings the role's load to its limit
// ends the game.
TEST_F(CatchMan, TheBubbleVariantEndsAtTheLoadLimit) {
  const int32_t limit = qel_Role1->GetMaxLoad();
  // The sample role carries as much as it can already: one more ends it.
  ASSERT_GE(qel_Role1->FLoad + 1, limit);
  TLorn_CatchManHandle* g = Start(47);
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < 3000 && g->FCaught == 0 && !g->FOver; ++i) {
    if (const CatchManFaller* f = Lowest(*g)) Press(f->X + g->FFallerWidth / 2, 420);
    Frame();
  }
  ASSERT_EQ(g->FCaught, 1);
  EXPECT_EQ(g->FOver, 1);
  EXPECT_EQ(g->FMissed, 0);
}

}  // namespace
