#pragma once
// Sample items of the Q-pets: the nineteen pet kinds as goods (the pet
// shop's list and the trade's offers show them), the seventeen pet foods of
// bag 3 and the pet's bag extension.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kFirstPetKindItem = 52001;  // .. 52019
constexpr uint16_t kFirstPetFoodItem = 54001;  // .. 54017
constexpr uint16_t kPetBagExtension = 58205;

std::vector<ItemSpec> PetSampleItems();

}  // namespace sampledata
