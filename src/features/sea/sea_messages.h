#pragma once
// Server message 186, the sea: the boats around, boarding and setting out,
// the sailing panel's replies, money notices and the NPC boats. The body
// reader starts at the sub-code byte. Records of the repeated lists are read
// only while a whole record remains; a short one is dropped.
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleSeaMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The sub-codes that later sea items fill: the sea battles and setting out
// (shots, fires, rain, NPC boats, supplies, crew posts, invitations, ferry
// panel), and the shipyard and harbour (building, ordering, choosing and
// trading ships). Until then they are read and dropped.
void HandleSeaBattleMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleShipyardMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Sub-code 108 is answered at once with request 102 and this fixed value;
// the protocol leaves the value to us, and the test server expects the same.
constexpr uint32_t kShipyardCheckAnswer = 0;

// The answer to a boat invitation (request 156/14, the inviter's id and 1
// for yes, 2 for no).
void AnswerBoatInvitation(bool yes, int32_t inviterId);

void RegisterSeaMessages(TClientRegistry& registry);
