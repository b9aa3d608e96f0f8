#pragma once
// Sample items for right-click use: one item of each item kind that the
// default by kind treats apart and has no sample item elsewhere, and one
// item of each row of the consumable and plain-use tables (timed pills,
// capped pills, load checks, kind-30 conditions, special requests). They
// are stored in the second item file; tests and the demo hand them to the
// role when they need them.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

struct ConsumableSample {
  uint16_t Code;
  uint8_t Kind;
  const char* NameUtf8;
};

// Every sample consumable, code and kind, in the order they are written.
const std::vector<ConsumableSample>& ConsumableSamples();
std::vector<ItemSpec> ConsumableSampleItems();

}  // namespace sampledata
