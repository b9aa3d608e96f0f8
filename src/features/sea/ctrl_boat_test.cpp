// The sailing panel as the captain and his crew meet it: the part list of
// the boarding reply, the crew posts and setting out, the masts, wind and
// power, the reload bar, leaving the ship, the captain's commands and hot
// keys, a ground click that steers, and replies whose numbers are out of
// range (never half applied).
#include <gtest/gtest.h>

#include "features/economy/trade/auction.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_chat.h"
#include "features/sea/sea_fixture.h"
#include "gui/cursor/qel_cursor.h"
#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/errors.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_pop.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/sea_service.h"
#include "testserver/sea_answers.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "tests/support/ui_pic_cache.h"

namespace {

class SailingPanel : public SeaFixture {
 protected:
  TMorv_CtrlBoat& Panel() { return *qel_CtrlBoat; }
  // Reply 20: the crew posts.
  void Posts(std::initializer_list<std::pair<uint32_t, uint8_t>> pairs) {
    Bytes b;
    b.u8(20).u8(1);
    for (const auto& [id, code] : pairs) b.u32(id).u8(code);
    Sea(b.s);
  }
  void SetOut() { Sea(Bytes().u8(25).u8(1).s); }
};

TEST_F(SailingPanel, PartListOfTheBoardingReply) {
  Sea(Bytes().u8(30).u32(kOwnId).u8(1).str8("flag")
          .u8(4).u8(12).u8(100).u8(1).u8(61).u8(50).u8(7).u8(91).u8(80).s);
  ASSERT_NE(qel_CtrlBoat, nullptr);
  EXPECT_EQ(Panel().FMannedMasts, 1);
  EXPECT_EQ(Panel().FMastPower[1], 6 + 4);
  EXPECT_EQ(Panel().FPowerBonus, 2);
  EXPECT_EQ(Panel().FAmmoCapacity, 30);
  EXPECT_EQ(Panel().FDurability, 230);
  EXPECT_EQ(Panel().FMaxDurability, 230);
  // A second reply replaces the sums rather than adding to them.
  Sea(Bytes().u8(30).u32(kOwnId).u8(1).str8("flag")
          .u8(4).u8(12).u8(100).u8(1).u8(61).u8(50).u8(7).u8(91).u8(80).s);
  EXPECT_EQ(Panel().FAmmoCapacity, 30);
  EXPECT_EQ(Panel().FMastPower[1], 10);
  // A mast outside slots 4..6 spoils the list: nothing of it is applied.
  Sea(Bytes().u8(30).u32(kOwnId).u8(1).str8("flag").u8(9).u8(12).u8(1).u8(7).u8(91).u8(1).s);
  EXPECT_EQ(Panel().FMaxDurability, 230);
  EXPECT_EQ(Panel().FMastPower[1], 10);
}

TEST_F(SailingPanel, CaptainPostsAreAskedForOnlyWhenHeHoldsNoMast) {
  AddPlayer(kOwnId, "me");
  BoardOwnShip();
  EXPECT_EQ(Panel().BuildCaptainPosts(),
            Bytes().u32(kOwnId).u8(1).u32(kOwnId).u8(10).u32(kOwnId).u8(20).s);
  Posts({{kOwnId, 1}});
  EXPECT_EQ(Panel().FCrew[1].Post, 1);
  Sent();
  SetOut();
  EXPECT_TRUE(ShipRequests().empty());
  EXPECT_TRUE(Boats().FSailing);
  EXPECT_TRUE(Panel().Visible);
  EXPECT_FALSE(qel_ControlForm->Visible);
  // A gun post of the captain shows only in his own flags; slot 1 keeps 0
  // and setting out asks the server for the three posts.
  Posts({{kOwnId, 10}});
  EXPECT_EQ(Panel().FCrew[1].Post, 0);
  EXPECT_TRUE(Panel().FOwnAtGun);
  Sent();
  SetOut();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{
                                "9C 0F 07 00 00 00 01 07 00 00 00 0A 07 00 00 00 14"});
}

// The hot keys of a post's controls show as hints while the mouse is over
// the control, and only to the one at that post: the gun's to a gunner,
// the heading buttons' to a mast hand.
TEST_F(SailingPanel, HotKeyHintsShowOverTheControlsOfTheOwnPost) {
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  BoardOwnShip();
  SetOut();
  ASSERT_TRUE(Panel().Visible);
  const int32_t L = Panel().Left, T = Panel().Top;
  // Whether hint text is drawn in the 60 x 16 box at the hint's place with
  // the mouse at the point.
  const auto hintAt = [&](int32_t mx, int32_t my, int32_t hx, int32_t hy) {
    back.Fill(0);
    qel_MenuHandler->MouseX = L + mx;
    qel_MenuHandler->MouseY = T + my;
    Panel().PaintAndHitTest(*qel_MenuHandler);
    int inked = 0;
    for (int32_t y = hy; y < hy + 16; ++y)
      for (int32_t x = hx; x < hx + 60; ++x) inked += back.PixelAt(L + x, T + y) == 0x0841;
    return inked > 0;
  };
  const struct {
    bool gun;
    int32_t mx, my, hx, hy;
  } hints[] = {{true, 100, 45, 126, 40},  {true, 20, 75, 45, 69},   {true, 80, 75, 105, 69},
               {false, 315, 95, 332, 87}, {false, 470, 95, 486, 89}, {false, 290, 120, 306, 110}};
  const uint8_t gunPost = 10, mastPost = 1;
  for (uint8_t post : {gunPost, mastPost}) {
    Posts({{kOwnId, post}});
    for (const auto& h : hints) {
      SCOPED_TRACE(testing::Message() << int(post) << " at " << h.mx << "," << h.my);
      EXPECT_EQ(hintAt(h.mx, h.my, h.hx, h.hy), h.gun == (post == gunPost));
      EXPECT_FALSE(hintAt(h.mx, h.my - 30, h.hx, h.hy)) << "the mouse elsewhere";
    }
  }
  qel_BackSurface = before;
}

