#include "scene/scene_ctrl.h"

#include <gtest/gtest.h>

#include "world/role/guardian_gods.h"

#include <string>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "world/lists/party_list.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/air_lights.h"
#include "world/role/role.h"

namespace {

constexpr uint32_t kNow = 1000000;

// A scene controller whose steps of later owners write their names down.
class RecordingScene : public Tqel_SceneCtrl {
 public:
  std::vector<std::string> steps;
  bool battle = false, battleOver = false, followsLeader = false, speakerDone = false;
  int battleKind = 0, battleMap = 0;

 protected:
  void Note(const char* s) { steps.emplace_back(s); }
  void UpdateParticles() override { Note("particles"); }
  void RechangeScene() override { Note("rechange"); }
  bool BattleStateExists() const override { return battle; }
  int BattleKind() const override { return battleKind; }
  int BattleMap() const override { return battleMap; }
  void UpdateGameClock() override { Note("clock"); }
  void UpdateLighting() override { Note("lighting"); }
  void RestRecovery() override { Note("rest"); }
  void TimedCursorAction() override { Note("action"); }
  void TrainingMouseMove() override { Note("training"); }
  void RunEffect() override { Note("effect"); }
  bool SpeakerDone(int) const override { return speakerDone; }
  void NextSpeechLine() override { Note("speech"); }
  void UpdateMen() override { Note("men"); }
  void UpdateChildren() override { Note("children"); }
  void UpdateNpcs() override { Note("npcs"); }
  void UpdateMonsters() override { Note("monsters"); }
  void UpdateCarts() override { Note("carts"); }
  void UpdateLifeSkills() override { Note("lifeskills"); }
  void UpdateOptionalManagers() override { Note("optional"); }
  void FollowCamera() override { Note("camera"); }
  bool OwnManFollowsLeader() const override { return followsLeader; }
  void ClearHomeHover() override { Note("homehover"); }
  void EventSpotUnderMouse() override { Note("eventspot"); }
  void WalkInEvents() override { Note("walkin"); }
  void TickWork() override { Note("work"); }
  void AdvanceSlotTimers() override { Note("slots"); }
  void UpdateToolCursor() override { Note("toolcursor"); }
  bool BattleOver() const override { return battleOver; }
  void ReturnFromBattle() override { Note("return"); }
  void UpdateFurnace() override { Note("furnace"); }
  void ShipEditorTick() override { Note("ship"); }
  void LayoutEditorClick() override { Note("layout"); }
  void LightBuilderTick() override { Note("builder"); }
};

const std::vector<std::string> kHead = {"particles", "clock",  "lighting",
                                        "rest",      "action", "training"};
const std::vector<std::string> kWorldWork = {
    "men",    "children",  "npcs",      "monsters", "carts", "lifeskills", "optional",
    "camera", "homehover", "eventspot", "walkin",   "work",  "slots",      "toolcursor"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SceneCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override { qel_NowTime = kNow; }
  void TearDown() override { qel_NowTime = 0; }
};

TEST_F(SceneCtrlTest, TickRunsItsStepsInOrderPerKindAndState) {
  struct Case {
    const char* name;
    std::function<void(RecordingScene&)> setUp;
    std::vector<std::string> want;
  };
  const std::vector<std::string> noNpcs = {"men",      "children", "carts",     "lifeskills",
                                           "optional", "camera",   "homehover", "eventspot",
                                           "walkin",   "work",     "slots",     "toolcursor"};
  const std::vector<Case> cases = {
      {"world map", [](RecordingScene&) {}, Join(kHead, kWorldWork)},
      {"element scene", [](RecordingScene& s) { s.FSceneKind = 1; }, Join(kHead, kWorldWork)},
      {"headquarters: no NPCs or monsters", [](RecordingScene& s) { s.FSceneKind = 6; },
       Join(kHead, noNpcs)},
      {"house: no NPCs or monsters", [](RecordingScene& s) { s.FSceneKind = 8; },
       Join(kHead, noNpcs)},
      {"a scene change waits",
       [](RecordingScene& s) {
         s.FSceneChangePending = true;
         s.FChangeTime = kNow - 5000;
       },
       {"particles"}},
      {"a lost scene change is sent again after 20 s",
       [](RecordingScene& s) {
         s.FSceneChangePending = true;
         s.FChangeTime = kNow - 20001;
       },
       {"particles", "rechange"}},
      {"the scene-ready wait skips the rest",
       [](RecordingScene& s) {
         s.FWaitSceneReady = true;
         s.FEnterTime = kNow - 20000;
       },
       {"particles"}},
      {"the team follower triggers nothing", [](RecordingScene& s) { s.followsLeader = true; },
       Join(kHead,
            {"men", "children", "npcs", "monsters", "carts", "lifeskills", "optional", "camera"})},
      {"a queued effect runs before the speech and the world work",
       [](RecordingScene& s) {
         s.FEffectCount = 1;
         s.FSpeaker = 2;
         s.speakerDone = true;
       },
       Join(Join(kHead, {"effect", "speech"}), kWorldWork)},
      {"a busy effect queue waits",
       [](RecordingScene& s) {
         s.FEffectCount = 1;
         s.FEffectBusy = true;
         s.FSpeaker = 1;
       },
       Join(kHead, kWorldWork)},
      {"battle still running", [](RecordingScene& s) { s.FSceneKind = 2; }, kHead},
      {"battle over",
       [](RecordingScene& s) {
         s.FSceneKind = 2;
         s.battleOver = true;
       },
       Join(kHead, {"return"})},
      {"mini-game: the furnace goes on beside it", [](RecordingScene& s) { s.FSceneKind = 3; },
       Join(kHead, {"furnace"})},
      {"dice", [](RecordingScene& s) { s.FSceneKind = 4; }, kHead},
      {"ship editor", [](RecordingScene& s) { s.FSceneKind = 5; }, Join(kHead, {"ship"})},
      {"headquarters layout", [](RecordingScene& s) { s.FSceneKind = 7; }, Join(kHead, {"layout"})},
      {"home layout", [](RecordingScene& s) { s.FSceneKind = 9; }, Join(kHead, {"layout"})},
      {"light preview", [](RecordingScene& s) { s.FSceneKind = 10; }, kHead},
      {"light builder", [](RecordingScene& s) { s.FSceneKind = 11; }, Join(kHead, {"builder"})},
      {"sea zone editor", [](RecordingScene& s) { s.FSceneKind = 12; }, kHead},
  };
  for (const Case& c : cases) {
    RecordingScene s;
    c.setUp(s);
    s.Tick();
    EXPECT_EQ(s.steps, c.want) << c.name;
  }
}

// A game over the map keeps the work the cursor shows going: the advanced
// skills with display mode 3, the work at a spot (work state 5) with mode 2;
// a battle runs none of the map's timers.
TEST_F(SceneCtrlTest, AGameKeepsTheWorkItsCursorShowsAndABattleNone) {
  Tqel_Cursor cursor;
  Tqel_Cursor* savedCursor = qel_Cursor;
  qel_Cursor = &cursor;
  struct Case {
    const char* name;
    uint8_t kind, display, workState;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"skills shown", 3, 3, 0, {"furnace", "lifeskills"}},
      {"work shown, working", 3, 2, 5, {"furnace", "work", "slots", "toolcursor"}},
      {"work shown, not working", 3, 2, 1, {"furnace"}},
      {"battle", 2, 3, 5, {}},
  };
  for (const Case& c : cases) {
    RecordingScene s;
    s.CreateOwnRole(1);  // freed with the scene
    s.FSceneKind = c.kind;
    cursor.DisplayMode = c.display;
    qel_Role1->FWorkState = c.workState;
    s.Tick();
    EXPECT_EQ(s.steps, Join(kHead, c.want)) << c.name;
  }
  qel_Cursor = savedCursor;
}

