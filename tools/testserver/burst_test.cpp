#include "testserver/burst.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sub-code, box mode, burst point, then per item: code, value, grade,
// landing x, landing y (little-endian).
TEST(TownBurst, BodyLayoutAndOneItemTooCloseToFly) {
  const std::string b = testserver::TownBurstBody();
  ASSERT_EQ(b.size(), 6u + 12u * 9u);
  EXPECT_EQ(b.substr(0, 6), std::string("\xD3\x00\xBC\x02\x62\x02", 6));
  EXPECT_EQ(b.substr(6, 9), std::string("\x7D\x79\x00\x00\x1E\x4E\x02\x58\x02", 9));
  int near = 0;
  for (const testserver::BurstItem& i : testserver::TownBurstItems())
    near += std::hypot(i.X - 700, i.Y - 610) < 5;
  EXPECT_EQ(near, 1);
}

}  // namespace
