#include "graphics/sprites/expanded_runs.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graphics/pictures/hover_state.h"
#include "graphics/sprites/dravmem8bit.h"
#include "graphics/sprites/dye_tables.h"
#include "graphics/sprites/sprite_types.h"

namespace {

constexpr int32_t kRunsTargetW = 80, kRunsTargetH = 60;

struct RunsFrame {
  int32_t w, h;
  std::vector<uint8_t> indices;
};

// A frame with a transparent surround and holes, and palette indices that
// the palette may map to black (drawn as key as well).
RunsFrame RandomRunsFrame(std::mt19937& rng) {
  RunsFrame f{1 + static_cast<int32_t>(rng() % 40), 1 + static_cast<int32_t>(rng() % 40), {}};
  const int holes = static_cast<int>(rng() % 60);
  for (int32_t y = 0; y < f.h; ++y)
    for (int32_t x = 0; x < f.w; ++x) {
      const bool edge = x < static_cast<int32_t>(rng() % 4) || y < static_cast<int32_t>(rng() % 3);
      f.indices.push_back(edge || static_cast<int>(rng() % 100) < holes
                              ? 0
                              : static_cast<uint8_t>(1 + rng() % 255));
    }
  return f;
}

class ExpandedRunsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildDyeTables(); }
  void SetUp() override {
    std::mt19937 rng(17);
    for (int i = 0; i < 256; ++i)
      palette[i] = i == 0 || i % 37 == 0 ? 0 : static_cast<uint16_t>(rng() | 1);
    cached.SetCapacity(64, 64);
    plain.SetCapacity(64, 64);
  }
  void TearDown() override {
    SpriteHitX = SpriteHitY = 0;
    qel_HoverState.FHoveredControl = nullptr;
  }

  // Draws the frame through the runs and the old way (expand, then the keyed
  // draw with its hit test) onto copies of one background, and compares
  // every pixel and the hovered control.
  void ExpectSameAsExpanding(uint64_t serial, int32_t index, const RunsFrame& f, bool small,
                             int32_t x, int32_t y, int32_t checker, int32_t dye, int32_t hitX,
                             int32_t hitY) {
    Tqel_PlainPic a(kRunsTargetW, kRunsTargetH), b(kRunsTargetW, kRunsTargetH);
    for (int32_t i = 0; i < kRunsTargetW * kRunsTargetH; ++i)
      a.FPixels[i] = b.FPixels[i] = static_cast<uint16_t>(i * 31 + 7);
    int owner = 0;
    SpriteHitX = hitX;
    SpriteHitY = hitY;
    qel_HoverState.FHoveredControl = nullptr;
    const bool drewA = cached.DrawFrame(serial, index, small, x, y, checker, f.w, f.h,
                                        f.indices.data(), palette, dye, &owner, a);
    const void* hoverA = qel_HoverState.FHoveredControl;
    qel_HoverState.FHoveredControl = nullptr;
    const bool expanded =
        small ? plain.ExpandFrameSmall(x, y, checker, f.w, f.h, f.indices.data(), palette, dye)
              : plain.ExpandFrame(x, y, checker, f.w, f.h, f.indices.data(), palette, dye);
    if (expanded) plain.DrawTo(x, y, &owner, Keying::On, b);
    const std::string what = std::to_string(f.w) + "x" + std::to_string(f.h) + " at " +
                             std::to_string(x) + "," + std::to_string(y) + " dye " +
                             std::to_string(dye) + " checker " + std::to_string(checker) +
                             (small ? " small" : " full");
    ASSERT_EQ(drewA, expanded) << what;
    for (int32_t i = 0; i < kRunsTargetW * kRunsTargetH; ++i)
      ASSERT_EQ(a.FPixels[i], b.FPixels[i]) << what << " pixel " << i;
    EXPECT_EQ(hoverA, qel_HoverState.FHoveredControl) << what << " hit " << hitX << "," << hitY;
  }

  Tdravmem8bit cached, plain;
  uint16_t palette[256];
};

// Random frames, dyes (checker ones among them), sizes and places, clipped
// on every side: the first draw (expanded and stored) and the second (from
// the runs) both match expanding every time, pixels and hit test alike.
TEST_F(ExpandedRunsTest, DrawsWhatExpandingDraws) {
  std::mt19937 rng(23);
  const int32_t dyes[] = {0, 4, 12, 20, 23, 33, 40};
  for (int round = 0; round < 300; ++round) {
    const RunsFrame f = RandomRunsFrame(rng);
    const uint64_t serial = NextSpriteSerial();
    const bool small = rng() % 2 == 1;
    const int32_t dye = dyes[rng() % std::size(dyes)];
    const int32_t checker = static_cast<int32_t>(rng() % 2);
    for (int draw = 0; draw < 3; ++draw) {
      const int32_t x = static_cast<int32_t>(rng() % (kRunsTargetW + 60)) - 40;
      const int32_t y = static_cast<int32_t>(rng() % (kRunsTargetH + 60)) - 40;
      const int32_t hitX = x + static_cast<int32_t>(rng() % (f.w + 4)) - 2;
      const int32_t hitY = y + static_cast<int32_t>(rng() % (f.h + 4)) - 2;
      ExpectSameAsExpanding(serial, 0, f, small, x, y, checker, dye, hitX, hitY);
    }
  }
  EXPECT_GT(cached.Runs.Count(), 0u);
}

