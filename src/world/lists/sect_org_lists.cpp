#include "world/lists/sect_org_lists.h"

#include <algorithm>

#include "net/net_common.h"

Tqel_FactionManager* qel_Factions = nullptr;
Tqel_OrgManager* qel_Orgs = nullptr;

int Tqel_FactionManager::IndexOfFaction(int16_t sectId) const {
  for (size_t i = 0; i < FFactions.size(); ++i)
    if (FFactions[i]->FSectId == sectId) return static_cast<int>(i);
  return -1;
}

void Tqel_FactionManager::ReadFactions(int count, const std::string& body) {
  TNetMsgReader r(body);
  for (int n = 0; n < count; ++n) {
    const std::string record = r.ReadBytes(kRecordSize);
    TNetMsgReader f(record);
    auto faction = std::make_unique<Tqel_Faction>();
    faction->FLeader = f.ReadInt32();
    faction->FSectId = f.ReadInt16();
    const std::string name = f.ReadBytes(9);
    faction->FName.Assign(name.substr(1, std::min<size_t>(static_cast<uint8_t>(name[0]), 8)));
    for (int32_t& officer : faction->FOfficers) officer = f.ReadInt32();
    FFactions.push_back(std::move(faction));
  }
}

void Tqel_FactionManager::ReadTitleList(const std::string& body) {
  FTitleList = body;
}

void Tqel_FactionManager::SetSectSwitch(uint16_t code, bool on) {
  for (size_t i = 0; i < FSwitchCodes.size(); ++i)
    if (FSwitchCodes[i] == code) {
      FSwitches[i] = on ? 1 : 0;
      return;
    }
}

void Tqel_Organization::ReadRecord(std::string& body) {
  TNetMsgReader r(body);
  std::array<int32_t, 15> members{};
  for (int32_t& id : members) id = r.ReadInt32();
  const std::string name = r.ReadString8();
  FMembers = members;
  FName.Assign(name);
  body.erase(0, body.size() - r.Remaining());
}

int Tqel_OrgManager::IndexOfOrg(int16_t orgId) const {
  for (size_t i = 0; i < FOrgs.size(); ++i)
    if (FOrgs[i]->FOrgId == orgId) return static_cast<int>(i);
  return -1;
}

int Tqel_OrgManager::AddOrg(int16_t orgId) {
  if (static_cast<int>(FOrgs.size()) >= kMaxOrgs) return -1;
  FOrgs.push_back(std::make_unique<Tqel_Organization>());
  FOrgs.back()->FOrgId = orgId;
  return static_cast<int>(FOrgs.size()) - 1;
}

Tqel_Organization* Tqel_OrgManager::GetOrg(int index) const {
  if (index < 0 || index >= static_cast<int>(FOrgs.size())) return nullptr;
  return FOrgs[static_cast<size_t>(index)].get();
}

std::string Tqel_OrgManager::OrgName(uint16_t orgId) const {
  const Tqel_Organization* org = GetOrg(IndexOfOrg(static_cast<int16_t>(orgId)));
  return org ? org->FName.Text() : std::string();
}
