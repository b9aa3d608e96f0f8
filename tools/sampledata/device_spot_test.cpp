// The sample town's device corner: the inlay master's spot runs NPC
// service 150 (the inlay window), and the role can stand where the test
// server puts it, on the spot and on the radar's ground west of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using Spot = sampledata::SampleTownDeviceSpot;

TEST(DeviceSpot, TheSpotRunsTheInlayService) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == Spot::kSlot; });
  ASSERT_NE(o, objects.end());
  EXPECT_EQ(o->cellX, Spot::kX / 20);
  EXPECT_EQ(o->cellY, Spot::kY / 20);
  ASSERT_EQ(o->events.size(), 1u);
  const auto& event = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(event.effects.size(), 1u);
  const auto& effect = script.effects.at(event.effects[0]);
  EXPECT_EQ(effect.type, 19);
  EXPECT_EQ(static_cast<uint8_t>(effect.payload.at(0)), Spot::kInlayService);
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == Spot::kSlot; }),
            1);
}

TEST(DeviceSpot, TheStandingPlacesAreFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (const auto& [x, y] :
       {std::pair{Spot::kX, Spot::kY}, std::pair{Spot::kRadarX, Spot::kRadarY}})
    for (int32_t dy : {0, 10})
      for (int32_t dx : {0, 10, 20, 30}) {
        const int32_t row = (y + dy) / 20, col = (x + dx) / 20;
        ASSERT_LT(row, town.rows);
        ASSERT_LT(col, town.cols);
        EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
            << x + dx << "," << y + dy;
      }
}

}  // namespace
