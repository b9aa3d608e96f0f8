#pragma once
// Sample items of the bank: the portable bank, which opens the bank's menu
// anywhere. They are stored in the second item file.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kSamplePortableBank = 48012;

std::vector<ItemSpec> BankSampleItems();

}  // namespace sampledata
