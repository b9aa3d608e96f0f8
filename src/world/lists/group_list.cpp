#include "world/lists/group_list.h"

#include <algorithm>

#include "world/lists/party_list.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

Tqel_GroupManager* qel_Groups = nullptr;

namespace {

Tqel_Man* GroupManInView(int32_t roleId) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
}

}  // namespace

void Tqel_Group::AddMember(Tqel_Man& man) {
  if (FMemberCount >= kMaxMembers || HasMember(man.FRoleID)) return;
  FMemberIds[FMemberCount++] = man.FRoleID;
  man.FGroup = this;
  man.FLeaderID = FLeaderId;
  man.FIsLeader = man.FRoleID == FLeaderId;
  if (qel_Groups && qel_Mans && &man == qel_Mans->MyRole) qel_Groups->FOwnTeam = this;
}

void Tqel_Group::RemoveMember(int32_t roleId) {
  for (int i = 0; i < FMemberCount; ++i) {
    if (FMemberIds[i] != roleId) continue;
    if (Tqel_Man* man = GroupManInView(roleId); man && man->FGroup == this) {
      man->FGroup = nullptr;
      man->FIsLeader = false;
      man->FLeaderID = 0;
      if (qel_Groups && qel_Mans && man == qel_Mans->MyRole && qel_Groups->FOwnTeam == this)
        qel_Groups->FOwnTeam = nullptr;
    }
    for (int k = i; k + 1 < FMemberCount; ++k) FMemberIds[k] = FMemberIds[k + 1];
    FMemberIds[--FMemberCount] = 0;
    return;
  }
}

bool Tqel_Group::HasMember(int32_t roleId) const {
  return std::find(FMemberIds.begin(), FMemberIds.begin() + FMemberCount, roleId) !=
         FMemberIds.begin() + FMemberCount;
}

Tqel_GroupManager::Tqel_GroupManager() = default;

Tqel_GroupManager::~Tqel_GroupManager() {
  Clear();
}

int Tqel_GroupManager::AddGroup(int32_t leaderId, const std::string& name) {
  Tqel_Man* leader = GroupManInView(leaderId);
  if (leader == nullptr) return -1;
  RemoveGroup(leaderId);
  // A leader still listed in another team leaves it first.
  if (leader->FGroup)
    for (auto& g : FGroups)
      if (g.get() == leader->FGroup) g->RemoveMember(leaderId);
  auto group = std::make_unique<Tqel_Group>();
  group->FLeaderId = leaderId;
  group->FName.Assign(name);
  FGroups.push_back(std::move(group));
  FGroups.back()->AddMember(*leader);
  return Count() - 1;
}

void Tqel_GroupManager::Release(Tqel_Group& group) {
  while (group.FMemberCount > 0) group.RemoveMember(group.FMemberIds[0]);
  if (FOwnTeam == &group) FOwnTeam = nullptr;
}

void Tqel_GroupManager::RemoveGroup(int32_t leaderId) {
  for (auto it = FGroups.begin(); it != FGroups.end(); ++it) {
    if ((*it)->FLeaderId != leaderId) continue;
    Release(**it);
    FGroups.erase(it);
    return;
  }
}

Tqel_Group* Tqel_GroupManager::FindGroup(int32_t leaderId) const {
  for (const auto& g : FGroups)
    if (g->FLeaderId == leaderId) return g.get();
  return nullptr;
}

void Tqel_GroupManager::Clear() {
  for (auto& g : FGroups) Release(*g);
  FGroups.clear();
  FOwnTeam = nullptr;
}

void Tqel_GroupManager::RebuildFromParties() {
  Clear();
  if (qel_Mans == nullptr || qel_Parties == nullptr) return;
  for (int i = 0; i < qel_Mans->FManCount; ++i) {
    Tqel_Man* man = qel_Mans->GetMan(i);
    const Tqel_Player* player = man ? man->Player() : nullptr;
    if (player == nullptr || player->FPartyId == 0) continue;
    const Tqel_Party* party = qel_Parties->GetParty(qel_Parties->IndexOfParty(player->FPartyId));
    if (party == nullptr || party->FLeaderId == 0) continue;
    Tqel_Group* group = FindGroup(party->FLeaderId);
    if (group == nullptr) {
      if (AddGroup(party->FLeaderId, party->FName.Text()) < 0) continue;
      group = FindGroup(party->FLeaderId);
    }
    if (group && man->FRoleID != party->FLeaderId) group->AddMember(*man);
  }
}
