#include <gtest/gtest.h>

#include <memory>

#include "foundation/tables/place_tables.h"
#include "world/lists/group_list.h"
#include "world/man/followers.h"
#include "world/role/role_actions_fixture.h"
#include "world/role/role_travel.h"
#include "world/role/shortcut_pages.h"

namespace {

using roleactions::RoleActionWorld;
using testsupport::Bytes;

class TravelBattle : public TBattleRoleService {
 public:
  bool InBattle() const override { return Fighting; }
  bool Fighting = false;
};

class RefusingScene : public groundfixture::GroundScene {
 public:
  bool RefuseActionHere(int action) override {
    Asked = action;
    return Refuse;
  }
  int Asked = -1;
  bool Refuse = false;
};

class RoleTravel : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    battleSlot = std::make_unique<ServiceSlot<TBattleRoleService>>(qel_BattleRoleService, &battle);
    refusingSlot = std::make_unique<ServiceSlot<TSceneService>>(qel_SceneService, &refusing);
    Own().FRoleID = groundfixture::kOwnId;
    refusing.map = 1000;
    Item(2101, 1, 1, "blade");
    Item(2102, 1, 1, "spear");
    Item(2103, 1, 1, "staff");
  }
  void TearDown() override {
    Own().FGroup = nullptr;
    refusingSlot.reset();
    battleSlot.reset();
    RoleActionWorld::TearDown();
  }
  std::vector<std::string> Notices() {
    auto out = notices.lines;
    notices.lines.clear();
    return out;
  }
  void PutBag1(std::initializer_list<BagEntry> entries) {
    int i = 0;
    for (const BagEntry& e : entries) role.Bag(1)[i++] = e;
    role.FBagLength[1] = i;
  }
  TravelBattle battle;
  RefusingScene refusing;
  std::unique_ptr<ServiceSlot<TBattleRoleService>> battleSlot;
  std::unique_ptr<ServiceSlot<TSceneService>> refusingSlot;
};

TEST_F(RoleTravel, TheGateTakesTheFirstRuleThatMatches) {
  Tqel_Group team(groundfixture::kOwnId, "team");
  const struct {
    const char* what;
    uint16_t map;
    bool sceneRefuses;
    uint16_t cart;
    int32_t boat;
    int group;  // 0 none, 1 leader, 2 member
    bool fighting, horse;
    uint16_t bag1Code;
    const char* notice;  // nullptr: allowed
    bool allowed;
  } rows[] = {
      {"a town", 1000, false, 0, 0, 0, false, false, 0, nullptr, true},
      {"a listed map", 15940, false, 0, 0, 0, false, false, 0, "此场景无法使用此物品", false},
      {"the map before the list", 15934, false, 0, 0, 0, false, false, 0, nullptr, true},
      {"the scene refuses", 1000, true, 0, 0, 0, false, false, 0, nullptr, false},
      {"map before the scene", 2, true, 0, 0, 0, false, false, 0, "此场景无法使用此物品", false},
      {"in a coach", 1000, false, 7, 0, 0, false, false, 0, "坐马车时无法使用此物品", false},
      {"on a boat", 1000, false, 0, 3, 0, false, false, 0, "坐船时无法使用此物品", false},
      {"a member", 1000, false, 0, 0, 2, false, false, 0, "队员无法使用此物品", false},
      {"a leader in battle with a horse", 1000, false, 0, 0, 1, true, true, 0, nullptr, true},
      {"alone in battle", 1000, false, 0, 0, 0, true, false, 0, "战斗中无法使用此物品", false},
      {"alone with a horse", 1000, false, 0, 0, 0, false, true, 0, "带马时无法使用此物品", false},
      {"an escort good in bag 1", 1000, false, 0, 0, 0, false, false, 47100,
       "运镖时无法使用此物品", false},
      {"the coach before the goods", 1000, false, 7, 0, 0, false, false, 47100,
       "坐马车时无法使用此物品", false},
  };
  for (const auto& r : rows) {
    refusing.map = r.map;
    refusing.Refuse = r.sceneRefuses;
    role.FGetOnCartID = r.cart;
    role.FBoatId = r.boat;
    team.FLeaderID = r.group == 1 ? groundfixture::kOwnId : 555;
    Own().FGroup = r.group ? &team : nullptr;
    battle.Fighting = r.fighting;
    if (r.horse)
      Own().FHorse = std::make_unique<Tqel_Horse>(Own());
    else
      Own().FHorse.reset();
    PutBag1({BagEntry{r.bag1Code, 1, 1}});
    EXPECT_EQ(role.CanUseTravelItemHere(), r.allowed) << r.what;
    EXPECT_EQ(Notices(), r.notice ? std::vector<std::string>{Gbk(r.notice)}
                                  : std::vector<std::string>{})
        << r.what;
  }
  EXPECT_EQ(refusing.Asked, 4);
  Own().FHorse.reset();
}

