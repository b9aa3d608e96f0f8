// Message 182's creation sub-codes and message 184's record rows in any
// order and form, through the stage's dispatcher with an own role. A bad
// body may only end its step with the client's range error; the second
// list keeps at most 255 entries and the combination flags stay 0 or 1;
// whatever window a message opened closes cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/growth/art_creation.h"
#include "features/growth/art_record.h"
#include "features/growth/self_made_messages.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/role/role.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_self_made_messages_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  role->FRoleId = 50007;
  role->FKongfu[0] = KongfuSlot{0, 70, 100, 1201};
  ResetArtCreation();
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. An even selector sends 182, an odd one 184.
  size_t i = 0;
  while (i + 2 <= size) {
    const bool record = data[i] & 1;
    const size_t len = data[i + 1] % 64;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    // The record rows of 184 are 5 and 6.
    if (record && !bytes.empty()) bytes[0] = static_cast<char>(5 + (bytes[0] & 1));
    try {
      stage.DispatchMessage(record ? 184 : 182, bytes);
    } catch (const EQelError&) {
    }
    const TArtCreation& art = ArtCreation();
    if (art.SecondList.size() > 255) std::abort();
    for (uint8_t flag : art.ComboFlags)
      if (flag > 1) std::abort();
  }
  CloseArtCreationStage();
  if (Morv_RecordWugon1) Morv_RecordWugon1->CloseWindow();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  qel_Role1 = nullptr;
  return 0;
}
