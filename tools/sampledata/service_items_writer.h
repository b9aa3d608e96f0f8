#pragma once
// The portable express and escort kiosk items; the portable bank is the
// bank's (bank_items_writer.h). Kind 30 keeps them in bag 3 beside it.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kSampleEscortKiosk = 58518;
constexpr uint16_t kSampleExpressKiosk = 58519;

std::vector<ItemSpec> ServiceSampleItems();

}  // namespace sampledata