TEST_F(SceneCtrlTest, SceneReadyFallbackRunsAfterTwentySecondsAndTheTickGoesOn) {
  RecordingScene s;
  s.FWaitSceneReady = true;
  s.FEnterTime = kNow;
  int handled = 0;
  // The stage's handling of the scene-ready message clears the wait.
  s.OnSceneReadyTimeout = [&] {
    ++handled;
    s.FWaitSceneReady = false;
  };
  qel_NowTime = kNow + 20000;
  s.Tick();
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(s.steps, std::vector<std::string>{"particles"});
  s.steps.clear();
  qel_NowTime = kNow + 20001;
  s.Tick();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(s.steps, Join(kHead, kWorldWork));
}

TEST_F(SceneCtrlTest, PendingBattleAndEventLockExpire) {
  RecordingScene s;
  s.FBattlePending = true;
  s.FBattleRequestTime = kNow - 20001;
  s.battle = true;  // a battle state came: the flag stays
  TPelk_EventPack pack;
  TPelk_EventPack* saved = Pelk_Event;
  Pelk_Event = &pack;
  pack.FBusy = true;
  pack.FBusySince = kNow - 2999;
  s.Tick();
  EXPECT_TRUE(s.FBattlePending);
  EXPECT_TRUE(pack.FBusy);
  s.battle = false;
  qel_NowTime = kNow + 1;
  s.Tick();
  EXPECT_FALSE(s.FBattlePending);
  EXPECT_FALSE(pack.FBusy);
  Pelk_Event = saved;
}

