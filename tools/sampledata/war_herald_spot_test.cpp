// The sample town's famous-sect war herald: his spot asks with a menu whose
// answers run the war NPC's hire and shop, and the role can stand where the
// test server puts it before him.
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using Herald = sampledata::SampleTownWarHeraldSpot;

TEST(WarHeraldSpot, TheMenuLeadsToTheHireAndTheShop) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  ASSERT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == Herald::kSlot; }),
            1);
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == Herald::kSlot; });
  ASSERT_EQ(o->events.size(), 1u);
  const auto& menuEvent = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(menuEvent.effects.size(), 1u);
  const auto& menu = script.effects.at(menuEvent.effects[0]);
  ASSERT_EQ(menu.type, 9);
  // The question, three answers, and each answer's event.
  const auto i32 = [&menu](size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(menu.payload.at(at)) |
                                static_cast<uint8_t>(menu.payload.at(at + 1)) << 8 |
                                static_cast<uint8_t>(menu.payload.at(at + 2)) << 16 |
                                static_cast<uint8_t>(menu.payload.at(at + 3)) << 24);
  };
  EXPECT_EQ(i32(0), static_cast<int32_t>(Herald::kQuestion));
  ASSERT_EQ(i32(4), 3);
  for (int a = 0; a < 2; ++a) {
    const auto& event = script.events.at(static_cast<size_t>(i32(12 + 8 * static_cast<size_t>(a))));
    ASSERT_EQ(event.effects.size(), 1u);
    const auto& service = script.effects.at(event.effects[0]);
    EXPECT_EQ(service.type, 27);
    EXPECT_EQ(static_cast<uint8_t>(service.payload.at(0)), Herald::kService);
    EXPECT_EQ(static_cast<uint8_t>(service.payload.at(4)), Herald::kValues[a]);
  }
  EXPECT_TRUE(script.events.at(static_cast<size_t>(i32(28))).effects.empty()) << "the leave answer";
}

TEST(WarHeraldSpot, TheStandingPlaceIsFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10, 20, 30})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (Herald::kY + dy) / 20, col = (Herald::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << Herald::kX + dx << "," << Herald::kY + dy;
    }
}

}  // namespace
