#pragma once
// Sample items that show each family of lines of the item description
// pop-up: a sale ticket, an attribute weapon, an antidote, a summoning item,
// and the coach and ferry tickets and passes. They are stored in the second
// item file.
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

std::vector<ItemSpec> PopupSampleItems();

}  // namespace sampledata
