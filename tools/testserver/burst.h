#pragma once
// A chest bursting beside the own role after entry (message 169 sub 211):
// twelve items fly out of the entry point and land around it, one of them
// within 4 pixels, which does not fly.
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct BurstItem {
  uint16_t Code;
  uint16_t Value;
  uint8_t Grade;
  uint16_t X, Y;  // landing point
};

constexpr uint8_t kBurstSub = 211;
const std::vector<BurstItem>& TownBurstItems();
// The body of message 169: sub-code, box mode 0, the burst point (the
// town's entry), then the 9-byte item records.
std::string TownBurstBody();

}  // namespace testserver
