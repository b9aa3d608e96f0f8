// The own child's command menu and child window, driven the way the game
// drives them: the child arrives by message 191, a right click on it opens
// the menu, the menu's commands open the pages, the pages' right clicks and
// buttons send the child requests, and the server's answers move the items.
#include "features/social/children/child_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "windows/dialogs/shared_dialogs.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "tests/support/test_items.h"
#include "windows/hud/small_buttons.h"
#include "windows/lists/child_lists.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/panels/costume_forms.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "windows/panels/special_form.h"
#include "app/shell/game_set.h"
#include "windows/lists/choice_lists_fixture.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

std::string CwtKidG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr uint16_t kCwtSword = 11001, kCwtHat = 11002, kCwtPill = 30001, kCwtHeavy = 11003;
constexpr uint16_t kCwtBigPack = 58413, kCwtSmallPack = 58415;
constexpr int32_t kCwtMother = 0x0201;

class ChildWindows : public ChoiceListsFixture {
 protected:
  static constexpr int32_t kChild = kOwnId + kChildIdBase;

  void SetUp() override {
    ChoiceListsFixture::SetUp();
    AddItem(kCwtSword, "sword", 1, 1, 5);
    AddItem(kCwtHat, "hat", 2, 6, 3);
    AddItem(kCwtHeavy, "anvil", 1, 1, 40);
    AddItem(kCwtPill, "pill", 20, 0, 2);
    AddItem(kCwtBigPack, "bigpack", 20, 0, 0);
    AddItem(kCwtSmallPack, "smallpack", 20, 0, 0);
    for (uint16_t c : {58404, 58405, 58406}) AddItem(c, "event", 20, 0, 1);
  }
  void TearDown() override {
    if (qel_Cursor) qel_Cursor->PickCallback = nullptr;
    items_.Clear();
    ChoiceListsFixture::TearDown();
  }
  void AddItem(uint16_t code, const char* name, uint8_t kind, uint8_t slot, uint8_t weight) {
    ItemRecord& r = items_.Add(code);
    r.Name.Assign(name);
    r.Kind = kind;
    r.WornSlot = slot;
    r.Weight = weight;
  }

  struct Carried {
    uint16_t code;
    uint8_t grade;
  };
  // Message 191/68: the own child's record as its table lays it out.
  void ReceiveOwnChild(const std::vector<Carried>& items, uint8_t look = 3,
                       int32_t guardian = kCwtMother, std::vector<Carried> worn = {},
                       std::vector<uint16_t> kept = {}, std::vector<uint16_t> pickUp = {}) {
    std::string r(kOwnChildRecordSize, '\0');
    auto put = [&r](size_t at, const std::string& b) { r.replace(at, b.size(), b); };
    auto shortText = [](const std::string& t) {
      std::string s(17, '\0');
      s[0] = static_cast<char>(t.size());
      s.replace(1, t.size(), t);
      return s;
    };
    put(11, testsupport::Bytes().u32(kChild).s);
    put(15, testsupport::Bytes().u32(kCwtMother).s);
    put(19, testsupport::Bytes().u32(kOwnId).s);
    put(23, testsupport::Bytes().u32(static_cast<uint32_t>(guardian)).s);
    r[28] = static_cast<char>(look);
    put(38, testsupport::Bytes().u16(500).u16(500).u16(0).s);
    put(44, shortText("Kid"));
    put(61, shortText("Dad"));
    put(78, shortText("Mum"));
    for (size_t s = 0; s < worn.size(); ++s)
      if (worn[s].code != 0)
        put(99 + 5 * s, testsupport::Bytes().u16(worn[s].code).u16(0).u8(worn[s].grade).s);
    for (size_t i = 0; i < items.size(); ++i)
      put(144 + 5 * i, testsupport::Bytes().u16(items[i].code).u16(0).u8(items[i].grade).s);
    for (size_t k = 0; k < kept.size() && k < 10; ++k)
      put(1708 + 2 * k, testsupport::Bytes().u16(kept[k]).s);
    for (size_t k = 0; k < pickUp.size() && k < 10; ++k)
      put(1728 + 2 * k, testsupport::Bytes().u16(pickUp[k]).s);
    put(1750, testsupport::Bytes().u32(120).u32(340).s);
    Dispatch(191, std::string(1, '\x44') + r);
    ASSERT_NE(qel_Children->FOwnChild, nullptr);
  }
  TMorv_ChildMan& Kid() { return *qel_Children->FOwnChild; }
  // The menu opens as the player right-clicks the child on the map.
  void OpenMenu() {
    Kid().RightClick();
    ASSERT_NE(qel_KidsMenu, nullptr);
  }
  static int32_t CommandX(int32_t command) { return 280 + (command <= 6 ? 80 : 210); }
  static int32_t CommandY(int32_t command) { return 65 + 100 + 50 * ((command - 1) % 6); }
  void RunCommand(int32_t command) {
    OpenMenu();
    qel_KidsMenu->MouseDown(0, CommandX(command), CommandY(command));
  }
  TMorv_ChildMenu& Window() { return *qel_ChildMenu; }
  // A right click on the item at a record of a grid's current tab.
  static void RightClick(TMorv_Grid& grid, int32_t record) {
    const TGridItem& r = grid.TabLists[static_cast<size_t>(grid.CurrentTab())]
                                      [static_cast<size_t>(record)];
    grid.OnRightClick(r.ItemCode, r.Value, 0, record, 1, r.Grade);
  }
  static std::vector<uint16_t> Codes(const std::vector<TGridItem>& list) {
    std::vector<uint16_t> out;
    for (const TGridItem& r : list)
      if (r.ItemCode != 0) out.push_back(r.ItemCode);
    return out;
  }
  static uint16_t CellCode(const TMorv_ChildMenu& w, int cell) {
    const TGridItem* r = w.FCells[static_cast<size_t>(cell)]->Record(0, 0);
    return r ? r->ItemCode : 0;
  }
  void Answer(bool ok, int32_t number) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FNumberAnswer(ok, number);
  }

  testsupport::TestItems items_;
};

