#pragma once
// Sample items of the event windows: the maze map and the greeting card
// (bag 3, used from their cells), the prizes the quiz points buy and the
// siege carts.
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

std::vector<ItemSpec> EventSampleItems();

}  // namespace sampledata
