#include "net/wire_scramble.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/tables/wire_tables.h"
#include "net/wire_constants.h"
#include "tests/support/bytes.h"

using namespace wire;

namespace {
using testsupport::B;
}  // namespace

TEST(WireScramble, RoundTripEveryVariantAndLength) {
  for (int variant = 0; variant <= 6; ++variant)
    for (size_t m = 1; m <= 300; ++m) {
      std::string s(m, '\0');
      for (size_t i = 0; i < m; ++i) s[i] = static_cast<char>((i * 73 + m * 11 + variant) & 0xFF);
      std::string t = s;
      ScrambleString(t, variant);
      if (m >= 2) {
        EXPECT_NE(t, s) << variant << " " << m;
      }
      DescrambleString(t, variant);
      ASSERT_EQ(t, s) << "variant " << variant << " length " << m;
    }
}

// Hand-worked results of the variant rules on small frames.
TEST(WireScramble, FixedFrames) {
  struct Case {
    int variant;
    std::string in, out;
  } cases[] = {
      // Byte 2 is written 0x2 before ^: clang reads a decimal "2 ^ n" as a
      // mistaken power.
      {0, B({1}), B({1 ^ K1})},
      {0, B({1, 2}), B({1 ^ K1, 0x2 ^ K2})},
      {0, B({1, 2, 3, 4}), B({1 ^ 3, 0x2 ^ 4, 3 ^ K1, 4 ^ K2})},
      {1, B({1, 2}), B({1 ^ K1, 0x2 ^ K2})},
      {1, B({1, 2, 3, 4, 5}), B({1 ^ 4, 0x2 ^ 5, 3 ^ K1, 4 ^ K2, 5 ^ K3})},
      {2, B({9}), B({9 ^ K1})},
      {2, B({1, 2, 3, 4, 5}), B({1 ^ 2, 0x2 ^ K1, 3 ^ 4, 4 ^ K2, 5 ^ K3})},
      {3, B({1, 2, 3, 4, 5, 6}), B({1 ^ 2, 0x2 ^ 3, 3 ^ 4, 4 ^ K1, 5 ^ K1, 6 ^ K2})},
      {3, B({1, 2}), B({1 ^ K1, 0x2 ^ K2})},
      {4, B({1, 2, 3, 4}), B({1 ^ K2, 0x2 ^ 1, 3 ^ 2, 4 ^ K1})},
      {5, B({1, 2, 3, 4, 5, 6}),
       // group: b1^=b3 (2), b2^=b4 (6), b3^=b2 (3^6=5), b4^=K1
       B({1 ^ 3, 0x2 ^ 4, 3 ^ (0x2 ^ 4), 4 ^ K1, 5 ^ K1, 6 ^ K2})},
      {6, B({1, 2, 3}), B({1 ^ K2, 0x2 ^ K3, 3 ^ K2})},
      {6, B({1, 2, 3, 4}),
       // b1^=b4 (5), b2^=b3 (1), b3^=b1 (3^5=6), b4^=b2 (4^1=5)
       B({5, 1, 6, 5})},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    ScrambleString(s, c.variant);
    EXPECT_EQ(s, c.out) << "variant " << c.variant << " length " << c.in.size();
  }
}

TEST(WireTables, Shapes) {
  std::set<uint32_t> seen(WireCodePermutation.begin(), WireCodePermutation.end());
  EXPECT_EQ(seen.size(), 255u);
  EXPECT_EQ(*seen.begin(), 1u);
  EXPECT_EQ(*seen.rbegin(), 255u);
  for (int row = 0; row < kWireHeaderRows; ++row)
    for (int col = 0; col < kWireHeaderColumns; ++col) {
      const size_t i = static_cast<size_t>(row * kWireHeaderColumns + col);
      const size_t len = WireHeaderTableA[i].size();
      EXPECT_EQ(len, WireHeaderTableB[i].size());
      if (col == 0) {
        EXPECT_EQ(len, 2u);
      } else {
        EXPECT_TRUE(len >= 3 && len <= 6) << row << "," << col;
      }
      EXPECT_NE(WireHeaderTableA[i][0], WireHeaderTableB[i][0]);
    }
}

TEST(WireConstants, HandshakeCodeSavesTheGeneratorAndReachesEveryCode) {
  RandSeed = 777;
  const uint8_t c = HandshakeCode(0x1234);
  EXPECT_EQ(RandSeed, 777u);
  // The draw by hand: seed * 134775813 + 1, high half of seed * bound.
  const uint32_t s = 0x1234u * 134775813u + 1u;
  EXPECT_EQ(c, static_cast<uint8_t>((uint64_t{s} * kHandshakeCodeBound) >> 32));
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(HandshakeCode(FindHandshakeSeed(static_cast<uint8_t>(code), 0)), code);
}

TEST(WireConstants, KeyScheduleRanges) {
  TWireKeySchedule k;
  EXPECT_EQ(k.HeaderRow(), 0);
  EXPECT_EQ(k.HeaderColumn(), 0);
  EXPECT_EQ(k.Variant(), 0);
  std::set<int> variants;
  for (uint32_t seed = 0; seed < 500; ++seed) {
    k.Seed(seed);
    EXPECT_LT(k.HeaderRow(), 10);
    EXPECT_LT(k.HeaderColumn(), 110);
    variants.insert(k.Variant());
  }
  EXPECT_EQ(variants.size(), 7u);
  TWireKeySchedule a, b;
  a.Seed(B({1, 2, 3, 4}));
  b.Seed(0x04030201u);
  EXPECT_EQ(a.Variant(), b.Variant());
  EXPECT_EQ(a.KeyByte(11), b.KeyByte(11));
  EXPECT_EQ(a.KeyByte(12), 0);
}
