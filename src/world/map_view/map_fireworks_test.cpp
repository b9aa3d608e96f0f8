// The map's fireworks: show slots, single shows and barrages, the server's
// message 177 through its registered route, and a burst on the pixels of a
// small back surface.
#include "world/map_view/map_fireworks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "gui/qel_back_surface.h"
#include "sampledata/map_effect_pictures.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "world/map_view/map_ctrl.h"

namespace {

using testsupport::Bytes;

class Fireworks : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    qel_NowTime = 100000;
    savedMap_ = qel_MapCtrl;
    qel_MapCtrl = &map;
    map.FViewX = 1000;
    map.FViewY = 2000;
  }
  void TearDown() override {
    qel_MapCtrl = savedMap_;
    qel_NowTime = savedNow_;
  }
  void Message177(const std::string& body) {
    TNetMsgReader reader(body);
    HandleFireworksMessage(reader);
  }
  int Running() const {
    int n = 0;
    for (int s = 0; s < kFireworkShows; ++s) n += map.FShows[s].Kind != 0;
    return n;
  }
  // One frame: the scene tick, then the overlay pass's barrage and drawing.
  void Frame(uint32_t ms = 20) {
    qel_NowTime += ms;
    map.TickFireworks();
    map.RunFireworks();
  }

  Tqel_MapCtrl map;

 private:
  uint32_t savedNow_ = 0;
  Tqel_MapCtrl* savedMap_ = nullptr;
};

TEST_F(Fireworks, AShowTakesTheFirstFreeSlotWithItsSparksFixedToTheMap) {
  map.LaunchFireworks(300, 150, 0, 1);
  map.LaunchFireworks(300, 150, 6, 1);
  map.LaunchFireworks(300, 150, 1, 0);
  map.LaunchFireworks(300, 150, 1, 6);
  EXPECT_EQ(Running(), 0) << "kind and pattern outside 1..5 launch nothing";

  map.FShows[0].Kind = 3;  // a busy slot
  map.FShowAge[0] = 40;
  map.LaunchFireworks(300, 150, 4, 2);
  const FireworkShow& show = map.FShows[1];
  EXPECT_EQ(show.Kind, 4);
  EXPECT_EQ(show.Count, 40);
  EXPECT_EQ(show.Sparks.size(), 40u);
  EXPECT_EQ(show.Spread, 20);
  EXPECT_EQ(map.FShowAge[1], 1);
  for (const TMorv_Fire& spark : show.Sparks) {
    EXPECT_GE(spark.OriginX, 1300);
    EXPECT_LE(spark.OriginX, 1301);
    EXPECT_GE(spark.OriginY, 2150);
    EXPECT_LE(spark.OriginY, 2159);
    // Pattern 2: speed 0..19 plus its bonus 1; lift 1 plus 0..19, less 10
    // for its motion mode.
    EXPECT_GE(spark.Speed, 1);
    EXPECT_LE(spark.Speed, 20);
    EXPECT_EQ(spark.Mode, 1);
    EXPECT_GE(spark.Lift, -9);
    EXPECT_LE(spark.Lift, 10);
  }
  // Kinds 1, 2, 3 and 5 carry 30 sparks.
  for (uint8_t kind : {1, 2, 3, 5}) {
    map.LaunchFireworks(0, 0, kind, 5);
    EXPECT_EQ(map.FShows[static_cast<size_t>(kind == 5 ? 5 : kind + 1)].Count, 30) << +kind;
  }
  // With all 100 slots busy a launch is dropped.
  for (int s = 0; s < kFireworkShows; ++s) map.FShows[s].Kind = 1;
  const auto before = map.FShowAge;
  map.LaunchFireworks(0, 0, 2, 2);
  EXPECT_EQ(map.FShowAge, before);
}

