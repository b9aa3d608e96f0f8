// The competitions family's event sub-codes (169: the horse race, the
// opening-time notices, the event scenes' stage and progress, the beasts'
// skill notices, the event battles' cell marks, named timers, lives, event
// values, lists, titles and mark lists, poisons, effects, player marks,
// scores and the team-hero events, the siege's grid and buildings, the
// boss events' phases and captions, and message 50's sect-skill timers) in any order
// and form, with riders in view and, for an odd-sized input, a battle: a
// bad body may only end its handler with the client's range error; the
// race table holds only runners that can be (none, a player's id, one of
// the two NPC horses), the race fee never gives money, and no unit's life
// goes below 0; the siege buildings stay within their table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "battle/battle_zone_objects.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/qel_menu_handler.h"
#include "handlers/competition/horse_race.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubCodes[] = {39,  71,  80,  81,  82,  83,  84,  85,  86,  142, 143, 144,
                                 145, 146, 147, 148, 173, 174, 28,  30,  40,  42,  25,  26,
                                 196, 197, 99,  183, 185, 198, 203, 205, 213, 101, 27,  29,
                                 41,  32,  130, 152, 200, 131, 48,  49,  190, 118, 119, 191,
                                 201, 202, 149, 215, 31,  37,  38,  43,  45,  70,  132, 189,
                                 207, 55,  57,  58,  60,  72,  73,  75,  104, 109, 110, 111,
                                 116, 117, 121, 122, 123, 124, 125, 126, 127, 128, 129, 133,
                                 134, 135, 136, 137, 138, 140, 141, 181, 182, 187, 188};
// Message 50's sect-skill timers come between them (a selector past the
// table's sub-codes names sub-code 3..11 of message 50).
constexpr uint8_t kFirstTimerSub = 3, kTimerSubs = 9;
// The battle of an odd-sized input: the own unit and an ally on side 1, a
// boss (kind 58066) in side-2 slot 3.
constexpr int32_t kBossId = 100000000 + 3 * 100000 + 58066;
constexpr size_t kSubCount = sizeof(kSubCodes);
constexpr size_t kSelectors = kSubCount + kTimerSubs;
constexpr uint32_t kStartMoney = 100000;

void CheckRace() {
  if (qel_Role1)
    for (const Tqel_Role::RaceRunner& e : qel_Role1->FRaceRunners) {
      const bool player = e.Id >= 0 && e.Id < THorseRace::kFirstNpcHorse;
      const bool horse = e.Id == THorseRace::kOddNpcHorse || e.Id == THorseRace::kEvenNpcHorse;
      if (!player && !horse) std::abort();
    }
  if (qel_Role1 && qel_Role1->FMoney > kStartMoney) std::abort();
  if (!ZarnFight) return;
  for (int32_t count : ZarnFight->FMarkCount)
    if (count < 0 || count > TZarn_Fight::kMarksPerList) std::abort();
  if (ZarnFight->FZoneObjectCount < 0 || ZarnFight->FZoneObjectCount > kZoneObjectMax ||
      ZarnFight->FTowerCount < 0)
    std::abort();
  for (const Human* u : {&ZarnFight->FSide1Units[0], &ZarnFight->FSide1Units[1],
                         &ZarnFight->FSide2Units[3]})
    if (u->Life < 0) std::abort();
}

void EnterSampleBattle() {
  Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
  Zarn().EnterBattle();
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  const int32_t ids[2] = {7, 21};
  for (int i = 0; i < 2; ++i) {
    f.FSide1Units[i].Active = 1;
    f.FSide1Units[i].ID = ids[i];
    f.FSide1Units[i].Life = f.FSide1Units[i].MaxLife = 500;
  }
  f.FSide1Count = 2;
  Human& boss = f.FSide2Units[3];
  boss.Active = 1;
  boss.ID = kBossId;
  boss.Kind = 58066;
  boss.Life = boss.MaxLife = 100000;
  f.FSide2Count = 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_event_battle_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  qel_HorseRace = THorseRace{};
  if (qel_Role1) qel_Role1->FMoney = kStartMoney;
  if (qel_Mans)
    for (int32_t id : {7, 21, 22}) qel_Mans->AddMan(id);
  const bool battle = size % 2 == 1;
  if (battle) EnterSampleBattle();
  // Repeated (sub-code selector, length, body bytes); the last body is cut
  // short by the end of the input.
  size_t i = 0;
  while (i + 2 <= size) {
    const size_t selector = data[i] % kSelectors;
    const bool timer = selector >= kSubCount;
    const uint8_t sub = timer ? static_cast<uint8_t>(kFirstTimerSub + selector - kSubCount)
                              : kSubCodes[selector];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body =
        std::string(1, static_cast<char>(sub)) + std::string(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      stage.DispatchMessage(timer ? 50 : 169, body);
    } catch (const EQelError&) {
    }
    CheckRace();
  }
  if (battle) FreeBattleState();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