TEST_F(SailingPanel, OutOfRangeNumbersLeaveTheReplyUnapplied) {
  BoardOwnShip();
  AddMan(20, "crew");
  Sea(Bytes().u8(18).u32(20).s);
  ASSERT_EQ(Panel().IndexOfCrew(20), 2);
  Posts({{20, 2}});
  ASSERT_EQ(Panel().FCrew[2].Post, 2);
  Posts({{20, 1}, {kOwnId, 5}});
  EXPECT_EQ(Panel().FCrew[2].Post, 2);
  EXPECT_THROW(Sea(Bytes().u8(33).u8(1).u16(40).u8(9).u16(5).s), ERangeError);
  EXPECT_EQ(Panel().FSupplies[1], 0);
  Sea(Bytes().u8(24).u8(5).u16(90).s);
  Sea(Bytes().u8(33).u8(1).u16(40).u8(3).u16(5).u8(2).s);  // short tail dropped
  EXPECT_EQ(Panel().FSupplies[1], 40);
  EXPECT_EQ(Panel().FCounters[1], 5);
  EXPECT_TRUE(Panel().FHasAmmo);
}

TEST_F(SailingPanel, WindSailAngleAndMastPower) {
  BoardOwnShip();
  Posts({{kOwnId, 1}});
  ASSERT_EQ(Panel().FMannedMasts, 1);
  EXPECT_EQ(Panel().FMasts[1].Power, 10);
  Sea(Bytes().u8(71).u8(1).s);  // sails up
  Sea(Bytes().u8(24).u8(1).u16(0).s);
  Sea(Bytes().u8(61).u16(90).s);
  Panel().ComputePower();
  // 10 from the mast, half the kind-1 base 50 without sailors, 2 of bonus.
  EXPECT_EQ(Panel().FPower, 10 + 25 + 2);
  Sea(Bytes().u8(24).u8(1).u16(270).s);
  Sea(Bytes().u8(61).u16(0).s);
  Panel().ComputePower();
  EXPECT_EQ(Panel().FPower, -10 + 25 + 2);
  // The sail index of mast 1 follows its angle.
  EXPECT_EQ(Panel().FMastList[1].Code, 9);
}

TEST_F(SailingPanel, HeadingTablesAndWindSectors) {
  const struct {
    uint16_t angle;
    uint8_t heading;
  } rows[] = {{90, 1}, {112, 1}, {113, 2}, {359, 12}, {0, 13}, {22, 13}, {67, 15},
              {68, 16}, {89, 16}, {360, 16}, {361, 13}};
  for (const auto& r : rows) EXPECT_EQ(TMorv_CtrlBoat::AngleToHeading(r.angle), r.heading) << r.angle;
  EXPECT_FLOAT_EQ(TMorv_CtrlBoat::SinDeg(360), 0.0f);
  EXPECT_FLOAT_EQ(TMorv_CtrlBoat::SinDeg(72), 0.96f);
  EXPECT_FLOAT_EQ(TMorv_CtrlBoat::SinDeg(200), -0.34f);
  BoardOwnShip();
  const struct {
    uint16_t wind;
    uint8_t sector;
  } winds[] = {{339, 0}, {338, 1}, {24, 7}, {23, 0}, {159, 4}, {65535, 8}};
  for (const auto& w : winds) {
    Sea(Bytes().u8(61).u16(w.wind).s);
    EXPECT_EQ(Panel().FWindSector, w.sector) << w.wind;
  }
  Sea(Bytes().u8(61).u16(0).s);
  EXPECT_EQ(Panel().EffectiveHeading(9), 1);
  EXPECT_EQ(Panel().EffectiveHeading(5), 5);
  Sea(Bytes().u8(61).u16(65535).s);
  EXPECT_EQ(Panel().EffectiveHeading(9), 9);
}

TEST_F(SailingPanel, ReloadSecondsByTimeCode) {
  BoardOwnShip();
  Posts({{kOwnId, 10}});
  for (const auto& [code, seconds] : {std::pair{0, 5}, {9, 5}, {6, 3}, {2, 2}}) {
    Sea(Bytes().u8(50).u8(1).u8(static_cast<uint32_t>(code)).s);
    EXPECT_EQ(Panel().FReloadSeconds, seconds) << code;
    EXPECT_TRUE(Panel().FGunBusy);
  }
  // The reload bar fills the panel's 69-pixel strip over those 2 seconds.
  qel_NowTime += 1000;
  Panel().FReloadBar.Update();
  EXPECT_EQ(Panel().FReloadBar.FProgressRect.Right, 74 + 34);
  qel_NowTime += 1000;
  Panel().FReloadBar.Update();
  EXPECT_TRUE(Panel().FReloadBar.FDone);
}

TEST_F(SailingPanel, TheCaptainLeavesOnHisOwnReplyAndLandsAtTheHarbour) {
  BoardOwnShip();
  SetOut();
  ASSERT_TRUE(Boats().FSailing);
  Sea(Bytes().u8(19).u32(kOwnId).s);
  EXPECT_EQ(qel_CtrlBoat, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, 66);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindElement);
  EXPECT_FALSE(qel_SceneCtrl->FWaitSceneReady) << "no scene-ready message comes for a landing";
  EXPECT_EQ(qel_Role1->FBoatId, 0);
  EXPECT_FALSE(Boats().FSailing);
  EXPECT_TRUE(qel_ControlForm->Visible);
  EXPECT_EQ(LastNotice(), "船长请你下船");
}

