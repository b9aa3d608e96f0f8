#include <gtest/gtest.h>

#include <string>

#include "foundation/tables/place_tables.h"
#include "platform/codepage.h"
#include "scene/place_names_table.h"
#include "scene/scene_ctrl.h"

namespace {

std::string PlaceOf(uint32_t map) {
  return Tqel_SceneCtrl::GetPlaceName(map);
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

TEST(PlaceNames, ComposedMazeAndHouseFloors) {
  struct Case {
    uint32_t map;
    const char* name;
  } cases[] = {
      {15904, "迷宫1层"},
      {15933, "迷宫30层"},
      {15934, "广寒宫"},
      {15935, "迷宫1层"},
      {15949, "迷宫15层"},
      {23001, "村庄1樓"},
      {23002, "村庄2樓"},
      {24344, "城镇2樓"},
      {24001, "城镇1樓"},
      {23847, ""},
      {22500, ""},
      {24345, ""},
      {70000, ""},
      {0, ""},
      {7, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceOf(c.map), G(c.name)) << c.map;
}

TEST(PlaceNames, ListedNamesAndRangeEdges) {
  struct Case {
    uint32_t map;
    const char* name;
  } cases[] = {
      {1, "擂台"},          {1722, "擂台"}, {1737, "擂台"},    {1738, ""},
      {3300, "大理城"},     {3309, "客栈"}, {3310, "客栈"},    {3301, "大理市街"},
      {4396, "终南山后山"}, {9851, "艋□"},  {22006, "莞香镇"}, {17401, "襄阳山道"},
      {10100, "码头"},      {1000, "野外"}, {3000, "野外"},    {9135, "沙漠迷宫"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceOf(c.map), G(c.name)) << c.map;
}

TEST(PlaceNames, NamesStoredInTheTraditionalCodePageShowAsGbk) {
  EXPECT_EQ(PlaceOf(2), G("監獄"));
  EXPECT_EQ(PlaceOf(98), G("監獄"));
  EXPECT_EQ(PlaceOf(109), G("渡輪"));
  EXPECT_EQ(PlaceOf(8201), G("菜園"));
  EXPECT_EQ(PlaceOf(8208), G("鬥魚場"));
  EXPECT_EQ(Tqel_SceneCtrl::GetFloorText(23003), G("1樓"));
  EXPECT_EQ(Tqel_SceneCtrl::GetFloorText(23004), G("2樓"));
}

TEST(PlaceNames, EveryNameGivenByFormComesFromTheSceneNames) {
  // One map of each such place, with the scene-name form it must carry.
  struct Case {
    uint32_t map;
    const char* tail;
  } cases[] = {{1616, "剑场"},   {4403, "剑场"}, {1701, "老人居"}, {2883, "的店"},  {3339, "居所"},
               {3345, "居所"},   {3809, "花园"}, {4204, "隐所"},   {4401, "剑冢"},  {7306, "居"},
               {7310, "夫人宅"}, {9361, "的家"}, {10707, "王府"},  {15010, "冰窖"}, {15200, "山洞"},
               {15596, "洞外"},  {15903, "墓"}};
  for (const Case& c : cases) {
    const std::string name = PlaceOf(c.map);
    const std::string tail = G(c.tail);
    ASSERT_GT(name.size(), tail.size()) << c.map;
    EXPECT_EQ(name.substr(name.size() - tail.size()), tail) << c.map;
    bool inSceneNames = false;
    for (const std::string& s : SceneNames.Entries()) inSceneNames = inSceneNames || s == name;
    EXPECT_TRUE(inSceneNames) << c.map;
  }
}

TEST(PlaceNames, TheRangesAreSortedAndEveryPositionExists) {
  uint32_t last = 0;
  for (const PlaceNameRange& r : PlaceNameRanges) {
    EXPECT_LE(r.Lo, r.Hi);
    EXPECT_TRUE(last == 0 || r.Lo > last) << r.Lo;
    last = r.Hi;
    const TextTable& t = r.Source == PlaceNameSource::SceneNames ? SceneNames : PlaceNameTexts;
    EXPECT_TRUE(t.HasPosition(r.Position)) << r.Lo;
  }
}

}  // namespace
