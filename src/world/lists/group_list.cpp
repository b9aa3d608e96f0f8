#include "world/lists/group_list.h"

#include <algorithm>

#include "net/qel_msg_sender.h"
#include "world/lists/party_list.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

Tqel_GroupManager* qel_Groups = nullptr;

namespace {

Tqel_Man* GroupManInView(int32_t roleId) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
}

bool IsOwnTeamMan(const Tqel_Man* man) {
  return man != nullptr && qel_Mans != nullptr && man == qel_Mans->MyRole;
}

void UnlinkTeamMan(Tqel_Man& man) {
  man.FGroup = nullptr;
  man.FLeaderID = 0;
  man.FIsLeader = false;
}

}  // namespace

Tqel_Group::Tqel_Group(int32_t leaderId, const std::string& name) : FLeaderID(leaderId) {
  FName.Assign(name);
  Tqel_Man* leader = GroupManInView(leaderId);
  if (leader == nullptr && qel_Mans) leader = qel_Mans->GetMan(qel_Mans->AddMan(leaderId));
  if (leader == nullptr) return;
  leader->FGroup = this;
  leader->FIsLeader = true;
  leader->FLeaderID = leaderId;
}

Tqel_Group::~Tqel_Group() {
  if (Tqel_Man* leader = Leader(); leader && leader->FGroup == this) UnlinkTeamMan(*leader);
  for (int i = 0; i < FMemberCount; ++i)
    if (Tqel_Man* man = GroupManInView(FMemberIds[static_cast<size_t>(i)]);
        man && man->FGroup == this)
      man->FGroup = nullptr;
}

Tqel_Man* Tqel_Group::Leader() const {
  return GroupManInView(FLeaderID);
}

void Tqel_Group::AddMember(Tqel_Man& man) {
  if (FMemberCount >= kMaxMembers || HasMember(man.FRoleID) || man.FRoleID == FLeaderID) return;
  FMemberIds[FMemberCount++] = man.FRoleID;
  man.FGroup = this;
  man.FLeaderID = FLeaderID;
  man.FIsLeader = false;
  if (qel_Groups && IsOwnTeamMan(&man)) qel_Groups->FOwnGroup = this;
}

void Tqel_Group::RemoveMember(int32_t roleId) {
  for (int i = 0; i < FMemberCount; ++i) {
    if (FMemberIds[static_cast<size_t>(i)] != roleId) continue;
    if (Tqel_Man* man = GroupManInView(roleId); man && man->FGroup == this) UnlinkTeamMan(*man);
    for (int k = i; k + 1 < FMemberCount; ++k)
      FMemberIds[static_cast<size_t>(k)] = FMemberIds[static_cast<size_t>(k + 1)];
    FMemberIds[--FMemberCount] = 0;
    break;
  }
  if (roleId == FLeaderID) {
    // The leader leaving ends the team; this object is freed here.
    if (qel_Groups) qel_Groups->RemoveGroup(FLeaderID);
    return;
  }
  if (qel_Groups && qel_Groups->FOwnGroup == this && qel_Mans && qel_Mans->MyRole &&
      roleId == qel_Mans->MyRole->FRoleID)
    qel_Groups->FOwnGroup = nullptr;
}

bool Tqel_Group::HasMember(int32_t roleId) const {
  return std::find(FMemberIds.begin(), FMemberIds.begin() + FMemberCount, roleId) !=
         FMemberIds.begin() + FMemberCount;
}

Tqel_GroupManager::Tqel_GroupManager() = default;

Tqel_GroupManager::~Tqel_GroupManager() {
  Clear();
}

int Tqel_GroupManager::FindFreeSlot() const {
  if (FHighCount == FLiveCount) return FHighCount < kMaxGroups ? FHighCount : -1;
  for (int i = 0; i < FHighCount; ++i)
    if (!FGroups[static_cast<size_t>(i)]) return i;
  return -1;
}

Tqel_Group* Tqel_GroupManager::GetGroup(int index) const {
  if (index < 0 || index >= FHighCount) return nullptr;
  return FGroups[static_cast<size_t>(index)].get();
}

