#include "features/crafting/gold_stove.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "features/crafting/recipe_table.h"
#include "features/growth/high_level_skill.h"
#include "platform/errors.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "platform/fs.h"
#include "sampledata/recipe_writer.h"
#include "scene/scene_ctrl.h"
#include "gui/qel_back_surface.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/morv_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_form_fixture.h"
#include "windows/items/item_use.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

using sampledata::MakeRecipe;
using testsupport::Bytes;

constexpr uint16_t kStoveHelpItem = 58256;
constexpr uint16_t kStoveOre = 44152, kStoveHerb = 44153;
constexpr uint16_t kToolTreasure1 = 61538, kPillTreasure1 = 61532, kToolTreasure3 = 61540;
constexpr int32_t kToolRecord = 41, kPillRecord = 42, kThirdRecord = 43;

class GoldStoveTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    ASSERT_NE(qel_HighLevelSkill, nullptr);
    FreeSharedRecipeTable();
    std::filesystem::create_directories(qel_SharePath + "dat");
    // Grade 1 of tools takes 10 ore and 3 herbs; grade 1 of pills 1 herb.
    ASSERT_TRUE(plat::WriteWholeFile(
        qel_SharePath + "dat/cmpnent.dat",
        sampledata::EncodeRecipeFile(
            {{kToolRecord, MakeRecipe(kToolTreasure1, 1, {{kStoveOre, 10}, {kStoveHerb, 3}})},
             {kPillRecord, MakeRecipe(kPillTreasure1, 1, {{kStoveHerb, 1}})},
             {kThirdRecord, MakeRecipe(kToolTreasure3, 1, {{kStoveHerb, 1}})}})));
    Item(kStoveHelpItem, 20, 0, "炼金炉说明");
    Item(kStoveOre, 34, 0, "铁矿");
    Item(kStoveHerb, 34, 0, "草药");
    Item(kToolTreasure1, 34, 0, "一级宝物");
    Item(kPillTreasure1, 34, 0, "一级丹");
    qel_Role1->FArmStrength = 100;
    qel_Role1->FMoney = 10000;
  }
  void TearDown() override {
    CloseGoldStove();
    if (qel_ExplainForm) qel_ExplainForm->Close();
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
    FreeSharedRecipeTable();
  }
  void Alchemist(uint8_t branch, uint8_t level) {
    qel_Role1->FStoveKind = branch;
    qel_Role1->FStoveLevel = level;
    qel_Role1->FStoveValue = 1234;
  }
  // An item right-clicked in the inventory, as a player uses it.
  void UseItem(uint16_t code) {
    Give(code);
    const int bag = Tqel_Role::BagOfItem(code);
    ShowTab(bag);
    const BagEntry* entries = qel_Role1->Bag(bag);
    for (size_t k = 0; k < Form().FCells.size() && k < static_cast<size_t>(kBagSize); ++k)
      if (entries[k].ItemCode == code) return Cell(static_cast<int>(k)).RightMouseDown(0, 0, 0);
    FAIL() << "no cell shows item " << code;
  }
  void UseHelpItem() { UseItem(kStoveHelpItem); }
  // A click on a button a frame after the last one (a pressed button takes
  // no click until a frame has shown it up again).
  void Click(Tqel_Button& button) {
    qel_NowTime += 1000;
    qel_MenuHandler->PaintAll();
    button.MouseDown(0, 0, 0);
  }
  // The help item used and the help window's button clicked.
  Tquov_GoldStoveForm* OpenFurnace() {
    UseHelpItem();
    EXPECT_NE(qel_ExplainForm, nullptr);
    if (!qel_ExplainForm) return nullptr;
    Click(*qel_ExplainForm->FOpenButton);
    return qel_GoldStoveForm;
  }
  // The furnace's list button clicked and the grade row (1..6) picked.
  void PickGrade(int32_t row) {
    ASSERT_NE(qel_GoldStoveForm, nullptr);
    Click(*qel_GoldStoveForm->FListButton);
    TMorv_Form& list = *qel_MorvForm;
    ASSERT_TRUE(list.Visible);
    ASSERT_EQ(list.FLines.size(), 6u);
    for (int32_t y = list.Top; y < list.Top + list.Height; ++y)
      for (int32_t x = list.Left; x < list.Left + list.Width; x += 4)
        if (list.LineAt(x, y, true) == row - 1) return list.MouseDown(0, x, y);
    FAIL() << "row " << row << " is not on the list";
  }
  void Type(const std::string& text, bool ok = true) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    if (ok)
      qel_TextInputForm->OkClick();
    else
      qel_TextInputForm->CancelClick();
  }
  void Answer(uint8_t sub, const std::string& rest = std::string()) {
    Dispatch(189, Bytes().u8(sub).raw(rest).s);
  }
  static std::string Result(uint16_t item, uint8_t count) {
    return Bytes().u16(item).u16(0).u8(100).u8(count).s;
  }
  // The requests of code 160 sent since the last call, as sub-codes with
  // their payloads.
  std::vector<std::string> Requests160() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == 160) out.push_back(b.substr(1));
    return out;
  }
  static std::string Start(uint16_t record) { return Bytes().u8(29).u16(record).s; }
  static std::string Step() { return Bytes().u8(30).s; }
  static std::string Interrupt() { return Bytes().u8(31).s; }
  // A refining of the given quantity of grade 1 tools started through the
  // window.
  void StartTools(int quantity) {
    Alchemist(1, 30);
    Give(kStoveOre, 0, 100, 0, 10 * quantity);
    Give(kStoveHerb, 0, 100, 0, 3 * quantity);
    ASSERT_NE(OpenFurnace(), nullptr);
    PickGrade(1);
    Type(std::to_string(quantity));
    ASSERT_EQ(Requests160(), std::vector<std::string>{Start(kToolRecord)});
  }
  Tquov_HighLevelSkill& Skill() { return *qel_HighLevelSkill; }
};