TEST_F(ChildWindows, TheOwnChildsRightClickOpensOneMenuAndItsGapsDoNothing) {
  ReceiveOwnChild({});
  OpenMenu();
  EXPECT_TRUE(qel_KidsMenu->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_KidsMenu);
  ASSERT_EQ(qel_KidsMenu->FLabels.size(), 12u);
  EXPECT_EQ(qel_KidsMenu->FLabels[11], CwtKidG("更换保姆"));
  TMorv_KidsMenu* first = qel_KidsMenu;
  // The server stops the child's work (state 7): a second click while the
  // menu is up opens nothing and says nothing.
  TakeNotices();
  Dispatch(191, std::string("\x5E\x07", 2));
  Kid().RightClick();
  EXPECT_EQ(qel_KidsMenu, first);
  EXPECT_TRUE(TakeNotices().empty());
  // Between two commands, and right of the last column: nothing.
  qel_KidsMenu->MouseDown(0, 280 + 150, 65 + 100);
  qel_KidsMenu->MouseDown(0, 280 + 80, 65 + 80 + 45);
  EXPECT_EQ(qel_KidsMenu, first);
  EXPECT_EQ(qel_KidsMenu->CommandAt(280 + 45, 65 + 80), 1);
  EXPECT_EQ(qel_KidsMenu->CommandAt(280 + 268, 65 + 122 + 250), 12);
  EXPECT_TRUE(Sent().empty());
  first->CloseMenu();
  EXPECT_EQ(qel_KidsMenu, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
}

TEST_F(ChildWindows, CommandsFollowTheChildsStateAndTheMap) {
  struct Case {
    uint8_t state;
    uint16_t map;
    int32_t command;
    const char* notice;  // null: none
    uint8_t page;        // 0: no window
    std::string sent;
  };
  const Case cases[] = {
      {7, 0, 1, nullptr, 1, ""},
      {7, 0, 2, "请先停止小孩做技能状态", 0, ""},
      {3, 0, 5, "目前状态，无法使用此指令", 0, ""},
      {3, 0, 1, nullptr, 1, ""},
      {0, 1802, 5, "目前状态，无法使用此指令", 0, ""},
      {0, 1802, 7, nullptr, 0, "A4 0D"},
      {0, 0, 5, nullptr, 5, ""},
      {0, 0, 11, nullptr, 6, ""},
  };
  ReceiveOwnChild({});
  for (const Case& c : cases) {
    Kid().FState = c.state;
    qel_SceneCtrl->FMapNo = c.map;
    RunCommand(c.command);
    EXPECT_EQ(qel_KidsMenu, nullptr) << c.command;
    // A child at work is named by the click itself, then by the command.
    std::vector<std::string> notices;
    if (c.state == 7) notices.push_back(CwtKidG("请先停止小孩做技能状态"));
    if (c.notice) notices.push_back(CwtKidG(c.notice));
    EXPECT_EQ(TakeNotices(), notices) << c.command;
    EXPECT_EQ(qel_ChildMenu ? qel_ChildMenu->FPage : 0, c.page) << c.command;
    std::vector<std::string> sent = SentHex();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sent) << c.command;
    if (qel_ChildMenu) qel_ChildMenu->CloseWindow();
  }
}

