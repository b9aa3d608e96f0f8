// Message 209 through the stage's dispatcher on a game stage.
#include "handlers/stage/battle_start.h"

#include <iterator>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/events/wcg_forms.h"
#include "features/growth/high_level_skill.h"
#include "features/social/headquarters/holy_beast.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_commute.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "world/role/role.h"
#include "world/vehicles/carts.h"

namespace {

using testsupport::Bytes;

class BattleStartTest : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeBattleState();
    Zarn().FOpponent = 0;
    Zarn().FFog = false;
    GameStageFixture::TearDown();
  }
  static std::string Start(uint8_t kind, int32_t e, uint16_t g) {
    return BattleStartBody(kind, e, g);
  }
};

TEST_F(BattleStartTest, EntersTheBattleWithEitherSetUpForm) {
  qel_Role1->FFeatureBlock296[5] = 9;
  Dispatch(209, Start(1, 5, 0));
  ASSERT_NE(ZarnFight, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindBattle);
  EXPECT_TRUE(Zarn().FEntered);
  EXPECT_EQ(Zarn().FValueA, 11);
  EXPECT_EQ(Zarn().FBattleKind, 1);
  EXPECT_EQ(qel_Role1->FFeatureBlock296[5], 0);
  const TBattleSetup first = Zarn().FSetup;
  EXPECT_FALSE(first.Numbered);
  EXPECT_EQ(first.BattleId, 900);
  EXPECT_EQ(first.D2, 22);
  EXPECT_EQ(first.E, 5);
  EXPECT_EQ(first.H, 77);
  Dispatch(209, Start(1, 5, 1));
  EXPECT_TRUE(Zarn().FSetup.Numbered);
  EXPECT_EQ(Zarn().FSetup.G, 1);
}

TEST_F(BattleStartTest, SpecialBattlesWeatherSeaAndFog) {
  struct Case {
    uint8_t kind;
    int32_t e;
    uint8_t special;
  } cases[] = {{3, 5650, 1}, {3, 5709, 0}, {5, 0, 1}, {15, 0, 1}, {19, 0, 1}, {1, 5650, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Dispatch(209, Start(c.kind, c.e, 0));
    EXPECT_EQ(qel_Role1->FInBattle, c.special);
  }
  // The override keeps the flag as it is.
  qel_Role1->FSpecialBattleOverride = 1;
  Dispatch(209, Start(1, 0, 0));
  EXPECT_EQ(qel_Role1->FInBattle, 0);
  qel_Role1->FSpecialBattleOverride = 0;
  // The storm comes with the pirate battles on maps 5625..5640 only; the
  // scene keeps the player's weather switch for after the battle.
  const struct {
    uint8_t kind;
    int32_t e;
  } calm[] = {{3, 5624}, {3, 5641}, {1, 5630}};
  for (const auto& c : calm) {
    qel_SceneCtrl->FBattleWeather = 0;
    Dispatch(209, Start(c.kind, c.e, 0));
    EXPECT_EQ(qel_SceneCtrl->FBattleWeather, 0) << int(c.kind) << "/" << c.e;
    EXPECT_EQ(qel_Weather, nullptr) << int(c.kind) << "/" << c.e;
  }
  for (const int32_t e : {5625, 5640}) {
    for (const bool on : {true, false}) {
      qel_SceneCtrl->FWeatherOn = on;
      Dispatch(209, Start(3, e, 0));
      EXPECT_EQ(qel_SceneCtrl->FBattleWeather, on ? 1 : 2) << e;
      ASSERT_NE(qel_Weather, nullptr);
      EXPECT_EQ(qel_Weather->FKind, kWeatherMapSnow);
    }
    FreeWeatherManager();
  }
  qel_SceneCtrl->FBattleWeather = 0;
  // A sea battle: the sea cursor and the ship request 156/40.
  Sent();
  Dispatch(209, Start(8, 0, 0));
  EXPECT_EQ(qel_Cursor->Kind, 11);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(156).u8(40).u8(2).s});
  // The moving fog comes once.
  Dispatch(209, Start(14, 645600, 0));
  EXPECT_TRUE(Zarn().FFog);
  Dispatch(209, Start(14, 645600, 0));
  EXPECT_FALSE(Zarn().FFog);
}