TEST_F(GoldStoveTest, HelpWindowOpensTheFurnaceOnlyForAnAlchemist) {
  UseHelpItem();
  ASSERT_NE(qel_ExplainForm, nullptr);
  EXPECT_TRUE(qel_ExplainForm->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_ExplainForm);
  Click(*qel_ExplainForm->FOpenButton);
  EXPECT_EQ(qel_ExplainForm, nullptr);
  EXPECT_EQ(qel_GoldStoveForm, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无炼金术技能 无法使用此工具")});

  for (uint8_t branch : {1, 2}) {
    SCOPED_TRACE(branch);
    Alchemist(branch, 10);
    Tquov_GoldStoveForm* w = OpenFurnace();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(qel_ExplainForm, nullptr);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
    EXPECT_EQ(w->FCaption, G(branch == 1 ? "<<炼工具>> " : "<<炼丹>> "));
    EXPECT_EQ(qel_MenuHandler->Input.Windows().Window(TNamedWindow::GoldStove), w);
    Click(*w->FClose);
    EXPECT_EQ(qel_GoldStoveForm, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  EXPECT_TRUE(TakeNotices().empty());
}

// The level and servant tests of the grade list; a grade that passes asks
// for the quantity.
TEST_F(GoldStoveTest, GradeChoiceTestsLevelAndServantMoney) {
  Give(kStoveOre, 0, 100, 0, 10);
  Give(kStoveHerb, 0, 100, 0, 5);
  const std::string low = G("等级不足"), poor = G("雇用仆人状态下 金钱不足"),
                    five = G("请先取消雇用仆人才能练制5级以上虚拟宝物");
  struct Case {
    uint8_t branch, level;
    bool servant;
    uint32_t money;
    int32_t row;
    std::string refusal;  // empty: the quantity is asked
  } cases[] = {
      {1, 25, false, 0, 1, ""},      {1, 25, false, 0, 2, ""},      {1, 25, false, 0, 3, low},
      {1, 100, false, 0, 6, ""},     {2, 100, true, 350, 1, ""},    {2, 100, true, 350, 2, poor},
      {2, 100, true, 9999, 5, five}, {1, 100, true, 9999, 6, five}, {1, 100, true, 219, 1, poor},
      {1, 100, true, 220, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.branch) + "/" + std::to_string(c.level) + " row " +
                 std::to_string(c.row));
    Alchemist(c.branch, c.level);
    Skill().SetServantHired(c.servant);
    qel_Role1->FMoney = c.money;
    ASSERT_NE(OpenFurnace(), nullptr);
    PickGrade(c.row);
    EXPECT_EQ(Skill().FStoveRow, c.row);
    if (c.refusal.empty()) {
      EXPECT_TRUE(qel_TextInputForm->FAsking);
      EXPECT_TRUE(TakeNotices().empty());
      Type("0", false);
    } else {
      EXPECT_FALSE(qel_TextInputForm->FAsking);
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.refusal});
    }
    EXPECT_TRUE(Requests160().empty());
    CloseGoldStove();
    qel_MenuHandler->ProcessQueues();
  }
}

