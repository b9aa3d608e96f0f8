#pragma once
// The shortcut slot's own part of item use (item_use_slot.cpp): which codes
// its dispatch names and the codes that act differently from a slot.
#include <cstdint>
#include <vector>

#include "windows/items/item_use.h"

// True when the slot's dispatch names the code; every other code goes
// straight to the slot's default by kind.
bool IsSlotDispatchCode(uint16_t code);
// The rows that replace the shared stage rows for a use from a slot.
const std::vector<TUseRow>& SlotOverrideRows();