// "购买物品" opens the shopping list with the child's load and entries
// beside it; with nothing counted its OK sends nothing and closes it.
TEST_F(ChildWindows, TheShoppingCommandOpensTheListWithItsButtons) {
  ReceiveOwnChild({{kCwtSword, 1}, {kCwtPill, 1}});
  RunCommand(8);
  EXPECT_EQ(qel_KidsMenu, nullptr);
  TMorv_Form& list = List();
  ASSERT_TRUE(list.Visible);
  EXPECT_EQ(list.FTitle, CwtKidG("购买物品"));
  EXPECT_EQ(list.FTitleColor, 0x07FF);
  EXPECT_EQ(list.FHeader1, CwtKidG("物品名称         购买数量"));
  EXPECT_EQ(list.FPicName, "lote04");
  EXPECT_EQ(list.Left, 270);
  EXPECT_EQ(list.Height, 449);
  EXPECT_EQ(list.FMode, 2);
  EXPECT_FALSE(list.FCloseOnClick);
  EXPECT_EQ(list.FContext, 7);   // sword 5 and pill 2
  EXPECT_EQ(list.FContext2, 2);
  ASSERT_TRUE(list.FOKButton->Visible);
  ASSERT_TRUE(list.FCancelButton->Visible);
  EXPECT_EQ(list.FOKButton->Left, 75);
  EXPECT_EQ(list.FOKButton->Top, 415);
  EXPECT_EQ(list.FCancelButton->Left, 195);
  list.FCancelButton->OnPress();
  EXPECT_TRUE(list.Visible);
  list.FOKButton->OnPress();
  EXPECT_FALSE(list.Visible);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(ChildWindows, TheNamePromptSendsAnAcceptableNameAndCancelSendsNothing) {
  ReceiveOwnChild({});
  RunCommand(6);
  ASSERT_NE(qel_KidsMenu, nullptr);  // hidden while the prompt asks
  EXPECT_FALSE(qel_KidsMenu->Visible);
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(qel_KidsMenu, nullptr);
  RunCommand(6);
  qel_TextInputForm->FEditor->SetText("Tom");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(qel_KidsMenu, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 0C 54 6F 6D"});
}

TEST_F(ChildWindows, TheCarerMustBeTheSpouseWithinReach) {
  ReceiveOwnChild({});
  qel_Role1->FSpouseId = 0x0300;
  Tqel_Man* spouse = AddMan(0x0300, "Wife");
  Tqel_Man* other = AddMan(0x0301, "Other");
  Tqel_Man* own = qel_Mans->MyRole;
  own->SetX(1000);
  own->SetY(1000);
  other->SetX(1000);
  other->SetY(1000);
  struct Case {
    Tqel_Man* man;
    int32_t dx, dy;
    const char* notice;
    std::string sent;
    int32_t remembered;  // the command panel's carer afterwards
  };
  const Case cases[] = {
      {other, 0, 0, "对方不是你的配偶", "", 0},
      {spouse, 90, 120, nullptr, "A4 16 00 03 00 00", 0x0300},  // exactly 150
      {spouse, 151, 0, "距离太远", "", 0x0300},
  };
  CommandPanel().RememberedCarer = 0;
  for (const Case& c : cases) {
    c.man->SetX(1000 + c.dx);
    c.man->SetY(1000 + c.dy);
    RunCommand(12);
    ASSERT_TRUE(qel_Cursor->PickCallback);
    qel_MenuHandler->Hovered = c.man;
    qel_Cursor->PickCallback();
    qel_MenuHandler->Hovered = nullptr;
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{CwtKidG(c.notice)}
                                      : std::vector<std::string>{});
    std::vector<std::string> sent = SentHex();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sent);
    EXPECT_EQ(CommandPanel().RememberedCarer, c.remembered) << c.sent;
  }
}

TEST_F(ChildWindows, TheStatusPageShowsSexGuardianAndLoad) {
  struct Case {
    uint8_t look;
    int32_t guardian;
    std::vector<Carried> items;
    const char* sex;
    std::string guardianName;
    std::string load;
  };
  const Case cases[] = {
      {128, kCwtMother, {{kCwtBigPack, 200}, {kCwtSmallPack, 200}, {kCwtSword, 0}}, "女", "Mum", "5/300"},
      {127, kOwnId, {{kCwtSmallPack, 200}}, "男", "Dad", "0/200"},
      {3, 0x0999, {{kCwtBigPack, 1}, {kCwtPill, 0}}, "男", "", "2/50"},
  };
  for (const Case& c : cases) {
    ReceiveOwnChild(c.items, c.look, c.guardian);
    RunCommand(1);
    ASSERT_NE(qel_ChildMenu, nullptr);
    EXPECT_EQ(Window().FSexText, CwtKidG(c.sex));
    EXPECT_EQ(Window().FGuardianName, c.guardianName);
    EXPECT_EQ(Window().FLoadText, c.load);
    EXPECT_EQ(Window().FCountText, std::to_string(c.items.size()));
    Window().CloseWindow();
  }
}

TEST_F(ChildWindows, TheSkillBlockOpensThePageWhoseArrowsStopAtBothEnds) {
  ReceiveOwnChild({});
  Dispatch(191, std::string(1, '\x49') + std::string(24, '\x01'));
  ASSERT_NE(qel_ChildMenu, nullptr);
  EXPECT_EQ(Window().FPage, TMorv_ChildMenu::kSkillPage);
  EXPECT_EQ(qel_Children->FChildStats[0], 1);
  EXPECT_FALSE(Window().FPrevArrow->Visible);
  EXPECT_TRUE(Window().FNextArrow->Visible);
  Window().NextSubPage();
  Window().NextSubPage();
  EXPECT_EQ(Window().FSubPage, 3);
  EXPECT_FALSE(Window().FNextArrow->Visible);
  EXPECT_TRUE(Window().FPrevArrow->Visible);
  Window().PreviousSubPage();
  Window().PreviousSubPage();
  EXPECT_EQ(Window().FSubPage, 1);
  EXPECT_FALSE(Window().FPrevArrow->Visible);
}

// 191/71 or 72 for the own child (of the fixture's role 7): id, item,
// grade, slot.
std::string CwtWornAnswer(uint8_t sub, uint16_t code, uint8_t slot) {
  return testsupport::Bytes().u8(sub).u32(7 + kChildIdBase).u16(code).u16(0).u8(0).u8(slot).s;
}

// The appearance item on the equipment page opens the child's appearance
// window (mode 2) at the child's portrait and figure, and closes the page.
TEST_F(ChildWindows, TheAppearanceItemOpensTheChildsAppearanceWindow) {
  AddItem(40759, "looks", 20, 0, 1);
  ReceiveOwnChild({{40759, 0}}, 3);
  Kid().SetFace(6);
  RunCommand(2);
  ASSERT_NE(qel_ChildMenu, nullptr);
  ASSERT_EQ(Window().FPage, TMorv_ChildMenu::kEquipPage);
  // The item's own tab lists it first; its right click comes as the grid
  // reports it.
  Window().FChildGrid->OnRightClick(40759, 0, 0, 0, 1, 0);
  ASSERT_NE(qel_ChildFaceOffForm, nullptr);
  EXPECT_TRUE(qel_ChildFaceOffForm->Visible);
  EXPECT_EQ(qel_ChildFaceOffForm->FFace, 3);
  EXPECT_EQ(qel_ChildFaceOffForm->FFigure, 6);
  EXPECT_EQ(qel_ChildFaceOffForm->FMode, 2);
  EXPECT_TRUE(qel_ChildMenu == nullptr || !qel_ChildMenu->Visible) << "the child window closes";
  EXPECT_TRUE(SentHex().empty());
}

