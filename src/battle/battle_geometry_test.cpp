#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "battle/zarn.h"

TEST(BattleGeometry, EveryCellComesBackFromItsScreenPointAtSeveralOrigins) {
  struct Origin {
    int32_t w, h, ox, oy;
  } origins[] = {{1536, 4000, 0, 0},
                 {1536, 4000, -310, 1777},
                 {800, 600, 123, -45},
                 {4000, 1800, -1600, -700}};
  for (const Origin& o : origins)
    for (int m = 0; m <= 250; ++m)
      for (int n = 0; n <= 250; ++n) {
        int32_t x = 0, y = 0;
        TZarn::CellToScreen(m, n, o.w, o.h, o.ox, o.oy, x, y);
        int major = -1, minor = -1;
        ASSERT_TRUE(TZarn::ScreenToCell(major, minor, o.w, o.h, o.ox, o.oy, x, y));
        ASSERT_EQ(major, m) << n << " at origin " << o.ox << "," << o.oy;
        ASSERT_EQ(minor, n) << m << " at origin " << o.ox << "," << o.oy;
      }
}

TEST(BattleGeometry, TheScreenPointIsTheDiamondCentreOfTheBasePoint) {
  // Field 1536 x 4000: base of (2, 5) is (816, -1888); the centre lies
  // 48 right and 16 down of it.
  int32_t x = 0, y = 0;
  TZarn::CellToScreen(2, 5, 1536, 4000, 0, 0, x, y);
  EXPECT_EQ(x, 816 + 48);
  EXPECT_EQ(y, -1888 + 16);
  TZarn::CellToScreen(2, 5, 1536, 4000, 30, -40, x, y);
  EXPECT_EQ(x, 816 + 48 + 30);
  EXPECT_EQ(y, -1888 + 16 - 40);
}

TEST(BattleGeometry, DiamondEdgesBelongToOneOfTheCellsThatShareThem) {
  const int32_t w = 1536, h = 4000;
  int32_t cx = 0, cy = 0;
  TZarn::CellToScreen(40, 60, w, h, 0, 0, cx, cy);
  // The cells that share the point (a corner is shared by four).
  struct Case {
    int32_t dx, dy;
    std::vector<std::pair<int, int>> cells;
  } cases[] = {
      {47, 0, {{40, 60}}},                                 // inside
      {48, 0, {{40, 60}, {39, 61}, {39, 60}, {40, 61}}},   // right corner
      {-48, 0, {{40, 60}, {41, 59}, {40, 59}, {41, 60}}},  // left corner
      {0, 16, {{40, 60}, {41, 61}, {41, 60}, {40, 61}}},   // bottom corner
      {0, -16, {{40, 60}, {39, 59}, {39, 60}, {40, 59}}},  // top corner
      {24, 8, {{40, 60}, {40, 61}}},                       // lower right edge
      {-24, -8, {{40, 60}, {40, 59}}},                     // upper left edge
  };
  for (const Case& c : cases) {
    int major = -1, minor = -1;
    ASSERT_TRUE(TZarn::ScreenToCell(major, minor, w, h, 0, 0, cx + c.dx, cy + c.dy));
    bool listed = false;
    for (const auto& cell : c.cells) listed = listed || (cell == std::make_pair(major, minor));
    EXPECT_TRUE(listed) << c.dx << "," << c.dy << " gave " << major << "," << minor;
    // Whatever was chosen holds the point.
    int32_t x = 0, y = 0;
    TZarn::CellToScreen(major, minor, w, h, 0, 0, x, y);
    EXPECT_LE(std::abs(cx + c.dx - x) + 3 * std::abs(cy + c.dy - y), 48);
  }
}

TEST(BattleGeometry, PointsOffTheGridGiveNoCell) {
  int major = 7, minor = 7;
  int32_t x = 0, y = 0;
  TZarn::CellToScreen(0, 0, 1536, 4000, 0, 0, x, y);
  EXPECT_FALSE(TZarn::ScreenToCell(major, minor, 1536, 4000, 0, 0, x, y - 17));
  TZarn::CellToScreen(250, 250, 1536, 4000, 0, 0, x, y);
  EXPECT_FALSE(TZarn::ScreenToCell(major, minor, 1536, 4000, 0, 0, x, y + 17));
  EXPECT_EQ(major, 7) << "left as it was";
}
