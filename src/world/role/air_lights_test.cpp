// Sky lanterns on a stepped clock: the rise, the hover, the life by scene
// kind, the slots of a full list and where the texts stand.
#include "world/role/air_lights.h"

#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "world/world_services.h"

namespace {

class SceneKindFake : public TSceneService {
 public:
  uint8_t SceneKind() const override { return Kind; }
  uint8_t Kind = 0;
  ServiceSlot<TSceneService> FSlot{qel_SceneService, this};
};

class AirLights : public ::testing::Test {
 protected:
  void SetUp() override { qel_NowTime = 1000000; }
  // One frame of the map view: 20 ms, then the tick.
  void Frame(Tzuvy_AirLightManager& m) {
    qel_NowTime += 20;
    m.TickAll(0, 0);
  }
};

TEST_F(AirLights, RisesHoversAndIsGoneAfterItsLife) {
  SceneKindFake scene;
  Tzuvy_AirLightManager m;
  const int slot = m.AddLantern("owner", 40498, "caption", 500, 400, qel_NowTime, 3000);
  ASSERT_EQ(slot, 0);
  const Tzuvy_AirLight* l = m.At(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->LanternSprite, 42005);
  EXPECT_EQ(l->LifeTime, 50000u);
  EXPECT_EQ(l->FrameInterval, 160u);
  for (int i = 0; i < 250; ++i) Frame(m);
  EXPECT_EQ(l->Phase, 1);
  EXPECT_EQ(l->Rise, 250);
  EXPECT_EQ(l->GroundSprite, 66003);
  Frame(m);
  EXPECT_EQ(l->Phase, 2) << "251 pixels up";
  EXPECT_EQ(l->ScreenY, 500 - 251);
  EXPECT_EQ(l->CaptionY, 500 - 251 - 86) << "86 above the large lantern";
  EXPECT_EQ(l->GroundY, 590);
  const uint32_t hover = qel_NowTime;
  while (qel_NowTime + 20 - hover <= 10000) Frame(m);
  EXPECT_EQ(l->Phase, 2) << "10 s of hovering";
  EXPECT_EQ(l->Rise, 251);
  Frame(m);
  EXPECT_EQ(l->Phase, 3) << "the frame past 10 s";
  Frame(m);
  EXPECT_EQ(l->Rise, 252);
  EXPECT_EQ(l->GroundSprite, 66004);
  while (qel_NowTime - 1000000 <= 50000) {
    ASSERT_NE(m.At(0), nullptr);
    Frame(m);
  }
  EXPECT_EQ(m.At(0), nullptr) << "gone 50 s after its launch";

  scene.Kind = 1;
  const uint32_t start = qel_NowTime;
  m.AddLantern("owner", 40497, "", 0, 0, start, 3000);
  EXPECT_EQ(m.At(0)->LifeTime, 60000u);
  EXPECT_EQ(m.At(0)->LanternSprite, 42006);
  while (qel_NowTime - start <= 55000) Frame(m);
  EXPECT_NE(m.At(0), nullptr) << "scene kind 1 keeps it 60 s";
}

TEST_F(AirLights, TheAnimationFrameRunsOverSevenFrames) {
  Tzuvy_AirLightManager m;
  m.AddLantern("", 40499, "", 0, 0, qel_NowTime, 1);
  const Tzuvy_AirLight* l = m.At(0);
  EXPECT_EQ(l->LanternSprite, 42004);
  for (int step = 1; step <= 8; ++step) {
    qel_NowTime += 161;
    m.TickAll(0, 0);
    EXPECT_EQ(l->Frame, step % 7) << step;
  }
}

TEST_F(AirLights, AFullListReplacesSlotZero) {
  auto m = std::make_unique<Tzuvy_AirLightManager>();
  for (int i = 0; i < Tzuvy_AirLightManager::kSlots; ++i)
    ASSERT_EQ(m->AddLantern("", 40497, std::to_string(i), 0, 0, qel_NowTime, 1), i);
  EXPECT_EQ(m->ListEnd(), 1999);
  EXPECT_EQ(m->AddLantern("", 40497, "late", 0, 0, qel_NowTime, 1), 0);
  EXPECT_EQ(m->At(0)->Caption, "late");
  EXPECT_EQ(m->At(1999)->Caption, "1999");
  EXPECT_EQ(m->ListEnd(), 1999);
}

TEST_F(AirLights, OtherItemsHaveNoSpriteAndGlowNamesAreFixed) {
  Tzuvy_AirLightManager m;
  m.AddLantern("", 40000, "", 0, 0, qel_NowTime, 1);
  EXPECT_EQ(m.At(0)->LanternSprite, 0);
  EXPECT_EQ(AirLightGlowEntry(4, 1), "Glow4_1");
  EXPECT_EQ(m.Glow(0, 0), nullptr);
  EXPECT_EQ(m.Glow(5, 0), nullptr);
}

}  // namespace
