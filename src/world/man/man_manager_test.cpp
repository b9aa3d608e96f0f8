#include "world/man/man_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/children.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

class ManList : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_Players = &players;
    mans = std::make_unique<Tqel_ManManager>(7);
    qel_Mans = mans.get();
  }
  void TearDown() override {
    qel_Mans = nullptr;
    mans.reset();
    qel_Players = nullptr;
  }
  Tqel_PlayerManager players;
  std::unique_ptr<Tqel_ManManager> mans;
};

TEST_F(ManList, OwnManTakesSlotZero) {
  ASSERT_NE(mans->MyRole, nullptr);
  EXPECT_EQ(mans->GetMan(0), mans->MyRole);
  EXPECT_EQ(mans->MyRole->FRoleID, 7);
  EXPECT_EQ(mans->FManCount, 1);
  EXPECT_EQ(mans->FLiveCount, 1);
  EXPECT_GE(players.IndexOfPlayer(7), 0);  // bound to a player record
}

TEST_F(ManList, SlotsAndHighWaterMark) {
  for (int id = 101; id <= 105; ++id) EXPECT_EQ(mans->AddMan(id), id - 100);
  EXPECT_EQ(mans->FManCount, 6);

  // A role id already in view keeps its man and slot.
  Tqel_Man* third = mans->GetMan(3);
  third->FX = 55;
  EXPECT_EQ(mans->AddMan(103), 3);
  EXPECT_EQ(mans->GetMan(3), third);
  EXPECT_EQ(third->FX, 55);

  // A middle slot freed keeps the mark; the next man reuses it.
  mans->RemoveMan(102);
  EXPECT_EQ(mans->FManCount, 6);
  EXPECT_EQ(mans->GetMan(2), nullptr);
  EXPECT_EQ(mans->IndexOfMan(102), -1);
  EXPECT_EQ(mans->AddMan(200), 2);

  // The last slot freed with holes below lowers the mark past all of them.
  mans->RemoveMan(103);
  mans->RemoveMan(104);
  EXPECT_EQ(mans->FManCount, 6);
  mans->RemoveMan(105);
  EXPECT_EQ(mans->FManCount, 3);
  EXPECT_EQ(mans->FLiveCount, 3);
  EXPECT_EQ(mans->GetMan(3), nullptr);  // beyond the mark

  // Unknown role ids and the own man are left alone.
  mans->RemoveMan(999);
  mans->RemoveMan(7);
  EXPECT_EQ(mans->MyRole, mans->GetMan(0));
  EXPECT_EQ(mans->FLiveCount, 3);
}

TEST_F(ManList, FullListRefusesWithoutOverwriting) {
  for (int i = 1; i < kMaxMen; ++i) ASSERT_EQ(mans->AddMan(1000 + i), i);
  EXPECT_EQ(mans->FManCount, kMaxMen);
  EXPECT_EQ(mans->AddMan(99999), -1);
  EXPECT_EQ(mans->FLiveCount, kMaxMen);
  EXPECT_EQ(mans->GetMan(kMaxMen - 1)->FRoleID, 1000 + kMaxMen - 1);
  // A man already in view is still found in a full list.
  EXPECT_EQ(mans->AddMan(1000 + kMaxMen - 1), kMaxMen - 1);
  int index = 0;
  EXPECT_FALSE(mans->FindManSlot(99999, index));
  EXPECT_EQ(index, -1);
  // A freed slot is taken again.
  mans->RemoveMan(1500);
  EXPECT_EQ(mans->AddMan(99999), 500);
}

