// Creature frame limits and the single-frame creature draws, on the pixels
// of a small frame picture.
#include "graphics/sprites/creature_frames.h"

#include "graphics/sprites/figure_test_fixture.h"
#include "graphics/pictures/hover_state.h"

namespace {

using figuretest::FigureFixture;
using figuretest::FindTag;
using figuretest::Found;

TEST(CreatureFrameLimits, CountsBySpriteAndAction) {
  struct Case {
    int32_t sprite, action, count;
  } cases[] = {
      {10001, 3, 20},
      {10415, 3, 20},
      {10416, 3, 8},
      {10001, 1, 8},
      {10674, 3, 11},
      {10675, 3, 13},
      {10677, 3, 14},
      {20714, 3, 17},
      {41051, 3, 10},
      {44050, 3, 10},
      {44092, 3, 19},
      {44094, 3, 12},
      {44096, 3, 15},
      {20712, 1, 12},
      {20712, 2, 8},
      {44092, 1, 10},
      {44093, 1, 8},
      {44093, 2, 10},
      {41292, 4, 10},
      {9999, 3, 8},
      // The longer animations of the second group.
      {10680, 3, 11},
      {10681, 3, 15},
      {10684, 3, 14},
      {10686, 3, 12},
      {10687, 3, 10},
      {10693, 3, 9},
      {10695, 3, 13},
      {10689, 3, 8},
      {10740, 3, 8},
      {10681, 1, 12},
      {10696, 1, 10},
      {10680, 2, 10},
      {10696, 2, 15},
      {10682, 2, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CreatureFrameCount(c.sprite, c.action), c.count) << c.sprite << " " << c.action;
  EXPECT_EQ(LimitCreatureFrame(10001, 3, 33), 13);
  EXPECT_EQ(LimitCreatureFrame(10681, 3, 33), 3);
  EXPECT_EQ(ThreeQuartersOf(-5), -3);
}

class CreatureFrameTest : public FigureFixture {
 protected:
  Tqel_PlainPic pic_{320, 240};
  void Clear() {
    for (int i = 0; i < 320 * 240; ++i) pic_.FPixels[i] = 0;
  }
  void SetUp() override {
    FigureFixture::SetUp();
    Clear();
  }
};

TEST_F(CreatureFrameTest, FrameCounterAndFallBacks) {
  Creature(10001, 3, 0x11, {.perDirection = 20});
  Creature(10001, 1, 0x12);
  Creature(10001, 2, 0x13);
  Creature(10014, 1, 0x14);  // list A, but no attack entry
  Tmainrole& m = Role();
  struct Case {
    int32_t sprite, action, frame;
    uint16_t tag;
    int expectFrame;
  } cases[] = {
      {10001, 3, 33, 0x11, 13},  // 33 mod 20
      {10001, 1, 33, 0x12, 1},   // 33 mod 8
      {10001, 2, 13, 0x13, 5},   // not halved here
      {10014, 3, 13, 0x14, 5},   // falls back to action 1, frame mod 8
      {10001, 4, 13, 0x12, 5},   // no entry for 4: action 1
  };
  for (const Case& c : cases) {
    Clear();
    m.DrawCreatureFrame(100, 100, nullptr, c.sprite, c.action, 3, c.frame, pic_, 0, 0);
    const Found f = FindTag(pic_, c.tag);
    EXPECT_EQ(f.count, 16) << c.sprite << "/" << c.action;
    EXPECT_EQ(f.frame, c.expectFrame) << c.sprite << "/" << c.action;
    EXPECT_EQ(f.direction, 3);
    EXPECT_EQ(f.left, 100);
    EXPECT_EQ(f.top, 100);
  }
  // No entry for the action, action 1 or action 2: nothing at all.
  Clear();
  m.DrawCreatureFrame(100, 100, nullptr, 10002, 3, 3, 0, pic_, 0, 0);
  m.DrawCreatureFrameSmall(100, 100, nullptr, 10002, 3, 3, 0, pic_, 0, 0);
  for (int i = 0; i < 320 * 240; ++i) ASSERT_EQ(pic_.FPixels[i], 0);
}

TEST_F(CreatureFrameTest, PlacementAndCorrections) {
  Creature(10677, 1, 0x21);
  Creature(10002, 1, 0x22, {.offsetX = -8, .offsetY = -21});
  Tmainrole& m = Role();
  m.DrawCreatureFrame(100, 100, nullptr, 10677, 1, 0, 0, pic_, 0, 0);
  Found f = FindTag(pic_, 0x21);
  EXPECT_EQ(std::make_pair(f.left, f.top), std::make_pair(90, 120));
  EXPECT_EQ(f.right - f.left + 1, 4);
  Clear();
  m.DrawCreatureFrameSmall(100, 100, nullptr, 10677, 1, 0, 0, pic_, 0, 0);
  f = FindTag(pic_, 0x21);
  EXPECT_EQ(std::make_pair(f.left, f.top), std::make_pair(95, 71));
  EXPECT_EQ(f.right - f.left + 1, 3);  // three quarters of 4
  // Offsets are taken at three quarters, truncated toward zero.
  Clear();
  m.DrawCreatureFrameSmall(100, 100, nullptr, 10002, 1, 0, 0, pic_, 0, 0);
  f = FindTag(pic_, 0x22);
  EXPECT_EQ(std::make_pair(f.left, f.top), std::make_pair(100 - 6, 100 - 39 - 15));
  // A direction of 9 is drawn as 4.
  Clear();
  m.DrawCreatureFrame(100, 100, nullptr, 10002, 1, 9, 0, pic_, 0, 0);
  EXPECT_EQ(FindTag(pic_, 0x22).direction, 4);
}

TEST_F(CreatureFrameTest, SmallDrawAppliesThePlacementRules) {
  Creature(41051, 3, 0x31, {.perDirection = 10, .offsetX = -8, .offsetY = -8});
  Tmainrole& m = Role();
  Tqel_PlainPic big(1024, 1024);
  for (int i = 0; i < 1024 * 1024; ++i) big.FPixels[i] = 0;
  m.DrawCreatureFrameSmall(1000, 1000, nullptr, 41051, 1, 2, 13, big, 0, 0);
  const Found f = FindTag(big, 0x31);
  EXPECT_EQ(f.direction, 0);
  EXPECT_EQ(f.frame, 9);
  EXPECT_EQ(std::make_pair(f.left, f.top), std::make_pair(955 - 6, 948 - 6));
}

TEST_F(CreatureFrameTest, FramesTheEntryDoesNotHoldDrawNothing) {
  // Two frames a direction; the sprite's limit is 8.
  Creature(10002, 1, 0x41, {.perDirection = 2});
  Tmainrole& m = Role();
  for (int frame : {2, 5, 7, -1}) {
    m.DrawCreatureFrame(100, 100, nullptr, 10002, 1, 0, frame, pic_, 0, 0);
    m.DrawCreatureFrameSmall(100, 100, nullptr, 10002, 1, 0, frame, pic_, 0, 0);
    EXPECT_EQ(FindTag(pic_, 0x41).count, 0) << frame;
  }
  m.DrawCreatureFrame(100, 100, nullptr, 10002, 1, 0, 9, pic_, 0, 0);  // 9 mod 8 = 1
  EXPECT_EQ(FindTag(pic_, 0x41).frame, 1);
}

TEST_F(CreatureFrameTest, HitTestReportsTheOwner) {
  Creature(10002, 1, 0x51);
  Tmainrole& m = Role();
  int owner = 0;
  qel_HoverState.FHoveredControl = nullptr;
  SpriteHitX = 101;
  SpriteHitY = 102;
  m.DrawCreatureFrame(100, 100, &owner, 10002, 1, 0, 0, pic_, 0, 0);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &owner);
  qel_HoverState.FHoveredControl = nullptr;
  SpriteHitX = 110;
  m.DrawCreatureFrame(100, 100, &owner, 10002, 1, 0, 0, pic_, 0, 0);
  EXPECT_EQ(qel_HoverState.FHoveredControl, nullptr);
  SpriteHitX = SpriteHitY = 0;
}

}  // namespace
