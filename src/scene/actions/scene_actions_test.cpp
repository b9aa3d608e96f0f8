// The scene's timed actions, the rest, the speech turns, the places that
// refuse actions and the effect queries, on the sample town.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/files/f_ini_unit.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/events/event_test_fixture.h"
#include "tests/support/gbk.h"
#include "world/lists/sect_org_lists.h"
#include "world/lists/player_list.h"
#include "world/npcs/npcs.h"
#include "world/world_services.h"

namespace {

using eventtest::EventFixture;
using testsupport::Gbk;

class ActionHost : public TSceneGameHost {
 public:
  bool LongPracticeServer() const override { return longServer; }
  bool ConfirmDialogFlag() const override { return confirm; }
  bool Resting() const override { return resting; }
  bool RestInProgress() const override { return inProgress; }
  void EndRestInProgress() override { inProgress = false; }
  bool longServer = false, confirm = false, resting = false, inProgress = false;
};

class SceneActions : public EventFixture {
 public:
  void SetUp() override {
    EventFixture::SetUp();
    auto h = std::make_unique<ActionHost>();
    host = h.get();
    scene->FGameHost = std::move(h);
    qel_Cursor = &cursor;
  }
  void TearDown() override {
    Sp_Wugon_Open = 0;
    Sp_Wugon_ProcessTime = 0;
    qel_Cursor = nullptr;
    EventFixture::TearDown();
  }
  Tqel_Role& Role() { return *qel_Role1; }
  ActionHost* host = nullptr;
  Tqel_Cursor cursor;
  // These actions are outside a battle, whatever state an earlier test of
  // the process left behind.
  ServiceSlot<TBattleStateService> noBattle{qel_BattleStateService, nullptr};
};

TEST_F(SceneActions, DurationsByKindServerAndSetting) {
  struct Case {
    int kind;
    bool longServer, confirm, setting;
    uint8_t display;
    uint32_t ms;
  };
  const Case cases[] = {
      {49, false, false, false, 0, 1500},       {48, false, false, false, 0, 2500},
      {22, false, false, false, 2, 8000},       {22, false, false, false, 0, 5000},
      {47, false, false, false, 0, 180000},     {47, true, false, false, 0, 360000},
      {47, true, false, true, 0, 42000},        {65, false, false, false, 0, 600000},
      {65, true, false, false, 0, 1200000},     {65, true, true, false, 0, 120000},
      {65, true, true, true, 0, 42000},         {67, true, false, false, 0, 900000},
      {60, false, false, true, 0, 15000},       {102, false, false, false, 0, 10000},
      {1, false, false, false, 0, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    host->longServer = c.longServer;
    host->confirm = c.confirm;
    Sp_Wugon_Open = c.setting ? 1 : 0;
    Sp_Wugon_ProcessTime = 42000;
    cursor.DisplayMode = c.display;
    EXPECT_EQ(scene->TimedActionDuration(c.kind), c.ms);
  }
  cursor.Counter = 7000;
  EXPECT_EQ(scene->TimedActionDuration(53), 7000u);
}

TEST_F(SceneActions, AnActionFinishesOnlyAfterItsTime) {
  cursor.Kind = 49;
  scene->FActionRunning = true;
  scene->FActionStart = qel_NowTime;
  qel_NowTime += 1500;
  scene->Tick();
  EXPECT_TRUE(scene->FActionRunning);
  qel_NowTime += 1;
  Logged([&] { scene->Tick(); });
  EXPECT_FALSE(scene->FActionRunning);
}

// Every frame adds the share of the whole time since the start, so the
// values fill long before the period ends.
TEST_F(SceneActions, MeditationAddsTheWholeElapsedShareOnEveryFrame) {
  Role().FJing = 10;
  Role().FJingMax = 100;
  Role().FQi = 500;
  Role().FQiMax = 3000;
  Role().FShen = 120;  // above its maximum: cut down
  Role().FShenMax = 100;
  cursor.Kind = 60;
  scene->FActionRunning = true;
  scene->FActionStart = qel_NowTime;
  qel_NowTime += 1500;  // a tenth of 15 s
  scene->Tick();
  EXPECT_EQ(Role().FJing, 20);
  EXPECT_EQ(Role().FQi, 800);
  EXPECT_EQ(Role().FShen, 100);
  qel_NowTime += 1500;
  scene->Tick();
  EXPECT_EQ(Role().FJing, 40);  // 20 + a fifth of 100
  EXPECT_EQ(Role().FQi, 1400);  // 800 + a fifth of 3000
}

TEST_F(SceneActions, ARestFillsWithinTheFirstSecondThenReportsOnceAfterFifteen) {
  Role().FJing = 10;
  Role().FJingMax = 100;
  Role().FInnerPower = 0;
  Role().FInnerPowerMax = 2000000000;  // computed without overflow
  host->resting = host->inProgress = true;
  scene->FRestStart = qel_NowTime;
  qel_NowTime += 1000;
  scene->Tick();
  EXPECT_EQ(Role().FJing, 16);
  EXPECT_EQ(Role().FInnerPower, 133333333);
  EXPECT_TRUE(Sent().empty());
  qel_NowTime = scene->FRestStart + 15000;
  scene->Tick();
  EXPECT_EQ(Role().FJing, 100);
  EXPECT_TRUE(host->inProgress);
  // Ticked frame by frame, jing 10 of 100 is full within the first second.
  Role().FJing = 10;
  scene->FRestStart = qel_NowTime;
  uint32_t full = 0;
  for (uint32_t t = 20; t <= 1000 && full == 0; t += 20) {
    qel_NowTime = scene->FRestStart + t;
    scene->Tick();
    if (Role().FJing == 100) full = t;
  }
  EXPECT_GT(full, 0u) << "jing " << Role().FJing << " after a second";
  qel_NowTime = scene->FRestStart + 15000;
  qel_NowTime += 1;
  scene->Tick();
  EXPECT_FALSE(host->inProgress);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x57\x02", 2));
  scene->Tick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SceneActions, AnEmptyLineKeepsTheTurnAndTheLastLineEndsTheExchange) {
  Tqel_NPC a, b;
  scene->AddEffect(nullptr).FType = 5;
  scene->FEffectBusy = true;  // the exchange's effect waits at the head
  scene->FSpeakerA = &a;
  scene->FSpeakerB = &b;
  scene->FSpeechLines = {"first", "second", "", "third"};
  scene->FSpeaker = 0;
  std::vector<std::string> said;
  const auto step = [&] {
    scene->NextSpeechLine();
    if (scene->FSpeaker != 0)
      said.push_back(std::to_string(scene->FSpeaker) + (scene->FSpeaker == 1 ? a : b).FBubbleText);
  };
  step();
  step();
  step();
  EXPECT_EQ(said, (std::vector<std::string>{"1first", "2second", "2third"}));
  EXPECT_EQ(scene->FEffectCount, 1);
  step();
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_EQ(scene->FSpeakerA, nullptr);
  EXPECT_EQ(scene->FSpeaker, 0);
}

TEST_F(SceneActions, PlacesRefuseTheirActions) {
  struct Case {
    uint16_t map;
    int action;
    const char* notice;  // null: allowed
  };
  const Case cases[] = {
      {17375, 3, nullptr}, {17375, 0, "此场景无法组队"}, {17375, 6, "此场景无法抓拿公敌"},
      {17369, 7, "此场景无法叫战"}, {15940, 5, "此场景无法使用凌波微步"}, {15940, 4, nullptr},
      {3300, 0, nullptr},  {17369, 8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + "/" + std::to_string(c.action));
    scene->FMapNo = c.map;
    notices.lines.clear();
    EXPECT_EQ(scene->RefuseActionHere(c.action), c.notice != nullptr);
    if (c.notice) {
      EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk(c.notice)});
    } else {
      EXPECT_TRUE(notices.lines.empty());
    }
  }
}

