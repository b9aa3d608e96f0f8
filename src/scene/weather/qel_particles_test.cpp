#include "scene/weather/qel_particles.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "platform/surface.h"
#include "sampledata/weather_pictures.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/weather_test_support.h"
#include "tests/support/ui_pic_cache.h"

namespace {

constexpr uint32_t kParticleTestStart = 1000000;  // 100000 time units

class ParticlesTest : public testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    qel_NowTime = kParticleTestStart;
    auto r = std::make_unique<TScriptedSceneRandom>();
    random_ = r.get();
    system_.SetRandom(std::move(r));
  }
  void TearDown() override { qel_NowTime = savedNow_; }

  // Steps the clock by time units (10 ms each) and the system once.
  void StepUnits(uint32_t units) {
    qel_NowTime += units * 10;
    system_.Update();
  }
  std::vector<TParticle> Live() const {
    std::vector<TParticle> out;
    system_.ForEach([&](const TParticle& p) { out.push_back(p); });
    return out;
  }
  int CountState(uint16_t state) const {
    int n = 0;
    system_.ForEach([&](const TParticle& p) { n += p.FState == state; });
    return n;
  }

  TParticleSystem system_;
  TScriptedSceneRandom* random_ = nullptr;
  uint32_t savedNow_ = 0;
};

TEST_F(ParticlesTest, BurstSchedulesRocketsOnAGridEveryTwoSeconds) {
  random_->Ints = {7, 0, 17};
  random_->Reals = {0.5, 0.25};
  system_.SpawnBurst(400, 300, 0, 8);
  const std::vector<TParticle> rockets = Live();
  ASSERT_EQ(rockets.size(), 8u);
  const double t0 = kParticleTestStart / 10.0;
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(rockets[i].FState, kParticleWaiting);
    EXPECT_DOUBLE_EQ(rockets[i].FTime, t0 + 200.0 * i);
    EXPECT_DOUBLE_EQ(rockets[i].FBurstZ, -250.0);
    EXPECT_DOUBLE_EQ(rockets[i].FVel[2], -10.0);
  }
  // The third rocket (j = 3) has picture kind 4 and colour 4.
  EXPECT_EQ(rockets[2].FPicKind, 4);
  EXPECT_EQ(rockets[2].FColour, 4);
  // Cell d = 7 of the 400 x 150 area around the ground point (400, 600).
  EXPECT_NEAR(rockets[0].FBase[0], 200 + 400.0 / 6 + 5, 1e-9);
  EXPECT_NEAR(rockets[0].FBase[1], 525 + 50 + 2.5, 1e-9);
  // Cell 17 (last column, last row) of the next rocket, no jitter.
  EXPECT_NEAR(rockets[2].FBase[0], 200 + 5 * 400.0 / 6, 1e-9);
  EXPECT_NEAR(rockets[2].FBase[1], 525 + 100, 1e-9);
  // Only the two sizes exist.
  system_.SpawnBurst(0, 0, 2, 8);
  EXPECT_EQ(system_.FCount, 8);
}

TEST_F(ParticlesTest, RocketRisesThenBurstsIntoAShower) {
  system_.AddParticle(1, 1, 50, 60, 0, TParticleSystem::Now(), -250);
  StepUnits(0);
  EXPECT_EQ(CountState(kParticleWaiting), 1);  // not yet past its start
  StepUnits(1);
  ASSERT_EQ(CountState(kParticleRising), 1);
  StepUnits(25);  // z = -250: still rising
  EXPECT_EQ(CountState(kParticleRising), 1);
  StepUnits(1);
  ASSERT_EQ(CountState(kParticleBursting), 1);
  EXPECT_EQ(system_.FCount, 51);
  const std::vector<TParticle> live = Live();
  EXPECT_EQ(live[0].FState, kParticleBursting);
  for (size_t i = 1; i < live.size(); ++i) {
    EXPECT_EQ(live[i].FState, 1);
    EXPECT_DOUBLE_EQ(live[i].FBase[2], -250.0);
    EXPECT_EQ(live[i].FRow, i / 4);
    EXPECT_DOUBLE_EQ(live[i].FVel[2], -0.5);  // colour 1: speed 0.5
  }
  EXPECT_DOUBLE_EQ(live[1].FVel[0], 0.5);  // random degree 0
}

TEST_F(ParticlesTest, ShowersEveryTwentyUnitsForFourSecondsThenTheRocketGoes) {
  system_.AddParticle(2, 2, 0, 0, 0, TParticleSystem::Now() - 100, -250);
  StepUnits(0);   // rising
  StepUnits(30);  // bursts
  ASSERT_EQ(CountState(kParticleBursting), 1);
  const double burstStart = TParticleSystem::Now();
  StepUnits(20);  // not more than 20 units yet
  EXPECT_EQ(system_.FCount, 51);
  StepUnits(1);
  EXPECT_EQ(system_.FCount, 101);
  int showers = 2;
  while (CountState(kParticleBursting) == 1) {
    ASSERT_LT(TParticleSystem::Now() - burstStart, 430.0);
    const int before = system_.FCount;
    StepUnits(21);
    if (system_.FCount > before - 50) ++showers;
  }
  // The last shower came after 400 units; the sparks stay behind.
  EXPECT_GT(TParticleSystem::Now() - burstStart, 400.0);
  EXPECT_GE(showers, 20);
  EXPECT_GT(system_.FCount, 0);
  EXPECT_EQ(Live().front().FState, 2);
}

