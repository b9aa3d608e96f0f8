// Whole creature figures: under-layers, anchors, action and direction
// changes, on the pixels of a small frame picture.
#include "graphics/sprites/figure_test_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::FindTag;
using figuretest::Found;

constexpr uint16_t kGroundShadowTag = 0x05;
constexpr uint16_t kFixedShadowTag = 0x06;  // 66002..66004: 0x06..0x08

class NpcDrawingTest : public FigureFixture {
 protected:
  void SetUp() override {
    FigureFixture::SetUp();
    Clear();
    Creature(65005, 4, kGroundShadowTag);
    for (int k = 0; k < 3; ++k) Creature(66002 + k, 4, static_cast<uint16_t>(kFixedShadowTag + k));
  }
  void Clear() {
    for (int i = 0; i < 800 * 600; ++i) pic_.FPixels[i] = 0;
  }
  std::pair<int, int> At(uint16_t tag) const {
    const Found f = FindTag(pic_, tag);
    return f.count ? std::make_pair(f.left, f.top) : std::make_pair(-1, -1);
  }
  // Full size with the usual arguments and the given under-layer choices.
  void Npc(Tmainrole& m, int32_t sprite, int32_t action, int32_t direction, int32_t frame,
           uint8_t drawUnder = 1, uint8_t shadowKind = 0, uint8_t shadowDrop = 0) {
    m.DrawNpc(400, 300, nullptr, sprite, action, direction, frame, pic_, 0, 0, 1, drawUnder,
              shadowKind, shadowDrop);
  }
  void NpcSmall(Tmainrole& m, int32_t sprite, int32_t action, int32_t direction, int32_t frame,
                uint8_t drawUnder = 1, uint8_t shadowKind = 0) {
    m.DrawNpcSmall(400, 300, nullptr, sprite, action, direction, frame, pic_, 0, 0, 1, drawUnder,
                   shadowKind, 0);
  }
  using P = std::pair<int, int>;
  Tqel_PlainPic pic_{800, 600};
};

TEST_F(NpcDrawingTest, GroundShadowAndFixedShadows) {
  Creature(10000, 1, 0x10);
  Creature(9999, 1, 0x11);
  Tmainrole& m = Role();
  Npc(m, 10000, 1, 2, 13);
  EXPECT_EQ(At(kGroundShadowTag), P(396, 232));
  EXPECT_EQ(FindTag(pic_, kGroundShadowTag).count, 8);  // half transparent
  EXPECT_EQ(At(0x10), P(400, 248));
  EXPECT_EQ(FindTag(pic_, 0x10).frame, 5);
  EXPECT_EQ(FindTag(pic_, 0x10).direction, 2);

  Clear();
  Npc(m, 10000, 1, 2, 13, 1, 0, 7);
  EXPECT_EQ(At(kGroundShadowTag), P(396, 239));
  EXPECT_EQ(At(0x10), P(400, 248));

  for (uint8_t kind = 1; kind <= 3; ++kind) {
    Clear();
    Npc(m, 10000, 1, 2, 13, 1, kind);
    EXPECT_EQ(At(kGroundShadowTag), P(-1, -1));
    EXPECT_EQ(At(kFixedShadowTag + kind - 1), P(400, 317 + kind)) << int(kind);
    EXPECT_EQ(FindTag(pic_, kFixedShadowTag + kind - 1).count, 16);  // opaque
    EXPECT_EQ(At(0x10), P(400, 248));
  }

  // Not of the shadow class: nothing under it, and the figure sits higher.
  Clear();
  Npc(m, 9999, 1, 2, 0);
  EXPECT_EQ(At(0x11), P(400, 232));
  EXPECT_EQ(At(kGroundShadowTag), P(-1, -1));
  Clear();
  Npc(m, 9999, 1, 2, 0, 0);
  EXPECT_EQ(At(0x11), P(400, 248));

  // drawBody 0 draws only what lies under the figure.
  Clear();
  m.DrawNpc(400, 300, nullptr, 10000, 1, 2, 0, pic_, 0, 0, 0, 1, 0, 0);
  EXPECT_EQ(At(kGroundShadowTag), P(396, 232));
  EXPECT_EQ(At(0x10), P(-1, -1));
}

