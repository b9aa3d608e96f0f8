// The small scene objects in a running game stage: the wish lanterns made
// and filled by message 188, drawn through the map's draw list, hovered and
// clicked through the window manager; the fog of its battle; the arrows and
// the trap of the scene's event effects, drawn and freed by the scene's
// background draw.
#include "features/lifeskills/scene_objects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/zarn.h"
#include "features/lifeskills/lifeskills_registration.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "sampledata/scene_objects_writer.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "tests/support/ui_pic_cache.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

// One record of the wish list (188/75): owner id, lantern, a length byte
// and the wish.
std::string WishRecordBody(uint8_t lantern, int32_t owner, const std::string& wish) {
  return Bytes().u32(static_cast<uint32_t>(owner)).u8(lantern).str8(wish).s;
}

// One wish alone (188/74): owner id, lantern, the wish to the end.
std::string OneWish(uint8_t lantern, int32_t owner, const std::string& wish) {
  return Bytes().u8(74).u32(static_cast<uint32_t>(owner)).u8(lantern).raw(wish).s;
}

void ClearSceneFrame(Tqel_PlainPic& f) {
  std::fill(f.FPixels, f.FPixels + static_cast<size_t>(f.FWidth) * static_cast<size_t>(f.FHeight),
            uint16_t{0});
}

class SceneObjects : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    sampledata::WriteSceneObjectArchives(dir_.str());
    pictures_ =
        std::make_unique<testsupport::UiPicCache>(sampledata::WishLanternPictures(), 400000);
    if (!qel_FrameBuffer.FPixels) qel_FrameBuffer.SetSize(800, 600);
    qel_Role1->FRoleId = 20001;
  }
  void TearDown() override {
    FreeSceneObjects();
    FreeBattleState();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    pictures_.reset();
    GameStageFixture::TearDown();
  }
  // The own man and the scene on a map, as a scene entry leaves them.
  void OnMap(uint16_t map) {
    qel_SceneCtrl->FMapNo = map;
    qel_SceneCtrl->FSceneKind = kSceneKindElement;
    if (Tqel_Man* own = OwnMan()) own->SetMap(map);
  }
  void Lanterns(uint8_t how = 1) { Dispatch(188, Bytes().u8(77).u8(how).s); }
  static uint16_t FramePixel(int32_t x, int32_t y) {
    return qel_FrameBuffer
        .FPixels[static_cast<size_t>(y) * static_cast<size_t>(qel_FrameBuffer.FWidth) + x];
  }
  void DrawScene() {
    qel_HoverState.FHoveredControl = nullptr;
    qel_SceneCtrl->DrawBackground();
  }
  std::unique_ptr<testsupport::UiPicCache> pictures_;
};

TEST_F(SceneObjects, LanternsShowOnlyOnTheirMapAndTheMouseHoversThePaperNotTheAir) {
  Lanterns();
  ASSERT_NE(quov_WhishLightHandler, nullptr);
  OnMap(kWishLanternMap);
  // The view goes to lanterns 11 and 12.
  qel_MapCtrl->FViewX = 1114 - 100;
  qel_MapCtrl->FViewY = 365 - 100;
  qel_MenuHandler->MouseX = qel_MenuHandler->MouseY = -100;
  DrawScene();
  Tquov_WishLight* l = quov_WhishLightHandler->Light(12);
  const int32_t x = l->FX - qel_MapCtrl->FViewX, y = l->FY - qel_MapCtrl->FViewY;
  ASSERT_TRUE(x >= 0 && y >= 0 && x + 95 <= 800 && y + 204 <= 600) << x << "," << y;
  // Lantern 12 uses "glt001": its paper at (20..75, 40..160) of the frame.
  EXPECT_EQ(FramePixel(x + 30, y + 150), sampledata::kLanternColour1);
  // Lantern 11 uses "glt002".
  Tquov_WishLight* l11 = quov_WhishLightHandler->Light(11);
  EXPECT_EQ(FramePixel(l11->FX - qel_MapCtrl->FViewX + 30, l11->FY - qel_MapCtrl->FViewY + 150),
            sampledata::kLanternColour2);
  // On the paper the lantern is hovered; beside its string it is not.
  const struct {
    int32_t dx, dy;
    bool hovered;
  } points[] = {{30, 150, true}, {10, 10, false}, {47, 5, true}, {90, 200, false}};
  for (const auto& p : points) {
    qel_MenuHandler->MouseX = x + p.dx;
    qel_MenuHandler->MouseY = y + p.dy;
    qel_MenuHandler->Hovered = nullptr;
    DrawScene();
    EXPECT_EQ(qel_MenuHandler->Hovered == l, p.hovered) << p.dx << "," << p.dy;
  }
  // Another map: neither listed nor drawn.
  OnMap(3300);
  ClearSceneFrame(qel_FrameBuffer);
  qel_MenuHandler->MouseX = x + 30;
  qel_MenuHandler->MouseY = y + 150;
  qel_MenuHandler->Hovered = nullptr;
  DrawScene();
  EXPECT_NE(FramePixel(x + 30, y + 150), sampledata::kLanternColour1);
  EXPECT_NE(qel_MenuHandler->Hovered, l);
}

