#pragma once
// The sect list and the organisation list of the game stage.
// SEAM: the least the list messages need: the records the server sends,
// their names, the switches and markers of the team and list messages. The
// built-in sects, the title holders' titles and the organisation prompts
// come with the sect and organisation lists.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/short_string.h"

struct Tqel_Faction {
  int16_t FSectId = 0;
  ShortString<20> FName;
  int32_t FLeader = 0;
  std::array<int32_t, 8> FOfficers{};
};

class Tqel_FactionManager {
 public:
  static constexpr size_t kRecordSize = 47;
  int IndexOfFaction(int16_t sectId) const;
  // Reads count 47-byte records off the front of body (leader, sect id, a
  // 9-byte short name, eight officer ids); a record cut short raises
  // ERangeError and the records before it stay.
  void ReadFactions(int count, const std::string& body);
  // Message 47 sub-code 5, the title holders: kept for their owner.
  void ReadTitleList(const std::string& body);
  // Message 47 sub-code 7: entries 1..12 hold a sect code and its switch.
  void SetSectSwitch(uint16_t code, bool on);

  std::vector<std::unique_ptr<Tqel_Faction>> FFactions;
  uint8_t FEventSwitch = 0;
  std::array<uint16_t, 12> FSwitchCodes{10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36, 101};
  std::array<uint8_t, 12> FSwitches{};
  std::string FTitleList;
  uint8_t FOwnSectMarker = 0;
};

struct Tqel_Organization {
  int16_t FOrgId = 0;
  ShortString<20> FName;
  std::array<int32_t, 15> FMembers{};
  // Reads 15 member ids and a short name off the front of body (the bytes
  // read are removed); a record cut short raises ERangeError.
  void ReadRecord(std::string& body);
};

class Tqel_OrgManager {
 public:
  static constexpr int kMaxOrgs = 700;
  int IndexOfOrg(int16_t orgId) const;
  // Appends a record of the id (no search); -1 when the list is full.
  int AddOrg(int16_t orgId);
  Tqel_Organization* GetOrg(int index) const;
  std::string OrgName(uint16_t orgId) const;

  std::vector<std::unique_ptr<Tqel_Organization>> FOrgs;
  uint16_t FFirstOrg = 0;  // message 47 sub-code 3
};

extern Tqel_FactionManager* qel_Factions;
extern Tqel_OrgManager* qel_Orgs;