// The server's point far off every map is held at an edge: the show
// launches there and its frames run on without leaving the 32-bit range.
TEST_F(Fireworks, AServersPointFarOffEveryMapIsHeldAtItsEdge) {
  Message177(Bytes().u8(1).u32(0x7FFFFFFF).u32(0x80000000).u8(2).u8(3).s);
  ASSERT_EQ(Running(), 1);
  for (const TMorv_Fire& spark : map.FShows[0].Sparks) {
    EXPECT_GE(spark.OriginX, (1 << 20) + 1000);
    EXPECT_LE(spark.OriginX, (1 << 20) + 1001);
    EXPECT_GE(spark.OriginY, -(1 << 20) + 2000);
    EXPECT_LE(spark.OriginY, -(1 << 20) + 2009);
  }
  for (int i = 0; i < 50; ++i) Frame();
}

// A spark whose flight has run to the end of the 32-bit range keeps its
// point inside the range instead of wrapping (the step takes the server's
// speeds and lifts as they come).
TEST(FireworkSpark, AFlightAtTheRangesEndStaysInTheRange) {
  TMorv_Fire spark;
  spark.OriginX = 100;
  spark.OriginY = 200;
  spark.Distance = INT32_MAX - 1;
  spark.Speed = 4;
  // Rising without gravity, so that the flight runs on instead of landing.
  spark.Lift = 32767;
  spark.Gravity = 0;
  spark.Step();
  EXPECT_EQ(spark.Distance, INT32_MAX);
  EXPECT_LE(spark.Y, spark.OriginY);
  spark.Speed = -4;
  spark.Distance = INT32_MIN + 1;
  spark.Step();
  EXPECT_EQ(spark.Distance, INT32_MIN);
}

// A spark of a pattern made with a fixed draw: every Random(n) answers
// `pick` (held below n), so the angle, speeds and lift are known.
TMorv_Fire SparkOf(uint8_t pattern, int32_t pick, int32_t angle) {
  TMorv_Fire spark;
  spark.Create(1, pattern, 500, 800, [pick](int32_t n) { return n > 0 ? std::min(pick, n - 1) : 0; });
  spark.Angle = angle;
  return spark;
}

// Steps a spark until it bounces (at most `limit` steps); the steps taken,
// or -1 when it never bounced.
int StepsToBounce(TMorv_Fire& spark, int limit) {
  for (int n = 1; n <= limit; ++n)
    if (spark.Step()) return n;
  return -1;
}

TEST(FireworkSpark, WithoutGravityASparkRisesForEverAndWithGravityItLandsAndBouncesAtHalfSpeed) {
  for (uint8_t pattern : {1, 5}) {
    TMorv_Fire spark = SparkOf(pattern, 3, 0);
    spark.Speed = 3;
    EXPECT_EQ(StepsToBounce(spark, 99), -1) << +pattern;
    EXPECT_LT(spark.Y, 800) << "still above its start";
  }
  // Pattern 3 rises by lift + speed and falls back to its start level,
  // moved by half the depth it gained on the way (the angle turns by 5 at
  // each step), and bounces there with half its speed and lift.
  TMorv_Fire spark = SparkOf(3, 9, 0);
  spark.Lift = 4;
  const int32_t startY = spark.OriginY;
  EXPECT_EQ(spark.Speed, 9);
  EXPECT_EQ(spark.DepthOrigin, 9);
  spark.Step();
  EXPECT_LT(spark.Y, startY);
  EXPECT_GT(StepsToBounce(spark, 99), 0);
  const int32_t gained = spark.Depth - spark.DepthOrigin;
  EXPECT_EQ(spark.Y, static_cast<int32_t>(startY + gained / 2.0));
  EXPECT_EQ(spark.OriginY, spark.Y);
  EXPECT_EQ(spark.OriginX, spark.X);
  EXPECT_EQ(spark.Distance, 0);
  EXPECT_EQ(spark.Speed, 4);
  EXPECT_EQ(spark.Lift, 2);
  // Speed 1 halves to 0 at the next landing: the spark stays there.
  spark.Speed = 1;
  ASSERT_GT(StepsToBounce(spark, 99), 0);
  EXPECT_EQ(spark.Speed, 0);
  const int32_t restX = spark.X, restY = spark.Y;
  EXPECT_FALSE(spark.Step());
  EXPECT_EQ(spark.X, restX);
  EXPECT_EQ(spark.Y, restY);
}

