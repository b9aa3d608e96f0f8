// The map teams: membership, slots, the rebuild from the party list, and
// the own leader's formation, stand and scene-change requests.
#include "world/lists/group_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "tests/support/bytes.h"
#include "world/lists/party_list.h"
#include "world/path/walk_fixture.h"

namespace {

using testsupport::Bytes;
using walkfixture::kOwnId;
using walkfixture::WalkWorld;

class TeamWorld : public WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    drawer.world.rows.assign(200, std::string(200, '.'));
    savedCommute = qel_Commute;
    qel_Commute = &link;
    savedSender = qel_MsgSender;
    sender = std::make_unique<Tqel_MsgSender>(link);
    qel_MsgSender = sender.get();
    savedGroups = qel_Groups;
    qel_Groups = &groups;
    savedParties = qel_Parties;
    qel_Parties = &parties;
    Own().SetX(1000);
    Own().SetY(1000);
  }
  void TearDown() override {
    groups.Clear();
    qel_Parties = savedParties;
    qel_Groups = savedGroups;
    qel_MsgSender = savedSender;
    sender.reset();
    qel_Commute = savedCommute;
    WalkWorld::TearDown();
  }
  std::vector<std::string> Queued() {
    std::vector<std::string> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  // The first queued body with that code, empty when none.
  std::string Sent(uint8_t code) {
    for (const std::string& b : Queued())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == code) return b;
    return std::string();
  }
  Tqel_Group& OwnTeamWith(std::initializer_list<int32_t> members) {
    Tqel_Group& team = *groups.GetGroup(groups.AddGroup(kOwnId, "Own"));
    int32_t x = 900;
    for (int32_t id : members) team.AddMember(Add(id, x += 20, 900));
    return team;
  }

  Tqel_Commute link;
  std::unique_ptr<Tqel_MsgSender> sender;
  Tqel_GroupManager groups;
  Tqel_PartyManager parties;

 private:
  Tqel_Commute* savedCommute = nullptr;
  Tqel_MsgSender* savedSender = nullptr;
  Tqel_GroupManager* savedGroups = nullptr;
  Tqel_PartyManager* savedParties = nullptr;
};

TEST_F(TeamWorld, MembershipRefusesASeventhAndKeepsOrder) {
  Tqel_Group& team = *groups.GetGroup(groups.AddGroup(100, "Wolves"));
  Tqel_Man* leader = mans->GetMan(mans->IndexOfMan(100));
  ASSERT_NE(leader, nullptr);  // a leader not in view is added to the men
  EXPECT_TRUE(leader->FIsLeader);
  EXPECT_EQ(leader->FLeaderID, 100);
  for (int32_t id = 101; id <= 107; ++id) team.AddMember(Add(id, 0, 0));
  EXPECT_EQ(team.FMemberCount, 6);
  EXPECT_EQ(mans->GetMan(mans->IndexOfMan(107))->FGroup, nullptr);
  team.AddMember(*mans->GetMan(mans->IndexOfMan(101)));  // no man twice
  team.AddMember(*leader);                               // never the leader
  EXPECT_EQ(team.FMemberCount, 6);

  team.RemoveMember(102);
  ASSERT_EQ(team.FMemberCount, 5);
  EXPECT_EQ(team.FMemberIds[0], 101);
  EXPECT_EQ(team.FMemberIds[1], 103);
  EXPECT_EQ(mans->GetMan(mans->IndexOfMan(102))->FGroup, nullptr);

  // The leader leaving ends the team and every link to it.
  team.AddMember(Own());
  EXPECT_EQ(groups.FOwnGroup, &team);
  team.RemoveMember(100);
  EXPECT_EQ(groups.FindGroup(100), nullptr);
  EXPECT_EQ(groups.FOwnGroup, nullptr);
  EXPECT_EQ(Own().FGroup, nullptr);
  EXPECT_EQ(mans->GetMan(mans->IndexOfMan(101))->FGroup, nullptr);
  EXPECT_FALSE(leader->FIsLeader);
  EXPECT_EQ(leader->FLeaderID, 0);
  EXPECT_EQ(leader->FGroup, nullptr);
}