TEST_F(NpcDrawingTest, ThreeQuarterSize) {
  Creature(10540, 1, 0x12);
  Tmainrole& m = Role();
  // Full size: the anchor correction of 10540 applies.
  Npc(m, 10540, 1, 0, 0);
  EXPECT_EQ(At(kGroundShadowTag), P(396, 262));
  EXPECT_EQ(At(0x12), P(400, 278));
  // Three-quarter size has no correction; the frame draw raises by 39.
  Clear();
  NpcSmall(m, 10540, 1, 0, 0);
  EXPECT_EQ(At(kGroundShadowTag), P(396, 280 - 39));
  EXPECT_EQ(At(0x12), P(400, 288 - 39));
  // The fixed shadows are full size below the three-quarter figure.
  Clear();
  NpcSmall(m, 10540, 1, 0, 0, 1, 2);
  EXPECT_EQ(At(kFixedShadowTag + 1), P(400, 300 - 4 + 21));
  EXPECT_EQ(FindTag(pic_, kFixedShadowTag + 1).right - FindTag(pic_, kFixedShadowTag + 1).left, 3);
  EXPECT_EQ(At(0x12), P(400, 296 - 39));
}

TEST_F(NpcDrawingTest, OwnShadowEntriesAndUnderSprites) {
  Creature(20500, 2, 0x20);
  Creature(20500, 6, 0x21, {.width = 8, .height = 8});
  Creature(20484, 1, 0x22);
  Creature(65007, 4, 0x23);
  Creature(41378, 2, 0x24, {.width = 8, .height = 8});
  Creature(41380, 2, 0x25);
  Creature(41094, 1, 0x26);
  Creature(41094, 4, 0x27, {.width = 8, .height = 8});
  Tmainrole& m = Role();

  // 20500 action 2: its "s-s" entry half transparent, then the figure, both
  // at the anchor the rules moved (y0 - 52 + 33).
  Npc(m, 20500, 2, 1, 13);
  EXPECT_EQ(At(0x21), P(400, 281));
  EXPECT_EQ(At(0x20), P(400, 281));
  EXPECT_LT(FindTag(pic_, 0x21).count, 64 - 16);
  EXPECT_EQ(FindTag(pic_, 0x20).count, 16);  // drawn last, over the shadow
  EXPECT_EQ(FindTag(pic_, 0x20).frame, 2);   // 13 mod 8 = 5, halved
  EXPECT_EQ(FindTag(pic_, 0x21).frame, 2);

  // 20484 direction 1: shadow 65007 at (x - 14, y0 - 68 + 24), raised 15
  // by its frame correction; the figure raised 20 by its own.
  Clear();
  Npc(m, 20484, 1, 1, 0);
  EXPECT_EQ(At(0x23), P(386, 256 - 15));
  EXPECT_EQ(At(0x22), P(400, 248 - 20));

  // 41380 lies on 41378 (the rules give both action 2, direction 0, frame 0).
  Clear();
  Npc(m, 41380, 1, 5, 7);
  EXPECT_EQ(At(0x24), P(400, 232));
  EXPECT_EQ(At(0x25), P(400, 232));
  EXPECT_EQ(FindTag(pic_, 0x25).count, 16);

  // 41094 under itself with action 4.
  Clear();
  Npc(m, 41094, 1, 3, 0);
  EXPECT_EQ(At(0x27), P(400, 248));
  EXPECT_EQ(At(0x26), P(400, 248));
}

TEST_F(NpcDrawingTest, ActionDirectionAndFrameChanges) {
  Creature(10700, 1, 0x30);
  Creature(10665, 2, 0x31);
  Creature(41051, 3, 0x32, {.perDirection = 10});
  Creature(10001, 1, 0x33);
  Tmainrole& m = Role();

  Npc(m, 10700, 1, 0, 0);
  EXPECT_EQ(FindTag(pic_, 0x30).direction, 7);
  Clear();
  NpcSmall(m, 10700, 1, 0, 0);
  EXPECT_EQ(FindTag(pic_, 0x30).direction, 0);

  Clear();
  Npc(m, 10665, 1, 5, 13);
  Found f = FindTag(pic_, 0x31);
  EXPECT_EQ(f.direction, 2);
  EXPECT_EQ(f.frame, 2);

  // The rules place 41051 themselves: no under-layer whatever is asked.
  for (uint8_t kind : {0, 1}) {
    Clear();
    Npc(m, 41051, 1, 2, 13, 1, kind);
    EXPECT_EQ(At(kGroundShadowTag), P(-1, -1));
    EXPECT_EQ(At(kFixedShadowTag), P(-1, -1));
    f = FindTag(pic_, 0x32);
    EXPECT_EQ(std::make_pair(f.left, f.top), P(400 - 45, 248 - 13));
    EXPECT_EQ(f.frame, 9);
    EXPECT_EQ(f.direction, 0);
  }

  // Actions outside 1..3 draw nothing.
  Clear();
  for (int32_t action : {0, 4, 5}) Npc(m, 10001, action, 0, 0);
  NpcSmall(m, 10001, 4, 0, 0);
  for (int i = 0; i < 800 * 600; ++i) ASSERT_EQ(pic_.FPixels[i], 0);
}

