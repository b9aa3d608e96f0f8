#pragma once
// The guards the effect branches share: who the own character is (staff,
// merchant figure, party member or leader) and the chat-log notice a refusal
// shows.
#include <cstdint>
#include <string>

class Tqel_Man;

namespace effects {

// The own role id lies in the staff range; fights also count the further
// reserved id.
bool OwnIsStaff(bool fight = false);
bool OwnIsMerchant();
// In a party at all, a member who is not its leader, and its leader.
bool OwnInParty();
bool OwnIsPartyMember();
bool OwnIsPartyLeader();

}  // namespace effects
