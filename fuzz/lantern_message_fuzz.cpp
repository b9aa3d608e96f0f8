// Arbitrary bodies of the lantern message (message 184's lantern sub-code,
// the body after it), each followed by a frame's tick of the lanterns: a
// body too short for its fixed fields ends with the client's range error
// and adds nothing, a whole one adds exactly one lantern, and the list end
// never leaves the 2,000 slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/util/frame_clock.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "world/role/air_lights.h"

namespace {

int Live(const Tzuvy_AirLightManager& m) {
  int n = 0;
  for (int i = 0; i < Tzuvy_AirLightManager::kSlots; ++i) n += m.At(i) != nullptr;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tzuvy_AirLightManager::FreeGlobal();
  qel_NowTime = 1000;
  // Input: repeated (length, body bytes), the last body cut short by the
  // end of the input.
  size_t i = 0;
  while (i < size) {
    const size_t len = data[i++];
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    const int before = qel_AirLights ? Live(*qel_AirLights) : 0;
    bool raised = false;
    try {
      TNetMsgReader reader(body);
      HandleLanternMessage(reader);
    } catch (const EQelError&) {
      raised = true;
    }
    const int after = qel_AirLights ? Live(*qel_AirLights) : 0;
    if (raised != (n < 24)) std::abort();
    if (raised && after != before) std::abort();
    if (!raised && (after < 1 || after > before + 1)) std::abort();
    qel_NowTime += 20;
    if (qel_AirLights) {
      qel_AirLights->TickAll(0, 0);
      if (qel_AirLights->ListEnd() < 0 || qel_AirLights->ListEnd() > 1999) std::abort();
    }
  }
  Tzuvy_AirLightManager::FreeGlobal();
  return 0;
}
