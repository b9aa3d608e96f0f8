#include "features/crafting/area_map_form.h"

#include "gui/kits/kit_hobb_controls.h"

#include <gtest/gtest.h>

#include "gui/qel_back_surface.h"
#include "handlers/game_stage_fixture.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/map/world_map_form.h"
#include "world/man/man_manager.h"

namespace {

using testsupport::Bytes;

TEST(AreaMapAnchors, MapsScaleOntoTheirAreaPicture) {
  struct Case {
    uint16_t map, x, y;
    uint8_t area;
    int32_t ax, ay;
  } cases[] = {
      {1345, 500, 500, 1, 40, 355},   // group 13, c 45: area 1 anchor 0, fixed
      {1301, 100, 200, 1, 39, 280},   // anchor 1 (28, 259) + (10.625, 21.25)
      {1301, 80, 240, 1, 36, 285},    // 8.5 and 25.5: ties go to the even side
      {8, 1000, 1000, 2, 16, 366},    // map 8 uses area 2's (16, 366)
      {2824, 0, 0, 2, 143, 318},      // group 28, c 24: anchor 8
      {3310, 7, 7, 3, 762, 419},      // group 33, c 10: anchor 9
      {8150, 160, 320, 4, 301, 207},  // group 81, c 50: anchor 4 (284, 173) + (17, 34)
      {8204, 10, 10, 4, 1239, 206},   // maps 8204 and 8205: entry 21
      {8166, 0, 0, 4, 665, 308},      // group 81, an unlisted c: anchor 9
      {8119, 10, 10, 0, 0, 0},        // group 81, c 19: no position
      {2812, 0, 0, 2, 13, 267},       // unlisted c within the table: index c
      {2899, 0, 0, 0, 0, 0},          // unlisted c past area 2's 19 entries
      {500, 10, 10, 0, 0, 0},         // not an area's map
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    const TAreaPoint p = AreaPointOf(c.map, c.x, c.y);
    EXPECT_EQ(p.Area, c.area);
    EXPECT_EQ(p.X, c.ax);
    EXPECT_EQ(p.Y, c.ay);
  }
}

TEST(AreaMapAnchors, WhichMapsLieOnAnAreaMap) {
  struct Case {
    uint16_t map;
    bool on;
  } cases[] = {{8, true},     {7, false},    {1300, true},  {1331, false}, {1368, true},
               {1369, false}, {2811, true},  {2812, false}, {2885, false}, {2893, true},
               {3338, true},  {3340, false}, {3368, false}, {8100, true},  {8179, false},
               {8198, true},  {8204, true},  {8206, false}, {4500, true}};
  for (const Case& c : cases) EXPECT_EQ(THobb_MapForm::IsOnAreaMap(c.map), c.on) << c.map;
}

TEST(AreaMapScroll, TheViewStaysOnThePicture) {
  THobb_MapForm w;
  w.MapToArea(1, 8, 0, 0);  // area 2: 820 x 600, centred on (16, 366)
  w.Scroll(0);
  EXPECT_EQ(w.FScrollX, 0);
  EXPECT_EQ(w.FScrollY, 0);
  w.Scroll(1);
  EXPECT_EQ(w.FScrollX, 0);
  w.Scroll(2);
  EXPECT_EQ(w.FScrollX, 20);
  w.Scroll(4);
  EXPECT_EQ(w.FScrollY, 0);
  w.MapToArea(1, 3310, 0, 0);  // area 3: 1100 x 650
  w.Scroll(4);
  EXPECT_EQ(w.FScrollY, 50);
  w.Scroll(3);
  EXPECT_EQ(w.FScrollY, 0);
  for (int k = 0; k < 10; ++k) w.Scroll(2);
  EXPECT_EQ(w.FScrollX, 300);
}

class AreaMapTest : public GameStageFixture {
 protected:
  void TearDown() override {
    if (qel_MapForm) qel_MapForm->SetVisible(false);
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  void EnterMap(uint16_t map, uint16_t x, uint16_t y) {
    Dispatch(8, Bytes().u16(map).u16(x).u16(y).u8(0).s);
    ASSERT_NE(OwnMan(), nullptr);
    ASSERT_EQ(OwnMan()->NowMap, map);
  }
  // The world map opened and drawn once, as its key does.
  void OpenWorldMap() {
    ASSERT_NE(qel_MapForm, nullptr);
    qel_MapForm->SetVisible(true);
    qel_MapForm->PaintAndHitTest(*qel_MenuHandler);
  }
  static std::string Places(std::initializer_list<PartyPlace> places) {
    Bytes b;
    for (const PartyPlace& p : places) b.u16(p.Map).u16(p.X).u16(p.Y);
    return b.s;
  }
};

// The party's places from message 149 are marked when they lie in the own
// area; a later 149 moves the marks of the open area map.
TEST_F(AreaMapTest, TheAreaMapTakesOverAndMarksTheParty) {
  Dispatch(149, Places({{1345, 0, 0}, {2824, 5, 5}, {500, 1, 1}}));
  EnterMap(1301, 100, 200);
  OpenWorldMap();
  ASSERT_NE(qel_AreaMapForm, nullptr);
  EXPECT_TRUE(qel_AreaMapForm->Visible);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(qel_AreaMapForm));
  EXPECT_EQ(qel_MapForm->FCityState, 2);
  THobb_MapForm& w = *qel_AreaMapForm;
  EXPECT_EQ(w.FOwnArea, 1);
  const TAreaPoint own = AreaPointOf(1301, static_cast<uint16_t>(OwnMan()->GetX()),
                                     static_cast<uint16_t>(OwnMan()->GetY()));
  EXPECT_EQ(w.FOwnMark.X, own.X);
  EXPECT_EQ(w.FOwnMark.Y, own.Y);
  EXPECT_EQ(w.FPartyMarks[0].X, 40);
  EXPECT_EQ(w.FPartyMarks[0].Y, 355);
  for (size_t i = 1; i < w.FPartyMarks.size(); ++i) {
    EXPECT_EQ(w.FPartyMarks[i].X, 0) << i;
    EXPECT_EQ(w.FPartyMarks[i].Y, 0) << i;
  }
  // Area 1 is 1374 wide: the view centred near its left edge starts there.
  EXPECT_EQ(w.FScrollX, 0);
  w.FArrows[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(w.FScrollX, 80);

  Dispatch(149, Places({{1310, 0, 0}}));
  EXPECT_EQ(w.FPartyMarks[0].X, 760);
  EXPECT_EQ(w.FPartyMarks[0].Y, 310);

  // Hiding the world map takes the area map with it.
  qel_MapForm->SetVisible(false);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
}

TEST_F(AreaMapTest, OutsideTheAreasTheWorldMapDrawsItself) {
  struct Case {
    uint16_t map;
    bool areaMap;
  } cases[] = {{500, false}, {1331, false}, {2850, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    EnterMap(c.map, 10, 10);
    OpenWorldMap();
    EXPECT_EQ(qel_MapForm->FCityState, c.areaMap ? 2 : 1);
    EXPECT_EQ(qel_AreaMapForm && qel_AreaMapForm->Visible, c.areaMap);
    qel_MapForm->SetVisible(false);
    qel_MenuHandler->ProcessQueues();
  }
}

}  // namespace

namespace {

constexpr uint16_t kBack = 0x1234, kTargetColour = 0xF800, kFrameColour = 0x0010;

// The place a find-person answer (190/17) gave is the scene's target: the
// area map marks it with "fpoint" when it lies in the own area, blinking
// with the other markers, and leaves it out for a place in another area.
TEST_F(AreaMapTest, ThePlaceAFindPersonAnswerGaveIsMarkedInTheOwnArea) {
  testsupport::UiPicCache pictures{{sampledata::SolidPicture("fpoint", 12, 12, kTargetColour),
                                    sampledata::SolidPicture("SMap001", 800, 600, kFrameColour)},
                                   600000};
  plat::Surface back{800, 600};
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  Dispatch(190, Bytes().u8(17).u32(501).u16(1301).u32(100).u32(200).s);
  EnterMap(1301, 100, 200);
  OpenWorldMap();
  ASSERT_NE(qel_AreaMapForm, nullptr);
  THobb_MapForm& w = *qel_AreaMapForm;
  // Anchor 1 of area 1 (28, 259) plus (100, 200) x 0.10625.
  EXPECT_EQ(w.FTargetMark.X, 39);
  EXPECT_EQ(w.FTargetMark.Y, 280);
  ASSERT_EQ(w.FScrollX, 0);
  ASSERT_EQ(w.FScrollY, 0);
  int shown = 0, hidden = 0;
  for (int frame = 0; frame < 2; ++frame) {
    back.Fill(kBack);
    w.PaintAndHitTest(*qel_MenuHandler);
    EXPECT_EQ(back.PixelAt(20, 20), kFrameColour) << "the frame is drawn every frame";
    const uint16_t at = back.PixelAt(39 + 6, 280 + 6);
    shown += at == kTargetColour;
    hidden += at == kFrameColour;
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);

  // Found in area 2 while the own man is in area 1: no target marker.
  qel_MapForm->SetVisible(false);
  qel_MenuHandler->ProcessQueues();
  Dispatch(190, Bytes().u8(17).u32(501).u16(2824).u32(0).u32(0).s);
  OpenWorldMap();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.FTargetMark.X, 0);
  EXPECT_EQ(w.FTargetMark.Y, 0);
  for (int frame = 0; frame < 2; ++frame) {
    back.Fill(kBack);
    w.PaintAndHitTest(*qel_MenuHandler);
    for (int32_t y = 0; y < 600; y += 2)
      for (int32_t x = 0; x < 800; x += 2) ASSERT_NE(back.PixelAt(x, y), kTargetColour);
  }
  qel_BackSurface = saved;
}

}  // namespace