// Landing enters the harbour's scene: the window manager's ground clicks
// wait their quarter of a second from it, so a click left over from the sea
// walks no one; a click after that walks the own man.
TEST_F(SailingPanel, LandingStartsTheHarboursClickPause) {
  // The harbour's scene (map 66) in the data folder the game starts with.
  sampledata::WriteElementScenes(qel_SharePath);
  EnterGame();
  Map(9804);
  BoardOwnShip();
  SetOut();
  qel_NowTime += 5000;
  Sea(Bytes().u8(19).u32(kOwnId).s);
  ASSERT_EQ(qel_SceneCtrl->FMapNo, 66);
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindElement);
  EXPECT_EQ(qel_MenuHandler->SceneEnterTick, qel_NowTime);
  Tqel_Man* own = qel_Mans->MyRole;
  ASSERT_NE(own, nullptr);
  const int32_t x = own->FX - qel_MapCtrl->FViewX + 60, y = own->FY - qel_MapCtrl->FViewY;
  auto click = [&] {
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
  };
  Sent();
  qel_NowTime += 250;
  click();
  EXPECT_EQ(own->FAction, kManStanding);
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 1;
  click();
  EXPECT_NE(own->FAction, kManStanding) << "a click past the pause walks";
}

// A passenger boarding from a scene on map 66 goes to sea map 9804 first,
// the view on the landing point (1318, 4869); when the outing ends he lands
// on map 66 again, in a scene. From the world map he stays where he is.
TEST_F(SailingPanel, APassengerFromASceneGoesToSeaAndLandsWhenTheOutingEnds) {
  AddMan(30, "cap");
  Map(66);
  qel_SceneCtrl->FSceneKind = kSceneKindElement;
  Sea(Bytes().u8(30).u32(30).u8(1).str8("his").s);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, 9804);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindWorld);
  EXPECT_FALSE(qel_SceneCtrl->FWaitSceneReady);
  EXPECT_EQ(qel_SceneCtrl->FBoardingSceneKind, kSceneKindElement);
  EXPECT_EQ(qel_MapCtrl->FViewX, 1318 - 403);
  EXPECT_EQ(qel_MapCtrl->FViewY, 4869 - 246);
  EXPECT_EQ(qel_Mans->MyRole->FBoatID, 30);
  ASSERT_NE(Boats().BoatById(30), nullptr);
  EXPECT_EQ(Boats().BoatById(30)->FX, 1318);
  Sea(Bytes().u8(25).u8(2).s);
  EXPECT_EQ(qel_CtrlBoat, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, 66);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindElement);

  Map(66);
  qel_SceneCtrl->FSceneKind = kSceneKindWorld;
  Sea(Bytes().u8(30).u32(30).u8(1).str8("his").s);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, 66);
  EXPECT_EQ(qel_SceneCtrl->FBoardingSceneKind, kSceneKindWorld);
  Sea(Bytes().u8(25).u8(2).s);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, 66);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindWorld);
}

// Setting out while the work with the fourth tool was going on: onto the
// deck of the kind-3 ship (scene 9902) with the work cursor in slot 22, the
// own tool's file for items 45002, 45405 and 45425.
TEST_F(SailingPanel, SettingOutDuringTheWorkAtSeaGoesOnDeckWithTheWorkCursor) {
  for (const auto& [item, file] : {std::pair<uint16_t, const char*>{45405, "cursor\\cur14_02.ani"},
                                   {45001, "cursor\\cur43_01.ani"}}) {
    qel_StageCtrl->ResumeActivity.Kind = 4;
    qel_StageCtrl->ResumeActivity.WorkItem = item;
    BoardOwnShip(3);
    SetOut();
    EXPECT_TRUE(Boats().FOnDeck) << item;
    EXPECT_EQ(qel_Cursor->Kind, 22) << item;
    EXPECT_EQ(qel_Cursor->SlotFile(22), file) << item;
    EXPECT_EQ(qel_Mans->MyRole->FBoatX, 560) << "the large ships' deck point";
    Sea(Bytes().u8(26).s);
    EXPECT_FALSE(Boats().FOnDeck) << "leaving the boat leaves the deck";
    qel_Mans->MyRole->FBoatX = qel_Mans->MyRole->FBoatY = 0;
  }
  qel_StageCtrl->ResumeActivity.Kind = 0;
  BoardOwnShip(3);
  SetOut();
  EXPECT_FALSE(Boats().FOnDeck) << "without that work he stays at sea";
}

// A sea battle takes the captain off his ship's deck: back aboard at sea,
// the sea map drawn again; a battle on land leaves the deck alone.
TEST_F(SailingPanel, ASeaBattleTakesTheCaptainOffTheDeck) {
  for (const uint8_t kind : {1, 8}) {
    qel_StageCtrl->ResumeActivity.Kind = 4;
    qel_StageCtrl->ResumeActivity.WorkItem = 45405;
    BoardOwnShip(3);
    SetOut();
    ASSERT_TRUE(Boats().FOnDeck) << int{kind};
    ASSERT_TRUE(qel_SeaService->OnDeck());
    Dispatch(209, BattleStartBody(kind));
    EXPECT_EQ(Boats().FOnDeck, kind != 8) << int{kind};
    FreeBattleState();
    Sea(Bytes().u8(26).s);
  }
  qel_StageCtrl->ResumeActivity.Kind = 0;
}