TEST_F(BattleStartTest, ASeaBattleLeavesTheInsideOfTheRiddenCoach) {
  ASSERT_NE(qel_CartManager, nullptr);
  // A coach stands; the own role boards it and it leaves; a click on it
  // shows its inside.
  Dispatch(185, Bytes().u8(1).u16(108).u8(15).u8(0).s);
  qel_CartManager->FBoardPending = true;
  Dispatch(185, Bytes().u8(4).u16(108).u8(0).u32(qel_Role1->FRoleId).u8(1).s);
  Dispatch(185, Bytes().u8(3).u16(108).u8(5).s);
  TMorv_Cart* coach = qel_CartManager->GetCart(qel_CartManager->IndexOfCart(108));
  ASSERT_NE(coach, nullptr);
  coach->Click();
  ASSERT_TRUE(qel_CartManager->FInsideView);
  Dispatch(209, Start(8, 0, 0));
  EXPECT_FALSE(qel_CartManager->FInsideView);
}

TEST_F(BattleStartTest, EnteringTakesTheArtsOfOtherSectsOutOfUse) {
  // A role of sect 19 with an art of its own, two of other sects and an
  // empty entry: request 97 empties the two foreign ones; the entries wait
  // for the server's answers.
  qel_Role1->SetFactionId(19);
  const uint16_t equipped[] = {1901, 1002, 0, 3500};
  for (size_t i = 0; i < std::size(equipped); ++i) qel_Role1->FEquippedKongfu[i] = equipped[i];
  Dispatch(209, Start(1, 5, 0));
  ASSERT_NE(ZarnFight, nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(97).u8(1).u16(0).s,
                                              Bytes().u8(97).u8(3).u16(0).s}));
  EXPECT_EQ(qel_Role1->FEquippedKongfu[1], 1002);
}

TEST_F(BattleStartTest, TheTowersBattleNamesItOnTheBarUntilItEnds) {
  ASSERT_NE(qel_ControlForm, nullptr);
  const std::string town = plat::Utf8ToGbk("扬州");
  const std::string tower = plat::Utf8ToGbk("烟雨楼");
  struct Case {
    uint8_t kind;
    int32_t map;
    bool named;
  } cases[] = {{14, 645500, true}, {14, 819100, true}, {14, 645501, false}, {13, 645500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    qel_ControlForm->FPlaceName = town;
    Dispatch(209, Start(c.kind, c.map, 0));
    Zarn().TickBattle();  // the battle is built on its first frame
    EXPECT_EQ(qel_ControlForm->FPlaceName, c.named ? tower : town);
    FreeBattleState();
    EXPECT_EQ(qel_ControlForm->FPlaceName, town);
  }
  // The battle's kind outlives its state; the next test's battle is made
  // with the kind it sets itself.
  Zarn().FBattleKind = 0;
}

TEST_F(BattleStartTest, AShortBodyStopsTheManButEntersNoBattle) {
  qel_Mans->MyRole->SetMap(1000);
  qel_Mans->MyRole->FAction = kManWalking;
  qel_Role1->FBookBoyHired = 1;
  // The tournament history's pop-up is up.
  Dispatch(50, Bytes().u8(86).u8(2).str8("ab").s);
  ASSERT_NE(dosk_Pop_51, nullptr);
  EXPECT_THROW(Dispatch(209, Start(1, 0, 0).substr(0, 23)), ERangeError);
  EXPECT_EQ(qel_Mans->MyRole->FAction, kManStanding);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(55).u8(2).s});
  EXPECT_EQ(dosk_Pop_51, nullptr) << "the pop-up closes before the body is read";
  EXPECT_EQ(ZarnFight, nullptr);
  EXPECT_NE(qel_SceneCtrl->FSceneKind, kSceneKindBattle);
  // On map 64 the man walks on into the battle.
  qel_Mans->MyRole->SetMap(64);
  qel_Mans->MyRole->FAction = kManWalking;
  EXPECT_THROW(Dispatch(209, std::string()), ERangeError);
  EXPECT_EQ(qel_Mans->MyRole->FAction, kManWalking);
}