// A costume item of the child's grid opens the costume list of its kind for
// the own child and closes the page; the list's OK sends the child's use
// with the item's grade.
TEST_F(ChildWindows, ACostumeItemOpensTheChildsCostumeListWithItsGrade) {
  AddItem(58013, "costume", 20, 0, 1);
  ReceiveOwnChild({{58013, 7}}, 3);
  const bool ownPanel = qel_CommandForm == nullptr;
  if (ownPanel) BuildCommandForm();
  RunCommand(2);
  ASSERT_NE(qel_ChildMenu, nullptr);
  ASSERT_EQ(Window().FPage, TMorv_ChildMenu::kEquipPage);
  Window().FChildGrid->OnRightClick(58013, 0, 0, 0, 1, 7);
  EXPECT_TRUE(qel_ChildMenu == nullptr || !qel_ChildMenu->Visible) << "the child window closes";
  ASSERT_NE(qel_CutBBInfoForm1, nullptr);
  Tquov_CutBBInfoForm& list = *qel_CutBBInfoForm1;
  EXPECT_EQ(list.FList, 2);
  EXPECT_EQ(list.FTarget, 10);
  EXPECT_TRUE(SentHex().empty());
  const TRect a = list.EntryArea(1);
  list.MouseDown(TShiftState{}, list.Left + a.Left + 2, list.Top + a.Top + 2);
  list.Confirm();
  // 152/176: list 2 + 1, choice 1, the kept grade.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 B0 03 01 07"});
  EXPECT_EQ(qel_CutBBInfoForm1, nullptr);
  if (ownPanel) FreeCommandForm();
}

TEST_F(ChildWindows, EquippingSendsOnceAndTheAnswerMovesTheItemIntoItsCell) {
  ReceiveOwnChild({{kCwtSword, 0}, {kCwtHat, 0}, {kCwtHeavy, 0}});
  RunCommand(2);
  ASSERT_NE(qel_ChildMenu, nullptr);
  TMorv_ChildMenu& w = Window();
  ASSERT_EQ(w.FPage, TMorv_ChildMenu::kEquipPage);
  EXPECT_EQ(Codes(w.FChildGrid->TabLists[0]), (std::vector<uint16_t>{kCwtSword, kCwtHat, kCwtHeavy}));
  RightClick(*w.FChildGrid, 0);
  RightClick(*w.FChildGrid, 1);  // within 500 ms: nothing
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 0A F9 2A 00 00 00 01"});
  EXPECT_EQ(qel_Children->FItemLists[0][0].State, 18);
  // The item stays until the server answers.
  EXPECT_EQ(CellCode(w, 0), 0);
  Dispatch(191, CwtWornAnswer(71, kCwtSword, 1));
  EXPECT_EQ(CellCode(w, 0), kCwtSword);
  EXPECT_EQ(Codes(w.FChildGrid->TabLists[0]), (std::vector<uint16_t>{kCwtHat, kCwtHeavy}));
  EXPECT_EQ(qel_Children->FEquip[1].Code, kCwtSword);
  // Into the occupied cell: the sword goes back to the tab the anvil left.
  qel_NowTime += 600;
  RightClick(*w.FChildGrid, 2);
  Dispatch(191, CwtWornAnswer(71, kCwtHeavy, 1));
  EXPECT_EQ(CellCode(w, 0), kCwtHeavy);
  EXPECT_EQ(Codes(w.FChildGrid->TabLists[0]), (std::vector<uint16_t>{kCwtSword, kCwtHat}));
  // Server slot 6 fills cell 4; slot 5 and slot 12 fill no cell; an answer
  // without an equip of the page's waiting takes nothing from the grid.
  qel_NowTime += 600;
  RightClick(*w.FChildGrid, 1);
  Dispatch(191, CwtWornAnswer(71, kCwtHat, 6));
  EXPECT_EQ(CellCode(w, 4), kCwtHat);
  Dispatch(191, CwtWornAnswer(71, kCwtSword, 5));
  Dispatch(191, CwtWornAnswer(71, kCwtSword, 12));
  for (int cell = 0; cell < TMorv_ChildMenu::kEquipCells; ++cell)
    EXPECT_NE(CellCode(w, cell), kCwtSword) << cell;
  EXPECT_EQ(Codes(w.FChildGrid->TabLists[0]), (std::vector<uint16_t>{kCwtSword}));
}

