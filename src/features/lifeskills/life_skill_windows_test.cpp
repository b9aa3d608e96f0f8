// The small life-skill windows in a running game stage: skill removal with
// its password hand-over, the repair box opened by its item, and the
// practice chooser opened by the command panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "features/crafting/recipe_form.h"
#include "features/lifeskills/practice_chooser.h"
#include "features/lifeskills/profession_chooser.h"
#include "features/lifeskills/repair_box.h"
#include "features/lifeskills/skill_removal_form.h"
#include "app/role_form.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "sampledata/widget_kit_pictures.h"
#include "tests/support/ui_pic_cache.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "scene/effects/npc_services.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel_clicks_test_support.h"
#include "windows/dialogs/option_forms.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class LifeSkillWindows : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    // A player's id: the fixture's own id is a staff id, for which the
    // command panel does nothing.
    savedId_ = qel_Role1->FRoleId;
    qel_Role1->FRoleId = 50007;
  }
  void TearDown() override {
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    qel_Role1->FRoleId = savedId_;
    ItemUseFixture::TearDown();
  }
  void Advanced(size_t at, uint8_t grade, uint8_t skill, uint16_t level) {
    qel_Role1->FAdvancedSkills[at] = AdvancedSkillEntry{grade, skill, level, 0};
  }
  // The removal window as NPC service 17 opens it.
  TLorn_DelSKillForm& OpenRemoval() {
    npcsvc::RunService0To99({17});
    EXPECT_NE(Lorn_DelSKillForm, nullptr);
    return *Lorn_DelSKillForm;
  }
  // A left click on the list's row (0-based from the first shown).
  static void ClickRow(TLorn_DelSKillForm& w, int32_t i, bool right = false) {
    TLorn_DelSkillListBox& box = *w.FListBox;
    const int32_t x = w.Left + box.Left + 40, y = w.Top + box.Top + 10 + 15 * i + 2;
    if (right)
      box.RightMouseDown(0, x, y);
    else
      box.MouseDown(0, x, y);
  }
  static void ChooseLevels(int32_t option) {
    ASSERT_NE(quov_PickSkillPtForm, nullptr);
    Tquov_PickSkillPtForm& p = *quov_PickSkillPtForm;
    p.MouseDown(0, p.Left + (option < 5 ? 10 : 90) + 10, p.Top + 45 + 20 * (option % 5) + 5);
  }
  // OK, then the passwords typed and confirmed.
  void ConfirmWith(TLorn_DelSKillForm& w, const char* password, const char* second) {
    w.ConfirmClick();
    ASSERT_NE(qel_DeleteRoleForm, nullptr);
    qel_DeleteRoleForm->FEditors[0]->SetText(password);
    qel_DeleteRoleForm->FEditors[1]->SetText(second);
    qel_DeleteRoleForm->Confirm();
    qel_MenuHandler->ProcessQueues();
  }
  int32_t savedId_ = 0;
  static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// ------------------------------------------------------------ skill removal

TEST_F(LifeSkillWindows, RemovalOfLifeSkillLevelsAndAnAdvancedSkillGoWithThePasswords) {
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  Advanced(3, 2, 7, 40);  // (月)打铁
  TLorn_DelSKillForm& w = OpenRemoval();
  EXPECT_TRUE(w.Visible);
  ASSERT_EQ(w.FListBox->FRowCount, 12);
  EXPECT_EQ(w.FListBox->FRows[11].substr(0, 8), G("(月)打铁"));
  // Life skill 2 (织布) with 30 levels, then the advanced row.
  ClickRow(w, 2);
  EXPECT_EQ(w.FTabMode, TLorn_DelSKillForm::kSkillsBusy);
  ChooseLevels(2);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(w.FTabMode, TLorn_DelSKillForm::kSkillsTab);
  w.FScrollBar->StepDown();
  ClickRow(w, 10);
  ASSERT_TRUE(w.FListBox->Ticked(11));
  Sent();
  ConfirmWith(w, "ab1", "xy2");
  const std::string pair = Bytes().str8("AB1").str8("XY2").s;
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(106).u8(3).raw(pair).u16(2).u8(30).s,
                                              Bytes().u8(160).u8(5).raw(pair).u8(2).u8(7).s}));
  EXPECT_EQ(Lorn_DelSKillForm, nullptr) << "the window goes once the removal is sent";
  // No copy of the passwords in any log.
  for (const auto& f : std::filesystem::recursive_directory_iterator(dir_.str()))
    if (f.is_regular_file()) {
      EXPECT_EQ(ReadAll(f.path()).find("XY2"), std::string::npos) << f.path();
    }
}

TEST_F(LifeSkillWindows, CancelledLevelChooserUnticksAndNoAdvancedRequestWithoutAdvancedRows) {
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  TLorn_DelSKillForm& w = OpenRemoval();
  ClickRow(w, 0);
  ASSERT_NE(quov_PickSkillPtForm, nullptr);
  quov_PickSkillPtForm->CloseForm();
  EXPECT_FALSE(w.FListBox->Ticked(0));
  ClickRow(w, 4);
  ChooseLevels(9);
  // A right click unticks; tick again.
  ClickRow(w, 4, true);
  EXPECT_FALSE(w.FListBox->Ticked(4));
  ClickRow(w, 4);
  ChooseLevels(0);
  Sent();
  ConfirmWith(w, "p", "s");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u) << "no 160/5 without an advanced removal";
  EXPECT_EQ(sent[0], Bytes().u8(106).u8(3).str8("P").str8("S").u16(4).u8(10).s);
}

TEST_F(LifeSkillWindows, ArtsTabSendsTheTickedArtIdsWithMode2AndTheAnswerRefreshes) {
  for (auto& k : qel_Role1->FKongfu) k = KongfuSlot{};
  qel_Role1->FKongfu[0] = KongfuSlot{0, 5, 0, 1201};
  qel_Role1->FKongfu[1] = KongfuSlot{0, 6, 0, 1305};
  qel_Role1->FKongfu[2] = KongfuSlot{0, 7, 0, 1402};
  TLorn_DelSKillForm& w = OpenRemoval();
  w.ArtsTabClick();
  ASSERT_EQ(w.FListBox->FRowCount, 3);
  ClickRow(w, 0);
  ClickRow(w, 2);
  EXPECT_EQ(quov_PickSkillPtForm, nullptr) << "arts ask no level count";
  Sent();
  ConfirmWith(w, "p", "s");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(106).u8(2).str8("P").str8("S").u16(1201).u16(1402).s});

  // The server's answer while a (new) window is open compacts the arts and
  // lists the skills again.
  TLorn_DelSKillForm& again = OpenRemoval();
  again.ArtsTabClick();
  Dispatch(122, Bytes().u8(2).u16(1201).s);
  EXPECT_EQ(qel_Role1->FKongfu[0].KongfuId, 1305);
  EXPECT_EQ(again.FTabMode, TLorn_DelSKillForm::kSkillsTab);
  EXPECT_GE(again.FListBox->FRowCount, TLorn_DelSKillForm::kLifeSkills);
}