TEST_F(BattleStartTest, TheStartEndsPracticeDismissesTheBookBoyAndClosesTheHolyBeast) {
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  // Practice in work states 0 and 2 stops; in state 3 (a tool in hand) it runs on.
  for (const uint8_t state : {0, 2, 3}) {
    qel_HighLevelSkill->FPracticeTime = 1234;
    qel_HighLevelSkill->FState = state;
    Dispatch(209, Start(1, 5, 0));
    const bool stops = state != 3;
    EXPECT_EQ(qel_HighLevelSkill->FPracticeTime, stops ? 0u : 1234u) << int{state};
    EXPECT_EQ(qel_HighLevelSkill->FState, stops ? 0 : 3) << int{state};
    Zarn().FBattleKind = 0;
  }
  Sent();
  qel_HighLevelSkill->FPracticeTime = 0;
  qel_Role1->FBookBoyHired = 1;
  OpenHolyBeastWindow();
  ASSERT_NE(qel_NewHoly, nullptr);
  Dispatch(209, Start(1, 5, 0));
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(55).u8(2).s});
  EXPECT_EQ(qel_Role1->FBookBoyHired, 0) << "the book boy is sent home once";
  EXPECT_EQ(qel_NewHoly, nullptr);
  Dispatch(209, Start(1, 5, 0));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleStartTest, OnTheCrossServerLinkTheCampSelectionAndTheLobbyClose) {
  const auto open = [] {
    qel_WCGForm = new TDosk_WCGForm();
    qel_MenuHandler->AddWindow(qel_WCGForm);
    qel_WCGSelParty = new TDosk_WCGSelParty();
    qel_MenuHandler->AddWindow(qel_WCGSelParty);
  };
  open();
  qel_Commute->FCrossServer = false;
  Dispatch(209, Start(1, 5, 0));
  EXPECT_NE(qel_WCGForm, nullptr) << "the home link keeps them";
  EXPECT_NE(qel_WCGSelParty, nullptr);
  if (qel_WCGForm) qel_WCGForm->CloseWindow();
  if (qel_WCGSelParty) qel_WCGSelParty->CloseWindow();
  qel_MenuHandler->ProcessQueues();
  Zarn().FBattleKind = 0;
  open();
  qel_Commute->FCrossServer = true;
  Dispatch(209, Start(1, 5, 0));
  qel_Commute->FCrossServer = false;
  EXPECT_EQ(qel_WCGForm, nullptr);
  EXPECT_EQ(qel_WCGSelParty, nullptr);
  qel_MenuHandler->ProcessQueues();
}

// A battle leaves the chat log and the control bar where the town had
// them; the log's mode button then steps from the plain lines straight to
// the system lines and back, skipping the boxed mode, and leaves the
// background as the town's press set it.
TEST_F(BattleStartTest, TheChatLogStaysAndItsModeButtonSkipsTheBoxedModeInBattle) {
  ASSERT_NE(qel_NoteForm, nullptr);
  ASSERT_NE(qel_ControlForm, nullptr);
  Tqel_NoteForm& log = *qel_NoteForm;
  const auto pressMode = [&log] {
    log.FModeButton->MouseDown(0, 1, 77);
    qel_NowTime += 300;  // the button's pressed frame is over ...
    log.FModeButton->Paint();  // ... on its next frame
    return std::make_pair(int{log.FDisplayMode}, log.FShowBackground);
  };
  EXPECT_EQ(pressMode(), std::make_pair(2, true)) << "in the town: the boxed mode";
  Dispatch(209, Start(1, 5, 0));
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindBattle);
  EXPECT_TRUE(log.Visible);
  EXPECT_EQ(std::make_pair(log.Left, log.Top), std::make_pair(0, 64));
  EXPECT_TRUE(qel_ControlForm->Visible);
  EXPECT_EQ(pressMode(), std::make_pair(3, true));
  EXPECT_EQ(pressMode(), std::make_pair(1, true));
  EXPECT_EQ(pressMode(), std::make_pair(3, true)) << "never the boxed mode in a battle";
  Zarn().FBattleKind = 0;
}

}  // namespace