TEST_F(RoleTravel, RememberedPlacesFollowTheirOwnList) {
  for (auto [map, ok] : {std::pair{2655, true}, {2656, false}, {1000, true}, {1306, false},
                         {13200, true}, {22006, true}, {22007, false}, {2, false}})
    EXPECT_EQ(role.CanRememberPlace(map), ok) << map;
}

TEST_F(RoleTravel, ATeleportPlaceIsFoundByItsExactName) {
  const std::string first = TeleportPlaceNames.At(1);
  const std::string last = TeleportPlaceNames.At(75);
  EXPECT_EQ(IndexOfTeleportPlace(first), 1);
  EXPECT_EQ(IndexOfTeleportPlace(last), 75);
  EXPECT_EQ(IndexOfTeleportPlace(last + " "), 0);
  EXPECT_EQ(IndexOfTeleportPlace(""), 0);
}

TEST_F(RoleTravel, TheScrollsAnswersSendThePlaceRequest) {
  const std::string place = TeleportPlaceNames.At(5);
  TeleportPlaceCallback1(role, true, place);
  EXPECT_EQ(role.FTeleportPlace, 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(34).u8(1).s});
  TeleportPlaceCallback3(role, true, TeleportPlaceNames.At(7));
  EXPECT_EQ(role.FTeleportPlace, 7);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(34).u8(3).s});

  // Cancelled: nothing changes.
  TeleportPlaceCallback1(role, false, place);
  EXPECT_EQ(role.FTeleportPlace, 7);
  EXPECT_TRUE(Sent().empty());
  // A name with a trailing blank is no place.
  TeleportPlaceCallback3(role, true, place + " ");
  EXPECT_EQ(role.FTeleportPlace, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{Gbk("您无法传送到此处")});
}

TEST_F(RoleTravel, ThePlaceMemoryAnswer) {
  role.FMemorySlot = 4;
  PlaceMemoryCallback(role, false, 1);
  EXPECT_EQ(role.FMemorySlot, 0);
  EXPECT_TRUE(Sent().empty());
  PlaceMemoryCallback(role, true, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(31).u8(0).s});
  PlaceMemoryCallback(role, true, 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(34).u8(2).s});
}

TEST_F(RoleTravel, EffectWeapons) {
  for (auto [code, effect] : {std::pair<uint16_t, bool>{0, false}, {12020, true}, {18137, true},
                              {12847, true}, {11068, true}, {11077, true}, {11078, false},
                              {20827, true}, {27125, true}, {27126, false}, {12019, false}})
    EXPECT_EQ(IsEffectWeapon(code), effect) << code;
}

TEST_F(RoleTravel, SortingMovesEntriesInUseBehindEveryOther) {
  PutBag1({BagEntry{2103, 1, 1, 1, 17}, BagEntry{2102, 1, 1, 1, 0}, BagEntry{},
           BagEntry{2101, 2, 3, 1, 20}});
  // A shortcut slot bound to the entry at index 3 follows it.
  role.FShortcuts[0] = ShortcutSlot{2101, 2, 3, 1, 3, 1, 1};
  shortcutpages::Slots(2)[5] = ShortcutSlot{2101, 2, 3, 1, 3, 1, 2};
  role.SortBags();
  const BagEntry* bag = role.Bag(1);
  EXPECT_EQ(bag[0].ItemCode, 2101);
  EXPECT_EQ(bag[1].ItemCode, 2102);
  EXPECT_EQ(bag[2].ItemCode, 0);
  EXPECT_EQ(bag[3].ItemCode, 2103);
  EXPECT_EQ(bag[3].State, 17);
  EXPECT_EQ(role.FShortcuts[0].BagIndex, 0);
  EXPECT_EQ(shortcutpages::Slots(2)[5].BagIndex, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleTravel, UseByCodeSearchesTheChosenBags) {
  Item(3301, 20, 1, "herb");  // bag 3
  Item(4401, 34, 1, "hoe");   // bag 4
  Add(3301);
  Add(4401);
  role.UseItemByCode(2, 3301);  // bag 4 only: not found
  EXPECT_TRUE(Sent().empty());
  role.UseItemByCode(3, 4401);
  EXPECT_EQ(Sent().size(), 1u);
  role.UseItemByCode(1, 3301);
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
