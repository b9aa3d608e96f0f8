// Work tools on the cursor and automatic work, on a small game stage with
// fake work spots: a click too far, a start, the mode a tool starts, a
// spell that ends and the next tool re-armed at the same spot, the end of
// the tools, the busy items, the farm's hoes and the compose tools.
#include "world/role/role_work_tools.h"

#include <gtest/gtest.h>

#include "gui/cursor/map_object.h"
#include "world/crafting_service.h"
#include "world/role/role_actions_fixture.h"

namespace {

class FakeWorkSpots : public TWorkSpotService {
 public:
  int32_t FindSpotAt(int32_t, int32_t, uint8_t kind) const override {
    return kind == 4 ? fieldSlot : -1;
  }
  bool SlotOccupied(int32_t slot) const override { return slot == fieldSlot && fieldSown; }
  bool StartOwnWork(int32_t x, int32_t y, uint8_t grade, uint16_t value, int32_t code) override {
    ++starts;
    lastX = x, lastY = y, lastGrade = grade, lastValue = value, lastCode = code;
    return accept;
  }
  int8_t CursorSpotKind() const override { return spotKind; }
  uint32_t CursorSpotValue() const override { return spotValue; }
  void SetCursorSpotKind(int8_t kind) override { spotKind = kind; }
  void SetToolShown(bool shown) override { toolShown = shown; }
  bool OwnRoleAtSea() const override { return atSea; }

  int32_t fieldSlot = -1;
  bool fieldSown = false;
  bool accept = true;
  int8_t spotKind = 2;
  uint32_t spotValue = 4242;
  bool toolShown = false;
  bool atSea = false;
  int starts = 0;
  int32_t lastX = 0, lastY = 0, lastCode = 0;
  uint16_t lastValue = 0;
  uint8_t lastGrade = 0;
};

class FakeAdvancedSkills : public TRoleSkillService {
 public:
  uint8_t WorkState() const override { return state; }
  void SetState(uint8_t s) override { state = s; }
  uint8_t state = 0;
};

class FakeRecipes : public TCraftingService {
 public:
  void OpenPickerForTool(uint16_t tool) override { picker = tool; }
  void OpenForTool(uint16_t listCode) override { range = listCode; }
  int32_t picker = 0, range = 0;
};

class WorkObject : public Tqel_MapObject {
 public:
  explicit WorkObject(TMapObjectClass c) : Tqel_MapObject(c) {}
};

constexpr uint16_t kAxe = 45001;      // mode 2
constexpr uint16_t kHoe = 45014;      // mode 1, a first-stage hoe
constexpr uint16_t kBusy = 55001;     // marked busy, not armed
constexpr uint16_t kCooking = 45013;  // a compose tool

class RoleWorkTools : public roleactions::RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    for (uint16_t code : {kAxe, uint16_t(45002), kHoe, uint16_t(45408), kCooking, uint16_t(45009)})
      Item(code, 35, 1, "tool");
    Item(kBusy, 45, 1, "busy");
    Own().SetX(100);
    Own().SetY(100);
    menu.MouseX = 140;
    menu.MouseY = 120;
  }
  void TearDown() override {
    menu.Hovered = nullptr;
    RoleActionWorld::TearDown();
  }
  // Arms a held tool as the item use does: its entry marked, then the
  // cursor.
  void Arm(uint16_t code, uint16_t value = 1, uint8_t grade = 1) {
    const int bag = Tqel_Role::BagOfItem(code);
    const uint8_t state = IsBusyWorkItem(code) ? kStateUsePending : kStateToolArmed;
    for (int i = 0; i < role.FBagLength[bag]; ++i) {
      BagEntry& e = role.Bag(bag)[i];
      if (e.ItemCode == code && e.Value == value && e.Grade == grade && EntryState(e) == 0) {
        e.State = state;
        break;
      }
    }
    role.ArmToolCursor(code, value, grade);
  }
  // A click with the cursor over a usable spot.
  void ClickOverSpot() {
    cursor.SetKind(21);
    cursor.ClickAction();
  }

  FakeWorkSpots spots;
  ServiceSlot<TWorkSpotService> spotSlot{qel_WorkSpotService, &spots};
  FakeAdvancedSkills skills;
  ServiceSlot<TRoleSkillService> skillSlot{qel_RoleSkillService, &skills};
  FakeRecipes recipes;
  ServiceSlot<TCraftingService> recipeSlot{qel_CraftingService, &recipes};
};