TEST_F(LifeSkillWindows, RemovalListScrollsPast11Rows) {
  for (size_t e = 0; e < 16; ++e) Advanced(e, static_cast<uint8_t>(e % 4), static_cast<uint8_t>(1 + e % 11), 9);
  TLorn_DelSKillForm& w = OpenRemoval();
  ASSERT_EQ(w.FListBox->FRowCount, 27);
  w.FScrollBar->StepDown();
  ASSERT_EQ(w.ScrollPosition(), 1);
  // The first shown row is now row 1: a click there ticks row 1.
  ClickRow(w, 0);
  EXPECT_TRUE(w.FListBox->Ticked(1));
}

// --------------------------------------------------------------- repair box

TEST_F(LifeSkillWindows, RepairYieldAndQualityTable) {
  const struct {
    uint8_t c, m;
    int32_t yield;
    const char* word;
  } cases[] = {{10, 10, 100, "极佳"}, {8, 10, 80, "佳"},   {7, 10, 70, "良好"}, {4, 10, 40, "普通"},
               {2, 10, 20, "不佳"},   {1, 10, 10, "快坏了"}, {0, 0, -1, "极佳"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RepairYield(c.c, c.m), c.yield) << int(c.c) << "/" << int(c.m);
    EXPECT_STREQ(RepairQuality(c.c, c.m).Word, c.word) << int(c.c) << "/" << int(c.m);
  }
  for (auto [n, pages] : {std::pair{0, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}})
    EXPECT_EQ(RepairPageCount(n), pages) << n;
}

TEST_F(LifeSkillWindows, MoonBoxListsItsElementTicksWithinItsUsesAndSendsTheRepair) {
  qel_Role1->ClearInventory();
  const auto gear = [this](uint16_t code, uint8_t kind, int32_t element) {
    ItemRecord& r = Item(code, kind, 0, "甲");
    r.EffectCode3 = element;
    r.StandardGrade = 10;
  };
  gear(21001, 3, 2201);   // bag 1, moon attack
  gear(21002, 12, 2202);  // bag 2, moon defence
  gear(21003, 3, 2101);   // sun: not listed
  gear(21004, 3, 2201);
  Give(21001, 11, 7);
  Give(21002, 12, 3);
  Give(21003, 13, 5);
  Give(21004, 14, 10);  // full yield
  Item(48031, 30, 0, "月光宝盒");
  Give(48031, 0, 2);
  UseFromCell(48031);
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(dosk_RepairBox, nullptr);
  Tdosk_RepairBox& box = *dosk_RepairBox;
  EXPECT_EQ(box.FUses, 2);
  ASSERT_EQ(box.FEntryCount, 3);
  EXPECT_EQ(box.FEntries[1].Yield, "70" + G("％"));
  const auto click = [&box](int row) { box.MouseDown(0, box.Left + 120, box.Top + 100 + 27 * row + 5); };
  TakeNotices();
  click(1);  // 21004 at full yield
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此物品良率完整,无须修复")});
  click(0);
  click(2);
  EXPECT_EQ(box.FTickedCount, 2);
  EXPECT_TRUE(TakeNotices().empty());
  click(2);
  click(2);
  EXPECT_EQ(box.FTickedCount, 2);
  Sent();
  box.RepairClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .u8(155)
                                                 .u8(29)
                                                 .u16(48031)
                                                 .u16(0)
                                                 .u8(2)
                                                 .u16(21001)
                                                 .u16(11)
                                                 .u8(7)
                                                 .u16(21002)
                                                 .u16(12)
                                                 .u8(3)
                                                 .s});
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(dosk_RepairBox, nullptr);
}

TEST_F(LifeSkillWindows, RepairBoxLimitsTicksToItsUsesAndPages) {
  qel_Role1->ClearInventory();
  ItemRecord& r = Item(21001, 3, 0, "甲");
  r.EffectCode3 = 2501;
  r.StandardGrade = 10;
  Give(21001, 0, 5, 0, 11);
  Item(58538, 30, 0, "包");
  Item(48041, 30, 0, "盒");
  Give(48041, 0, 1);
  UseFromCell(48041);
  ASSERT_NE(dosk_RepairBox, nullptr);
  Tdosk_RepairBox& box = *dosk_RepairBox;
  EXPECT_EQ(box.FPageCount, 2);
  box.NextPage();
  EXPECT_EQ(box.FRowEntry[0], 11);
  EXPECT_EQ(box.FRowEntry[1], 0);
  TakeNotices();
  box.MouseDown(0, box.Left + 120, box.Top + 105);
  box.PrevPage();
  box.MouseDown(0, box.Left + 120, box.Top + 105);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("修复数量已达上限")});
  EXPECT_EQ(box.FTickedCount, 1);
  // A second box while one is open opens nothing.
  OpenRepairBox(58538, 1);
  EXPECT_EQ(dosk_RepairBox, &box);
  EXPECT_EQ(box.FBoxItem, 48041);
}

// The box names' colours go to the renderer as they are: the star box's
// 16776960 is above a colour word and is drawn white. A long item name is
// cut to the 20 characters a row holds.
TEST_F(LifeSkillWindows, TheStarBoxTitleIsDrawnWhiteAndRowsKeepTwentyCharacters) {
  texttest::FixtureFonts fonts;
  qel_Role1->ClearInventory();
  ItemRecord& r = Item(21001, 3, 0, "星光甲星光甲星光甲星光甲星");  // 26 bytes, 20 kept
  r.EffectCode3 = 2301;
  r.StandardGrade = 10;
  Give(21001, 0, 5);
  Item(48032, 30, 0, "星光宝盒");
  Give(48032, 0, 1);
  UseFromCell(48032);
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(dosk_RepairBox, nullptr);
  Tdosk_RepairBox& box = *dosk_RepairBox;
  ASSERT_EQ(box.FEntryCount, 1);
  EXPECT_EQ(box.FEntries[1].Name, G("星光甲星光甲星光甲星"));
  plat::Surface back(800, 600);
  back.Fill(0x1234);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  box.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  int white = 0, yellow = 0;
  for (int32_t y = box.Top + 40; y < box.Top + 64; ++y)
    for (int32_t x = box.Left + 250; x < box.Left + 400; ++x) {
      white += back.PixelAt(x, y) == 0xFFFF;
      yellow += back.PixelAt(x, y) == 0xFFE0;
    }
  EXPECT_GT(white, 20) << "the title is drawn";
  EXPECT_EQ(yellow, 0);
  box.CloseForm();
}

// ---------------------------------------------------------- practice chooser

