#pragma once
// What the town shows of the men's special lists, sent after the town's men
// while the server's ManOverlays is on: a townsman in the first marked list
// (47/4) and one in the costume list (47/10).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

constexpr int32_t kTownMarkedMan = 30003;
constexpr int32_t kTownCostumeMan = 30008;

std::vector<std::pair<uint8_t, std::string>> TownOverlayMessages();

}  // namespace testserver