TEST_F(ExpandedRunsTest, ASlotFilledAgainIsNeverDrawnFromTheOldRuns) {
  std::mt19937 rng(29);
  RunsFrame first = RandomRunsFrame(rng);
  ExpectSameAsExpanding(NextSpriteSerial(), 2, first, false, 5, 6, 0, 0, 0, 0);
  // The same place, frame index and palette, other pixels under a new
  // serial (what a reload of the slot gives).
  for (uint8_t& i : first.indices) i = i ? static_cast<uint8_t>(i % 200 + 3) : 1;
  ExpectSameAsExpanding(NextSpriteSerial(), 2, first, false, 5, 6, 0, 0, 0, 0);
  EXPECT_EQ(cached.Runs.Count(), 2u);
}

// Frames of slots never filled from an archive (serial 0) and frames that do
// not fit the expander are drawn, or refused, as before and never kept.
TEST_F(ExpandedRunsTest, SerialZeroAndRefusedFramesAreNotKept) {
  std::mt19937 rng(31);
  const RunsFrame f = RandomRunsFrame(rng);
  ExpectSameAsExpanding(0, 0, f, false, 3, 3, 0, 4, 4, 4);
  ExpectSameAsExpanding(NextSpriteSerial(), 0, f, false, 3, 3, 0, 41, 4, 4);
  ExpectSameAsExpanding(NextSpriteSerial(), 0, f, false, 3, 3, 2, 0, 4, 4);
  const RunsFrame big{65, 65, std::vector<uint8_t>(65 * 65, 9)};
  ExpectSameAsExpanding(NextSpriteSerial(), 0, big, false, 0, 0, 0, 0, 1, 1);
  // One pixel at three quarters is nothing.
  const RunsFrame dot{1, 1, {7}};
  ExpectSameAsExpanding(NextSpriteSerial(), 0, dot, true, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(cached.Runs.Count(), 0u);
}

TEST(ExpandedRunsCache, KeepsToItsBudgetLettingTheLeastRecentlyUsedGo) {
  std::vector<uint16_t> px(32 * 32, 0x1234);
  TKeyedRuns one;
  ASSERT_TRUE(one.Encode(px.data(), 32, 32, 64, 0));
  const size_t entry = one.Bytes();
  TExpandedRunsCache cache(entry * 8);
  const auto key = [](int32_t frame) { return ExpandedFrameKey{7, frame, nullptr, 0, false, 0}; };
  for (int32_t i = 0; i < 8; ++i) ASSERT_NE(cache.Store(key(i), px.data(), 32, 32), nullptr);
  EXPECT_EQ(cache.Count(), 8u);
  // Frame 0 is drawn again: frames 1.. are older now and go first.
  ASSERT_NE(cache.Find(key(0)), nullptr);
  ASSERT_NE(cache.Store(key(8), px.data(), 32, 32), nullptr);
  EXPECT_LE(cache.Bytes(), entry * 8);
  EXPECT_NE(cache.Find(key(0)), nullptr);
  EXPECT_NE(cache.Find(key(8)), nullptr);
  EXPECT_EQ(cache.Find(key(1)), nullptr);
  EXPECT_LT(cache.Count(), 8u);
  // Storing a key again replaces its entry; what cannot be encoded or is
  // larger than the whole budget is not kept.
  const size_t before = cache.Count();
  const TKeyedRuns* again = cache.Store(key(8), px.data(), 32, 32);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(cache.Count(), before);
  // Found just before it was replaced: the new entry answers.
  EXPECT_EQ(cache.Find(key(8)), again);
  EXPECT_EQ(cache.Store(key(20), px.data(), 0, 32), nullptr);
  TExpandedRunsCache tiny(entry / 2);
  EXPECT_EQ(tiny.Store(key(0), px.data(), 32, 32), nullptr);
  EXPECT_EQ(tiny.Count(), 0u);
  cache.Clear();
  EXPECT_EQ(cache.Bytes(), 0u);
  EXPECT_EQ(cache.Find(key(0)), nullptr);
}

}  // namespace
