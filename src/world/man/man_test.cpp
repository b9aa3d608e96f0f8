#include "world/man/man.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/qel_commute.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

class ManRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_Players = &players;
    mans = std::make_unique<Tqel_ManManager>(7);
    qel_Mans = mans.get();
    role.FRoleId = 7;
    qel_Role1 = &role;
  }
  void TearDown() override {
    qel_Role1 = nullptr;
    qel_Mans = nullptr;
    mans.reset();
    qel_Players = nullptr;
  }
  Tqel_Man& Add(int32_t id) { return *mans->GetMan(mans->AddMan(id)); }

  Tqel_PlayerManager players;
  std::unique_ptr<Tqel_ManManager> mans;
  Tqel_Role role;
};

TEST(ManFaceOf, SectorsAroundThePoint) {
  struct Case {
    int32_t tx, ty;
    int dir;
  } cases[] = {
      {0, 0, 4},
      {0, -100, 0},
      {-100, -100, 1},
      {-100, 0, 2},
      {-100, 100, 3},
      {0, 100, 4},
      {100, 100, 5},
      {100, 0, 6},
      {100, -100, 7},
      // Borders at 22.5 degrees: just inside each neighbour.
      {41, -100, 0},
      {42, -100, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tqel_Man::FaceOf(0, 0, c.tx, c.ty), c.dir) << c.tx << "," << c.ty;
}

TEST(ManRecordAlone, CreationValuesAndSetAction) {
  Tqel_Man m;
  EXPECT_EQ(m.FSpeed, 260);
  EXPECT_TRUE(m.FVisible);
  EXPECT_EQ(m.FFrameCount, 8);
  EXPECT_EQ(m.FStepDelay, 100);
  EXPECT_EQ(m.ObjectClass, TMapObjectClass::Man);
  EXPECT_EQ(m.GetName(), "");  // no player list: empty, no crash
  m.SetAction(1, 3, 120, 6);
  EXPECT_EQ(m.FAction, 1);
  EXPECT_EQ(m.FFrame, 3);
  m.FFrame = 5;
  m.SetAction(1, 0, 100, 8);  // the current state: nothing changes
  EXPECT_EQ(m.FFrame, 5);
  EXPECT_EQ(m.FFrameDelay, 120);
}

TEST_F(ManRecord, DisplayName) {
  const int oddA1 = 0xA1, oddB7 = 0xB7;
  struct Case {
    std::string name, shown;
  } cases[] = {
      {"ab", "ab"},
      {" ab", "\nab"},                                         // a blank first
      {"a b", "a b"},                                          // a blank inside stays
      {"ab ", "ab\n"},                                         // a blank last
      {Bytes({0xA1, 0x40, 'x'}), Bytes({oddA1, oddB7, 'x'})},  // odd pair first
      {Bytes({'x', 0xFF, 0xFF}), Bytes({'x', oddA1, oddB7})},  // odd pair last
      {Bytes({'x', 0xA1, 0x40, 'y', 'z'}), Bytes({'x', 0xA1, 0x40, 'y', 'z'})},  // inside
      {Bytes({0xA4, 0x40, 'x'}), Bytes({0xA4, 0x40, 'x'})},  // a common character
  };
  Tqel_Man& m = Add(20);
  for (const Case& c : cases) {
    m.SetName(c.name);
    EXPECT_EQ(m.GetDisplayName(), c.shown);
  }
  // On the cross-server link the home server comes first.
  Tqel_Commute link;
  link.FCrossServer = true;
  qel_Commute = &link;
  m.SetName("ab");
  m.FServerName = "S1";
  EXPECT_EQ(m.GetDisplayName(), "S1 ab");
  m.FServerName = "Server 12";  // shortened to six bytes
  EXPECT_EQ(m.GetDisplayName(), "Server ab");
  qel_Commute = nullptr;
}

// The record looked up last is remembered by its slot: once the player
// leaves and another takes the slot, the man has no record, not the other's.
TEST_F(ManRecord, PlayerRecordOfAFreedSlotIsNotAnother) {
  Tqel_Man& m = Add(20);
  m.SetName("ann");
  ASSERT_NE(m.Player(), nullptr);
  players.RemovePlayer(20);
  players.AddPlayer(21);
  players.GetPlayer(players.IndexOfPlayer(21))->SetName("bob");
  EXPECT_EQ(m.Player(), nullptr);
  EXPECT_EQ(m.GetName(), "");
  players.AddPlayer(20);
  ASSERT_NE(m.Player(), nullptr);
  EXPECT_EQ(m.Player()->FRoleId, 20);
}

TEST_F(ManRecord, TargetPredicates) {
  Tqel_Man& own = *mans->MyRole;
  Tqel_Man& plain = Add(500);
  EXPECT_TRUE(IsManActive(plain));
  EXPECT_EQ(GetQueryManId(plain), 500);
  EXPECT_EQ(GetPickableManId(plain), 500);
  EXPECT_EQ(GetPickableManId2(plain), 500);
  EXPECT_EQ(GetAttackTargetId(plain), 500);
  EXPECT_EQ(GetMarkedTargetId(plain), -1);  // not marked

  // The own man is never picked or attacked.
  EXPECT_EQ(GetPickableManId(own), -1);
  EXPECT_EQ(GetAttackTargetId(own), -1);

  // Role ids 100..300 are never attacked, at both ends.
  EXPECT_EQ(GetAttackTargetId(Add(100)), -1);
  EXPECT_EQ(GetAttackTargetId(Add(300)), -1);
  EXPECT_EQ(GetAttackTargetId(Add(99)), 99);
  EXPECT_EQ(GetAttackTargetId(Add(301)), 301);

  // A man down.
  Tqel_Man& down = Add(600);
  down.FAction = kManDown3;
  EXPECT_FALSE(IsManActive(down));
  EXPECT_EQ(GetPickableManId(down), -1);
  EXPECT_EQ(GetAttackTargetId(down), -1);

  // State-icon kind 2: not queried, not picked, marked.
  Tqel_Man& marked = Add(700);
  marked.FState = 2 | 0x40;  // a status bit above does not change the kind
  EXPECT_EQ(GetQueryManId(marked), -1);
  EXPECT_EQ(GetPickableManId(marked), -1);
  EXPECT_EQ(GetMarkedTargetId(marked), 700);

  // In a team: the leader's id stands for the member.
  auto* team = reinterpret_cast<Tqel_Group*>(&role);  // any non-null team
  Tqel_Man& member = Add(800);
  member.FGroup = team;
  member.FLeaderID = 801;
  EXPECT_FALSE(IsManActive(member));
  EXPECT_EQ(GetPickableManId(member), -1);
  EXPECT_EQ(GetAttackTargetId(member), 801);
  member.FIsLeader = true;
  EXPECT_TRUE(IsManActive(member));
  // The own man's own team leader is no target.
  own.FGroup = team;
  own.FLeaderID = 801;
  EXPECT_EQ(GetAttackTargetId(member), -1);
  marked.FGroup = team;
  marked.FLeaderID = 801;
  EXPECT_EQ(GetMarkedTargetId(marked), -1);
}

TEST_F(ManRecord, RangeTestsAtTheirLimits) {
  Tqel_MapCtrl view;
  view.FViewX = 1000;
  view.FViewY = 2000;
  qel_MapCtrl = &view;
  Tqel_Man& own = *mans->MyRole;
  own.FX = 1400;
  own.FY = 2300;  // screen (400, 300)
  struct Case {
    int32_t code;
    int32_t limit;  // px
  } items[] = {{16121, 60}, {59696, 60}, {45001, 150}, {45002, 180}, {45423, 80}};
  for (const Case& c : items) {
    role.FToolCode = c.code;
    EXPECT_TRUE(own.InItemRange(400 + c.limit, 300)) << c.code;
    EXPECT_FALSE(own.InItemRange(400 + c.limit + 1, 300)) << c.code;
  }
  role.FToolCode = 12345;  // not listed: false even at distance 0
  EXPECT_FALSE(own.InItemRange(400, 300));
  role.FComposeToolCode = 45025;
  EXPECT_TRUE(own.InSkillRange(400, 460));
  EXPECT_FALSE(own.InSkillRange(400, 461));
  EXPECT_TRUE(own.InRangeOf(41268, 400 - 96, 300 + 128));  // d = 160
  EXPECT_FALSE(own.InRangeOf(41269, 400, 300));
  qel_MapCtrl = nullptr;
}

TEST(ManFollowers, PlacesInTheLine) {
  Tqel_Man m;
  int count = -1, place = -1;
  m.FollowerPlaceEscort(count, place);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(place, 0);
  m.AttachCar(47040);
  m.AttachNamedCar(51000, "guard");
  m.FollowerPlaceMercenary(count, place);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(place, 1);
  m.FollowerPlaceThird(count, place);
  EXPECT_EQ(place, 2);
  m.DetachCar();
  m.FollowerPlaceThird(count, place);
  EXPECT_EQ(place, 1);
  m.AttachThirdCar(10119);
  m.AttachFourthCar(59000);
  ASSERT_TRUE(m.FThirdCar && m.FFourthCar);
  m.FollowerPlaceFourth(count, place);
  EXPECT_EQ(count, 3);  // mercenary, third and the fourth itself
  EXPECT_EQ(place, 2);
  m.MountHorse(3);
  m.FollowerPlaceHorse(count, place);
  EXPECT_EQ(count, 3);  // mercenary, horse, third car
  EXPECT_EQ(place, 2);
  // Attaching again replaces the follower in its slot.
  m.AttachNamedCar(51001, "other");
  EXPECT_EQ(m.FMercenary->FKind, 51001);
}

}  // namespace
