// The burst of a chest (message 169 sub 211 after its sub-code) with any
// body, then its flights stepped to the end: never more than 1999 slots, and
// every landing becomes one ground item.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "foundation/util/frame_clock.h"
#include "world/ground/ground_items.h"
#include "world/map_view/gush_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tqel_GdItemManager* ground = new Tqel_GdItemManager();
  ground->ClearGroundItems();
  qel_GdItemManager = ground;
  qel_NowTime = 1000;
  THobb_GushItemMrg mrg;
  const std::string body(reinterpret_cast<const char*>(data), size);
  try {
    mrg.Burst(body);
  } catch (const std::exception&) {
    return 0;  // a short head ends the handler
  }
  if (mrg.Count > THobb_GushItemMrg::kMaxItems) std::abort();
  int32_t records = size >= 5 ? static_cast<int32_t>((size - 5) / 9) : 0;
  if (mrg.Count > records) std::abort();
  const int32_t before = ground->FItemCount;
  // The longest flight: across the whole word range (92,682 px) at the
  // slowest speed, 50 px a second, 1,854 s. The positions follow from the
  // time since the launch, so steps of half a second land every item within
  // the 4,000 steps.
  for (int i = 0; i < 4000 && !mrg.Step(); ++i) qel_NowTime += 500;
  // Ground slots may run out; never more landings than flights.
  if (ground->FItemCount - before > mrg.Count) std::abort();
  for (int32_t i = 0; i < mrg.Count; ++i)
    if (mrg.Items[static_cast<size_t>(i)] && mrg.Items[static_cast<size_t>(i)]->Active)
      std::abort();
  return 0;
}
