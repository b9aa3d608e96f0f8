#include "world/role/role.h"

#include <gtest/gtest.h>

#include "foundation/util/ktime.h"
#include "net/role_sync_info.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace {

TEST(OwnRole, CreatesWithDefaultsAndOwnedHelpers) {
  Tqel_SceneCtrl scene;
  scene.CreateOwnRole(4711);
  ASSERT_NE(qel_Role1, nullptr);
  const Tqel_Role& r = *qel_Role1;
  EXPECT_EQ(r.FRoleId, 4711);
  EXPECT_EQ(r.FPopupChoice, 1);
  EXPECT_EQ(r.FMoney, 0u);
  EXPECT_EQ(r.FGetOnCartID, 0);
  EXPECT_EQ(r.FItemTotal, 0);
  EXPECT_EQ(r.FBags[3][514].ItemCode, 0);
  EXPECT_EQ(r.FStatus[27], 0);
  EXPECT_TRUE(r.FStopwatch1 && r.FStopwatch2 && r.FStopwatch3 && r.FStopwatch4);
  ASSERT_TRUE(r.FSyncInfo);
  EXPECT_EQ(r.FSyncInfo->ExchangeListReceived, 0);
  EXPECT_EQ(r.FSyncInfo->MallCatalogueReceived, 0);
  scene.FreeOwnRole();
  EXPECT_EQ(qel_Role1, nullptr);
}

TEST(OwnRole, PublicValuesLiveInTheOwnMansPlayerRecord) {
  Tqel_PlayerManager players;
  qel_Players = &players;
  Tqel_ManManager mans(4711);
  qel_Mans = &mans;
  Tqel_Role role;
  mans.MyRole->SetName("Hero");
  EXPECT_EQ(role.GetName(), "Hero");
  role.SetFactionId(15);
  role.SetOrgId(300);
  role.SetPartyId(9);
  EXPECT_EQ(role.GetFactionId(), 15);
  EXPECT_EQ(role.GetOrgId(), 300);
  EXPECT_EQ(role.GetPartyId(), 9);
  const Tqel_Player* own = players.GetPlayer(players.IndexOfPlayer(4711));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->FFactionId, 15);
  EXPECT_EQ(own->FPartyId, 9);
  qel_Mans = nullptr;
  qel_Players = nullptr;
  // Without an own man the role keeps nothing and reports 0.
  role.SetFactionId(3);
  EXPECT_EQ(role.GetFactionId(), 0);
  EXPECT_EQ(role.GetName(), "");
}

TEST(OwnRole, RestoreVitalsKeepsStatusCounter17) {
  Tqel_Role r;
  r.FJingMax = 300;
  r.FQiMax = 500;
  r.FShenMax = 200;
  r.FInnerPowerMax = 900;
  for (int16_t& s : r.FStatus) s = 40;
  r.RestoreVitals();
  EXPECT_EQ(r.FJing, 300);
  EXPECT_EQ(r.FQi, 500);
  EXPECT_EQ(r.FShen, 200);
  EXPECT_EQ(r.FInnerPower, 900);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(r.FStatus[i], i == 17 ? 40 : 0) << i;
}

TEST(OwnRole, ClearInventoryLeavesPouchAndMedicineChest) {
  Tqel_Role r;
  for (int bag = 1; bag <= 5; ++bag) r.Bag(bag)[514] = BagEntry{1234, 1, 2, 1, 0, 0};
  r.FItemTotal = 5;
  r.FBagItemCount[3] = 1;
  r.FBagLength[5] = 515;
  r.FShortcuts[7].ItemCode = 31001;
  r.FWorn[9].ItemCode = 23001;
  r.FWaistPouch[6].ItemCode = 32001;
  r.FStackItems[64] = StackItem{32002, 5};
  r.ClearInventory();
  for (int bag = 1; bag <= 5; ++bag) EXPECT_EQ(r.Bag(bag)[514].ItemCode, 0) << bag;
  EXPECT_EQ(r.FItemTotal, 0);
  EXPECT_EQ(r.FBagItemCount[3], 0);
  EXPECT_EQ(r.FBagLength[5], 0);
  EXPECT_EQ(r.FShortcuts[7].ItemCode, 0);
  EXPECT_EQ(r.FWorn[9].ItemCode, 0);
  EXPECT_EQ(r.FWaistPouch[6].ItemCode, 32001);
  EXPECT_EQ(r.FStackItems[64].Count, 5);
}

TEST(OwnRole, BagOfEachItemKind) {
  struct {
    uint8_t kind;
    int bag;
  } cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {33, 3}, {34, 4},
               {35, 3}, {39, 3}, {40, 5}, {43, 5}, {44, 3}, {45, 4}, {46, 3},
               {47, 3}, {48, 0}, {49, 0}, {50, 5}, {51, 0}, {255, 0}};
  for (const auto& c : cases) EXPECT_EQ(Tqel_Role::BagOfKind(c.kind), c.bag) << int(c.kind);
}

}  // namespace
