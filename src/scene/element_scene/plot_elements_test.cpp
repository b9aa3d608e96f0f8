// The lot elements of village and town scenes: the tables, checked against
// the figures they come from and for covering every element once, and the
// codes a lot's record gives its house, door and signboard.
#include "scene/element_scene/plot_elements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PlotElements, EveryElementIsFixedOrBelongsToExactlyOneLot) {
  for (uint32_t map : {21000u, 21009u, 22000u, 22006u}) {
    SCOPED_TRACE(map);
    const TPlotSceneSet* set = PlotSceneSetOfMap(map);
    ASSERT_NE(set, nullptr);
    std::vector<int> uses(set->ElementCount, 0);
    for (uint8_t i : set->Fixed) ++uses.at(i);
    for (const TPlotElementSlots& s : set->Lots)
      for (uint8_t i : {s.House, s.Door, s.Sign}) ++uses.at(i);
    EXPECT_EQ(uses, std::vector<int>(set->ElementCount, 1));
  }
  EXPECT_EQ(PlotSceneSetOfMap(21000)->Lots.size(), 23u);
  EXPECT_EQ(PlotSceneSetOfMap(21000)->Fixed.size(), 31u);
  EXPECT_EQ(PlotSceneSetOfMap(22003)->Lots.size(), 22u);
  EXPECT_EQ(PlotSceneSetOfMap(22003)->Fixed.size(), 21u);
  for (uint32_t map : {20999u, 21010u, 22007u, 23001u, 3300u})
    EXPECT_EQ(PlotSceneSetOfMap(map), nullptr) << map;
}

TEST(PlotElements, LotRowsAsTabled) {
  const struct {
    uint32_t map;
    uint8_t lot, house, door, sign;
  } rows[] = {
      {21000, 1, 0, 3, 8},     {21000, 5, 20, 21, 27},  {21000, 16, 89, 94, 88},
      {21000, 23, 54, 55, 52}, {22000, 1, 0, 3, 6},     {22000, 11, 71, 76, 79},
      {22000, 13, 1, 4, 2},    {22000, 22, 73, 75, 74},
  };
  for (const auto& r : rows) {
    const TPlotElementSlots& s = PlotSceneSetOfMap(r.map)->Lots[r.lot - 1];
    EXPECT_EQ(s.House, r.house) << r.map << " lot " << int(r.lot);
    EXPECT_EQ(s.Door, r.door) << r.map << " lot " << int(r.lot);
    EXPECT_EQ(s.Sign, r.sign) << r.map << " lot " << int(r.lot);
  }
}

TEST(PlotElements, ALotsRecordGivesItsThreeCodes) {
  const struct {
    const char* what;
    uint32_t map;
    uint8_t lot, kind, door1, sign;
    std::array<uint32_t, 3> codes;
  } cases[] = {
      {"village house, closed door, sign", 21000, 5, 3, 2, 4, {2100003, 2100603, 21034}},
      {"village lot without a house", 21000, 5, 0, 1, 4, {5100000, 5, 21034}},
      {"village lots 1 and 2", 21000, 2, 7, 1, 0, {2100207, 5, 5}},
      {"village lots 3 and 23", 21004, 23, 11, 2, 6, {2100311, 2100611, 21036}},
      {"town lot 13, whatever its kind", 22000, 13, 19, 2, 0, {2200806, 2200606, 5}},
      {"town lot 13 without a house", 22000, 13, 0, 1, 1, {5200806, 5200606, 21031}},
      {"town lot 1", 22000, 1, 12, 1, 0, {2200701, 5, 5}},
      {"town lot 20, closed", 22006, 20, 20, 2, 0, {2200709, 2200609, 5}},
      {"town lot without a house", 22000, 4, 0, 2, 0, {5199989, 5199989 + 600, 5}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlotElementCodes(*PlotSceneSetOfMap(c.map), c.lot, c.kind, c.door1, c.sign), c.codes)
        << c.what;
}

}  // namespace