TEST_F(ManList, SceneChangeKeepsTheOwnMansLastingState) {
  Tqel_Role role;
  role.FRoleId = 7;
  role.FFigureKind = 3;
  qel_Role1 = &role;
  Tqel_Man& own = *mans->MyRole;
  own.FSpeed = 400;
  own.FAura = 2;
  own.FAuraTime = 1000;
  own.FAuraDuration = 5000;
  own.FEffectOn = true;
  own.FEffectID = 77;
  own.FEffectDuration = 3000;
  own.AttachCar(47040);
  own.AttachNamedCar(51000, "guard");
  own.AttachPet(52003, "kit");
  mans->AddMan(50);
  mans->AddMan(51);
  // Leaving map 8119 on horseback: the handler keeps the horse state.
  mans->FHorseKept = true;
  mans->FKeptHorseKind = 4;
  mans->FKeptHorseName = "Red";
  mans->FKeptRiding = true;

  mans->SaveOwnAndClear();
  EXPECT_EQ(mans->MyRole, nullptr);
  EXPECT_EQ(mans->FManCount, 0);
  mans->RestoreOwnMan(640, 480);

  Tqel_Man& again = *mans->MyRole;
  EXPECT_EQ(mans->GetMan(0), &again);
  EXPECT_EQ(mans->FManCount, 1);
  EXPECT_EQ(mans->IndexOfMan(50), -1);
  EXPECT_EQ(mans->FPathStep, -1);
  EXPECT_EQ(again.FX, 640);
  EXPECT_EQ(again.FY, 480);
  EXPECT_EQ(again.FSpeed, 400);
  EXPECT_EQ(again.FAura, 2);
  EXPECT_EQ(again.FAuraDuration, 5000u);
  EXPECT_TRUE(again.FEffectOn);
  EXPECT_EQ(again.FEffectID, 77);
  ASSERT_TRUE(again.FEscort);
  EXPECT_EQ(again.FEscort->FKind, 47040);
  ASSERT_TRUE(again.FMercenary);
  EXPECT_EQ(again.FMercenary->FKind, 51000);
  ASSERT_TRUE(again.FPet);
  EXPECT_EQ(again.FPet->FKind, 52003);
  ASSERT_TRUE(again.FHorse);
  EXPECT_EQ(again.FHorse->FKind, 4);
  EXPECT_TRUE(again.FRiding);
  EXPECT_FALSE(mans->FHorseKept);
  EXPECT_EQ(again.GetFigureKind(), 3);
  qel_Role1 = nullptr;
}

TEST_F(ManList, SceneChangeWithoutKeptStateLeavesDefaults) {
  mans->MyRole->FSpeed = 0;  // nothing worth keeping
  mans->SaveOwnAndClear();
  mans->RestoreOwnMan(10, 20);
  EXPECT_EQ(mans->MyRole->FSpeed, 260);
  EXPECT_FALSE(mans->MyRole->FEscort);
  EXPECT_FALSE(mans->MyRole->FPet);
  EXPECT_FALSE(mans->MyRole->FHorse);
}

TEST_F(ManList, OwnWalkDirection) {
  mans->MyRole->FDir = 5;
  EXPECT_EQ(mans->GetOwnWalkDirection(), -1);
  mans->MyRole->SetAction(kManWalking, 0, 100, 8);
  EXPECT_EQ(mans->GetOwnWalkDirection(), 5);
}