TEST_F(SceneActions, ItemAndArtQueries) {
  EXPECT_TRUE(Tqel_SceneCtrl::TestOwnItems({}, 1));
  EXPECT_FALSE(Tqel_SceneCtrl::TestOwnItems({}, 2));
  EXPECT_FALSE(Tqel_SceneCtrl::TestOwnItems({1001}, 1));
  EXPECT_FALSE(Tqel_SceneCtrl::TestOwnItems({1001}, 3));
  Role().FKongfu[3] = KongfuSlot{0, 44, 0, 1904};
  EXPECT_EQ(Tqel_SceneCtrl::GetOwnArtLevel(1904), 44);
  EXPECT_EQ(Tqel_SceneCtrl::GetOwnArtLevel(1905), -1);
}

TEST_F(SceneActions, PromptAnswers) {
  scene->OnInputLine(true, "  ");
  scene->OnInputLine(false, "hi");
  EXPECT_TRUE(Sent().empty());
  scene->OnInputLine(true, " hi");
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x98\x0c hi", 5)});
  menu.GmHqScene = 5;
  menu.GmHqSeconds = 6;
  for (const char* bad : {"", "12", "a-3", "3-", "-4", "1-2-3", "99999999999-1"}) {
    scene->OnHqTimeInput(true, bad);
    EXPECT_EQ(menu.GmHqScene, 5) << bad;
    EXPECT_EQ(menu.GmHqSeconds, 6) << bad;
  }
  scene->OnHqTimeInput(false, "3000-60");
  EXPECT_EQ(menu.GmHqScene, 5);
  scene->OnHqTimeInput(true, "3000-60");
  EXPECT_EQ(menu.GmHqScene, 3000);
  EXPECT_EQ(menu.GmHqSeconds, 60);
}

}  // namespace
