#include "platform/pixel_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Every start offset within a vector register and lengths around the loop
// steps, for a colour that memset can fill and two that it cannot: exactly
// the pixels asked for take the colour, the guards on both sides keep theirs.
TEST(PixelFill, FillsExactlyTheRunAtEveryAlignmentAndLength) {
  constexpr uint16_t kGuard = 0x5A5A;
  for (uint16_t colour : {uint16_t{0}, uint16_t{0x1234}, uint16_t{0xF801}}) {
    for (size_t offset = 0; offset < 20; ++offset) {
      for (size_t n : {0, 1, 2, 7, 8, 15, 16, 17, 31, 63, 64, 65, 127, 200, 800, 1601}) {
        std::vector<uint16_t> buf(offset + n + 20, kGuard);
        plat::FillPixels16(buf.data() + offset, n, colour);
        for (size_t i = 0; i < buf.size(); ++i) {
          const bool inside = i >= offset && i < offset + n;
          ASSERT_EQ(buf[i], inside ? colour : kGuard)
              << "colour " << colour << " offset " << offset << " n " << n << " at " << i;
        }
      }
    }
  }
}

// The keyed copy against the pixel-by-pixel rule, at every alignment and
// length around the vector width, with key pixels scattered, absent and
// everywhere.
TEST(PixelFill, KeyedCopyKeepsTheDestinationUnderKeyPixelsOnly) {
  std::mt19937 rng(4);
  constexpr uint16_t kKey = 0x0F0F;
  for (int share : {0, 30, 100})
    for (size_t offset = 0; offset < 9; ++offset)
      for (size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 33, 100}) {
        std::vector<uint16_t> src(n + offset), dst(n + offset + 4), want;
        for (uint16_t& v : src)
          v = static_cast<int>(rng() % 100) < share ? kKey : static_cast<uint16_t>(rng());
        for (uint16_t& v : dst) v = static_cast<uint16_t>(rng());
        want = dst;
        for (size_t i = 0; i < n; ++i)
          if (src[offset + i] != kKey) want[offset + i] = src[offset + i];
        plat::CopyKeyedPixels16(dst.data() + offset, src.data() + offset, n, kKey);
        ASSERT_EQ(dst, want) << "share " << share << " offset " << offset << " n " << n;
      }
}

}  // namespace
