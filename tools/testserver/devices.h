#pragma once
// The server's side of the crafting devices: the alchemy furnace's start
// (160 sub 29, the recipe's record) is answered with the piece started
// (189 sub 35); its reported step (160 sub 30) with the piece made (189 sub
// 36: the recipe's product, value 0, grade 100, one piece), or a failed
// piece (item 0) when no start named a recipe with a product.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct TDeviceState {
  uint16_t Recipe = 0;  // the record the last alchemy start named
};

using TDeviceMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsDeviceRequest(const std::string& body);
TDeviceMessages DeviceAnswer(const std::string& body, TDeviceState& state);

}  // namespace testserver
