// The sample town's game-trials booth: its menus lead to the events that
// start the skill games, to the second menu and to a way out, and the booth
// stands on free ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"

namespace {

using sampledata::SampleTownTrialSpot;

int32_t PayloadI32(const std::string& payload, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, payload.data() + at, sizeof v);
  return v;
}

struct MenuAnswer {
  int32_t text, event;
};

// The question and answers of a menu effect (type 9).
std::vector<MenuAnswer> AnswersOf(const sampledata::ScriptEffect& menu) {
  std::vector<MenuAnswer> out;
  const auto count = static_cast<size_t>(PayloadI32(menu.payload, 4));
  for (size_t i = 0; i < count; ++i)
    out.push_back({PayloadI32(menu.payload, 8 + 8 * i), PayloadI32(menu.payload, 12 + 8 * i)});
  return out;
}

TEST(TrialSpot, TheMenusLeadToTheGamesTheSecondMenuAndAWayOut) {
  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const std::vector<sampledata::SampleMapObject> objects = sampledata::SampleTownObjects();
  const auto o = std::find_if(objects.begin(), objects.end(),
                              [](const auto& x) { return x.slot == SampleTownTrialSpot::kSlot; });
  ASSERT_NE(o, objects.end());
  ASSERT_EQ(o->events.size(), 1u);
  // The effect of an event that holds one.
  const auto effectOf = [&script](int32_t event) -> const sampledata::ScriptEffect* {
    const auto& e = script.events.at(static_cast<size_t>(event));
    return e.effects.empty() ? nullptr : &script.effects.at(e.effects[0]);
  };
  // What each answer of a menu leads to: a game's selector, the menu it
  // opens (-2) or nothing (-1).
  const auto follow = [&](const sampledata::ScriptEffect& menu, uint32_t question) {
    EXPECT_EQ(menu.type, 9);
    EXPECT_EQ(PayloadI32(menu.payload, 0), static_cast<int32_t>(question));
    std::vector<int32_t> out;
    uint32_t text = question + 1;
    for (const MenuAnswer& a : AnswersOf(menu)) {
      EXPECT_EQ(a.text, static_cast<int32_t>(text++));
      const sampledata::ScriptEffect* e = effectOf(a.event);
      if (!e)
        out.push_back(-1);
      else if (e->type == 9)
        out.push_back(-2);
      else {
        EXPECT_EQ(e->type, 26);
        out.push_back(PayloadI32(e->payload, 0));
      }
    }
    return out;
  };
  const sampledata::ScriptEffect* first = effectOf(o->events[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(follow(*first, SampleTownTrialSpot::kQuestion),
            (std::vector<int32_t>{24, 25, 5, 9, -2, -1}));
  const sampledata::ScriptEffect* more = effectOf(AnswersOf(*first)[4].event);
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(follow(*more, SampleTownTrialSpot::kMoreQuestion), (std::vector<int32_t>{49, 16, 20, -1}));
}

// A blocked cell would move the role off the booth before its event runs.
TEST(TrialSpot, TheBoothStandsOnFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (int32_t dy : {0, 10, 20, 30})
    for (int32_t dx : {0, 10, 20, 30}) {
      const int32_t row = (SampleTownTrialSpot::kY + dy) / 20;
      const int32_t col = (SampleTownTrialSpot::kX + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << col << "," << row;
    }
}

}  // namespace
