#include "world/role/special_art_slot.h"

void GetSpecialArtSlot(uint8_t& slot, int16_t art) {
  if (art < 5500 || art > 5529) return;
  // Index art - 5500; -1 keeps the caller's slot (art 5506).
  static constexpr int8_t kSlots[30] = {11, 2, 11, 2,  11, 2, -1, 0, 11, 3,  4,  11, 2,  11, 2,
                                        11, 2, 0,  11, 3,  4, 4,  1, 11, 11, 11, 2,  11, 3,  11};
  const int8_t s = kSlots[art - 5500];
  if (s >= 0) slot = static_cast<uint8_t>(s);
}
