#include "world/role/role.h"

void Tqel_Role::SetKongfu(uint16_t id, uint16_t level, int32_t value) {
  if (id == 0) return;
  const bool remove = level == 0 && value == 0;
  bool held = false;
  for (KongfuSlot& slot : FKongfu) {
    if (slot.KongfuId != id) continue;
    held = true;
    if (remove) {
      slot = KongfuSlot{};
      if (FKongfuCount > 0) --FKongfuCount;
    } else {
      slot.Level = level;
      slot.Proficiency = value;
    }
  }
  if (remove) {
    if (held) CompactKongfuSlots();
    return;
  }
  if (held || FKongfuCount >= FKongfu.size()) return;
  for (KongfuSlot& slot : FKongfu)
    if (slot.KongfuId == 0) {
      slot = KongfuSlot{};
      slot.KongfuId = id;
      slot.Level = level;
      slot.Proficiency = value;
      ++FKongfuCount;
      return;
    }
}
