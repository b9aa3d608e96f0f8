// A map event script from outside data (an unpacked "pic\EvtMrg*.mrg"
// entry): read into the event pack's tables, then every event's check value
// and scene-change value are taken. A refused script leaves the tables
// empty; a read one holds only ids inside its tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scene/events/pelk_event_class.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TPelk_EventPack pack;
  std::string error;
  const bool read = pack.ReadScript(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!read && (pack.EventTable.Count != 0 || error.empty())) std::abort();
  for (int32_t e = 0; e < pack.EventTable.Count; ++e) {
    const TPelk_Event& ev = pack.EventTable.Items[static_cast<size_t>(e)];
    for (int32_t id : ev.FConditions)
      if (id < 0 || id >= pack.ConditionTable.Count) std::abort();
    for (int32_t id : ev.FEffects)
      if (id < 0 || id >= pack.EffectTable.Count) std::abort();
    (void)pack.CheckValueOf(e);
    (void)pack.EventTable.GetShowValue(e);
  }
  return 0;
}
