// Work tools, crafting tools, seeds and the sea items used from a bag cell
// and from a shortcut slot: per code the refusal, the cursor the tool arms,
// the state its entry is left in, the crafting window it opens and the
// bytes it sends; what a slot does differently; the material dialog; the
// violet-oil question of the manuals.
#include <memory>

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/surface.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/items/item_use_actions.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/crafting_service.h"
#include "world/npcs/npcs.h"
#include "world/world_services.h"

namespace {

// The advanced life skills as the tools ask them: every tool and seed
// allowed unless a case says otherwise; what the tools start is noted.
struct FakeSkills : TRoleSkillService {
  bool Tools = true;
  bool Plants = true;
  mutable std::vector<std::string> Calls;
  std::vector<int> States;
  bool HasToolSkill(uint16_t) const override { return Tools; }
  bool CanPlant(int32_t seed, uint8_t kind, uint8_t series) const override {
    Calls.push_back("plant " + std::to_string(seed) + " " + std::to_string(kind) + " " +
                    std::to_string(series));
    return Plants;
  }
  void StartSkillWork(uint8_t kind, uint8_t level) override {
    Calls.push_back("work " + std::to_string(kind) + " " + std::to_string(level));
  }
  void PickWorkTarget() override { Calls.push_back("target"); }
  void BeginCompose(uint16_t code, uint16_t, uint8_t) override {
    Calls.push_back("compose " + std::to_string(code));
  }
  void SetState(uint8_t state) override { States.push_back(state); }
  ServiceSlot<TRoleSkillService> Slot{qel_RoleSkillService, this};
};

// The crafting windows: which one opened for which list code, and the
// tool the role held when it did.
struct FakeCrafting : TCraftingService {
  std::vector<std::string> Opened;
  void OpenForTool(uint16_t code) override { Note("recipes", code); }
  void OpenPickerForTool(uint16_t code) override { Note("categories", code); }
  void Note(const char* what, uint16_t code) {
    Opened.push_back(std::string(what) + " " + std::to_string(code) + " tool " +
                     std::to_string(qel_Role1 ? qel_Role1->FToolCode : 0));
  }
  ServiceSlot<TCraftingService> Slot{qel_CraftingService, this};
};

// One use and what it leaves: the notices, the requests, the cursor kind,
// the entry's state (its low bits), the crafting window and the work the
// life skills were asked for.
struct ToolCase {
  const char* what;
  uint16_t code;
  std::function<void()> set;
  std::vector<const char*> notices;
  std::vector<int> requests;
  int cursor;
  int state;
  std::vector<std::string> opened = {};
  std::vector<std::string> calls = {};
};

class ItemToolsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    // The sea area answers for the controlled ship; the cases that play a
    // ship put it back after them.
    savedShipKind_ = ItemUseWorld().ControlledShipKind;
    skills_ = std::make_unique<FakeSkills>();
    crafting_ = std::make_unique<FakeCrafting>();
    for (uint16_t code : {45001, 45002, 45003, 45006, 45010, 45011, 45017, 45018, 45020, 45031,
                          45201, 45204, 45205, 45210, 45230, 45233, 45251, 45307, 45404, 45405,
                          45411, 45416, 45227, 58098, 40145, 48009, 58212, 33550, 28408})
      Item(code, 35, 0, "工具");
    for (uint16_t code : {44201, 59634, 16121, 44048, 44087}) Item(code, 34, 0, "材料");
    Item(58535, 45, 0, "加倍");
    qel_SceneCtrl->FMapNo = 100;
    OwnMan()->NowMap = 100;
    ToolUseFlag = 0;
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  }
  void TearDown() override {
    TItemUseWorld& w = ItemUseWorld();
    w.ShipMoving = nullptr;
    w.ShipSailing = nullptr;
    w.ShipCaptainId = nullptr;
    w.ControlledShipKind = savedShipKind_;
    w.KeptAttributeWeapon = nullptr;
    CommandPanel().SecondTool = false;
    ToolUseFlag = 0;
    if (qel_Cursor) qel_Cursor->Reset();
    crafting_.reset();
    skills_.reset();
    ItemUseFixture::TearDown();
  }
  // The role back to plain: no skills, no sect, no cart, the cursor reset.
  void Plain() {
    for (auto& s : qel_Role1->FLifeSkills) s = LifeSkillRecord{};
    qel_Role1->FSpecialSkills[8] = SkillRecord{};
    qel_Role1->FGetOnCartID = 0;
    qel_Role1->FToolCode = 0;
    if (OwnMan()->Player()) OwnMan()->Player()->FFactionId = 0;
    OwnMan()->NowMap = 100;
    qel_Cursor->Reset();
    qel_Cursor->ItemSlot = -1;
    skills_->Tools = true;
    skills_->Plants = true;
    skills_->Calls.clear();
    skills_->States.clear();
    crafting_->Opened.clear();
    ToolUseFlag = 0;
  }
  // The item alone in its bag (priced, to show the bit is kept), used from
  // its cell.
  void UseFromCell(uint16_t code, uint16_t value = 3, uint8_t grade = 7) {
    qel_Role1->ClearInventory();
    Give(code, value, grade);
    const int bag = Tqel_Role::BagOfItem(code);
    qel_Role1->Bag(bag)[0].State |= kBagEntryPriced;
    ShowTab(bag);
    qel_ItemForm1->SetVisible(true);
    qel_MenuHandler->ProcessQueues();
    TakeNotices();
    Sent();
    Cell(0).RightMouseDown(0, 0, 0);
    qel_MenuHandler->ProcessQueues();
  }
  void UseFromSlot(uint16_t code) {
    Bind(code, 0, 3, 7);
    qel_ItemForm1->SetVisible(true);
    qel_MenuHandler->ProcessQueues();
    TakeNotices();
    Sent();
    Slot(0).RightMouseDown(0, 0, 0);
    qel_MenuHandler->ProcessQueues();
  }
  BagEntry& Entry(uint16_t code) { return qel_Role1->Bag(Tqel_Role::BagOfItem(code))[0]; }
  // A case on the plain role: its setting, the use, and what every use
  // is checked for.
  void Run(const ToolCase& c, const std::function<void()>& use) {
    Plain();
    c.set();
    use();
    std::vector<std::string> notices;
    for (const char* n : c.notices) notices.push_back(G(n));
    EXPECT_EQ(TakeNotices(), notices) << c.what;
    EXPECT_EQ(Codes(), c.requests) << c.what;
    EXPECT_EQ(qel_Cursor->Kind, c.cursor) << c.what;
    EXPECT_EQ(crafting_->Opened, c.opened) << c.what;
    EXPECT_EQ(skills_->Calls, c.calls) << c.what;
  }

  // Installed over the stage's own, after the stage is made.
  std::unique_ptr<FakeSkills> skills_;
  std::unique_ptr<FakeCrafting> crafting_;
  std::function<uint8_t()> savedShipKind_;
};

