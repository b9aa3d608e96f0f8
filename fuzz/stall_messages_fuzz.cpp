// The stall sub-codes of message 189 (the own stall's goods, prices, lines,
// trades, the portable stall's term and cash box, and the stalls of the
// map), in any order and form, through the stage's dispatcher on a scene
// with its world: a bad body may only end its handler with the client's
// range error; no stall kind holds more than 1000 units, no line more than
// 20 bytes, and the buyer's dialog offers no more than is left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "features/economy/stall/stall_windows.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubs[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 41, 42, 43,
                             44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58};

void CheckStalls() {
  const Tqel_Role* role = qel_Role1;
  if (!role) return;
  for (const auto& slot : role->FStallItems)
    if (slot && slot->Count > kStallMaxCount) std::abort();
  for (const std::string& line : role->FStallLines)
    if (line.size() > 20) std::abort();
  for (const TStallTradeForm* buy : qel_StallTradeForms)
    if (buy && buy->FMax > buy->FItem.Count) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_stall_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t sub = kSubs[data[i] % sizeof kSubs];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body = std::string(1, static_cast<char>(sub)) +
                             std::string(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      stage.DispatchMessage(189, body);
    } catch (const EQelError&) {
    }
    CheckStalls();
  }
  CloseAllStallWindows();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  FreeBattleState();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