TEST_F(SceneCtrlTest, ManagersAreMadeForTheOwnRoleAndAllFreed) {
  Tqel_SceneCtrl s;
  s.CreateManagers(10003);
  ASSERT_NE(qel_Players, nullptr);
  ASSERT_NE(qel_Parties, nullptr);
  ASSERT_NE(qel_Mans, nullptr);
  ASSERT_NE(qel_Role1, nullptr);
  ASSERT_NE(qel_Mans->MyRole, nullptr);
  EXPECT_EQ(qel_Mans->MyRole, qel_Mans->GetMan(0));
  EXPECT_EQ(qel_Mans->MyRole->FRoleID, 10003);
  EXPECT_EQ(qel_Role1->FRoleId, 10003);
  // The role's guardian gods go with it.
  qel_GuardianGods.Slots[0] = TGuardianGod{.Kind = 1, .Level = 2, .Devotion = 40, .Flower = 1};
  s.FreeManagers();
  EXPECT_EQ(qel_Players, nullptr);
  EXPECT_EQ(qel_Parties, nullptr);
  EXPECT_EQ(qel_Mans, nullptr);
  EXPECT_EQ(qel_Role1, nullptr);
  EXPECT_EQ(qel_GuardianGods.Slots[0].Kind, 0);
}

TEST_F(SceneCtrlTest, TheStageTakesOnTheLanternsOfAMessageThatCameBeforeIt) {
  ASSERT_EQ(qel_AirLights, nullptr);
  // The lantern message's item, map, owner, x, y, caption and name.
  const std::string body = std::string("\x31\x9e\x00\x0c", 4) + std::string(4, '\x01') +
                           std::string("\x64\0\0\0\xc8\0\0\0", 8) + "wish    name";
  TNetMsgReader reader(body);
  HandleLanternMessage(reader);
  ASSERT_NE(qel_AirLights, nullptr);
  Tqel_SceneCtrl s;
  s.CreateManagers(10003);
  // The one manager the map view draws still holds the lantern.
  ASSERT_NE(qel_AirLights, nullptr);
  ASSERT_NE(qel_AirLights->At(0), nullptr);
  EXPECT_EQ(qel_AirLights->At(0)->Caption, "wish    ");
  EXPECT_EQ(qel_AirLights->At(0)->WorldX, 100);
  s.FreeManagers();
  EXPECT_EQ(qel_AirLights, nullptr);
}

// A game whose end the test sees.
class FakeGame : public TSceneGame {
 public:
  explicit FakeGame(bool& freed) : freed_(freed) {}
  ~FakeGame() override { freed_ = true; }

 private:
  bool& freed_;
};

TEST_F(SceneCtrlTest, QuietGameEndRestoresTheKindFreesTheGameAndReportsTheBusyStateOff) {
  Tqel_Commute link;
  Tqel_MsgSender sender(link);
  qel_MsgSender = &sender;
  for (const bool itemGame : {false, true}) {
    link.FPriorityQueue.clear();
    link.FNormalQueue.clear();
    Tqel_SceneCtrl s;
    bool freed = false, chatRestored = false;
    s.FSavedKind = 1;
    s.FSceneKind = 3;
    s.FGameNo = 63;  // a number no table lists is freed all the same
    s.FGame = std::make_unique<FakeGame>(freed);
    s.FItemGameFlag = itemGame;
    s.FBoardGameFlag = true;
    s.RestoreChatLog = [&] { chatRestored = true; };
    s.LeaveGameMode();
    EXPECT_EQ(s.FSceneKind, 1);
    EXPECT_TRUE(freed);
    EXPECT_EQ(s.FGame, nullptr);
    EXPECT_TRUE(chatRestored);
    EXPECT_EQ(s.FGameEndTime, kNow);
    EXPECT_FALSE(s.FItemGameFlag);
    std::vector<std::string> sent(link.FNormalQueue.begin(), link.FNormalQueue.end());
    sent.insert(sent.end(), link.FPriorityQueue.begin(), link.FPriorityQueue.end());
    if (itemGame) {
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(s.FBoardGameFlag);
    } else {
      EXPECT_EQ(sent, std::vector<std::string>{std::string("\x24\x05\x01", 3)});
      EXPECT_FALSE(s.FBoardGameFlag);
    }
  }
  qel_MsgSender = nullptr;
}

}  // namespace