TEST_F(ItemToolsTest, EachToolFromABagCellArmsOpensOrRefusesByItsRow) {
  const auto skill = [](int n, uint8_t level) {
    return [n, level] { qel_Role1->FLifeSkills[static_cast<size_t>(n - 1)].Level = level; };
  };
  const std::vector<ToolCase> cases = {
      {"rod on the lake map does nothing", 45018, [] { OwnMan()->NowMap = 9122; }, {}, {}, 0, 0},
      {"rod elsewhere arms and asks", 45018, [] {}, {}, {95}, 20, 4},
      {"axe on the other map", 45010, [] { OwnMan()->NowMap = 9123; }, {}, {}, 20, 4},
      {"hoe on that map does nothing", 45001, [] { OwnMan()->NowMap = 9123; }, {}, {}, 0, 0},
      {"fishing at 30", 45002, skill(10, 30), {"捕鱼技能等级不足"}, {}, 0, 0},
      {"fishing at 31", 45002, skill(10, 31), {}, {}, 20, 4},
      {"deep fishing without skill 10", 45405, [] {}, {"捕鱼技能等级不足"}, {}, 0, 0},
      {"deep fishing at 1", 45405, skill(10, 1), {}, {}, 20, 4},
      {"second tool", 45003, [] {}, {}, {95}, 23, 4},
      {"bag-4 tool", 44201, [] {}, {}, {}, 20, 17},
      {"seed of series 2 too hard",
       59634,
       [this] { skills_->Plants = false; },
       {"此进阶技能等级不足 无法种植"},
       {},
       0,
       0,
       {},
       {"plant 1 9 2"}},
      {"seed", 59634, [] {}, {}, {}, 20, 17, {}, {"plant 1 9 2"}},
      {"advanced tool not learnt",
       45201,
       [this] { skills_->Tools = false; },
       {"无此进阶技能 无法使用此工具"},
       {},
       0,
       0},
      {"prospecting on a ferry",
       45201,
       [] { qel_Role1->FGetOnCartID = 5; },
       {"在渡轮上无法探勘"},
       {},
       0,
       0},
      {"prospecting", 45201, [] {}, {}, {}, 0, 0, {}, {"work 6 1"}},
      {"prospecting level 0", 45210, [] {}, {}, {}, 0, 0, {}, {"work 10 0"}},
      {"map-work cursor", 45204, [] {}, {}, {}, 63, 0},
      {"work target", 45233, [] {}, {}, {}, 6, 0},
      {"compose tool", 45227, [] {}, {}, {}, 0, 0, {}, {"compose 45227"}},
      // Crafting tools: the window with the tool in hand, the entry idle
      // again afterwards.
      {"kit", 40145, [] {}, {}, {}, 0, 0, {"recipes 40145 tool 40145"}},
      {"armour tools", 45006, [] {}, {}, {95}, 0, 0, {"categories 45006 tool 45006"}},
      {"armour tools, second", 45020, [] {}, {}, {95}, 0, 0, {"categories 45006 tool 45020"}},
      {"sewing", 45011, [] {}, {}, {95}, 0, 0, {"recipes 45011 tool 45011"}},
      {"medicine", 45017, [] {}, {}, {}, 0, 0, {"recipes 45017 tool 45017"}},
      {"poison bowl below 60",
       45031,
       [] { qel_Role1->FSpecialSkills[8].Level = 59; },
       {"基毒等级未达六十级，不能使用蛊毒钵"},
       {},
       0,
       0},
      {"poison bowl",
       45031,
       [] { qel_Role1->FSpecialSkills[8].Level = 60; },
       {},
       {},
       0,
       0,
       {"recipes 45031 tool 45031"}},
      {"kit of another sect",
       58098,
       [] { OwnMan()->Player()->FFactionId = 20; },
       {"你不是恒山派"},
       {},
       0,
       0},
      {"kit of the sect",
       58098,
       [] { OwnMan()->Player()->FFactionId = 19; },
       {},
       {},
       0,
       0,
       {"recipes 58098 tool 58098"}},
      {"advanced categories", 45230, [] {}, {}, {95}, 0, 0, {"categories 45230 tool 45230"}},
      {"advanced recipes", 45205, [] {}, {}, {95}, 0, 0, {"recipes 45205 tool 45205"}},
      {"recipes need work skill 1", 45404, [] {}, {"技能等级不足.."}, {}, 0, 0},
      {"recipes with work skill 1",
       45404,
       skill(1, 1),
       {},
       {95},
       0,
       0,
       {"recipes 45404 tool 45404"}},
      {"skill 5 from the bag", 45411, skill(5, 1), {}, {95}, 0, 0, {"recipes 45411 tool 45411"}},
  };
  for (const ToolCase& c : cases) {
    Run(c, [&] { UseFromCell(c.code); });
    EXPECT_EQ(EntryState(Entry(c.code)), c.state) << c.what;
    EXPECT_NE(Entry(c.code).State & kBagEntryPriced, 0) << c.what << ": the priced bit stays";
  }
}