TEST_F(SceneObjects, AClickAsksForAnEmptyLanternOnceADayAndOpensTheReaderOfAWish) {
  Lanterns();
  OnMap(kWishLanternMap);
  qel_MapCtrl->FViewX = 1114 - 100;
  qel_MapCtrl->FViewY = 365 - 100;
  Tquov_WishLight* l = quov_WhishLightHandler->Light(12);
  const int32_t x = l->FX - qel_MapCtrl->FViewX + 30, y = l->FY - qel_MapCtrl->FViewY + 150;
  const auto click = [&] {
    qel_MenuHandler->MouseX = x;
    qel_MenuHandler->MouseY = y;
    qel_MenuHandler->Hovered = nullptr;
    DrawScene();
    qel_NowTime += 1000;
    qel_MenuHandler->MouseDown(0, ssLeft, x, y);
    qel_MenuHandler->MouseUp(0, 0, x, y);
    qel_MenuHandler->ProcessQueues();
  };
  Sent();
  click();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(63).u8(12).s});
  // Someone else's wish on lantern 3 and the own wish on lantern 5: the
  // owners are named from the players online, the own wish marks the day
  // as wished.
  AddPlayer(555, "ann");
  Dispatch(188, Bytes()
                    .u8(75)
                    .raw(WishRecordBody(3, 555, "rain"))
                    .raw(WishRecordBody(5, qel_Role1->FRoleId, "sun"))
                    .s);
  EXPECT_EQ(quov_WhishLightHandler->Light(3)->FWish, "rain");
  EXPECT_EQ(quov_WhishLightHandler->Light(3)->FWisher, "ann");
  EXPECT_EQ(quov_WhishLightHandler->Light(5)->FWisher, plat::Utf8ToGbk("不在线上"));
  EXPECT_EQ(quov_WhishLightHandler->FWishedToday, 1);
  click();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("你今天许过愿了"));
  // A wish on lantern 12 itself: the click reads it, a press closes it.
  Dispatch(188, OneWish(12, 556, plat::Utf8ToGbk("平安")));
  EXPECT_EQ(quov_WhishLightHandler->Light(12)->FWish, plat::Utf8ToGbk("平安"));
  click();
  ASSERT_NE(quov_ReadWishMsg, nullptr);
  EXPECT_EQ(quov_ReadWishMsg->FLantern, 12);
  EXPECT_TRUE(quov_ReadWishMsg->Visible);
  EXPECT_TRUE(Sent().empty());
  Tquov_ReadWishMsg* reader = quov_ReadWishMsg;
  // The window manager hands the press on it to the reader, which closes:
  // out of the manager and freed.
  qel_MenuHandler->MouseMove(0, reader->Left + 10, reader->Top + 10);
  qel_MenuHandler->PaintAll();
  qel_MenuHandler->MouseDown(0, ssLeft, reader->Left + 10, reader->Top + 10);
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(reader));
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(quov_ReadWishMsg, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  // The next wish read makes the reader again.
  click();
  ASSERT_NE(quov_ReadWishMsg, nullptr);
  EXPECT_TRUE(quov_ReadWishMsg->Visible);
  EXPECT_EQ(quov_ReadWishMsg->FLantern, 12);
}