TEST_F(ChildWindows, TakingOffIsWeighedAgainstTheLoadLimitAndTheAnswerReturnsTheItem) {
  // Load 47 of 50: the 5-weight sword cannot come off, the 3-weight hat can.
  ReceiveOwnChild({{kCwtHeavy, 0}, {kCwtSword, 0}, {kCwtPill, 0}}, 3, kCwtMother,
                  {{kCwtSword, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {kCwtHat, 0}});
  RunCommand(2);
  TMorv_ChildMenu& w = Window();
  EXPECT_EQ(CellCode(w, 0), kCwtSword);
  EXPECT_EQ(CellCode(w, 4), kCwtHat);
  w.EquipCellRightClicked(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{CwtKidG("负重不足")});
  EXPECT_TRUE(Sent().empty());
  w.EquipCellRightClicked(4);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 0B FA 2A 00 00 00 06"});
  EXPECT_EQ(CellCode(w, 4), kCwtHat);
  Dispatch(191, CwtWornAnswer(72, kCwtHat, 6));
  EXPECT_EQ(CellCode(w, 4), 0);
  EXPECT_EQ(Codes(w.FChildGrid->TabLists[0]), (std::vector<uint16_t>{kCwtHeavy, kCwtSword, kCwtHat}));
}

TEST_F(ChildWindows, PuttingItemsOnTheChildAsksHowManyAndSendsTheList) {
  ReceiveOwnChild({});
  Carry(kCwtPill, 2);
  qel_Role1->AddItem(kCwtSword, 0, 0, 0);
  RunCommand(5);
  TMorv_ChildMenu& w = Window();
  ASSERT_EQ(w.FPage, TMorv_ChildMenu::kPutPage);
  // The pill's tab.
  const int pillTab = TMorv_Grid::TabOfItem(kCwtPill);
  ASSERT_GT(pillTab, 0);
  w.FSource->ClickTag = pillTab - 1;
  RightClick(*w.FSource, 0);
  EXPECT_NE(qel_TextInputForm->FPrompt.Text.find("(1..2)"), std::string::npos);
  Answer(true, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{CwtKidG("请输入正确数量")});
  RightClick(*w.FSource, 0);
  Answer(true, 1);
  EXPECT_EQ(Codes(w.FTransfer->TabLists[0]), std::vector<uint16_t>{kCwtPill});
  RightClick(*w.FSource, 1);
  EXPECT_NE(qel_TextInputForm->FPrompt.Text.find("(1..1)"), std::string::npos);
  Answer(false, 0);
  // The single sword moves at once.
  w.FSource->ClickTag = TMorv_Grid::TabOfItem(kCwtSword) - 1;
  RightClick(*w.FSource, 0);
  EXPECT_EQ(Codes(w.FTransfer->TabLists[0]), (std::vector<uint16_t>{kCwtPill, kCwtSword}));
  w.Confirm();
  EXPECT_EQ(qel_ChildMenu, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 08 31 75 00 00 00 F9 2A 00 00 00"});
}

// The count offered is the role's free entries of that item and grade: a
// pill armed for use in bag 3 is still free, a pill of another grade is not.
TEST_F(ChildWindows, PuttingCountsTheFreeEntriesOfTheItemsOwnGrade) {
  ReceiveOwnChild({});
  Carry(kCwtPill);
  qel_Role1->AddItem(kCwtPill, 0, 0, kStateToolArmed);
  qel_Role1->AddItem(kCwtPill, 0, 5, 0);
  RunCommand(5);
  TMorv_ChildMenu& w = Window();
  w.FSource->ClickTag = TMorv_Grid::TabOfItem(kCwtPill) - 1;
  RightClick(*w.FSource, 0);
  EXPECT_NE(qel_TextInputForm->FPrompt.Text.find("(1..2)"), std::string::npos);
  EXPECT_TRUE(Codes(w.FTransfer->TabLists[0]).empty());
}

// The waist pack may go to the child only while nothing hangs on it.
TEST_F(ChildWindows, TheWaistPackIsPutOnlyOnceItsSlotsAreEmpty) {
  constexpr uint16_t kPack = 40943;
  AddItem(kPack, "pouch", 20, 0, 1);
  ReceiveOwnChild({});
  Carry(kPack);
  qel_Role1->FWaistPouch[2].ItemCode = kCwtPill;
  RunCommand(5);
  TMorv_ChildMenu& w = Window();
  w.FSource->ClickTag = TMorv_Grid::TabOfItem(kPack) - 1;
  RightClick(*w.FSource, 0);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{CwtKidG("请先卸下霹雳腰包上的东西"), CwtKidG("此物品不可存放")}));
  EXPECT_TRUE(Codes(w.FTransfer->TabLists[0]).empty());
  qel_Role1->FWaistPouch[2].ItemCode = 0;
  RightClick(*w.FSource, 0);
  EXPECT_EQ(Codes(w.FTransfer->TabLists[0]), std::vector<uint16_t>{kPack});
}

// Selling sends the child off with the chosen items and marks them as
// handed over at once (state 16); the unchosen one stays free.
TEST_F(ChildWindows, SellingMarksTheChosenItemsAtOnce) {
  ReceiveOwnChild({{kCwtSword, 0}, {kCwtHat, 0}});
  RunCommand(3);
  TMorv_ChildMenu& w = Window();
  ASSERT_EQ(w.FPage, TMorv_ChildMenu::kSellPage);
  w.FSource->ClickTag = TMorv_Grid::TabOfItem(kCwtSword) - 1;
  RightClick(*w.FSource, 0);
  ASSERT_EQ(Codes(w.FTransfer->TabLists[0]), std::vector<uint16_t>{kCwtSword});
  w.Confirm();
  ASSERT_EQ(Sent().size(), 1u);
  std::vector<uint8_t> states;
  for (const auto& list : qel_Children->FItemLists)
    for (const TChildItemEntry& e : list)
      if (e.Code == kCwtSword || e.Code == kCwtHat)
        states.push_back(e.Code == kCwtSword ? e.State : 100 + e.State);
  std::sort(states.begin(), states.end());
  EXPECT_EQ(states, (std::vector<uint8_t>{16, 100}));
}