// 35 ore and 7 herbs make two pieces of 10 ore and 3 herbs.
TEST_F(GoldStoveTest, LargestQuantityIsTheLeastOfTheMaterials) {
  Alchemist(1, 30);
  Give(kStoveOre, 0, 100, 0, 35);
  Give(kStoveHerb, 0, 100, 0, 7);
  ASSERT_NE(OpenFurnace(), nullptr);
  PickGrade(1);
  EXPECT_EQ(qel_GoldStoveForm->FLargest, 2);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
            G("目前身上有2份原料可以合成「一级宝物」，你要系统自动帮你合成吗？"));
  Type("3");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("超过可合成数量数量")});
  EXPECT_TRUE(Requests160().empty());
  EXPECT_EQ(qel_Cursor->Kind, 0);

  PickGrade(1);
  Type("2");
  EXPECT_EQ(Requests160(), std::vector<std::string>{Start(kToolRecord)});
  EXPECT_EQ(Skill().FStoveLeft, 2);
  EXPECT_EQ(Skill().FStoveRecipe, kToolTreasure1);
  EXPECT_EQ(qel_Cursor->Kind, Tquov_GoldStoveForm::kCursorKind);
  EXPECT_TRUE(qel_Cursor->ActionMode);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GoldStoveTest, MissingMaterialRefusesBeforeAsking) {
  Alchemist(1, 30);
  Give(kStoveOre, 0, 100, 0, 35);
  Give(kStoveHerb, 0, 100, 0, 2);
  ASSERT_NE(OpenFurnace(), nullptr);
  PickGrade(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("原料不够")});
  EXPECT_FALSE(qel_TextInputForm->FAsking);
}