TEST(RoleWorkToolTables, KindsModesKeptToolsAndRecipeRanges) {
  struct Row {
    int32_t code;
    uint8_t kind, mode;
    bool kept;
    int32_t range;
  };
  const Row rows[] = {
      {45010, 1, 4, true, 0},       {45011, 2, 0, false, 0},     {45012, 2, 0, false, 41037},
      {45009, 3, 0, false, 41011},  {45006, 4, 0, false, 0},     {45008, 5, 0, false, 0},
      {45007, 6, 3, true, 0},       {45013, 7, 0, false, 41001}, {45025, 7, 0, false, 41001},
      {45014, 9, 1, true, 0},       {45015, 9, 0, false, 0},     {45036, 9, 1, true, 0},
      {45001, 10, 2, true, 0},      {45033, 10, 2, true, 0},     {45003, 11, 0, false, 41010},
      {45019, 11, 0, false, 41010}, {45403, 201, 4, true, 0},    {45421, 206, 3, true, 0},
      {45428, 209, 1, true, 0},     {45405, 210, 2, true, 0},    {45214, 0, 1, true, 0},
      {45005, 0, 0, false, 0},      {45016, 0, 0, false, 0},     {40001, 0, 0, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(ToolKindOfCode(r.code), r.kind);
    EXPECT_EQ(AutoWorkModeOfTool(r.code), r.mode);
    EXPECT_EQ(IsKeptSecondTool(r.code), r.kept);
    EXPECT_EQ(ComposeRecipeRange(r.code), r.range);
  }
  for (int32_t busy : {16121, 16125, 44211, 44231, 55001, 55048, 59601, 59696})
    EXPECT_TRUE(IsBusyWorkItem(busy)) << busy;
  for (int32_t idle : {16120, 44206, 44230, 55004, 55027, 59631, 59664, 59697, 45001})
    EXPECT_FALSE(IsBusyWorkItem(idle)) << idle;
}

TEST_F(RoleWorkTools, SetToolKindKeepsTheCodeOnlyForATool) {
  role.SetToolKind(45023);
  EXPECT_EQ(role.FToolKind, 1);
  EXPECT_EQ(role.FWorkToolCode, 45023);
  role.SetToolKind(31001);
  EXPECT_EQ(role.FToolKind, 0);
  EXPECT_EQ(role.FWorkToolCode, 0);
}

TEST_F(RoleWorkTools, AClickNotOverASpotReleasesTheToolAndSendsNothing) {
  Add(kAxe);
  Arm(kAxe);
  EXPECT_EQ(cursor.Kind, 20);
  EXPECT_TRUE(spots.toolShown);
  EXPECT_EQ(role.FToolKind, 10);
  cursor.ClickAction();
  EXPECT_EQ(BagState(kAxe, 1, 1), kStateIdle);
  EXPECT_EQ(role.FWorkState, 0);
  EXPECT_EQ(spots.starts, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleWorkTools, TooFarFromTheSpotShowsWhyAndReleasesTheTool) {
  Add(kAxe);
  Arm(kAxe);
  menu.MouseX = 400;
  ClickOverSpot();
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("距离太远，无法工作")});
  EXPECT_EQ(BagState(kAxe, 1, 1), kStateIdle);
  EXPECT_EQ(spots.starts, 0);
  // On a boat at sea the spot needs no walk.
  notices.lines.clear();
  spots.atSea = true;
  Arm(kAxe);
  ClickOverSpot();
  EXPECT_EQ(spots.starts, 1);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("自动做技能启动")});
}

