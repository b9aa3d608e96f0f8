#pragma once
// Sample items whose use opens a list of the list dialog: the three storage
// boxes whose contents lie in the logistics centre, the eleven crystals the
// crystal hammers knock or change, the crystallising stone (its list holds
// the crystallisable weapons) and the multi-tool (a profession, then its
// tool). They are stored in the second item file.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kSmallStorageBox = 37122;
constexpr uint16_t kFirstSampleCrystal = 44076;
constexpr int kSampleCrystalCount = 11;
constexpr uint16_t kCrystalliseStone = 63011;
constexpr uint16_t kMultiTool = 48033;

std::vector<ItemSpec> BoxCrystalSampleItems();

}  // namespace sampledata
