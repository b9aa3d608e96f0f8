// The lightness jump: the reach table, the reach of the own role's art, the
// tinted cells on the frame buffer's pixels and the leap request's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_drawer.h"
#include "world/vehicles/cart_fixture.h"

namespace {

using cartfixture::Bytes;

class FakeArtTable : public TArtTableService {
 public:
  double value = 0.0;
  double ArtClassValue(int32_t) const override { return value; }
};

class WalledDrawer : public TMapDrawer {
 public:
  std::set<std::pair<int32_t, int32_t>> walls;
  bool IsBlockedCell(int32_t col, int32_t row) const override {
    return walls.count({col, row}) != 0;
  }
};

constexpr uint16_t kGround = 0x0821;
constexpr int32_t kArt = 1911;

class LightnessJump : public cartfixture::CartWorld {
 protected:
  void SetUp() override {
    CartWorld::SetUp();
    savedDrawer = qel_MapDrawer;
    qel_MapDrawer = &drawer;
    Own().FX = 1000;  // cell (62, 50)
    Own().FY = 800;
    role->FEquippedKongfu[7] = kArt;
    if (qel_FrameBuffer.FPixels)
      kept.assign(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600);
  }
  void TearDown() override {
    if (qel_FrameBuffer.FPixels) std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
    qel_MapDrawer = savedDrawer;
    CartWorld::TearDown();
  }
  Tqel_Man& Own() { return *mans->MyRole; }
  void KnowArtAt(uint16_t level) {
    role->FKongfu[0] = KongfuSlot{0, level, 0, kArt};
  }
  // The cell's top-left pixel with the view at (600, 500).
  uint16_t CellPixel(int32_t col, int32_t row) const {
    return qel_FrameBuffer.Pixel(col * 16 - 600 + 8, row * 16 - 500 + 8);
  }

