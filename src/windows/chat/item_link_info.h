#pragma once
// The item description of an item link that came with a chat line: the
// link's 5 bytes are the item code and value (little-endian) and the grade.
#include <cstdint>

#include "world/lists/world_helpers.h"

// Shows the item description pop-up for the link at (x, y); `extra` is the
// pop-up's price argument (-1: none).
void ShowItemLinkInfo(const TItemLinkBytes& link, int32_t x, int32_t y, int32_t extra);
