// A map-object list from outside data (an unpacked "pic\NpcMrg*.mrg" entry):
// read into the 3200 slots, the derived lists built, and every used object
// hit-tested and looked up at a few points. A refused list leaves every
// slot free.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/util/saturating.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TPelk_objArray objects;
  Pelk_ObjArray = &objects;
  std::string error;
  const bool read =
      objects.ReadObjectList(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!read && objects.FCount != 0) std::abort();
  objects.FPack->BuildObjectLists();
  if (objects.FPack->FItemSources.size() > kMaxItemSources) std::abort();
  if (objects.FPack->FConditionals.size() > kMaxConditionals) std::abort();
  int32_t used = 0;
  for (int32_t i = 0; i < kMaxObjectSlots; ++i) {
    const TPelk_Object& o = objects.Slot(i);
    if (!o.Used()) continue;
    ++used;
    if (o.FSlot != i) std::abort();
    (void)o.HitTest(SatMul32(o.FCellX, 20), SatMul32(o.FCellY, 20));
  }
  if (used != objects.FCount) std::abort();
  std::vector<int32_t> slots;
  (void)objects.FPack->ObjectsAt(100, 100, 120, 140, slots);
  Pelk_ObjArray = nullptr;
  return 0;
}
