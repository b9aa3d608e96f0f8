// The little ghost as the player meets it: item 45030 used outside battle
// asks the name, the server's messages (183/50 and 51) fill the window, the
// food grid feeds it, and the window goes when the ghost is gone.
#include "features/assistant/little_ghost_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/kits/kit_item_grid.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/text/qel_editor.h"
#include "platform/errors.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kGhostItem = 45030;

class LittleGhost : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    Item(kGhostItem, 35, 0, "小鬼");
    for (uint16_t food : {46010, 46011, 46012}) Item(food, 30, 0, "鬼食");
    qel_Role1->FSpecialSkills[8].Level = 20;
  }
  void TearDown() override {
    FreeLittleGhostWindow();
    qel_MenuHandler->ProcessQueues();
    qel_Role1->FSpecialSkills[8].Level = 0;
    ItemUseFixture::TearDown();
  }
  void Field(uint8_t field, const std::string& value) {
    Dispatch(183, Bytes().u8(50).u8(field).s + value);
  }
  void Growth(uint16_t g) { Field(1, Bytes().u16(g).s); }
  void Hunger(uint8_t h) { Field(3, Bytes().u8(h).s); }
  void Name(const std::string& gbk) { Dispatch(183, Bytes().u8(51).s + gbk); }
  // The item used from its bag cell, as the player does.
  void UseGhostItem() {
    qel_Role1->ClearInventory();
    Give(kGhostItem);
    Form().Visible = true;
    UseFromCell(kGhostItem);
    qel_MenuHandler->ProcessQueues();
  }
  bool Asking() const { return qel_TextInputForm->FAsking; }
  void Answer(const std::string& gbk) {
    qel_TextInputForm->FEditor->SetText(gbk);
    qel_TextInputForm->OkClick();
  }
  // A ghost the server has named, its window made by the messages.
  TB_DevilForm& NamedGhost(uint16_t growth = 0) {
    Name(G("阿鬼"));
    Growth(growth);
    return *Devil_Form1;
  }
  static std::string Ghost151(uint8_t sub, const std::string& rest = std::string()) {
    return Bytes().u8(151).u8(sub).s + rest;
  }
};

TEST_F(LittleGhost, GrowthPicksTheStageByItsBounds) {
  const struct {
    uint16_t growth;
    const char* stage;
    uint16_t sprite;
    const char* attack;
  } cases[] = {
      {0, "魂胎期", 10550, "特殊攻击:无"},
      {143, "魂胎期", 10550, "特殊攻击:无"},
      {144, "成长期", 10551, "特殊攻击:小鬼噬人"},
      {431, "成长期", 10551, "特殊攻击:小鬼噬人"},
      {432, "成熟期", 10552, "特殊攻击:小鬼噬人"},
      {605, "成熟期", 10552, "特殊攻击:小鬼噬人"},
      // Past the table: the stage shown before stays.
      {606, "成熟期", 10552, "特殊攻击:小鬼噬人"},
  };
  for (const auto& c : cases) {
    Growth(c.growth);
    ASSERT_NE(Devil_Form1, nullptr);
    EXPECT_EQ(Devil_Form1->FStageLabel->Caption, G(c.stage)) << c.growth;
    EXPECT_EQ(Devil_Form1->FSprite, c.sprite) << c.growth;
    EXPECT_EQ(Devil_Form1->FAttackLabel->Caption, G(c.attack)) << c.growth;
  }
  // 606 after a young stage leaves the young stage.
  Growth(10);
  Growth(606);
  EXPECT_EQ(Devil_Form1->FStage, 0);
  EXPECT_FALSE(Devil_Form1->Visible) << "the messages make the window hidden";
}