// A standby crew member on the deck: another standby member's move walks
// him there; a post given to him takes him off the deck.
TEST_F(SailingPanel, OnTheDeckStandbyMovesWalkAndAPostLeavesTheDeck) {
  AddMan(30, "cap");
  Tqel_Man* mate = AddMan(31, "mate");
  Sea(Bytes().u8(30).u32(30).u8(1).str8("his").s);
  Sea(Bytes().u8(31).u32(kOwnId).u32(31).s);
  Posts({{kOwnId, 0}, {31, 0}});
  ASSERT_TRUE(Panel().FOwnOnStandby);
  Sea(Bytes().u8(81).u32(31).u16(700).u16(600).s);
  EXPECT_EQ(mate->FBoatX, 700) << "off the deck the position is only kept";
  qel_NowTime += 1000;
  qel_MenuHandler->Hovered = Boats().BoatById(30);
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 20, 20);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 20, 20);
  ASSERT_TRUE(Boats().FOnDeck);
  Sea(Bytes().u8(81).u32(31).u16(820).u16(640).s);
  EXPECT_EQ(mate->FTargetX, 820);
  EXPECT_EQ(mate->FTargetY, 640);
  EXPECT_EQ(mate->FStartX, 700) << "he walks from his deck position";
  Posts({{kOwnId, 10}, {31, 0}});
  EXPECT_FALSE(Boats().FOnDeck);
  EXPECT_TRUE(Panel().FOwnAtGun);
}

// On the deck the map draws the ship's crew at their boat positions, the
// captain at post 1 among them; a man who is not of the crew is not drawn.
TEST_F(SailingPanel, OnTheDeckTheCrewIsDrawnAtItsBoatPositions) {
  AddMan(30, "cap");
  Tqel_Man* mate = AddMan(31, "mate");
  Sea(Bytes().u8(30).u32(30).u8(1).str8("his").s);
  Sea(Bytes().u8(31).u32(kOwnId).u32(31).s);
  Posts({{kOwnId, 0}, {31, 0}});
  qel_NowTime += 1000;
  qel_MenuHandler->Hovered = Boats().BoatById(30);
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 20, 20);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 20, 20);
  ASSERT_TRUE(Boats().FOnDeck);
  Sea(Bytes().u8(81).u32(31).u16(420).u16(380).s);
  Tqel_Man* own = qel_Mans->MyRole;
  Tqel_Man* stranger = AddMan(40, "stranger");
  stranger->FX = own->FX;
  stranger->FY = own->FY;
  stranger->NowMap = own->NowMap;
  qel_MapCtrl->FViewX = 0;
  qel_MapCtrl->FViewY = 0;
  qel_MapCtrl->DrawWorld();
  auto drawnAt = [](const Tqel_Man* man) -> std::pair<int32_t, int32_t> {
    for (int k = 0; k < qel_MapCtrl->FDrawCount; ++k)
      if (qel_MapCtrl->FDrawItems[k].object == man)
        return {qel_MapCtrl->FDrawItems[k].x, qel_MapCtrl->FDrawItems[k].y};
    return {-1, -1};
  };
  EXPECT_EQ(drawnAt(mate), (std::pair<int32_t, int32_t>{mate->FBoatX, mate->FBoatY}));
  EXPECT_EQ(drawnAt(own), (std::pair<int32_t, int32_t>{own->FBoatX, own->FBoatY}));
  EXPECT_EQ(drawnAt(stranger), (std::pair<int32_t, int32_t>{-1, -1}));
}

// The own boat fires from the gun the own character mans (gun number + 9 =
// his gun post code): the panel's muzzle flash shows frames 1..4 for 100,
// 100, 150 and 250 ms, then stops; another gun of his ship flashes nothing.
// The label strip and the aim button come in the player's script: the
// simplified pictures when it is selected, the traditional ones otherwise.
TEST_F(SailingPanel, TheLabelStripAndTheAimButtonFollowTheScript) {
  const int32_t savedType = ChineseType;
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  for (const int32_t type : {0, 1}) {
    SCOPED_TRACE(type);
    ChineseType = type;
    testsupport::UiPicCache cache({sampledata::SolidPicture("seaf65", 103, 79, 0x07E0),
                                   sampledata::SolidPicture("seaf44", 103, 79, 0xF800),
                                   sampledata::SolidPicture("seaf47", 35, 17, 0x001F),
                                   sampledata::SolidPicture("seaf47s", 35, 17, 0x8410)});
    BoardOwnShip();
    SetOut();
    back.Fill(0);
    Panel().PaintAndHitTest(*qel_MenuHandler);
    const int32_t L = Panel().Left, T = Panel().Top;
    EXPECT_EQ(back.PixelAt(L + 690, T + 50), type == 0 ? 0x07E0 : 0xF800);
    EXPECT_EQ(back.PixelAt(L + 30, T + 45), type == 0 ? 0x07E0 : 0xF800) << "the fifth label";
    EXPECT_EQ(Panel().FGunButtons[0]->Picture, UiPicIndex(type == 0 ? "seaf47s" : "seaf47"));
    TMorv_CtrlBoat::ClosePanel();
    qel_MenuHandler->ProcessQueues();
  }
  qel_BackSurface = before;
  ChineseType = savedType;
}

