// Player figures: anchors, action rules, part 1's rewrite, the layer order
// and the shadow kinds, on the pixels of a small frame picture.
#include "graphics/sprites/figure_rules.h"
#include "graphics/sprites/figure_test_fixture.h"
#include "graphics/pictures/hover_state.h"

namespace {

using figuretest::EntryShape;
using figuretest::FigureFixture;
using figuretest::FindTag;
using figuretest::Found;
using figuretest::TaggedPaletteRecord;

constexpr uint16_t kBody1 = 0x51, kShadow1 = 0x52, kBody4 = 0x53;
// Part palettes: variant v of a record tagged t gives colours tagged t + v.
constexpr uint16_t kMa1 = 0x70, kWa1 = 0x78, kXa1 = 0x80, kMa4 = 0x88, kWa4 = 0x90, kXa4 = 0x98;

TEST(FigureRules, ActionRules) {
  struct Case {
    int32_t figure, action, expected;
  } cases[] = {
      {7, 3, 2}, {133, 3, 2}, {9, 3, 3},  {1, 5, 5},  {2, 3, 3},  {128, 6, 6}, {9, 5, 4},
      {9, 6, 4}, {22, 2, 4},  {22, 3, 4}, {22, 5, 4}, {22, 6, 4}, {148, 2, 4}, {22, 1, 1},
  };
  for (const Case& c : cases) {
    int32_t action = c.action;
    ApplyFigureActionRules(c.figure, action);
    EXPECT_EQ(action, c.expected) << c.figure << "/" << c.action;
  }
}

class RoleDrawingTest : public FigureFixture {
 protected:
  void SetUp() override {
    FigureFixture::SetUp();
    Clear();
    Items({{500, "", "MA0100"}, {501, "", "WA0100"}, {502, "", "XA0100"}});
    Body(1, 1, 0, kBody1, {.width = 8, .height = 8});
    Body(1, 1, 1, kShadow1, {.offsetY = 40});
    Body(4, 1, 0, kBody4, {.width = 8, .height = 8});
    for (int32_t figure : {1, 4}) {
      Part(figure, "MA01", 1, {.width = 6, .height = 6});
      Part(figure, "WA01", 1, {.width = 4, .height = 4});
      Part(figure, "XA01", 1, {.width = 2, .height = 2});
    }
    Write("role/boy04.pal", TaggedPaletteRecord("M4MA01", kMa4) +
                                TaggedPaletteRecord("M4WA01", kWa4) +
                                TaggedPaletteRecord("M4XA01", kXa4));
    Creature(66002, 4, 0x06);
    Creature(65005, 4, 0x05);
  }
  Tmainrole& Make() {
    return Role(TaggedPaletteRecord("M1MA01", kMa1) + TaggedPaletteRecord("M1WA01", kWa1) +
                TaggedPaletteRecord("M1XA01", kXa1));
  }
  void Clear() {
    for (int i = 0; i < 800 * 600; ++i) pic_.FPixels[i] = 0;
  }
  uint16_t TagAt(int x, int y) const { return pic_.FPixels[y * 800 + x] >> 8; }
  std::pair<int, int> At(uint16_t tag) const {
    const Found f = FindTag(pic_, tag);
    return f.count ? std::make_pair(f.left, f.top) : std::make_pair(-1, -1);
  }
  bool Blank() const {
    for (int i = 0; i < 800 * 600; ++i)
      if (pic_.FPixels[i] != 0) return false;
    return true;
  }
  // The world's usual call: shadow kind 0 on, parts on.
  void Draw(Tmainrole& m, int32_t figure, int32_t action, int32_t direction,
            std::array<uint16_t, 3> parts, uint8_t drawShadow = 1, uint8_t shadowKind = 0,
            uint8_t shadowDrop = 0, uint8_t skipBody = 0, uint8_t drawParts = 1) {
    m.DrawRole(400, 300, nullptr, figure, action, direction, 0, parts, pic_, 0, skipBody,
               drawShadow, drawParts, 0, shadowKind, shadowDrop);
  }
  void DrawSmall(Tmainrole& m, int32_t figure, std::array<uint16_t, 3> parts,
                 uint8_t drawShadow = 1, uint8_t shadowKind = 0, uint8_t shadowDrop = 0) {
    m.DrawRoleSmall(400, 300, nullptr, figure, 1, 0, 0, parts, pic_, 0, 0, drawShadow, 1, 0,
                    shadowKind, shadowDrop);
  }
  using P = std::pair<int, int>;
  Tqel_PlainPic pic_{800, 600};
};

TEST_F(RoleDrawingTest, AnchorOfTheBody) {
  Body(3, 1, 0, 0x50, {.offsetX = -20, .offsetY = -60});
  Tmainrole& m = Make();
  Draw(m, 3, 1, 2, {65534, 0, 0});
  EXPECT_EQ(At(0x50), P(380, 190));
  EXPECT_EQ(FindTag(pic_, 0x50).direction, 2);
  Clear();
  std::array<uint16_t, 3> none{};
  m.DrawRoleSmall(400, 300, nullptr, 3, 1, 2, 0, none, pic_, 0, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(At(0x50), P(385, 217));
  EXPECT_EQ(FindTag(pic_, 0x50).count, 9);
}

TEST_F(RoleDrawingTest, LayerOrder) {
  Tmainrole& m = Make();
  // Figure 1: body, part 1, part 2, part 3 - each smaller layer on top.
  Draw(m, 1, 1, 3, {500, 501, 502}, 0);
  EXPECT_EQ(TagAt(400, 244), kXa1);
  EXPECT_EQ(TagAt(403, 247), kWa1);
  EXPECT_EQ(TagAt(405, 249), kMa1);
  EXPECT_EQ(TagAt(407, 251), kBody1);
  // Figure 4: body, part 2, part 1, part 3 - part 1 covers part 2.
  Clear();
  Draw(m, 4, 1, 3, {500, 501, 502}, 0);
  const int top = 300 - 56 + 9;
  EXPECT_EQ(TagAt(400, top), kXa4);
  EXPECT_EQ(TagAt(403, top + 3), kMa4);
  EXPECT_EQ(FindTag(pic_, kWa4).count, 0);
  EXPECT_EQ(TagAt(407, top + 7), kBody4);
  // drawParts 0 leaves the parts out; skipBody leaves the body out.
  Clear();
  Draw(m, 1, 1, 3, {500, 501, 502}, 0, 0, 0, 0, 0);
  EXPECT_EQ(FindTag(pic_, kBody1).count, 64);
  Clear();
  Draw(m, 1, 1, 3, {500, 0, 0}, 0, 0, 0, 1);
  EXPECT_EQ(FindTag(pic_, kBody1).count, 0);
  EXPECT_EQ(FindTag(pic_, kMa1).count, 36);
}

TEST_F(RoleDrawingTest, FirstPartIsRewritten) {
  Tmainrole& m = Make();
  std::array<uint16_t, 3> parts{0, 500, 0};
  m.DrawRole(400, 300, nullptr, 1, 1, 0, 0, parts, pic_, 0, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(parts[0], 65535);
  // The default look "MA0101": MA01 in variant 1 over part 2's variant 0,
  // which is the same size and drawn after it.
  EXPECT_EQ(TagAt(400, 244), kMa1);
  Clear();
  parts = {65534, 501, 0};
  m.DrawRole(400, 300, nullptr, 1, 1, 0, 0, parts, pic_, 0, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(parts[0], 0);
  EXPECT_EQ(FindTag(pic_, kMa1).count + FindTag(pic_, kMa1 + 1).count, 0);
  EXPECT_EQ(FindTag(pic_, kWa1).count, 16);
  Clear();
  parts = {0, 0, 0};
  m.DrawRole(400, 300, nullptr, 1, 1, 0, 0, parts, pic_, 0, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(FindTag(pic_, kMa1 + 1).count, 36);
}

TEST_F(RoleDrawingTest, ShadowKinds) {
  Tmainrole& m = Make();
  // Kind 0: the figure's own shadow frame, half transparent.
  Draw(m, 1, 1, 0, {65534, 0, 0});
  EXPECT_EQ(At(kShadow1), P(400, 284));
  EXPECT_EQ(FindTag(pic_, kShadow1).count, 8);
  // Kind 5 moves it down by the drop.
  Clear();
  Draw(m, 1, 1, 0, {65534, 0, 0}, 1, 5, 7);
  EXPECT_EQ(At(kShadow1), P(400, 291));
  // Kind 4: only the fixed shadow when body and parts are off.
  Clear();
  Draw(m, 1, 1, 0, {65534, 0, 0}, 1, 4, 0, 1, 0);
  EXPECT_EQ(At(0x06), P(400, 295));
  EXPECT_EQ(FindTag(pic_, 0x06).count, 16);
  EXPECT_EQ(FindTag(pic_, kShadow1).count + FindTag(pic_, kBody1).count, 0);
  // Kind 1: the fixed shadow placed by the figure's own shadow frame.
  Clear();
  Draw(m, 1, 1, 0, {65534, 0, 0}, 1, 1);
  EXPECT_EQ(At(0x06), P(400, 244 + 40 + 15));
  // Kind 7 and drawShadow 2: no shadow, the body still drawn.
  for (auto [on, kind] : {std::pair<uint8_t, uint8_t>{1, 7}, {2, 0}}) {
    Clear();
    Draw(m, 1, 1, 0, {65534, 0, 0}, on, kind);
    EXPECT_EQ(FindTag(pic_, kShadow1).count + FindTag(pic_, 0x06).count, 0);
    EXPECT_EQ(FindTag(pic_, kBody1).count, 64);
  }
}

TEST_F(RoleDrawingTest, ShadowKindsAtThreeQuarterSize) {
  Tmainrole& m = Make();
  DrawSmall(m, 1, {65534, 0, 0}, 2);  // any value but 0 draws it here
  EXPECT_EQ(At(kShadow1), P(400, 258 + 30));
  Clear();
  DrawSmall(m, 1, {65534, 0, 0}, 1, 4, 5);
  EXPECT_EQ(At(kShadow1), P(400, 258 + 30 + 5));
  Clear();
  DrawSmall(m, 1, {65534, 0, 0}, 1, 1);
  EXPECT_EQ(At(0x06), P(400, 258 + 30));
  EXPECT_EQ(FindTag(pic_, 0x06).count, 8);  // full size, half transparent
  Clear();
  DrawSmall(m, 1, {65534, 0, 0}, 0);
  EXPECT_EQ(FindTag(pic_, kShadow1).count, 0);
  EXPECT_EQ(At(kBody1), P(400, 258));
}

TEST_F(RoleDrawingTest, SpecialFormsAndUnknownFigures) {
  Creature(10599, 1, 0x60);
  Creature(10599, 2, 0x61);
  Tmainrole& m = Make();
  Draw(m, 12, 7, 0, {0, 0, 0});
  EXPECT_EQ(At(0x61), P(400, 248));
  EXPECT_EQ(At(0x05), P(396, 232));  // a creature's ground shadow
  Clear();
  std::array<uint16_t, 3> none{};
  m.DrawRoleSmall(400, 300, nullptr, 12, 1, 0, 0, none, pic_, 0, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(At(0x60), P(400, 288 - 39));
  Clear();
  for (int32_t figure : {0, 19, 26, 127, 152, 249, 251, -1}) {
    std::array<uint16_t, 3> parts{0, 0, 0};
    m.DrawRole(400, 300, nullptr, figure, 1, 0, 0, parts, pic_, 0, 0, 1, 1, 0, 0, 0);
    m.DrawRoleSmall(400, 300, nullptr, figure, 1, 0, 0, parts, pic_, 0, 0, 1, 1, 0, 0, 0);
    EXPECT_EQ(parts[0], 0) << figure;
  }
  EXPECT_TRUE(Blank());
}

TEST_F(RoleDrawingTest, FramesBeyondTheEntryAndTheHitTest) {
  Tmainrole& m = Make();
  for (int32_t frame : {8, 14, 15, 300, -1}) {
    std::array<uint16_t, 3> parts{500, 501, 502};
    m.DrawRole(400, 300, nullptr, 1, 1, 0, frame, parts, pic_, 0, 0, 1, 1, 0, 0, 0);
    m.DrawRoleSmall(400, 300, nullptr, 1, 1, 0, frame, parts, pic_, 0, 0, 1, 1, 0, 0, 0);
  }
  EXPECT_TRUE(Blank());
  int owner = 0;
  qel_HoverState.FHoveredControl = nullptr;
  SpriteHitX = 407;
  SpriteHitY = 251;
  std::array<uint16_t, 3> parts{65534, 0, 0};
  m.DrawRole(400, 300, &owner, 1, 1, 0, 0, parts, pic_, 0, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &owner);
  qel_HoverState.FHoveredControl = nullptr;
  SpriteHitX = SpriteHitY = 0;
}

}  // namespace