// The system page's eighth button (row 0, column 7): the practice of the
// first of the advanced skills 8, 4, 2, 3, 7 the role has, six frames
// after the click.
void ClickPracticeButton() {
  ClickCommandPanelCell(kSystemPageTag, 7, 0);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(LifeSkillWindows, PracticeCommandNeedsASkillTakesTheFirstAndListsItsGradesInTheirPlaces) {
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  TakeNotices();
  ClickPracticeButton();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("职业不符")});
  EXPECT_EQ(B_PracticeSKillForm, nullptr);
  Advanced(0, 2, 7, 100);  // smithing, moon grade only, at the top level
  ClickPracticeButton();
  ASSERT_NE(B_PracticeSKillForm, nullptr);
  TB_PracticeSKillForm& w = *B_PracticeSKillForm;
  EXPECT_EQ(w.FSkill, 7);
  EXPECT_TRUE(w.FLines[0].Text.empty());
  EXPECT_EQ(w.FLines[1].Text, G("练习月系进阶打铁"));
  EXPECT_EQ(w.FLines[1].Top, w.Top + 80);
  EXPECT_EQ(w.FLines[1].Width, 8 * 16 + 8);
  w.MouseDown(0, w.FLines[1].Left + 2, w.FLines[1].Top + 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("技能等级已是最高级，无需再练习")});
  EXPECT_EQ(B_PracticeSKillForm, &w);
  // The chooser holds the screen: another click on the panel runs nothing
  // and leaves it as it is.
  Advanced(1, 1, 8, 20);
  ClickPracticeButton();
  EXPECT_EQ(B_PracticeSKillForm, &w);
  EXPECT_EQ(w.FSkill, 7);
  w.FCloseButton->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(B_PracticeSKillForm, nullptr);
  // Sword casting comes before smithing.
  ClickPracticeButton();
  ASSERT_NE(B_PracticeSKillForm, nullptr);
  TB_PracticeSKillForm& sword = *B_PracticeSKillForm;
  EXPECT_EQ(sword.FSkill, 8);
  EXPECT_EQ(sword.FLines[0].Text, G("练习日系进阶铸剑"));
  sword.MouseDown(0, sword.FLines[0].Left + 2, sword.FLines[0].Top + 2);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(B_PracticeSKillForm, nullptr);
  ASSERT_NE(qel_ComChooseForm2, nullptr);
  EXPECT_EQ(qel_ComChooseForm2->FListCode, 61262) << "the recipe list of the sun practice tool";
}

}  // namespace

// ------------------------------------------------------------------ roasting

#include "features/lifeskills/barbecue.h"
#include "features/lifeskills/item_npc_manager.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "platform/errors.h"
#include "sampledata/item_npc_writer.h"
#include "windows/command/command_panel.h"
#include "world/map_view/map_ctrl.h"

namespace {

class Roasting : public LifeSkillWindows {
 protected:
  void SetUp() override {
    LifeSkillWindows::SetUp();
    std::filesystem::create_directories(dir_.str() + "pic");
    sampledata::WriteMrg(dir_.str() + "pic/ItemNpc1.mrg", sampledata::ItemNpcArchive1Entries());
    if (!qel_FrameBuffer.FPixels) qel_FrameBuffer.SetSize(800, 600);
    qel_Role1->ClearInventory();
  }
  // A campfire with fish on a big fire where the own man stands, clicked:
  // the click asks to roast there.
  TMorv_ItemNpc& ClickedCampfire(uint32_t id) {
    const Tqel_Man* own = OwnMan();
    Dispatch(184, Bytes()
                      .u8(20)
                      .u32(id)
                      .u16(static_cast<uint16_t>(own->GetX()))
                      .u16(static_cast<uint16_t>(own->GetY()))
                      .u8(3)
                      .u8(0)
                      .s);
    TMorv_ItemNpc* fire = ItemNpcOf(id, kItemNpcCampfire);
    EXPECT_NE(fire, nullptr);
    qel_MapCtrl->DrawWorld();
    qel_MenuHandler->MouseX = fire->FX + 48 - qel_MapCtrl->FViewX;
    qel_MenuHandler->MouseY = fire->FY + 48 - qel_MapCtrl->FViewY;
    Sent();
    fire->Click();
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(18).u32(id).s});
    return *fire;
  }
  static std::string Items(std::initializer_list<uint16_t> items) {
    Bytes b;
    for (uint16_t i : items) b.u16(i);
    return b.s;
  }
};

TEST_F(Roasting, TheAnswerOpensTheWindowForTheClickedCampfireWithAtMostTenOnTheGrill) {
  Item(44051, 34, 0, "鱼");
  ClickedCampfire(901);
  Dispatch(184, Bytes().u8(26).raw(Items({44051, 44051, 44051, 44051, 44051, 44051, 44051, 44051,
                                          44051, 44051, 44052}))
                    .s);
  ASSERT_NE(Morv_Barbecue1, nullptr);
  TMorv_Barbecue& w = *Morv_Barbecue1;
  EXPECT_EQ(w.FCampfireId, 901);
  EXPECT_EQ(w.FRoasted.size(), 10u) << "ten grill cells";
  EXPECT_EQ(w.FRoastedNames[0], G("鱼"));
  EXPECT_EQ(CommandPanel().RememberedCampfire, 0);
  // While it is open a click on the campfire asks for nothing.
  ItemNpcOf(901, kItemNpcCampfire)->Click();
  EXPECT_TRUE(Sent().empty());
  // A second list replaces the first; 28 takes the first of two alike.
  Dispatch(184, Bytes().u8(26).raw(Items({44052, 44051, 44052})).s);
  Dispatch(184, Bytes().u8(28).u16(44052).s);
  EXPECT_EQ(w.FRoasted, (std::vector<uint16_t>{44051, 44052}));
  // Bodies cut short are refused and change nothing.
  EXPECT_THROW(Dispatch(184, Bytes().u8(27).u8(1).s), ERangeError);
  EXPECT_THROW(Dispatch(184, Bytes().u8(28).s), ERangeError);
  EXPECT_EQ(w.FRoasted.size(), 2u);
  // The campfire goes: the window closes and tells the server.
  Dispatch(184, Bytes().u8(25).u32(901).s);
  Morv_ItemNpcManager1->Tick();
  EXPECT_EQ(Morv_Barbecue1, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(19).s});
  EXPECT_FALSE(CommandPanel().Roasting);
}

