// The sample town's shark keeper: his spot asks with a menu whose two
// answers run the shark window's and the race lobby's NPC services, and the
// role can stand where the test server puts it before him.
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using Keeper = sampledata::SampleTownSharkSpot;

TEST(SharkKeeperSpot, TheMenuLeadsToTheSharkWindowAndTheRaceLobby) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const auto at = [](const auto& x) { return x.slot == Keeper::kSlot; };
  ASSERT_EQ(std::count_if(objects.begin(), objects.end(), at), 1);
  const auto o = std::find_if(objects.begin(), objects.end(), at);
  ASSERT_EQ(o->events.size(), 1u);
  const auto& menuEvent = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(menuEvent.effects.size(), 1u);
  const auto& menu = script.effects.at(menuEvent.effects[0]);
  ASSERT_EQ(menu.type, 9);
  const auto i32 = [&menu](size_t p) {
    return static_cast<int32_t>(static_cast<uint8_t>(menu.payload.at(p)) |
                                static_cast<uint8_t>(menu.payload.at(p + 1)) << 8 |
                                static_cast<uint8_t>(menu.payload.at(p + 2)) << 16 |
                                static_cast<uint8_t>(menu.payload.at(p + 3)) << 24);
  };
  // The question, two answers, and each answer's NPC service.
  EXPECT_EQ(i32(0), static_cast<int32_t>(Keeper::kQuestion));
  ASSERT_EQ(i32(4), 2);
  for (size_t a = 0; a < 2; ++a) {
    const auto& event = script.events.at(static_cast<size_t>(i32(12 + 8 * a)));
    ASSERT_EQ(event.effects.size(), 1u);
    const auto& service = script.effects.at(event.effects[0]);
    EXPECT_EQ(service.type, 19);
    EXPECT_EQ(static_cast<uint8_t>(service.payload.at(0)), Keeper::kServices[a]);
  }
}

// The spot's upper half, where the server puts the player (10 px in): its
// lower half lies on the town's bottom wall row, as the retreat master's.
TEST(SharkKeeperSpot, TheStandingPlaceIsFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (Keeper::kY + dy) / 20, col = (Keeper::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << Keeper::kX + dx << "," << Keeper::kY + dy;
    }
}

}  // namespace
