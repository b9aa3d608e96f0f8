#pragma once
// The basic-kind slot under which a special martial art (5500..5529) is put
// into use; every other art keeps the slot the caller passed.
#include <cstdint>

void GetSpecialArtSlot(uint8_t& slot, int16_t art);