TEST_F(Roasting, IngredientsComeFromBag4AndGoOnTheGrillWhenDroppedThere) {
  Item(44053, 34, 0, "鸡");
  Item(44500, 34, 0, "石");  // not roastable
  for (int i = 0; i < 6; ++i) Give(44053, static_cast<uint16_t>(i), 50);
  Give(44500);
  ClickedCampfire(902);
  Dispatch(184, Bytes().u8(26).s);
  ASSERT_NE(Morv_Barbecue1, nullptr);
  TMorv_Barbecue& w = *Morv_Barbecue1;
  EXPECT_EQ(w.FIngredientCount, 6);
  EXPECT_EQ(w.FMaxRow, 1);
  // The second cell dragged onto grill cell 4, the third onto the fire
  // between the cells, the fourth onto the grid itself.
  const auto drop = [&](int cell, int32_t x, int32_t y) {
    TMorv_BarbeImage& c = *w.FCells[static_cast<size_t>(cell)];
    c.MouseDown(0, 0, 0);
    c.MouseUp(0, x, y);
  };
  drop(1, w.Left + 253 + 5, w.Top + 186 + 5);
  drop(2, 300, 300);
  drop(3, w.Left + 400, w.Top + 200);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(152).u8(20).u32(902).u16(44053).u16(1).u8(50).s,
                                              Bytes().u8(152).u8(20).u32(902).u16(44053).u16(2).u8(50).s}));
  EXPECT_EQ(w.FIngredients[1].Availability, 2);
  EXPECT_FALSE(w.FCells[1]->ShowsIngredient()) << "on the grill: an empty cell";
  // 27 re-reads the bag.
  Dispatch(184, Bytes().u8(27).u16(44053).s);
  EXPECT_TRUE(w.FCells[1]->ShowsIngredient());
  // A full grill takes no more.
  Dispatch(184, Bytes().u8(26).raw(Items({44053, 44053, 44053, 44053, 44053, 44053, 44053, 44053,
                                          44053, 44053}))
                    .s);
  drop(0, w.Left + 132 + 5, w.Top + 92 + 5);
  EXPECT_TRUE(Sent().empty());
  // The shortcut bar's food dropped on the campfire roasts it as well; a
  // stone is refused with a notice.
  TakeNotices();
  TMorv_ItemNpcManager::SendRoast(902, 44500, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此物品不能烤")});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Roasting, TakingARoastingItemBackAsksForItWhenItFitsBag3) {
  Item(44054, 20, 0, "烤鸡");  // a bag-3 kind
  Item(44055, 34, 0, "生肉");  // bag 4: not asked for
  ClickedCampfire(903);
  Dispatch(184, Bytes().u8(26).raw(Items({44055, 44054})).s);
  TMorv_Barbecue& w = *Morv_Barbecue1;
  w.MouseDown(0, w.Left + 132 + 5, w.Top + 92 + 5);
  EXPECT_TRUE(Sent().empty());
  w.MouseDown(0, w.Left + 192 + 5, w.Top + 92 + 5);
  EXPECT_EQ(w.FSelected, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(21).u32(903).u16(44054).s});
  w.FCloseButton->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(19).s});
}

TEST_F(Roasting, ARoastingItemsDescriptionClosesOnceTheMouseLeavesTheIngredientsEvenAfterAClick) {
  Item(44054, 20, 0, "烤鸡");
  ClickedCampfire(905);
  Dispatch(184, Bytes().u8(26).raw(Items({44054})).s);
  ASSERT_NE(Morv_Barbecue1, nullptr);
  TMorv_Barbecue& w = *Morv_Barbecue1;
  Tqel_MenuHandler& h = *qel_MenuHandler;
  const auto paintWithMouseAt = [&](int32_t x, int32_t y) {
    h.MouseX = x;
    h.MouseY = y;
    w.PaintAndHitTest(h);
  };
  const int32_t cellX = w.Left + 132 + 5, cellY = w.Top + 92 + 5;
  paintWithMouseAt(cellX, cellY);
  ASSERT_NE(h.Popup, nullptr) << "the roasting item's description";
  EXPECT_EQ(w.FHoverRoasted, 0);
  // The click takes the item and forgets the hover; the description stays.
  w.MouseDown(0, cellX, cellY);
  Sent();
  EXPECT_EQ(w.FHoverRoasted, -1);
  paintWithMouseAt(w.Left + 400, w.Top + 200);
  EXPECT_NE(h.Popup, nullptr) << "over the ingredients the pop-up is the cells' business";
  paintWithMouseAt(w.Left + 40, w.Top + 390);
  EXPECT_EQ(h.Popup, nullptr) << "outside the ingredients and off the grill it closes";
  // Back on the cell it shows again.
  paintWithMouseAt(cellX, cellY);
  EXPECT_NE(h.Popup, nullptr);
  EXPECT_EQ(w.FHoverRoasted, 0);
}

TEST_F(Roasting, TheCampfireIsCopiedIntoTheFrameSkippingItsEmptyPixels) {
  plat::Surface back(800, 600);
  back.Fill(0x1234);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  ClickedCampfire(904);
  Dispatch(184, Bytes().u8(26).s);
  qel_NowTime += 1000;
  Morv_ItemNpcManager1->Tick();
  Morv_Barbecue1->DrawCampfire();
  const TMorv_ItemNpc& fire = *ItemNpcOf(904, kItemNpcCampfire);
  // The big fire's log bar (22, 88 of its frame) at (250, 210); the fish
  // on the grill (70, 95 of its frame) at (230, 180).
  EXPECT_EQ(back.PixelAt(250 + 22, 210 + 88), sampledata::Rgb565(110, 60, 20)) << fire.FSrcRect.Left;
  EXPECT_EQ(back.PixelAt(230 + 70, 180 + 95), sampledata::Rgb565(120, 160, 255));
  EXPECT_EQ(back.PixelAt(250 + 2, 210 + 2), 0x1234) << "empty pixels leave the frame as it was";
  qel_BackSurface = saved;
}

}  // namespace

// -------------------------------------------------------------- post office

#include "features/lifeskills/post_office.h"

namespace {

TEST_F(LifeSkillWindows, PostOfficeOffersShowAsRowsAndAChosenJobIsTaken) {
  qel_Role1->ClearInventory();
  npcsvc::RunService0To99({3});
  ASSERT_NE(Lorn_PostOffice, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(59).s});
  // A body without values shows an empty job window for a new controller.
  Dispatch(77, Bytes().u8(1).u8(9).s);
  ASSERT_NE(Lorn_PostOfficeWork, nullptr);
  EXPECT_TRUE(Lorn_PostOfficeWork->Visible);
  EXPECT_EQ(Lorn_PostOfficeWork->FListBox->FRowCount, 0);
  Dispatch(77, Bytes().u8(1).u32(7).s);
  Dispatch(77, Bytes().u8(1).u32(500).u32(1500).u8(1).s);
  TLorn_PostOfficeListBox& box = *Lorn_PostOfficeWork->FListBox;
  EXPECT_EQ(box.FRows, (std::vector<std::string>{G("报酬") + " 500 " + G("元的工作"),
                                                  G("报酬") + "1500 " + G("元的工作")}))
      << "the second message's offers, the odd trailing byte left out";
  const TPoint o = box.ParentOrigin();
  const int32_t x = o.X + box.Left + 22, y1 = o.Y + box.Top + 10 + 15 + 2;
  // A right click unmarks; a left click outside every row chooses nothing.
  box.MouseDown(0, o.X + box.Left + 310, y1);
  EXPECT_TRUE(Sent().empty());
  box.MouseDown(0, x, y1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), Bytes().u8(67).u8(1).u32(1500).s);
  EXPECT_EQ(Lorn_PostOffice, nullptr);
  EXPECT_EQ(Lorn_PostOfficeWork, nullptr);
}