TEST_F(ItemToolsTest, ToolsLeaveTheirTriplesAndWorkStatesAndRequest95IsByteExact) {
  Plain();
  UseFromCell(45018, 0x0102, 0x33);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Request 95: item 45018, value 0x0102, grade 0x33.
  EXPECT_EQ(sent[0], std::string("\x5F\xDA\xAF\x02\x01\x33", 6));
  EXPECT_EQ(qel_Role1->FToolCode, 45018);
  EXPECT_EQ(qel_Role1->FToolValue, 0x0102);
  EXPECT_EQ(qel_Role1->FToolGrade, 0x33);
  EXPECT_FALSE(qel_ItemForm1->Visible);
  // The seed is planted in work state 2, a bag-4 tool works in state 1.
  Plain();
  UseFromCell(59634);
  EXPECT_EQ(skills_->States, std::vector<int>{2});
  Plain();
  UseFromCell(44201);
  EXPECT_EQ(skills_->States, std::vector<int>{1});
  // Map work loads its cursor file into slot 63 and arms the next map
  // click for the tool (a pick without a callback: the click goes by the
  // kind), not the map-action mode, whose press only cancels.
  Plain();
  UseFromCell(45204);
  EXPECT_EQ(qel_Cursor->SlotFile(63), "cursor\\cur08_03.ani");
  EXPECT_TRUE(qel_Cursor->PickArmed);
  EXPECT_FALSE(qel_Cursor->PickCallback);
  EXPECT_FALSE(qel_Cursor->ActionMode);
  EXPECT_EQ(qel_Role1->FToolCode, 45204);
  // The work-target pick keeps the tool pending and reaches the life
  // skills when the target is clicked; the second-stage tool says so.
  Plain();
  UseFromCell(45416);
  EXPECT_EQ(qel_CommandForm->FPending.Code, 45416);
  EXPECT_TRUE(CommandPanel().SecondTool);
  ASSERT_TRUE(qel_Cursor->PickCallback);
  qel_Cursor->PickCallback();
  EXPECT_EQ(skills_->Calls, std::vector<std::string>{"target"});
  // 45307 and 45359..45400 have no rule of their own: the default by kind
  // (kind 35 here: nothing).
  Plain();
  UseFromCell(45307);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(crafting_->Opened.empty());
}

