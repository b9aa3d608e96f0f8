// The furnaces' server messages in any order and form, through the stage's
// dispatcher with an own role and an advanced-skill object: the alchemy
// furnace's start and result (189 sub-codes 35 and 36) and the crystal
// furnace's restart (188 sub-code 94), each followed by a frame of the
// refining clock. A short body ends its message with the client's range
// error; the pieces left never go below zero and the report flag stays a
// flag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/crafting/gold_stove.h"
#include "features/growth/high_level_skill.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/role/role.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_furnace_messages_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  role->FArmStrength = 100;
  auto skill = std::make_unique<Tquov_HighLevelSkill>();
  qel_HighLevelSkill = skill.get();
  qel_NowTime = 1000;
  // Input: repeated (selector, length, body bytes after the sub-code), the
  // last body cut short by the end of the input. The selector's low bits
  // pick the message, its high bits set the pieces still to refine.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i];
    const size_t len = data[i + 1] % 32;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string rest(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector & 0x80) skill->FStoveLeft = (selector >> 4) & 7;
    const int pick = selector % 3;
    const int code = pick == 2 ? 188 : 189;
    const char sub = static_cast<char>(pick == 0 ? 35 : pick == 1 ? 36 : 94);
    try {
      stage.DispatchMessage(code, std::string(1, sub) + rest);
    } catch (const EQelError&) {
    }
    qel_NowTime += 150000;
    Tquov_GoldStoveForm::Tick();
    if (skill->FStoveLeft < 0 || skill->FStoveMayReport > 1) std::abort();
  }
  Tquov_GoldStoveForm::StopRefining();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  qel_HighLevelSkill = nullptr;
  qel_Role1 = nullptr;
  return 0;
}
