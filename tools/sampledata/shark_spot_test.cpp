// The sample town's shark keeper: his spot runs NPC service 147 (the pet
// shark's window), stands on free ground where the test server puts the
// role, and shares its ground with no other object of the town.
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using Keeper = sampledata::SampleTownSharkSpot;

TEST(SharkSpot, TheSpotRunsTheSharkWindowServiceOnItsOwnGround) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  ASSERT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == Keeper::kSlot; }),
            1);
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == Keeper::kSlot; });
  EXPECT_EQ(o->cellX, Keeper::kX / 20);
  EXPECT_EQ(o->cellY, Keeper::kY / 20);
  ASSERT_EQ(o->events.size(), 1u);
  const auto& event = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(event.effects.size(), 1u);
  const auto& effect = script.effects.at(event.effects[0]);
  EXPECT_EQ(effect.type, 19);
  EXPECT_EQ(static_cast<uint8_t>(effect.payload.at(0)), Keeper::kService);
  // Walking onto another object's ground would run its event instead.
  for (const auto& x : objects) {
    if (x.slot == Keeper::kSlot) continue;
    const int32_t left = x.cellX * 20, top = x.cellY * 20;
    const bool apart = left + x.width <= Keeper::kX || Keeper::kX + 40 <= left ||
                       top + x.height <= Keeper::kY || Keeper::kY + 40 <= top;
    EXPECT_TRUE(apart) << "object " << x.slot << " at " << left << "," << top;
  }
}

TEST(SharkSpot, TheStandingPlaceIsFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10, 20, 30})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (Keeper::kY + dy) / 20, col = (Keeper::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << Keeper::kX + dx << "," << Keeper::kY + dy;
    }
}

}  // namespace
