// The besieged headquarters in the battle view, on the pixels of a small
// frame: the layout the own ground got (180/8) stands on the battle's cells,
// and the hits of the battle's object-life messages show its damaged and
// fallen pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/housing/kpelk_cache_pic.h"
#include "features/housing/pelk_kdraw.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "handlers/game_stage_fixture.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "sampledata/hq_pictures_writer.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

// A stone wall piece (kind 98, picture 18, model 45028) on cell (10, 12).
constexpr int kWallMajor = 10, kWallMinor = 12;
// The field, and the view that puts the wall's cell centre at (100, 150) of
// a 200 x 200 frame: x = W/2 - 48 + 48 (minor - major) + view x, y = -H/2 +
// 16 + 16 (major + minor) + view y.
constexpr int32_t kFieldW = 1200, kFieldH = 1200;
constexpr int32_t kCentreX = 100, kCentreY = 150;

class BattleHQViewTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteHQPictures(dir_.str());
    GameStageFixture::SetUp();
    ASSERT_NE(qel_KDraw, nullptr);
    ASSERT_TRUE(qel_KDraw->Files().Available());
    savedW_ = qel_FrameBuffer.FWidth;
    savedH_ = qel_FrameBuffer.FHeight;
    qel_FrameBuffer.SetSize(200, 200);
    // The server takes the own man onto ground 9602 and sends its layout.
    Dispatch(8, Bytes().u16(9602).u16(3000).u16(1500).u8(0).s);
    Dispatch(180, Bytes().u8(8).u8(98).u8(kWallMajor).u8(kWallMinor).s);
    // A siege battle (kind 5) on the ground.
    savedFree_ = Zarn().FreeMemoryBytes;
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
    Zarn().EnterBattle();
    ASSERT_NE(ZarnFight, nullptr);
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 40, kFieldW, kFieldH);
    F().FBattleType = 5;
    F().FBattleMap = 9602;
    F().FViewX = kCentreX - (kFieldW / 2 - 48 + 48 * (kWallMinor - kWallMajor));
    F().FViewY = kCentreY - (-kFieldH / 2 + 16 + 16 * (kWallMajor + kWallMinor));
    F().RefreshScreenPoints();
    F().BuildZoneObjects();
    Zarn().FFieldLoaded = true;
    qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  }
  void TearDown() override {
    Zarn().FFieldLoaded = false;
    Zarn().LeaveBattle();
    Zarn().FreeMemoryBytes = savedFree_;
    qel_FrameBuffer.SetSize(savedW_, savedH_);
    GameStageFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  void Draw() {
    std::fill_n(qel_FrameBuffer.FPixels, 200 * 200, uint16_t{0});
    Zarn().DrawView(qel_FrameBuffer);
  }
  // The pixel a picture shows at (x, y) when it stands on the wall's cell:
  // 48 left of the cell point, its bottom 16 below it, moved by its nudge.
  uint16_t PictureAt(uint16_t picture, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
    const Tqel_Mem8bit& pic = qel_KDraw->Cache().GetSlot(picture);
    std::fill_n(qel_FrameBuffer.FPixels, 200 * 200, uint16_t{0});
    qel_FrameBuffer.Draw(kCentreX - 48 + dx, kCentreY - pic.FHeight + 16 + dy, pic, Keying::On);
    return qel_FrameBuffer.Pixel(x, y);
  }
  void Hit(int32_t points) {
    const std::string body = Bytes().u32(200000000 + 98).u32(static_cast<uint32_t>(points)).s;
    TNetMsgReader reader(body);
    ApplyBattleMessage(battlewire::kObjectLife, reader);
  }
  int32_t savedW_ = 0, savedH_ = 0;
  int64_t (*savedFree_)() = nullptr;
};

