#pragma once
// The server's side of the GM tools and the reward windows' claims: the GM
// command 115 asking for the locked players (command 9: message 156 and
// message 154 sub-code 4 with the server's reason texts), a player's whole
// record (command 15: message 172 sub-code 1, 5679 bytes) and a combat-
// experience summary (command 20: message 140 sub-code 5); and the daily-
// login claim C1 04 02, answered with message 93 category 4 sub 2. The
// exchange (150/15) and card album (12/4, 12/5) requests are only logged.
// A GM command from an account without the GM flag gets no answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

bool IsGmToolsRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> GmToolsAnswer(const std::string& body, bool gm);
// The 5678-byte player record the attribute query answers with.
std::string SamplePlayerDump(int32_t roleId);

// Today as whole days since 30 December 1899, local time (the daily-login
// ladder's day numbers).
int32_t TodayNumber();
// What the reward windows of the demo need (--rewards-on-shot): silk and
// cakes and a purse for five exchanges of the first offer, the card album
// with two of its cards, and a daily-login run whose reward of day
// kRewardRunDay was claimed yesterday, so that today's waits.
constexpr uint16_t kRewardSilk = 44169, kRewardCake = 31101, kRewardAlbum = 33107;
constexpr uint16_t kRewardCards[2] = {16101, 16102};
constexpr uint32_t kRewardPurse = 5000;
constexpr uint8_t kRewardRunDay = 3;
std::vector<std::pair<uint8_t, std::string>> RewardWindowMessages(int32_t today);

}  // namespace testserver
