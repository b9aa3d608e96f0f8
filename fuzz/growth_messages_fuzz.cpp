// The growth messages in any order and form, through the stage's
// dispatcher with an own role: the energy maxima (99), the study reply
// (104), inner force (111), the drill's progress (112), the healing result
// (143), the attribute pills (176), the combination partners (179) and
// 181's rest sub-codes. A bad body may only end its step with the client's
// range error; the re-allocation window's values stay bytes and its pool
// stays within one point of what was placed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/growth/transmigration.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kCodes[] = {99, 104, 111, 112, 143, 176, 179, 181};
constexpr size_t kCodeCount = sizeof(kCodes);

void CheckRebirthWindow() {
  const TLornTransmigration* w = LornTransmigration1;
  if (!w) return;
  for (int r = 0; r < TLornTransmigration::kAttributes; ++r)
    if (w->FValues[static_cast<size_t>(r)] < 0 || w->FValues[static_cast<size_t>(r)] > 255) std::abort();
  if (w->FPool < 0 || w->FPool > 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_growth_messages_fuzz");
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  role->FKongfu[0] = KongfuSlot{0, 10, 100, 1910};
  role->FEquippedKongfu[5] = 1910;
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors past the codes press a button of the
  // re-allocation window.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % (kCodeCount + 1);
    const size_t len = data[i + 1] % 64;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kCodeCount) {
      if (TLornTransmigration* w = LornTransmigration1) {
        const int row = n > 0 ? static_cast<uint8_t>(bytes[0]) % 7 : 0;
        if (n > 1 && (bytes[1] & 1)) w->Lower(row); else w->Raise(row);
        if (n > 2 && (bytes[2] & 1)) w->Reset();
      }
    } else {
      try {
        stage.DispatchMessage(kCodes[selector], bytes);
      } catch (const EQelError&) {
      }
    }
    CheckRebirthWindow();
  }
  if (LornTransmigration1) LornTransmigration1->CloseForm();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  qel_Role1 = nullptr;
  return 0;
}
