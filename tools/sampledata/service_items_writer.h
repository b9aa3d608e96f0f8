#pragma once
// The portable express and escort kiosk items (kind 30 keeps them in bag 3
// beside the bank's portable bank, bank_items_writer.h) and two treasures
// of the treasure box.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kSampleEscortKiosk = 58518;
constexpr uint16_t kSampleExpressKiosk = 58519;
// Two treasures the treasure box keeps (59201..59300).
constexpr uint16_t kSampleTreasures[2] = {59201, 59202};

std::vector<ItemSpec> ServiceSampleItems();

}  // namespace sampledata