TEST_F(LifeSkillWindows, PostOfficeRowsMarkOnALeftClickAndUnmarkOnARightOneWithoutChoosing) {
  qel_Role1->ClearInventory();
  npcsvc::RunService0To99({3});
  Sent();
  // An offer of 0 is listed but cannot be taken.
  Dispatch(77, Bytes().u8(1).u32(0).u32(1500).s);
  ASSERT_NE(Lorn_PostOfficeWork, nullptr);
  TLorn_PostOfficeListBox& box = *Lorn_PostOfficeWork->FListBox;
  const TPoint o = box.ParentOrigin();
  const int32_t x = o.X + box.Left + 22, y0 = o.Y + box.Top + 10 + 2;
  box.MouseDown(0, x, y0);
  EXPECT_EQ(box.FSelected, 0);
  EXPECT_EQ(box.FMarks[0], 1);
  box.RightMouseDown(0, x, y0);
  EXPECT_EQ(box.FMarks[0], 0) << "unmarked";
  EXPECT_EQ(box.FSelected, 0) << "and not chosen";
  // Outside every row the choice event comes with the earlier selection:
  // offer 0 again, so nothing is taken.
  box.MouseDown(0, o.X + box.Left + 300, o.Y + box.Top + 250);
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(Lorn_PostOffice, nullptr);
  EXPECT_EQ(Lorn_PostOfficeWork->FListBox, &box);
  // The box is filled with its colour and takes the hover.
  plat::Surface back(800, 600);
  back.Fill(0);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  qel_MenuHandler->MouseX = o.X + box.Left + 300;
  qel_MenuHandler->MouseY = o.Y + box.Top + 270;
  qel_MenuHandler->Hovered = nullptr;
  box.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  EXPECT_EQ(back.PixelAt(o.X + box.Left, o.Y + box.Top + box.Height - 1), 0x31E0);
  EXPECT_EQ(back.PixelAt(o.X + box.Left + box.Width - 1, o.Y + box.Top), 0x31E0);
  EXPECT_EQ(back.PixelAt(o.X + box.Left + box.Width, o.Y + box.Top), 0) << "and nothing past it";
  EXPECT_EQ(qel_MenuHandler->Hovered, &box);
}

TEST_F(LifeSkillWindows, PostOfficeHandInAndRefusals) {
  qel_Role1->ClearInventory();
  // No job item: the hand-in is refused and the controller goes.
  TakeNotices();
  npcsvc::RunService0To99({12});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的身上没有打工物品")});
  EXPECT_EQ(Lorn_PostOffice, nullptr);
  Item(47162, 20, 0, "信");
  Item(47080, 20, 0, "信");
  Give(47162, 4, 9);
  Give(47080, 5, 9);
  Sent();
  npcsvc::RunService0To99({12});
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), Bytes().u8(60).u16(47162).u16(4).u8(9).s);
  ASSERT_NE(Lorn_PostOffice, nullptr) << "the controller stays after a hand-in";
  // Offers while carrying a job item are refused; the job window stays hidden.
  Dispatch(77, Bytes().u8(1).u32(800).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的身上已经有打工物品")});
  EXPECT_FALSE(Lorn_PostOfficeWork && Lorn_PostOfficeWork->Visible);
  // Result 11 frees the controller.
  Dispatch(26, Bytes().u8(11).s);
  EXPECT_EQ(Lorn_PostOffice, nullptr);
  // Offers without a controller are dropped.
  Dispatch(77, Bytes().u8(1).u32(800).s);
  EXPECT_EQ(Lorn_PostOfficeWork, nullptr);
}

TEST_F(LifeSkillWindows, TheJobRewardTakesThePostOfficesJobItemAndEndsTheJob) {
  qel_Role1->ClearInventory();
  Item(47162, 20, 0, "信");
  Item(47080, 20, 0, "信");
  Give(47162, 4, 9);
  Give(47080, 5, 9);
  npcsvc::RunService0To99({12});
  ASSERT_NE(Lorn_PostOffice, nullptr);
  // Message 72: money, experience, fame.
  Dispatch(72, Bytes().u32(1000).u32(20).u32(30).s);
  EXPECT_EQ(Lorn_PostOffice, nullptr);
  EXPECT_EQ(qel_Role1->CountItemEntries(47162), 0) << "the delivered letter is gone";
  EXPECT_EQ(qel_Role1->CountItemEntries(47080), 1) << "another letter stays";
  // A reward with no job running takes nothing.
  Give(47162, 4, 9);
  Dispatch(72, Bytes().u32(1000).u32(20).u32(30).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(47162), 1);
}

}  // namespace

// -------------------------------------------------------------- prison list

#include "features/lifeskills/prison_list.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "windows/hud/small_buttons.h"

namespace {

TEST_F(LifeSkillWindows, ReleaseTimesReadAsTheGameCalendar) {
  const struct {
    uint32_t ticks;
    const char* text;
  } cases[] = {{0, " 1月 1日子时0刻"},
               {3019, " 2月 2日巳时3刻"},
               {34559, "12月30日亥时7刻"},
               {34560 + 3019, " 2月 2日巳时3刻"}};
  for (const auto& c : cases) EXPECT_EQ(Tzuvy_PureListForm::FormatReleaseTime(c.ticks), G(c.text)) << c.ticks;
}

TEST_F(LifeSkillWindows, PrisonRescueAsksThenPaysForTheChosenPrisoner) {
  AddPlayer(41, G("张三"));
  TPelk_Object prison;
  prison.FByte3 = 10;  // the city whose prison is map 2446
  npcsvc::RunService0To99({32, &prison});
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(139).u8(1).u16(2446).s});
  ASSERT_NE(zuvy_PureListForm, nullptr);
  EXPECT_FALSE(zuvy_PureListForm->Visible) << "shown by the list message";
  Bytes list;
  list.u16(0);
  for (int32_t i = 0; i < 11; ++i) list.u32(static_cast<uint32_t>(41 + i)).u32(static_cast<uint32_t>(i));
  Dispatch(175, Bytes().u8(1).raw(list.s).u8(7).s);
  Tzuvy_PureListForm& w = *zuvy_PureListForm;
  EXPECT_TRUE(w.Visible);
  ASSERT_EQ(w.FEntryCount, 11) << "the trailing byte is no record";
  EXPECT_EQ(w.FDrawnRows, 10);
  EXPECT_EQ(w.FNames[0], G("张三"));
  EXPECT_EQ(w.FNames[1], "") << "a prisoner not online has no name";
  w.FDownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(w.FTop, 1);
  EXPECT_EQ(w.FThumb->Top, 250);
  // A click on the first row asks about entry 2 (the list scrolled by one).
  w.MouseDown(0, w.Left + 20, w.Top + 80 + 3);
  EXPECT_EQ(w.FSelected, 1);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(139).u8(2).u16(2446).u32(42).s});
  // An empty prison hides the list with a notice; 2 bytes count as empty.
  TakeNotices();
  Dispatch(175, Bytes().u8(1).u16(0).s);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("目前无任何人在监狱里...")});
}

