// The server's horse race as the client reads it: the cue's bodies go
// through the client's dispatcher and leave the race table, the sprint and
// the leaders' notices the demo shows.
#include "testserver/event_battles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "testserver/battle_script.h"
#include "features/events/guess_lights.h"
#include "handlers/competition/horse_race.h"
#include "scene/scene_ctrl.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/text_fireworks.h"
#include "tests/support/gbk.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

using testsupport::Gbk;

class RaceCues : public GameStageFixture {
 protected:
  void Play(testserver::TEventBattleCue cue) {
    qel_NoteForm->FNotices.clear();
    for (const auto& [code, body] : testserver::EventBattleCueMessages(cue, kOwnId))
      Dispatch(code, body);
  }
};

TEST_F(RaceCues, TheRaceRunsWithTheOwnRiderSprintingInTheLead) {
  qel_Mans->MyRole->FRoleID = kOwnId;
  qel_Mans->MyRole->SetName("Me");
  Play(testserver::TEventBattleCue::HorseRace);
  EXPECT_EQ(qel_Role1->FRaceRunners[1].Id, kOwnId);
  EXPECT_EQ(qel_Role1->FRaceRunners[1].Rank, 0);
  EXPECT_EQ(qel_Role1->FRaceRunners[7].Id, THorseRace::kOddNpcHorse);
  EXPECT_EQ(qel_Role1->FRaceSprint, 1);
  const std::vector<std::string> notices = Notices();
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0], "Me" + Gbk("加速冲刺"));
  EXPECT_EQ(notices[1], Gbk("赛马目前领先名次:") + " 1.Me 2." + Gbk("铁掌樵夫") + " 3." +
                            Gbk("白衣书生"));
  EXPECT_EQ(notices[2], Gbk("您目前排名第一"));
}

TEST_F(RaceCues, TheClosedRaceTellsItsNextOpening) {
  Play(testserver::TEventBattleCue::RaceClosed);
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           Gbk("启动与加入时间不对"),
                           Gbk("马匹正在休息中..") + Gbk("下次开启时间为: ") + "2026/12/20 , 20:00:00"}));
}

TEST_F(RaceCues, TheLanternNightStartsTheRiddlesAtMidnightAndItsEndBringsMiddayBack) {
  Play(testserver::TEventBattleCue::RiddleLanterns);
  ASSERT_NE(Morv_GuessLightHandler1, nullptr);
  // Period 0 of the day is its darkest; lantern 2 has been guessed already.
  EXPECT_EQ(qel_GameClockCount % 96 / 8, 0u);
  EXPECT_EQ(Morv_GuessLightHandler1->Light(1)->FActive, 1);
  EXPECT_EQ(Morv_GuessLightHandler1->Light(1)->FRiddle, 1);
  EXPECT_EQ(Morv_GuessLightHandler1->Light(2)->FActive, 0);
  EXPECT_EQ(Morv_GuessLightHandler1->Light(20)->FRiddle, 20);
  Play(testserver::TEventBattleCue::RiddleLanternsLeave);
  EXPECT_EQ(Morv_GuessLightHandler1, nullptr);
  EXPECT_EQ(qel_GameClockCount % 96 / 8, 6u);
}

TEST_F(RaceCues, TheTextFireworkIsSpelledOverTheRiddlesStandAndTheBarrageGoesUp) {
  Play(testserver::TEventBattleCue::TextFireworks);
  const TMorv_LetCharFire* show = TextFireworkSlots.Show[0].get();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(TextFireworkSlots.TextLength[0], 8);
  EXPECT_EQ(show->FPageCount, 1);
  EXPECT_EQ(show->FColourKind, testserver::kTextFireworkColour);
  // Four characters of 18 dot columns, 5 pixels apart, from the anchor: in
  // the view of a role at the riddles' stand point (view 800, 300).
  EXPECT_EQ(show->FPageWidths, std::vector<int16_t>{72});
  EXPECT_GE(show->FAnchorX, 800);
  EXPECT_LE(show->FAnchorX + 5 * 72, 800 + 800);
  EXPECT_GE(show->FAnchorY, 300);
  EXPECT_LE(show->FAnchorY + 5 * 17, 300 + 440);
  if (qel_MapCtrl) {
    EXPECT_TRUE(qel_MapCtrl->FFireworksOn);
  }
  FreeTextFireworks();
}

