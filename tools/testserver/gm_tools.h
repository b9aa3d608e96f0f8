#pragma once
// The server's side of the GM tools and the reward windows' claims: the GM
// command 115 asking for the locked players (command 9: message 156 and
// message 154 sub-code 4 with the server's reason texts), a player's whole
// record (command 15: message 172 sub-code 1, 5679 bytes) and a combat-
// experience summary (command 20: message 140 sub-code 5); and the daily-
// login claim C1 04 02, answered with message 93 category 4 sub 2; a card
// put into the album (12/5), answered with the slot's flag (169/151 kind
// 53). The exchange (150/15) and the album's claim (12/4) are only logged.
// A GM command from an account without the GM flag gets no answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

bool IsGmToolsRequest(const std::string& body);
// A card put into the album: 0C 05, u16 set number, u8 slot.
bool IsCardPutRequest(const std::string& body);
// The daily-login claim, C1 04 02.
bool IsDailyLoginClaim(const std::string& body);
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

// The own role's run of daily logins as the server keeps it: the day of the
// run, whether its reward was taken, and the date (days since 30 December
// 1899) of the last login.
struct TDailyRun {
  uint8_t Day = 0;
  bool Claimed = false;
  int32_t LastLogin = 0;
  bool operator==(const TDailyRun&) const = default;
};
// Message 93, category 4 sub 1: the day with the claimed flag in the high
// byte, then the last login's date.
std::pair<uint8_t, std::string> DailyLoginState(const TDailyRun& run);
// At the entry: day kRewardRunDay, its reward taken today, so that the
// ladder does not open by itself.
TDailyRun EntryDailyRun(int32_t today);
// The run the reward windows' cue sends: its day claimed yesterday.
TDailyRun YesterdaysDailyRun(int32_t today);
// A claim credits the day the ladder shows today (one up after a claimed
// yesterday, day 1 past maxDay or after a gap) as taken today.
void CreditDailyClaim(TDailyRun& run, int32_t today, int32_t maxDay);
// Past midnight (--new-day-on-shot): the next day of a claimed run (day 1
// for a broken one), its reward waiting.
void StartNewDay(TDailyRun& run, int32_t today, int32_t maxDay);
// What a new day sends: the run's day as reward counter 1 of kind 5
// (169/151, kind 49), the new-day notice (message 20, type 4), which opens
// the ladder, and the day's state (93/4/1).
std::vector<std::pair<uint8_t, std::string>> NewDayMessages(const TDailyRun& run);
// The last day of the sample reward table.
int32_t DailyLoginMaxDay();

}  // namespace testserver