TEST_F(SailingPanel, TheOwnGunsShotFlashesAtTheMuzzle) {
  BoardOwnShip();
  SetOut();
  Posts({{kOwnId, 10}});
  ASSERT_EQ(Panel().FOwnGunPost, 10);
  const auto fires = [this](uint8_t gun) {
    Sea(Bytes().u8(51).u32(kOwnId).u8(gun).u16(7).u16(3000).u16(3000).u8(1).u8(1).u8(20).s);
  };
  fires(2);
  EXPECT_FALSE(Panel().FFlashRunning);
  fires(1);
  ASSERT_TRUE(Panel().FFlashRunning);
  const struct {
    uint32_t after;
    uint8_t frame;
  } steps[] = {{101, 1}, {101, 2}, {101, 3}, {101, 3}, {51, 4}, {200, 4}, {51, 0}};
  for (const auto& st : steps) {
    qel_NowTime += st.after;
    Panel().PaintAndHitTest(*qel_MenuHandler);
    EXPECT_EQ(Panel().FFlashFrame, st.frame) << st.after;
  }
  EXPECT_FALSE(Panel().FFlashRunning);
}

// The loaded own gun aims with Space once its reload bar is full: the
// angle editor falls back to 45, the aim cursor (kind 46) picks the target
// and its click sends 156/31 with the boat, the gun slot, the point, the
// angle and the cannon class; the gun is free again after the shot.
TEST_F(SailingPanel, TheLoadedGunAimsAndTheClickFiresTheAimedShot) {
  BoardOwnShip();
  SetOut();
  Sea(Bytes().u8(76).u16(5).u16(0).u16(0).u16(0).u16(0).u16(0).s);
  Posts({{kOwnId, 10}});
  ASSERT_EQ(Panel().FOwnGunPost, 10);
  uint16_t space = 32;
  Sea(Bytes().u8(50).u8(1).u8(1).s);
  ASSERT_TRUE(Panel().FGunBusy);
  Panel().KeyDown(space, 0);
  EXPECT_NE(qel_Cursor->Kind, 46) << "the gun is still loading";
  qel_NowTime += 1001;
  Panel().PaintAndHitTest(*qel_MenuHandler);
  ASSERT_TRUE(Panel().FReloadBar.FDone);
  Panel().FAngleEditor->SetText("86");
  space = 32;
  Panel().KeyDown(space, 0);
  EXPECT_EQ(qel_Cursor->Kind, 46);
  EXPECT_EQ(qel_Cursor->SlotFile(46), "cursor\\cur52_02.ani");
  EXPECT_EQ(Panel().FAngleEditor->Text, "45");
  EXPECT_EQ(Panel().FReloadSeconds, 0) << "the bar is gone";
  qel_MapCtrl->FViewX = 3000;
  qel_MapCtrl->FViewY = 2000;
  Sent();
  qel_NowTime += 1000;
  qel_MenuHandler->Hovered = nullptr;
  qel_MenuHandler->SetMousePos(300, 200);
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 300, 200);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 300, 200);
  EXPECT_EQ(ShipRequests(),
            std::vector<std::string>{testsupport::Hex(
                Bytes().u8(156).u8(31).u32(kOwnId).u8(1).u16(3300).u16(2200).u8(45).u8(2).s)});
  EXPECT_FALSE(Panel().FGunBusy);
  EXPECT_NE(qel_Cursor->Kind, 46);
}

// Melee (F1) picks a boat within 100 pixels of the own one and sends
// 156/33 with its id; the repair command (button 7) of a repairer asks and
// sends 156/23 with the own boat and his repair slot.
TEST_F(SailingPanel, MeleePicksANearBoatAndTheRepairerIsAskedToRepair) {
  BoardOwnShip();
  SetOut();
  Sea(Bytes()
          .u8(60)
          .raw(BoatRecord(41, 2, "near", 1000, 1000, 3100, 3000))
          .raw(BoatRecord(42, 2, "far", 1000, 1000, 3000, 3101))
          .s);
  ASSERT_NE(Boats().FOwnBoat, nullptr);
  Boats().FOwnBoat->FX = 3000;
  Boats().FOwnBoat->FY = 3000;
  const auto melee = [&](int32_t id) {
    uint16_t f1 = 112;
    Panel().KeyDown(f1, 0);
    EXPECT_EQ(qel_Cursor->Kind, 1);
    qel_NowTime += 1000;
    qel_MenuHandler->Hovered = Boats().BoatById(id);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 300, 200);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 300, 200);
  };
  Sent();
  melee(42);
  EXPECT_EQ(LastNotice(), "船只太远，无法肉搏");
  EXPECT_TRUE(ShipRequests().empty());
  melee(41);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 21 29 00 00 00"});

  Posts({{kOwnId, 22}});
  ASSERT_EQ(Panel().FOwnRepairPost, 22);
  Tqel_AddButton* repair = Panel().FCommandButtons[7];
  repair->MouseDown(TShiftState{}, repair->Left + 2, repair->Top + 2);
  repair->MouseUp(TShiftState{}, repair->Left + 2, repair->Top + 2);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text), "你现在要修复船只吗？");
  Sent();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(ShipRequests(),
            std::vector<std::string>{testsupport::Hex(Bytes().u8(156).u8(23).u32(kOwnId).u8(3).s)});
}

TEST_F(SailingPanel, CommandsOfTheCaptainOnly) {
  AddMan(30, "cap");
  // Aboard another captain's ship.
  Sea(Bytes().u8(30).u32(30).u8(1).str8("his").s);
  ASSERT_NE(qel_CtrlBoat, nullptr);
  EXPECT_TRUE(Panel().Visible);
  for (uint16_t key = 112; key <= 117; ++key) {
    uint16_t k = key;
    Panel().KeyDown(k, 0);
    EXPECT_EQ(LastNotice(), "你不是船长，无法使用");
  }
}