// What the quantity dialog takes: digits only, a cancel does nothing, an
// empty text starts nothing, and a servant refines 144 whatever is typed.
TEST_F(GoldStoveTest, QuantityEntryCases) {
  Give(kStoveHerb, 0, 100, 0, 5);
  const std::string wrong = G("请输入正确数字");
  struct Case {
    const char* name;
    bool servant;
    const char* text;
    bool ok;
    int32_t left;
    std::vector<std::string> notices;
  } cases[] = {
      {"digits", false, "4", true, 4, {}},
      {"letters", false, "12a", true, 0, {wrong}},
      {"cancelled", false, "12a", false, 0, {}},
      {"empty", false, "", true, 0, {wrong}},
      {"zero", false, "0", true, 0, {}},
      {"servant", true, "3", true, 144, {}},
      {"servant, letters", true, "x", true, 0, {wrong}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Alchemist(2, 30);
    Skill().SetServantHired(c.servant);
    ASSERT_NE(OpenFurnace(), nullptr);
    PickGrade(1);
    if (!c.servant)
      EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
                G("目前身上有5份原料可以合成「一级丹」，你要系统自动帮你合成吗？"));
    else
      EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("你要系统自动帮你合成吗？"));
    Type(c.text, c.ok);
    EXPECT_EQ(Skill().FStoveLeft, c.left);
    EXPECT_EQ(TakeNotices(), c.notices);
    const bool started = c.left > 0 || std::string(c.name) == "zero";
    EXPECT_EQ(Requests160(),
              started ? std::vector<std::string>{Start(kPillRecord)} : std::vector<std::string>{});
    Tquov_GoldStoveForm::StopRefining();
    CloseGoldStove();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(GoldStoveTest, OverloadedRoleDoesNotStart) {
  Alchemist(2, 30);
  // A limit of 10 (strength 2) and ten herbs of weight 1: just full.
  items_.Add(kStoveHerb).Weight = 1;
  Give(kStoveHerb, 0, 100, 0, 10);
  qel_Role1->FArmStrength = 2;
  ASSERT_EQ(qel_Role1->GetMaxLoad(), qel_Role1->GetCarriedWeight());
  ASSERT_NE(OpenFurnace(), nullptr);
  PickGrade(1);
  Type("1");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("负重超载,无法合成")});
  EXPECT_TRUE(Requests160().empty());
  EXPECT_EQ(Skill().FStoveLeft, 0);
  EXPECT_EQ(Skill().FStoveRunning, 0);
  EXPECT_EQ(qel_Cursor->Kind, 0);
}

// The bar grows by one pixel every 1.5 s and is full when the step is
// reported; the step goes out once until the result comes.
TEST_F(GoldStoveTest, ClockReportsEachStepOnceAndTheResultStartsTheNext) {
  StartTools(2);
  Tquov_GoldStoveForm& w = *qel_GoldStoveForm;
  EXPECT_EQ(w.ProgressWidth(), 0);
  Answer(35);
  const uint32_t t0 = qel_NowTime;
  struct Bar {
    uint32_t at;
    int32_t width;
  } bars[] = {{0, 0}, {1499, 0}, {1500, 1}, {150000, 110}, {299999, 218}, {300000, 220}};
  for (const Bar& b : bars) {
    qel_NowTime = t0 + b.at;
    EXPECT_EQ(w.ProgressWidth(), b.width) << b.at;
  }
  qel_NowTime = t0 + 299999;
  qel_SceneCtrl->Tick();
  EXPECT_TRUE(Requests160().empty());
  qel_NowTime = t0 + 300000;
  qel_SceneCtrl->Tick();
  EXPECT_EQ(Requests160(), std::vector<std::string>{Step()});
  qel_NowTime = t0 + 600000;
  qel_SceneCtrl->Tick();
  EXPECT_TRUE(Requests160().empty());

  Answer(36, Result(kToolTreasure1, 2));
  EXPECT_EQ(qel_Role1->CountItemEntries(kToolTreasure1), 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("得到一级宝物")});
  EXPECT_EQ(Skill().FStoveLeft, 1);
  EXPECT_EQ(Requests160(), std::vector<std::string>{Start(kToolRecord)});
  Answer(35);
  qel_NowTime += 300000;
  qel_SceneCtrl->Tick();
  EXPECT_EQ(Requests160(), std::vector<std::string>{Step()});

  // The last piece fails: the refining ends and the cursor goes.
  Answer(36, Result(0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("合成失败")});
  EXPECT_TRUE(Requests160().empty());
  EXPECT_EQ(Skill().FStoveLeft, 0);
  EXPECT_EQ(Skill().FStoveRunning, 0);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_FALSE(qel_Cursor->ActionMode);
}