TEST_F(NpcDrawingTest, TranslucentThreeQuarterDraw) {
  Creature(10001, 1, 0x40);
  Creature(500, 2, 0x41);
  Creature(41051, 3, 0x42, {.perDirection = 10});
  Tmainrole& m = Role();
  m.DrawNpcSmallTranslucent(400, 300, nullptr, 10001, 1, 3, 9, pic_, 0, 0, 1, 1);
  EXPECT_EQ(At(kGroundShadowTag), P(396, 280 - 39));
  EXPECT_EQ(At(0x40), P(400, 288 - 39));
  Found f = FindTag(pic_, 0x40);
  EXPECT_EQ(f.frame, 1);
  EXPECT_EQ(f.count, 5);  // 3x3 with every other pixel left out

  // Not in 10000..19999: no shadow, figure at y0 - 20.
  Clear();
  m.DrawNpcSmallTranslucent(400, 300, nullptr, 500, 2, 3, 13, pic_, 0, 0, 1, 1);
  EXPECT_EQ(At(kGroundShadowTag), P(-1, -1));
  EXPECT_EQ(At(0x41), P(400, 280 - 39));
  EXPECT_EQ(FindTag(pic_, 0x41).frame, 2);

  // A sprite the rules place gets nothing under it, as in the other draws.
  Clear();
  m.DrawNpcSmallTranslucent(400, 300, nullptr, 41051, 1, 3, 0, pic_, 0, 0, 1, 1);
  EXPECT_EQ(At(kGroundShadowTag), P(-1, -1));
  EXPECT_GT(FindTag(pic_, 0x42).count, 0);

  Clear();
  m.DrawNpcSmallTranslucent(400, 300, nullptr, 10001, 5, 3, 0, pic_, 0, 0, 1, 1);
  for (int i = 0; i < 800 * 600; ++i) ASSERT_EQ(pic_.FPixels[i], 0);
}

// Sprite, action, direction and frame come from the server: no value may
// read outside a table or a frame.
TEST_F(NpcDrawingTest, ExtremeArgumentsDrawSafely) {
  Creature(10700, 1, 0x50, {.perDirection = 2});
  Creature(41378, 2, 0x51);
  Creature(42001, 1, 0x52);
  Tmainrole& m = Role();
  plat::Surface surface(200, 200);
  const int32_t sprites[] = {0, -1, INT32_MIN, INT32_MAX, 10700, 420011, 41380, 10786, 20484};
  const int32_t values[] = {INT32_MIN, -1, 0, 1, 2, 3, 4, 6, 7, 8, 9, 255, 256, INT32_MAX};
  for (int32_t sprite : sprites)
    for (int32_t action : values)
      for (int32_t direction : values)
        for (int32_t frame : {INT32_MIN, -1, 0, 13, INT32_MAX}) {
          m.DrawNpc(400, 300, nullptr, sprite, action, direction, frame, pic_, 0, 0, 1, 1, 0, 0);
          m.DrawNpcSmall(400, 300, nullptr, sprite, action, direction, frame, pic_, 3, 1, 1, 1, 9,
                         255);
          m.DrawNpcSmallTranslucent(400, 300, nullptr, sprite, action, direction, frame, pic_, 0, 0,
                                    1, 1);
          m.DrawNpcOnSurface(100, 150, nullptr, sprite, action, direction, frame, surface,
                             plat::Rect(0, 0, 0, 0), 0);
        }
  for (int32_t figure : {INT32_MIN, -1, 0, 1, 12, 128, 250, 255, 256, INT32_MAX})
    for (int32_t action : values)
      for (int32_t direction : values) {
        std::array<uint16_t, 3> parts{0, 65535, 65534};
        m.DrawRole(400, 300, nullptr, figure, action, direction, INT32_MAX, parts, pic_, 0, 0, 1, 1,
                   0, 1, 255);
        m.DrawRoleSmall(400, 300, nullptr, figure, action, direction, -1, parts, pic_, 0, 0, 1, 1,
                        0, 2, 255);
        m.DrawRoleOnSurface(100, 150, nullptr, figure, action, direction, 3, parts, surface,
                            plat::Rect(0, 0, 0, 0), 0, 0);
      }
  EXPECT_GT(FindTag(pic_, 0x50).count, 0);
}

}  // namespace