TEST_F(SailingPanel, SailsAnchorAndLanding) {
  BoardOwnShip();
  SetOut();
  Sent();
  uint16_t f3 = 114;
  Panel().KeyDown(f3, 0);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 29 01"});
  EXPECT_EQ(plat::GbkToUtf8(Panel().FHints[3]), "收帆");
  // No course yet: the anchor needs one.
  uint16_t f2 = 113;
  Panel().KeyDown(f2, 0);
  EXPECT_EQ(LastNotice(), "请先点画面，启动行驶方向");
  // Landing too far from the ship.
  const TMorv_Boat* own = Boats().FOwnBoat;
  ASSERT_NE(own, nullptr);
  Panel().DoCommand(8);
  EXPECT_EQ(qel_Cursor->Kind, 49);
  qel_MenuHandler->SetMousePos(own->FX - qel_MapCtrl->FViewX + 201,
                               own->FY - qel_MapCtrl->FViewY);
  Panel().LandPicked();
  EXPECT_EQ(LastNotice(), "距离太远，无法登陆");
}

TEST_F(SailingPanel, GroundClickSteersTheOwnBoatOnlyOnAThreeDegreeChange) {
  BoardOwnShip();
  SetOut();
  TMorv_Boat* own = Boats().FOwnBoat;
  ASSERT_NE(own, nullptr);
  Sent();
  const int32_t vx = qel_MapCtrl->FViewX, vy = qel_MapCtrl->FViewY;
  auto click = [&](int32_t x, int32_t y) {
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x - vx, y - vy);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x - vx, y - vy);
  };
  const int32_t x0 = own->FX, y0 = own->FY;
  click(x0 + 200, y0);  // due right: 90 degrees
  ASSERT_EQ(ShipRequests().size(), 1u);
  EXPECT_EQ(own->FHeading, 90);
  click(x0 + 200, y0 + 10);  // 92 degrees
  EXPECT_TRUE(ShipRequests().empty());
  click(x0 + 200, y0 + 20);  // 95 degrees
  const auto sent = ShipRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 5), "9C 10");
  EXPECT_EQ(sent[0].size(), std::string("9C 10 5F 00 00 00 00 00 06").size());
  EXPECT_EQ(own->FHeading, 95);
}

// Message 7 places a man; on the sea headquarters' map the boat of that id
// takes the point as position and destination, on any other map it stays where it sails.
TEST_F(SailingPanel, APlacedManTakesHisBoatAlongOnlyOnTheSeaHeadquartersMap) {
  BoardOwnShip();
  SetOut();
  TMorv_Boat* own = Boats().FOwnBoat;
  ASSERT_NE(own, nullptr);
  const int32_t x0 = own->FX, y0 = own->FY;
  const auto place = [&](uint16_t x, uint16_t y) {
    Dispatch(7, Bytes().u32(kOwnId).u16(x).u16(y).u8(2).s);
  };
  place(static_cast<uint16_t>(x0 + 40), static_cast<uint16_t>(y0 + 30));
  EXPECT_EQ(own->FX, x0);
  EXPECT_EQ(own->FY, y0);
  Map(9857);
  place(5100, 5200);
  EXPECT_EQ(own->FX, 5100);
  EXPECT_EQ(own->FY, 5200);
  // It is bound for the point too: the next frames keep it there.
  EXPECT_EQ(own->FDestX, 5100);
  EXPECT_EQ(own->FDestY, 5200);
}

TEST_F(SailingPanel, ChannelButtonCyclesSevenChannelsOnBothButtons) {
  BoardOwnShip();
  TMorv_DlgButton* button = Panel().FChannelButton;
  ASSERT_NE(button, nullptr);
  const int start = button->FChannel;
  EXPECT_EQ(start, qel_ControlForm->FChannelTag);
  for (int i = 1; i <= 7; ++i) {
    button->MouseDown(0, 0, 0);
    const int expected = (start + i) % 7;
    EXPECT_EQ(button->FChannel, expected);
    EXPECT_EQ(qel_ControlForm->FChannelTag, expected);
    EXPECT_EQ(qel_ControlForm->FChannelCaption,
              button->FChannelCaptions[static_cast<size_t>(expected)]);
  }
  EXPECT_EQ(button->FChannel, start);
}

// The command panel's chat commands at sea: once the ship sets out (186/25)
// the sailing panel takes the channels the bar took in the harbour, the
// next channel cycles on it and the staff channel goes to it; the auction
// is refused while the ship sails and runs again once she is left.
TEST_F(SailingPanel, AtSeaTheCommandPanelsChannelsGoToThePanelAndTheAuctionIsRefused) {
  auto run = [](int32_t command) {
    qel_NowTime += 1000;
    qel_CommandForm->ExecuteNumberedCommand(command);
  };
  ASSERT_NE(qel_CommandForm, nullptr);
  for (int n = 0; n < 8; ++n) qel_GameSet->Option(34 + n) = n == 6;  // only channel 6 cycles
  BoardOwnShip();
  TMorv_DlgButton* button = Panel().FChannelButton;
  ASSERT_NE(button, nullptr);
  ASSERT_FALSE(Panel().Visible) << "the captain's panel waits for setting out";
  button->FChannel = 0;
  run(1003);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 3);
  EXPECT_EQ(button->FChannel, 0) << "a hidden panel takes no channel";

  SetOut();
  ASSERT_TRUE(Panel().Visible);
  ASSERT_FALSE(qel_ControlForm->Visible);
  run(1004);
  EXPECT_EQ(button->FChannel, 4);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 4) << "the bar shows the panel's channel";
  run(1010);
  EXPECT_EQ(button->FChannel, 6) << "the next channel whose cycle switch is on";
  run(1012);
  EXPECT_EQ(button->FChannel, 8) << "the staff channel";

  qel_NoteForm->FNotices.clear();
  run(8002);
  EXPECT_EQ(LastNotice(), "出海无法使用此指令");
  EXPECT_EQ(qel_SellsHandle, nullptr);
  // The captain's own reply takes him off the ship: the auction opens.
  Sea(Bytes().u8(19).u32(kOwnId).s);
  ASSERT_FALSE(Boats().FSailing);
  qel_NoteForm->FNotices.clear();
  run(8002);
  EXPECT_NE(LastNotice(), "出海无法使用此指令");
  EXPECT_NE(qel_SellsHandle, nullptr);
  FreeAuction();
}

