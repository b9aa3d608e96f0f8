#include "foundation/util/calendar_directions.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

TEST(FormatGameDate, CalendarUnitsFromTicks) {
  struct Case {
    uint32_t ticks;
    const char* want;
  };
  for (const Case& c : {
           Case{0, "苍澜1年1月1日子时0刻"},
           Case{7, "苍澜1年1月1日子时7刻"},
           Case{8, "苍澜1年1月1日丑时0刻"},
           Case{95, "苍澜1年1月1日亥时7刻"},
           Case{96, "苍澜1年1月2日子时0刻"},
           Case{2880, "苍澜1年2月1日子时0刻"},
           Case{34559, "苍澜1年12月30日亥时7刻"},
           Case{34560, "苍澜2年1月1日子时0刻"},
           Case{8847359, "苍澜256年12月30日亥时7刻"},
       })
    EXPECT_EQ(FormatGameDate(c.ticks), plat::Utf8ToGbk(c.want)) << c.ticks;
  // The calendar ends after 256 years.
  for (uint32_t past : {8847360u, 2147483647u, 4294967295u})
    EXPECT_THROW(FormatGameDate(past), ERangeError) << past;
}

TEST(Directions, FacingSectorsAroundAPoint) {
  // Facing from (0, 0) towards each point: 0 up, counter-clockwise.
  struct Case {
    int32_t x, y, facing;
  };
  for (const Case& c : {Case{0, -10, 0}, Case{-10, -10, 1}, Case{-10, 1, 2}, Case{-10, 10, 3},
                        Case{0, 10, 4}, Case{10, 10, 5}, Case{10, 0, 6}, Case{10, -10, 7},
                        Case{0, 0, 4}})
    EXPECT_EQ(GetFacingDirection(0, 0, c.x, c.y), c.facing) << c.x << "," << c.y;
  EXPECT_EQ(GetDirectionSector(0, -10, 0, 0), 0) << "point 1 straight above";
  EXPECT_EQ(GetDirectionSector(0, 0, 0, 0), 0);
}

TEST(Directions, PointsOnASectorBorderFollowTheComparisonsAsWritten) {
  // t*dx - dy is exactly 0 for dx 100000 and dy 41421 (t = 0.41421): point 1
  // on the border between right (6) and up-right (7) is right; mirrored
  // through point 2 it is left (2), not down-left (3).
  EXPECT_EQ(TestLineSide1(100000, 41421), 0);
  EXPECT_EQ(GetDirectionSector(100000, -41421, 0, 0), 6);
  EXPECT_EQ(GetDirectionSector(-100000, 41421, 0, 0), 2);
  // Straight below is 4.
  EXPECT_EQ(GetDirectionSector(0, 5, 0, 0), 4);
  // The line tests give only their signs.
  EXPECT_EQ(TestLineSide2(10, 1), 30000);
  EXPECT_EQ(TestLineSide3(-10, 1), -30000);
  EXPECT_EQ(TestLineSide4(0, 0), 0);
  // Differences outside 32 bits raise.
  EXPECT_THROW(GetDirectionSector(INT32_MAX, 0, -1, 0), ERangeError);
  EXPECT_THROW(GetDirectionSector(0, INT32_MIN, 0, 1), ERangeError);
}

TEST(GiftBagKinds, GroupsStopAtKindForty) {
  for (int k = 0; k < 256; ++k) {
    const auto kind = static_cast<uint8_t>(k);
    EXPECT_EQ(IsGiftBag3Kind(kind), (k >= 18 && k <= 33) || (k >= 35 && k <= 39)) << k;
    EXPECT_EQ(IsGiftBag4Kind(kind), k == 34) << k;
  }
}

}  // namespace
