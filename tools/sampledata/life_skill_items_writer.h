#pragma once
// Sample items of the advanced life skills: the work tools 45201..45358
// (bag 3; 45307 is the rules' pendant), the first sun seeds, and the first
// block of each practice-book series. The test server's resource areas
// yield the seeds (tools/testserver/item_npc_answers.h).
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kFieldProduct = 59601;
// Bag-4 food the roasting window offers.
constexpr uint16_t kRoastFish = 44051, kRoastChicken = 44052;
// The sun repair box (its grade byte counts its uses).
constexpr uint16_t kRepairBoxItem = 48030;

std::vector<ItemSpec> LifeSkillSampleItems();

}  // namespace sampledata
