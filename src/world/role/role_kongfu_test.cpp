// The own role's art list: setting, removing, adding to arts, the 50-art
// limit, the requirement tests, the skill loss of leaving a sect with the
// worn items it takes off, the arts of other sects in battle and the
// advanced skills.
#include <gtest/gtest.h>

#include "world/role/role_actions_fixture.h"

namespace {

using testsupport::Bytes;

class FakeArtWindow : public TArtWindowService {
 public:
  void RebuildLists() override { ++rebuilds; }
  int rebuilds = 0;
};

class FakeContest : public TBattleRoleService {
 public:
  bool InBattle() const override { return running; }
  uint8_t BattleMode() const override { return mode; }
  bool running = false;
  uint8_t mode = 0;
};

class RoleKongfu : public roleactions::RoleActionWorld {
 protected:
  std::vector<uint16_t> Ids() const {
    std::vector<uint16_t> ids;
    for (size_t i = 0; i < role.FKongfuCount; ++i) ids.push_back(role.FKongfu[i].KongfuId);
    return ids;
  }
  // Worn slot 6 holds a blade that asks for a level of an art.
  void WearBladeNeeding(uint16_t art, uint16_t level) {
    ItemRecord& blade = Item(11001, 1, 5, "blade");
    blade.WornSlot = 6;
    blade.ReqKongfuId = art;
    blade.ReqKongfuLevel = level;
    role.FWorn[6] = WornEntry{11001, 1, 1, 0};
  }

  FakeArtWindow window;
  ServiceSlot<TArtWindowService> windowSlot{qel_ArtWindowService, &window};
  FakeContest contest;
  ServiceSlot<TBattleRoleService> contestSlot{qel_BattleRoleService, &contest};
};

TEST_F(RoleKongfu, SetAndRemoveKeepOneRunFromSlotZero) {
  role.SetKongfu(1001, 5, 50);
  role.SetKongfu(1002, 6, 60);
  role.SetKongfu(1003, 7, 70);
  role.FKongfu[2].Flag = 9;
  role.SetKongfu(1002, 8, 80);
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{1001, 1002, 1003}));
  EXPECT_EQ(role.FKongfu[1].Level, 8);
  role.FEquippedKongfu[4] = 1002;
  role.FEquippedKongfu[9] = 1002;
  role.SetKongfu(1002, 0, 0);
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{1001, 1003}));
  EXPECT_EQ(role.FKongfu[1].Flag, 9);  // the flag moves with its slot
  EXPECT_EQ(role.FKongfu[2].KongfuId, 0);
  EXPECT_EQ(role.FKongfu[2].Level, 0);
  EXPECT_EQ(role.FEquippedKongfu[4], 0);
  EXPECT_EQ(role.FEquippedKongfu[9], 0);
  EXPECT_TRUE(role.KnowsKongfu(1003));
  EXPECT_FALSE(role.KnowsKongfu(1002));
}

TEST_F(RoleKongfu, FiftyArtsTakeNoMore) {
  for (uint16_t id = 1; id <= 50; ++id) role.SetKongfu(static_cast<uint16_t>(2000 + id), 1, 1);
  ASSERT_EQ(role.FKongfuCount, 50);
  role.SetKongfu(3001, 5, 5);
  role.AddKongfuValues(3002, 5, 5);
  EXPECT_EQ(role.FKongfuCount, 50);
  EXPECT_FALSE(role.KnowsKongfu(3001));
  EXPECT_FALSE(role.KnowsKongfu(3002));
  role.AddKongfuValues(2050, 2, 3);
  EXPECT_EQ(role.FKongfu[49].Level, 3);
  EXPECT_EQ(role.FKongfu[49].Proficiency, 4);
}