TEST_F(TeamWorld, SlotsAreReused) {
  const int a = groups.AddGroup(201, "A");
  const int b = groups.AddGroup(202, "B");
  const int c = groups.AddGroup(203, "C");
  EXPECT_EQ(groups.FHighCount, 3);
  groups.RemoveGroup(203);  // the last slot
  EXPECT_EQ(groups.AddGroup(204, "D"), c);
  EXPECT_EQ(groups.FHighCount, 3);
  groups.RemoveGroup(201);  // a middle slot
  EXPECT_EQ(groups.AddGroup(205, "E"), a);
  EXPECT_EQ(groups.FLiveCount, 3);
  EXPECT_EQ(groups.AddMemberToLeader(202, Add(206, 0, 0)), b);
  EXPECT_EQ(groups.AddMemberToLeader(999, Add(207, 0, 0)), -1);
  EXPECT_EQ(groups.GetGroup(3), nullptr);
  EXPECT_EQ(groups.GetGroup(-1), nullptr);
}

TEST_F(TeamWorld, AFullListDropsTheTeam) {
  for (int i = 0; i < kMaxGroups; ++i) groups.FGroups[static_cast<size_t>(i)].reset();
  groups.FHighCount = groups.FLiveCount = kMaxGroups;
  EXPECT_EQ(groups.FindFreeSlot(), -1);
  EXPECT_EQ(groups.AddGroup(300, "Late"), -1);
  groups.FHighCount = groups.FLiveCount = 0;
}

TEST_F(TeamWorld, RebuildTwiceAddsNoSecondTeamNorMember) {
  Tqel_Party& party = *parties.GetParty(parties.AddParty(4));
  party.FLeaderId = 400;
  party.FName.Assign("Four");
  for (int32_t id : {400, 401, 402}) {
    Add(id, 0, 0);
    players.GetPlayer(players.IndexOfPlayer(id))->FPartyId = 4;
  }
  groups.RebuildFromParties();
  groups.RebuildFromParties();
  EXPECT_EQ(groups.FLiveCount, 1);
  ASSERT_NE(groups.FindGroup(400), nullptr);
  EXPECT_EQ(groups.FindGroup(400)->FMemberCount, 2);
}

TEST_F(TeamWorld, FormationTableFigures) {
  struct Case {
    int table, n, k;
    uint8_t dir;
    int32_t dx, dy;
  };
  const Case cases[] = {
      {0, 3, 0, 6, -33, -19}, {0, 3, 1, 6, -38, -3},  {0, 3, 2, 6, -38, 24},
      {0, 1, 0, 0, 0, 45},    {0, 6, 4, 4, 0, -78},   {0, 2, 1, 3, 15, -23},
      {1, 1, 0, 2, 60, 0},    {1, 6, 5, 6, -105, 29}, {1, 5, 3, 1, 78, 74},
  };
  for (const Case& c : cases) {
    int32_t dx = 0, dy = 0;
    FormationOffset(c.table, c.n, c.k, c.dir, dx, dy);
    EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(c.dx, c.dy))
        << c.table << " " << c.n << " " << c.k << " " << int(c.dir);
  }
}

TEST_F(TeamWorld, LeadingSendsEachMembersFollowPoint) {
  Tqel_Group& team = OwnTeamWith({501, 502, 503});
  Own().SetX(1000);
  Own().SetY(1000);
  team.LeadTo(1200, 1000);  // facing right
  EXPECT_EQ(Own().FAction, kManWalking);
  const std::string body = Sent(46);
  ASSERT_EQ(body.size(), 1u + 3 * 8);
  // Each point lies on its formation cell or a free one next to it.
  const int32_t offsets[3][2] = {{-33, -19}, {-38, -3}, {-38, 24}};
  for (int k = 0; k < 3; ++k) {
    const auto* p = reinterpret_cast<const uint8_t*>(body.data()) + 1 + 8 * k;
    EXPECT_EQ(p[0] | p[1] << 8, 501 + k);
    const int x = p[4] | p[5] << 8, y = p[6] | p[7] << 8;
    EXPECT_EQ(x, 1200 + offsets[k][0]);
    EXPECT_EQ(y, 1000 + offsets[k][1]);
  }

  // A point left of the map's edge goes out as 0.
  Queued();
  Own().SetX(0);
  team.LeadTo(10, 1000);  // facing right: the members stand to the left
  const std::string edge = Sent(46);
  ASSERT_EQ(edge.size(), 25u);
  EXPECT_EQ(static_cast<uint8_t>(edge[5]) | static_cast<uint8_t>(edge[6]) << 8, 0);
}