TEST_F(SceneObjects, WishMessagesOutsideTheLanternsOrCutShortEndWithoutHarm) {
  // No lanterns yet: a wish has nowhere to go.
  Dispatch(188, OneWish(3, 1, "b"));
  EXPECT_EQ(quov_WhishLightHandler, nullptr);
  Lanterns();
  const std::string good = WishRecordBody(2, 1, "first");
  const struct {
    const char* what;
    std::string body;
    bool raises;
  } cases[] = {
      {"lantern 0", OneWish(0, 1, "x"), false},
      {"lantern 37", OneWish(37, 1, "x"), false},
      {"owner cut short", Bytes().u8(74).u16(1).s, true},
      {"wish past the end", Bytes().u8(75).raw(good).u32(1).u8(4).u8(9).raw("ab").s, true},
      {"a negative owner ends the list",
       Bytes().u8(75).raw(good).raw(WishRecordBody(3, -1, "x")).raw(WishRecordBody(4, 1, "y")).s,
       false},
      {"a lantern outside ends the list",
       Bytes().u8(75).raw(good).raw(WishRecordBody(99, 1, "x")).raw(WishRecordBody(4, 1, "y")).s,
       false},
      {"no byte at all", Bytes().u8(77).s, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.raises)
      EXPECT_THROW(Dispatch(188, c.body), ERangeError);
    else
      Dispatch(188, c.body);
    ASSERT_NE(quov_WhishLightHandler, nullptr);
    for (int n : {1, 3, 4, 36}) EXPECT_EQ(quov_WhishLightHandler->Light(n)->FHasWish, 0) << n;
  }
  // What came before the bad record stays.
  EXPECT_EQ(quov_WhishLightHandler->Light(2)->FWish, "first");
  // 2 leaves the lanterns; any other value gives fresh ones.
  Lanterns(2);
  EXPECT_EQ(quov_WhishLightHandler->Light(2)->FHasWish, 1);
  Lanterns(1);
  EXPECT_EQ(quov_WhishLightHandler->Light(2)->FHasWish, 1);
  Lanterns(9);
  EXPECT_EQ(quov_WhishLightHandler->Light(2)->FHasWish, 0);
  // The wish editor's lantern number.
  EXPECT_FALSE(quov_WhishLightHandler->SetWishIndex(0));
  EXPECT_FALSE(quov_WhishLightHandler->SetWishIndex(37));
  EXPECT_TRUE(quov_WhishLightHandler->SetWishIndex(36));
  EXPECT_EQ(quov_WhishLightHandler->FWishIndex, 36);
}

TEST_F(SceneObjects, TheFogComesWithItsBattleDriftsAndGoesWhenTheBattleIsLeft) {
  Dispatch(209, BattleStartBody(14, 645500));
  EXPECT_EQ(quov_MovingPic, nullptr);
  Dispatch(209, BattleStartBody(14, 645600));
  ASSERT_NE(quov_MovingPic, nullptr);
  EXPECT_TRUE(Zarn().FFog);
  // The banks on a frame that holds all of them wherever they lie.
  Tqel_PlainPic frame;
  frame.SetSize(2000, 1400);
  ClearSceneFrame(frame);
  quov_MovingPic->Draw(frame, 400, 300);
  const auto centre = [&](int i, int32_t& cx, int32_t& cy) {
    const auto& e = quov_MovingPic->FEntries[static_cast<size_t>(i)];
    cx = e.X + 400 + e.Pic->FWidth / 2;
    cy = e.Y + 300 + e.Pic->FHeight / 2;
  };
  for (int i = 0; i < Tquov_MovingPic::kPictures; ++i) {
    int32_t cx = 0, cy = 0;
    centre(i, cx, cy);
    EXPECT_EQ(frame.FPixels[static_cast<size_t>(cy) * 2000 + cx], sampledata::kFogColour) << i;
  }
  // 100 ms later every bank has drifted up and left by (5, 2).
  const int32_t x0 = quov_MovingPic->FEntries[0].X, y0 = quov_MovingPic->FEntries[0].Y;
  qel_NowTime += 99;
  quov_MovingPic->Draw(frame, 400, 300);
  EXPECT_EQ(quov_MovingPic->FEntries[0].X, x0);
  qel_NowTime += 1;
  quov_MovingPic->Draw(frame, 400, 300);
  EXPECT_EQ(quov_MovingPic->FEntries[0].X, x0 - 5);
  EXPECT_EQ(quov_MovingPic->FEntries[0].Y, y0 - 2);
  // A bank that drifted out comes back beyond the lower right.
  for (int k = 0; k < 400; ++k) {
    qel_NowTime += 100;
    quov_MovingPic->Move();
  }
  for (const auto& e : quov_MovingPic->FEntries) {
    EXPECT_GE(e.X, -400);
    EXPECT_GE(e.Y, -300);
  }
  // Leaving the battle frees the fog; the next such battle has its own.
  FreeBattleState();
  EXPECT_EQ(quov_MovingPic, nullptr);
  EXPECT_FALSE(Zarn().FFog);
  Dispatch(209, BattleStartBody(14, 645600));
  EXPECT_NE(quov_MovingPic, nullptr);
  EXPECT_TRUE(Zarn().FFog);
}

