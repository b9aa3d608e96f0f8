#pragma once
// What the item pictures read of the item table: an item's picture number
// and map picture name, looked up by item code (an unknown code reads the
// table's entry 0). The shell hands this to the item picture cache when it
// makes it.
#include <cstdint>

#include "graphics/caches/qel_dxsur_item_db.h"

ItemPictureNames ItemPictureNamesOf(uint16_t code);
