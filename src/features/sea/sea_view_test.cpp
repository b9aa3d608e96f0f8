// The sea's shared rules against the figures of their tables: the eight
// directions, the heading looked up in the tangent table, the twelve
// sectors, the safe rectangles, the sea area names and the clamped
// rectangles round a point.
#include <gtest/gtest.h>

#include "features/sea/sea_view.h"
#include "platform/codepage.h"

namespace {

TEST(SeaGeometry, Dir8OfEachCompassPointAndOfTheSamePoint) {
  struct Case {
    int32_t dx, dy;
    uint8_t dir;
  };
  // Screen y grows downwards: up is -y.
  const Case cases[] = {{0, -100, 0}, {-100, -100, 1}, {-100, 0, 2}, {-100, 100, 3},
                        {0, 100, 4},  {100, 100, 5},   {100, 0, 6},  {100, -100, 7},
                        {0, 0, 4},    {100, -41, 6},   {100, -42, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(GetDir8(500, 500, 500 + c.dx, 500 + c.dy), c.dir) << c.dx << "," << c.dy;
}

TEST(SeaGeometry, HeadingRuleAtTheAxesAndAtTheHandWrittenTangent) {
  EXPECT_EQ(GetHeadingTo(GetDir8(100, 100, 100, 50), 100, 100, 100, 50), 0);
  EXPECT_EQ(GetHeadingTo(GetDir8(100, 100, 150, 100), 100, 100, 150, 100), 90);
  EXPECT_EQ(GetHeadingTo(GetDir8(100, 100, 50, 100), 100, 100, 50, 100), 270);
  EXPECT_EQ(SeaTangent(75), 372);
  EXPECT_EQ(SeaTangent(45), 100);
  EXPECT_EQ(SeaTangent(90), 65535);
  // r = 3.72 (372 across, 100 up) finds 75; r = 3.73 finds 76. Facing 7
  // (up-right) gives the angle itself.
  EXPECT_EQ(GetHeadingTo(7, 0, 1000, 372, 900), 75);
  EXPECT_EQ(GetHeadingTo(7, 0, 1000, 373, 900), 76);
  // Each facing turns the table angle into its quarter.
  EXPECT_EQ(GetHeadingTo(5, 0, 0, 100, 100), 135);
  EXPECT_EQ(GetHeadingTo(3, 100, 0, 0, 100), 225);
  EXPECT_EQ(GetHeadingTo(1, 100, 100, 0, 0), 315);
  EXPECT_EQ(GetHeadingTo(9, 0, 0, 100, 100), 0);
}

TEST(SeaGeometry, SectorsOfThirtyDegrees) {
  EXPECT_EQ(GetSector(0, 100, 100, 100, 50), 0);   // 0 degrees
  EXPECT_EQ(GetSector(7, 0, 100, 100, 0), 1);      // 45
  EXPECT_EQ(GetSector(6, 0, 0, 100, 0), 3);        // 90
  EXPECT_EQ(GetSector(2, 100, 0, 0, 0), 9);        // 270
  EXPECT_EQ(GetSector(1, 100, 100, 0, 0), 10);     // 315
}

TEST(SeaGeometry, SafeAreasByMapWithTheirRightAndBottomOpen) {
  EXPECT_TRUE(IsInSeaSafeArea(9804, 1200, 4704));
  EXPECT_TRUE(IsInSeaSafeArea(9804, 1486, 5071));
  EXPECT_FALSE(IsInSeaSafeArea(9804, 1487, 4800));
  EXPECT_FALSE(IsInSeaSafeArea(9804, 1300, 5072));
  EXPECT_FALSE(IsInSeaSafeArea(9805, 1300, 4800));
  EXPECT_TRUE(IsInSeaSafeArea(9823, 11700, 4900));
}

TEST(SeaGeometry, SeaAreaNames) {
  const struct {
    uint16_t map;
    const char* name;
  } rows[] = {{9803, "第三海域"},   {9810, "第十海域"}, {9815, "第一五海域"},
              {9820, "第二十海域"}, {9831, ""},         {9853, "艋舯港"},
              {9854, "赤嵌港"},     {66, ""}};
  for (const auto& r : rows) EXPECT_EQ(plat::GbkToUtf8(GetSeaAreaName(r.map)), r.name) << r.map;
  EXPECT_EQ(IndexOfNumeral(plat::Utf8ToGbk("七")), 7);
  EXPECT_EQ(IndexOfNumeral(plat::Utf8ToGbk("十")), 10);
  EXPECT_EQ(IndexOfNumeral("7"), 0);
}

TEST(SeaGeometry, RectanglesRoundAPointStayOnTheSeaMap) {
  const TSeaRect east = ClampedSeaRect(12000, 5000, 850, 600);
  EXPECT_EQ(east.Right, 12750);
  EXPECT_EQ(east.Left, 11150);
  const TSeaRect west = ClampedSeaRect(500, 300, 850, 600);
  EXPECT_EQ(west.Left, 0);
  EXPECT_EQ(west.Top, 0);
  EXPECT_EQ(ClampedSeaRect(100, 9400, 250, 200).Bottom, 9550);
  // Short of the edge nothing is pulled in.
  EXPECT_EQ(ClampedSeaRect(12500, 100, 250, 200).Right, 12750);
  EXPECT_EQ(ClampedSeaRect(12000, 100, 250, 200).Right, 12250);
}

TEST(SeaGeometry, ViewTransformRoundTrip) {
  const TGroundVec world{640.0f, 480.0f, 0.0f};
  const TGroundVec view = WorldToView(world);
  EXPECT_FLOAT_EQ(view.X, 640.0f);
  EXPECT_FLOAT_EQ(view.Y, 240.0f);
  const TGroundVec back = ViewToWorld(view);
  EXPECT_FLOAT_EQ(back.X, 640.0f);
  EXPECT_FLOAT_EQ(back.Y, 480.0f);
  EXPECT_EQ(back.Z, 0.0f);
}

}  // namespace
