// Received messages of any code and body through the stage controller's
// tick: the first-level dispatch must take every one of them (a throwing
// handler is dropped by the tick's guard) and leave the queue empty. The
// stage starts in the login stage, where the road's messages begin.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "login_stage.h"
#include "net/qel_commute.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_dispatch_fuzz");
  // Input: repeated (code, length, body bytes), the last body cut short by
  // the end of the input.
  size_t i = 0;
  while (i + 2 <= size) {
    const int code = data[i];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    qel_Commute->FRecvCodes.push_back(code);
    qel_Commute->FRecvBodies.push_back(std::string(reinterpret_cast<const char*>(data + i), n));
    i += n;
  }
  stage.Tick();
  if (qel_Commute->ReceivedCount() != 0) std::abort();
  return 0;
}
