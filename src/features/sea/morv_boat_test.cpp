// One player's ship on the sea map, driven as the running client drives it:
// the boat list and the movement records of message 186, the scene's tick
// on a stepped clock, the map's draw and overlay, and the click on the own
// ship. Movement steps every 100 ms (a late frame catches up one step a
// frame), stops at the course point and waits before land; the night glow
// is combined into the frame; the names show with the name labels off; the
// deck click queues the stage's way back.
#include "features/sea/morv_boat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "features/sea/sea_fixture.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "scene/world_map/pelk_draw.h"
#include "tests/support/pixel_count.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/sea_service.h"
#include "world/vehicles/carts.h"
#include "app/shell/game_set.h"
#include "gui/widgets/qel_grbasic.h"

namespace {

void Fill(Tqel_PlainPic& p, uint16_t c) {
  if (p.FPixels) std::fill_n(p.FPixels, static_cast<size_t>(p.FWidth) * p.FHeight, c);
}

// Glow colours below 0x8000: the blit compares the pixels as signed
// numbers.
constexpr uint16_t kGlowA = 0x7800, kGlowB = 0x07E0, kGlowC = 0x7FE0;

class SeaBoatObject : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    qel_NowTime = 2000000;
    ASSERT_NE(qel_MapCtrl, nullptr);
    qel_MapCtrl->FViewX = 0;
    qel_MapCtrl->FViewY = 0;
  }
  // The scene's tick of the sea managers, a frame at the given time.
  void FrameAt(uint32_t t) {
    qel_NowTime = t;
    qel_SeaService->Tick();
  }
  TMorv_Boat& Boat(int32_t id) {
    TMorv_Boat* b = Boats().BoatById(id);
    EXPECT_NE(b, nullptr);
    return *b;
  }
  // The glow pictures of "pic\BWFire.mrg", one colour each, 300 x 300.
  void WriteGlowPictures() {
    const auto plain = [](uint16_t c) {
      return sampledata::PlainPicEntryBytes(300, 300, std::vector<uint16_t>(300 * 300, c));
    };
    plat::CreateDir(qel_SharePath + "pic");
    sampledata::WriteMrg(qel_SharePath + "pic/BWFire.mrg", {{"AFire1", plain(kGlowA)},
                                                            {"AFire2", plain(kGlowA)},
                                                            {"BFire1", plain(kGlowB)},
                                                            {"BFire2", plain(kGlowB)},
                                                            {"CFire1", plain(kGlowC)},
                                                            {"CFire2", plain(kGlowC)}});
  }
};

TEST_F(SeaBoatObject, ABoatStepsEvery100MsAndALateFrameCatchesUp) {
  Sea(Bytes().u8(60).raw(BoatRecord(50, 3, "m", 100, 100, 1000, 1000)).s);
  const uint32_t t0 = qel_NowTime;
  Sea(Move(50, 40, -20, 1100, 1200, 1500, 1200, 6));
  TMorv_Boat& b = Boat(50);
  FrameAt(t0 + 90);
  EXPECT_EQ(b.FX, 1100) << "under 100 ms: no step";
  // 250 ms after the record: one step of 0.1259 x velocity, rounded
  // (1105.036, 1197.482), and the clock set 150 ms back.
  FrameAt(t0 + 250);
  EXPECT_EQ(b.FX, 1105);
  EXPECT_EQ(b.FY, 1197);
  EXPECT_EQ(b.FDestX, 1105);
  EXPECT_EQ(b.FLastMoveTime, t0 + 100);
  // So the very next frame steps again; the one after waits.
  FrameAt(t0 + 270);
  EXPECT_EQ(b.FX, 1110);
  EXPECT_EQ(b.FY, 1194);
  EXPECT_EQ(b.FLastMoveTime, t0 + 200);
  FrameAt(t0 + 290);
  EXPECT_EQ(b.FX, 1110);
  EXPECT_EQ(b.FMotion, kBoatMoving);
}

TEST_F(SeaBoatObject, AtItsCoursePointTheBoatStopsAndSkipsThatFramesAnimation) {
  Sea(Bytes().u8(60).raw(BoatRecord(50, 1, "m", 100, 100, 1000, 1000)).s);
  Sea(Move(50, 40, 0, 1200, 1000, 1200, 1000, 6));
  TMorv_Boat& b = Boat(50);
  const uint8_t frame = b.FFrame;
  FrameAt(qel_NowTime + 1000);
  EXPECT_EQ(b.FMotion, kBoatIdle);
  EXPECT_EQ(b.FFrame, frame) << "the stopping frame does not animate";
  EXPECT_EQ(b.FX, 1200);
  // An idle boat animates: kind 1 every 400 ms.
  FrameAt(qel_NowTime + 401);
  EXPECT_EQ(b.FFrame, (frame + 1) % 4);
}

