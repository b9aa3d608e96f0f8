#pragma once
// The party list: each party names its leader and up to six other members.
// A party does not own players; it refers to records of the player list,
// whose party id says which party each player belongs to.
//
// The references are kept as role ids and looked up in the player list when
// used, so a player who leaves the list never leaves a dangling reference.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/short_string.h"

class Tqel_Player;

class Tqel_Party {
 public:
  // Stores the leader (nil allowed) and the name cut to 20 bytes.
  void SetLeader(Tqel_Player* leader, const std::string& name);
  // A seventh member is ignored; the caller sets the member's party id.
  void AddMember(Tqel_Player* player);
  // The member with the role id leaves: party id 0, later members move down.
  void RemoveMember(int32_t roleId);
  // Party id 0 for the leader and every member.
  void ClearMembers();
  Tqel_Player* GetLeader() const;
  Tqel_Player* GetMember(int slot) const;  // 0..5, nil when empty

  int16_t FPartyId = 0;
  ShortString<20> FName;
  int32_t FLeaderId = 0;  // 0 = no leader record
  std::array<int32_t, 6> FMemberIds{};
  uint8_t FMemberCount = 0;
};

constexpr int kMaxParties = 2000;

class Tqel_PartyManager {
 public:
  Tqel_PartyManager();
  ~Tqel_PartyManager();

  int IndexOfParty(int16_t partyId) const;
  // Replaces any party of the id with a new empty record; the record's slot,
  // or -1 when all 2000 slots are in use.
  int AddParty(int16_t partyId);
  void RemoveParty(int16_t partyId);
  Tqel_Party* GetParty(int index) const;

  int32_t FListEnd = 0;
  int32_t FUsedCount = 0;
  std::array<std::unique_ptr<Tqel_Party>, kMaxParties> FParties;
};

// The one party list of the game stage, nil outside it.
extern Tqel_PartyManager* qel_Parties;