TEST_F(LittleGhost, SpecialSkillLabelSurvivesTheMatureStageOnly) {
  Growth(200);
  Field(4, Bytes().u8(2).s);
  EXPECT_EQ(Devil_Form1->FSkillLabel->Caption, G("特殊技能:恶鬼噬人"));
  Growth(500);
  EXPECT_EQ(Devil_Form1->FSkillLabel->Caption, G("特殊技能:恶鬼噬人"));
  Field(4, Bytes().u8(9).s);
  EXPECT_EQ(Devil_Form1->FSpecialSkill, 9);
  EXPECT_EQ(Devil_Form1->FSkillLabel->Caption, G("特殊技能:恶鬼噬人")) << "an unknown skill";
  Growth(200);
  EXPECT_EQ(Devil_Form1->FSkillLabel->Caption, G("特殊技能:无")) << "the growing stage resets it";
}

TEST_F(LittleGhost, HpExperienceAndTheirLabels) {
  Field(6, Bytes().u32(500).s);
  Field(2, Bytes().u32(120).s);
  Field(5, Bytes().u32(77).s);
  EXPECT_EQ(Devil_Form1->FHpLabel->Caption, "HP:120/500");
  EXPECT_EQ(Devil_Form1->FExperienceLabel->Caption, G("经验值:") + "77");
  Field(6, Bytes().u32(0xFFFFFFFF).s);
  EXPECT_EQ(Devil_Form1->FHpLabel->Caption, "HP:120/4294967295") << "shown unsigned";
  Field(2, Bytes().u32(0).s);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(Devil_Form1, nullptr) << "a ghost without hit points is gone";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LittleGhost, HungerSetsTheBarAndWarnsWhenStarving) {
  NamedGhost();
  const struct {
    uint8_t hunger;
    int32_t bar;
    bool warns;
  } cases[] = {{24, 167, false}, {12, 84, false}, {255, 167, false}, {1, 7, true},
               {6, 42, true},    {7, 49, false},  {3, 21, true}};
  for (const auto& c : cases) {
    TakeNotices();
    Hunger(c.hunger);
    EXPECT_EQ(Devil_Form1->FBarRight, c.bar) << int(c.hunger);
    const std::vector<std::string> warned = {G("阿鬼") + G("說_") + G("我饿扁了，快给我东西吃")};
    EXPECT_EQ(TakeNotices(), c.warns ? warned : std::vector<std::string>{}) << int(c.hunger);
  }
  // Halves go to the even neighbour: 12 x 167 / 24 = 83.5 gives 84, and
  // 4 x 167 / 24 = 27.83 gives 28.
  EXPECT_EQ(TB_DevilForm::HungerBarWidth(4), 28);
  EXPECT_EQ(TB_DevilForm::HungerBarWidth(0), 0);
}

TEST_F(LittleGhost, StarvedGhostIsMournedReportedGoneAndItsWindowFreed) {
  NamedGhost();
  TakeNotices();
  Sent();
  Hunger(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("饥饿度已达零，小鬼死亡")});
  EXPECT_EQ(Devil_Form1, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Ghost151(41)});
}

TEST_F(LittleGhost, UsingTheItemNamesANewGhost) {
  UseGhostItem();
  ASSERT_NE(Devil_Form1, nullptr);
  ASSERT_TRUE(Asking());
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入小鬼的名称(最大五个中文字或十个英文字)"));
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(qel_Role1->CountItemEntries(kGhostItem), 1) << "the server takes the item";
  const std::string five = G("小小鬼鬼王");  // ten bytes
  Answer(five);
  EXPECT_EQ(Sent(), std::vector<std::string>{Ghost151(40, five)});
  TakeNotices();
  Name(five);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("设定小鬼名字成功")});
  EXPECT_EQ(Devil_Form1->FName, five);
  EXPECT_EQ(Devil_Form1->FUnnamed, 0);
  Name(five);
  EXPECT_TRUE(TakeNotices().empty()) << "said once per name asked for";

  // A named ghost's item shows the window; the rename button sends 42.
  UseGhostItem();
  EXPECT_TRUE(Devil_Form1->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Devil_Form1);
  EXPECT_FALSE(Asking());
  Devil_Form1->FRenameButton->OnPress();
  ASSERT_TRUE(Asking());
  Answer("Ghosty");
  EXPECT_EQ(Sent(), std::vector<std::string>{Ghost151(42, "Ghosty")});
}