TEST_F(ItemToolsTest, ASlotFindsTheToolsEntryLetsTheSlotGoAndDiffersWhereItsTableSays) {
  const auto skill = [](int n, uint8_t level) {
    return [n, level] { qel_Role1->FLifeSkills[static_cast<size_t>(n - 1)].Level = level; };
  };
  const std::vector<ToolCase> cases = {
      // The entry found is armed without its priced bit.
      {"rod", 45018, [] {}, {}, {95}, 20, 4},
      // The slot asks more of the deep-fishing tool than the bag.
      {"deep fishing at 1", 45405, skill(10, 1), {"捕鱼技能等级不足"}, {}, 0, 0},
      {"deep fishing at 31", 45405, skill(10, 31), {}, {}, 20, 4},
      {"prospecting level 1", 45210, [] {}, {}, {}, 0, 0, {}, {"work 10 1"}},
      // 45411 reads work skill 10 from a slot.
      {"skill 5 only", 45411, skill(5, 1), {"技能等级不足.."}, {}, 0, 0},
      {"skill 10", 45411, skill(10, 1), {}, {95}, 0, 0, {"recipes 45411 tool 45411"}},
      {"sewing", 45011, [] {}, {}, {95}, 0, 0, {"recipes 45011 tool 45011"}},
      // Bag-4 tools of kind 34 need work skill 9 and give no use request.
      {"bag-4 tool without skill 9", 16121, [] {}, {"技能等级不足.."}, {}, 0, 0},
      {"bag-4 tool", 16121, skill(9, 1), {}, {}, 20, 17},
  };
  for (const ToolCase& c : cases) {
    Run(c, [&] { UseFromSlot(c.code); });
    EXPECT_EQ(EntryState(Entry(c.code)),
              c.state == 0 && !c.notices.empty() ? kStateInShortcut : c.state)
        << c.what;
    EXPECT_EQ(Entry(c.code).State & kBagEntryPriced, 0) << c.what;
    EXPECT_EQ(SlotCode() == 0, c.notices.empty()) << c.what << ": a refusal keeps the slot";
  }
  // A tool armed from a slot remembers the slot in the cursor; the second
  // tool's use holds the crafting windows until the server answers.
  Plain();
  UseFromSlot(45003);
  EXPECT_EQ(qel_Cursor->ItemSlot, 0);
  EXPECT_EQ(ToolUseFlag, 1);
  EXPECT_TRUE(qel_ItemForm1->Visible) << "a use from a slot never hides the inventory";
  // The map-work cursor of a slot is another file.
  Plain();
  UseFromSlot(45251);
  EXPECT_EQ(qel_Cursor->SlotFile(63), "cursor\\cur01_04.ani");
  // The kit's slot points at the entry it found.
  Plain();
  OwnMan()->Player()->FFactionId = 19;
  UseFromSlot(58098);
  EXPECT_EQ(crafting_->Opened, std::vector<std::string>{"recipes 58098 tool 58098"});
  EXPECT_EQ(qel_Role1->FShortcuts[0].BoundToEntry, 1);
  EXPECT_EQ(qel_Role1->FShortcuts[0].BagIndex, 0);
  EXPECT_EQ(EntryState(Entry(58098)), kStateIdle);
  // Another sect's kit from a slot: the refusal, then the slot's default
  // by kind, which for a use-type 1 item uses the entry it finds (request
  // 11); the inventory stays open.
  Plain();
  OwnMan()->Player()->FFactionId = 20;
  ItemRecord& kit = qel_ItemTable[qel_ItemCodeIndex[58098]];
  kit.ItemClass = 1;
  UseFromSlot(58098);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你不是恒山派")});
  EXPECT_EQ(Codes(), std::vector<int>{11});
  EXPECT_TRUE(crafting_->Opened.empty());
  EXPECT_EQ(SlotCode(), 0) << "the entry found lets the slot go";
  EXPECT_TRUE(qel_ItemForm1->Visible);
  kit.ItemClass = 0;
  // A slot whose tool left the bags is cleared and nothing is armed.
  Plain();
  Bind(45018);
  qel_Role1->Bag(3)[0].ItemCode = 0;
  Slot(0).RightMouseDown(0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SlotCode(), 0);
  EXPECT_EQ(qel_Cursor->Kind, 0);
}