// Both fields of a record are signed 32-bit: ids and times with the top bit
// set are read as they stand, the time shown as its unsigned tick count.
TEST_F(LifeSkillWindows, PrisonerRecordsAreReadAsSigned32BitFields) {
  AddPlayer(41, G("张三"));
  npcsvc::RunService0To99({34});
  ASSERT_NE(zuvy_PureListForm, nullptr);
  Tzuvy_PureListForm& w = *zuvy_PureListForm;
  // 2 + 25 bytes hold three records; the last byte is no record.
  Dispatch(175, Bytes().u8(1).u16(0).u32(41).u32(5).u32(0x80000000u).u32(7).u32(43).u32(0xFFFFFFFFu).u8(9).s);
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(w.Visible);
  ASSERT_EQ(w.FEntryCount, 3);
  EXPECT_EQ(w.FRecords[1].RoleId, INT32_MIN);
  EXPECT_EQ(w.FRecords[2].ReleaseTime, -1);
  EXPECT_EQ(w.FNames, (std::vector<std::string>{G("张三"), "", ""}));
  EXPECT_EQ(w.FTimes[2], G(" 9月 3日未时7刻")) << "4294967295 ticks";
}

TEST_F(LifeSkillWindows, PrisonViewMarksTheOwnEntryAndAsksNothing) {
  npcsvc::RunService0To99({34});
  EXPECT_TRUE(Sent().empty()) << "no city, no prison to ask about";
  Dispatch(175, Bytes().u8(1).u16(0).u32(99).u32(5).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).u32(6).s);
  ASSERT_NE(zuvy_PureListForm, nullptr);
  Tzuvy_PureListForm& w = *zuvy_PureListForm;
  EXPECT_EQ(w.FMode, Tzuvy_PureListForm::kView);
  // The own entry is drawn white on red.
  plat::Surface back(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  w.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  EXPECT_EQ(back.PixelAt(w.Left + 146 + 1, w.Top + 80 + 21 + 1), 0xF800);
  EXPECT_NE(back.PixelAt(w.Left + 146 + 1, w.Top + 80 + 1), 0xF800);
  w.MouseDown(0, w.Left + 20, w.Top + 80 + 21 + 3);
  EXPECT_EQ(w.FSelected, 1);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
}

// The list drawn in a whole frame with the mouse at a screen point, and a
// left click there, as the player gives them.
class PrisonListFrames : public LifeSkillWindows {
 protected:
  plat::Surface& Frame(int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    plat::Surface* saved = qel_BackSurface;
    back_.Fill(0);
    qel_BackSurface = &back_;
    qel_MenuHandler->PaintAll();
    qel_BackSurface = saved;
    return back_;
  }
  void Click(int32_t x, int32_t y) {
    Frame(x, y);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
  }
  // Pixels of a colour in a box given from the window's corner.
  int32_t Pixels(const Tzuvy_PureListForm& w, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                 uint16_t colour) const {
    int32_t n = 0;
    for (int32_t y = w.Top + y0; y < w.Top + y1; ++y)
      for (int32_t x = w.Left + x0; x < w.Left + x1; ++x) n += back_.PixelAt(x, y) == colour;
    return n;
  }
  // Pixels of a colour in row i's name column (x 10..144 of the window).
  int32_t NamePixels(const Tzuvy_PureListForm& w, int32_t i, uint16_t colour) const {
    return Pixels(w, 10, 80 + 21 * i, 144, 96 + 21 * i, colour);
  }
  // Eleven prisoners 41..51, named "P"; the own role is the last.
  Tzuvy_PureListForm& ElevenInView() {
    npcsvc::RunService0To99({34});
    Bytes body;
    body.u8(1).u16(0);
    for (int32_t i = 0; i < 10; ++i) {
      AddPlayer(41 + i, "P");
      body.u32(static_cast<uint32_t>(41 + i)).u32(0);
    }
    AddPlayer(qel_Role1->FRoleId, "P");
    body.u32(static_cast<uint32_t>(qel_Role1->FRoleId)).u32(0);
    Dispatch(175, body.s);
    EXPECT_NE(zuvy_PureListForm, nullptr);
    return *zuvy_PureListForm;
  }
  // Solid strips of two frames for the buttons, so that a click finds them.
  static sampledata::UiPicture Strip(const char* name, int32_t w, int32_t h) {
    return {name, 2 * w, h, std::vector<uint16_t>(static_cast<size_t>(2 * w * h), 0x1234)};
  }
  texttest::FixtureFonts fonts_;
  testsupport::UiPicCache cache_{{Strip("cls002", 16, 16), Strip("scr007", 12, 12), Strip("scr008", 12, 12)}};
  plat::Surface back_{800, 600};
};

TEST_F(PrisonListFrames, TheOwnRedMarkFollowsItsEntryWhenTheListScrolls) {
  Tzuvy_PureListForm& w = ElevenInView();
  ASSERT_TRUE(w.Visible);
  Frame(0, 0);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(NamePixels(w, i, 0xF800), 0) << "row " << i;
  // One step down shows entries 2..11: the own entry is now the last row.
  const TRect down = w.FDownButton->ScreenRect();
  Click(down.Left + 2, down.Top + 2);
  EXPECT_EQ(w.FTop, 1);
  EXPECT_EQ(w.FThumb->Top, 250);
  Frame(0, 0);
  EXPECT_GT(NamePixels(w, 9, 0xF800), 0);
  EXPECT_GT(NamePixels(w, 9, 0xFFFF), 0) << "white text on the red";
  EXPECT_EQ(NamePixels(w, 8, 0xF800), 0);
  // A hovered row is drawn yellow, the others white.
  Frame(w.Left + 20, w.Top + 80 + 21 * 3 + 4);
  EXPECT_GT(NamePixels(w, 3, 0xFFE0), 0);
  EXPECT_EQ(NamePixels(w, 3, 0xFFFF), 0);
  EXPECT_GT(NamePixels(w, 4, 0xFFFF), 0);
  EXPECT_EQ(NamePixels(w, 4, 0xFFE0), 0);
}

