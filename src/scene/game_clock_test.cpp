#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "foundation/util/frame_clock.h"
#include "graphics/sound/sound_form.h"
#include "scene/scene_ctrl.h"

namespace {

constexpr uint32_t kClockTestStart = 50000000;

// A controller with the thunder's random source fed by the test.
class ClockScene : public Tqel_SceneCtrl {
 public:
  std::deque<uint32_t> randoms;
  int periodChanges = 0;
  using Tqel_SceneCtrl::UpdateGameClock;
  using Tqel_SceneCtrl::UpdateLighting;

 protected:
  uint32_t ThunderRandom() override {
    if (randoms.empty()) return 300;
    const uint32_t r = randoms.front();
    randoms.pop_front();
    return r;
  }
  void OnPeriodChanged() override { ++periodChanges; }
};

class GameClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow = qel_NowTime;
    savedCount = qel_GameClockCount;
    qel_NowTime = kClockTestStart;
  }
  void TearDown() override {
    qel_NowTime = savedNow;
    qel_GameClockCount = savedCount;
  }
  void Step(uint32_t ms) {
    qel_NowTime += ms;
    scene.UpdateGameClock();
    scene.UpdateLighting();
  }
  uint32_t savedNow = 0, savedCount = 0;
  ClockScene scene;
};

TEST_F(GameClockTest, TheEnterWorldCountStartsThePhasesAlreadyPassed) {
  scene.SetGameClock(4803);
  EXPECT_EQ(qel_GameClockCount, 4800u);
  EXPECT_EQ(scene.FClockBase, kClockTestStart - 225000);
  EXPECT_EQ(scene.FYear, 0);
  EXPECT_EQ(scene.FMonth, 1);
  EXPECT_EQ(scene.FDay, 20);
  EXPECT_EQ(scene.FPeriod, 0);
  EXPECT_EQ(scene.FPhase, 3);
}

TEST_F(GameClockTest, ASilentServerFreezesTheCalendarThreePhasesOn) {
  scene.ResetGameClock(8 * 5);  // period 5, phase 0
  std::vector<int> phases;
  for (int s = 0; s <= 300; s += 75) {
    scene.UpdateGameClock();
    phases.push_back(scene.FPhase);
    qel_NowTime += 75000;
  }
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_EQ(scene.FPeriod, 5);
  // The minutes of the day run on: 375 s since the count are 75 minutes.
  EXPECT_EQ(scene.GetGameMinutes(), 40 * 15 + 75);
  // A new count from the server moves it on at once.
  scene.ResetGameClock(8 * 6);
  scene.UpdateGameClock();
  EXPECT_EQ(scene.FPeriod, 6);
  EXPECT_GE(scene.periodChanges, 1);
}

TEST_F(GameClockTest, GameMinutesWrapIntoTheDay) {
  scene.ResetGameClock(95);
  qel_NowTime += 30000;
  EXPECT_EQ(scene.GetGameMinutes(), 95 * 15 + 6);
  qel_NowTime += 600000;  // 630 s since the count: 126 minutes, past midnight
  EXPECT_EQ(scene.GetGameMinutes(), (95 * 15 + 126) % 1440);
}

TEST_F(GameClockTest, TheLightBlendsAcrossThePeriodEdge) {
  scene.FSceneKind = kSceneKindWorld;
  scene.FMapNo = 3000;
  // Phase 7 of period 5, 75 s before the edge: period 5's own light.
  scene.ResetGameClock(8 * 5 + 7);
  Step(0);
  EXPECT_EQ(scene.FAmbient, 68u);
  EXPECT_EQ(scene.FTint, 0x0001);  // blue 1
  // At the edge the light is the mean of periods 5 and 6.
  qel_NowTime += 75000 - 1;
  scene.UpdateLighting();
  EXPECT_EQ(scene.FAmbient, 69u);
  qel_NowTime += 1;
  scene.UpdateLighting();
  EXPECT_EQ(scene.FAmbient, 70u);
  // Period 6 phase 0 starts at the mean and reaches 72 after one phase.
  scene.UpdateGameClock();
  ASSERT_EQ(scene.FPeriod, 6);
  ASSERT_EQ(scene.FPhase, 0);
  scene.UpdateLighting();
  EXPECT_EQ(scene.FAmbient, 70u);
  Step(74999);
  EXPECT_EQ(scene.FAmbient, 71u);
}

TEST_F(GameClockTest, PeriodsGiveTheirLevelAndPackedTint) {
  scene.FSceneKind = kSceneKindWorld;
  struct Case {
    int period;
    uint32_t level;
    uint16_t tint;
  } cases[] = {{0, 22, 0x0065}, {8, 64, 0x1000}, {11, 26, 0x0045}, {6, 72, 0}};
  for (const Case& c : cases) {
    scene.ResetGameClock(c.period * 8 + 3);
    Step(0);
    EXPECT_EQ(scene.FAmbient, c.level) << c.period;
    EXPECT_EQ(scene.FTint, c.tint) << c.period;
  }
}

