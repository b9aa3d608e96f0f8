#pragma once
// The server's side of the weddings: the calendar (request 138 sub 1 or 16,
// answered with 174 sub 1 or 16: a base tick and the booked slots), the
// booking (138 sub 2: 174 sub 2 success), the lucky-draw gifts (138 subs 3
// and 8: 174 sub 3 "set"; 138 sub 9 shows the registered ones, 174 sub 9),
// the invitations (138 sub 4: every name but the unknown "无名氏" delivered,
// 174 sub 4 flag 1, then the others with flag 2) and the proposal's answer
// (138 sub 7: a refusal comes back as 174 sub 7). A scripted second
// player of the town, 李小萍, sends the player an invitation card
// and then proposes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TWeddingMessages = std::vector<std::pair<uint8_t, std::string>>;

// The scripted suitor: 李小萍 of the town, who comes with a full record
// (population.h) and so with her name.
constexpr int32_t kWeddingSuitorId = 30002;
// The calendar's base tick: the third day of the fourth month, so that its
// eight days stay in one month and every slot after today is open.
constexpr int32_t kWeddingBaseTick = 34560 + 2880 * 3 + 96 * 2;
// A name the invitations never reach.
inline constexpr const char* kWeddingUnknownGuest = "无名氏";  // UTF-8

bool IsWeddingRequest(const std::string& body);
TWeddingMessages WeddingAnswer(const std::string& body, int32_t ownRoleId);
// The suitor's invitation: his notice (174 sub 8) and the card (sub 10).
TWeddingMessages WeddingGuestMessages();
// The suitor's proposal (174 sub 5).
std::string WeddingProposalBody();
// The calendar's body after its sub-code (also the card's layout).
std::string WeddingCalendarBody();

}  // namespace testserver