TEST_F(ItemToolsTest, AMovingShipHoldsTheSeaToolsOfTheBagOnly) {
  ItemUseWorld().ShipMoving = [] { return true; };
  Plain();
  UseFromCell(45001);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("船必须停泊")});
  EXPECT_EQ(qel_Cursor->Kind, 0);
  Plain();
  UseFromSlot(45001);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(qel_Cursor->Kind, 20);
}

// The server moves the player to another map while a tool waits on the
// cursor for its target: the pick ends without one, and the tool's entry is
// free again in the bag (as after a cancel) rather than held on the new map.
TEST_F(ItemToolsTest, AToolStillOnTheCursorGoesBackToTheBagWhenTheMapChanges) {
  for (uint16_t code : {45010, 45003}) {  // the work tool (kind 20), the second tool (23)
    Plain();
    UseFromCell(code);
    ASSERT_TRUE(qel_Cursor->Kind == 20 || qel_Cursor->Kind == 23) << code;
    ASSERT_EQ(EntryState(Entry(code)), kStateToolArmed) << code;
    Dispatch(8, testsupport::Bytes().u16(3300).u16(400).u16(300).u8(0).s);
    EXPECT_EQ(EntryState(Entry(code)), 0) << code;
    EXPECT_EQ(qel_Cursor->Kind, kSceneWaitCursor) << code;
    EXPECT_FALSE(qel_Cursor->PickArmed) << code;
  }
}

TEST_F(ItemToolsTest, ShipItemsNeedTheCaptainAndRepairNoGhostShip) {
  const int32_t me = qel_Role1->FRoleId;
  TItemUseWorld& w = ItemUseWorld();
  // A passenger: refused, and the inventory hides.
  w.ShipCaptainId = [me] { return me + 1; };
  w.ShipSailing = [] { return true; };
  UseFromCell(58212);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你不是船长，无法使用")});
  EXPECT_FALSE(qel_ItemForm1->Visible);
  UseFromCell(48009);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("在船上是船长才能使用")});
  EXPECT_TRUE(Sent().empty());
  // The captain of a sailing ship signals: request 152, 10, the item.
  w.ShipCaptainId = [me] { return me; };
  UseFromCell(48009, 0x0201, 9);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x98\x0A\x89\xBB\x01\x02\x09", 7));
  // A ghost ship is not repaired; another is, with the plain use.
  w.ControlledShipKind = [] { return uint8_t{7}; };
  UseFromCell(58212);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("幽灵船不能修复")});
  w.ControlledShipKind = [] { return uint8_t{2}; };
  UseFromCell(58212);
  EXPECT_EQ(Codes(), std::vector<int>{11});
}