TEST_F(ManList, ConvertNameText) {
  auto s = [](std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
  };
  struct Case {
    std::string in, out;
  } cases[] = {
      {"abc", "abc"},
      {s({0xA4, 0x40}), s({0xA4, 0x40})},  // a common Big5 character stays
      // Lead byte 0xFA: shown as its two escape symbols ("}" and "%").
      {s({'a', 0xFA, 0x40}), "a}&"},
      // A blank and a NUL become the escape symbol of their byte.
      {s({'a', ' ', 'b'}), "a$b"},
      {s({'a', 0}), "a!"},
      // A lead byte without its trail byte: nothing is shown.
      {s({'a', 'b', 0xA4}), ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mans->ConvertNameText(c.in), c.out);
}

TEST_F(ManList, CollectMenAroundReadsOnlyLiveMenOfLastFrame) {
  Tqel_MapCtrl view;
  qel_MapCtrl = &view;
  const int a = mans->AddMan(20), b = mans->AddMan(21), c = mans->AddMan(22);
  for (int i : {0, a, b, c}) {
    mans->GetMan(i)->FX = 100 + i * 10;
    mans->GetMan(i)->FY = 100;
  }
  mans->GetMan(c)->FCartID = 101;  // riding a coach: not around
  view.FDrawCount = 0;
  mans->AddMenToDrawList(0, 0);
  ASSERT_EQ(view.FDrawCount, 4);
  mans->RemoveMan(20);  // freed after the frame was drawn
  uint8_t count = 0;
  std::array<int32_t, 256> ids{};
  mans->CollectMenAround(count, ids);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(ids[0], 21);
  qel_MapCtrl = nullptr;
}

TEST_F(ManList, AddMenToDrawListPicksVisibleMenAndTheirFollowers) {
  Tqel_MapCtrl view;
  qel_MapCtrl = &view;
  Tqel_Man& own = *mans->MyRole;
  own.NowMap = 2000;
  own.FX = 400;
  own.FY = 300;
  own.MountHorse(1);
  own.FRiding = true;
  own.AttachPet(52003, "");
  own.FPet->FX = 380;
  own.FPet->FY = 310;
  struct Case {
    int32_t x, y;
    uint16_t map;
    bool visible;
    bool drawn;
  } cases[] = {
      {-45, 10, 2000, true, true},     // left edge of the rectangle
      {-46, 10, 2000, true, false},    // just outside
      {845, 630, 2000, true, true},    // bottom-right corner
      {845, 631, 2000, true, false},   // just below
      {100, 100, 2001, true, false},   // another map
      {100, 100, 2000, false, false},  // hidden
  };
  int id = 300;
  for (const Case& c : cases) {
    Tqel_Man* m = mans->GetMan(mans->AddMan(++id));
    m->FX = c.x;
    m->FY = c.y;
    m->NowMap = c.map;
    m->FVisible = c.visible;
  }
  view.FDrawCount = 0;
  mans->AddMenToDrawList(0, 0);
  int men = 0;
  for (int k = 0; k < view.FDrawCount; ++k)
    if (view.FDrawItems[k].object->ObjectClass == TMapObjectClass::Man) ++men;
  EXPECT_EQ(men, 3);              // the own man and the two at the edges
  EXPECT_EQ(view.FDrawCount, 5);  // with the horse and the pet
  // The ridden horse sorts just before its rider.
  view.SortDrawList();
  int horse = -1, rider = -1;
  for (int k = 0; k < view.FDrawCount; ++k) {
    if (view.FDrawItems[k].object == own.FHorse.get()) horse = k;
    if (view.FDrawItems[k].object == &own) rider = k;
  }
  EXPECT_EQ(horse + 1, rider);
  qel_MapCtrl = nullptr;
}

TEST_F(ManList, AManWhoGoesTakesHisTeamLinksAndHisChildAlong) {
  Tqel_GroupManager groups;
  qel_Groups = &groups;
  TMorv_ChildManager children;
  qel_Children = &children;
  Tqel_Man& leader = *mans->GetMan(mans->AddMan(20));
  Tqel_Man& member = *mans->GetMan(mans->AddMan(21));
  Tqel_Man& father = *mans->GetMan(mans->AddMan(22));
  ASSERT_GE(groups.AddGroup(20, "team"), 0);
  ASSERT_GE(groups.AddMemberToLeader(20, member), 0);
  ASSERT_EQ(leader.FGroup, groups.FindGroup(20));

  // A member leaves his team; the team stays.
  mans->RemoveMan(21);
  ASSERT_NE(groups.FindGroup(20), nullptr);
  EXPECT_FALSE(groups.FindGroup(20)->HasMember(21));
  // The leader takes his team with him.
  mans->RemoveMan(20);
  EXPECT_EQ(groups.FindGroup(20), nullptr);
  EXPECT_EQ(groups.Count(), 0);

  // Another player's child goes with him; the own child stays through a
  // scene change.
  ASSERT_GE(children.AddChild(22 + kChildIdBase), 0);
  ASSERT_GE(children.AddChild(7 + kChildIdBase), 0);
  father.FHasChild = true;
  mans->MyRole->FHasChild = true;
  mans->RemoveMan(22);
  EXPECT_EQ(children.IndexOfChild(22 + kChildIdBase), -1);
  mans->SaveOwnAndClear();
  mans->RestoreOwnMan(10, 10);
  EXPECT_GE(children.IndexOfChild(7 + kChildIdBase), 0);
  qel_Children = nullptr;
  qel_Groups = nullptr;
}

TEST_F(ManList, OrganisationNamesReachListedPlayersOutOfView) {
  Tqel_OrgManager orgs;
  qel_Orgs = &orgs;
  Tqel_Organization& org = *orgs.GetOrg(orgs.AddOrg(5));
  org.FName.Assign("Iron");
  Tqel_Player& away = *players.GetPlayer(players.AddPlayer(40));  // listed, not in view
  away.FOrgId = 5;
  Tqel_Man& near = *mans->GetMan(mans->AddMan(41));
  near.Player()->FOrgId = 5;
  mans->RefreshOrgNames();
  EXPECT_EQ(away.FOrgName.Text(), "Iron");
  EXPECT_EQ(near.Player()->FOrgName.Text(), "Iron");
  qel_Orgs = nullptr;
}

// The command panel's bow to the master: the first time the own role's
// master is listed near the own man, unless the panel has sent it already;
// "near" is narrower in scenes.
TEST_F(ManList, TheMasterNearTheOwnManGetsThePartnerEmoteOnce) {
  class Panel : public TPartnerEmoteService {
   public:
    bool PartnerEmoteSent() const override { return sent; }
    void PlayPartnerEmote(int32_t partnerId) override {
      played.push_back(partnerId);
      sent = true;
    }
    bool sent = false;
    std::vector<int32_t> played;
  } panel;
  class Scene : public TSceneService {
   public:
    uint8_t SceneKind() const override { return kind; }
    uint8_t kind = 0;
  } scene;
  ServiceSlot<TPartnerEmoteService> panelSlot(qel_PartnerEmoteService, &panel);
  ServiceSlot<TSceneService> sceneSlot(qel_SceneService, &scene);
  Tqel_Role role;
  role.FMasterId = 501;
  qel_Role1 = &role;
  Tqel_MapCtrl view;
  qel_MapCtrl = &view;
  Tqel_Man& own = *mans->MyRole;
  own.FX = 400;
  own.FY = 300;
  Tqel_Man& master = *mans->GetMan(mans->AddMan(501));
  Tqel_Man& other = *mans->GetMan(mans->AddMan(502));
  other.FX = 400;
  other.FY = 300;
  struct Case {
    uint8_t kind;
    int32_t dx, dy;
    bool sentBefore;
    bool plays;
  } cases[] = {
      {0, 130, 115, false, true},    // the world map's reach, at its corner
      {0, -131, 0, false, false},    // a pixel too far to the left
      {0, 0, 116, false, false},     // and below
      {0, 10, 10, true, false},      // the panel has bowed already
      {1, 100, -75, false, true},    // a scene's reach
      {1, 101, 0, false, false},     // the world map's would have played
      {8, 0, 76, false, false},
  };
  for (const Case& c : cases) {
    scene.kind = c.kind;
    panel.sent = c.sentBefore;
    panel.played.clear();
    master.FX = own.FX + c.dx;
    master.FY = own.FY + c.dy;
    view.ClearDrawList();
    mans->AddMenToDrawList(0, 0);
    EXPECT_EQ(panel.played, c.plays ? std::vector<int32_t>{501} : std::vector<int32_t>{})
        << int(c.kind) << " " << c.dx << "," << c.dy;
    // Listed again next frame, he is not bowed to twice.
    mans->AddMenToDrawList(0, 0);
    EXPECT_LE(panel.played.size(), 1u);
  }
  qel_MapCtrl = nullptr;
  qel_Role1 = nullptr;
}

}  // namespace