TEST_F(GoldStoveTest, ServantRefiningStopsWhenMoneyRunsShort) {
  Alchemist(2, 30);
  Give(kStoveHerb, 0, 100, 0, 1);
  Skill().SetServantHired(true);
  qel_Role1->FMoney = 400;
  ASSERT_NE(OpenFurnace(), nullptr);
  PickGrade(1);
  Type("5");
  ASSERT_EQ(Requests160(), std::vector<std::string>{Start(kPillRecord)});
  Answer(35);
  Answer(36, Result(kPillTreasure1, 1));
  EXPECT_EQ(Skill().FStoveLeft, 144);
  EXPECT_EQ(Requests160(), std::vector<std::string>{Start(kPillRecord)});
  qel_Role1->FMoney = 339;
  Answer(36, Result(kPillTreasure1, 1));
  // The shortage ends the series before the result is announced.
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("得到一级丹"), G("雇用仆人状态下 金钱不足")}));
  EXPECT_TRUE(Requests160().empty());
  EXPECT_EQ(Skill().FStoveLeft, 0);
}

// Closing the furnace keeps the refining but not its cursor; a result that
// comes meanwhile starts the next piece, and the reopened furnace shows the
// clock and arms the cursor again.
TEST_F(GoldStoveTest, ClosingKeepsTheRefiningButNotTheCursor) {
  StartTools(3);
  Answer(35);
  const int32_t started = Skill().FStoveRunning;
  Click(*qel_GoldStoveForm->FClose);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_GoldStoveForm, nullptr);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_FALSE(qel_Cursor->ActionMode);
  EXPECT_EQ(Skill().FStoveRunning, started);
  EXPECT_EQ(Skill().FStoveLeft, 3);

  qel_NowTime += 300000;
  qel_SceneCtrl->Tick();
  EXPECT_EQ(Requests160(), std::vector<std::string>{Step()});
  Answer(36, Result(kToolTreasure1, 1));
  EXPECT_EQ(Requests160(), std::vector<std::string>{Start(kToolRecord)});
  EXPECT_EQ(qel_Cursor->Kind, 0);
  Answer(35);
  qel_NowTime += 30000;

  Tquov_GoldStoveForm* w = OpenFurnace();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ProgressWidth(), 22);
  EXPECT_EQ(qel_Cursor->Kind, Tquov_GoldStoveForm::kCursorKind);
  EXPECT_EQ(Skill().FStoveLeft, 2);
}

// A click on the map while the stove cursor is up interrupts: the server is
// told, the refining ends and the cursor goes.
TEST_F(GoldStoveTest, ClickWhileRefiningInterrupts) {
  for (bool servant : {false, true}) {
    SCOPED_TRACE(servant);
    StartTools(2);
    Skill().SetServantHired(servant);
    Answer(35);
    qel_MenuHandler->MouseDown(0, ssLeft, 30, 500);
    // With a servant he is dismissed (158) too.
    EXPECT_EQ(Requests160(), std::vector<std::string>{Interrupt()});
    EXPECT_EQ(TakeNotices().back(), G("合成中断"));
    EXPECT_FALSE(Skill().ServantHired());
    EXPECT_EQ(Skill().FStoveLeft, 0);
    EXPECT_EQ(Skill().FStoveRunning, 0);
    EXPECT_EQ(qel_Cursor->Kind, 0);
    CloseGoldStove();
    qel_MenuHandler->ProcessQueues();
    for (int bag = 1; bag <= 4; ++bag) qel_Role1->FBagLength[bag] = 0;
  }
}

TEST_F(GoldStoveTest, TruncatedResultChangesNothing) {
  StartTools(2);
  Answer(35);
  const std::string full = Result(kToolTreasure1, 1);
  for (size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(Answer(36, full.substr(0, n)), ERangeError);
    EXPECT_EQ(Skill().FStoveLeft, 2);
    EXPECT_EQ(qel_Role1->CountItemEntries(kToolTreasure1), 0);
    EXPECT_TRUE(Requests160().empty());
  }
}

