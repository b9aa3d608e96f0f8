// Running battle commands: the refusals in their order with their texts,
// the commands that act at once, the ammunition, the light-foot reach, the
// command table for battle types, maps and equipped arts, the layout files,
// and the tick with its counters, speech and repetition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/shell/game_set.h"
#include "battle/battle_class_table.h"
#include "battle/battle_rules_answers.h"
#include "battle/battle_rules_fixture.h"
#include "features/growth/wugon_form.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "scene/events/pelk_event_class.h"
#include "gui/qel_menu_handler.h"
#include "windows/hud/control_form.h"
#include "windows/hud/info_form.h"
#include "windows/items/item_form.h"
#include "windows/hud/sys_form.h"
#include "world/world_services.h"

namespace {

using battletest::BattleRulesFixture;

// The first class whose records give the role kind (0 none, 1 attack,
// 2 defence, 3..5 hidden weapon, 6 medical).
uint8_t ClassOfKind(int kind) {
  for (int c = 0; c < kBattleClassCount; ++c)
    if (BattleClassOf(static_cast<uint8_t>(c)).RoleKind == kind) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no class of kind " << kind;
  return 0;
}

class BattleCommandTest : public BattleRulesFixture {
 protected:
  // Runs a command as a button press does.
  void Run(int command) {
    F().FCurrentCommand.MenuLevel = 1;
    F().FSelectedCommand = static_cast<uint8_t>(command);
    F().RunCommand(true);
  }
  bool Check(int command) {
    F().FActiveCommand = static_cast<uint8_t>(command);
    return F().CanUseCommand();
  }
  std::string LastShown() { return Shown().empty() ? std::string() : Shown().back(); }
};

TEST_F(BattleCommandTest, RefusalsInTheirOrder) {
  struct Case {
    const char* name;
    int command;
    void (*prepare)(TZarn_Fight&, Tqel_Role&);
    const char* text;  // empty: refused silently
  } cases[] = {
      {"watching", 1, [](TZarn_Fight& f, Tqel_Role&) { f.FJoinMode = 6; }, "观战中无法使用"},
      {"doll", 5, [](TZarn_Fight& f, Tqel_Role&) { f.FDollEffect = 58603; },
       "绝学泥偶效用仍在,不得使用此指令"},
      {"decided", 2,
       [](TZarn_Fight& f, Tqel_Role&) {
         f.FTargetRule = 1;
         f.FResultCode = 3;
         f.FSide1Units[0].Life = 1;
       },
       "胜败已定,无法使用此功能"},
      {"role kind", 3,
       [](TZarn_Fight& f, Tqel_Role&) {
         f.FBattleType = 11;
         f.FSide1Units[0].TransformIndex = ClassOfKind(4);  // a hidden-weapon class
       },
       "只有攻击型,防御型角色可以使用"},
      {"safe zone", 2,
       [](TZarn_Fight& f, Tqel_Role&) {
         f.FBattleType = 5;
         f.FSide1Units[0].CellMajor = 95;
       },
       "安全区域中无法攻击"},
      {"poison", 5,
       [](TZarn_Fight& f, Tqel_Role& r) {
         r.FJing = 19;
         r.FEquippedKongfu[8] = 1008;
         f.UpdateCommandTable();
       },
       "精或神不足,无法使用"},
      {"bleeding", 9, [](TZarn_Fight& f, Tqel_Role&) { f.FSide1Units[0].Status[8] = 3; },
       "流血状态无法使用"},
      {"no art", 3, [](TZarn_Fight&, Tqel_Role&) {}, "尚未勾选武功或手上武器不符"},
      {"no art in a sect contest", 18, [](TZarn_Fight& f, Tqel_Role&) { f.FBattleType = 10; },
       "尚未学会或未勾选轻功,门派比武须用限用武功"},
      {"no inner power", 19,
       [](TZarn_Fight& f, Tqel_Role& r) {
         r.FInnerPower = 0;
         r.FEquippedKongfu[6] = 1006;
         f.UpdateCommandTable();
       },
       nullptr},
      {"paralysed move", 1, [](TZarn_Fight& f, Tqel_Role&) { f.FSide1Units[0].Status[3] = 1; },
       "麻痹状态下无法使用"},
      {"coma", 2, [](TZarn_Fight& f, Tqel_Role&) { f.FSide1Units[0].Status[9] = 1; },
       "昏迷状态下无法使用"},
      {"injured rest", 9, [](TZarn_Fight& f, Tqel_Role&) { f.FSide1Units[0].Status[2] = 1; },
       "内伤状态无法使用"},
      {"sealed rest", 9,
       [](TZarn_Fight& f, Tqel_Role&) {
         f.FSide1Units[0].Status[2] = 1;
         f.FSide1Units[0].Status[6] = 1;
       },
       "封穴状态下无法使用"},
      {"fracture", 2, [](TZarn_Fight& f, Tqel_Role&) { f.FSide1Units[0].Status[23] = 151; },
       "骨折状态无法使用"},
      {"no mercenary", 21, [](TZarn_Fight&, Tqel_Role&) {}, "你没有携带佣兵"},
      {"effect running", 31, [](TZarn_Fight& f, Tqel_Role&) { f.FEffectRunning[2] = 1; },
       "功效尚未结束无法使用"},
      {"auto in a zone battle", 11, [](TZarn_Fight& f, Tqel_Role&) { f.FBattleType = 13; },
       "无法于此战役中使用自动功能"},
      {"buff", 26, [](TZarn_Fight&, Tqel_Role&) {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.prepare(F(), *role);
    EXPECT_FALSE(Check(c.command));
    if (c.text == nullptr) {
      EXPECT_EQ(LastShown(), "内力不足,无法使用");
    } else {
      EXPECT_EQ(LastShown(), c.text);
      EXPECT_EQ(Shown().size(), c.text[0] ? 1u : 0u);
    }
  }
}

// In the zone battles the role kind of the unit's class decides which of
// the martial art, the hidden weapon and the medicine it may use.
TEST_F(BattleCommandTest, ZoneBattleClassesLimitTheArtCommands) {
  const char* const attackOnly = "只有攻击型,防御型角色可以使用";
  const char* const hiddenOnly = "只有暗器型角色可以使用";
  const char* const medicalOnly = "只有医疗型角色可以使用";
  struct Case {
    uint8_t type;
    int kind;
    int command;
    const char* text;  // nullptr: allowed
  } cases[] = {
      {11, 1, 3, nullptr},    {11, 2, 3, nullptr},     {11, 3, 3, attackOnly},
      {13, 5, 3, attackOnly}, {11, 6, 3, attackOnly},  {11, 1, 4, hiddenOnly},
      {13, 2, 4, hiddenOnly}, {11, 6, 4, hiddenOnly},  {11, 3, 4, nullptr},
      {13, 5, 4, nullptr},    {11, 1, 6, medicalOnly}, {11, 5, 6, medicalOnly},
      {11, 6, 6, nullptr},    {13, 6, 6, nullptr},     {11, 0, 3, nullptr},
      {11, 0, 4, nullptr},    {11, 0, 6, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " kind " + std::to_string(c.kind) + " command " +
                 std::to_string(c.command));
    notices.Lines.clear();
    F().FBattleType = c.type;
    OwnUnit().TransformIndex = ClassOfKind(c.kind);
    OwnUnit().InnerPower = 100;
    EXPECT_EQ(Check(c.command), c.text == nullptr);
    EXPECT_EQ(LastShown(), c.text ? c.text : "");
  }
}

// The puzzle battle (type 14 on map 211400) takes only the move, the system
// window and the buttons past 21 but the ultimate art; the others are
// refused without a word.
TEST_F(BattleCommandTest, ThePuzzleBattleTakesFewCommands) {
  F().FBattleType = 14;
  for (const int32_t map : {211400, 211200}) {
    F().FBattleMap = map;
    for (int k = 1; k <= 27; ++k) {
      if (k == 26) continue;  // the buff button is refused everywhere
      notices.Lines.clear();
      const bool refused =
          map == 211400 && ((k >= 2 && k <= 13) || (k >= 15 && k <= 21) || k == 27);
      if (refused) {
        EXPECT_FALSE(Check(k)) << map << " command " << k;
        EXPECT_TRUE(Shown().empty()) << map << " command " << k;
      } else if (k == 1 || k == 14 || (k >= 22 && k <= 25)) {
        EXPECT_TRUE(Check(k)) << map << " command " << k;
      }
    }
  }
}

TEST_F(BattleCommandTest, AllowedCommandsAndSilentStatus) {
  EXPECT_TRUE(Check(1));
  EXPECT_TRUE(Check(7));
  // The status refusal is kept quiet while qi gathers by itself.
  OwnUnit().Status[3] = 1;
  F().FAutoQiGathering = 1;
  EXPECT_FALSE(Check(2));
  EXPECT_TRUE(Shown().empty());
  // A gun in the own unit's hand needs no art on the special attack or the
  // sealing button, whoever the unit is.
  OwnUnit().Status[3] = 0;
  Wield(14904);
  OwnUnit().ID = kOwnId + 1;
  EXPECT_TRUE(Check(3));
  EXPECT_TRUE(Check(19));
  EXPECT_FALSE(Check(4)) << "the hidden weapons still need theirs";
  EXPECT_EQ(LastShown(), "尚未勾选暗器武功");
  OwnUnit().ID = kOwnId;
  Wield(0);
  // Type 19 allows everything at once, but runs nothing of 12..33.
  F().FBattleType = 19;
  EXPECT_TRUE(Check(27));
  Run(27);
  EXPECT_EQ(F().FActiveCommand, 27) << "left as it was: nothing ran";
}

TEST_F(BattleCommandTest, RestAtOneFifthOfJingAndShen) {
  role->FJingMax = 100;
  role->FJing = 20;
  Run(9);
  EXPECT_EQ(OwnUnit().OrderKind, 9);
  EXPECT_EQ(OwnUnit().Gauge, 0);
  EXPECT_TRUE(Shown().empty());
  role->FJing = 19;
  OwnUnit().OrderKind = 0;
  OwnUnit().ActionGranted = 1;
  Run(9);
  EXPECT_EQ(OwnUnit().OrderKind, 0);
  EXPECT_EQ(LastShown(), "精或神不足无法休息");
}

TEST_F(BattleCommandTest, DefendDodgeAutoActAtOnce) {
  OwnUnit().Gauge = 35;
  Run(7);
  EXPECT_EQ(OwnUnit().OrderKind, 7);
  EXPECT_EQ(OwnUnit().Gauge, 0);
  EXPECT_EQ(F().FActiveCommand, 0);
  OwnUnit().ActionGranted = 1;
  Run(11);
  EXPECT_EQ(F().FAutoMode, 1);
  EXPECT_EQ(LastShown(), "自动功能开启");
  // Without the grant nothing runs (the program's registration lets the
  // rules see this battle).
  InstallBattleRulesAnswers();
  OwnUnit().ActionGranted = 0;
  role->FInBattle = 1;
  OwnUnit().OrderKind = 0;
  Run(7);
  EXPECT_EQ(OwnUnit().OrderKind, 0);
}

TEST_F(BattleCommandTest, TheWindowButtonsOpenTheirWindowsAtTheMouse) {
  // The four window commands run without the server's grant.
  InstallBattleRulesAnswers();
  role->FInBattle = 1;
  OwnUnit().ActionGranted = 0;
  Tqel_ItemForm items;
  Tqel_WugonForm arts;
  Tqel_SysForm sys;
  Tqel_InfoForm info;
  qel_ItemForm1 = &items;
  qel_SysForm1 = &sys;
  qel_InfoForm1 = &info;
  struct Case {
    int command;
    Tqel_GrBasic* window;
    int32_t mouseX, mouseY;
  } cases[] = {{12, &items, 60, 40}, {13, &arts, 700, 100}, {14, &sys, 10, 590}, {15, &info, 0, 0}};
  for (const Case& c : cases) {
    c.window->SetVisible(false);
    F().FMouseX = c.mouseX;
    F().FMouseY = c.mouseY;
    Run(c.command);
    EXPECT_TRUE(c.window->Visible) << c.command;
    // The corner goes to the mouse, the window kept whole on the screen.
    EXPECT_EQ(c.window->Left, std::min(c.mouseX, 800 - c.window->Width)) << c.command;
    EXPECT_EQ(c.window->Top, std::min(c.mouseY, 600 - c.window->Height)) << c.command;
    EXPECT_LE(c.window->Left + c.window->Width, 800) << c.command;
    EXPECT_LE(c.window->Top + c.window->Height, 600) << c.command;
    if (c.command == 12) {
      EXPECT_EQ(F().FCurrentCommand.RepeatHeld, 1) << "the equipment holds the repetition back";
    }
  }
  qel_ItemForm1 = nullptr;
  qel_SysForm1 = nullptr;
  qel_InfoForm1 = nullptr;
}

TEST_F(BattleCommandTest, AHeldMercenaryIsReleasedByALaterPreset) {
  role->FMercenaryIndex = 1;
  F().FCommands[21].ArtCount = 10;
  Human& merc = F().FSide2Units[0];
  merc.Active = 1;
  merc.OwnerID = OwnUnit().ID;
  F().FSide2Count = 1;
  auto choose = [&](int entry) {
    F().FActiveCommand = 21;
    F().FCurrentCommand.Highlighted[2] = static_cast<uint8_t>(entry);
    F().ChooseSubEntry();
  };
  choose(9);
  EXPECT_EQ(merc.AIOff, 1);
  EXPECT_EQ(F().FNpcCtrl.Hold, 1);
  EXPECT_EQ(F().FNpcCtrl.HeldUnit, 0);
  choose(3);
  EXPECT_EQ(merc.AIPreset, 2);
  EXPECT_EQ(merc.AIOff, 0) << "the AI runs again under its new preset";
  EXPECT_EQ(F().FNpcCtrl.Hold, 0);
}

TEST_F(BattleCommandTest, FleeFromStartCellsOnly) {
  // The square field has start cells on major 0 only (for side 1).
  OwnUnit().CellMajor = 5;
  Run(10);
  EXPECT_EQ(LastShown(), "此处非逃离点");
  EXPECT_EQ(OwnUnit().OrderKind, 0);
  notices.Lines.clear();
  OwnUnit().CellMajor = 0;
  OwnUnit().ActionGranted = 1;
  Run(10);
  EXPECT_TRUE(Shown().empty());
  // The escape charm lets him flee from anywhere, but only in the worn slot
  // its record names.
  OwnUnit().CellMajor = 5;
  Item(26029, 20).WornSlot = 8;
  role->FWorn[3].ItemCode = 26029;
  OwnUnit().ActionGranted = 1;
  Run(10);
  EXPECT_EQ(LastShown(), "此处非逃离点");
  notices.Lines.clear();
  role->FWorn[3].ItemCode = 0;
  role->FWorn[8].ItemCode = 26029;
  OwnUnit().ActionGranted = 1;
  Run(10);
  EXPECT_TRUE(Shown().empty());
  role->FWorn[8].ItemCode = 0;
  // A light-foot art of level 20 flees from anywhere.
  OwnUnit().ActionGranted = 1;
  Equip(7, 1007, 20);
  Run(10);
  EXPECT_TRUE(Shown().empty());
  // The escort robber may not flee.
  F().FFleeBarred = 1;
  role->FBag5[3].ItemCode = 51323;
  OwnUnit().ActionGranted = 1;
  Run(10);
  EXPECT_EQ(LastShown(), "你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!");
  EXPECT_EQ(F().FActiveCommand, 10);
}

TEST_F(BattleCommandTest, AmmunitionFromTheFirstBag) {
  Item(16003, 19).ReqValue = 0;
  Item(16016, 19).ReqValue = 0;
  uint16_t item = 0, value = 0;
  uint8_t grade = 0, count = 0;
  EXPECT_EQ(F().FindAmmo(1200, item, value, grade, count), 2);
  role->Bag(1)[4] = BagEntry{16003, 7, 9, 0, 0, 0};
  EXPECT_EQ(F().FindAmmo(1200, item, value, grade, count), 0);
  EXPECT_EQ(item, 16003);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(F().FindAmmo(2509, item, value, grade, count), 2) << "2509 needs its own dart";
  role->Bag(1)[8] = BagEntry{16016, 3, 4, 0, 0, 0};
  EXPECT_EQ(F().FindAmmo(2509, item, value, grade, count), 0);
  EXPECT_EQ(item, 16016);
  EXPECT_EQ(F().FindAmmo(3941, item, value, grade, count), 1) << "no special weapon";
  // The command without a dart: the notice, nothing armed.
  Equip(14, 2509, 30);
  role->Bag(1)[8] = BagEntry{};
  role->CompactBags();
  F().UpdateCommandTable();
  Run(4);
  EXPECT_EQ(LastShown(), "暗器数量不足");
  EXPECT_EQ(F().FActiveCommand, 0);
}

TEST_F(BattleCommandTest, LightFootReachByLevelAndSlowing) {
  struct Case {
    uint16_t art, level;
    bool slowed;
    uint8_t reach;
  } cases[] = {{1007, 30, false, 1},  {1007, 31, false, 2}, {1007, 61, false, 3},
               {1007, 601, false, 0}, {1007, 61, true, 1},  {9999, 26, false, 2},
               {9999, 76, false, 4},  {9999, 76, true, 2},  {1007, 0, false, 0}};
  // The stage answers whether the own character wears the slowing item.
  struct SlowingStage : TStageValueService {
    bool slowed = false;
    bool EffectItemSlowed() const override { return slowed; }
  } stage;
  TStageValueService* saved = qel_StageValueService;
  qel_StageValueService = &stage;
  for (const Case& c : cases) {
    role->FKongfu = {};
    Equip(7, c.art, c.level);
    stage.slowed = c.slowed;
    F().ComputeQinggongRange();
    EXPECT_EQ(OwnUnit().QinggongRange, c.reach) << c.art << " " << c.level << " " << c.slowed;
  }
  qel_StageValueService = saved;
}

TEST_F(BattleCommandTest, ArmingAnArtBuildsItsField) {
  Equip(9, 1009, 40);  // healing
  F().UpdateCommandTable();
  Run(6);
  EXPECT_EQ(F().FActiveCommand, 6);
  // 1009 belongs to no grade group of the art table: it always plays grade 1.
  EXPECT_EQ(OwnUnit().ActionCode, 1009 * 100 + 1);
  EXPECT_EQ(OwnUnit().ArtLevel, 40);
  EXPECT_EQ(OwnUnit().AttackRange, 6);
  EXPECT_LT(F().Cell(5, 7).AttackSteps, 99);
  F().CancelCommand();
  EXPECT_EQ(F().FActiveCommand, 0);
  EXPECT_EQ(F().FPromptCommand, 1);
}

TEST_F(BattleCommandTest, InnerPowerModes) {
  Equip(5, 1005, 50);
  F().UpdateCommandTable();
  ASSERT_EQ(F().FCommands[17].ArtCount, 7);
  Run(17);
  EXPECT_EQ(F().FCurrentCommand.MenuLevel, 2) << "the list opens";
  OwnUnit().Status[6] = 1;  // sealed points
  F().FCurrentCommand.Highlighted[2] = 3;
  F().ChooseSubEntry();
  EXPECT_EQ(LastShown(), "封穴状态下无法使用");
  F().FCurrentCommand.Highlighted[2] = 2;
  F().ChooseSubEntry();
  EXPECT_EQ(OwnUnit().ActionCode / 100, 1005);
  role->FInnerPowerMax = 200;
  F().FCurrentCommand.Highlighted[2] = 4;
  F().ChooseSubEntry();
  EXPECT_EQ(LastShown(), "最大内力须大于250");
  EXPECT_TRUE(TZarn_Fight::IsModeAllowed(7, 0x7F));
  EXPECT_FALSE(TZarn_Fight::IsModeAllowed(8, 0x7F));
  EXPECT_FALSE(TZarn_Fight::IsModeAllowed(0, 0xFF));
}

// --- the command table

TEST_F(BattleCommandTest, EnabledButtonsByBattleTypeAndMap) {
  struct Case {
    uint8_t type;
    int32_t battleMap;
    uint16_t scene;
    std::vector<int> off, on;
  } cases[] = {
      {0, 0, 0, {8, 11, 21, 22, 26, 27, 28, 34}, {1, 2, 3, 7, 9, 10}},
      {11, 0, 0, {5, 7, 10, 13, 15, 21, 27}, {1, 2, 3, 4, 6, 9, 14}},
      {13, 9602, 0, {10, 5}, {4, 6}},
      {13, 9700, 0, {4, 6, 28}, {10, 9}},
      {15, 0, 0, {5, 9, 27}, {1, 2, 3, 4, 10}},
      {12, 0, 2807, {4, 5, 6, 9, 10}, {1, 2, 3}},
      {10, 0, 1710, {4}, {3}},
      {26, 0, 0, {}, {34}},
      {0, 0, 1750, {}, {28, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    F().FBattleType = c.type;
    F().FBattleMap = c.battleMap;
    scene.Map = c.scene;
    F().InitCommandTable();
    for (int b : c.off) EXPECT_EQ(F().FCommands[b].Enabled, 0) << "button " << b;
    for (int b : c.on) EXPECT_EQ(F().FCommands[b].Enabled, 1) << "button " << b;
  }
  F().FBattleType = 15;
  F().InitCommandTable();
  EXPECT_EQ(plat::GbkToUtf8(F().FCommands[3].Caption.Text()), "放置炸弹(S)");
  F().FCommandPanelMode = 2;
  F().SetPeaceCaption();
  EXPECT_EQ(plat::GbkToUtf8(F().FCommands[34].Caption.Text()), "全体(L)");
}

TEST_F(BattleCommandTest, ArtListsFromTheEquippedArts) {
  Item(12001, 1);  // class 11
  Wield(12001);
  Equip(0, 1000, 10);   // by class 11: listed
  Equip(1, 1100, 10);   // by class 14: not
  Equip(2, 5501, 200);  // an ultimate art of class 12: not with class 11
  Equip(3, 5507, 200);  // an ultimate art of class 11: button 27
  Equip(8, 1008, 5);
  Equip(9, 1008, 5);  // the same art under two kinds
  Equip(14, 1014, 5);
  Equip(4, 1000, 10);  // twice for button 3: once
  F().UpdateCommandTable();
  const auto& c = F().FCommands;
  ASSERT_EQ(c[3].ArtCount, 1);
  EXPECT_EQ(c[3].Arts[1].ArtId, 1000);
  EXPECT_EQ(c[3].Arts[1].Level, 10);
  ASSERT_EQ(c[27].ArtCount, 1);
  EXPECT_EQ(c[27].Arts[1].ArtId, 5507);
  EXPECT_EQ(c[5].ArtCount, 1);
  EXPECT_EQ(c[6].ArtCount, 1);
  EXPECT_EQ(c[4].ArtCount, 1);
  EXPECT_EQ(c[21].ArtCount, 10);
  EXPECT_EQ(F().FTableChanged, 1);
  // A sect contest bars the arts of other families: a member of sect 12
  // keeps family 12 and loses family 15.
  F().FBattleType = 10;
  role->SetFactionId(12);
  Equip(10, 1501, 5);
  Equip(8, 1201, 5);
  F().UpdateCommandTable();
  EXPECT_EQ(c[16].ArtCount, 0);
  EXPECT_EQ(c[5].ArtCount, 1);
  role->SetFactionId(0);
}

TEST_F(BattleCommandTest, TheUltimateArtIsRefusedWithoutItsInnerPowerOrAura) {
  // Art 5507 at level 200 costs 250 inner power and 6000 killing aura.
  Item(12001, 1);
  Wield(12001);
  Equip(3, 5507, 200);
  F().UpdateCommandTable();
  ASSERT_EQ(F().FCommands[27].ArtCount, 1);
  InstallBattleRulesAnswers();
  role->FInBattle = 1;
  struct Case {
    int32_t inner, aura;
    const char* text;  // empty: allowed
  } cases[] = {
      {249, 6000, "内力不足"},
      {250, 5999, "杀气不足"},
      {0, 0, "杀气不足"},  // both short: the later check's text
      {250, 6000, ""},
  };
  for (const Case& c : cases) {
    notices.Lines.clear();
    OwnUnit().InnerPower = c.inner;
    role->FKillingAura = c.aura;
    const bool allowed = Check(27);
    EXPECT_EQ(allowed, c.text[0] == '\0') << c.inner << " " << c.aura;
    EXPECT_EQ(LastShown(), c.text) << c.inner << " " << c.aura;
  }
}

TEST_F(BattleCommandTest, UnusedAmmunitionGoesBackOnceIntoTheSavedPagesOnKillCountMaps) {
  Tqel_GameSet set;
  set.FShortcutPage = 1;
  Item(16003, 19);
  auto arm = [this] {
    Human& own = OwnUnit();
    own.Gauge = 35;
    own.AmmoClass = 18;
    own.AmmoItem = 16003;
    own.AmmoValue = 7;
    own.AmmoGrade = 9;
    own.AmmoCount = 3;
  };
  scene.Map = 1750;
  arm();
  F().ReturnUnusedAmmo();
  EXPECT_EQ(set.FSavedShortcuts[0][0].ItemCode, 16003);
  EXPECT_EQ(set.FSavedShortcuts[0][0].Value, 7);
  EXPECT_EQ(set.FSavedShortcuts[0][0].Grade, 9);
  EXPECT_EQ(set.FSavedShortcuts[0][1].ItemCode, 0) << "once, whatever the count";
  EXPECT_EQ(role->CountItemEntries(16003), 0);
  EXPECT_EQ(OwnUnit().AmmoItem, 0);
  // Elsewhere the count goes back into the bag.
  scene.Map = 3300;
  arm();
  F().ReturnUnusedAmmo();
  EXPECT_EQ(role->CountItemEntries(16003), 3);
  EXPECT_EQ(set.FSavedShortcuts[0][1].ItemCode, 0);
}

TEST_F(BattleCommandTest, LayoutSources) {
  const std::filesystem::path base = share.path();
  std::filesystem::create_directories(base / "FightDat");
  auto write = [](const std::filesystem::path& p, std::vector<std::pair<int32_t, int32_t>> recs) {
    std::ofstream out(p, std::ios::binary);
    for (auto [x, y] : recs)
      for (int32_t v : {x, y})
        for (int i = 0; i < 4; ++i)
          out.put(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  };
  const std::filesystem::path own = base / "prlfile" / ("Btn" + std::to_string(kOwnId) + ".prl");
  // No own file, no shared file: the defaults, and the own file written.
  write(base / "FightDat" / "BtDefine.dat", {{0, 0}, {600, 40}, {600, 64}});
  F().InitCommandTable();
  EXPECT_EQ(F().FCommands[1].X, 600);
  EXPECT_EQ(F().FCommands[2].Y, 64);
  EXPECT_EQ(F().FCommands[22].X, 30);
  EXPECT_EQ(F().FCommands[25].X, 150);
  EXPECT_EQ(F().FCommands[34].X, 700);
  EXPECT_EQ(F().FCommands[33].X, 50 + 44 * 3);
  // Saved by the writer thread: done once the saves are flushed.
  plat::FlushFileWrites();
  ASSERT_TRUE(std::filesystem::exists(own));
  EXPECT_EQ(std::filesystem::file_size(own), 35u * 8u);
  const auto ownerOf = [&own] {
    std::ifstream in(own, std::ios::binary);
    uint8_t b[4] = {};
    in.read(reinterpret_cast<char*>(b), 4);
    return static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                (static_cast<uint32_t>(b[3]) << 24));
  };
  EXPECT_EQ(ownerOf(), kOwnId);
  // Written before the battle has placed the own unit, it still names the
  // role, so that the next load takes it as the role's own.
  std::filesystem::remove(own);
  const int32_t unitId = OwnUnit().ID;
  OwnUnit().ID = 0;
  F().InitCommandTable();
  OwnUnit().ID = unitId;
  plat::FlushFileWrites();
  EXPECT_EQ(ownerOf(), kOwnId);
  // The own file is read as it stands.
  write(own, {{kOwnId, 0}, {111, 222}});
  F().InitCommandTable();
  EXPECT_EQ(F().FCommands[1].X, 111);
  EXPECT_EQ(F().FCommands[22].X, 30) << "buff buttons all 0: their defaults";
  // Another role's file: only record 0, then all of BtDefine.dat; the file
  // stays as it was.
  write(own, {{kOwnId + 1, 0}, {111, 222}});
  F().InitCommandTable();
  EXPECT_EQ(F().FCommands[1].X, 600);
  EXPECT_EQ(std::filesystem::file_size(own), 16u);
  // A cut BtDefine.dat is an error shown in a box.
  std::vector<std::string> boxes;
  plat::SetMessageBoxLogger([&](const std::string& t) { boxes.push_back(t); });
  std::ofstream(base / "FightDat" / "BtDefine.dat", std::ios::binary | std::ios::app) << "abc";
  F().InitCommandTable();
  plat::SetMessageBoxLogger({});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("BtDefine.dat Error"), std::string::npos);
}

TEST(BattleLayoutRecords, StopsAtAnotherOwnerAndAt36Records) {
  TableStructure t[kBattleCommandSlots];
  std::string bytes(8 * 3, '\0');
  bytes[0] = 5;  // owner 5
  bytes[8] = 9;
  TLayoutRead r = ReadLayoutRecords(bytes, true, 6, t);
  EXPECT_EQ(r.Records, 1);
  EXPECT_FALSE(r.Error);
  r = ReadLayoutRecords(bytes, true, 5, t);
  EXPECT_EQ(r.Records, 3);
  EXPECT_EQ(t[1].X, 9);
  r = ReadLayoutRecords(std::string(8 * 36, '\1'), false, 0, t);
  EXPECT_TRUE(r.Error);
  EXPECT_EQ(r.Records, 35);
  r = ReadLayoutRecords(std::string(13, '\0'), false, 0, t);
  EXPECT_TRUE(r.Error);
  EXPECT_EQ(r.Records, 1);
}

// --- the tick

TEST(BattleFloatBounce, RisesFallsRisesFalls) {
  int32_t y = 100;
  int32_t at[36] = {};
  for (int c = 1; c <= 35; ++c) at[c] = y = FloatBounce(y, c);
  EXPECT_EQ(at[12], 78);
  EXPECT_EQ(at[22], 99);
  EXPECT_EQ(at[30], 90);
  EXPECT_EQ(at[35], 95);
}

TEST_F(BattleCommandTest, TickCountsTheFloatingTextAway) {
  Human& own = OwnUnit();
  own.FloatText1.Assign("Miss");
  own.FloatText1Y = 100;
  own.FloatText1Step = 1;
  own.DamageStep = 1;
  own.LastDamage = 40;
  own.Dead = 1;
  for (int i = 0; i < 34; ++i) F().Tick();
  EXPECT_EQ(own.FloatText1Y, 94);
  EXPECT_FALSE(own.FloatText1.Empty());
  // The 35th step moves it a last time and ends it.
  F().Tick();
  EXPECT_EQ(own.FloatText1Y, 95);
  EXPECT_TRUE(own.FloatText1.Empty());
  EXPECT_EQ(own.FloatText1Step, 0);
  EXPECT_EQ(own.DamageTrail[0], 0) << "a dead unit's trail takes 0";
  EXPECT_EQ(own.DamageStep, 0);
}

TEST_F(BattleCommandTest, SpeechStaysByItsLength) {
  TPelk_EventPack pack;
  TPelk_EventPack* saved = Pelk_Event;
  Pelk_Event = &pack;
  // The control bar steps aside while the story is told.
  Tqel_MenuHandler menu;
  Tqel_MenuHandler* savedMenu = qel_MenuHandler;
  qel_MenuHandler = &menu;
  auto bar = std::make_unique<Tqel_ControlForm>();
  qel_ControlForm = bar.get();
  F().FBattleType = 3;
  // The script starts at its first entry.
  F().FSpeech[0].SpeakerID = 65535;
  F().FSpeech[0].TextID = 77;
  F().FSpeech[1].SpeakerID = 65535;
  F().FSpeech[1].TextID = 78;
  F().RunSpeechScript();
  EXPECT_EQ(F().FSpeechIndex, 0) << "the first speech at once";
  EXPECT_EQ(F().FSpeechDuration, 800) << "no text in the pack";
  EXPECT_EQ(Zarn().FScriptRunning, 1);
  EXPECT_EQ(menu.HideQueue, std::vector<Tqel_GrBasic*>{bar.get()});
  tick_.Step(800);
  F().RunSpeechScript();
  EXPECT_EQ(F().FSpeechStep, 1);
  EXPECT_EQ(F().FSpeechIndex, 0) << "the speech stays its time";
  tick_.Step(1);
  F().RunSpeechScript();
  EXPECT_EQ(F().FSpeechIndex, 1);
  EXPECT_TRUE(menu.ShowQueue.empty());
  Pelk_Event = saved;
  // A script that runs past its 65 entries ends instead of reading on, and
  // the bar comes back.
  F().FTimers[4].FCounter = 200;
  tick_.Step(801);
  F().RunSpeechScript();
  EXPECT_EQ(F().FSpeechIndex, 1);
  EXPECT_EQ(Zarn().FScriptRunning, 0);
  EXPECT_EQ(menu.ShowQueue, std::vector<Tqel_GrBasic*>{bar.get()});
  EXPECT_EQ(menu.HideQueue.size(), 1u);
  qel_ControlForm = nullptr;
  qel_MenuHandler = savedMenu;
}

TEST_F(BattleCommandTest, EndCommandArmsTheRepetitionOnlyWithTheOption) {
  auto set = std::make_unique<Tqel_GameSet>();
  qel_GameSet = set.get();
  Human& own = OwnUnit();
  own.Gauge = 35;
  F().FActiveCommand = 2;
  F().FCurrentCommand.MenuLevel = 1;
  F().EndCommand(false);
  EXPECT_EQ(own.Gauge, 35);
  EXPECT_EQ(F().FActiveCommand, 0);
  F().FActiveCommand = 2;
  F().EndCommand(true);
  EXPECT_EQ(own.Gauge, 0);
  EXPECT_EQ(F().FCurrentCommand.RepeatPending, 0);
  set->Option(74) = 1;
  F().FActiveCommand = 2;
  F().EndCommand(true);
  EXPECT_EQ(F().FCurrentCommand.RepeatPending, 1);
  EXPECT_EQ(F().FCurrentCommand.LastKind, 2);
  // The next full gauge with the menu open repeats it.
  own.Gauge = 35;
  F().FCurrentCommand.Enabled = 1;
  F().Tick();
  EXPECT_EQ(own.ActionCode, TZarn_Fight::DefaultAttackCode(false, 0));
  EXPECT_EQ(own.AttackRange, 2);
  // Continuous action ends with its notice.
  F().FRepeatOn = 1;
  F().CancelRepeat();
  EXPECT_EQ(LastShown(), "取消连续动作");
  qel_GameSet = nullptr;
}

}  // namespace