TEST_F(LittleGhost, BadOrCancelledNamesFreeOnlyAnUnnamedGhost) {
  const struct {
    const char* what;
    std::string typed;  // empty with cancel: the dialog is cancelled
    bool cancel;
    const char* notice;
  } cases[] = {
      {"eleven bytes", "ABCDEFGHIJK", false, "文字长度超出限制"},
      {"empty", "", false, "请输入文字"},
      {"cancelled", "x", true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UseGhostItem();
    ASSERT_TRUE(Asking());
    TakeNotices();
    if (c.cancel) {
      qel_TextInputForm->CancelClick();
    } else {
      Answer(c.typed);
    }
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
    EXPECT_EQ(Devil_Form1, nullptr);
    qel_MenuHandler->ProcessQueues();
    EXPECT_TRUE(Sent().empty());
    // The next use asks again.
    UseGhostItem();
    EXPECT_TRUE(Asking());
    qel_TextInputForm->CancelClick();
    qel_MenuHandler->ProcessQueues();
  }
  // A named ghost keeps its window and name on a bad rename.
  TB_DevilForm& w = NamedGhost();
  w.RenameClick();
  Answer("ABCDEFGHIJK");
  EXPECT_EQ(Devil_Form1, &w);
  w.RenameClick();
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(Devil_Form1, &w);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LittleGhost, PoisonBelowTwentyRefusesAnUnnamedGhostOnly) {
  qel_Role1->FSpecialSkills[8].Level = 19;
  TakeNotices();
  UseGhostItem();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("基毒等级未达二十级，不能饲养小鬼")});
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Devil_Form1, nullptr);
  NamedGhost();
  UseGhostItem();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Devil_Form1->Visible);
}

TEST_F(LittleGhost, FeedingFromTheGridSendsTheItemAndDropsItsEntry) {
  TB_DevilForm& w = NamedGhost(144);  // growing: food 46011
  UseGhostItem();
  Give(46012, 1, 100);  // food of another stage
  Give(46011, 5, 90, 0, 6);
  Give(46011, 8, 70, 20);
  w.FillFoodGrid();
  ASSERT_EQ(w.FGrid->Count(), 7);
  EXPECT_EQ(w.FScrollBar->ItemCount, 2);
  EXPECT_EQ(w.FGrid->GetItem(6), (TB_ItemEntry{46011, 8, 70}));
  Sent();
  // The right click on the first cell, where the mouse rests.
  qel_MenuHandler->MouseX = w.Left + 50 + 5;
  qel_MenuHandler->MouseY = w.Top + 110 + 5;
  w.PaintAndHitTest(*qel_MenuHandler);
  w.FGrid->RightMouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Ghost151(43, Bytes().u16(46011).u16(5).u8(90).s)});
  EXPECT_EQ(w.FGrid->Count(), 6);
  EXPECT_EQ(w.FScrollBar->ItemCount, 2);
  EXPECT_EQ(qel_Role1->CountItemEntries(46011), 6);
  // The entry in state 20 is taken when no plain one matches.
  w.FeedItem(5);
  EXPECT_EQ(Sent(), std::vector<std::string>{Ghost151(43, Bytes().u16(46011).u16(8).u8(70).s)});
  // An entry the bag no longer holds sends nothing and stays.
  qel_Role1->ClearInventory();
  w.FeedItem(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(w.FGrid->Count(), 5);
  // The last food leaves an empty grid with one row of range.
  Give(46011, 5, 90);
  w.FillFoodGrid();
  w.FeedItem(0);
  EXPECT_EQ(w.FGrid->Count(), 0);
  EXPECT_EQ(w.FScrollBar->ItemCount, 1);
}