TEST_F(RoleWorkTools, AStartStoresTheSpotTheModeAndTheResumeCopy) {
  Add(kAxe, 7, 90);
  Arm(kAxe, 7, 90);
  view.FViewX = 1000;
  view.FViewY = 2000;
  Own().SetX(1140);
  Own().SetY(2100);
  ClickOverSpot();
  EXPECT_EQ(spots.starts, 1);
  EXPECT_EQ(spots.lastX, 1140);
  EXPECT_EQ(spots.lastY, 2120);
  EXPECT_EQ(spots.lastCode, kAxe);
  EXPECT_EQ(spots.lastValue, 7);
  EXPECT_EQ(spots.lastGrade, 90);
  EXPECT_EQ(role.FWorkState, kWorkStateWorking);
  EXPECT_EQ(cursor.Kind, 22);
  EXPECT_EQ(role.FWorkMode, 2);
  EXPECT_EQ(role.FWorkSpotX, 1140);
  EXPECT_EQ(role.FWorkSpotY, 2120);
  EXPECT_EQ(role.FWorkSpotKind, 2);
  EXPECT_EQ(role.FWorkValue, 4242u);
  EXPECT_EQ(role.FAutoMode, 2);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("自动做技能启动")});
  const TResumeActivity& r = stage->ResumeActivity;
  EXPECT_EQ(r.RoleWork.WorkMode, 2);
  EXPECT_EQ(r.RoleWork.WorkSpotX, 1140);
  EXPECT_EQ(r.RoleWork.WorkSpotY, 2120);
  EXPECT_EQ(r.RoleWork.WorkSpotKind, 2);
  EXPECT_EQ(r.RoleWork.WorkValue, 4242u);
  EXPECT_EQ(r.RoleWork.AutoMode, 2);
  EXPECT_EQ(r.WorkItem, kAxe);
  // Working already: a second click starts nothing.
  cursor.SetKind(21);
  role.OnToolCursorClick();
  EXPECT_EQ(spots.starts, 1);
}

TEST_F(RoleWorkTools, ARefusedStartReleasesTheTool) {
  Add(kAxe);
  Arm(kAxe);
  spots.accept = false;
  ClickOverSpot();
  EXPECT_EQ(spots.starts, 1);
  EXPECT_EQ(BagState(kAxe, 1, 1), kStateIdle);
  EXPECT_EQ(role.FWorkState, 0);
  EXPECT_EQ(role.FWorkMode, 0);
  EXPECT_TRUE(notices.lines.empty());
}

TEST_F(RoleWorkTools, ABusyItemThatStartsIsKeptAsToolAAndSetsNoMode) {
  Add(kBusy);
  Arm(kBusy);
  ClickOverSpot();
  EXPECT_EQ(spots.starts, 1);
  EXPECT_EQ(role.FWorkToolA, static_cast<int16_t>(kBusy));
  EXPECT_EQ(stage->ResumeActivity.RoleWork.WorkToolA, static_cast<int16_t>(kBusy));
  EXPECT_EQ(role.FWorkMode, 0);
  EXPECT_NE(role.FWorkState, kWorkStateWorking);
  EXPECT_TRUE(notices.lines.empty());
  // Released from its use mark, not from the armed one.
  EXPECT_EQ(BagState(kBusy, 1, 1), kStateUsePending);
  role.CancelToolCursor();
  EXPECT_EQ(BagState(kBusy, 1, 1), kStateIdle);
}

