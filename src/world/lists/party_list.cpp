#include "world/lists/party_list.h"

#include "world/lists/player_list.h"

Tqel_PartyManager* qel_Parties = nullptr;

namespace {

Tqel_Player* PlayerOf(int32_t roleId) {
  if (roleId == 0 || qel_Players == nullptr) return nullptr;
  return qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
}

}  // namespace

void Tqel_Party::SetLeader(Tqel_Player* leader, const std::string& name) {
  FLeaderId = leader ? leader->FRoleId : 0;
  FName.Assign(name);
}

void Tqel_Party::AddMember(Tqel_Player* player) {
  if (player == nullptr || FMemberCount >= 6) return;
  FMemberIds[FMemberCount++] = player->FRoleId;
}

void Tqel_Party::RemoveMember(int32_t roleId) {
  for (int i = 0; i < FMemberCount; ++i) {
    if (FMemberIds[i] != roleId) continue;
    if (Tqel_Player* p = PlayerOf(roleId)) p->FPartyId = 0;
    for (int k = i; k + 1 < FMemberCount; ++k) FMemberIds[k] = FMemberIds[k + 1];
    FMemberIds[--FMemberCount] = 0;
    return;
  }
}

void Tqel_Party::ClearMembers() {
  if (Tqel_Player* p = PlayerOf(FLeaderId)) p->FPartyId = 0;
  for (int i = 0; i < FMemberCount; ++i)
    if (Tqel_Player* p = PlayerOf(FMemberIds[i])) p->FPartyId = 0;
}

Tqel_Player* Tqel_Party::GetLeader() const {
  return PlayerOf(FLeaderId);
}

Tqel_Player* Tqel_Party::GetMember(int slot) const {
  if (slot < 0 || slot >= FMemberCount) return nullptr;
  return PlayerOf(FMemberIds[slot]);
}

Tqel_PartyManager::Tqel_PartyManager() = default;
Tqel_PartyManager::~Tqel_PartyManager() = default;

int Tqel_PartyManager::IndexOfParty(int16_t partyId) const {
  for (int i = 0; i < FListEnd; ++i)
    if (FParties[i] && FParties[i]->FPartyId == partyId) return i;
  return -1;
}

int Tqel_PartyManager::AddParty(int16_t partyId) {
  RemoveParty(partyId);
  int slot = -1;
  if (FListEnd == FUsedCount) {
    if (FListEnd >= kMaxParties) return -1;
    slot = FListEnd++;
  } else {
    for (int i = 0; i < FListEnd; ++i)
      if (!FParties[i]) {
        slot = i;
        break;
      }
    if (slot < 0) return -1;
  }
  FParties[slot] = std::make_unique<Tqel_Party>();
  FParties[slot]->FPartyId = partyId;
  ++FUsedCount;
  return slot;
}

void Tqel_PartyManager::RemoveParty(int16_t partyId) {
  const int index = IndexOfParty(partyId);
  if (index < 0) return;
  FParties[index]->ClearMembers();
  FParties[index].reset();
  --FUsedCount;
  while (FListEnd > 0 && !FParties[FListEnd - 1]) --FListEnd;
}

Tqel_Party* Tqel_PartyManager::GetParty(int index) const {
  if (index < 0 || index >= FListEnd) return nullptr;
  return FParties[index].get();
}