// A confirmed sale with an empty list sends nothing, yet the child still
// sets off: its three routes come from the city (9804 counts as 7000) and
// the trip starts again from the first.
TEST_F(ChildWindows, AnEmptySaleSendsNothingButStillSetsTheChildsRoute) {
  ReceiveOwnChild({{kCwtSword, 0}});
  qel_Children->FCityCode = 9804;
  qel_Children->FRouteCodes = {1, 2, 3};
  qel_Children->FRouteIndex = 2;
  RunCommand(3);
  TMorv_ChildMenu& w = Window();
  ASSERT_EQ(w.FPage, TMorv_ChildMenu::kSellPage);
  Sent();
  w.FConfirm->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(qel_ChildMenu, nullptr);
  EXPECT_EQ(qel_Children->FRouteCodes, (std::array<uint16_t, 3>{731, 811, 861}));
  EXPECT_EQ(qel_Children->FRouteIndex, 0);
}

TEST_F(ChildWindows, TheChildsLoadLimitsWhatMayBePutOn) {
  // 40 of 50 carried: the 5-weight sword fits, the 40-weight anvil after it
  // does not.
  ReceiveOwnChild({{kCwtHeavy, 0}});
  qel_Role1->AddItem(kCwtSword, 0, 0, 0);
  qel_Role1->AddItem(kCwtHeavy, 0, 0, 0);
  RunCommand(5);
  TMorv_ChildMenu& w = Window();
  w.FSource->ClickTag = TMorv_Grid::TabOfItem(kCwtSword) - 1;
  RightClick(*w.FSource, 0);
  EXPECT_TRUE(TakeNotices().empty());
  RightClick(*w.FSource, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{CwtKidG("负重不足")});
  EXPECT_EQ(Codes(w.FTransfer->TabLists[0]), std::vector<uint16_t>{kCwtSword});
  w.ReturnAll();
  EXPECT_TRUE(Codes(w.FTransfer->TabLists[0]).empty());
  w.Confirm();  // nothing chosen: nothing sent
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_ChildMenu, nullptr);
}

TEST_F(ChildWindows, TakingOffTheChildKeepsItsPackAndTheEventItems) {
  struct Case {
    std::vector<Carried> items;
    uint16_t map;
    uint16_t take;
    const char* notice;
  };
  std::vector<Carried> light = {{kCwtBigPack, 200}, {kCwtSmallPack, 200}};
  for (int i = 0; i < 3; ++i) light.push_back({kCwtHeavy, 0});  // 120
  std::vector<Carried> heavy = light;
  heavy.push_back({kCwtHeavy, 0});  // 160
  const Case cases[] = {
      {light, 0, kCwtBigPack, nullptr},
      {heavy, 0, kCwtBigPack, "取出后负重将不足,请先取出其它物品"},
      {{{58405, 0}}, 1710, 58405, "特殊场景,不能取出此物品"},
      {{{58405, 0}}, 1700, 58405, nullptr},
  };
  for (const Case& c : cases) {
    ReceiveOwnChild(c.items);
    qel_SceneCtrl->FMapNo = c.map;
    qel_Role1->FArmStrength = 200;
    RunCommand(11);
    ASSERT_NE(qel_ChildMenu, nullptr);
    TMorv_ChildMenu& w = Window();
    const int tab = TMorv_Grid::TabOfItem(c.take);
    w.FSource->ClickTag = tab - 1;
    const auto& list = w.FSource->TabLists[static_cast<size_t>(tab - 1)];
    int32_t at = 0;
    while (list[static_cast<size_t>(at)].ItemCode != c.take) ++at;
    RightClick(*w.FSource, at);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{CwtKidG(c.notice)}
                                      : std::vector<std::string>{})
        << c.take << " map " << c.map;
    EXPECT_EQ(Codes(w.FTransfer->TabLists[0]).size(), c.notice ? 0u : 1u);
    w.Confirm();
    Sent();
  }
}

// The rule pages: a click on the row of list index i (the bar at the top).
void ClickRuleRow(TMorv_ChildMenu& w, int32_t i) {
  w.MouseDown(0, w.Left + 100, w.Top + 140 + 20 * i + 8);
}