TEST_F(LittleGhost, TheScrollThumbTravelsFromItsPlaceTo225) {
  TB_DevilForm& w = NamedGhost(144);  // growing: food 46011
  UseGhostItem();
  for (int i = 0; i < 30; ++i) Give(46011, 1, static_cast<uint8_t>(i + 1));
  w.FillFoodGrid();
  ASSERT_EQ(w.FScrollBar->ItemCount, 7);
  const Tqel_ScrollButton& thumb = w.FScrollBar->Thumb();
  EXPECT_EQ(thumb.Top, 133);
  // The down button's presses run the list to its last rows.
  for (int i = 0; i < 10; ++i) w.FScrollBar->DownButton().OnPress();
  EXPECT_EQ(w.FScrollBar->Position, 3);
  EXPECT_EQ(thumb.Top, 225);
  for (int i = 0; i < 10; ++i) w.FScrollBar->UpButton().OnPress();
  EXPECT_EQ(thumb.Top, 133);
}

TEST_F(LittleGhost, DiscardAsksThenSendsAndFrees) {
  NamedGhost();
  UseGhostItem();
  Sent();
  Devil_Form1->FDiscardButton->OnPress();
  EXPECT_EQ(Question(), G("确定要丢弃小鬼？"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{Ghost151(41)});
  EXPECT_EQ(Devil_Form1, nullptr);
  // The close button only hides.
  TB_DevilForm& w = NamedGhost();
  w.ShowWindow();
  w.FCloseButton->OnPress();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(Devil_Form1, &w);
}

TEST_F(LittleGhost, ShortOrOddBodiesChangeNothingAndTheFrameGoesOn) {
  NamedGhost(200);
  Field(5, Bytes().u32(9).s);
  // A short body raises for the dispatcher's guard, which logs it.
  const std::string shortBodies[] = {
      Bytes().u8(50).s,               // no field
      Bytes().u8(50).u8(2).u16(1).s,  // hit points cut short
      Bytes().u8(50).u8(1).u8(1).s,   // growth cut short
      Bytes().u8(50).u8(6).s,         // maximum without its value
  };
  for (const std::string& b : shortBodies) EXPECT_THROW(Dispatch(183, b), ERangeError);
  Dispatch(183, Bytes().u8(50).u8(99).u32(1).s);  // an unknown field is left alone
  ASSERT_NE(Devil_Form1, nullptr);
  EXPECT_EQ(Devil_Form1->FStage, 1);
  EXPECT_EQ(Devil_Form1->FHp, 0);
  EXPECT_EQ(Devil_Form1->FExperience, 9);
  // An empty name message names the ghost with nothing; the label centres.
  Name("");
  EXPECT_EQ(Devil_Form1->FNameLabel->Left, 390);
  Name(std::string(14, 'x'));
  EXPECT_EQ(Devil_Form1->FName, std::string(10, 'x'));
  EXPECT_EQ(Devil_Form1->FNameLabel->Caption, std::string(14, 'x'));
  EXPECT_EQ(TB_DevilForm::NameLabelLeft(11), 346);
  EXPECT_EQ(TB_DevilForm::NameLabelLeft(4), 374);
}

// Drawn on a small frame: the hunger bar cut to the hunger, the background
// and the frame pictures where the layout puts them.
TEST_F(LittleGhost, PaintCutsTheHungerBar) {
  testsupport::UiPicCache cache({sampledata::SolidPicture("sghost01", 500, 379, 0x0010),
                                 sampledata::SolidPicture("sghost04", 167, 22, 0x07E0),
                                 sampledata::SolidPicture("sghost02", 130, 155, 0x001F)},
                                400000);
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  NamedGhost();
  Hunger(12);
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  Devil_Form1->ShowWindow();
  Devil_Form1->PaintAndHitTest(*qel_MenuHandler);
  const int32_t barY = 50 + 40 + 10;
  EXPECT_EQ(testsupport::CountColour(surface, 150, barY, 650, barY + 1, 0x07E0), 84);
  EXPECT_EQ(surface.PixelAt(150 + 110, barY), 0x07E0);
  EXPECT_EQ(surface.PixelAt(150 + 110 + 84, barY), 0x0010);
  EXPECT_EQ(surface.PixelAt(150 + 325, 50 + 40), 0x001F);
  qel_BackSurface = saved;
}

}  // namespace
