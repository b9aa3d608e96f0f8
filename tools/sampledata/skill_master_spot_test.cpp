// The sample town's keepers whose spot runs one NPC service: the skill
// master (service 17), the pet keeper (the pet shop, service 38) and his
// boarding and claim desks (42, 43). Each
// spot's event runs its service, stands on free ground and holds its slot
// alone; where the server puts the player before a pet desk (10 pixels
// into the spot) no other spot starts its event.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

struct ServiceSpot {
  const char* name;
  int32_t x, y;
  uint16_t slot;
  int32_t service;
  bool playerPutThere;
};

template <class Spot>
constexpr ServiceSpot SpotOf(const char* name, bool playerPutThere) {
  return {name, Spot::kX, Spot::kY, Spot::kSlot, Spot::kService, playerPutThere};
}

TEST(ServiceSpots, EachEventRunsItsServiceOnFreeGroundAndHoldsItsSlotAlone) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  const ServiceSpot spots[] = {
      SpotOf<sampledata::SampleTownSkillRemovalSpot>("skill master", false),
      SpotOf<sampledata::SampleTownPetKeeperSpot>("pet keeper", true),
      SpotOf<sampledata::SampleTownPetBoardingSpot>("pet boarding", true),
      SpotOf<sampledata::SampleTownPetClaimSpot>("pet claim", true),
  };
  for (const ServiceSpot& spot : spots) {
    SCOPED_TRACE(spot.name);
    const auto o = std::find_if(objects.begin(), objects.end(),
                                [&](const auto& x) { return x.slot == spot.slot; });
    ASSERT_NE(o, objects.end());
    ASSERT_EQ(o->events.size(), 1u);
    const auto& event = script.events.at(static_cast<size_t>(o->events[0]));
    ASSERT_EQ(event.effects.size(), 1u);
    const auto& service = script.effects.at(event.effects[0]);
    EXPECT_EQ(service.type, 19);
    EXPECT_EQ(static_cast<uint8_t>(service.payload[0]), spot.service);

    for (int32_t dy : {0, 10, 20, 30})
      for (int32_t dx : {0, 10, 20, 30}) {
        const int32_t row = (spot.y + dy) / 20, col = (spot.x + dx) / 20;
        ASSERT_TRUE(row < town.rows && col < town.cols);
        EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
            << dx << "," << dy;
      }
    if (spot.playerPutThere) {
      const int32_t x = spot.x + 10, y = spot.y + 10;
      for (const sampledata::SampleMapObject& other : objects) {
        if (other.slot == spot.slot) continue;
        const int32_t left = other.cellX * 20 - 20, top = other.cellY * 20 - 20;
        EXPECT_FALSE(x >= left && x < left + other.width + 40 && y >= top &&
                     y < top + other.height + 40)
            << "spot " << other.slot;
      }
    }
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                            [&](const auto& x) { return x.slot == spot.slot; }),
              1);
  }
}

}  // namespace
