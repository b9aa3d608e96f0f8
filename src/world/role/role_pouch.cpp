// The server's confirmations of the waist pouch's moves. The put and the
// take-out move the item at once and mark it pending (role_worn_least.cpp);
// these end the pending marks.
#include "world/role/role.h"

void Tqel_Role::SetPouchSlot(uint16_t code, uint16_t value, int slot, uint8_t grade,
                             uint8_t state) {
  if (slot < 0 || slot >= static_cast<int>(FWaistPouch.size())) return;
  WaistPouchSlot& p = FWaistPouch[static_cast<size_t>(slot)];
  p.ItemCode = code;
  p.Value = value;
  p.Grade = grade;
  p.State = state;
}

bool Tqel_Role::ReleasePouchSlot(uint16_t code, uint16_t value, uint8_t grade) {
  for (WaistPouchSlot& p : FWaistPouch)
    if (p.ItemCode == code && p.Value == value && p.Grade == grade &&
        p.State == kStatePouchPending) {
      p.State = kStateIdle;
      return true;
    }
  return false;
}

bool Tqel_Role::ReleasePouchReturn(uint16_t code, uint16_t value, uint8_t grade) {
  const int bag = BagOfItem(code);
  if (bag < 1 || bag > 4) return false;
  BagEntry* entries = Bag(bag);
  for (int i = 0; i < FBagLength[bag]; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode == code && e.Value == value && e.Grade == grade &&
        EntryState(e) == kStateFromPouch) {
      // The whole byte: an entry back from the pouch carries no price mark.
      e.State = kStateIdle;
      return true;
    }
  }
  return false;
}
