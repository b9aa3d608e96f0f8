// The stone enhancement's results in any order and form, through the
// stage's dispatcher, over an inlay window of mode 4 whose equipment has a
// suit stone built from the input: its level count and per-level values
// (169 sub-code 210 with a result and a new level). A short body ends its
// message with the client's range error; the level texts never reach past
// the stone's levels, the pips stay inside the window and a destroyed
// piece leaves both slots empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/crafting/inlay_form.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "windows/dialogs/feature_windows.h"
#include "world/role/role.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_inlay_messages_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  // Input: the suit stone's 63 record bytes after its code, the
  // equipment's level, then repeated (result, level) pairs for 169/210,
  // the last cut short by the end of the input.
  if (size < 64) return 0;
  const auto savedStones = qel_SuitStones;
  const uint16_t savedCount = qel_SuitStoneCount;
  qel_SuitStones[0] = SuitStoneRecord{};
  qel_SuitStones[0].Code = 61811;
  for (size_t k = 0; k < sizeof qel_SuitStones[0].Data; ++k) qel_SuitStones[0].Data[k] = data[k];
  qel_SuitStoneCount = 1;
  OpenFeatureWindow("THobb_Inlay", {4});
  THobb_Inlay* w = qel_Inlay;
  if (w && w->AcceptEquipment(61811, data[63])) {
    w->FEquipCode = 61811;
    w->FEquipValue = data[63];
  }
  for (size_t i = 64; w && i < size; i += 2) {
    std::string body(1, static_cast<char>(210));
    body.append(reinterpret_cast<const char*>(data + i), i + 1 < size ? 2 : 1);
    try {
      stage.DispatchMessage(169, body);
    } catch (const EQelError&) {
    }
    if (w->FMaxLevel < 0 || w->FMaxLevel > 15) std::abort();
    if (w->FPipsX < 0 || w->FPipsX + 21 * w->FMaxLevel > w->Width) std::abort();
    if (w->FEquipCode == 0 && w->FMaterialCode != 0) std::abort();
    if (qel_MenuHandler) w->PaintAndHitTest(*qel_MenuHandler);
  }
  if (w) w->CloseWindow();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  qel_SuitStones = savedStones;
  qel_SuitStoneCount = savedCount;
  qel_Role1 = nullptr;
  return 0;
}
