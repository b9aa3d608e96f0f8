// The route files as the sample writes them, read at the byte offsets of
// their layouts.
#include "sampledata/cart_files_writer.h"

#include <gtest/gtest.h>

#include "platform/le_bytes.h"

namespace {

using namespace sampledata;

uint16_t CartU16(const std::string& b, size_t at) {
  return lebytes::U16(lebytes::Bytes(b), at);
}
int32_t CartI32(const std::string& b, size_t at) {
  return lebytes::I32(lebytes::Bytes(b), at);
}

TEST(CartFilesWriter, StationsLinesAndPathsSitAtTheirOffsets) {
  const std::string sta = CartStationFile();
  ASSERT_EQ(sta.size(), 4u + 19 * 36);
  EXPECT_EQ(CartI32(sta, 0), 19);
  const size_t s5 = 4 + 4 * 36;
  EXPECT_EQ(CartU16(sta, s5), 5);
  EXPECT_EQ(CartU16(sta, s5 + 20), CoachStandPoint(1).X);
  EXPECT_EQ(CartU16(sta, s5 + 22), CoachStandPoint(1).Y);
  EXPECT_EQ(CartU16(sta, s5 + 24), CoachStandPoint(2).X);
  EXPECT_EQ(CartU16(sta, s5 + 28), CoachExitPoint(1).X);
  EXPECT_EQ(CartU16(sta, s5 + 34), CoachExitPoint(2).Y);

  const std::string root = CartRouteFile();
  ASSERT_EQ(root.size(), 4u + 6 * 572);
  EXPECT_EQ(CartI32(root, 0), 6);
  // Line 1, stop 8 (station 5 at node 34), segment 13 (map 2000 at node 33).
  EXPECT_EQ(CartU16(root, 4 + 26), 10);
  EXPECT_EQ(CartU16(root, 4 + 28 + 70), 5);
  EXPECT_EQ(CartI32(root, 4 + 30 + 70), 338);
  EXPECT_EQ(CartI32(root, 4 + 34 + 70), 343);
  EXPECT_EQ(CartI32(root, 4 + 328), 18);
  EXPECT_EQ(CartU16(root, 4 + 332 + 96), 2000);
  EXPECT_EQ(CartU16(root, 4 + 334 + 96), 330);
  EXPECT_EQ(CartU16(root, 4 + 336 + 96), 24) << "it enters at the west edge";
  // Line 6's last stop is its home port again.
  EXPECT_EQ(CartU16(root, 4 + 5 * 572 + 28 + 20), 14);

  const std::string path = CartPathFile();
  ASSERT_EQ((path.size() - 4) % 256, 0u);
  EXPECT_EQ(CartI32(path, 0), static_cast<int32_t>((path.size() - 4) / 256));
  // The first record: line 1's leg 20 (33-34) from the west edge to the
  // stop, its last point on the coach's standing point.
  EXPECT_EQ(path[4], 1);
  EXPECT_EQ(path[5], 20);
  const int n = static_cast<uint8_t>(path[7]);
  ASSERT_GE(n, 2);
  ASSERT_LE(n, 49);
  EXPECT_EQ(CartU16(path, 4 + 12), 24);
  EXPECT_EQ(CartU16(path, 4 + 7 + 5 * n), CoachStandPoint(1).X);
  EXPECT_EQ(CartU16(path, 4 + 9 + 5 * n), CoachStandPoint(1).Y);
}

}  // namespace
