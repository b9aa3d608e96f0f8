// The holy beasts' states (169/51 records after the sub-code) from
// arbitrary bodies: whatever is read, each named slot's figure is the one
// its record gives (working it out again changes nothing), no figure lies
// past the growth figures, a slot no record named keeps no figure, and the
// window's bar stays inside its frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/social/headquarters/holy_beast.h"
#include "net/net_common.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  qel_HolyBeasts = {};
  try {
    TNetMsgReader reader(body);
    ApplyHolyBeastStates(reader);
  } catch (const EQelError&) {
  }
  for (int32_t slot = 1; slot <= kHolyBeastSlots; ++slot) {
    HolyBeastSlot r = qel_HolyBeasts[static_cast<size_t>(slot)];
    const int32_t figure = r.Figure;
    UpdateHolyBeastFigure(slot);
    if (figure != 0 && qel_HolyBeasts[static_cast<size_t>(slot)].Figure != figure) std::abort();
    // The last growth figure is the fifth slot's top step; a step the
    // figures cannot follow keeps what the slot showed.
    if (figure > 44000 + 15 * 4 + 255) std::abort();
    for (int32_t experience : {-1, 0, 1, 74999, 375000, 2147483647}) {
      const int32_t width = HolyBeastBarWidth(r.Level, experience);
      if (width < 0 || width > 229) std::abort();
    }
  }
  // A slot no record named keeps no figure.
  {
    qel_HolyBeasts = {};
    const std::string none;
    TNetMsgReader empty(none);
    ApplyHolyBeastStates(empty);
    for (int32_t slot = 1; slot <= kHolyBeastSlots; ++slot)
      if (qel_HolyBeasts[static_cast<size_t>(slot)].Figure != 0) std::abort();
  }
  return 0;
}
