#pragma once
// Sample items of the list dialog's choices: the event's war pass, the
// renaming card, the confession board's letter paper, seal and cheering
// token, the guardian gods' devotion and level charms, the five inner
// elixirs and the life-and-death arena's card. They are stored in the
// second item file.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kSampleWarPass = 51955;
constexpr uint16_t kSampleRenameCard = 37750;
constexpr uint16_t kSampleLifeDeathCard = 37840;

std::vector<ItemSpec> ChoiceSampleItems();

}  // namespace sampledata