TEST_F(SceneObjects, ArrowsFlyOnceFromTheirEffectAndTheSceneFreesThemWhenTheyLeave) {
  OnMap(3300);
  qel_MapCtrl->FViewX = 1000;
  qel_MapCtrl->FViewY = 800;
  const auto effect = [&](int32_t service, int32_t p, TPelk_Object* object) {
    TPelk_Effect& e = qel_SceneCtrl->AddEffect(object);
    e.FType = 27;
    e.FValueA = service;
    e.FValueB = p;
    qel_SceneCtrl->Tick();
  };
  effect(46, 0, nullptr);
  ASSERT_NE(quov_MovingArrow, nullptr);
  Tquov_MovingArrow* first = quov_MovingArrow;
  EXPECT_EQ(first->FArrows[0].X, 1000);
  EXPECT_EQ(first->FArrows[1].X, 1800);
  EXPECT_EQ(first->FArrows[2].Y, 1400);
  EXPECT_EQ(qel_SceneCtrl->FEffectCount, 0);
  effect(46, 0, nullptr);
  EXPECT_EQ(quov_MovingArrow, first);
  // Drawn by the scene: arrow 4 (from the left, 200 down) one step on.
  qel_NowTime += 10;
  ClearSceneFrame(qel_FrameBuffer);
  DrawScene();
  EXPECT_EQ(FramePixel(61 + 30, 200 + 35 + 10), sampledata::kArrowColour);
  // Until one of them has flown off the map's top or left.
  int frames = 0;
  while (quov_MovingArrow && frames < 200) {
    qel_NowTime += 20;
    DrawScene();
    ++frames;
  }
  EXPECT_EQ(quov_MovingArrow, nullptr);
  EXPECT_GT(frames, 10);
}

TEST_F(SceneObjects, TheTrapRunsItsFourFramesInItsNpcsPlaceAndGivesItBack) {
  OnMap(3300);
  qel_MapCtrl->FViewX = 0;
  qel_MapCtrl->FViewY = 0;
  // A trap NPC of code 41236 at (300, 200), and its map object.
  const int32_t slot = qel_NPCManager->AddNpc(40, 41236, "trap");
  ASSERT_GE(slot, 0);
  Tqel_NPC& npc = *qel_NPCManager->NpcAt(slot);
  npc.FX = 300;
  npc.FY = 200;
  npc.SetVisible(true);
  TPelk_Object object;
  object.FSlot = 40;
  object.FId = 41236;
  const auto effect = [&](int32_t p) {
    TPelk_Effect& e = qel_SceneCtrl->AddEffect(&object);
    e.FType = 27;
    e.FValueA = 47;
    e.FValueB = p;
    qel_SceneCtrl->Tick();
  };
  effect(5);  // type 3
  ASSERT_NE(quov_MovinGjiguan, nullptr);
  EXPECT_EQ(quov_MovinGjiguan->FType, 3);
  EXPECT_FALSE(npc.FVisible);
  // A second effect while it runs does nothing.
  effect(7);
  EXPECT_EQ(quov_MovinGjiguan->FType, 3);
  // Frames 0..3, 560 ms each, at the NPC's point; then the NPC is back.
  for (int frame = 0; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    ClearSceneFrame(qel_FrameBuffer);
    DrawScene();
    ASSERT_NE(quov_MovinGjiguan, nullptr);
    EXPECT_EQ(quov_MovinGjiguan->FFrame, frame);
    // The sample trap's lid rises 8 pixels a frame above its base.
    EXPECT_EQ(FramePixel(300 + 19, 200 + 50 - 14 - 8 * frame), sampledata::kTrapColour);
    qel_NowTime += 561;
  }
  DrawScene();
  EXPECT_EQ(quov_MovinGjiguan, nullptr);
  EXPECT_TRUE(npc.FVisible);
  // An NPC of another code springs nothing.
  npc.FCode = 41244;
  effect(5);
  EXPECT_EQ(quov_MovinGjiguan, nullptr);
}

}  // namespace