TEST_F(RoleKongfu, AddedValuesNeverGoBelowZero) {
  role.SetKongfu(1001, 3, 10);
  role.AddKongfuValues(1001, -5, -20);
  EXPECT_EQ(role.FKongfu[0].Level, 0);
  EXPECT_EQ(role.FKongfu[0].Proficiency, 0);
  EXPECT_TRUE(role.KnowsKongfu(1001));
  role.AddKongfuValues(1005, 4, 9);  // an art not known is appended
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{1001, 1005}));
  EXPECT_EQ(role.FKongfu[1].Level, 4);
  EXPECT_EQ(role.FKongfu[1].Proficiency, 9);
}

TEST_F(RoleKongfu, RequirementTestsLookAtAllFiftySlots) {
  role.SetKongfu(1001, 201, 0);
  role.FKongfu[40].KongfuId = 1002;  // outside the run, still looked at
  role.FKongfu[40].Level = 50;
  EXPECT_FALSE(role.CheckKongfuRequirement(1001, 150, 3));
  EXPECT_TRUE(role.CheckKongfuRequirement(1001, 150, 2));
  EXPECT_FALSE(role.CheckKongfuRequirement(1001, 150, 1));
  EXPECT_TRUE(role.CheckKongfuRequirement(1002, 40, 3));
  EXPECT_TRUE(role.CheckKongfuRequirement(1002, 60, 1));
  EXPECT_TRUE(role.CheckKongfuRequirement(1009, 1, 1));
  EXPECT_FALSE(role.CheckKongfuRequirement(1001, 1, 4));
  role.SetKongfu(10001, 30, 0);
  role.SetKongfu(10002, 29, 0);
  EXPECT_EQ(role.CountKongfuAtLevel(30), 1);
  EXPECT_EQ(role.CountKongfuAtLevel(1), 2);
}

TEST_F(RoleKongfu, ScalingHalvesRemovesAndTakesOffWhatNoLongerFits) {
  WearBladeNeeding(1003, 8);
  role.SetKongfu(1001, 1, 10);    // scales to 0: removed
  role.SetKongfu(5529, 100, 10);  // lost on scaling whatever its level
  role.SetKongfu(1003, 9, 10);    // halves to 4
  role.SetKongfu(1050, 80, 10);   // lost on scaling
  role.SetKongfu(1004, 3, 10);    // halves to 1
  role.FSpecialSkills[2] = SkillRecord{9, 500};
  role.ScaleSkills(1, 2);
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{1003, 1004}));
  EXPECT_EQ(role.FKongfu[0].Level, 4);
  EXPECT_EQ(role.FKongfu[0].Proficiency, 0);
  EXPECT_EQ(role.FKongfu[1].Level, 1);
  for (size_t i = 2; i < 50; ++i) EXPECT_EQ(role.FKongfu[i].KongfuId, 0) << i;
  EXPECT_EQ(role.FSpecialSkills[2].Level, 4);
  EXPECT_EQ(role.FSpecialSkills[2].Exp, 0);
  // The blade asks for level 8 of art 1003: it comes off.
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(22).u8(6).s});
  EXPECT_EQ(role.FWorn[6].ItemCode, 0);
  EXPECT_EQ(BagState(11001, 1, 1), kStateReturnedFromWorn);
  EXPECT_EQ(window.rebuilds, 1);
}

TEST_F(RoleKongfu, ScalingWithFullBagsKeepsTheItemWorn) {
  WearBladeNeeding(1003, 8);
  role.SetKongfu(1003, 9, 10);
  role.FItemTotal = kMaxItems;
  role.ScaleSkills(4, 5);
  EXPECT_EQ(role.FWorn[6].ItemCode, 11001);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("空间不足")});
}

