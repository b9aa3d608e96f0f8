#pragma once
// What the test server hands the role after an entry into the game while
// ItemUseScript is on: the travel item, the exchange voucher, the
// face-change item and the small storage box into bag 4,
// with the hundred-patch bag into bag 3 when asked for, and the points of
// the five resistances with the points still free (the activity message's
// sub-codes 43 and 44).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

constexpr uint16_t kHundredBag = 58276;
constexpr uint8_t kScriptResistPoints[5] = {3, 0, 5, 0, 1};
constexpr uint16_t kScriptFreeResistPoints = 200;

// (code, body) in the order they are sent.
std::vector<std::pair<uint8_t, std::string>> ItemUseScriptMessages(bool withHundredBag);

// The body of message 119 that puts one item (value 0, grade 200) into the
// bags: the demo hands the hundred-patch bag over this way once its steps
// in bag 3 are done.
std::string ItemGiftBody(uint16_t code);

}  // namespace testserver
