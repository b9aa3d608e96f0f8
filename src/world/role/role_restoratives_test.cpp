#include <gtest/gtest.h>

#include <memory>

#include "foundation/util/frame_clock.h"
#include "world/lists/group_list.h"
#include "world/role/role_actions_fixture.h"

namespace {

using roleactions::RoleActionWorld;

class GateBattle : public TBattleRoleService {
 public:
  bool InBattle() const override { return Fighting; }
  bool Fighting = false;
};

class RoleRestoratives : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    battleSlot = std::make_unique<ServiceSlot<TBattleRoleService>>(qel_BattleRoleService, &battle);
    ItemRecord& jing = Item(3101, 20, 1, "jing pill");
    jing.EffectCode2 = 22;
    jing.EffectValue2 = 30;
    ItemRecord& shen = Item(3102, 20, 1, "shen tea");
    shen.EffectCode3 = 26;
    shen.EffectValue3 = 40;
    ItemRecord& third = Item(3103, 20, 1, "jing in the third effect");
    third.EffectCode3 = 22;
    third.EffectValue3 = 30;
  }
  void Save(int page, int slot, uint16_t code, uint8_t grade = 1) {
    Page(page)[slot] = ShortcutSlot{code, 1, grade, 1, 0, 0, static_cast<uint8_t>(page)};
  }
  // Each use request: code, grade, count.
  std::vector<std::array<int, 3>> Uses() {
    std::vector<std::array<int, 3>> out;
    for (const std::string& b : Sent())
      if (static_cast<uint8_t>(b[0]) == 11)
        out.push_back({static_cast<uint8_t>(b[1]) | static_cast<uint8_t>(b[2]) << 8,
                       static_cast<uint8_t>(b[5]), static_cast<uint8_t>(b[6])});
    return out;
  }
  void TearDown() override {
    battleSlot.reset();
    RoleActionWorld::TearDown();
  }
  GateBattle battle;
  // Installed after the stage, whose start-up installs the battle's own.
  std::unique_ptr<ServiceSlot<TBattleRoleService>> battleSlot;
};

TEST_F(RoleRestoratives, TheGateByMapVehicleAndGroup) {
  const struct {
    uint16_t map;
    uint16_t cart;
    int32_t boat;
    int group;  // 0 none, 1 leader, 2 member
    bool fighting;
    const char* notice;
  } rows[] = {
      {1303, 0, 0, 0, false, nullptr},
      {1307, 0, 0, 0, false, "此场景无法使用此物品"},
      {17108, 5, 0, 0, false, "坐马车时无法使用此物品"},
      {1000, 0, 1, 0, false, "坐船时无法使用此物品"},
      {1000, 0, 0, 2, false, "队员无法使用此物品"},
      {1000, 0, 0, 1, true, "战斗中无法使用此物品"},
      {1000, 0, 0, 1, false, nullptr},
      {1000, 0, 0, 0, true, nullptr},  // alone the battle does not matter
  };
  Tqel_Group team(groundfixture::kOwnId, "team");
  Own().FRoleID = groundfixture::kOwnId;
  for (const auto& r : rows) {
    scene.map = r.map;
    role.FGetOnCartID = r.cart;
    role.FBoatId = r.boat;
    battle.Fighting = r.fighting;
    team.FLeaderID = r.group == 1 ? groundfixture::kOwnId : 555;
    Own().FGroup = r.group ? &team : nullptr;
    notices.lines.clear();
    EXPECT_EQ(role.CanUseItemHere(), r.notice == nullptr) << r.map;
    EXPECT_EQ(notices.lines,
              r.notice ? std::vector<std::string>{Gbk(r.notice)} : std::vector<std::string>{})
        << r.map;
  }
  Own().FGroup = nullptr;
}

TEST_F(RoleRestoratives, JingIsLowByBands) {
  const struct {
    uint16_t most, jing;
    bool low;
  } rows[] = {{600, 79, true}, {600, 80, false},   {601, 299, true}, {1200, 300, false},
              {0, 599, true},  {1201, 600, false}, {1, 79, true}};
  for (const auto& r : rows) {
    role.FJingMax = r.most;
    EXPECT_EQ(role.IsJingLow(r.jing), r.low) << r.most << " " << r.jing;
  }
}

TEST_F(RoleRestoratives, TheFirstItemIsTakenEvenWhenItIsTooMuch) {
  role.FJing = 90;
  role.FJingMax = 100;
  Save(2, 0, 3101);
  Save(2, 1, 3101);
  EXPECT_TRUE(role.AutoUseJingItems());
  const auto uses = Uses();
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0], (std::array<int, 3>{3101, 1, 1}));
  EXPECT_EQ(Page(2)[0].ItemCode, 0);
  EXPECT_EQ(Page(2)[1].ItemCode, 3101);
  EXPECT_EQ(role.FRefillSkip, 1);
  EXPECT_EQ(set.FShortcutPage, 2);  // the page the item came from
}

