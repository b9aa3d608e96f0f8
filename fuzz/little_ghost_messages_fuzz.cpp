// The little ghost's messages (183 with sub-codes 50 and 51) in any order
// and form, through the stage's dispatcher with an own role holding food:
// a bad body may only end its step with the client's range error, and the
// window that survives keeps its hunger within the bar, its stage in the
// table, its name within ten bytes and its grid within the bag's food.
// Selectors past the messages feed the first cell or refill the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/assistant/little_ghost_form.h"
#include "gui/kits/kit_item_grid.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/role/role.h"

namespace {

void CheckGhost() {
  const TB_DevilForm* w = Devil_Form1;
  if (!w) return;
  if (w->FHunger > TB_DevilForm::kMaxHunger) std::abort();
  if (w->FBarRight < 0 || w->FBarRight > TB_DevilForm::kBarWidth) std::abort();
  if (w->FStage > 2 || w->FFrame > 7) std::abort();
  if (w->FName.size() > TB_DevilForm::kMaxNameBytes) std::abort();
  // Nine food entries in all were given.
  if (w->FGrid->Count() > 9) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_little_ghost_messages_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  for (uint16_t food : {46010, 46011, 46012})
    for (int k = 0; k < 3; ++k) role->AddItem(food, static_cast<uint16_t>(k), 100, 0);
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % 4;
    const size_t len = data[i + 1] % 32;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector < 2) {
      try {
        stage.DispatchMessage(183, std::string(1, static_cast<char>(50 + selector)) + bytes);
      } catch (const EQelError&) {
      }
    } else if (TB_DevilForm* w = Devil_Form1) {
      if (selector == 2)
        w->FeedItem(n > 0 ? static_cast<uint8_t>(bytes[0]) % 8 : 0);
      else
        w->FillFoodGrid();
    }
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    CheckGhost();
  }
  FreeLittleGhostWindow();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  qel_Role1 = nullptr;
  return 0;
}
