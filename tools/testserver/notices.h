#pragma once
// What the demo's server tells the player after the entry besides the town:
// numbered notices (one with an item parameter, one as a system message),
// an effect refusal, a refused move, the results of a mall purchase and an exchange, a
// monster's appearance, a short message's result, a chat ban and its lift,
// and a number with an address.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The numbered notice shown first (a duel's result) and the monster kind
// announced.
constexpr uint16_t kNoticeNumber = 304;
constexpr uint16_t kAnnouncedMonster = 12021;

// (code, body) in the order they are sent.
std::vector<std::pair<uint8_t, std::string>> NoticeMessages();

}  // namespace testserver