// At sea the whisper channel picked from the command panel opens the
// partner window empty; its name goes to the shown sailing panel, which
// makes an online player the partner and turns to whispering, and reports
// one who is not online.
TEST_F(SailingPanel, TheWhisperPartnersNameGoesToTheShownPanel) {
  AddPlayer(30, "mate");
  BoardOwnShip();
  SetOut();
  ASSERT_TRUE(Panel().Visible);
  ASSERT_NE(qel_SelectTalkerForm, nullptr);
  qel_SelectTalkerForm->FEditor->SetText("old");
  Panel().SelectChannel(0);
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(1001);
  EXPECT_EQ(Panel().FChannelButton->FChannel, 1);
  EXPECT_EQ(qel_SelectTalkerForm->FEditor->Text, "") << "the partner window opens empty";

  Panel().SelectChannel(0);
  qel_SelectTalkerForm->FEditor->SetText("mate");
  qel_SelectTalkerForm->ConfirmClick();
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 30);
  EXPECT_EQ(Panel().FChannelButton->FChannel, 1);
  ASSERT_FALSE(qel_NoteForm->FLines.empty());
  EXPECT_NE(qel_NoteForm->FLines.back().find(plat::Utf8ToGbk("交谈对象设为 mate")),
            std::string::npos);

  qel_SelectTalkerForm->FEditor->SetText("nobody");
  qel_SelectTalkerForm->ConfirmClick();
  EXPECT_EQ(LastNotice(), " 不在游戏中");
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 30);
}

// The ship-stock window of the shipyard takes the channel while it is open.
TEST_F(SailingPanel, TheShipStockWindowTakesTheChannelWhileItIsOpen) {
  TMorv_BuildStock& stock = OpenBuildStock();
  ASSERT_NE(stock.FChannelButton, nullptr);
  stock.FChannelButton->FChannel = 0;
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(1003);
  EXPECT_EQ(stock.FChannelButton->FChannel, 3);
  stock.CloseWindow();
  qel_MenuHandler->ProcessQueues();
  ASSERT_EQ(qel_BuildStock, nullptr);
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(1000);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 0);
}

// A mast hand turns the heading: the confirm button blinks between
// "seaf52" and "seaf53" while the turn is pending; Enter sends 156/17 with
// the own boat, the mast and the angle, and the cancel button takes the
// turn back; either way the button is left unlit, whichever picture the
// blink had reached.
TEST_F(SailingPanel, AConfirmedOrCancelledTurnLeavesTheConfirmButtonUnlit) {
  testsupport::UiPicCache cache({sampledata::SolidPicture("seaf52", 19, 19, 0x001F),
                                 sampledata::SolidPicture("seaf53", 19, 19, 0xF800)});
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  BoardOwnShip();
  SetOut();
  Posts({{kOwnId, 1}});
  Sea(Bytes().u8(71).u8(1).s);      // sails up
  Sea(Bytes().u8(61).u16(65535).s);  // no wind: no heading is turned
  const int32_t L = Panel().Left, T = Panel().Top;
  const auto confirmColour = [&] {
    back.Fill(0);
    Panel().PaintAndHitTest(*qel_MenuHandler);
    return back.PixelAt(L + 290, T + 115);
  };
  const auto press = [](uint16_t key) { qel_MenuHandler->KeyDown(key, 0); };
  EXPECT_EQ(confirmColour(), 0x001F);
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    qel_MenuHandler->SetFocus(&Panel());
    press('D');
    ASSERT_TRUE(Panel().FHeadingPending);
    qel_NowTime += 201;
    ASSERT_EQ(confirmColour(), 0xF800) << "the blink lit the button";
    Sent();
    if (confirm) {
      press(13);
      EXPECT_EQ(ShipRequests(), std::vector<std::string>{testsupport::Hex(
                                    Bytes().u8(156).u8(17).u32(kOwnId).u8(1).u16(203).s)});
    } else {
      Tqel_Button* cancel = Panel().FHeadingButtons[1];
      cancel->MouseDown(TShiftState{}, cancel->Left + 2, cancel->Top + 2);
      cancel->MouseUp(TShiftState{}, cancel->Left + 2, cancel->Top + 2);
      EXPECT_EQ(Panel().FTargetHeading, 6) << "back to the confirmed heading";
    }
    EXPECT_FALSE(Panel().FHeadingPending);
    qel_NowTime += 201;
    EXPECT_EQ(confirmColour(), 0x001F);
  }
  qel_BackSurface = before;
}