// On a headquarters or house floor the members' points come from the
// 20-px formation, and the leader's target stays within 16 bits.
TEST_F(TeamWorld, LeadingOnAFloorUsesTheWideFormation) {
  scene.kind = 6;
  drawer.floor.rows.assign(100, std::string(100, '.'));
  Tqel_Group& team = OwnTeamWith({501, 502});
  team.LeadToOnDiamond(1200, 1000);  // facing right
  ASSERT_EQ(Own().FDir, 6);
  EXPECT_EQ(Sent(46), Bytes()
                          .u8(46)
                          .u32(501)
                          .u16(1200 - 40)
                          .u16(1000 - 24)
                          .u32(502)
                          .u16(1200 - 50)
                          .u16(1000 + 30)
                          .s);
  team.LeadToOnDiamond(70000, -5);
  EXPECT_EQ(Own().FTargetX, 0xFFFF);
  EXPECT_EQ(Own().FTargetY, 0);
}

// The leader's click on the ground leads his team there (the members get
// their follow points) and still asks the server for his own walk.
TEST_F(TeamWorld, TheLeadersClickLeadsTheTeamAndSendsTheMoveRequest) {
  OwnTeamWith({501, 502});
  ASSERT_TRUE(Own().FIsLeader);
  mapCtrl.FViewX = 800;  // the click's path window holds both points
  mapCtrl.FViewY = 800;
  mans->WalkToClickOnMap(1200, 1000);
  EXPECT_EQ(Sent(46).size(), 1u + 2 * 8);
  EXPECT_EQ(stage.moves, (std::vector<std::pair<int32_t, int32_t>>{{1200, 1000}}));
  EXPECT_EQ(Own().FAction, kManWalking);
}

TEST_F(TeamWorld, EmptyTeamWalksWithoutFollowPoints) {
  Tqel_Group& team = *groups.GetGroup(groups.AddGroup(kOwnId, "Alone"));
  team.LeadTo(1100, 1000);
  EXPECT_EQ(Own().FAction, kManWalking);
  EXPECT_TRUE(Sent(46).empty());
}

TEST_F(TeamWorld, StandAndSceneChangePlacesBesideTheLeader) {
  Tqel_Group& team = OwnTeamWith({601, 602});
  team.SendMembersStand(500, 300, 2);
  EXPECT_EQ(Sent(7), Bytes()
                         .u8(7)
                         .u8(2)
                         .u16(500)
                         .u16(300)
                         .u8(2)
                         .u32(601)
                         .u16(508)
                         .u16(300)
                         .u32(602)
                         .u16(492)
                         .u16(300)
                         .s);
  // A leader at the edge: a place beyond 0 stays on the map.
  team.SendMembersStand(4, 0, 2);
  const std::string edge = Sent(7);
  ASSERT_EQ(edge.size(), 23u);
  EXPECT_EQ(static_cast<uint8_t>(edge[19]) | static_cast<uint8_t>(edge[20]) << 8, 0);

  team.SendMembersToScene(1000, 50, 4, 60);
  const std::string scene = Sent(47);
  ASSERT_EQ(scene.size(), 9u + 16);
  EXPECT_EQ(scene.substr(5, 3), Bytes().u16(1000).u8(4).s);
  EXPECT_EQ(scene.substr(9), Bytes().u32(601).u16(58).u16(60).u32(602).u16(42).u16(60).s);

  // The own leader's stop tells his members to stand.
  Own().WalkTo(1100, 1000);
  Queued();
  Own().StopWalking();
  EXPECT_FALSE(Sent(7).empty());
}

TEST_F(TeamWorld, TeamWalksAtItsSlowestMansSpeed) {
  Tqel_Group& team = OwnTeamWith({701});
  Own().FSpeed = 300;
  mans->GetMan(mans->IndexOfMan(701))->FSpeed = 120;
  EXPECT_EQ(Own().GetGroupSpeed(), 120);
  team.RemoveMember(701);
  groups.RemoveGroup(kOwnId);
  EXPECT_EQ(Own().GetGroupSpeed(), 300);
}

}  // namespace