TEST_F(RoleWorkTools, AnEndedSpellReArmsTheNextToolAtTheSameSpot) {
  Add(kAxe, 1, 1);
  Add(kAxe, 2, 5);
  Arm(kAxe, 1, 1);
  ClickOverSpot();
  ASSERT_EQ(role.FWorkMode, 2);
  // The spell ends: the first axe is used up, the work goes on with the
  // next one at the stored spot.
  role.RemoveItem(kAxe, 1, 1, kStateToolArmed);
  role.FWorkState = 0;
  spots.spotKind = -1;
  menu.MouseX = 500;  // the mouse has moved away
  role.CheckAutoWork(true);
  EXPECT_EQ(spots.starts, 2);
  EXPECT_EQ(spots.lastX, 140);
  EXPECT_EQ(spots.lastY, 120);
  EXPECT_EQ(spots.lastValue, 2);
  EXPECT_EQ(spots.lastGrade, 5);
  EXPECT_EQ(spots.spotKind, 2);  // written back for the drawer
  EXPECT_EQ(role.FToolValue, 2);
  EXPECT_EQ(role.FWorkToolB, static_cast<int16_t>(kAxe));
  EXPECT_EQ(role.FWorkState, kWorkStateWorking);
  EXPECT_EQ(cursor.Kind, 22);
  EXPECT_EQ(role.FWorkMode, 2);
}

TEST_F(RoleWorkTools, NoToolLeftEndsTheWorkWithoutANotice) {
  Add(kAxe);
  Arm(kAxe);
  ClickOverSpot();
  notices.lines.clear();
  role.RemoveItem(kAxe, 1, 1, kStateToolArmed);
  role.CheckAutoWork(true);
  EXPECT_EQ(role.FWorkMode, 0);
  EXPECT_EQ(role.FWorkSpotX, 0);
  EXPECT_EQ(role.FAutoMode, 0);
  EXPECT_EQ(role.FToolKind, 0);
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(stage->ResumeActivity.RoleWork.WorkMode, 0);
  EXPECT_EQ(stage->ResumeActivity.WorkItem, 0);
  EXPECT_EQ(spots.starts, 1);
}

TEST_F(RoleWorkTools, ModeOneWithToolBGoneCancelsWithANotice) {
  Add(kHoe);
  role.FWorkMode = 1;
  role.FWorkToolA = static_cast<int16_t>(kHoe);
  role.FWorkToolB = static_cast<int16_t>(45408);
  role.CheckAutoWork(true);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("取消自动")});
  EXPECT_EQ(role.FWorkMode, 0);
  // Tool A gone: the work ends silently.
  notices.lines.clear();
  role.FWorkMode = 1;
  role.FWorkToolA = static_cast<int16_t>(45408);
  role.FWorkToolB = static_cast<int16_t>(kHoe);
  role.CheckAutoWork(true);
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(role.FWorkMode, 0);
  // Stopped on purpose: always with the notice, and the cursor's work
  // activity ends with the advanced-work step 3.
  role.FWorkMode = 3;
  cursor.WorkState = 1;
  cursor.WorkKind = 2;
  role.CheckAutoWork(false);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("取消自动")});
  EXPECT_EQ(cursor.WorkState, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RoleWorkTools, ModeOneSwapsToToolAWhenBothAreHeld) {
  Add(kHoe, 3, 3);
  Add(uint16_t(45408), 4, 4);
  role.FWorkMode = 1;
  role.FWorkToolA = static_cast<int16_t>(kHoe);
  role.FWorkToolB = static_cast<int16_t>(45408);
  role.FToolCode = 45408;
  role.FWorkSpotX = 130;
  role.FWorkSpotY = 110;
  role.FWorkSpotKind = 4;
  role.CheckAutoWork(true);
  EXPECT_EQ(role.FToolCode, kHoe);
  EXPECT_EQ(role.FWorkToolB, static_cast<int16_t>(45408));
  EXPECT_EQ(spots.lastCode, kHoe);
  EXPECT_EQ(spots.lastX, 130);
  EXPECT_EQ(role.FWorkMode, 1);
}