TEST(FireworkSpark, TheBouncingModeFirstFallsToItsFallDepthMovedByTheDepth) {
  // Pattern 2, speed 10, lift -5: it drops past its start level and first
  // lands 300 pixels below it, plus half the depth gained (none at angle 0,
  // more at angle 1 whose sine is positive, less at angle 4); its angle
  // stays. Then it lands on that new level.
  for (int32_t angle : {0, 1, 4}) {
    SCOPED_TRACE(angle);
    TMorv_Fire spark = SparkOf(2, 10, angle);
    spark.Lift = -5;
    const int32_t startY = spark.OriginY;
    EXPECT_EQ(spark.Mode, 1);
    ASSERT_GT(StepsToBounce(spark, 200), 1);
    const int32_t gained = spark.Depth - spark.DepthOrigin;
    EXPECT_EQ(gained > 0, angle == 1);
    EXPECT_EQ(gained < 0, angle == 4);
    const int32_t level = static_cast<int32_t>(startY + gained / 2.0 + 300);
    EXPECT_EQ(spark.Y, level);
    EXPECT_EQ(spark.Angle, angle);
    EXPECT_FALSE(spark.FirstFall);
    EXPECT_EQ(spark.Speed, 5);
    EXPECT_EQ(spark.Lift, -2) << "halved toward zero";
    if (angle != 0) continue;
    spark.Lift = 20;
    ASSERT_GT(StepsToBounce(spark, 200), 1);
    EXPECT_EQ(spark.Y, level) << "the later landings are on the new level";
  }
}

TEST(FireworkSpark, FramesFadeTowardTheShowsEndAndUpdatesWaitThirtyMilliseconds) {
  struct Case {
    int32_t age, pick;
    uint8_t frame;
  };
  // Frame Random(15), then the last frame when age + Random(17) > 90.
  const Case cases[] = {{74, 16, 14}, {75, 16, 15}, {90, 0, 0}, {91, 0, 15}, {10, 7, 7}};
  for (const Case& c : cases) {
    TMorv_Fire spark = SparkOf(1, 0, 0);
    qel_NowTime = 1000;
    spark.Update(c.age, [&c](int32_t n) { return std::min(c.pick, n - 1); });
    EXPECT_EQ(spark.Frame, c.frame) << c.age;
    EXPECT_EQ(spark.FrameRect.Left, 36 * c.frame);
  }
  // The first update comes at once; later ones need more than 30 ms.
  TMorv_Fire spark = SparkOf(1, 0, 0);
  int draws = 0;
  const auto counting = [&draws](int32_t) { ++draws; return 0; };
  for (uint32_t now : {1000u, 1020u, 1030u, 1031u, 1050u, 1062u}) {
    qel_NowTime = now;
    spark.Update(1, counting);
  }
  EXPECT_EQ(draws, 3 * 2) << "updates at 1000, 1031 and 1062";
}

TEST_F(Fireworks, TheSingleShowOfMessage177LivesNinetyNineTicksAndLaunchesNothingMore) {
  // Sub-code 1, map point (1400, 2300), kind 2, pattern 3.
  Message177(Bytes().u8(1).u32(1400).u32(2300).u8(2).u8(3).s);
  EXPECT_EQ(map.FBarrageStep, kSingleShowStep);
  EXPECT_TRUE(map.FFireworksOn);
  ASSERT_EQ(Running(), 1);
  EXPECT_EQ(map.FShows[0].Kind, 2);
  EXPECT_EQ(map.FShows[0].Spread, 5);
  EXPECT_GE(map.FShows[0].Sparks[0].OriginX, 1400);
  EXPECT_LE(map.FShows[0].Sparks[0].OriginX, 1401);
  for (int tick = 1; tick <= 99; ++tick) {
    Frame();
    ASSERT_EQ(Running(), 1) << "tick " << tick;
  }
  EXPECT_EQ(map.FShowAge[0], 100);
  Frame();
  EXPECT_EQ(Running(), 0) << "freed at age 100";
  EXPECT_TRUE(map.FFireworksOn);
  Frame();
  EXPECT_FALSE(map.FFireworksOn) << "off once every slot is idle";
}

