#pragma once
// The questions the test server puts to the player after an entry while
// Challenges is on: a listed player challenges him to a duel (message 50,
// sub-code 0). Once he accepts (request 49 with 1), the town's blacksmith
// forms a team (42) and invites him (46), and the challenger asks again at
// once: the new question replaces the invitation, which is thereby turned
// down (request 45 with 0).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

constexpr int32_t kChallengerId = 30101;                   // the listed player of the notices
constexpr int32_t kInviterId = 30001;                      // the blacksmith, in view
inline constexpr const char* kInviterTeamName = "铁匠队";  // UTF-8

std::vector<std::pair<uint8_t, std::string>> ChallengeMessages();
// Request 49's body (code first) when it accepts the challenger's duel.
bool IsAcceptedChallenge(const std::string& request49);
std::vector<std::pair<uint8_t, std::string>> InvitationMessages();

}  // namespace testserver