TEST_F(GameClockTest, UnlitElementScenesStayNeutralWhileWorldMapsFollowTheHour) {
  scene.ResetGameClock(3);  // night: period 0
  struct Case {
    uint8_t kind;
    uint16_t map;
    uint32_t level;
  } cases[] = {
      {kSceneKindElement, 3309, 64},   // the inn: not in the lit list
      {kSceneKindWorld, 3309, 22},     // the same number as a world map
      {kSceneKindElement, 3300, 22},   // the town is lit
      {kSceneKindElement, 21500, 22},  // a home
      {kSceneKindWorld, 9605, 64},     // the headquarters cities
      {kSceneKindDice, 3000, 64},     {kSceneKindHeadquartersEdit, 3000, 64},
  };
  for (const Case& c : cases) {
    scene.FSceneKind = c.kind;
    scene.FMapNo = c.map;
    Step(0);
    EXPECT_EQ(scene.FAmbient, c.level) << c.map << " kind " << int{c.kind};
    if (c.level == 64) {
      EXPECT_EQ(scene.FTint, 0);
    }
  }
}

TEST_F(GameClockTest, ThunderFlashesKeepTheTintAndEndAfterThirtyQuietFrames) {
  scene.FSceneKind = kSceneKindWorld;
  scene.ResetGameClock(8 * 8 + 3);  // period 8: tint 0x1000
  Step(0);
  ASSERT_EQ(scene.FTint, 0x1000);
  scene.FThunder = true;
  scene.FThunderTime = qel_NowTime;
  // 100 ms on with a random 50: a flash frame.
  scene.randoms = {50};
  Step(100);
  EXPECT_EQ(scene.FAmbient, 78u);
  EXPECT_EQ(scene.FTint, 0x1000);
  EXPECT_EQ(scene.FThunderTime, qel_NowTime - 100);  // under 301 ms: kept
  // Thirty quiet frames (the random above the time passed) end it.
  for (int i = 0; i < 30; ++i) {
    scene.randoms = {300};
    Step(20);
    EXPECT_EQ(scene.FAmbient, 64u);
  }
  EXPECT_EQ(scene.FThunderCount, 30);
  Step(38000);
  EXPECT_EQ(scene.FThunderCount, 30) << "not yet 38 s";
  Step(21);
  EXPECT_EQ(scene.FThunderCount, 0);
  EXPECT_EQ(scene.FThunderTime, qel_NowTime);
}

TEST(MapRegions, RegionsDecideTheKindOfChangeRequest) {
  struct Case {
    uint16_t map;
    int32_t region;
  } cases[] = {{8, 28},     {2805, 28},  {4311, 46},  {4399, 46},  {1, 101},    {16, 103},
               {26, 111},   {55, 115},   {64, 108},   {99, 106},   {0, 106},    {1234, 107},
               {9003, 201}, {9020, 204}, {9101, 211}, {9106, 216}, {9113, 251}, {9114, 252},
               {9155, 355}, {9205, 217}, {9211, 218}, {9219, 219}, {9517, 237}, {9607, 122},
               {9611, 125}, {9613, 124}, {9705, 125}, {9711, 125}, {9713, 124}, {9860, 460},
               {3300, 33},  {3309, 33},  {15933, 159}};
  for (const Case& c : cases) EXPECT_EQ(Tqel_SceneCtrl::RegionOfMap(c.map), c.region) << c.map;
  EXPECT_TRUE(Tqel_SceneCtrl::SameRegion(8, 2805));
  EXPECT_TRUE(Tqel_SceneCtrl::SameRegion(3300, 3309));
  EXPECT_FALSE(Tqel_SceneCtrl::SameRegion(3300, 3000));
}

TEST(MapRegions, OriginsComeFromTheOneOffsetTable) {
  Tqel_SceneCtrl scene;
  struct Case {
    uint16_t map;
    int32_t x, y;
  } cases[] = {{1300, 0, 2400},     {1301, 1600, 1200}, {4661, 5760, 0},
               {4657, 5760, 720},   {9005, 7200, 1824}, {2000, 12800, 0},
               {4000, 12800, 9600}, {5000, 25600, 0},   {3309, 0, 0}};
  for (const Case& c : cases) {
    scene.FMapNo = c.map;
    scene.LookupMapOrigin();
    EXPECT_EQ(scene.FMapOriginX, c.x) << c.map;
    EXPECT_EQ(scene.FMapOriginY, c.y) << c.map;
  }
}

}  // namespace
