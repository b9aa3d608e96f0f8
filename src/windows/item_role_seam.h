#pragma once
// The own role's use, drop and shortcut operations as the inventory window
// and item use call them.
//
// SEAM: the role's own UseBagItem, DropBagItem, PutIntoShortcut and
// SetShortcutSlot come with the role actions; until then these send the
// same requests with the least bookkeeping (no coma notice, no drop lock,
// no local ground item, no page turning).
#include <cstdint>

namespace itemrole {

// Request 11 for entry index of bag 3 (type 3) or bag 4 (type 4, marked
// use-pending first).
void UseBagItem(int type, int index, uint32_t target);
// Request 13 at the own man's point for entry index of bag 1..4.
void DropBagItem(int bag, int index);
// The entry into shortcut slot 0..7, or into the first free one; -1 when
// every slot is taken.
void SetShortcutSlot(int slot, int bag, int index);
int PutIntoShortcut(int bag, int index);

}  // namespace itemrole
