#pragma once
// The map teams: the men in view grouped under their party leader, found by
// the leader's role id. When the own man leads a team, each leg he walks
// gives every member a follow point in formation behind him (request 46);
// when he stops or changes scene his members get their places beside him
// (requests 7/2 and 47).
//
// A team keeps role ids, not men, so a man who leaves view leaves no
// dangling reference; the men point back at their team through FGroup,
// which the team clears whenever it lets a man go or is removed. The leader
// is never among the members.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/short_string.h"

class Tqel_Man;
struct TFormationEntry;

class Tqel_Group {
 public:
  static constexpr int kMaxMembers = 6;
  // The leader's man is looked up, and added to the men list when he is
  // not in view; his links name this team.
  Tqel_Group(int32_t leaderId, const std::string& name);
  // Every link to this team is cleared on the men in view.
  ~Tqel_Group();
  Tqel_Group(const Tqel_Group&) = delete;
  Tqel_Group& operator=(const Tqel_Group&) = delete;

  // At most six members, no man twice and never the leader.
  void AddMember(Tqel_Man& man);
  // The member with the role id leaves (the later ones move up); the
  // leader's role id removes the whole team.
  void RemoveMember(int32_t roleId);
  bool HasMember(int32_t roleId) const;
  Tqel_Man* Leader() const;

  // The own leader walks to (x, y) and his members' follow points go out.
  void LeadTo(int32_t x, int32_t y);
  void LeadToOnDiamond(int32_t x, int32_t y);
  // The members' places beside a standing leader, and on the target map of
  // a scene change (sent as request 93 or as request 8).
  void SendMembersStand(int32_t x, int32_t y, uint8_t dir);
  void SendMembersToScene(uint16_t map, uint16_t x, uint8_t dir, uint16_t y);
  void SendMembersToSdScene(uint16_t map, uint16_t x, uint8_t dir, uint16_t y);

  int32_t FLeaderID = 0;
  ShortString<20> FName;
  std::array<int32_t, kMaxMembers> FMemberIds{};
  uint8_t FMemberCount = 0;

 private:
  // Follow points of the members around the leader's target.
  std::vector<TFormationEntry> FollowPoints(bool diamond) const;
  std::vector<TFormationEntry> StandPoints(int32_t x, int32_t y) const;
};

// The formation offset of member k (0-based) of a team of n (1..6) behind a
// leader facing dir; table 0 for 16-px cells, 1 for 20-px cells.
void FormationOffset(int table, int n, int k, uint8_t dir, int32_t& dx, int32_t& dy);
// The place of member k (0-based) beside a standing leader.
void StandOffset(int k, int32_t& dx, int32_t& dy);

constexpr int kMaxGroups = 2800;

class Tqel_GroupManager {
 public:
  Tqel_GroupManager();
  ~Tqel_GroupManager();  // lets every man in view go

  // The slot a new team takes: the end of the used range when no slot
  // below it is free; -1 when the list is full.
  int FindFreeSlot() const;
  Tqel_Group* GetGroup(int index) const;
  // Adds a team (replacing an older team of that leader) and answers its
  // slot; it is the own team when the leader is the own man. -1 when the
  // list is full or the leader cannot be added to the men list.
  int AddGroup(int32_t leaderId, const std::string& name);
  // Adds the man to the team of that leader: its slot, -1 when there is no
  // such team or it is full.
  int AddMemberToLeader(int32_t leaderId, Tqel_Man& man);
  // Frees the team of that leader (its men let go); the own team is
  // forgotten when it was that one.
  void RemoveGroup(int32_t leaderId);
  Tqel_Group* FindGroup(int32_t leaderId) const;
  int IndexOfGroup(int32_t leaderId) const;
  // Every team freed.
  void Clear();
  // The teams of the men in view from the party list; a leader's team that
  // exists already is reused.
  void RebuildFromParties();
  // A man entering view joins his party leader's team (made when missing).
  void JoinPartyTeam(Tqel_Man& man);
  int Count() const { return FLiveCount; }

  Tqel_Group* FOwnGroup = nullptr;  // the team the own man belongs to
  int32_t FLiveCount = 0;
  int32_t FHighCount = 0;
  std::array<std::unique_ptr<Tqel_Group>, kMaxGroups> FGroups;
};

// The map teams of the game stage, nil outside it.
extern Tqel_GroupManager* qel_Groups;
