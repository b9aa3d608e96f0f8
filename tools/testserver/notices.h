#pragma once
// What the demo's server tells the player after the entry besides the town:
// numbered notices (one with an item parameter, one as a system message),
// an effect refusal, a refused move, the results of a mall purchase and an exchange, a
// monster's appearance, a short message's result, a chat ban and its lift,
// a number with an address, and a light-and-shadow effect on the own man.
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
std::vector<std::pair<uint8_t, std::string>> NoticeMessages(int32_t ownRoleId);

// The light the own man is given and the kill list sent at a battle's start
// (the own character and one player not in view).
constexpr uint16_t kNoticeLight = 1;
std::pair<uint8_t, std::string> BattleKillListMessage(int32_t ownRoleId);
// The simulated duel's countdown (93/11/1, kind 1): sent at the battle's
// start and again with each answered order, the seconds counting down from
// kDuelCountdownSeconds by kDuelCountdownStep (never below 1).
constexpr int32_t kDuelCountdownSeconds = 180, kDuelCountdownStep = 3;
std::pair<uint8_t, std::string> DuelCountdownMessage(int answeredOrders);

}  // namespace testserver