TEST_F(ItemToolsTest, AttributeWeaponItemsNeedAKeptWeaponWorn) {
  UseFromCell(44048);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请先装备属性武器")});
  ItemUseWorld().KeptAttributeWeapon = [](uint16_t code) { return code == 11181; };
  qel_Role1->FWorn[6].ItemCode = 11181;
  Cell(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(Codes(), std::vector<int>{11});
  EXPECT_EQ(EntryState(Entry(44048)), kStateUsePending);
  qel_Role1->FWorn[6] = WornEntry{};
}

TEST_F(ItemToolsTest, TheDoublingDialogListsEachMaterialOnceAndAsksBeforeRequest158) {
  qel_Role1->ClearInventory();
  Item(44151, 34, 0, "松木");
  Item(44152, 34, 0, "铁矿");
  Item(44153, 45, 0, "非原料");
  Give(44151, 0, 200, 0, 3);
  Give(44153);
  Give(44152);
  Give(58535);
  ShowTab(4);
  qel_ItemForm1->SetVisible(true);
  qel_MenuHandler->ProcessQueues();
  int cell = -1;
  for (int i = 0; i < 6; ++i)
    if (qel_Role1->Bag(4)[i].ItemCode == 58535) cell = i;
  ASSERT_GE(cell, 0);
  Cell(cell).RightMouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  TMorv_Form& f = *qel_MorvForm;
  EXPECT_EQ(f.FTitle, G("请选择加倍原料"));
  EXPECT_EQ(f.FLines, (std::vector<std::string>{G("松木"), G("铁矿")}));
  EXPECT_EQ(f.LineItemNo(0), 44151);
  EXPECT_EQ(f.LineItemNo(1), 44152);
  EXPECT_EQ(f.LineItemNo(2), 0);
  EXPECT_FALSE(qel_ItemForm1->Visible);
  ASSERT_TRUE(f.OnLineClick);
  f.OnLineClick(2);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("确定要加倍吗?(铁矿)"));
  EXPECT_TRUE(Sent().empty());
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9E\x4F\x78\xAC", 4)});
}