// The event battle as the demo plays it: the server's battle opens with the
// boss, and its updates reach the battle state through the dispatcher.
class EventBattleCue : public RaceCues {
 protected:
  void TearDown() override {
    FreeBattleState();
    RaceCues::TearDown();
  }
};

TEST_F(EventBattleCue, TheBossBattleMarksCellsStartsATimerCapsTheLifeAndRunsTheSectSkills) {
  qel_Mans->MyRole->FRoleID = kOwnId;
  qel_Mans->MyRole->SetName("Me");
  testserver::TServerBattle battle;
  for (const auto& [code, body] : testserver::OpenBattle(battle, kOwnId, 2, 11000, 12000, false, 0,
                                                         1, testserver::kEventBossKind))
    Dispatch(code, body);
  ASSERT_NE(ZarnFight, nullptr);
  ASSERT_FALSE(battle.Foes.empty());
  TZarn_Fight& f = *ZarnFight;
  const Human& boss = f.FSide2Units[0];
  ASSERT_EQ(boss.Kind, testserver::kEventBossKind);
  const int m = battle.Foes.front().Major, n = battle.Foes.front().Minor;
  qel_NoteForm->FNotices.clear();
  for (const auto& [code, body] : testserver::EventBattleUpdates(kOwnId, m, n)) Dispatch(code, body);

  EXPECT_EQ(boss.MaxLife, 350000);
  EXPECT_EQ(boss.Life, testserver::kEventBossLife);
  for (const auto& [dm, dn] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
    EXPECT_EQ(f.Cell(m + dm, n + dn).GroundItem, 40941) << dm << "," << dn;
  EXPECT_EQ(f.Cell(m, n).GroundItem, 0);
  ASSERT_NE(f.FEffectTimers[1], nullptr);
  EXPECT_EQ(f.FEffectTimers[1]->FText, "Me");
  EXPECT_EQ(qel_Role1->FSectSkillActive, 1);
  EXPECT_EQ(f.FBattleValue, 1);
  std::vector<std::string> notices;
  for (const auto& [text, kind] : qel_NoteForm->FNotices) notices.push_back(plat::GbkToUtf8(text));
  EXPECT_NE(std::find(notices.begin(), notices.end(), "门技自动集气(停止)"), notices.end());
  // The own unit poisoned, its first effect on, the boss's score table
  // led by the own kind, the boss's invulnerability announced.
  const Human& own = f.FSide1Units[f.FindSide1UnitByID(kOwnId)];
  EXPECT_EQ(own.PoisonTimer, 200);
  ASSERT_NE(f.FEffectTimers[4], nullptr);
  EXPECT_EQ(f.FEffectTimers[4]->FText, "4");
  EXPECT_EQ(own.EffectAOn, 1);
  EXPECT_EQ(f.FBossTargets[0].TopKind, testserver::kEventScoreKind);
  EXPECT_NE(std::find(notices.begin(), notices.end(), "川岛次郎无敌开始"), notices.end());
  const std::string poisoned = plat::GbkToUtf8(own.ShortName.Text()) + "中了玉蜂针";
  EXPECT_NE(std::find(notices.begin(), notices.end(), poisoned), notices.end()) << poisoned;

  Play(testserver::TEventBattleCue::EventBattleEnd);
  EXPECT_EQ(qel_Role1->FSectSkillActive, 0);
  EXPECT_EQ(f.FBattleValue, 0) << "the value before the sect skill";
}

}  // namespace
