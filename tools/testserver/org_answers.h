#pragma once
// The server's side of the organisation windows: the smith of the town
// leads an organisation of fifteen. The members-online query (81 sub 4) is
// answered with message 92; the invitation (84) the smith sends once the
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
// Message 92: name, rank byte, title of each member online.
std::string OrgMembersOnlineBody();

bool IsOrgRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> OrgAnswer(const std::string& body);

}  // namespace testserver