TEST_F(ItemToolsTest, AManualWithVioletOilAsksAndTheAnswerReadsItWithOrWithoutTheOil) {
  Item(33551, 35, 0, "秘笈").ReqKongfuId = 3001;
  Tqel_Role& r = *qel_Role1;
  r.FKongfu[0].KongfuId = 3001;
  r.FKongfu[0].Level = 150;
  r.FKongfuCount = 1;
  r.FCombatExp = 10000000;
  r.FJingMax = r.FShenMax = 900;
  r.FQiMax = 9000;
  for (int s : {5, 7, 12, 13}) r.FSpecialSkills[static_cast<size_t>(s)].Level = 100;
  r.FSectSkillLevel = 100;
  r.FLearnPoints = 65200;
  const auto ask = [&] {
    r.FJing = r.FShen = 900;  // a study empties them
    qel_Role1->ClearInventory();
    Give(33551, 4, 9);
    Give(28408);
    ShowTab(3);
    TakeNotices();
    Sent();
    Cell(0).RightMouseDown(0, 0, 0);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("你身上有紫罗兰精油要使用它吗?"));
    EXPECT_TRUE(Sent().empty()) << "nothing is read before the answer";
  };
  // OK reads the manual with the oil (request 11's target is 28408),
  // Cancel without it; both keep the manual as the pending item.
  for (const bool ok : {true, false}) {
    ask();
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{}) << ok;
    ASSERT_EQ(sent.size(), 1u) << ok;
    // Item 33551, value 4, grade 9, count 1; the target after the serial
    // and the check byte.
    const std::string target = ok ? std::string("\xF8\x6E\x00\x00", 4) : std::string(4, '\0');
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(sent[0].substr(0, 7), std::string("\x0B\x0F\x83\x04\x00\x09\x01", 7)) << ok;
    EXPECT_EQ(sent[0].substr(12, 4), target) << ok;
    EXPECT_EQ(qel_CommandForm->FPending.Code, 33551);
    // On the servers of the long study times the oil cuts the study from
    // twenty minutes to two.
    stage_->FServerKind[1] = true;
    EXPECT_EQ(qel_SceneCtrl->TimedActionDuration(65), ok ? 120000u : 1200000u) << ok;
    stage_->FServerKind[1] = false;
    EXPECT_EQ(qel_SceneCtrl->TimedActionDuration(65), 600000u) << ok;
  }
  // A role the art's study refuses hears why, and nothing is read.
  ask();
  r.FJing = 10;
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("精需要全满")});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemToolsTest, AgreeingToSpendTheOilWaivesTheLearningPointsForThatManualOnly) {
  Item(33551, 35, 0, "秘笈").ReqKongfuId = 3001;
  Tqel_Role& r = *qel_Role1;
  r.FKongfu[0].KongfuId = 3001;
  r.FKongfu[0].Level = 150;
  r.FKongfuCount = 1;
  r.FCombatExp = 10000000;
  r.FJingMax = r.FShenMax = 900;
  r.FQiMax = 9000;
  for (int s : {5, 7, 12, 13}) r.FSpecialSkills[static_cast<size_t>(s)].Level = 100;
  r.FSectSkillLevel = 100;
  r.FLearnPoints = 65199;  // one short of what a study asks
  const auto answer = [&](bool ok, bool oil) {
    r.FJing = r.FShen = 900;
    qel_Role1->ClearInventory();
    Give(33551, 4, 9);
    if (oil) Give(28408);
    ShowTab(3);
    TakeNotices();
    Sent();
    Cell(0).RightMouseDown(0, 0, 0);
    if (!oil) return;
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  };
  struct Case {
    const char* what;
    bool ok, oil;
    std::vector<std::string> notices;
    size_t sent;
  };
  const Case cases[] = {
      {"OK spends the oil in place of the points", true, true, {}, 1},
      {"Cancel keeps the points rule", false, true, {G("学点不足")}, 0},
      {"the waiver of an earlier answer is gone", true, false, {G("学点不足")}, 0},
  };
  for (const Case& c : cases) {
    answer(c.ok, c.oil);
    EXPECT_EQ(TakeNotices(), c.notices) << c.what;
    EXPECT_EQ(Sent().size(), c.sent) << c.what;
  }
}

TEST_F(ItemToolsTest, SocketStonesListTheirEquipmentWithinTheDialogsTable) {
  for (uint16_t code : {37395, 37396, 37402, 58513, 58384}) Item(code, 30, 0, "石");
  Item(34481, 11, 0, "一类");
  Item(34541, 11, 0, "二类");
  Item(20001, 11, 0, "可打洞").ItemClass = 11;
  qel_ItemTable[qel_ItemCodeIndex[20001]].SectNumber = 2;
  Item(20002, 11, 0, "无洞").ItemClass = 11;
  const auto lines = [this](uint16_t stone) {
    qel_Role1->ClearInventory();
    for (uint16_t c : {34481, 34541, 20001, 20002}) Give(c);
    Give(stone);
    ShowTab(3);
    Cell(0).RightMouseDown(0, 0, 0);
    return qel_MorvForm->FLines;
  };
  EXPECT_EQ(lines(37395), std::vector<std::string>{G("一类")}) << "socket class 1";
  EXPECT_EQ(lines(37396), std::vector<std::string>{G("二类")}) << "socket class 2";
  EXPECT_EQ(lines(37402), (std::vector<std::string>{G("一类"), G("二类")})) << "any class";
  EXPECT_EQ(qel_MorvForm->FTitle, G("请选择要加洞装备"));
  EXPECT_EQ(qel_MorvForm->LineItem(1).ItemNo, 34541);
  // A click drills the chosen piece: request 49, 184 and its triple.
  Sent();
  qel_MorvForm->OnLineClick(1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x31\xB8\xB1\x86\x00\x00\x64", 7));
  EXPECT_EQ(lines(58513), std::vector<std::string>{G("可打洞")}) << "class 11 with sockets";
  // More pieces than the dialog's 500 line items: those that fit.
  qel_Role1->ClearInventory();
  Give(34481, 0, 100, 0, 505);
  Give(37402);
  ShowTab(3);
  Cell(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(qel_MorvForm->FLines.size(), TMorv_Form::kLineItemRecs);
  // The owl's trips go out through its own answer.
  EXPECT_EQ(lines(58384), (std::vector<std::string>{G("1. 雄黄"), G("2. 中华彩晶"), G("3. 暴风石"),
                                                    G("4. 召回")}));
  qel_Role1->FOwlFlag = 1;
  TakeNotices();
  qel_MorvForm->OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("枭出去罗")});
  qel_Role1->FOwlFlag = 0;
}

