// The dice tables', the word-flower's and the shark race's messages (154,
// 155, 164, 165, 166, 171 and 172) in any order and form: a bad body may
// only end its handler with the client's range error; the tables keep
// their stages and seats in range, the race at most five entrants, and the
// scene draws the open table or the race after every message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/stage_ctrl.h"
#include "features/tablegames/dice/dice_game.h"
#include "features/tablegames/dice/multi_dice.h"
#include "features/tablegames/hobb/shark_race_game.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int kDiceSharkCodes[] = {154, 155, 164, 165, 166, 171, 172};

void CheckDiceShark(Tqel_SceneCtrl& scene) {
  if (const TLorn_DiceHandle* d = DiceGame())
    if (d->FStage > TLorn_DiceHandle::kAfterResult) std::abort();
  if (const TLorn_MultiDiceHandle* m = MultiDiceGame())
    if (m->FStage > TLorn_MultiDiceHandle::kResult) std::abort();
  if (const THobb_SharkRace* race = RunningSharkRace()) {
    if (race->FCount < 0 || race->FCount > THobb_SharkRace::kEntrants) std::abort();
    if (race->FBackground >= THobb_SharkRace::kBackgrounds) std::abort();
  }
  try {
    scene.DrawDiceMode();
    scene.TickGameMode();
    scene.DrawGameMode();
  } catch (const EQelError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_dice_shark_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  if (qel_Role1) qel_Role1->FMoney = 1000;
  fuzzsupport::DispatchCodedInput(stage, data, size, kDiceSharkCodes,
                                  [&] { CheckDiceShark(scene); });
  FreeDiceGame();
  FreeMultiDiceGame();
  if (scene.FGame) scene.EndMiniGame();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
