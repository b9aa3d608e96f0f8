// The sample town's shrine keeper: his spot runs NPC service 202 (the
// enshrined gods' list) and the role can stand where the test server puts
// it before him.
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using Shrine = sampledata::SampleTownShrineSpot;

TEST(ShrineSpot, TheSpotRunsTheGodRecallService) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == Shrine::kSlot; });
  ASSERT_NE(o, objects.end());
  EXPECT_EQ(o->cellX, Shrine::kX / 20);
  EXPECT_EQ(o->cellY, Shrine::kY / 20);
  ASSERT_EQ(o->events.size(), 1u);
  const auto& event = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(event.effects.size(), 1u);
  const auto& effect = script.effects.at(event.effects[0]);
  EXPECT_EQ(effect.type, 19);
  EXPECT_EQ(static_cast<uint8_t>(effect.payload.at(0)), Shrine::kService);
  // No other object of the town shares the slot.
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == Shrine::kSlot; }),
            1);
}

// The spot's upper half lies on free ground (its lower half reaches the
// town's southern wall): the test server puts the role 10 pixels into it.
TEST(ShrineSpot, TheStandingPlaceIsFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (Shrine::kY + dy) / 20, col = (Shrine::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << Shrine::kX + dx << "," << Shrine::kY + dy;
    }
}

}  // namespace