// Resting on a line of the drill's list shows the piece's holes and its
// class's limit beside the list, or that the limit is reached.
TEST_F(ItemToolsTest, TheDrillsListShowsTheHolesOfTheHoveredPiece) {
  texttest::FixtureFonts fonts;
  plat::Surface back{800, 600};
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  Item(37402, 30, 0, "石");
  Item(34661, 11, 0, "四类");  // class 4: two holes
  Item(34481, 11, 0, "一类");  // class 1: one hole
  qel_Role1->ClearInventory();
  Give(34661, 1 << 2);  // one hole drilled
  Give(34481, 1 << 2);
  Give(37402);
  ShowTab(3);
  Cell(0).RightMouseDown(0, 0, 0);
  TMorv_Form& list = *qel_MorvForm;
  ASSERT_EQ(list.FLines.size(), 2u);
  const auto hover = [&](int32_t line) {
    back.Fill(0);
    const int32_t x = list.Left + (list.FLineIndent != 0 ? list.FLineIndent
                                                         : list.FLineX[static_cast<size_t>(line)]);
    qel_MenuHandler->SetMousePos(x + 2, list.Top + list.FTextTop + line * list.FLineHeight + 2);
    list.PaintAndHitTest(*qel_MenuHandler);
  };
  const int32_t left = list.Left, top = list.Top;
  hover(0);
  EXPECT_NE(texttest::SmallFullAt(back, left + 312, top + 30, 31), -1);
  EXPECT_EQ(texttest::SmallHalfAt(back, left + 312 + 8 * 16 + 2 * 8, top + 30, 31), '1');
  EXPECT_NE(texttest::SmallFullAt(back, left + 312, top + 60, 31), -1);
  EXPECT_EQ(texttest::SmallHalfAt(back, left + 312 + 7 * 16 + 2 * 8, top + 60, 31), '2');
  hover(1);
  EXPECT_NE(texttest::SmallFullAt(back, left + 315, top + 30, 31), -1);
  EXPECT_EQ(texttest::SmallFullAt(back, left + 312, top + 60, 31), -1);
  qel_BackSurface = saved;
}

// The compose cursor of a crafting tool turns to its "over an object" kind
// while the mouse rests on an NPC that takes that tool, and back off it.
TEST_F(ItemToolsTest, TheComposeCursorLightsOverAnNpcThatTakesItsTool) {
  Plain();
  UseFromCell(45003);
  ASSERT_EQ(qel_Cursor->Kind, 23);
  Tqel_NPC forge;
  forge.FCode = 41010;
  qel_MenuHandler->Hovered = &forge;
  qel_Cursor->Tick();  // the frame loop's cursor step
  EXPECT_EQ(qel_Cursor->Kind, 24);
  forge.FCode = 41011;  // a stove takes other tools
  qel_Cursor->Tick();
  EXPECT_EQ(qel_Cursor->Kind, 23);
  forge.FCode = 41055;
  qel_Cursor->Tick();
  EXPECT_EQ(qel_Cursor->Kind, 24);
  qel_MenuHandler->Hovered = nullptr;
  qel_Cursor->Tick();
  EXPECT_EQ(qel_Cursor->Kind, 23);
}

}  // namespace
