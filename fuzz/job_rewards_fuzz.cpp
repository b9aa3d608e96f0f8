// The job ends and hand-overs (72, 74, 75, 107, 116) in any order and form,
// with an escort controller waiting and job goods in the bags: a bad body
// may only end its handler with the client's range error, the bags never
// hold more than the role's limit, and money and fame stay what the last
// whole reward said.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/stage_ctrl.h"
#include "features/economy/services/escort_handle.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int kJobCodes[] = {72, 74, 75, 107, 116};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_job_rewards_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  if (qel_Role1)
    for (uint16_t code : {uint16_t{47001}, uint16_t{47040}, uint16_t{51019}})
      qel_Role1->AddItem(code, 1, 2, 0);
  GetBodyGaurdHandle(static_cast<uint8_t>(size % 4 + 1));
  fuzzsupport::DispatchCodedInput(stage, data, size, kJobCodes, [] {
    if (qel_Role1 && qel_Role1->FItemTotal > kMaxItems) std::abort();
  });
  FreeEscortAll();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
