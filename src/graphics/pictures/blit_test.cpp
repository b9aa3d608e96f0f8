#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "graphics/pictures/blit_path.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"

namespace {

constexpr uint16_t C565(int r, int g, int b) {
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// Restores the fastest path after a test switched paths.
struct PathGuard {
  ~PathGuard() { blit::SetActivePath(blit::BestPath()); }
};

// One source pixel over one destination pixel through a 1x1 blit.
using OnePixel = std::function<void(const uint16_t* s, uint16_t* d)>;
uint16_t Apply(const OnePixel& blit, uint16_t s, uint16_t d) {
  // A row of 20 identical pixels, so that every path's wide groups run too.
  std::vector<uint16_t> src(20, s), dst(20, d);
  blit(src.data(), dst.data());
  for (uint16_t v : dst) EXPECT_EQ(v, dst[0]);
  return dst[0];
}

const TRect kRow{0, 0, 20, 1};

struct FormulaCase {
  std::string name;
  OnePixel blit;
  uint16_t s, d, expected;
};

std::vector<FormulaCase> FormulaCases() {
  auto keyed = [](uint16_t key) {
    return [key](const uint16_t* s, uint16_t* d) { BlitKeyed565(s, d, kRow, 0, 0, key, 40, 40); };
  };
  auto keyed555 = [](uint16_t key) {
    return
        [key](const uint16_t* s, uint16_t* d) { BlitKeyed565To555(s, d, kRow, 0, 0, key, 40, 40); };
  };
  auto bright = [](uint16_t k) {
    return
        [k](const uint16_t* s, uint16_t* d) { BlitBrightened565(s, d, kRow, 0, 0, 0, k, 40, 40); };
  };
  auto scaled = [](uint16_t f) {
    return [f](const uint16_t* s, uint16_t* d) { BlitScaled565(s, d, kRow, 0, 0, f, 0, 40, 40); };
  };
  auto alpha = [](uint16_t a) {
    return [a](const uint16_t* s, uint16_t* d) { BlitAlpha565(s, d, kRow, 0, 0, a, 0, 40, 40); };
  };
  auto add = [](uint16_t key) {
    return
        [key](const uint16_t* s, uint16_t* d) { BlitAdditive565(s, d, kRow, 0, 0, key, 40, 40); };
  };
  auto max16 = [](const uint16_t* s, uint16_t* d) { BlitMax16(s, d, kRow, 0, 0, 40, 40); };
  auto maxd = [](const uint16_t* s, uint16_t* d) { BlitMaxDoubled16(s, d, kRow, 0, 0, 40, 40); };
  const uint16_t a = C565(10, 20, 5), b = C565(25, 50, 30), small = C565(1, 2, 3);
  return {
      {"keyed draws", keyed(0), 0x1234, 0x4321, 0x1234},
      {"keyed skips key", keyed(0x1234), 0x1234, 0x4321, 0x4321},
      {"555 of white", keyed555(0), 0xFFFF, 0, 0x7FFF},
      {"555 of green", keyed555(0), 0x07E0, 0, 0x03E0},
      {"555 key ignores low green bit", keyed555(0), 0x0020, 0x1111, 0x1111},
      {"brighten saturates", bright(b), a, 0, 0xFFFF},
      {"brighten adds", bright(small), a, 0, C565(11, 22, 8)},
      {"brighten skips key 0", bright(small), 0, 0x5555, 0x5555},
      {"scale 64 copies", scaled(64), a, 0, a},
      {"scale 256 limits", scaled(256), a, 0, C565(31, 63, 20)},
      {"scale 300 is 256", scaled(300), a, 0, C565(31, 63, 20)},
      {"scale 32 halves", scaled(32), a, 0, C565(5, 10, 2)},
      {"alpha 128 red", alpha(128), C565(31, 0, 0), 0, C565(15, 0, 0)},
      {"alpha 300 is 256", alpha(300), a, 0x1234, a},
      {"alpha 256 replaces", alpha(256), a, b, a},
      {"alpha 0 keeps", alpha(0), a, b, b},
      {"alpha 64 of white", alpha(64), 0xFFFF, 0, C565(7, 15, 7)},
      {"alpha skips black", alpha(128), 0, b, b},
      {"additive white", add(0), 0xFFFF, 0x1234, 0xFFFF},
      {"additive sums", add(0), small, a, C565(11, 22, 8)},
      {"additive saturates", add(0), a, b, 0xFFFF},
      {"max keeps 0x7FFF", max16, 0x1234, 0x7FFF, 0x7FFF},
      {"max over negative", max16, 0, 0x8000, 0},
      {"max takes larger", max16, 5, 3, 5},
      {"max doubled wraps negative", maxd, 0x4000, 0, 0},
      {"max doubled doubles", maxd, 100, 150, 200},
  };
}

TEST(Blit, FormulasOnEveryPath) {
  PathGuard guard;
  for (blit::Path path : blit::SupportedPaths()) {
    blit::SetActivePath(path);
    for (const FormulaCase& c : FormulaCases())
      EXPECT_EQ(Apply(c.blit, c.s, c.d), c.expected) << c.name << " on " << blit::PathName(path);
  }
}

TEST(Blit, AlphaStaysBetweenSourceAndDestination) {
  PathGuard guard;
  for (blit::Path path : blit::SupportedPaths()) {
    blit::SetActivePath(path);
    for (int a = 0; a <= 256; a += 17)
      for (int sv : {1, 17, 31})
        for (int dv : {0, 9, 31}) {
          const uint16_t s = C565(sv, 0, 0), d = C565(dv, 2 * dv, dv);
          const uint16_t r = Apply(
              [a](const uint16_t* sp, uint16_t* dp) {
                BlitAlpha565(sp, dp, kRow, 0, 0, static_cast<uint16_t>(a), 0, 40, 40);
              },
              s, d);
          const int red = r >> 11, green = (r >> 5) & 63;
          EXPECT_GE(red, std::min(sv, dv));
          EXPECT_LE(red, std::max(sv, dv));
          EXPECT_LE(green, 2 * dv);  // source green is 0
        }
  }
}

TEST(Blit, KeyedRowOfFiveLeavesTheSixth) {
  const std::vector<uint16_t> src = {1, 2, 3, 4, 5, 6};
  std::vector<uint16_t> dst(6, 0xAAAA);
  BlitKeyed565(src.data(), dst.data(), TRect{0, 0, 5, 1}, 0, 0, 0, 12, 12);
  EXPECT_EQ(dst, (std::vector<uint16_t>{1, 2, 3, 4, 5, 0xAAAA}));
}

TEST(Blit, CheckerPhases) {
  const std::vector<uint16_t> src = {1, 2, 3, 4};
  for (int phase : {0, 1, 2, 3}) {
    std::vector<uint16_t> dst(4, 9);
    BlitChecker565(src.data(), dst.data(), TRect{0, 0, 2, 2}, 0, 0, 0, 4, 4, phase);
    if (phase % 2 == 0)
      EXPECT_EQ(dst, (std::vector<uint16_t>{1, 9, 9, 4})) << phase;
    else
      EXPECT_EQ(dst, (std::vector<uint16_t>{9, 2, 3, 9})) << phase;
  }
  std::vector<uint16_t> dst(4, 9);
  BlitCheckerBrightened565(src.data(), dst.data(), TRect{0, 0, 2, 2}, 0, 0, 4, C565(0, 0, 1), 4, 4,
                           0);
  EXPECT_EQ(dst, (std::vector<uint16_t>{2, 9, 9, 9}));  // the key 4 is skipped
}

TEST(Blit, FillStripesPattern) {
  std::vector<uint16_t> map(3 * kFrameRowPixels, 1);
  FillStripes16(map.data(), 64, 2);
  EXPECT_EQ(std::vector<uint16_t>(map.begin(), map.begin() + 8),
            (std::vector<uint16_t>{64, 32, 32, 0, 64, 32, 32, 0}));
  EXPECT_EQ(std::vector<uint16_t>(map.begin() + 800, map.begin() + 806),
            (std::vector<uint16_t>{0, 64, 32, 32, 0, 64}));
  EXPECT_EQ(map[799], 0);
  EXPECT_EQ(map[1600], 1);  // the third row was not asked for
  // A whole light map, past the first four rows: every pixel by its row
  // and column, and the row after the last untouched.
  std::vector<uint16_t> whole((kFrameHeight + 1) * kFrameRowPixels, 1);
  FillStripes16(whole.data(), 40, kFrameHeight);
  const uint16_t pattern[4] = {40, 20, 20, 0};
  int wrong = 0;
  for (int i = 0; i < kFrameHeight; ++i)
    for (int c = 0; c < kFrameRowPixels; ++c)
      wrong += whole[i * kFrameRowPixels + c] != pattern[((c - i) % 4 + 4) % 4];
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(whole[kFrameHeight * kFrameRowPixels], 1);
  FillRows565(map.data(), 0x1234, 1);
  EXPECT_EQ(map[0], 0x1234);
  EXPECT_EQ(map[799], 0x1234);
  EXPECT_EQ(map[800], 0);
}

// Composes one row of 800 pixels of s under light l and tint t.
uint16_t ComposeOne(uint16_t s, uint16_t l, uint16_t t, bool rgb555) {
  std::vector<uint16_t> src(kFrameRowPixels, s), light(kFrameRowPixels, l),
      dst(kFrameRowPixels + 8, 0xEEEE);
  if (rgb555)
    ComposeLight555(src.data(), dst.data(), light.data(), t, 1, 1600);
  else
    ComposeLight565(src.data(), dst.data(), light.data(), t, 1, 1600);
  for (int i = 0; i < kFrameRowPixels; ++i) EXPECT_EQ(dst[i], dst[0]);
  EXPECT_EQ(dst[kFrameRowPixels], 0xEEEE);
  return dst[0];
}

TEST(Blit, ComposeLightFormulas) {
  PathGuard guard;
  const uint16_t a = C565(10, 20, 5);
  for (blit::Path path : blit::SupportedPaths()) {
    blit::SetActivePath(path);
    SCOPED_TRACE(blit::PathName(path));
    EXPECT_EQ(ComposeOne(a, 64, 0, false), a);
    EXPECT_EQ(ComposeOne(0xFFFF, 0, 0x0841, false), 0x0841);
    EXPECT_EQ(ComposeOne(a, 128, 0, false), C565(20, 40, 10));
    EXPECT_EQ(ComposeOne(C565(20, 40, 20), 128, 0, false), 0xFFFF);
    EXPECT_EQ(ComposeOne(a, 32, C565(1, 1, 1), false), C565(6, 11, 3));
    EXPECT_EQ(ComposeOne(a, 1000, 0, false), ComposeOne(a, 256, 0, false));
    // RGB555: green keeps its top five bits.
    EXPECT_EQ(ComposeOne(0x07E0, 64, 0, true), 0x03E0);
    EXPECT_EQ(ComposeOne(0xFFFF, 64, 0, true), 0x7FFF);
    EXPECT_EQ(ComposeOne(0, 0, 0x0841, true), 0x0421);
    EXPECT_EQ(ComposeOne(a, 64, 0, true), static_cast<uint16_t>((10 << 10) | (10 << 5) | 5));
  }
}

TEST(Blit, ComposeUsesPitch) {
  std::vector<uint16_t> src(2 * kFrameRowPixels, 0x1234), light(2 * kFrameRowPixels, 64);
  std::vector<uint16_t> dst(2 * 816, 0xBEEF);
  ComposeLight565(src.data(), dst.data(), light.data(), 0, 2, 816 * 2);
  EXPECT_EQ(dst[799], 0x1234);
  EXPECT_EQ(dst[800], 0xBEEF);  // the row's padding is left alone
  EXPECT_EQ(dst[816], 0x1234);
}

// Every vector path against the plain loop, on rectangles of every width
// from 1 to 40 at odd places inside larger buffers: same pixels, and nothing
// outside the rectangle touched.
TEST(Blit, VectorPathsMatchScalar) {
  PathGuard guard;
  constexpr int W = 64, H = 6, Pitch = W * 2;
  std::mt19937 rng(7);
  std::vector<uint16_t> src(W * H), dst0(W * H);
  for (auto& v : src) v = static_cast<uint16_t>(rng() % 4 == 0 ? 0 : rng());
  for (auto& v : dst0) v = static_cast<uint16_t>(rng());
  src[3] = src[4] = src[5] = 0x7FFF;  // some doubled light values
  using Blit = std::function<void(uint16_t*, const TRect&, int, int)>;
  const uint16_t* s = src.data();
  const std::vector<std::pair<std::string, Blit>> blits = {
      {"keyed", [&](uint16_t* d, const TRect& r, int x,
                    int y) { BlitKeyed565(s, d, r, x, y, 0, Pitch, Pitch); }},
      {"keyed555", [&](uint16_t* d, const TRect& r, int x,
                       int y) { BlitKeyed565To555(s, d, r, x, y, 0, Pitch, Pitch); }},
      {"bright", [&](uint16_t* d, const TRect& r, int x,
                     int y) { BlitBrightened565(s, d, r, x, y, 0, 0x18E3, Pitch, Pitch); }},
      {"scaled", [&](uint16_t* d, const TRect& r, int x,
                     int y) { BlitScaled565(s, d, r, x, y, 97, 0, Pitch, Pitch); }},
      {"alpha", [&](uint16_t* d, const TRect& r, int x,
                    int y) { BlitAlpha565(s, d, r, x, y, 77, 0, Pitch, Pitch); }},
      {"additive", [&](uint16_t* d, const TRect& r, int x,
                       int y) { BlitAdditive565(s, d, r, x, y, 0, Pitch, Pitch); }},
      {"max",
       [&](uint16_t* d, const TRect& r, int x, int y) { BlitMax16(s, d, r, x, y, Pitch, Pitch); }},
      {"maxdoubled", [&](uint16_t* d, const TRect& r, int x,
                         int y) { BlitMaxDoubled16(s, d, r, x, y, Pitch, Pitch); }},
  };
  for (const auto& [name, fn] : blits) {
    for (int width = 1; width <= 40; ++width) {
      const TRect rect{3, 1, 3 + width, 4};
      blit::SetActivePath(blit::Path::Scalar);
      std::vector<uint16_t> expected = dst0;
      fn(expected.data(), rect, 5, 2);
      // Outside the destination rectangle nothing changed.
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          if (y < 2 || y >= 5 || x < 5 || x >= 5 + width) {
            ASSERT_EQ(expected[y * W + x], dst0[y * W + x]) << name << " width " << width;
          }
      for (blit::Path path : blit::SupportedPaths()) {
        blit::SetActivePath(path);
        std::vector<uint16_t> got = dst0;
        fn(got.data(), rect, 5, 2);
        ASSERT_EQ(got, expected) << name << " width " << width << " on " << blit::PathName(path);
      }
    }
  }
}

// The plain copy, whole rows of tight pictures (copied as one block) and
// the rest: every pixel of the rectangle lands, none beside it.
TEST(Blit, CopyOfWholeRowsAndOfParts) {
  struct Case {
    const char* what;
    int32_t w, srcPitch, dstPitch, left, top, right, bottom, dstX, dstY;
  };
  for (const Case& c : {
           Case{"whole rows, tight", 8, 16, 16, 0, 1, 8, 5, 0, 2},
           Case{"whole rows of a wider source", 8, 20, 16, 0, 0, 8, 4, 0, 0},
           Case{"part of each row", 8, 16, 16, 2, 1, 6, 5, 1, 0},
       }) {
    SCOPED_TRACE(c.what);
    std::vector<uint16_t> src(static_cast<size_t>(c.srcPitch / 2) * 8),
        dst(static_cast<size_t>(c.dstPitch / 2) * 8, 0xBEEF);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i + 1);
    BlitCopy565(src.data(), dst.data(), TRect{c.left, c.top, c.right, c.bottom}, c.dstX, c.dstY,
                c.srcPitch, c.dstPitch);
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < c.dstPitch / 2; ++x) {
        const int32_t sx = x - c.dstX + c.left, sy = y - c.dstY + c.top;
        const bool inside = sx >= c.left && sx < c.right && sy >= c.top && sy < c.bottom;
        const uint16_t want =
            inside ? src[static_cast<size_t>(sy * (c.srcPitch / 2) + sx)] : uint16_t{0xBEEF};
        ASSERT_EQ(dst[static_cast<size_t>(y * (c.dstPitch / 2) + x)], want) << x << "," << y;
      }
  }
  // A picture moved down a row onto itself overlaps: it is copied row by
  // row as before (a single copy of overlapping bytes would be undefined),
  // so its last row is its first.
  std::vector<uint16_t> px(8 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint16_t>(i);
  BlitCopy565(px.data(), px.data(), TRect{0, 0, 8, 3}, 0, 1, 16, 16);
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(px[static_cast<size_t>(24 + x)], x) << x;
}

TEST(Blit, EmptyRectDoesNothing) {
  std::vector<uint16_t> src(4, 1), dst(4, 2);
  BlitKeyed565(src.data(), dst.data(), TRect{1, 1, 1, 2}, 0, 0, 0, 4, 4);
  BlitAlpha565(src.data(), dst.data(), TRect{0, 1, 2, 1}, 0, 0, 128, 0, 4, 4);
  EXPECT_EQ(dst, std::vector<uint16_t>(4, 2));
}

}  // namespace
