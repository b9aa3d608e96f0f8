// The sample town's pet keeper: his spot runs the pet shop's NPC service,
// stands on free ground and is the only spot where the player is put
// before him.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using sampledata::SampleTownPetKeeperSpot;

TEST(PetKeeperSpot, ItsEventRunsThePetShopServiceOnFreeGroundAwayFromOtherSpots) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == SampleTownPetKeeperSpot::kSlot; });
  ASSERT_NE(o, objects.end());
  ASSERT_EQ(o->events.size(), 1u);
  const auto& event = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(event.effects.size(), 1u);
  const auto& service = script.effects.at(event.effects[0]);
  EXPECT_EQ(service.type, 19);
  EXPECT_EQ(static_cast<uint8_t>(service.payload[0]), SampleTownPetKeeperSpot::kService);

  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10, 20, 30})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (SampleTownPetKeeperSpot::kY + dy) / 20;
      const int32_t col = (SampleTownPetKeeperSpot::kX + dx) / 20;
      ASSERT_TRUE(row < town.rows && col < town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << dx << "," << dy;
    }
  // Where the server puts the player (10 pixels into the spot) no other
  // spot starts its event.
  const int32_t x = SampleTownPetKeeperSpot::kX + 10, y = SampleTownPetKeeperSpot::kY + 10;
  for (const sampledata::SampleMapObject& other : objects) {
    if (other.slot == SampleTownPetKeeperSpot::kSlot) continue;
    const int32_t left = other.cellX * 20 - 20, top = other.cellY * 20 - 20;
    EXPECT_FALSE(x >= left && x < left + other.width + 40 && y >= top &&
                 y < top + other.height + 40)
        << "spot " << other.slot;
  }
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == SampleTownPetKeeperSpot::kSlot; }),
            1);
}

}  // namespace
