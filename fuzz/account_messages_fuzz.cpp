// The login road's messages (login reply, forced end, password results,
// role name check, role deletion, referrer question, the empty message, the
// entry into the game, new base attributes, the server switch and scene
// ready) with arbitrary bodies, in any order, on a stage controller in the
// login stage. Between messages the message box may be closed, so that the
// close actions (retry, quit) run too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/stage_ctrl.h"
#include "login_stage.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {
constexpr int kCodes[] = {1, 3, 5, 22, 30, 37, 54, 148, 49, 50, 90};
constexpr size_t kCodeCount = sizeof kCodes / sizeof kCodes[0];
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_account_fuzz");
  // Input: repeated (selector, length, body bytes); the selector's low
  // bits pick the message, its top bit closes the message box afterwards.
  fuzzsupport::ForEachSelectedBody(data, size, [&](uint8_t selector, const std::string& body) {
    try {
      stage.DispatchMessage(kCodes[(selector & 0x7F) % kCodeCount], body);
    } catch (const std::exception&) {
      // A short body ends its handler; the tick drops it the same way.
    }
    if (selector & 0x80) SharedMessageForm().CloseClick();
    if (stage.FRoleCount > 2 || stage.FRoleSlot < 1 || stage.FRoleSlot > 2) std::abort();
  });
  stage.Tick();
  SharedMessageForm().Clear();
  return 0;
}
