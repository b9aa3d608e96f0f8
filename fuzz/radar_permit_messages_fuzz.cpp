// The radar's and the permits' server messages in any order and form,
// through the stage's dispatcher with an own role: the prospecting report
// (189 sub-code 1), the authorisation answer (3), a new signal level (5)
// and an area's workers (9), each followed by a painted frame of the radar
// some time later. A short body ends its message with the client's range
// error; the permit window never names more than an area's four workers
// and the radar's pulse frame stays within its strip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/crafting/radar_permits.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/role/role.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_radar_permit_messages_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  qel_NowTime = 1000;
  // Input: repeated (selector, length, body bytes after the sub-code), the
  // last body cut short by the end of the input. The selector's low bits
  // pick the message, its high bits how long until the next frame.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i];
    const size_t len = data[i + 1] % 40;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string rest(reinterpret_cast<const char*>(data + i), n);
    i += n;
    static constexpr char kSubs[4] = {1, 3, 5, 9};
    try {
      stage.DispatchMessage(189, std::string(1, kSubs[selector % 4]) + rest);
    } catch (const EQelError&) {
    }
    qel_NowTime += static_cast<uint32_t>(selector >> 2) * 97;
    if (qel_Radar && qel_MenuHandler) qel_Radar->PaintAndHitTest(*qel_MenuHandler);
    if (qel_PermitWorkerForm && qel_PermitWorkerForm->FNames.size() > 4) std::abort();
    if (qel_Radar && qel_Radar->FPulseFrame > 5) std::abort();
  }
  // As the game stage's end frees them.
  FreeWindowNow(qel_Radar);
  FreeWindowNow(qel_PermitWorkerForm);
  qel_Role1 = nullptr;
  return 0;
}
