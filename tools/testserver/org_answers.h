#pragma once
// The server's side of the organisation windows: the smith of the town
// leads an organisation of fifteen. The ranks, rules and members-online
// queries (81 subs 2, 3, 4) are answered with messages 88, 89 and 92; the
// rules a leader sends (70) are taken without an answer; the invitation (84) the smith sends once the
// player has written a letter carries the organisation's profile record.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The inviter: the town's smith, who also wrote the first letter.
constexpr int32_t kOrgInviterId = 30001;

// Message 84: the inviter's id and the 1807-byte profile.
std::string OrgInvitationBody();
// Message 88 (the ranks query 81 sub 2): the three figures, then each
// holder's name, rank and title.
std::string OrgRanksBody();
// Message 89 (the rules query 81 sub 3): number, length, text of each rule.
std::string OrgRulesBody();
// Message 92: name, rank byte, title of each member online.
std::string OrgMembersOnlineBody();

// The town sect's news of a day (191): votes for a member's founding, a
// probationer made a formal member, a leader proposed and elected, a
// member expelled by vote. Notices only; every name is of the town.
std::vector<std::pair<uint8_t, std::string>> SectStoryMessages();

bool IsOrgRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> OrgAnswer(const std::string& body);

}  // namespace testserver