// The title placed by its byte count (12 bytes: x 70; six 24-pixel glyphs)
// in cyan, the column heads in yellow, the green instruction in rescue mode
// only.
TEST_F(PrisonListFrames, TheTitleHeadsAndRescueInstructionStandAtTheirPlaces) {
  TPelk_Object prison;
  prison.FByte3 = 10;
  for (const uint8_t service : {32, 34}) {
    SCOPED_TRACE(static_cast<int>(service));
    npcsvc::RunService0To99({service, &prison});
    AddPlayer(41, "P");
    Dispatch(175, Bytes().u8(1).u16(0).u32(41).u32(0).s);
    ASSERT_NE(zuvy_PureListForm, nullptr);
    const Tzuvy_PureListForm& w = *zuvy_PureListForm;
    Frame(0, 0);
    EXPECT_EQ(Pixels(w, 0, 15, 70, 40, 0x07FF), 0);
    EXPECT_GT(Pixels(w, 70, 15, 214, 40, 0x07FF), 0);
    EXPECT_EQ(Pixels(w, 214, 15, 260, 40, 0x07FF), 0);
    EXPECT_GT(Pixels(w, 42, 63, 106, 79, 0xFFE0), 0) << "玩家姓名";
    EXPECT_GT(Pixels(w, 177, 63, 241, 79, 0xFFE0), 0) << "出狱时间";
    const int32_t green = Pixels(w, 38, 43, 246, 59, 0x07E0);
    if (service == 32)
      EXPECT_GT(green, 0);
    else
      EXPECT_EQ(green, 0);
  }
}

TEST_F(PrisonListFrames, TheCloseButtonHidesTheListAndKeepsIt) {
  Tzuvy_PureListForm& w = ElevenInView();
  ASSERT_TRUE(w.Visible);
  EXPECT_NE(dynamic_cast<Tqel_CloseButton*>(w.FCloseButton), nullptr);
  const TRect close = w.FCloseButton->ScreenRect();
  Click(close.Left + 4, close.Top + 4);
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(w.Visible) << "hidden only when the pressed frame ends";
  qel_NowTime += 260;
  Frame(0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(zuvy_PureListForm, &w);
  EXPECT_EQ(w.FMode, Tzuvy_PureListForm::kView);
  EXPECT_EQ(w.FRecords.size(), 11u);
}

}  // namespace

// ------------------------------------------------------- storage, collectors

#include "features/lifeskills/storage_dialogs.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/logistics_lists.h"

namespace {

class Storage : public LifeSkillWindows {
 protected:
  void SetUp() override {
    LifeSkillWindows::SetUp();
    Item(44051, 1, 0, "Tea");
    Item(44052, 1, 0, "Rice");
    Item(44151, 1, 0, "Silk");
    qel_Role1->FMoney = 50000;
  }
  void TypeCount(const char* n) {
    qel_TextInputForm->FEditor->SetText(n);
    qel_TextInputForm->OkClick();
  }
  // A line of the logistics lists: the name in 24 places, "x " and the count.
  static std::string Line(const std::string& name, int count) {
    return name + std::string(24 - name.size(), ' ') + "x " + std::to_string(count);
  }
};

// The bank's items for depositing (48): item code, value and count per
// entry. Line 2 chosen and 3 typed, the deposit's success takes 3 off the
// second entry and writes its line again.
TEST_F(Storage, TheBankListDepositsAndTheResultTakesTheAmountOffTheChosenLine) {
  Dispatch(188, Bytes().u8(48).u16(2).u16(44051).u16(0).u16(4).u16(44052).u16(9).u16(7).s);
  ASSERT_NE(qel_MorvForm, nullptr);
  TMorv_Form& list = *qel_MorvForm;
  ASSERT_TRUE(list.FShown);
  EXPECT_EQ(list.FTitle, G("请选择欲存放物品"));
  EXPECT_EQ(list.FLines, (std::vector<std::string>{Line("Tea", 4), Line("Rice", 7)}));
  ASSERT_TRUE(list.OnLineRightClick);
  list.OnLineRightClick(2);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("您将存入") + "Rice" + G("  请输入数量 1..") + "7");
  TypeCount("3");
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  // The transfer record: code, value and the amount.
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(41).u16(44052).u16(9).u16(3).s});
  TakeNotices();
  Dispatch(188, Bytes().u8(47).u8(1).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已成功把指定的物品放入物流中心")});
  EXPECT_EQ(list.FLines[1], Line("Rice", 4));
  Dispatch(188, Bytes().u8(47).u8(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("把指定的物品放入物流中心失败")});
  EXPECT_EQ(list.FLines[1], Line("Rice", 4)) << "a failure takes nothing off";
}

// Another player's centre (51): his id and name, then the entries. The
// count asked stays within the stock, the money decides, and the collection
// names his centre; its success takes the amount off.
TEST_F(Storage, AnotherCentreCollectsWithinTheStockAndMoney) {
  Dispatch(188, Bytes().u8(51).u32(4242).str8("Ann").u16(1).u16(44151).u16(7).u16(5).s);
  ASSERT_NE(qel_MorvForm, nullptr);
  TMorv_Form& list = *qel_MorvForm;
  EXPECT_EQ(list.FTitle, G("请选择欲提领物品"));
  ASSERT_EQ(list.FLines, std::vector<std::string>{Line("Silk", 5)});
  list.OnLineRightClick(1);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("您将存入") + "Silk" + G("  请输入数量 1..") + "5");
  TakeNotices();
  TypeCount("6");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您没有那么多 ") + "Silk" + G(" 请重新输入")});
  EXPECT_TRUE(list.FHighlight) << "back to the list";
  list.OnLineRightClick(1);
  TypeCount("5");
  qel_Role1->FMoney = 9999;
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("金钱不够 交易失败")});
  EXPECT_TRUE(Sent().empty());
  list.OnLineRightClick(1);
  TypeCount("5");
  qel_Role1->FMoney = 10000;
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(158).u8(46).u32(4242).u16(44151).u16(7).u16(5).s});
  Dispatch(188, Bytes().u8(52).u8(1).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已成功把物品放入钱庄")});
  EXPECT_EQ(list.FLines[0], Line("Silk", 0));
}

// An empty list is only its notice; a list cut inside an entry keeps the
// whole entries before the cut; a centre's list clears the bank's.
TEST_F(Storage, EmptyAndCutListsAndWhatACentreClears) {
  Dispatch(188, Bytes().u8(48).u16(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("钱庄没有任何物品")});
  EXPECT_FALSE(qel_MorvForm->FShown);
  Dispatch(188, Bytes().u8(51).u32(4242).str8("Ann").u16(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此人的物流中心没有任何物品")});
  EXPECT_FALSE(qel_MorvForm->FShown);
  // An entry cut short drops the rest of the message: the entries before
  // it are kept, no list opens.
  Dispatch(188, Bytes().u8(48).u16(3).u16(44051).u16(0).u16(4).u16(44052).u16(0).s);
  ASSERT_EQ(StorageLists().First.size(), 1u);
  EXPECT_EQ(StorageLists().First[0].Count, 4);
  EXPECT_FALSE(qel_MorvForm->FShown);
  Dispatch(188, Bytes().u8(51).u32(4242).str8("Ann").u16(1).u16(44151).u16(0).u16(1).s);
  EXPECT_TRUE(StorageLists().First.empty()) << "the centre's list clears the bank's";
  EXPECT_EQ(StorageLists().OtherParty, 4242);
  // A cut owner field drops the rest; nothing raises.
  EXPECT_NO_THROW(Dispatch(188, Bytes().u8(51).u16(1).s));
  EXPECT_NO_THROW(Dispatch(188, Bytes().u8(47).s));
}

TEST_F(Storage, CollectorsAreNotTheOwnRoleAndNamesNotOnlineGoAllTheSame) {
  AddPlayer(qel_Role1->FRoleId, "Me");
  TakeNotices();
  GrantCollectorCallback(nullptr, true, "Me");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("不能授权给自己")});
  EXPECT_TRUE(Sent().empty());
  GrantCollectorCallback(nullptr, false, "Far");
  EXPECT_TRUE(Sent().empty());
  RevokeCollectorCallback(nullptr, true, "Far");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(43).u8(2).raw("Far").s});
  EXPECT_EQ(StorageLists().PendingCollector, 2);
}

}  // namespace

