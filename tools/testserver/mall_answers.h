#pragma once
// The test server's side of the item mall and the ticker: after an entry
// the three featured goods (message 172 sub-code 52) and an important
// message for the ticker (188 sub-code 66); the answer to an order
// (request 159 sub-code 0x33: pairs of item code and count) with message
// 50 sub-code 95; the mall's opening notice (49 119) is taken silently. A
// zodiac sign registered (49 192 1 sign) is confirmed, marked as a winner
// and drawn at once (169 sub-code 212 kinds 1, 3 and 2).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TMallMessages = std::vector<std::pair<uint8_t, std::string>>;

// The featured goods: the first three goods of the sample catalogue.
TMallMessages MallEntryMessages();
// The ticker's sample text (UTF-8).
extern const char* const kSampleImportantMessage;
bool IsMallRequest(const std::string& request);
// Result 1 (bought) for an order of whole pairs of catalogue goods, 8
// (wrong goods) otherwise; nothing for the opening notice; the zodiac
// draw for a registered sign.
TMallMessages MallAnswer(const std::string& request);

}  // namespace testserver