TEST_F(ChildWindows, TheKeepPageTicksTheKeptResourcesAndHoldsAtTenMarks) {
  // Kept: a log (category 1), an ore (category 2) and a number of no list.
  ReceiveOwnChild({}, 3, kCwtMother, {}, {44152, 44003, 60000});
  RunCommand(10);
  ASSERT_NE(qel_ChildMenu, nullptr);
  TMorv_ChildMenu& w = Window();
  EXPECT_EQ(w.FPage, TMorv_ChildMenu::kKeepPage);
  EXPECT_EQ(w.FCategory, 1);
  ASSERT_EQ(w.FRuleItems[1].size(), 7u);
  EXPECT_EQ(w.FRuleItems[2].size(), 11u);
  EXPECT_EQ(w.FRuleItems[3].size(), 32u);
  EXPECT_EQ(w.FRuleItems[4].size(), 18u);
  EXPECT_EQ(w.FRuleMarks[1], (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w.FRuleMarks[2][2], 1);
  EXPECT_EQ(w.FMarkCount, 3) << "every kept number counts at first";
  ASSERT_GE(w.FRuleBar->VisibleRows, 7);
  // "全留" asks and never becomes the category; "采矿" does.
  w.MouseDown(0, w.Left + 50 + 45 * 4 + 5, w.Top + 50);
  EXPECT_TRUE(qel_OKCancelForm->Visible);
  EXPECT_EQ(w.FCategory, 1);
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  w.MouseDown(0, w.Left + 50 + 45 + 5, w.Top + 50);
  EXPECT_EQ(w.FCategory, 2);
  EXPECT_EQ(w.FRuleNames.size(), 11u);
  // Eight more ores make ten marks; an eleventh is refused until one goes.
  for (int32_t i : {0, 1, 3, 4, 5, 6, 7, 8}) ClickRuleRow(w, i);
  EXPECT_EQ(w.FMarkCount, 10);
  EXPECT_TRUE(TakeNotices().empty());
  ClickRuleRow(w, 9);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{CwtKidG("最多只能设定10项")});
  EXPECT_EQ(w.FRuleMarks[2][9], 0);
  ClickRuleRow(w, 0);
  ClickRuleRow(w, 9);
  EXPECT_EQ(w.FRuleMarks[2][9], 1);
  EXPECT_EQ(w.FMarkCount, 10);
  // Confirm: the switch, then the ten numbers by category and list order.
  w.FConfirm->MouseDown(0, 0, 0);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{
                           "A4 19 02",
                           "A4 12 78 AC E2 AB E3 AB E4 AB E5 AB E6 AB E7 AB F7 AB FA AB F6 AB"}));
  EXPECT_EQ(qel_Children->FKeepRuleItems[0], 44152);
  EXPECT_EQ(qel_Children->FKeepRuleItems[9], 44022);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ChildMenu, nullptr);
}

// The keep page's link chooses where the child's resources go: the local
// list of the three places.
TEST_F(ChildWindows, TheKeepPagesLinkOffersTheResourcePlaces) {
  ReceiveOwnChild({});
  RunCommand(10);
  ASSERT_NE(qel_ChildMenu, nullptr);
  TMorv_ChildMenu& w = Window();
  w.MouseDown(0, w.Left + 46, w.Top + 91);
  ASSERT_TRUE(List().Visible);
  EXPECT_EQ(List().FLines, (std::vector<std::string>{CwtKidG("小孩身上"), CwtKidG("钱庄"),
                                                     CwtKidG("保险箱")}));
  EXPECT_EQ(w.FCategory, 1);
  EXPECT_TRUE(SentHex().empty());
}

// Drawn: the current category's tab and the row under the mouse lit, the
// ticked row's box filled, the others empty, the mark count beside its
// label.
TEST_F(ChildWindows, TheKeepPageDrawsItsTabsRowsAndBoxes) {
  constexpr uint16_t kFilled = 0x1111, kEmpty = 0x2222;
  sampledata::UiPicture boxes{CwtKidG("Skl007"), 23, 12, {}};
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 23; ++x) boxes.pixels.push_back(x < 11 ? kFilled : kEmpty);
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache({boxes});
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  for (uint16_t c : {44151, 44152, 44153}) AddItem(c, "log", 34, 0, 1);
  ReceiveOwnChild({}, 3, kCwtMother, {}, {44152});
  RunCommand(10);
  ASSERT_NE(qel_ChildMenu, nullptr);
  TMorv_ChildMenu& w = Window();
  qel_MenuHandler->MouseX = w.Left + 100;
  qel_MenuHandler->MouseY = w.Top + 140 + 2 * 20 + 8;  // over row 2
  w.PaintAndHitTest(*qel_MenuHandler);
  const auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    return testsupport::CountColour(surface, w.Left + x0, w.Top + y0, w.Left + x1, w.Top + y1,
                                    colour);
  };
  for (int32_t row = 0; row < 3; ++row) {
    const int32_t y = 140 + 20 * row;
    EXPECT_EQ(count(40, y + 2, 51, y + 14, kFilled), row == 1 ? 11 * 12 : 0) << row;
    EXPECT_EQ(count(51, y + 2, 52, y + 14, kEmpty), 12) << row;
    EXPECT_EQ(count(70, y, 222, y + 16, 0x07E0) > 0, row == 2) << "green under the mouse " << row;
    EXPECT_EQ(count(70, y, 222, y + 16, 0xFFE0) > 0, row != 2) << "yellow elsewhere " << row;
  }
  EXPECT_GT(count(50, 44, 82, 60, 0x001F), 0) << "the current tab";
  EXPECT_EQ(count(95, 44, 127, 60, 0x001F), 0);
  EXPECT_GT(count(110, 115, 126, 131, 0xFFFF), 0) << "the mark count";
  qel_BackSurface = saved;
}

