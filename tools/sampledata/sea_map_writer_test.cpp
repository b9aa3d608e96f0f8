// The sample sea map as the client's world drawer takes it: the map from
// its archive, and a water bitmap that stops boats at the coast and the
// island but not where the sample's ships sail.
#include "sampledata/sea_map_writer.h"

#include <gtest/gtest.h>

#include "scene/world_map/pelk_draw.h"
#include "scene/world_map/world_map_test_fixture.h"
#include "sampledata/world_map_writer.h"
#include "graphics/pictures/qel_graph.h"

#include <algorithm>
#include <vector>

namespace {

class SeaMapWriter : public worldmaptest::WorldMapFixture {};

TEST_F(SeaMapWriter, TheClientLoadsTheSeaMapAndItsCoast) {
  sampledata::WriteSeaMaps(qel_SharePath);
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("9804"));
  EXPECT_EQ(d.FW, 267);
  EXPECT_EQ(d.FH, 200);
  const struct {
    int32_t x, y;
    bool land;
  } points[] = {
      {1318, 4869, false},  // the harbour's sea entry
      {1600, 4750, false},  // the other ships of the sample
      {1450, 5100, false},
      {1900, 4600, false},
      {400, 4869, true},    // the coast
      {70 * 48 + 20, 88 * 48 + 20, true},  // the island
      {12000, 9000, false},
  };
  for (const auto& p : points) EXPECT_EQ(d.IsWaterAt(p.x, p.y), p.land) << p.x << "," << p.y;
}

}  // namespace

namespace {

TEST_F(SeaMapWriter, TheSeaIsDrawnWithItsWater) {
  sampledata::WriteWorldMapFiles(qel_SharePath);
  sampledata::WriteSeaMaps(qel_SharePath);
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("9804"));
  Tqel_PlainPic frame(800, 600);
  d.FTarget = &frame;
  std::fill_n(frame.FPixels, 800 * 600, 0);
  std::vector<int32_t> standing;
  d.DrawMap(918, 4569, standing);
  int32_t water = 0, black = 0;
  for (int32_t i = 0; i < 800 * 600; ++i) {
    const uint16_t p = frame.FPixels[i];
    water += (p & 31) > (p >> 11) + 6;
    black += p == 0;
  }
  EXPECT_EQ(black, 0);
  EXPECT_GT(water, 200000);
}

}  // namespace
