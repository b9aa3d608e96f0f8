#include "graphics/sprites/dye_tables.h"

#include <gtest/gtest.h>

namespace {

uint16_t C(int r, int g, int b) {
  return static_cast<uint16_t>(r * 2048 + g * 32 + b);
}

class DyeTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildDyeTables(); }
};

TEST_F(DyeTablesTest, WhiteAndMidGreyThroughTheListedDyes) {
  const uint16_t white = C(31, 63, 31);
  const uint16_t mid = C(16, 32, 16);  // L = 48: R = 16, G = 33 (32.52 rounds up)
  struct Case {
    int dye;
    uint16_t colour, expected;
  };
  const Case cases[] = {
      {1, white, C(31, 0, 0)},    {7, white, white},         {21, white, C(31, 27, 26)},
      {26, white, C(21, 0, 0)},   {7, mid, C(16, 33, 16)},   {9, mid, C(16, 22, 0)},
      {2, white, C(0, 63, 0)},    {3, white, C(0, 42, 31)},  {8, white, C(31, 42, 21)},
      {22, white, C(31, 63, 20)}, {24, white, C(31, 27, 0)}, {25, white, C(0, 42, 13)},
      {28, mid, C(0, 33, 16)},    {21, mid, C(20, 14, 13)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DyeTables[c.dye][c.colour], c.expected) << "dye " << c.dye << " colour " << c.colour;
}

TEST_F(DyeTablesTest, KeyColourStaysAndUnusedDyesAreEmpty) {
  for (int d = 1; d <= kDyeTableCount; ++d) EXPECT_EQ(DyeTables[d][0], 0) << d;
  for (int d : {10, 15, 20, 29, 30, 35, 40})
    for (int c : {1, 0x1234, 0xFFFF}) EXPECT_EQ(DyeTables[d][c], 0) << d;
  // A filled dye depends on the grey level only: two colours of equal
  // luminance dye alike.
  EXPECT_EQ(DyeTables[4][C(10, 20, 0)], DyeTables[4][C(0, 20, 10)]);
}

}  // namespace

namespace {

// A dye asked for on its own is the table BuildDyeTables fills; numbers
// outside 1..40 have none.
TEST(DyeTableTest, OneDyeAskedForIsTheFilledTable) {
  EXPECT_EQ(DyeTable(0), nullptr);
  EXPECT_EQ(DyeTable(kDyeTableCount + 1), nullptr);
  for (int d : {1, 9, 15, 21, 28, 40}) {
    const uint16_t* table = DyeTable(d);
    ASSERT_EQ(table, DyeTables[d]);
    EXPECT_EQ(table[0], 0);
  }
  EXPECT_EQ(DyeTable(7)[C(31, 63, 31)], C(31, 63, 31));
  EXPECT_EQ(DyeTable(26)[C(31, 63, 31)], C(21, 0, 0));
  EXPECT_EQ(DyeTable(15)[C(31, 63, 31)], 0);
}

}  // namespace
