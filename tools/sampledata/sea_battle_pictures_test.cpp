// The sample throw table as the client reads it: every heading's distances
// rise with the elevation, and a throw picks a longer elevation for a
// longer distance.
#include "sampledata/sea_battle_pictures.h"

#include <gtest/gtest.h>

#include "features/sea/ammu_manager.h"

namespace {

TEST(SeaBattlePictures, TheSampleThrowTableRisesWithTheElevation) {
  TSnowTable t{};
  ASSERT_TRUE(ParseSnowTable(sampledata::SnowTableFile(), t));
  for (size_t h = 0; h < kSnowHeadings; ++h) {
    EXPECT_GT(t[h][0], 0) << h;
    for (size_t k = 1; k < 31; ++k) EXPECT_LE(t[h][k - 1], t[h][k]) << h << "/" << k;
  }
  EXPECT_LT(t[90][0], t[90][30]);
}

}  // namespace
