// The sample town's skill master: his spot runs NPC service 17 and stands
// on free ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using sampledata::SampleTownSkillRemovalSpot;

TEST(SkillMasterSpot, ItsEventRunsTheRemovalServiceOnFreeGround) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == SampleTownSkillRemovalSpot::kSlot; });
  ASSERT_NE(o, objects.end());
  ASSERT_EQ(o->events.size(), 1u);
  const auto& event = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(event.effects.size(), 1u);
  const auto& service = script.effects.at(event.effects[0]);
  EXPECT_EQ(service.type, 19);
  EXPECT_EQ(static_cast<uint8_t>(service.payload[0]), SampleTownSkillRemovalSpot::kService);

  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10, 20, 30})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (SampleTownSkillRemovalSpot::kY + dy) / 20;
      const int32_t col = (SampleTownSkillRemovalSpot::kX + dx) / 20;
      ASSERT_TRUE(row < town.rows && col < town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << dx << "," << dy;
    }
  // No other spot of the town shares the slot.
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == SampleTownSkillRemovalSpot::kSlot; }),
            1);
}

}  // namespace