TEST_F(RoleKongfu, ForeignSectArtsAreDroppedOnEnteringABattle) {
  struct Case {
    uint16_t sect;
    std::vector<uint16_t> equipped;
    std::vector<uint8_t> dropped;
  };
  const Case cases[] = {
      {10, {1100, 1200, 3831}, {}},
      {11, {1200}, {}},
      {23, {1200}, {}},
      {19, {1900, 1200, 0, 4000}, {1, 3}},
      {12, {1200, 1000, 4000, 1501, 3868, 1900}, {1, 3, 4}},
      {15, {0, 2300, 1500}, {1}},
      {26, {3300, 3832, 2500}, {0, 1}},
      {32, {3200, 3600}, {1}},
      {25, {1000, 1900}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sect);
    role.SetFactionId(c.sect);
    for (uint16_t& art : role.FEquippedKongfu) art = 0;
    for (size_t i = 0; i < c.equipped.size(); ++i) role.FEquippedKongfu[i] = c.equipped[i];
    Sent();
    role.DropForeignSectArts();
    // Request 97: code, slot, art 0.
    std::vector<std::string> want;
    for (uint8_t slot : c.dropped) want.push_back(Bytes().u8(97).u8(slot).u16(0).s);
    EXPECT_EQ(Sent(), want);
    EXPECT_EQ(role.FEquippedKongfu[0], c.equipped[0]);  // the entries stay
  }
}

TEST_F(RoleKongfu, ArtsAllowedBySect) {
  struct Case {
    uint16_t sect;
    uint16_t art;
    bool allowed;
  };
  const Case cases[] = {
      {10, 0, true},     {10, 1000, true},  {10, 1100, false}, {11, 1100, true},  {19, 1200, false},
      {19, 1999, true},  {12, 1200, true},  {12, 1500, false}, {12, 3831, false}, {12, 4000, true},
      {15, 3300, false}, {26, 3868, false}, {32, 2700, true},  {23, 2300, true},  {23, 3800, true},
      {23, 1000, false}, {25, 1000, true},  {0, 3831, true},
  };
  for (const Case& c : cases) {
    role.SetFactionId(c.sect);
    EXPECT_EQ(role.CanUseArtInSect(c.art), c.allowed) << c.sect << " " << c.art;
  }
  // The sect contest lets sects 10, 11 and 23 use every art.
  contest.running = true;
  contest.mode = 10;
  role.SetFactionId(10);
  EXPECT_TRUE(role.CanUseArtInSect(1100));
  role.SetFactionId(19);
  EXPECT_FALSE(role.CanUseArtInSect(1200));
}

TEST_F(RoleKongfu, DeletingAnAdvancedSkillCompactsTheEntries) {
  role.FAdvancedSkills[0] = AdvancedSkillEntry{1, 2, 3, 4};
  role.FAdvancedSkills[3] = AdvancedSkillEntry{5, 6, 7, 8};
  role.FAdvancedSkills[7] = AdvancedSkillEntry{9, 10, 11, 12};
  EXPECT_EQ(role.CountAdvancedSkills(), 3);
  role.DeleteAdvancedSkill(5, 6);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("删除成功")});
  EXPECT_EQ(role.CountAdvancedSkills(), 2);
  EXPECT_EQ(role.FAdvancedSkills[0].Skill, 2);
  EXPECT_EQ(role.FAdvancedSkills[1].Skill, 10);
  EXPECT_EQ(role.FAdvancedSkills[1].Value, 12);
  EXPECT_EQ(role.FAdvancedSkills[2].Skill, 0);
  // A skill not held: no notice, still compacted.
  notices.lines.clear();
  role.FAdvancedSkills[5] = AdvancedSkillEntry{3, 3, 3, 3};
  role.DeleteAdvancedSkill(7, 7);
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(role.FAdvancedSkills[2].Skill, 3);
  EXPECT_EQ(role.FAdvancedSkills[5].Skill, 0);
}

TEST(RoleAttributeCodes, MapAttributeCodeTable) {
  const std::pair<uint16_t, uint16_t> rows[] = {
      {120, 110}, {125, 115}, {119, 119}, {126, 126}, {130, 116}, {133, 119}, {134, 134},
      {144, 120}, {145, 121}, {146, 146}, {155, 122}, {162, 129}, {163, 163}, {0, 0}};
  for (auto [in, out] : rows) EXPECT_EQ(MapAttributeCode(in), out) << in;
}

}  // namespace
