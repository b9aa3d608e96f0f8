// The sample town's escort agency and bounty office: each spot's event is
// a menu whose answers lead to the events of its NPC services.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using sampledata::SampleTownEscortSpots;

TEST(EscortSpots, EachSpotsMenuLeadsToItsServices) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const struct {
    uint16_t slot;
    std::vector<int32_t> services;
  } spots[] = {{SampleTownEscortSpots::kAgencySlot, {6, 4, 5, 11}},
               {SampleTownEscortSpots::kOfficeSlot, {15, 16, 37}}};
  for (const auto& spot : spots) {
    const auto o = std::find_if(objects.begin(), objects.end(),
                                [&](const auto& x) { return x.slot == spot.slot; });
    ASSERT_NE(o, objects.end()) << spot.slot;
    ASSERT_EQ(o->events.size(), 1u) << spot.slot;
    const auto& menuEvent = script.events.at(static_cast<size_t>(o->events[0]));
    ASSERT_EQ(menuEvent.effects.size(), 1u);
    const auto& menu = script.effects.at(menuEvent.effects[0]);
    EXPECT_EQ(menu.type, 9);
    for (size_t i = 0; i < spot.services.size(); ++i) {
      const auto& serviceEvent = script.events.at(static_cast<size_t>(o->events[0]) + 1 + i);
      ASSERT_EQ(serviceEvent.effects.size(), 1u);
      const auto& service = script.effects.at(serviceEvent.effects[0]);
      EXPECT_EQ(service.type, 19);
      EXPECT_EQ(static_cast<uint8_t>(service.payload[0]), spot.services[i]) << spot.slot;
    }
  }
}

// The role stands on a spot only where the town's ground lets it: a
// blocked cell would move it off before its event runs.
TEST(EscortSpots, BothSpotsStandOnFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  const auto blocked = [&town](int32_t x, int32_t y) {
    const int32_t row = y / 20, col = x / 20;
    if (row < 0 || col < 0 || row >= town.rows || col >= town.cols) return true;
    return town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)] != 0;
  };
  for (const auto& [x, y] : {std::pair{SampleTownEscortSpots::kAgencyX, SampleTownEscortSpots::kAgencyY},
                             std::pair{SampleTownEscortSpots::kOfficeX, SampleTownEscortSpots::kOfficeY}})
    for (int32_t dy : {0, 10, 20, 30})
      for (int32_t dx : {0, 10, 20, 30})
        EXPECT_FALSE(blocked(x + dx, y + dy))
            << x + dx << "," << y + dy;
}

}  // namespace