TEST_F(SeaBoatObject, BeforeLandTheBoatKeepsMovingWithNoSpeed) {
  ASSERT_NE(qel_PelkDraw, nullptr);
  Sea(Bytes().u8(60).raw(BoatRecord(50, 1, "m", 100, 100, 1000, 1000)).s);
  const uint32_t t0 = qel_NowTime;
  Sea(Move(50, 40, 0, 2000, 2000, 3000, 2000, 6));
  TMorv_Boat& b = Boat(50);
  // The bow of a kind-1 ship facing right is 40 px ahead; land on tile
  // (43, 41), x 2064..2111.
  qel_PelkDraw->SetWaterBit(43, 41, true);
  FrameAt(t0 + 100);
  EXPECT_EQ(b.FX, 2005);
  EXPECT_EQ(b.FVelocityX, 40) << "bow (2045, 2000) is on open water";
  for (int i = 2; i <= 4; ++i) FrameAt(t0 + 100 * i);
  // 2020 + 40 = 2060 is still open water; the step to 2025 puts the bow
  // at 2065, on the land tile.
  FrameAt(t0 + 500);
  EXPECT_EQ(b.FX, 2025);
  EXPECT_EQ(b.FVelocityX, 0);
  EXPECT_EQ(b.FMotion, kBoatMoving) << "it waits there for the next record";
  FrameAt(t0 + 600);
  EXPECT_EQ(b.FX, 2025);
}

// At night (game hours 0, 1 and 11) a boat, a player's or an NPC's, lights
// its sprite box with the glow picture of its size: the brighter pixel of glow and frame wins in
// the frame itself. By day nothing is lit.
TEST_F(SeaBoatObject, TheNightGlowLightsTheSpriteBoxInTheFrame) {
  WriteGlowPictures();
  Sea(Bytes()
          .u8(60)
          .raw(BoatRecord(50, 1, "sloop", 100, 100, 400, 300))
          .raw(BoatRecord(51, 5, "galleon", 100, 100, 700, 400))
          .s);
  // An NPC boat of kind 4 (message 186/100: id, hit points, x, y, target).
  Sea(Bytes().u8(100).u32(100000044).u16(500).u16(150).u16(480).u32(0).s);
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  // The server's clock (message 51) sets the game hour; a frame: the
  // scene's tick, the cleared frame, the world drawn.
  const auto drawAtHour = [&](uint8_t hour) {
    Dispatch(51, Bytes().u32(hour * 8u).u32(0).s);
    qel_SceneCtrl->Tick();
    ASSERT_EQ(qel_SceneService->GameHour(), hour);
    Fill(qel_FrameBuffer, 0);
    Fill(qel_LightMap, 0);
    qel_MapCtrl->DrawWorld();
  };
  drawAtHour(1);
  // Kind 1: box 214 x 114 from (400 - 110, 300 - 55); "CFire".
  EXPECT_EQ(qel_FrameBuffer.Pixel(290, 245), kGlowC);
  EXPECT_EQ(qel_FrameBuffer.Pixel(503, 358), kGlowC);
  EXPECT_EQ(qel_FrameBuffer.Pixel(289, 300), 0) << "left of the box";
  EXPECT_EQ(qel_FrameBuffer.Pixel(400, 359), 0) << "below the box";
  // Kind 5: box 270 x 224 from (700 - 135, 400 - 130), cut at the
  // screen's right edge; "AFire".
  EXPECT_EQ(qel_FrameBuffer.Pixel(565, 270), kGlowA);
  EXPECT_EQ(qel_FrameBuffer.Pixel(799, 493), kGlowA);
  EXPECT_EQ(qel_FrameBuffer.Pixel(700, 494), 0);
  // The NPC boat's box: 220 x 224 from (150 - 110, 480 - 120); "BFire".
  EXPECT_EQ(qel_FrameBuffer.Pixel(40, 360), kGlowB);
  EXPECT_EQ(qel_FrameBuffer.Pixel(259, 583), kGlowB);
  EXPECT_EQ(qel_FrameBuffer.Pixel(260, 500), 0);
  EXPECT_EQ(qel_LightMap.Pixel(400, 300), 0) << "the light map is not touched";
  drawAtHour(5);  // day
  EXPECT_EQ(qel_FrameBuffer.Pixel(290, 245), 0);
  EXPECT_EQ(qel_FrameBuffer.Pixel(40, 360), 0);
  // The box's corners: the boat's own figure, which another test may have
  // left in the picture cache, lies round its centre.
  EXPECT_EQ(qel_FrameBuffer.Pixel(503, 358), 0);
  EXPECT_EQ(qel_FrameBuffer.Pixel(799, 493), 0);
}

class SeaBoatLabels : public SeaBoatObject {
 protected:
  void SetUp() override {
    SeaBoatObject::SetUp();
    const std::string share = qel_SharePath;
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    qel_SharePath = share;
    savedBack_ = qel_BackSurface;
    qel_BackSurface = &screen_;
  }
  void TearDown() override {
    qel_BackSurface = savedBack_;
    const std::string share = qel_SharePath;
    fonts_.reset();
    qel_SharePath = share;
    SeaBoatObject::TearDown();
  }
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface screen_{800, 600};
  plat::Surface* savedBack_ = nullptr;
};

