#pragma once
// Sample items of the lotto's prize exchange: the prize items its tiers
// offer. They are stored in the second item file.
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

std::vector<ItemSpec> LottoSampleItems();

}  // namespace sampledata