namespace {

// The profession chooser over a creation form: the clicks go through the
// window manager, the pop-up is drawn into a frame of its own.
class ProfessionChooser : public LifeSkillWindows {
 protected:
  void SetUp() override {
    LifeSkillWindows::SetUp();
    form_ = std::make_unique<Tqel_NewRoleForm>();
    form_->FProfessionPending = 1;
    OpenProfessionChooser(*form_);
    ASSERT_NE(dosk_SelectJob_Pop, nullptr);
  }
  void TearDown() override {
    if (dosk_SelectJob_Pop) dosk_SelectJob_Pop->CloseForm();
    qel_MenuHandler->ProcessQueues();
    form_.reset();
    LifeSkillWindows::TearDown();
  }
  // The mouse moved there, a frame painted (which finds the window under
  // it), then the press and release.
  void ClickAt(int32_t rx, int32_t ry) {
    Tdosk_SelectJob_Pop& p = *dosk_SelectJob_Pop;
    const int32_t x = p.Left + rx, y = p.Top + ry;
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, x, y);
    plat::Surface back(800, 600);
    plat::Surface* saved = qel_BackSurface;
    qel_BackSurface = &back;
    qel_MenuHandler->PaintAll();
    qel_BackSurface = saved;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->ProcessQueues();
  }
  std::array<uint8_t, 8> Look() const {
    const Tqel_NewRoleForm& f = *form_;
    return {f.FFace, f.FFaceSaved, f.FFigure, f.FFigureSaved,
            f.FFaceMax0, f.FFigureMax0, f.FFaceMax1, f.FFigureMax1};
  }
  std::unique_ptr<Tqel_NewRoleForm> form_;
};

TEST_F(ProfessionChooser, AClickBetweenTheOptionsKeepsItOpenAndTheFormAsItWas) {
  const auto look = Look();
  for (const auto& [rx, ry] : {std::pair{30, 41}, {30, 64}, {17, 50}, {30, 90}}) {
    ClickAt(rx, ry);
    ASSERT_NE(dosk_SelectJob_Pop, nullptr) << rx << "," << ry;
  }
  EXPECT_EQ(form_->FProfessionPending, 1);
  EXPECT_EQ(Look(), look);
  OpenProfessionChooser(*form_);  // one is open: no second
  EXPECT_EQ(form_->ProfessionPop, dosk_SelectJob_Pop);
}

TEST_F(ProfessionChooser, TheMartialPathKeepsTheLookAndTheMerchantPathPresetsIt) {
  const auto look = Look();
  ClickAt(18, 42);
  EXPECT_EQ(dosk_SelectJob_Pop, nullptr);
  EXPECT_EQ(form_->ProfessionPop, nullptr);
  EXPECT_EQ(form_->FProfessionPending, 0);
  EXPECT_EQ(form_->FProfession, 0);
  EXPECT_EQ(Look(), look);

  form_->FProfessionPending = 1;
  OpenProfessionChooser(*form_);
  ClickAt(100, 61 + 25);
  EXPECT_EQ(dosk_SelectJob_Pop, nullptr);
  EXPECT_EQ(form_->FProfessionPending, 0);
  EXPECT_EQ(form_->FProfession, 1);
  EXPECT_EQ(form_->FBodyKind, 1);
  EXPECT_EQ(Look(), (std::array<uint8_t, 8>{11, 138, 11, 138, 14, 18, 142, 145}));
}

TEST_F(ProfessionChooser, ItShowsA110PixelFrameAndLightsTheOptionUnderTheMouse) {
  // The panel picture and the fonts, then the chooser again to find them.
  testsupport::UiPicCache pictures(sampledata::WidgetKitPictures());
  texttest::FixtureFonts fonts;
  dosk_SelectJob_Pop->CloseForm();
  qel_MenuHandler->ProcessQueues();
  OpenProfessionChooser(*form_);
  ASSERT_NE(dosk_SelectJob_Pop, nullptr);
  Tdosk_SelectJob_Pop& p = *dosk_SelectJob_Pop;
  plat::Surface back(800, 600);
  back.Fill(0x1234);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  qel_MenuHandler->MouseX = p.Left + 40;
  qel_MenuHandler->MouseY = p.Top + 45 + 25 + 4;
  p.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  for (int32_t y : {0, 99, 100, 109})
    EXPECT_NE(back.PixelAt(p.Left + 250, p.Top + y), 0x1234) << "row " << y;
  for (int32_t y : {110, 120, 239})
    EXPECT_EQ(back.PixelAt(p.Left + 250, p.Top + y), 0x1234) << "nothing below the frame, row " << y;
  // The hovered option stands on green, the other on the panel.
  int greenRow2 = 0, greenRow1 = 0;
  for (int32_t x = p.Left + 18; x < p.Left + 240; ++x) {
    greenRow2 += back.PixelAt(x, p.Top + 45 + 25 + 2) == 2016;
    greenRow1 += back.PixelAt(x, p.Top + 45 + 2) == 2016;
  }
  EXPECT_GT(greenRow2, 20);
  EXPECT_EQ(greenRow1, 0);
  EXPECT_TRUE(qel_MenuHandler->Modal && qel_MenuHandler->ModalWindow == &p);
}

TEST_F(ProfessionChooser, ItOpensOnlyOverAFormWithoutAnotherPopUpShown) {
  Tqel_MonthPop month;
  month.SetVisible(true);
  Tqel_NewRoleForm other;
  other.MonthPop = &month;
  dosk_SelectJob_Pop->CloseForm();
  qel_MenuHandler->ProcessQueues();
  OpenProfessionChooser(other);
  EXPECT_EQ(dosk_SelectJob_Pop, nullptr) << "the birthday pop-up is shown over that form";
  month.SetVisible(false);
  OpenProfessionChooser(other);
  ASSERT_NE(dosk_SelectJob_Pop, nullptr);
  EXPECT_EQ(other.ProfessionPop, dosk_SelectJob_Pop);
  dosk_SelectJob_Pop->CloseForm();
  EXPECT_EQ(other.ProfessionPop, nullptr);
}

}  // namespace