  FakeArtTable table;
  ServiceSlot<TArtTableService> tableSlot{qel_ArtTableService, &table};
  WalledDrawer drawer;
  TMapDrawer* savedDrawer = nullptr;
  std::vector<uint16_t> kept;
};

TEST(LightnessReachTable, SpansByClassAndLevel) {
  struct Case {
    int cls;
    int32_t level;
    uint8_t reach;
  };
  const Case cases[] = {
      {0, 30, 0},  {0, 31, 2},  {0, 60, 2},  {0, 61, 4},  {0, 150, 7}, {0, 600, 9},
      {0, 601, 0}, {1, 25, 0},  {1, 26, 2},  {1, 191, 10}, {2, 0, 0},  {2, 1, 2},
      {2, 181, 13}, {3, 176, 16}, {4, 161, 18}, {4, 181, 20}, {5, 99, 13}, {5, 100, 15},
      {6, 100, 0}, {-1, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LightnessReach(c.cls, c.level), c.reach) << c.cls << " at " << c.level;
}

TEST_F(LightnessJump, TheArtsClassIsRoundedAndTooLowALevelIsRefused) {
  table.value = 0.4;  // class 0
  KnowArtAt(30);
  EXPECT_EQ(mans->GetLightnessRange(), 0);
  EXPECT_EQ(notices.lines, std::vector<std::string>{"轻功等级不足"});
  KnowArtAt(31);
  EXPECT_EQ(mans->GetLightnessRange(), 2);
  // Halves go to the even class: 2.5 is class 2, 3.5 class 4.
  KnowArtAt(26);
  table.value = 2.5;
  EXPECT_EQ(mans->GetLightnessRange(), 2) << "class 3 would give 4";
  KnowArtAt(61);
  table.value = 3.5;
  EXPECT_EQ(mans->GetLightnessRange(), 8) << "class 3 would give 6";
  // An art of 9999 or more is class 1 whatever the table says.
  role->FEquippedKongfu[7] = 10005;
  role->FKongfu[1] = KongfuSlot{0, 26, 0, 10005};
  table.value = 5.0;
  EXPECT_EQ(mans->GetLightnessRange(), 2);
}

TEST_F(LightnessJump, TheFreeCellsWithinReachAreTintedRoundTheOwnMan) {
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, kGround);
  table.value = 0.0;
  KnowArtAt(31);  // reach 2, doubled: 4 cells
  drawer.walls = {{63, 50}};
  mans->FJumpMode = true;
  mans->DrawJumpRange(600, 500);
  EXPECT_EQ(mans->FJumpRange, 4);
  EXPECT_EQ(qel_FrameBuffer.Pixel(0, 0), kGround) << "nothing far off";
  // The additive blend of the 16 x 16 highlight (colour 520) over the ground.
  const uint16_t lit = static_cast<uint16_t>(kGround + 520);
  EXPECT_EQ(CellPixel(66, 50), lit) << "4 to the right";
  EXPECT_EQ(CellPixel(64, 52), lit) << "2 + 2: a diagonal counts 2";
  EXPECT_EQ(CellPixel(62, 46), lit) << "4 up";
  EXPECT_EQ(CellPixel(67, 50), kGround) << "5 away";
  EXPECT_EQ(CellPixel(65, 52), kGround) << "3 + 2";
  EXPECT_EQ(CellPixel(62, 50), kGround) << "the own cell";
  EXPECT_EQ(CellPixel(63, 50), kGround) << "a blocked cell";
  int cells = 0;
  for (int32_t col = 55; col <= 70; ++col)
    for (int32_t row = 43; row <= 57; ++row) cells += CellPixel(col, row) == lit;
  EXPECT_EQ(cells, 2 * 4 * 5 - 1) << "the diamond of reach 4 less the blocked cell";

  // Worn items give their reach without the art: 12, then 10.
  mans->FJumpRange = 0;
  role->FWorn[9].ItemCode = 26099;
  mans->DrawJumpRange(600, 500);
  EXPECT_EQ(mans->FJumpRange, 10);
  mans->FJumpRange = 0;
  role->FWorn[3].ItemCode = 45307;
  mans->DrawJumpRange(600, 500);
  EXPECT_EQ(mans->FJumpRange, 12);
  EXPECT_TRUE(mans->FJumpMode);
}

TEST_F(LightnessJump, NoReachTurnsJumpModeOffAtTheFirstDrawAndTintsNothing) {
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, kGround);
  table.value = 0.0;
  KnowArtAt(30);
  mans->FJumpMode = true;
  mans->DrawJumpRange(600, 500);
  EXPECT_FALSE(mans->FJumpMode);
  EXPECT_EQ(mans->FJumpRange, 0);
  EXPECT_TRUE(std::all_of(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600,
                          [](uint16_t p) { return p == kGround; }));
  EXPECT_EQ(notices.lines, std::vector<std::string>{"轻功等级不足"});
}

TEST_F(LightnessJump, AClickTriesTheLeapOnceAndEndsJumpMode) {
  drawer.walls = {{63, 50}};
  struct Case {
    const char* what;
    uint8_t range;
    int32_t x, y;
    bool sent;
    uint8_t rangeAfter;
  };
  const Case cases[] = {
      {"in reach", 4, 1032, 832, true, 0},                    // cell (64, 52): 2 + 2
      {"a diagonal at the edge of reach", 5, 1064, 830, true, 0},  // (66, 51): 4 + 1
      {"out of reach", 4, 1080, 800, false, 0},               // (67, 50): 5
      {"a blocked cell", 4, 1010, 805, false, 4},             // (63, 50)
      {"the own cell", 4, 1002, 810, false, 4},
      {"no reach", 0, 1032, 800, false, 0},
  };
  for (const Case& c : cases) {
    mans->FJumpMode = true;
    mans->FJumpRange = c.range;
    mans->TryJump(c.x, c.y);
    EXPECT_FALSE(mans->FJumpMode) << c.what;
    EXPECT_EQ(mans->FJumpRange, c.rangeAfter) << c.what;
    const std::vector<std::string> sent = Sent();
    if (!c.sent) {
      EXPECT_TRUE(sent.empty()) << c.what;
      continue;
    }
    // 159/7: own x, own y, target x, target y as four 16-bit values.
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(testsupport::Hex(sent[0]),
              testsupport::Hex(Bytes().u8(159).u8(7).u16(1000).u16(800).u16(c.x).u16(c.y).s))
        << c.what;
  }
}

}  // namespace
