// The sample town's device spot: the role stands where the test server
// puts it for the radar's search, and the slot is no other object's.
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using Spot = sampledata::SampleTownDeviceSpot;

TEST(DeviceSpot, TheStandingPlaceIsFreeGroundAndTheSlotIsFree) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (Spot::kY + dy) / 20, col = (Spot::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << Spot::kX + dx << "," << Spot::kY + dy;
    }
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == Spot::kSlot; }),
            0);
}

}  // namespace
