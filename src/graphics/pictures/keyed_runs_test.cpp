#include "graphics/pictures/keyed_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include "graphics/pictures/blit_path.h"

namespace {

enum class RunsFill { Random, AllKey, AllOpaque, Stripes };

// A picture with the given share of key pixels (key 0), or of one of the
// fixed kinds; rows padded to pitchPixels.
std::vector<uint16_t> RunsPicture(std::mt19937& rng, int32_t w, int32_t h, int32_t pitchPixels,
                                  RunsFill fill, int keyPercent) {
  std::vector<uint16_t> px(static_cast<size_t>(pitchPixels) * h + 8, 0x7777);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint16_t v = static_cast<uint16_t>(rng() | 1);
      if (fill == RunsFill::AllKey) v = 0;
      if (fill == RunsFill::Random && static_cast<int>(rng() % 100) < keyPercent) v = 0;
      if (fill == RunsFill::Stripes && (x / 3 + y) % 2 == 0) v = 0;
      px[static_cast<size_t>(y) * pitchPixels + x] = v;
    }
  return px;
}

// Draws rect of the picture both ways onto copies of one random destination
// and compares every destination pixel (the guards around it included).
void ExpectRunsMatchKeyedBlit(const std::vector<uint16_t>& px, int32_t w, int32_t h,
                              int32_t pitchPixels, const TRect& rect, int32_t dx, int32_t dy,
                              std::mt19937& rng) {
  TKeyedRuns runs;
  ASSERT_TRUE(runs.Encode(px.data(), w, h, pitchPixels * 2, 0));
  constexpr int32_t kDstW = 80, kDstH = 60;
  std::vector<uint16_t> plain(kDstW * kDstH);
  for (uint16_t& v : plain) v = static_cast<uint16_t>(rng());
  std::vector<uint16_t> fromRuns = plain;
  BlitKeyed565(px.data(), plain.data(), rect, dx, dy, 0, pitchPixels * 2, kDstW * 2);
  runs.Draw(fromRuns.data(), kDstW * 2, rect, dx, dy);
  for (size_t i = 0; i < plain.size(); ++i)
    ASSERT_EQ(fromRuns[i], plain[i])
        << "picture " << w << "x" << h << " rect " << rect.Left << "," << rect.Top << "-"
        << rect.Right << "," << rect.Bottom << " at " << dx << "," << dy << " pixel " << i;
}

TEST(KeyedRuns, RandomPicturesAndRectsDrawAsTheKeyedBlit) {
  std::mt19937 rng(11);
  for (blit::Path path : blit::SupportedPaths()) {
    blit::SetActivePath(path);
    for (int round = 0; round < 400; ++round) {
      const int32_t w = 1 + static_cast<int32_t>(rng() % 50),
                    h = 1 + static_cast<int32_t>(rng() % 40);
      const int32_t pitch = w + static_cast<int32_t>(rng() % 5);
      const auto fill = static_cast<RunsFill>(rng() % 4);
      const auto px = RunsPicture(rng, w, h, pitch, fill, static_cast<int>(rng() % 101));
      // A random part of the picture anywhere it fits on the destination.
      const int32_t l = static_cast<int32_t>(rng() % w), t = static_cast<int32_t>(rng() % h);
      const int32_t r = l + 1 + static_cast<int32_t>(rng() % (w - l));
      const int32_t b = t + 1 + static_cast<int32_t>(rng() % (h - t));
      const TRect rect{l, t, r, b};
      const int32_t dx = static_cast<int32_t>(rng() % (80 - rect.Width() + 1));
      const int32_t dy = static_cast<int32_t>(rng() % (60 - rect.Height() + 1));
      ExpectRunsMatchKeyedBlit(px, w, h, pitch, rect, dx, dy, rng);
    }
  }
  blit::SetActivePath(blit::BestPath());
}

// The pictures whose runs are degenerate: one pixel, nothing but key, no key
// at all, and runs of every length up to past the lengths handed to the C
// library's copy.
TEST(KeyedRuns, DegeneratePicturesDrawAsTheKeyedBlit) {
  std::mt19937 rng(5);
  struct Case {
    int32_t w, h;
    RunsFill fill;
  } cases[] = {{1, 1, RunsFill::AllOpaque},  {1, 1, RunsFill::AllKey},
               {64, 3, RunsFill::AllKey},    {64, 3, RunsFill::AllOpaque},
               {37, 5, RunsFill::AllOpaque}, {40, 7, RunsFill::Stripes},
               {1, 30, RunsFill::Random}};
  for (const Case& c : cases) {
    const auto px = RunsPicture(rng, c.w, c.h, c.w, c.fill, 50);
    ExpectRunsMatchKeyedBlit(px, c.w, c.h, c.w, TRect{0, 0, c.w, c.h}, 3, 2, rng);
  }
  for (blit::Path path : blit::SupportedPaths()) {
    blit::SetActivePath(path);
    SCOPED_TRACE(blit::PathName(path));
    for (int32_t n = 1; n <= 200; ++n) {
      // One opaque run of n pixels between key pixels, drawn whole and cut.
      std::vector<uint16_t> px(static_cast<size_t>(n) + 2 + 8, 0);
      for (int32_t i = 1; i <= n; ++i)
        px[static_cast<size_t>(i)] = static_cast<uint16_t>(i * 7 + 1);
      ExpectRunsMatchKeyedBlit(px, n + 2, 1, n + 2, TRect{0, 0, n + 2, 1}, 1, 1, rng);
      ExpectRunsMatchKeyedBlit(px, n + 2, 1, n + 2, TRect{n / 2 + 1, 0, n + 2, 1}, 0, 0, rng);
    }
  }
  blit::SetActivePath(blit::BestPath());
}

