// The slot machine's prize pictures: the shared ones, the edges of their
// ranges and the fixed first four.
#include "features/events/prize_pictures.h"

#include <gtest/gtest.h>

namespace {

TEST(PrizePictures, SharedPicturesCoverTheirRangesOnly) {
  struct TCase {
    uint16_t item;
    const char* shared;
    const char* slot;
  } cases[] = {
      {28301, "Lab28282", "Lab28282"}, {28302, "", "Lab28302"},       {28307, "Lab28202", "Lab28202"},
      {28308, "Lab28170", "Lab28170"}, {34360, "", "Lab34360"},       {34361, "Lab34110", "Lab34110"},
      {34363, "Lab34110", "Lab34110"}, {34364, "", "Lab34364"},       {34383, "Lab34130", "Lab34130"},
      {34401, "Lab34150", "Lab34150"}, {34423, "Lab34170", "Lab34170"}, {34442, "Lab34190", "Lab34190"},
      {34463, "Lab34210", "Lab34210"}, {1, "", "Lab1"},               {3, "", "Lab1"},
      {4, "", "Lab58181"},             {5, "", "Lab5"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PrizePictureName(c.item), c.shared) << c.item;
    EXPECT_EQ(PrizeSlotPictureName(c.item), c.slot) << c.item;
  }
}

}  // namespace
