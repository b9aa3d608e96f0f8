// The sample town's mercenary merchant: his spot asks with a menu whose
// answers run the hire (event service 1) and the claim (NPC service 24),
// and the role can stand where the test server puts it before him.
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using Merchant = sampledata::SampleTownMercenarySpot;

TEST(MercenarySpot, TheMenuLeadsToTheHireAndTheClaim) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  ASSERT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const auto& x) { return x.slot == Merchant::kSlot; }),
            1);
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == Merchant::kSlot; });
  ASSERT_EQ(o->events.size(), 1u);
  const auto& menuEvent = script.events.at(static_cast<size_t>(o->events[0]));
  ASSERT_EQ(menuEvent.effects.size(), 1u);
  const auto& menu = script.effects.at(menuEvent.effects[0]);
  ASSERT_EQ(menu.type, 9);
  const auto i32 = [&menu](size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(menu.payload.at(at)) |
                                static_cast<uint8_t>(menu.payload.at(at + 1)) << 8 |
                                static_cast<uint8_t>(menu.payload.at(at + 2)) << 16 |
                                static_cast<uint8_t>(menu.payload.at(at + 3)) << 24);
  };
  EXPECT_EQ(i32(0), static_cast<int32_t>(Merchant::kQuestion));
  ASSERT_EQ(i32(4), 3);
  const struct {
    uint8_t type;
    int32_t service;
  } answers[] = {{27, Merchant::kHireService}, {19, Merchant::kClaimService}};
  for (size_t a = 0; a < 2; ++a) {
    const auto& event = script.events.at(static_cast<size_t>(i32(12 + 8 * a)));
    ASSERT_EQ(event.effects.size(), 1u);
    const auto& service = script.effects.at(event.effects[0]);
    EXPECT_EQ(service.type, answers[a].type) << a;
    EXPECT_EQ(static_cast<uint8_t>(service.payload.at(0)), answers[a].service) << a;
  }
  EXPECT_TRUE(script.events.at(static_cast<size_t>(i32(28))).effects.empty()) << "the leave answer";
}

TEST(MercenarySpot, TheStandingPlaceIsFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10, 20, 30})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (Merchant::kY + dy) / 20, col = (Merchant::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << Merchant::kX + dx << "," << Merchant::kY + dy;
    }
}

}  // namespace
