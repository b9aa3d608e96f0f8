#pragma once
// Sample items of the weddings and the tournaments: the martial
// tournament's first-division prizes (the prize window's icons and names)
// and two keepsakes a couple can offer as lucky-draw gifts, which the test
// server hands to the role before the wedding steps. The invitation card
// itself is among the consumables.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

// The keepsakes "同心结" (bag 3) and "鸳鸯佩" (bag 4).
constexpr uint16_t kWeddingKeepsake = 40391;
constexpr uint16_t kWeddingPendant = 40392;

std::vector<ItemSpec> WeddingSampleItems();

}  // namespace sampledata
