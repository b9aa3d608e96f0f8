#pragma once
// The server's results after an entry into the game: the sect's title
// holders (the own role second of sect 33), four result notices (a letter
// sent, an escort handed over, the word-flower tickets expired, the wedding
// hall's fee) and a night's rest at the inn, which ends RestLengthMs later
// with the rest's price taken from the role's money.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The letter's addressee in the first notice.
constexpr const char* kResultLetterTo = "王掌柜";
// The title holders' sect and the own role's place among them (1..7).
constexpr uint8_t kResultTitleSect = 33;
constexpr uint8_t kResultTitlePosition = 2;
// The money the role keeps after its night's rest.
constexpr uint32_t kRestMoneyLeft = 4800;

using TResultMessages = std::vector<std::pair<uint8_t, std::string>>;

// The messages sent right after the entry, in order.
TResultMessages StageResultMessages(int32_t ownRoleId);
// The end of the rest (message 95, phase 2, success, the money left).
std::string RestEndBody();

}  // namespace testserver
