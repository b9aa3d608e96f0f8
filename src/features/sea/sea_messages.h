#pragma once
// Server message 186, the sea: the boats around, boarding and setting out,
// the sailing panel's replies, money notices and the NPC boats. The body
// reader starts at the sub-code byte. Records of the repeated lists are read
// only while a whole record remains; a short one is dropped.
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// Every sub-code of the family but 107 (the ship's equipment list, a list
// family's): the shipyard and harbour windows, the sailing panel's
// replies, the boats, shots and money.
void HandleSeaMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Sub-code 108 is answered at once with request 102 and this fixed value,
// which the protocol leaves to us.
constexpr uint32_t kShipyardCheckAnswer = 0;

// The answer to a boat invitation (request 156/14, the inviter's id and 1
// for yes, 2 for no).
void AnswerBoatInvitation(bool yes, int32_t inviterId);

void RegisterSeaMessages(TClientRegistry& registry);