TEST_F(RoleWorkTools, FindingABagFourToolMarksItBusyEvenWhenTheWorkThenStops) {
  Add(kBusy, 9, 9);
  uint16_t value = 0;
  uint8_t grade = 0;
  EXPECT_EQ(role.FindToolInBags(kBusy, value, grade), 0);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(grade, 9);
  EXPECT_EQ(BagState(kBusy, 9, 9), kStateUsePending);
  EXPECT_LT(role.FindToolInBags(31001, value, grade), 0);
}

TEST_F(RoleWorkTools, HoesOnASownFieldFollowTheFarmsStage) {
  spots.fieldSlot = 3;
  spots.fieldSown = true;
  struct Case {
    uint16_t tool;
    uint8_t state;
    bool refused;
    uint8_t stateAfter;
  };
  Item(45214, 35, 1, "hoe2");
  const Case cases[] = {
      {kHoe, 3, true, 3}, {45408, 3, true, 1},  {45214, 3, true, 3},
      {kHoe, 2, true, 2}, {45214, 2, false, 2}, {kHoe, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " state " << int(c.state));
    notices.lines.clear();
    skills.state = c.state;
    role.FWorkState = 0;
    spots.starts = 0;
    Add(c.tool);
    Arm(c.tool);
    ClickOverSpot();
    EXPECT_EQ(spots.starts, c.refused ? 0 : 1);
    if (c.refused) {
      EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("锄头工具不符")});
    }
    EXPECT_EQ(skills.state, c.stateAfter);
    role.CheckAutoWork(false);
    role.ClearInventory();
  }
}

TEST_F(RoleWorkTools, AClickOnAnItemNpcOrOutsideTheWorldMapDoesNoWork) {
  Add(kAxe);
  Arm(kAxe);
  WorkObject npc(TMapObjectClass::ItemNpc);
  menu.Hovered = &npc;
  ClickOverSpot();
  EXPECT_EQ(spots.starts, 0);
  EXPECT_EQ(BagState(kAxe, 1, 1), kStateToolArmed);
  menu.Hovered = nullptr;
  scene.kind = 1;
  ClickOverSpot();
  EXPECT_EQ(spots.starts, 0);
  EXPECT_EQ(BagState(kAxe, 1, 1), kStateIdle);
}

TEST_F(RoleWorkTools, ComposeToolsOpenTheirRecipesNearTheObject) {
  Add(kCooking);
  Add(uint16_t(45009));
  WorkObject stove(TMapObjectClass::Npc);
  stove.Number = 41008;
  menu.Hovered = &stove;
  role.ArmComposeCursor(kCooking, 1, 1);
  EXPECT_EQ(cursor.Kind, 23);
  cursor.SetKind(24);
  role.OnComposeCursorClick();
  EXPECT_EQ(recipes.picker, 41002);
  EXPECT_EQ(recipes.range, 0);
  stove.Number = 40000;
  role.OnComposeCursorClick();
  EXPECT_EQ(recipes.range, 41001);
  role.ArmComposeCursor(45009, 1, 1);
  cursor.SetKind(24);
  role.OnComposeCursorClick();
  EXPECT_EQ(recipes.range, 41011);
  menu.Hovered = nullptr;
}

TEST_F(RoleWorkTools, AComposeClickTooFarOrOffAnObjectReleasesTheTool) {
  Add(kCooking, 1, 1, kStateToolArmed);
  role.ArmComposeCursor(kCooking, 1, 1);
  cursor.SetKind(24);
  menu.MouseX = 600;
  role.OnComposeCursorClick();
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("距离太远，无法合成物品")});
  EXPECT_EQ(BagState(kCooking, 1, 1), kStateIdle);
  EXPECT_EQ(recipes.range, 0);
  role.Bag(3)[0].State = kStateToolArmed;
  cursor.SetKind(23);
  role.OnComposeCursorClick();
  EXPECT_EQ(BagState(kCooking, 1, 1), kStateIdle);
}

}  // namespace