TEST_F(Fireworks, ABarrageWaitsForItsFirstStepAndLaunchesAShowAFrameUntilStep75) {
  Message177(Bytes().u8(4).s);
  EXPECT_EQ(map.FBarrageStep, 0);
  EXPECT_EQ(map.FFireworkStyle, 0);
  Frame();
  Frame();
  EXPECT_EQ(Running(), 2) << "a show a frame";
  EXPECT_EQ(map.FShowAge[0], 1) << "no tick before the first 300 ms step";
  Frame(290);
  EXPECT_EQ(map.FBarrageStep, 1);
  Frame();
  EXPECT_EQ(map.FShowAge[0], 2);
  // Steps of just over 300 ms: the barrage ends at step 75.
  for (int i = 0; i < 200 && map.FBarrageStep < kBarrageEnd; ++i) Frame(301);
  EXPECT_EQ(map.FBarrageStep, kBarrageEnd);
  const int launched = Running();
  Frame();
  EXPECT_LE(Running(), launched) << "no launch after step 75";

  // Sub-codes 5 and 6: a festival style from the body, and a random one.
  Message177(Bytes().u8(5).u32(0).u32(0).u8(0).u8(2).s);
  EXPECT_EQ(map.FFireworkStyle, 2);
  EXPECT_EQ(map.FBarrageStep, 0);
  std::set<int> styles;
  for (int i = 0; i < 60; ++i) {
    Message177(Bytes().u8(6).s);
    styles.insert(map.FFireworkStyle);
  }
  EXPECT_EQ(styles, (std::set<int>{1, 2, 3}));
  // Every message sets the style back to 0 first.
  Message177(Bytes().u8(3).raw("hi").s);
  EXPECT_EQ(map.FFireworkStyle, 0);
}

TEST_F(Fireworks, BarrageKindsByStepTheWeddingsOpeningAndTheFestivalStyles) {
  const auto launchedAt = [this](int slot) {
    const TMorv_Fire& spark = map.FShows[static_cast<size_t>(slot)].Sparks[0];
    return std::pair<int, int>{spark.OriginX / 10 * 10 - 1000, spark.OriginY / 10 * 10 - 2000};
  };
  // The wedding's first launch is kind 5, pattern 2 at (100, 100) whatever
  // the step.
  map.FBarrageStep = 3;
  map.FWeddingFirst = true;
  map.LaunchBarrageFirework();
  EXPECT_FALSE(map.FWeddingFirst);
  EXPECT_EQ(map.FShows[0].Kind, 5);
  EXPECT_EQ(map.FShows[0].Spread, 20);
  EXPECT_EQ(launchedAt(0), (std::pair<int, int>{100, 100}));
  // Then by step mod 5: kinds 5, 2, 3, 1, 4 at the five points.
  const uint8_t randomKinds[5] = {5, 2, 3, 1, 4};
  for (int step = 0; step < 5; ++step) {
    map.FBarrageStep = static_cast<int16_t>(step + 10);
    map.LaunchBarrageFirework();
    EXPECT_EQ(map.FShows[static_cast<size_t>(1 + step)].Kind, randomKinds[step]) << step;
    EXPECT_EQ(launchedAt(1 + step),
              (std::pair<int, int>{kBarragePoints[static_cast<size_t>(step)][0],
                                   kBarragePoints[static_cast<size_t>(step)][1]}));
  }
  EXPECT_EQ(map.FShows[1].Spread, 20) << "step 0 keeps pattern 2";
  // Festival style 2: kinds 4, 4, 4, 5, 5, always pattern 2.
  const uint8_t festival[5] = {4, 4, 4, 5, 5};
  for (int step = 0; step < 5; ++step) {
    map.FBarrageStep = static_cast<int16_t>(step);
    map.LaunchFestivalFirework(2);
    const FireworkShow& show = map.FShows[static_cast<size_t>(6 + step)];
    EXPECT_EQ(show.Kind, festival[step]) << step;
    EXPECT_EQ(show.Spread, 20);
  }
  map.LaunchFestivalFirework(4);
  EXPECT_EQ(map.FShows[11].Kind, 0) << "styles are 1..3";
}

