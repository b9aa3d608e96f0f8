// The action profile, the weapon rules, the attack ranges and areas and the
// zones, against the figures of their tables.
#include <gtest/gtest.h>

#include "battle/battle_class_table.h"
#include "battle/battle_ranges.h"
#include "battle/battle_rules_fixture.h"
#include "features/growth/wugon_form.h"
#include "world/world_services.h"

namespace {

using battletest::BattleRulesFixture;

TEST(BattleRangeByLevel, PlayerAndNpcScalesMeetTheirBounds) {
  struct Case {
    uint16_t level;
    bool npc;
    uint8_t range;
  } cases[] = {{0, false, 1},   {2, false, 1},   {3, false, 2},  {128, false, 7},
               {129, false, 8}, {600, false, 8}, {0, true, 1},   {1, true, 2},
               {69, true, 2},   {70, true, 3},   {179, true, 7}, {180, true, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(TZarn_Fight::RangeByLevel(c.level, c.npc), c.range) << c.level << " " << c.npc;
}

TEST(BattleDefaultAttack, ByClassAndWithoutAWeapon) {
  struct Case {
    uint16_t value;
    int32_t code;
  } cases[] = {{0, 801201}, {1, 800101}, {2, 800301}, {3, 800501},
               {4, 800201}, {5, 800401}, {6, 800701}, {7, 801201}};
  for (const Case& c : cases) EXPECT_EQ(TZarn_Fight::DefaultAttackCode(true, c.value), c.code);
  // A weapon without a record has no class: the bare-hand attack.
  EXPECT_EQ(TZarn_Fight::DefaultAttackCode(false, 12345), 801201);
}

class BattleProfileTest : public BattleRulesFixture {};

TEST_F(BattleProfileTest, WeaponClassesAndIcons) {
  Item(12001, 1);
  Item(13001, 2);
  Item(14001, 4);
  Item(19001, 9);
  EXPECT_EQ(TZarn_Fight::WeaponClass(12001), 11);
  EXPECT_EQ(TZarn_Fight::WeaponClass(14001), 14);
  EXPECT_EQ(TZarn_Fight::WeaponClass(19001), 0);
  EXPECT_EQ(TZarn_Fight::WeaponClass(103), 0) << "101..105 stand for record 0";
  struct Case {
    uint16_t item;
    uint8_t icon;
  } cases[] = {{0, 11},    {12001, 0}, {13001, 2}, {14001, 1}, {19001, 11}, {15901, 11},
               {15902, 0}, {15903, 1}, {15904, 2}, {15905, 3}, {15906, 4}};
  for (const Case& c : cases) EXPECT_EQ(TZarn_Fight::WeaponIconIndex(c.item), c.icon) << c.item;
}

TEST_F(BattleProfileTest, ClayDollsNeedTheirWeaponClass) {
  Item(12001, 1);  // class 11
  Wield(12001);
  EXPECT_TRUE(TZarn_Fight::DollFitsWeapon(58621)) << "550701 needs class 11";
  EXPECT_FALSE(TZarn_Fight::DollFitsWeapon(58603)) << "550001 needs no class";
  EXPECT_FALSE(TZarn_Fight::DollFitsWeapon(58602));
  Wield(15901);  // the sect weapon without a class
  EXPECT_TRUE(TZarn_Fight::DollFitsWeapon(58605));
  Wield(15905);  // class 15
  EXPECT_TRUE(TZarn_Fight::DollFitsWeapon(58633));
  EXPECT_FALSE(TZarn_Fight::DollFitsWeapon(58636));
}

// The martial-arts window's unique-art list as the hotkeys read it: row n
// holds the art given for it.
class UniqueArtRows : public TArtWindowService {
 public:
  uint16_t ListedArt(int32_t category, int32_t row) const override {
    return category == Tqel_WugonForm::kUniqueCategory && row >= 0 && row < 3 ? Rows[row] : 0;
  }
  uint16_t Rows[3] = {};
};

TEST_F(BattleProfileTest, HotkeyUltimateArtSuitsTheWeaponInHand) {
  UniqueArtRows rows;
  TArtWindowService* saved = qel_ArtWindowService;
  qel_ArtWindowService = &rows;
  Item(12001, 1);  // class 11
  Item(13001, 2);  // class 12
  Item(14001, 4);  // class 14
  Item(19001, 9);  // no class
  struct Case {
    uint16_t art, weapon, want;
  } cases[] = {
      {5500, 0, 5500},     {5500, 19001, 5500}, {5500, 12001, 0},    {5500, 15901, 5500},
      {5501, 13001, 5501}, {5501, 15904, 5501}, {5501, 12001, 0},    {5507, 12001, 5507},
      {5507, 15902, 5507}, {5509, 15905, 5509}, {5510, 15906, 5510}, {5521, 13001, 0},
      {5522, 14001, 5522}, {5522, 15903, 5522}, {5522, 0, 0},        {5506, 0, 0},
      {5506, 12001, 0},    {5530, 0, 0},        {5499, 0, 0},        {1000, 12001, 0},
  };
  for (const Case& c : cases) {
    Wield(c.weapon);
    rows.Rows[1] = c.art;
    EXPECT_EQ(TZarn_Fight::HotkeyUltimateArt(1), c.want) << c.art << " with " << c.weapon;
  }
  rows.Rows[0] = 5500;
  Wield(0);
  EXPECT_EQ(TZarn_Fight::HotkeyUltimateArt(0), 5500);
  EXPECT_EQ(TZarn_Fight::HotkeyUltimateArt(2), 0) << "an empty row";
  EXPECT_EQ(TZarn_Fight::HotkeyUltimateArt(50), 0) << "past the fifty slots";
  qel_ArtWindowService = saved;
  EXPECT_EQ(TZarn_Fight::HotkeyUltimateArt(0), 0) << "without the window nothing is bound";
}

TEST_F(BattleProfileTest, ProfileExamples) {
  Human& u = OwnUnit();
  auto profile = [&](int32_t code, uint16_t level, uint8_t command) {
    u.ActionCode = code;
    u.ArtLevel = level;
    F().FActiveCommand = command;
    F().ComputeActionProfile(false, 0);
  };
  // Art 1905 at level 100 outside sect 19: no reach, no area.
  profile(190501, 100, 3);
  EXPECT_EQ(u.AttackRange, 0);
  EXPECT_EQ(u.AreaRadius, 0);
  role->SetFactionId(19);
  ASSERT_EQ(role->GetFactionId(), 19);
  profile(190501, 100, 3);
  EXPECT_EQ(u.AreaRadius, 3);
  role->SetFactionId(0);
  // The server's mark (message 50/42 sets it) opens them to any sect.
  role->FOpenMapFlag = 1;
  profile(190501, 100, 3);
  EXPECT_EQ(u.AreaRadius, 3);
  role->FOpenMapFlag = 0;
  // Sealing points: half the level's range plus one.
  profile(120101, 100, 19);  // r = 7
  EXPECT_EQ(u.AttackRange, 4);
  profile(120101, 1, 19);  // r = 1
  EXPECT_EQ(u.AttackRange, 1);
  // The wide arts double the reach up to 10 and hit an area of 4.
  profile(101901, 40, 3);  // r = 6
  EXPECT_EQ(u.AttackRange, 10);
  EXPECT_EQ(u.AreaRadius, 4);
  EXPECT_EQ(u.RangeShape, 5);
  // A martial art of level 9 or more hits around the aim.
  profile(120101, 9, 5);
  EXPECT_EQ(u.AreaRadius, 1);
  // Type 15: every attack is the wall ram.
  F().FBattleType = 15;
  profile(120101, 50, 3);
  EXPECT_EQ(u.ActionCode, 800901);
  EXPECT_EQ(u.ArtLevel, 300);
  EXPECT_EQ(u.AttackRange, 1);
}

// The zone battles take the reach from the unit's class: type 13 the class's
// range byte, type 11 its fixed reach of 5 or 7.
TEST_F(BattleProfileTest, ZoneBattlesReachByTheUnitsClass) {
  Human& u = OwnUnit();
  struct Case {
    uint8_t type, cls;
    uint8_t range;
    int32_t shape;
  } cases[] = {{13, 10, BattleClassOf(10).Range, 4},
               {13, 2, BattleClassOf(2).Range, 10},
               {13, 22, BattleClassOf(22).Range, 10},
               {11, 10, 7, 10},
               {11, 30, 5, 0},
               {11, 25, 7, 4}};
  for (const Case& c : cases) {
    F().FBattleType = c.type;
    u.TransformIndex = c.cls;
    u.ActionCode = 120101;
    u.ArtLevel = 50;
    F().FActiveCommand = 2;
    F().ComputeActionProfile(false, 0);
    EXPECT_EQ(u.AttackRange, c.range) << int{c.type} << " class " << int{c.cls};
    EXPECT_EQ(u.RangeShape, c.shape) << int{c.type} << " class " << int{c.cls};
    EXPECT_EQ(u.ArtLevel, 100);
  }
}

TEST_F(BattleProfileTest, GunShotsTakeTheGunsCodeAndReach) {
  Wield(14904);
  Human& u = OwnUnit();
  u.ActionCode = 120101;
  u.ArtLevel = 50;
  F().FSelectedCommand = 3;
  F().ComputeActionProfile(false, 0);
  EXPECT_EQ(u.ActionCode, 397701);
  EXPECT_EQ(u.ArtLevel, 1);
  EXPECT_EQ(u.AttackRange, 11);
}

TEST_F(BattleProfileTest, ClayDollReplacesTheActionAndKeepsTheOld) {
  Human& u = OwnUnit();
  u.ActionCode = 120101;
  u.ArtLevel = 50;
  F().FDollEffect = 58614;  // third of its group: level 300
  F().ComputeActionProfile(false, 0);
  EXPECT_EQ(u.ActionCode, 550101);
  EXPECT_EQ(u.ArtLevel, 300);
  EXPECT_EQ(u.AttackRange, 8);
  EXPECT_EQ(F().FDollCode, 120101);
  EXPECT_EQ(F().FDollLevel, 50);
}

TEST_F(BattleProfileTest, NpcProfileByKindAndLevel) {
  Human& n = F().FSide2Units[3];
  n.Kind = 44010;
  n.ArtLevel = 0;
  F().ComputeActionProfile(true, 3);
  EXPECT_EQ(n.AttackRange, 17);
  n.Kind = 38520;
  n.ArtLevel = 100;
  n.AI.Sight() = 20;
  F().ComputeActionProfile(true, 3);
  EXPECT_EQ(n.AttackRange, 7) << "the player scale";
  EXPECT_EQ(n.AI.AttackReach(), 7) << "the AI attacks from as far";
  EXPECT_EQ(n.AI.Sight(), 20) << "its sight is not the reach";
  n.Kind = 300;
  n.ArtLevel = 60;
  n.ActionState = 0;
  F().ComputeActionProfile(true, 3);
  EXPECT_EQ(n.AttackRange, 2);
  EXPECT_EQ(n.AreaRadius, 1);
}

// --- attack ranges and areas

class BattleRangeTest : public BattleRulesFixture {
 protected:
  void Attacker(int table, int range, int area, int shape, int kind = 0) {
    Human& u = table == 1 ? F().FSide1Units[0] : F().FSide2Units[0];
    u.AttackRange = static_cast<uint8_t>(range);
    u.AreaRadius = static_cast<uint8_t>(area);
    u.RangeShape = shape;
    u.Kind = kind;
  }
  int CountRange(int cmd, int type) {
    int n = 0;
    for (int m = 0; m <= 20; ++m)
      for (int c = 0; c <= 20; ++c) n += F().InAttackRange(m, c, 10, 10, cmd, type, 0);
    return n;
  }
};

TEST_F(BattleRangeTest, NormalAttackAimsAtTheSquareAndCoversTheAim) {
  Attacker(1, 7, 3, 0);
  EXPECT_EQ(CountRange(2, 1), 9);
  EXPECT_TRUE(F().InAttackRange(10, 10, 10, 10, 2, 1, 0));
  EXPECT_TRUE(F().InAttackRange(11, 11, 10, 10, 2, 1, 0));
  EXPECT_FALSE(F().InAttackRange(12, 10, 10, 10, 2, 1, 0));
  EXPECT_TRUE(F().InAttackArea(11, 11, 11, 11, 11, 11, 2, 1, 0));
  EXPECT_FALSE(F().InAttackArea(11, 12, 11, 11, 11, 11, 2, 1, 0));
}

TEST_F(BattleRangeTest, ShapesOfTheRangeTest) {
  struct Case {
    int shape, range, tM, tN;
    bool in;
  } cases[] = {
      {0, 3, 11, 12, true},  {0, 3, 12, 12, false}, {1, 3, 10, 13, true},   {1, 3, 11, 11, false},
      {3, 2, 12, 12, true},  {3, 2, 13, 13, false}, {3, 2, 10, 12, true},   {7, 5, 12, 12, true},
      {7, 5, 13, 11, false}, {7, 1, 11, 10, true},  {7, 1, 11, 11, false},  {6, 5, 8, 10, true},
      {6, 5, 11, 11, true},  {6, 5, 13, 11, false}, {9, 4, 13, 7, true},    {9, 4, 14, 6, false},
      {9, 0, 11, 9, true},   {9, 0, 12, 8, false},  {13, 5, 10, 11, false},
  };
  for (const Case& c : cases) {
    Attacker(1, c.range, 0, c.shape);
    EXPECT_EQ(F().InAttackRange(c.tM, c.tN, 10, 10, 3, 1, 0), c.in)
        << "shape " << c.shape << " R " << c.range << " (" << c.tM << "," << c.tN << ")";
  }
}

TEST_F(BattleRangeTest, ShapesOfTheAreaTest) {
  struct Case {
    int shape, range, area, tM, tN, aM, aN;
    bool in;
  } cases[] = {
      {1, 4, 0, 10, 12, 10, 13, true},   {1, 4, 0, 10, 8, 10, 13, false},
      {1, 4, 0, 10, 12, 10, 10, false},  {1, 4, 0, 10, 12, 11, 13, false},
      {4, 6, 2, 12, 12, 12, 13, true},   {4, 6, 2, 12, 15, 12, 12, false},
      {8, 6, 3, 13, 13, 12, 12, true},   {8, 6, 0, 13, 13, 12, 12, false},
      {8, 6, 0, 12, 12, 12, 12, true},   {11, 6, 0, 13, 13, 12, 12, true},
      {11, 6, 0, 13, 12, 12, 12, false}, {12, 6, 0, 14, 12, 12, 12, true},
      {12, 6, 0, 13, 12, 12, 12, false}, {10, 3, 0, 11, 12, 12, 12, true},
      {10, 3, 0, 12, 13, 12, 12, false},
  };
  for (const Case& c : cases) {
    Attacker(1, c.range, c.area, c.shape);
    EXPECT_EQ(F().InAttackArea(c.tM, c.tN, 10, 10, c.aM, c.aN, 3, 1, 0), c.in)
        << "shape " << c.shape << " (" << c.tM << "," << c.tN << ") aim (" << c.aM << "," << c.aN
        << ")";
  }
}

TEST_F(BattleRangeTest, CommandsAboveOneHundredReadNoShape) {
  Attacker(1, 3, 2, 1);
  // 270 acts as 27 with shape 0: every cell within the reach.
  EXPECT_TRUE(F().InAttackRange(11, 11, 10, 10, 270, 1, 0));
  EXPECT_FALSE(F().InAttackRange(11, 11, 10, 10, 27, 1, 0)) << "shape 1 keeps to lines";
  EXPECT_EQ(F().CommandRange(1, 270, 0), 3);
  EXPECT_EQ(F().CommandAreaRadius(1, 270, 0), 2);
  EXPECT_EQ(F().CommandRange(1, 2, 0), 2);
  EXPECT_EQ(F().CommandAreaRadius(1, 2, 0), 0);
  EXPECT_EQ(F().CommandRange(1, 7, 0), 0);
}

TEST_F(BattleRangeTest, SideTwoNeighbourRuleAndMultiCellUnits) {
  Attacker(2, 0, 1, 0, 300);
  EXPECT_TRUE(F().InAttackRange(11, 11, 10, 10, 3, 2, 0)) << "a side-2 unit reaches around";
  Attacker(2, 0, 1, 0, 38179);
  EXPECT_FALSE(F().InAttackRange(11, 11, 10, 10, 3, 2, 0)) << "not the own double";
  Attacker(2, 0, 1, 4, 300);
  EXPECT_FALSE(F().InAttackRange(11, 11, 10, 10, 3, 2, 0)) << "not shape 4";
  Attacker(2, 0, 0, 0, 50003);
  F().FSide2Units[0].TargetMajor = 20;
  F().FSide2Units[0].TargetMinor = 20;
  EXPECT_TRUE(F().InAttackArea(21, 21, 10, 10, 10, 10, 7, 2, 0));
  EXPECT_FALSE(F().InAttackArea(22, 21, 10, 10, 10, 10, 7, 2, 0));
}

TEST(BattleLines, DiagonalsAndTheLineBeyond) {
  EXPECT_TRUE(OnAntiDiagonal(4, 7, 13, 10, 10));
  EXPECT_FALSE(OnAntiDiagonal(4, 6, 14, 10, 10));
  EXPECT_TRUE(OnAntiDiagonal(0, 11, 9, 10, 10));
  EXPECT_FALSE(OnAntiDiagonal(0, 12, 8, 10, 10));
  EXPECT_TRUE(OnDiagonal(2, 8, 8, 10, 10));
  EXPECT_FALSE(OnDiagonal(2, 10, 10, 10, 10));
  EXPECT_TRUE(OnLineBeyond(10, 14, 10, 10, 10, 11));
  EXPECT_FALSE(OnLineBeyond(10, 9, 10, 10, 10, 11));
  EXPECT_FALSE(OnLineBeyond(10, 11, 10, 10, 10, 10));
}

// --- zones

TEST_F(BattleRangeTest, ZoneThresholdsByMapAndType) {
  struct Case {
    uint8_t type;
    int32_t map;
    int major;
    bool safe, buffer;
  } cases[] = {
      {5, 9606, 148, false, true},   {5, 9606, 149, true, true},  {5, 9606, 146, false, false},
      {5, 9607, 153, true, true},    {5, 9613, 150, false, true}, {11, 9606, 200, false, false},
      {11, 100, 89, false, true},    {11, 100, 90, true, true},   {13, 5, 87, false, false},
      {12, 9601, 200, false, false}, {15, 7, 90, true, true},
  };
  for (const Case& c : cases) {
    F().FBattleType = c.type;
    F().FBattleMap = c.map;
    EXPECT_EQ(F().InSafeZone(c.major), c.safe) << int(c.type) << " " << c.map << " " << c.major;
    EXPECT_EQ(F().InBufferZone(c.major), c.buffer) << int(c.type) << " " << c.map << " " << c.major;
  }
}

TEST_F(BattleRangeTest, ZoneFilterAndNotices) {
  F().FBattleType = 5;
  F().FBattleMap = 100;
  F().FGridSize = 200;
  Human& own = OwnUnit();
  own.Side = 2;
  own.HoldsTally = 1;
  own.CellMajor = 80;
  // A side-2 player with the tally loses the mark of a buffer cell.
  F().Cell(88, 5).MoveMark = 1;
  F().FilterZoneMoveMark(88, 5);
  EXPECT_EQ(F().Cell(88, 5).MoveMark, 0);
  EXPECT_EQ(F().FZoneNoticeArmed, 1);
  F().FActiveCommand = 1;
  F().ZoneMoveNotice(88, 5);
  EXPECT_EQ(F().FZoneNoticeArmed, 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], "持有虎符者无法进入缓冲区域");
  // Leaving the safe zone warns.
  own.CellMajor = 95;
  F().Cell(80, 5).MoveMark = 1;
  F().ZoneMoveNotice(80, 5);
  EXPECT_EQ(Shown().back(), "你已离开安全区域,将不再受到保护");
  // An area attack into the safe zone, once per removed highlight.
  F().FActiveCommand = 3;
  F().FAttackNoticeArmed = 1;
  F().ZoneAttackNotice(95);
  F().ZoneAttackNotice(95);
  EXPECT_EQ(Shown().back(), "安全区域范围攻击无效");
  EXPECT_EQ(Shown().size(), 3u);
  // Type 15 removes no highlights.
  F().FBattleType = 15;
  F().Cell(88, 6).MoveMark = 1;
  F().FilterZoneMoveMark(88, 6);
  EXPECT_EQ(F().Cell(88, 6).MoveMark, 1);
}

}  // namespace