// Rows of alternating key and opaque stretches of random lengths from 1 to
// 300, the lengths where the copy changes its moves weighted up, drawn with
// random clips (either side, both, neither) onto destinations of every
// alignment and row pitch, against a per-pixel keyed copy.
TEST(KeyedRuns, LongAndShortRunsClippedAnyWayDrawAsThePerPixelCopy) {
  std::mt19937 rng(23);
  constexpr int32_t kEdges[] = {1,  2,  3,  4,  7,  8,  9,  15, 16,  17,  31,  32,  33,
                                47, 48, 63, 64, 65, 79, 80, 95, 96,  97,  127, 128, 129,
                                159, 160, 191, 192, 255, 256, 257, 299, 300};
  const auto runLength = [&]() -> int32_t {
    if (rng() % 2 == 0) return kEdges[rng() % std::size(kEdges)];
    return 1 + static_cast<int32_t>(rng() % 300);
  };
  for (blit::Path path : blit::SupportedPaths()) {
    blit::SetActivePath(path);
    SCOPED_TRACE(blit::PathName(path));
    for (int round = 0; round < 150; ++round) {
      const int32_t w = 1 + static_cast<int32_t>(rng() % 900);
      const int32_t h = 1 + static_cast<int32_t>(rng() % 6);
      std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
      for (int32_t y = 0; y < h; ++y) {
        bool opaque = rng() % 2 == 0;
        for (int32_t x = 0; x < w; opaque = !opaque) {
          const int32_t n = std::min(runLength(), w - x);
          for (int32_t i = 0; i < n; ++i, ++x)
            px[static_cast<size_t>(y) * w + x] = opaque ? static_cast<uint16_t>(rng() | 1) : 0;
        }
      }
      TKeyedRuns runs;
      ASSERT_TRUE(runs.Encode(px.data(), w, h, w * 2, 0));
      int32_t l = 0, r = w;
      const uint32_t clip = rng() % 4;
      if (clip & 1) l = static_cast<int32_t>(rng() % w);
      if (clip & 2) r = l + 1 + static_cast<int32_t>(rng() % (w - l));
      const int32_t t = static_cast<int32_t>(rng() % h);
      const int32_t b = t + 1 + static_cast<int32_t>(rng() % (h - t));
      const TRect rect{l, t, r, b};
      // The destination starts at any pixel of a 64-byte line and its rows
      // may be an odd number of pixels apart.
      const int32_t dstPitch = rect.Width() + 8 + static_cast<int32_t>(rng() % 4);
      const int32_t dstRows = rect.Height() + 2;
      const size_t shift = rng() % 32;
      std::vector<uint16_t> expected(static_cast<size_t>(dstPitch) * dstRows + 32);
      for (uint16_t& v : expected) v = static_cast<uint16_t>(rng());
      std::vector<uint16_t> drawn = expected;
      const int32_t dx = static_cast<int32_t>(rng() % 9), dy = 1;
      for (int32_t y = t; y < b; ++y)
        for (int32_t x = l; x < r; ++x) {
          const uint16_t v = px[static_cast<size_t>(y) * w + x];
          if (v != 0)
            expected[shift + static_cast<size_t>(dy + y - t) * dstPitch + (dx + x - l)] = v;
        }
      runs.Draw(drawn.data() + shift, dstPitch * 2, rect, dx, dy);
      for (size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(drawn[i], expected[i])
            << "picture " << w << "x" << h << " rect " << l << "," << t << "-" << r << "," << b
            << " destination pixel " << i;
    }
  }
  blit::SetActivePath(blit::BestPath());
}

TEST(KeyedRuns, RefusesWhatItCannotHold) {
  TKeyedRuns runs;
  std::vector<uint16_t> px(8, 1);
  EXPECT_FALSE(runs.Encode(px.data(), 0, 1, 2, 0));
  EXPECT_FALSE(runs.Encode(nullptr, 1, 1, 2, 0));
  EXPECT_TRUE(runs.Empty());
  ASSERT_TRUE(runs.Encode(px.data(), 2, 2, 4, 0));
  EXPECT_EQ(runs.Width(), 2);
  runs.Clear();
  EXPECT_TRUE(runs.Empty());
}

}  // namespace
