// The competitions family's event sub-codes (169: the horse race, the
// opening-time notices, the event scenes' stage and progress and the
// beasts' skill notices) in any order and form, with riders in view: a bad
// body may only end its handler with the client's range error; the race
// table holds only runners that can be (none, a player's id, one of the two
// NPC horses), and the race fee never gives money.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "handlers/horse_race.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubCodes[] = {39,  71,  80,  81,  82,  83,  84,  85,  86,
                                 142, 143, 144, 145, 146, 147, 148, 173, 174};
constexpr size_t kSubCount = sizeof(kSubCodes);
constexpr uint32_t kStartMoney = 100000;

void CheckRace() {
  for (const THorseRaceEntry& e : qel_HorseRace.FEntries) {
    const bool player = e.RunnerId >= 0 && e.RunnerId < THorseRace::kFirstNpcHorse;
    const bool horse = e.RunnerId == THorseRace::kOddNpcHorse ||
                       e.RunnerId == THorseRace::kEvenNpcHorse;
    if (!player && !horse) std::abort();
  }
  if (qel_Role1 && qel_Role1->FMoney > kStartMoney) std::abort();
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
  // Repeated (sub-code selector, length, body bytes); the last body is cut
  // short by the end of the input.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t sub = kSubCodes[data[i] % kSubCount];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body =
        std::string(1, static_cast<char>(sub)) + std::string(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      stage.DispatchMessage(169, body);
    } catch (const EQelError&) {
    }
    CheckRace();
  }
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
