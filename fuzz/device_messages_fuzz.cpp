// The crafting devices' server messages in any order and form, through the
// stage's dispatcher with an own role: the prospecting report (189 sub-code
// 1), the authorisation answer (3), a new signal level (5), an area's
// workers (9), the repair deal (11..17) and the gun's load and unload
// answers (190 sub-codes 9 and 10, with a gun chosen from a list of one)
// the quiz's question banner (189 sub-code 66), the exchange results (68)
// the inner core's status (69) over an open six-action panel and the
// advanced skills' slots, removal, practice and restore (4, 7, 8, 10), each
// followed by a painted frame of the radar and the panel some time later. A short body ends its message with the client's range
// error; the permit window never names more than an area's four workers, the radar's pulse frame
// stays within its strip and the gun's free space never wraps past its capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/crafting/advanced_repair.h"
#include "features/crafting/radar_permits.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/command/master_menus.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/role/role.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_device_messages_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  qel_NowTime = 1000;
  CommandPanel().Guns.assign(1, GunInfoOf(14902, 0, 100));
  CommandPanel().CurrentGun = 1;
  qel_InnerCoreStatus = TInnerCoreStatus{};
  // The six-action panel, which every status refreshes.
  THobb_NormalForm& panel = NewHobbNormalForm(4);
  panel.Display();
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
    static constexpr char kSubs[20] = {1,  3,  5,  9,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 66, 68, 69, 4,  7,  8,  10};
    const int pick = selector % 20;
    try {
      stage.DispatchMessage(pick == 4 || pick == 5 ? 190 : 189, std::string(1, kSubs[pick]) + rest);
    } catch (const EQelError&) {
    }
    qel_NowTime += static_cast<uint32_t>(selector >> 2) * 97;
    if (qel_Radar && qel_MenuHandler) qel_Radar->PaintAndHitTest(*qel_MenuHandler);
    if (NormalPanel && qel_MenuHandler) NormalPanel->PaintAndHitTest(*qel_MenuHandler);
    if (qel_Role1->CountAdvancedSkills() > 16) std::abort();
    if (qel_InnerCoreStatus.Enhancement() > 12 || qel_InnerCoreStatus.Element() > 5) std::abort();
    if (qel_PermitWorkerForm && qel_PermitWorkerForm->FNames.size() > 4) std::abort();
    if (qel_Radar && qel_Radar->FPulseFrame > 5) std::abort();
    const Rquov_GunInfo& gun = CommandPanel().Guns[0];
    if (gun.Free > gun.Capacity || gun.Loaded > 63) std::abort();
  }
  // As the game stage's end frees them.
  FreeWindowNow(qel_Radar);
  FreeWindowNow(qel_PermitWorkerForm);
  FreeWindowNow(qel_HighLevelSkillRepair);
  THobb_NormalForm::CloseWindow();
  CommandPanel().Guns.clear();
  CommandPanel().CurrentGun = 0;
  qel_Role1 = nullptr;
  return 0;
}
