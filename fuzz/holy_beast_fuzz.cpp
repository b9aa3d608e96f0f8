// The holy beasts' states (169/51 records after the sub-code) from
// arbitrary bodies: whatever is read, every kept record names a branch
// 0..3 and a level 0..5 (1..5 once upgraded), its figure is the one its
// branch and level give (none for a slot no record named), and the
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
    THolyBeastRecord r = qel_HolyBeasts[static_cast<size_t>(slot)];
    if (r.Branch > 3 || r.Level > kHolyBeastTopLevel) std::abort();
    if (r.Branch != 0 && r.Level < 1) std::abort();
    const int32_t figure = r.Figure;
    UpdateHolyBeastFigure(slot);
    // A slot no record named keeps no figure yet.
    if (figure != 0 && qel_HolyBeasts[static_cast<size_t>(slot)].Figure != figure) std::abort();
    if (figure == 0 && r.Branch != 0) std::abort();
    for (int32_t experience : {-1, 0, 1, 74999, 375000, 2147483647}) {
      const int32_t width = HolyBeastBarWidth(r.Level, experience);
      if (width < 0 || width > 229) std::abort();
    }
  }
  return 0;
}