TEST_F(BattleHQViewTest, TheWallStandsOnItsCellAndShowsItsDamageAndItsFall) {
  // Probes on the wall's front, 30 and 70 pixels above its cell point: the
  // heavy damage is lower, the rubble lower still.
  const int32_t x = kCentreX, low = kCentreY - 30, high = kCentreY - 70;
  const uint16_t wallLow = PictureAt(18, x, low), wallHigh = PictureAt(18, x, high);
  ASSERT_NE(wallLow, 0);
  ASSERT_NE(wallHigh, 0);
  Draw();
  EXPECT_EQ(qel_FrameBuffer.Pixel(x, low), wallLow) << "the wall on its battle cell";
  EXPECT_EQ(qel_FrameBuffer.Pixel(x, high), wallHigh);
  const uint16_t field = qel_FrameBuffer.Pixel(10, 10);
  EXPECT_NE(field, wallLow);

  // 10 points left: heavily damaged, picture 18 + 6.
  Hit(10);
  const uint16_t damagedLow = PictureAt(24, x, low), damagedHigh = PictureAt(24, x, high);
  Draw();
  EXPECT_EQ(qel_FrameBuffer.Pixel(x, low), damagedLow);
  EXPECT_NE(damagedLow, wallLow);
  EXPECT_EQ(damagedHigh, 0) << "the damaged picture is lower";
  EXPECT_NE(qel_FrameBuffer.Pixel(x, high), wallHigh);

  // None left: the wall falls to rubble (picture 916, drawn 28 right and
  // 20 lower) and its cell opens.
  Hit(0);
  EXPECT_EQ(F().Area(kWallMajor, kWallMinor).Terrain, 1);
  const uint16_t rubble = PictureAt(916, x + 28, kCentreY + 20, 28, 20);
  ASSERT_NE(rubble, 0);
  Draw();
  EXPECT_EQ(qel_FrameBuffer.Pixel(x + 28, kCentreY + 20), rubble);
  EXPECT_NE(qel_FrameBuffer.Pixel(x, low), damagedLow);
}

TEST_F(BattleHQViewTest, TheBuildingUnderTheHoveredCellIsBrightenedAndOtherBattlesShowNone) {
  const int32_t x = kCentreX, y = kCentreY - 30;
  Draw();
  const uint16_t plain = qel_FrameBuffer.Pixel(x, y);
  F().FHoverMajor = kWallMajor;
  F().FHoverMinor = kWallMinor;
  Draw();
  const uint16_t hovered = qel_FrameBuffer.Pixel(x, y);
  EXPECT_NE(hovered, plain);
  EXPECT_GE(hovered >> 11, plain >> 11) << "brightened in red";
  F().FHoverMajor = F().FHoverMinor = 0;
  // A battle that is no zone battle has no headquarters on its field.
  F().FBattleType = 1;
  Draw();
  EXPECT_NE(qel_FrameBuffer.Pixel(x, y), plain);
}

TEST_F(BattleHQViewTest, UnitsInFrontOfTheWallCoverItAndUnitsBehindItAreCovered) {
  // Side-2 units without a figure stand as red markers (0xF800), 41 rows
  // above their feet; the wall rises 116 pixels over its cell point.
  auto place = [&](int index, int major, int minor) {
    Human& u = F().FSide2Units[index];
    u.Active = 1;
    u.Side = 2;
    u.Kind = 0;
    F().PlaceUnitOnCell(u, major, minor, true);
    F().FSide2Count = std::max<uint8_t>(F().FSide2Count, static_cast<uint8_t>(index + 1));
  };
  const uint16_t wall = PictureAt(18, kCentreX, kCentreY - 50);
  place(0, kWallMajor + 1, kWallMinor + 1);  // feet 32 below the wall's cell point
  Draw();
  EXPECT_EQ(qel_FrameBuffer.Pixel(kCentreX, kCentreY), 0xF800) << "the front unit over the wall";
  const uint16_t marker = 0xF800;
  ASSERT_NE(wall, marker);
  F().PlaceUnitOnCell(F().FSide2Units[0], kWallMajor - 1, kWallMinor - 1, true);  // 32 above
  Draw();
  EXPECT_EQ(qel_FrameBuffer.Pixel(kCentreX, kCentreY - 50), wall)
      << "the wall over the unit behind";
  // Without the wall (fallen to rubble, which is low) the unit behind shows.
  Hit(0);
  Draw();
  EXPECT_EQ(qel_FrameBuffer.Pixel(kCentreX, kCentreY - 50), marker);
}

}  // namespace
