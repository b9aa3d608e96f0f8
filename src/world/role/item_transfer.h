#pragma once
// The checks every feature that moves items away from the player shares:
// the release of a bag entry reserved while an offer to the server waited,
// the item table's transfer classes, and which bag entries an item view
// shows at all. The bank, the auction, the trade, the pets, the escorts
// and the houses ask them.
#include <cstdint>

// What an item is leaving for: a trade, auction, pet, escort or the home
// cabinet (the stricter test) or the bank and the safe box.
enum class TTransferMode : uint8_t { Trade = 0, Storage = 1 };

// Releases the lowest-index entry of the item's bag whose state is exactly
// "offered" and whose code, value and grade are these; one entry a call.
// The released index, -1 when nothing was released (an item of no bag, or
// no such entry).
int32_t ClearItemReservation(uint16_t code, uint16_t value, uint8_t grade);

// The transfer class of the item's record allows it to leave for mode;
// other modes (a number the caller got from elsewhere) refuse nothing.
bool IsItemTransferable(uint16_t code, TTransferMode mode);

// Bags 1..4 show an entry with a code whose state (without the sale mark)
// is below 16; bag 3 never shows the escort goods; other bags show nothing.
// Index outside the bag raises ERangeError, as the role's bag tests do.
bool IsBagSlotShown(int bag, int index);