// The names are drawn over the map, centred in a 128-pixel field 20 px
// above the boat: white, orange (0xFC00) for a boat of side 2 or above
// (the sea headquarters' sides, message 188/86). With the name labels
// turned off the scene's overlay still shows them.
TEST_F(SeaBoatLabels, NamesShowInWhiteOrOrangeBySideEvenWithTheLabelsOff) {
  Sea(Bytes()
          .u8(60)
          .raw(BoatRecord(50, 1, "ABCD", 100, 100, 200, 200))
          .raw(BoatRecord(51, 1, "EFGH", 100, 100, 500, 200))
          .s);
  Dispatch(188, Bytes().u8(86).u32(51).u8(2).s);
  ASSERT_EQ(Boat(51).FSide, 2);
  for (const uint8_t labels : {uint8_t{1}, uint8_t{0}}) {
    qel_GameSet->Option(kOptionNameLabels) = labels;
    screen_.Fill(0);
    qel_MapCtrl->DrawWorld();
    qel_SceneCtrl->DrawOverlay();
    // Name "ABCD": 32 px wide from 200 - 64 + 48 = 184, at y 180.
    EXPECT_GT(testsupport::CountColour(screen_, 184, 180, 216, 195, 0xFFFF), 0) << int{labels};
    EXPECT_EQ(testsupport::CountColour(screen_, 184, 180, 216, 195, 0xFC00), 0);
    EXPECT_GT(testsupport::CountColour(screen_, 484, 180, 516, 195, 0xFC00), 0) << int{labels};
    EXPECT_EQ(testsupport::CountColour(screen_, 484, 180, 516, 195, 0xFFFF), 0);
    EXPECT_EQ(testsupport::CountColour(screen_, 0, 0, 800, 179, 0xFFFF), 0);
  }
}

// A click on the own ship while it sails takes the captain onto its deck
// and queues the stage's view button, his way back; leaving the deck hides
// it again.
TEST_F(SeaBoatObject, TheDeckClickShowsTheWayBackAndLeavingHidesIt) {
  ASSERT_NE(qel_CartStageService, nullptr);
  AddPlayer(kOwnId, "me");
  BoardOwnShip();
  Sea(Bytes().u8(25).u8(1).s);
  Sea(Bytes().u8(60).raw(BoatRecord(kOwnId, 1, "own", 1000, 1000, 3000, 3000)).s);
  ASSERT_NE(Boats().FOwnBoat, nullptr);
  qel_MenuHandler->ProcessQueues();
  const auto shownButtons = [] {
    int n = 0;
    for (int i = 0; i < qel_MenuHandler->Windows.Count(); ++i) {
      const Tqel_GrBasic* w = qel_MenuHandler->Windows.Items(i);
      if (w && w->Visible && plat::GbkToUtf8(w->Hint) == "切换内外") ++n;
    }
    return n;
  };
  ASSERT_EQ(shownButtons(), 0);
  qel_NowTime += 1000;
  qel_MenuHandler->Hovered = Boats().FOwnBoat;
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 20, 20);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 20, 20);
  ASSERT_TRUE(Boats().FOnDeck);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(shownButtons(), 1);
  // The server sinks the ship: off the deck first, and the button goes.
  Sea(Bytes().u8(77).u32(kOwnId).u8(0).str8("own").u16(3000).u16(3000).u8(0).s);
  EXPECT_FALSE(Boats().FOnDeck);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(shownButtons(), 0);
}

// A crew member (not the captain) at a post stays there when he clicks the
// ship: the notice, no deck. On standby the click takes him on deck.
TEST_F(SeaBoatObject, ACrewMemberAtHisPostIsToldHeCannotGoOnDeck) {
  AddMan(30, "cap");
  Sea(Bytes().u8(30).u32(30).u8(1).str8("his").s);
  Sea(Bytes().u8(31).u32(kOwnId).s);  // he is aboard as crew
  const auto posts = [&](uint8_t ownPost) {
    Sea(Bytes().u8(20).u8(1).u32(30).u8(0).u32(kOwnId).u8(ownPost).s);
  };
  const auto clickShip = [&] {
    qel_NowTime += 1000;
    qel_MenuHandler->Hovered = Boats().BoatById(30);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 20, 20);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 20, 20);
  };
  ASSERT_NE(Boats().BoatById(30), nullptr);
  for (const uint8_t post : {uint8_t{1}, uint8_t{10}, uint8_t{20}}) {
    posts(post);
    clickShip();
    EXPECT_FALSE(Boats().FOnDeck) << int{post};
    EXPECT_EQ(LastNotice(), "你不是待命人员，无法到甲板上") << int{post};
  }
  posts(0);
  clickShip();
  EXPECT_TRUE(Boats().FOnDeck);
}

}  // namespace