TEST_F(ParticlesTest, SparkDiesAtAgeTwentyOrBelowTheGround) {
  system_.AddParticle(1, 1, 0, 0, 0, TParticleSystem::Now() - 100, -250);
  StepUnits(0);
  StepUnits(26);  // burst: 50 sparks made now
  ASSERT_EQ(system_.FCount, 51);
  system_.FGround = 1000;  // only age counts here
  // Keep the rocket from showering again: it is gone after 400 units anyway.
  StepUnits(200);  // age 20 exactly: alive (the rocket showered once more)
  int sparksMadeFirst = 0;
  system_.ForEach([&](const TParticle& p) { sparksMadeFirst += p.FState == 1 && p.FAge >= 20.0; });
  EXPECT_EQ(sparksMadeFirst, 50);
  StepUnits(1);
  int old = 0;
  system_.ForEach([&](const TParticle& p) { old += p.FState == 1 && p.FAge > 20.0; });
  EXPECT_EQ(old, 0);

  // Falling below the ground level removes a spark at once.
  system_.Clear();
  system_.AddParticle(1, 1, 0, 0, 0, TParticleSystem::Now() - 100, -250);
  StepUnits(0);
  StepUnits(26);
  system_.FGround = -251.5;  // the sparks rise about a pixel first
  StepUnits(2);
  EXPECT_EQ(CountState(1), 0);
}

TEST_F(ParticlesTest, AFullPoolAddsNoRocketAndCutsTheShower) {
  system_.AddParticle(1, 1, 0, 0, 0, TParticleSystem::Now() - 100, -250);
  for (int i = 0; i < 4989; ++i) system_.AddParticle(1, 1, 0, 0, 0, 1e12, -250);
  ASSERT_EQ(system_.FCount, 4990);
  StepUnits(0);
  StepUnits(26);
  EXPECT_EQ(system_.FCount, 5000);
  EXPECT_EQ(CountState(1), 10);
  system_.AddParticle(1, 1, 0, 0, 0, 0, -250);
  EXPECT_EQ(system_.FCount, 5000);
  system_.Clear();
  EXPECT_EQ(system_.FCount, 0);
  EXPECT_TRUE(Live().empty());
  // The pool is whole again.
  for (int i = 0; i < 5000; ++i) system_.AddParticle(1, 1, 0, 0, 0, 1e12, -250);
  EXPECT_EQ(system_.FCount, 5000);
}

TEST_F(ParticlesTest, BurstAndSparksAreDrawnAtTheCameraOffset) {
  testsupport::UiPicCache cache(sampledata::FireworksPictures());
  plat::Surface screen(800, 600);
  screen.Fill(0);
  plat::Surface* savedBack = qel_BackSurface;
  qel_BackSurface = &screen;
  // A rocket at ground point (300, 400) bursts at z -250: screen y
  // 0.5 * 400 + 0.866 * -250 = -16.5 -> -16 (half to even).
  system_.AddParticle(1, 1, 300, 400, 0, TParticleSystem::Now() - 100, -250);
  StepUnits(0);
  StepUnits(26);
  // Twenty units on the sparks (all sent at degree 0) have moved right and
  // up out of the burst's middle.
  StepUnits(20);
  system_.Draw(100, -200);
  // The burst's second cell (a 12 x 12 square in its middle) at (200 - 18,
  // 184 - 18).
  const uint16_t burst = sampledata::Rgb565(255, 250, 200);
  const uint16_t spark = sampledata::Rgb565(255, 230, 90);
  EXPECT_EQ(screen.PixelAt(195, 185), burst);
  EXPECT_EQ(screen.PixelAt(192, 185), 0);
  // Sparks at ground (310, 400), z -258.4: screen (210, 176), third column.
  EXPECT_EQ(screen.PixelAt(210, 175), spark);
  EXPECT_EQ(screen.PixelAt(150, 150), 0);
  qel_BackSurface = savedBack;
}

TEST(ParticlesScene, TheSceneControllerMakesTicksAndFreesTheSystem) {
  const uint32_t savedNow = qel_NowTime;
  qel_NowTime = kParticleTestStart;
  {
    Tqel_SceneCtrl scene;
    ASSERT_NE(qel_Particles, nullptr);
    qel_Particles->SpawnBurst(100, 100, 1, 3);
    qel_NowTime += 10;
    scene.Tick();  // the first step of the scene tick
    int rising = 0;
    qel_Particles->ForEach([&](const TParticle& p) { rising += p.FState == kParticleRising; });
    EXPECT_EQ(rising, 1);
  }
  EXPECT_EQ(qel_Particles, nullptr);
  qel_NowTime = savedNow;
}

}  // namespace