TEST_F(RoleRestoratives, ItemsOfOneCodeAndGradeGoInOneRequest) {
  role.FJing = 10;
  role.FJingMax = 1000;
  Save(1, 0, 3101, 5);
  Save(1, 3, 3101, 5);
  Save(3, 0, 3101, 6);
  Save(3, 1, 3103, 1);  // jing only in the third effect: not a jing item
  Save(4, 0, 3102, 1);  // a shen item
  role.FShortcuts[0] = Page(1)[0];
  role.FShortcuts[3] = Page(1)[3];
  EXPECT_TRUE(role.AutoUseJingItems());
  const auto uses = Uses();
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[0], (std::array<int, 3>{3101, 5, 2}));
  EXPECT_EQ(uses[1], (std::array<int, 3>{3101, 6, 1}));
  EXPECT_EQ(role.FRefillSkip, 3);
  EXPECT_EQ(Page(3)[1].ItemCode, 3103);
  EXPECT_EQ(Page(4)[0].ItemCode, 3102);
  // The live slots of page 1 were emptied with their saved copies.
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
}

TEST_F(RoleRestoratives, MedicineDoseLimitsTheRefill) {
  role.FJing = 10;
  role.FJingMax = 1000;
  for (int k = 0; k < 4; ++k) Save(5, k, 3101);
  role.FMedicineDose = 15;
  EXPECT_FALSE(role.AutoUseJingItems());
  role.FMedicineDose = 14;
  EXPECT_TRUE(role.AutoUseJingItems());
  EXPECT_EQ(Uses().size(), 1u);
  EXPECT_EQ(Page(5)[1].ItemCode, 3101);
  role.FMedicineDose = 12;  // 12 + 1 taken is not above 13; a third is
  role.FRefillSkip = 0;
  EXPECT_TRUE(role.AutoUseJingItems());
  const auto uses = Uses();
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0][2], 2);
}

TEST_F(RoleRestoratives, ShenRefillLooksInAllThreeEffectsAndLeavesTheSkipCount) {
  role.FShen = 10;
  role.FShenMax = 100;
  Save(1, 6, 3102);
  role.FShortcuts[6] = Page(1)[6];
  EXPECT_TRUE(role.AutoUseShenItems());
  EXPECT_EQ(Uses().size(), 1u);
  EXPECT_EQ(role.FRefillSkip, 0);
  // The only slot of page 1 is gone: the bar turns on.
  EXPECT_EQ(set.FShortcutPage, 2);
  EXPECT_FALSE(role.AutoUseShenItems());
}

TEST_F(RoleRestoratives, AJingUpdateRefillsInAutoModeAndCountsDownTheSkip) {
  role.FJingMax = 600;
  Save(1, 0, 3101);
  Save(1, 1, 3101);
  shortcutpages::Load();  // page 1 shows
  role.FAutoMode = 1;
  role.SetAttribute(22, 70);
  EXPECT_EQ(Uses().size(), 1u);
  EXPECT_EQ(role.FRefillSkip, 2);
  role.SetAttribute(22, 75);
  role.SetAttribute(22, 79);
  EXPECT_EQ(role.FRefillSkip, 0);
  EXPECT_TRUE(Uses().empty());
  role.FAutoMode = 0;
  Save(1, 0, 3101);
  role.SetAttribute(22, 10);
  EXPECT_TRUE(Uses().empty());
}

TEST_F(RoleRestoratives, EquipmentAndSkillChecks) {
  const uint16_t set1[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  for (int s = 0; s < 6; ++s) role.FWorn[static_cast<size_t>(s + 1)].ItemCode = set1[s];
  EXPECT_FALSE(role.WearsFullSet(1));
  role.FWorn[9].ItemCode = set1[6];
  EXPECT_TRUE(role.WearsFullSet(1));
  EXPECT_FALSE(role.WearsFullSet(2));
  EXPECT_FALSE(role.WearsFullSet(3));
  role.FLifeSkills[0].Level = 200;
  role.FLifeSkills[10].Level = 100;
  EXPECT_EQ(role.SumLifeSkillLevels(), 300);
  EXPECT_FALSE(role.HasKongfuIdAbove9999());
  role.FKongfu[49].KongfuId = 10000;
  EXPECT_TRUE(role.HasKongfuIdAbove9999());
  role.FKongfu[3].KongfuId = 1007;
  role.FKongfu[7].KongfuId = 1007;
  role.SetKongfuSlotValues(1007, 12, 345);
  EXPECT_EQ(role.FKongfu[3].Level, 12);
  EXPECT_EQ(role.FKongfu[3].Proficiency, 345);
  EXPECT_EQ(role.FKongfu[7].Level, 0);
  role.FFlagsB[0] = 1;
  role.FreeTimers();
  EXPECT_EQ(role.FStopwatch1, nullptr);
  EXPECT_EQ(role.FStopwatch2, nullptr);
  EXPECT_EQ(role.FStopwatch4, nullptr);
  EXPECT_NE(role.FStopwatch3, nullptr);
  EXPECT_EQ(role.FFlagsB[0], 0);
  role.FreeTimers();  // twice is harmless
}

}  // namespace