TEST_F(Fireworks, TheWorldRoutesMessage177Whole) {
  TClientRegistry registry;
  RegisterFireworksMessages(registry);
  int routes = 0;
  for (const TMessageRoute& r : registry.Routes()) routes += r.Code == 177;
  EXPECT_EQ(routes, 1);
}

TEST_F(Fireworks, ShortOrUnknownBodiesChangeNoShow) {
  const std::vector<std::string> bodies = {
      Bytes().u8(1).u32(1400).s,  // sub-code 1 cut short
      Bytes().u8(5).u32(0).s,     // sub-code 5 without its style
  };
  for (const std::string& body : bodies) {
    EXPECT_THROW(Message177(body), ERangeError);
    EXPECT_EQ(Running(), 0);
    EXPECT_FALSE(map.FFireworksOn);
  }
  Message177(Bytes().u8(9).s);
  EXPECT_FALSE(map.FFireworksOn);
}

// A new spark has neither place nor frame before its first update, so a
// barrage's shows draw nothing until its first step lets them tick; then
// each spark is drawn at its map point less the view.
TEST_F(Fireworks, ASparkDrawsNothingBeforeItsFirstUpdateThenAtItsMapPointLessTheView) {
  testsupport::UiPicCache cache(sampledata::MapEffectPictures());
  plat::Surface back{800, 600};
  plat::Surface* savedBack = qel_BackSurface;
  qel_BackSurface = &back;
  const auto lit = [&back] {
    int n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += back.PixelAt(x, y) != 0;
    return n;
  };
  Message177(Bytes().u8(4).s);
  for (int i = 0; i < 5; ++i) {
    back.Fill(0);
    Frame();
    EXPECT_EQ(lit(), 0) << "frame " << i << ": before the barrage's first step";
  }
  ASSERT_GT(Running(), 0);
  for (const TMorv_Fire& spark : map.FShows[0].Sparks) {
    EXPECT_EQ(spark.X, 0);
    EXPECT_EQ(spark.Y, 0);
  }
  qel_NowTime += 300;  // the first step
  Frame();
  back.Fill(0);
  Frame();
  EXPECT_GT(lit(), 0);
  qel_BackSurface = savedBack;
  map.FShows = {};
  map.FShowAge = {};

  // Kind 3 (20 x 20 frames), pattern 5: speed and lift 5. At angle 0 the
  // first update moves it 5 to the right and 2 x 5 up.
  back.Fill(0);
  qel_BackSurface = &back;
  map.LaunchFireworks(50, 150, 3, 5);
  TMorv_Fire& spark = map.FShows[0].Sparks[0];
  spark.OriginX = 1050;
  spark.OriginY = 2150;
  spark.Angle = 0;
  map.FFireworksOn = true;
  map.FBarrageStep = kSingleShowStep;
  ASSERT_EQ(spark.Speed, 5);
  ASSERT_EQ(spark.Lift, 5);
  map.DrawFireworks();
  EXPECT_EQ(lit(), 0);
  qel_NowTime += 31;
  map.TickFireworks();
  EXPECT_EQ(spark.X, 1055);
  EXPECT_EQ(spark.Y, 2140);
  map.DrawFireworks();
  const uint16_t colour = sampledata::SparkColour(3);
  // The frame's core at the middle of its 20 x 20 cell.
  EXPECT_EQ(back.PixelAt(55 + 10, 140 + 10), colour);
  EXPECT_EQ(back.PixelAt(55, 140), 0) << "the cell's corner is transparent";
  const int32_t startY = spark.Y;
  for (int i = 0; i < 10; ++i) {
    qel_NowTime += 31;
    map.TickFireworks();
  }
  EXPECT_LT(spark.Y, startY - 10) << "risen by its speed and lift";
  // Near the end of the show every spark fades into the last frame.
  map.FShowAge[0] = 99;
  qel_NowTime += 31;
  map.TickFireworks();
  EXPECT_EQ(spark.Frame, TMorv_Fire::kFrames - 1);
  qel_BackSurface = savedBack;
}

}  // namespace