// Entering the alchemy map and the battle grounds (which cancel every
// pending action) close the furnace with its cursor.
TEST_F(GoldStoveTest, SceneChangesCloseTheFurnace) {
  for (uint16_t map : {66, 17011}) {
    SCOPED_TRACE(map);
    StartTools(1);
    Dispatch(8, Bytes().u16(map).u16(20).u16(20).u8(0).s);
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(qel_GoldStoveForm, nullptr);
    EXPECT_NE(qel_Cursor->Kind, Tquov_GoldStoveForm::kCursorKind);
    Tquov_GoldStoveForm::StopRefining();
    for (int bag = 1; bag <= 4; ++bag) qel_Role1->FBagLength[bag] = 0;
    Sent();
  }
}

// The progress fill grows to 110 px at half the step and the level bar
// shows the level's share of 230 px, on the pixels of the frame.
TEST_F(GoldStoveTest, PaintsTheProgressAndTheLevelBar) {
  constexpr uint16_t kBack = 0x0841, kProgress = 0xF800, kLevel = 0x07E0;
  testsupport::UiPicCache pictures{{sampledata::SolidPicture("lote02", 262, 312, kBack),
                                    sampledata::SolidPicture("life06", 220, 26, kProgress),
                                    sampledata::SolidPicture("gstove2", 230, 26, kLevel)}};
  plat::Surface frame(800, 600);
  plat::Surface* const saved = qel_BackSurface;
  qel_BackSurface = &frame;
  StartTools(1);
  Answer(35);
  qel_NowTime += 150000;
  Tquov_GoldStoveForm& w = *qel_GoldStoveForm;
  w.PaintAndHitTest(*qel_MenuHandler);
  const plat::SurfaceLock lock = frame.Lock();
  auto at = [&](int32_t x, int32_t y) { return lock.Bits[(w.Top + y) * lock.Pitch / 2 + w.Left + x]; };
  EXPECT_EQ(at(22, 270), kProgress);
  EXPECT_EQ(at(22 + 109, 270), kProgress);
  EXPECT_EQ(at(22 + 110, 270), kBack);
  // Level 30 of 100: 69 of the bar's 230 pixels.
  EXPECT_EQ(at(17, 200), kLevel);
  EXPECT_EQ(at(17 + 68, 200), kLevel);
  EXPECT_EQ(at(17 + 69, 200), kBack);
  frame.Unlock();
  qel_BackSurface = saved;
}

}  // namespace

// A merchant who uses the assistant item refines a full 144 at once without
// counting the carried materials; before it, the missing herbs refuse.
TEST_F(GoldStoveTest, TheMerchantsAssistantRefinesAFull144) {
  constexpr uint16_t kAssistant = 58641;
  Item(kAssistant, 20, 0, "助手");
  ItemUseState().InUseFlag = 0;
  Alchemist(2, 30);
  ASSERT_NE(OpenFurnace(), nullptr);
  PickGrade(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("原料不够")});
  CloseGoldStove();
  qel_MenuHandler->ProcessQueues();

  ASSERT_NE(qel_Mans, nullptr);
  ASSERT_NE(qel_Mans->MyRole, nullptr);
  qel_Mans->MyRole->SetBodyFigure(12);
  UseItem(kAssistant);
  ASSERT_EQ(ItemUseState().InUseFlag, 1);
  TakeNotices();
  Requests160();
  ASSERT_NE(OpenFurnace(), nullptr);
  PickGrade(1);
  EXPECT_EQ(Skill().FStoveLeft, 144);
  EXPECT_EQ(Requests160(), std::vector<std::string>{Start(kPillRecord)});
  Tquov_GoldStoveForm::StopRefining();
  ItemUseState().InUseFlag = 0;
  qel_Mans->MyRole->SetBodyFigure(0);
}