// Any other key takes the focus to the chat line when the panel had it, or
// whatever had it while the automatic work of mode 2 runs.
TEST_F(SailingPanel, KeysGoToTheChatLineFromThePanelOrDuringTheAutomaticWork) {
  BoardOwnShip();
  SetOut();
  for (const uint8_t mode : {0, 2}) {
    SCOPED_TRACE(int{mode});
    qel_Role1->FWorkMode = mode;
    qel_MenuHandler->SetFocus(Panel().FAngleEditor);
    uint16_t key = 'X';
    qel_MenuHandler->KeyDown(key, 0);
    EXPECT_EQ(qel_MenuHandler->Focused,
              mode == 2 ? static_cast<Tqel_GrBasic*>(Panel().FChatEditor) : Panel().FAngleEditor);
    qel_MenuHandler->SetFocus(&Panel());
    key = 'X';
    qel_MenuHandler->KeyDown(key, 0);
    EXPECT_EQ(qel_MenuHandler->Focused, Panel().FChatEditor);
  }
  qel_Role1->FWorkMode = 0;
}

// The shots in flight are drawn with the panel, hidden as the captain's is
// before setting out, but not in the battle screen (scene kind 2) or the
// zone editor (12).
TEST_F(SailingPanel, ShotsInFlightAreDrawnOutsideTheBattleAndTheZoneEditor) {
  testsupport::UiPicCache cache({sampledata::SolidPicture("seaf64", 200, 136, 0x07E0)});
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  BoardOwnShip();
  ASSERT_FALSE(Panel().Visible);
  const TMorv_Boat* own = Boats().FOwnBoat;
  ASSERT_NE(own, nullptr);
  qel_MapCtrl->FViewX = own->FX - 400;
  qel_MapCtrl->FViewY = own->FY - 300;
  Sea(Bytes().u8(51).u32(kOwnId).u8(1).u16(7).u16(static_cast<uint32_t>(own->FX + 200))
          .u16(static_cast<uint32_t>(own->FY)).u8(1).u8(1).u8(20).s);
  const uint8_t saved = qel_SceneCtrl->FSceneKind;
  for (const uint8_t kind : {0, 2, 12}) {
    SCOPED_TRACE(int{kind});
    qel_SceneCtrl->FSceneKind = kind;
    back.Fill(0);
    Panel().PaintAndHitTest(*qel_MenuHandler);
    int inked = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) inked += back.PixelAt(x, y) == 0x07E0;
    EXPECT_EQ(inked > 0, kind == 0);
  }
  qel_SceneCtrl->FSceneKind = saved;
  qel_BackSurface = before;
}

// While a battle runs the ship that has set out gives the bottom of the
// screen to the control bar; when the battle ends (the own man placed
// again, message 113) the panel comes back. Before setting out a battle
// changes neither.
TEST_F(SailingPanel, ABattleLendsTheControlBarTheSailingPanelsPlace) {
  const auto endBattle = [this] {
    Dispatch(113, Bytes().u32(kOwnId).u16(9804).u16(3000).u16(3000).u8(2).s);
  };
  BoardOwnShip();
  ASSERT_FALSE(Panel().Visible);
  ASSERT_TRUE(qel_ControlForm->Visible);
  StartBattle(1);
  EXPECT_FALSE(Panel().Visible);
  EXPECT_TRUE(qel_ControlForm->Visible);
  endBattle();
  EXPECT_FALSE(Panel().Visible) << "not yet set out";
  EXPECT_TRUE(qel_ControlForm->Visible);

  SetOut();
  ASSERT_TRUE(Panel().Visible);
  ASSERT_FALSE(qel_ControlForm->Visible);
  StartBattle(8);
  EXPECT_FALSE(Panel().Visible);
  EXPECT_TRUE(qel_ControlForm->Visible);
  endBattle();
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindWorld);
  EXPECT_TRUE(Panel().Visible);
  EXPECT_FALSE(qel_ControlForm->Visible);
}

TEST_F(SailingPanel, BattleStartRefusedForAGhostShip) {
  PlayAnOrdinaryRole();  // the sea battle's request goes out
  AddMan(40, "foe");
  BoardOwnShip(7);
  Sea(Bytes().u8(60).raw(BoatRecord(40, 3, "foe", 100, 100, 500, 500)).s);
  Sent();
  Sea(Bytes().u8(80).u32(kPlayerRoleId).u32(40).s);
  EXPECT_TRUE(Sent().empty());
  FreeBoatManager();
  TMorv_CtrlBoat::ClosePanel();
  BoardOwnShip(1);
  Sea(Bytes().u8(60).raw(BoatRecord(40, 3, "foe", 100, 100, 500, 500)).s);
  Sent();
  Sea(Bytes().u8(80).u32(kPlayerRoleId).u32(40).s);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "9C 28 02");
  EXPECT_EQ(static_cast<uint8_t>(sent[1][0]), 48);
}

}  // namespace

namespace {

// The test server's answers to a launch point, fed to the client as they
// come: the captain boards and is asked whether to set out.
TEST_F(SailingPanel, TestServerLaunchAnswersAskToSetOut) {
  testserver::SeaState state;
  for (const auto& [code, body] :
       testserver::SeaAnswer(std::string("\x9C\x36\x26\x05\x05\x13", 6), kOwnId, state))
    Dispatch(code, body);
  ASSERT_NE(qel_CtrlBoat, nullptr);
  EXPECT_TRUE(qel_OKCancelForm->Visible);
  EXPECT_EQ(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text), "确定要出海吗？");
  Sent();
  qel_OKCancelForm->OkClick();
  const auto sent = ShipRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], "9C 12 01");
}

}  // namespace