int Tqel_GroupManager::AddGroup(int32_t leaderId, const std::string& name) {
  // One team per leader: a second formation replaces the first.
  RemoveGroup(leaderId);
  const int slot = FindFreeSlot();
  if (slot < 0) return -1;  // a full list drops the team
  // A leader still listed in another team leaves it first.
  if (Tqel_Man* leader = GroupManInView(leaderId); leader && leader->FGroup)
    leader->FGroup->RemoveMember(leaderId);
  auto group = std::make_unique<Tqel_Group>(leaderId, name);
  if (group->Leader() == nullptr) return -1;  // the men list is full
  if (slot == FHighCount) ++FHighCount;
  ++FLiveCount;
  FGroups[static_cast<size_t>(slot)] = std::move(group);
  if (IsOwnTeamMan(GroupManInView(leaderId))) FOwnGroup = FGroups[static_cast<size_t>(slot)].get();
  return slot;
}

int Tqel_GroupManager::AddMemberToLeader(int32_t leaderId, Tqel_Man& man) {
  const int slot = IndexOfGroup(leaderId);
  Tqel_Group* group = GetGroup(slot);
  if (group == nullptr || group->FMemberCount >= Tqel_Group::kMaxMembers) return -1;
  group->AddMember(man);
  return slot;
}

void Tqel_GroupManager::RemoveGroup(int32_t leaderId) {
  const int slot = IndexOfGroup(leaderId);
  if (slot < 0) return;
  --FLiveCount;
  if (FOwnGroup == FGroups[static_cast<size_t>(slot)].get()) FOwnGroup = nullptr;
  FGroups[static_cast<size_t>(slot)].reset();
}

Tqel_Group* Tqel_GroupManager::FindGroup(int32_t leaderId) const {
  return GetGroup(IndexOfGroup(leaderId));
}

int Tqel_GroupManager::IndexOfGroup(int32_t leaderId) const {
  for (int i = 0; i < FHighCount; ++i)
    if (FGroups[static_cast<size_t>(i)] && FGroups[static_cast<size_t>(i)]->FLeaderID == leaderId)
      return i;
  return -1;
}

void Tqel_GroupManager::Clear() {
  for (int i = 0; i < FHighCount; ++i) FGroups[static_cast<size_t>(i)].reset();
  FLiveCount = 0;
  FHighCount = 0;
  FOwnGroup = nullptr;
}

namespace {

// The party of a man's player record and its leader's role id.
const Tqel_Party* TeamPartyOfMan(const Tqel_Man& man, int32_t& leaderId) {
  const Tqel_Player* player = man.Player();
  if (player == nullptr || player->FPartyId == 0 || qel_Parties == nullptr) return nullptr;
  const Tqel_Party* party = qel_Parties->GetParty(qel_Parties->IndexOfParty(player->FPartyId));
  if (party == nullptr || party->FLeaderId == 0) return nullptr;
  leaderId = party->FLeaderId;
  return party;
}

}  // namespace

void Tqel_GroupManager::RebuildFromParties() {
  if (qel_Mans == nullptr) return;
  for (int i = 0; i < qel_Mans->FManCount; ++i) {
    Tqel_Man* man = qel_Mans->GetMan(i);
    int32_t leaderId = 0;
    const Tqel_Party* party = man ? TeamPartyOfMan(*man, leaderId) : nullptr;
    if (party == nullptr) continue;
    int slot = IndexOfGroup(leaderId);
    if (slot < 0) slot = AddGroup(leaderId, party->FName.Text());
    Tqel_Group* group = GetGroup(slot);
    if (group && man->FRoleID != leaderId) group->AddMember(*man);
  }
  FOwnGroup = qel_Mans->MyRole ? qel_Mans->MyRole->FGroup : nullptr;
}

void Tqel_GroupManager::JoinPartyTeam(Tqel_Man& man) {
  int32_t leaderId = 0;
  const Tqel_Party* party = TeamPartyOfMan(man, leaderId);
  if (party == nullptr) return;
  int slot = IndexOfGroup(leaderId);
  if (man.FRoleID == leaderId) {
    if (slot < 0) AddGroup(leaderId, party->FName.Text());
    return;
  }
  if (slot < 0) slot = AddGroup(leaderId, party->FName.Text());
  if (Tqel_Group* group = GetGroup(slot)) group->AddMember(man);
}