TEST_F(ChildWindows, ClearingAndConfirmingNothingSendsTenEmptyNumbers) {
  ReceiveOwnChild({}, 3, kCwtMother, {}, {44152});
  RunCommand(10);
  ASSERT_NE(qel_ChildMenu, nullptr);
  Window().FClear->MouseDown(0, 0, 0);
  EXPECT_EQ(Window().FMarkCount, 0);
  Window().FConfirm->MouseDown(0, 0, 0);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{
                           "A4 19 02", "A4 12 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}));
}

TEST_F(ChildWindows, ThePickUpPageListsTheChildsOwnItemsFirstAndTakesTypedNames) {
  AddItem(22001, "lance", 1, 1, 5);
  // 33002 heads the table; 22001 is not in it.
  ReceiveOwnChild({}, 3, kCwtMother, {}, {}, {33002, 22001});
  RunCommand(9);
  ChildSettingsChoice(List(), 1);
  ASSERT_NE(qel_ChildMenu, nullptr);
  TMorv_ChildMenu& w = Window();
  EXPECT_EQ(w.FPage, TMorv_ChildMenu::kPickUpPage);
  ASSERT_EQ(w.FRuleItems[0].size(), 91u);
  EXPECT_EQ(w.FRuleItems[0][0], 22001);
  EXPECT_EQ(w.FRuleMarks[0][0], 1);
  EXPECT_EQ(w.FRuleItems[0][1], 33002);
  EXPECT_EQ(w.FRuleMarks[0][1], 1);
  EXPECT_EQ(w.FRuleNames[0], "lance");
  EXPECT_EQ(w.FMarkCount, 2);
  // A typed name of no item changes nothing; an item's name heads the list
  // unticked (name look-ups search the table up to its count, which the
  // test's records join).
  const uint16_t savedCount = qel_ItemCount;
  qel_ItemCount = std::max(qel_ItemCount, qel_ItemCodeIndex[kCwtSword]);
  for (const char* typed : {"nothing", "sword"}) {
    w.MouseDown(0, w.Left + 200, w.Top + 106);
    ASSERT_TRUE(qel_TextInputForm->Visible);
    qel_TextInputForm->FEditor->SetText(typed);
    qel_TextInputForm->OkClick();
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  }
  qel_ItemCount = savedCount;
  ASSERT_EQ(w.FRuleItems[0].size(), 92u);
  EXPECT_EQ(w.FRuleItems[0][0], kCwtSword);
  EXPECT_EQ(w.FRuleMarks[0][0], 0);
  ClickRuleRow(w, 0);
  w.FConfirm->MouseDown(0, 0, 0);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{
                           "A4 1A 02",
                           "A4 13 F9 2A F1 55 EA 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}));
  EXPECT_EQ(qel_Children->FPickUpItems[0], kCwtSword);
}

TEST_F(ChildWindows, PickingUpEveryDropIsAskedAndSentAlone) {
  ReceiveOwnChild({});
  RunCommand(9);
  ChildSettingsChoice(List(), 1);
  ASSERT_NE(qel_ChildMenu, nullptr);
  Window().MouseDown(0, Window().Left + 200, Window().Top + 50);
  ASSERT_TRUE(qel_OKCancelForm->Visible);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 1A 01"});
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ChildMenu, nullptr);
}

// The assistant's filter: the special options' child filter switched on
// opens page 9 with the settings store's marks, the fishing list longer;
// confirming writes every mark back, those of numbers never listed too.
TEST_F(ChildWindows, TheFilterPageKeepsItsMarksInTheSettingsStore) {
  ReceiveOwnChild({});
  qel_GameSet->FFilterFlags[1] = 1;    // a log shown on the first tab
  qel_GameSet->FFilterFlags[221] = 1;  // a first-tab number never shown
  qel_GameSet->FFilterFlags[150] = 0;
  OpenSpecialForm();
  ASSERT_NE(qel_SpecialForm, nullptr);
  if (qel_SpecialForm->FOptions[Tqel_SpecialForm::kChildFilterOption] != 0)
    qel_SpecialForm->Toggle(Tqel_SpecialForm::kChildFilterOption);
  ASSERT_EQ(qel_ChildMenu, nullptr);
  qel_SpecialForm->Toggle(Tqel_SpecialForm::kChildFilterOption);
  ASSERT_NE(qel_ChildMenu, nullptr);
  TMorv_ChildMenu& w = Window();
  EXPECT_EQ(w.FPage, TMorv_ChildMenu::kFilterPage);
  EXPECT_EQ(w.FRuleNames.size(), 7u) << "the numbers kept unshown are not listed";
  EXPECT_EQ(w.FRuleItems[1].size(), 7u + 31u);
  EXPECT_EQ(w.FRuleMarks[1][1], 1);
  EXPECT_EQ(w.FRuleMarks[1][7 + 21], 1);
  // The fishing tab (its fourth) lists 23 rows; more than ten may be ticked.
  w.MouseDown(0, w.Left + 50 + 55 * 3 + 5, w.Top + 50);
  EXPECT_EQ(w.FCategory, 4);
  EXPECT_EQ(w.FRuleNames.size(), 23u);
  for (int32_t i = 0; i < std::min(w.FRuleBar->VisibleRows, 11); ++i) ClickRuleRow(w, i);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.FRuleMarks[4][0], 1);
  w.FConfirm->MouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{CwtKidG("设定技能要保留的资源 完成")});
  EXPECT_TRUE(SentHex().empty()) << "the filter stays on this machine";
  EXPECT_EQ(qel_GameSet->FFilterFlags[150], 1);
  EXPECT_EQ(qel_GameSet->FFilterFlags[1], 1);
  EXPECT_EQ(qel_GameSet->FFilterFlags[221], 1);
  // The store's list of resources to discard follows the marks.
  const auto& discarded = qel_GameSet->FFilteredCodes;
  EXPECT_EQ(std::count(discarded.begin(), discarded.end(), 44152), 0);
  EXPECT_EQ(std::count(discarded.begin(), discarded.end(), 44051), 0);
  EXPECT_EQ(std::count(discarded.begin(), discarded.end(), 44151), 1);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ChildMenu, nullptr);
}

}  // namespace
