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

#include "testserver/shot_cues.h"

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

// The organisation's all-members query (79 sub-code 7) is answered with
// 173 sub-code 16: rank byte, name length and name of each of the smith's
// fifteen, lowest rank first, as the server keeps them.
std::string OrgMemberListBody();

// The demo's organisation cue: the role's own organisation (role data's
// id 31) listed (68) with the smith as its head and the role on the second
// rank, so that the all-members command is open to him.
constexpr uint16_t kOwnOrgId = 31;
std::pair<uint8_t, std::string> OwnOrgRecord(int32_t ownRoleId);
// The same organisation with the role at its head (the first post).
std::pair<uint8_t, std::string> OwnOrgRecordLed(int32_t ownRoleId);

// A sky lantern given (152 sub-code 1: receiver id, lantern item, topic of
// at least 8 bytes, in the traditional code): it rises over the given
// point (184, the lantern sub-code) with the topic, back in the client's
// code, as its caption and the giver's name.
bool IsLanternWishRequest(const std::string& body);
std::string LanternRiseBody(const std::string& request, uint16_t map, int32_t ownRoleId, int32_t x,
                            int32_t y, const std::string& ownNameGbk);

// Expelling a member (80: the member's id, or 0 and his name): only the
// organisation's head may; the head's request is answered with the
// expulsion (86: the head's id, the member's id), anybody else's with the
// result "not the head" (26, code 25). A name is not looked up: an
// expulsion by name of the head is left unanswered.
bool IsExpelRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> ExpelAnswer(const std::string& body, int32_t ownRoleId,
                                                         bool headsOrg);

bool IsOrgRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> OrgAnswer(const std::string& body);

// Leaving and joining the smith's organisation: the leave command (81 sub
// 1) is answered with the role gone from it (87, his id); the smith's
// invitation accepted (79, yes, the smith's id) with the role joined (85:
// his id, yes, the organisation's id), as a member without a post. An
// accepted invitation of anyone else, and a refusal, are left unanswered.
bool IsOrgMembershipRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> OrgMembershipAnswer(const std::string& body,
                                                                 int32_t ownRoleId);

// The social area's demo cues: the role made an officer of his own
// organisation, and a sky lantern handed over; the role made its head,
// the organisation owning the first headquarters with an upgraded holy
// beast, and the role an officer again; the smith's invitation (84) once
// more, for a role who has left his organisation.
enum class TSocialCue { OrgMembers, SkyLantern, HolyBeast, HolyBeastDone, Mercenary, OrgInvite };
struct TSocialShotCues : TShotCues<TSocialCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};
// The first friend of the sample friend file comes online (96): the demo
// gives her its rose and its sky lantern by name.
constexpr int32_t kGiftFriendId = 30134;
inline constexpr const char* kGiftFriendName = "小龙女";  // UTF-8
std::pair<uint8_t, std::string> FriendOnlineMessage();
// The messages of a cue; the lantern's comes with the friend online.
std::vector<std::pair<uint8_t, std::string>> SocialCueMessages(TSocialCue cue, int32_t ownRoleId);

}  // namespace testserver
