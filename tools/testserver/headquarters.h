#pragma once
// The server's side of the headquarters: the keeper's requests (148 subs
// 8..10: the siege times, the booking list, a booking) and the leader's
// answer to a war, help, peace or alliance question (137), and what the
// demo's screenshots send: the siege times, the booking list and its
// result, the headquarters ranking, the war news, the bids for a
// headquarters and a declaration of war.
#include <cstdint>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using THqMessages = std::vector<std::pair<uint8_t, std::string>>;

// The second organisation of the demo, at war with the town's.
constexpr uint16_t kRivalOrgId = 2;
inline constexpr const char* kRivalOrgName = "青龙会";  // UTF-8
// The day the siege times fall on: 2006/05/01 in days since 1899/12/30.
constexpr uint16_t kSiegeDay = 38838;
// The slot another headquarters has booked; asking for it is refused.
constexpr uint8_t kBookedSlot = 2;

bool IsHeadquartersRequest(const std::string& body);
THqMessages HeadquartersAnswer(const std::string& body);

// 181/9: the times of headquarters 1 and 2 (the town organisation's).
std::string SiegeTimesBody();
// 181/11: the day and the bookings (headquarters 3 holds slot 2).
std::string SiegeBookingBody();
// The rival organisation's record (68), then the message itself.
THqMessages SiegeTimesMessages();
THqMessages SiegeBookingMessages();
THqMessages HqRankingMessages();
THqMessages WarNewsMessages();
THqMessages HqBidMessages();
THqMessages WarDeclarationMessages();
// 188/61: the third roadside encounter (the empty wine jar) with its
// second outcome.
THqMessages EncounterMessages();

// The donation window's road: two pine logs and a charcoal handed over,
// then the headquarters' material stock (180/4) that opens the window.
constexpr std::array<uint32_t, 4> kHqMaterialStock = {1200, 800, 450, 90};
THqMessages HqDonationMessages();
// 147/2 (the slots given) and 147/14 (a counted gift): the stock again,
// raised by what the gift is worth.
bool IsHqDonationRequest(const std::string& body);
THqMessages HqDonationAnswer(const std::string& body);

// The holy beast of the demo organisation's headquarters (slot 1): its
// branch and level, and what one feeding unit and the whole feeding so far
// come to.
constexpr uint8_t kHolyBeastSlot = 1, kHolyBeastBranch = 2, kHolyBeastLevel = 3;
constexpr uint32_t kHolyBeastFeedUnit = 200, kHolyBeastTotal = 30000;
// 157/6 (the owner of each headquarters: the organisation on slot 1) and
// 169/51 (the beast's state).
THqMessages HolyBeastMessages(uint16_t ownerOrg);
// The beast's requests (155 subs 31..34): an upgrade gives its state, a
// unit amount (kept) or a look at the beast the unit and total (169/53),
// a feeding the contribution, ten a unit, and the new total (169/54),
// which is kept too.
struct THolyBeastDesk {
  uint32_t FeedUnit = kHolyBeastFeedUnit;
  uint32_t Total = kHolyBeastTotal;
};
bool IsHolyBeastRequest(const std::string& body);
THqMessages HolyBeastAnswer(THolyBeastDesk& desk, const std::string& body);

}  // namespace testserver
