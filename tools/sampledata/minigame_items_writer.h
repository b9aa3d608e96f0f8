#pragma once
// Sample items of the skill mini-games: the jigsaw box whose use starts the
// item jigsaw (game 50) and which a won jigsaw uses up, and the paper that
// the item paper cutting (game 51) uses up. They are stored in the second
// item file.
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kJigsawBoxItem = 58464;
constexpr uint16_t kCuttingPaperItem = 58664;

std::vector<ItemSpec> MiniGameSampleItems();

}  // namespace sampledata
