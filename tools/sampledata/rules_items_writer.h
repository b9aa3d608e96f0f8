#pragma once
// Sample items of the own role's rules: a tonic that expires in three days
// and a parcel of the escort agency, both ageing in bag 3. The test server's
// ageing script hands the tonic to the role (tools/testserver/wear_script.h).
// They are stored in the second item file.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kTimedTonic = 32010;
constexpr uint8_t kTimedTonicDays = 3;
constexpr uint16_t kEscortParcel = 47010;

std::vector<ItemSpec> RulesSampleItems();

}  // namespace sampledata
