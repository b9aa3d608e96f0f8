// The house storage messages (187/5..9) in any order and form through the
// stage's dispatcher, with a floor's furniture (187/3) coming now and then
// and the storage windows' slots clicked: a bad body may only end its step
// with the client's range error; a storage never counts more than its 40
// places nor below none, and a window never stays without its controller.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/housing/home_lists.h"
#include "features/housing/home_storage.h"
#include "house_world.h"
#include "login_stage.h"
#include "platform/errors.h"

namespace {

void CheckStorage() {
  for (const TStorageHandle* s : {static_cast<const TStorageHandle*>(qel_PlayerBoxHandle),
                                  static_cast<const TStorageHandle*>(qel_PlayerBookHandle)})
    if (s && (s->FCount < 0 || s->FCount > kStoreMost)) std::abort();
  if ((qel_PlayerBoxForm != nullptr) != (qel_PlayerBoxHandle != nullptr)) std::abort();
  if ((qel_PlayerBookForm != nullptr) != (qel_PlayerBookHandle != nullptr)) std::abort();
}

// Presses the slot of a storage window at the child index.
void PressSlot(Tqel_Form* form, uint8_t pick) {
  if (!form || form->Children.Count() == 0) return;
  auto* slot =
      dynamic_cast<TStorageItemImage*>(form->Children.Items(pick % form->Children.Count()));
  if (slot) slot->MouseDown({}, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_home_storage_fuzz");
  fuzzsupport::THouseWorld world("qel_home_storage_data", 23001);
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors 0..4 are 187's sub-codes 5..9, 5 is
  // a floor's furniture (187/3), 6 presses a cabinet slot, 7 a bookshelf
  // slot, 8 closes both.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % 9;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    const uint8_t pick = bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]);
    try {
      if (selector < 5) {
        stage.DispatchMessage(187, std::string(1, static_cast<char>(5 + selector)) + bytes);
      } else if (selector == 5) {
        stage.DispatchMessage(187, std::string(1, '\x03') + bytes);
      } else if (selector == 6) {
        PressSlot(qel_PlayerBoxForm, pick);
      } else if (selector == 7) {
        PressSlot(qel_PlayerBookForm, pick);
      } else {
        if (qel_PlayerBoxForm) CloseCabinet();
        if (qel_PlayerBookForm) CloseBookshelf();
      }
    } catch (const EQelError&) {
    }
    CheckStorage();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  }
  if (qel_PlayerBoxForm) CloseCabinet();
  if (qel_PlayerBookForm) CloseBookshelf();
  if (qel_PermitFriListForm) qel_PermitFriListForm->CloseClick();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  return 0;
}
