#pragma once
// The map teams: the men in view grouped under their party leader's man,
// found by the leader's role id. Members follow their leader on the map.
// SEAM: the least the team messages need (forming, joining, leaving and the
// rebuild from the party list); following, leading to a point and the team
// drawing come with the teams and followers.
//
// A team keeps role ids, not men, so a man who leaves view leaves no
// dangling reference; the men point back at their team through FGroup,
// which the team clears whenever it lets a man go or is removed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/short_string.h"

class Tqel_Man;

class Tqel_Group {
 public:
  static constexpr int kMaxMembers = 6;
  // At most six members and no man twice; the man's team and leader id
  // are set.
  void AddMember(Tqel_Man& man);
  // The man with the role id leaves: his team is cleared (when in view) and
  // the later members move down.
  void RemoveMember(int32_t roleId);
  bool HasMember(int32_t roleId) const;

  int32_t FLeaderId = 0;
  ShortString<20> FName;
  std::array<int32_t, kMaxMembers> FMemberIds{};
  uint8_t FMemberCount = 0;
};

class Tqel_GroupManager {
 public:
  Tqel_GroupManager();
  ~Tqel_GroupManager();  // lets every man in view go

  // Adds a team led by the leader's man (in view), replacing an older team
  // of that leader; it is the own team when the leader is the own man.
  // Answers the team's index, -1 when the leader is not in view.
  int AddGroup(int32_t leaderId, const std::string& name);
  // Frees the team of that leader (its men let go); the own team is
  // forgotten when it was that one.
  void RemoveGroup(int32_t leaderId);
  Tqel_Group* FindGroup(int32_t leaderId) const;
  // Every team freed.
  void Clear();
  // Builds the teams anew from the party list for every man in view whose
  // player record names a known party whose leader is in view.
  void RebuildFromParties();
  int Count() const { return static_cast<int>(FGroups.size()); }

  Tqel_Group* FOwnTeam = nullptr;  // the team the own man belongs to
  std::vector<std::unique_ptr<Tqel_Group>> FGroups;

 private:
  void Release(Tqel_Group& group);
};

// The map teams of the game stage, nil outside it.
extern Tqel_GroupManager* qel_Groups;
