// The learning conditions of a taught art, opened from the master menu's
// list: the defaults of strong arts and ultimate moves, the refusals of
// values above the master's own, and the request against its byte figure.
#include "features/economy/teaching/learn_restriction.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "features/economy/teaching/teaching_settings.h"
#include "features/growth/growth_test_support.h"
#include "features/growth/kf_manager.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "tests/support/bytes.h"
#include "windows/command/master_menus.h"
#include "windows/dialogs/morv_form.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class LearnRestrictionTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    KFManager().Unload();
    qel_Role1->FSpecialSkills.fill(SkillRecord{});
    qel_Role1->FCombatExp = 9000000;
    qel_Role1->FFame = 10;
    // The teaching list: a basic art and two others.
    Dispatch(185, Bytes().u8(12).u16(8001).u16(5).u16(1600).u16(30).u16(1005).u16(30).s);
  }
  void TearDown() override {
    if (auto* w = Window()) w->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    KFManager().Unload();
    ItemUseFixture::TearDown();
  }
  static Tquov_LearnRestriction* Window() {
    return dynamic_cast<Tquov_LearnRestriction*>(OpenFeatureWindowOf("Tquov_LearnRestriction"));
  }
  // Choice 2 of the master menu, then the line of the art.
  Tquov_LearnRestriction* Choose(int32_t line) {
    qel_MorvForm->MasterMenuChoice(2);
    qel_MorvForm->OnLineClick(line);
    Sent();
    return Window();
  }
  static void Set(Tquov_LearnRestriction& w, int i, const std::string& text) {
    w.FEditors[static_cast<size_t>(i)]->SetText(text);
  }
};

TEST_F(LearnRestrictionTest, ABasicArtFollowsTheSystemAndAnUltimateMoveNeedsItsLeast) {
  EXPECT_EQ(Choose(1), nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("基本武功学习条件比照系统设定")});
  qel_MorvForm->CloseForm();
  Tquov_LearnRestriction* w = Choose(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FArtId, 1005);
  EXPECT_EQ(w->FEditors[25]->Text, "8000000");
  EXPECT_EQ(w->FEditors[0]->Text, "80") << "the related basic art (none known: the first)";
  Set(*w, 25, "7999999");
  w->FSave->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("必杀技 实战经验条件设定需大于8000000")});
  EXPECT_TRUE(Sent().empty());
}

// A condition above the master's own value stops the save at its editor:
// the editors before it are already stored, nothing is sent.
TEST_F(LearnRestrictionTest, AValueAboveTheMastersOwnStopsTheSaveWithTheEditorsBeforeItStored) {
  Tquov_LearnRestriction* w = Choose(2);
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < Tquov_LearnRestriction::kConditions; ++i) Set(*w, i, "");
  Set(*w, 23, "11");
  w->FSave->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你设定名声的级数不能大于自己的级数")});
  Set(*w, 23, "-5");
  Set(*w, 25, "abc");
  w->FSave->OnPress();
  EXPECT_EQ(TakeNotices().size(), 1u);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LearnConditions()[0].Values[23], 0) << "a word that is no number stores nothing";
  Set(*w, 25, "9000001");
  w->FSave->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你设定实战经验不能大于自己的实战经验")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LearnConditions()[0].Values[23], -5) << "the editor before the refused one is stored";
  EXPECT_EQ(LearnConditions()[0].Values[25], 0);
  Set(*w, 25, "500");
  w->FSave->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你要传授的武功学习条件已经设定成功")});
  // One request a stored condition, in editor order: u16 art, u8 condition,
  // i32 value.
  const std::vector<std::string> want = {
      Bytes().u8(153).u8(14).u16(1600).u8(23).u32(static_cast<uint32_t>(-5)).s,
      Bytes().u8(153).u8(14).u16(1600).u8(25).u32(500).s};
  EXPECT_EQ(Sent(), want);
  EXPECT_EQ(LearnConditions()[0].ArtId, 1600);
  EXPECT_EQ(LearnConditions()[0].Values[25], 500);
}

// The art's power at level 100 sets the defaults and the least combat
// experience a save takes: 22 needs 2,000,000, 28 needs 4,000,000, 35
// needs 8,000,000 and 80 in the related basic art (here 基本剑法, its
// first related basic art). Reset frees the slot: the art opened again
// shows its defaults.
TEST_F(LearnRestrictionTest, ThePowerSetsTheDefaultsAndTheLeastCombatExperience) {
  std::string table{3, 0};
  for (const auto& [id, a] :
       {std::pair<int32_t, float>{1600, 22.0f}, {1601, 28.0f}, {1602, 35.0f}}) {
    std::string r = DrillAtrRecord(id, {3, 0, 0}, 0);
    const float b = 1.0f, c = 0.0f;
    std::memcpy(&r[28], &a, 4);
    std::memcpy(&r[32], &b, 4);
    std::memcpy(&r[36], &c, 4);
    table += r;
  }
  KFManager().ReadAttributes(table);
  qel_Role1->FSpecialSkills[2].Level = 100;
  Dispatch(185, Bytes().u8(12).u16(1600).u16(30).u16(1601).u16(30).u16(1602).u16(30).s);
  struct Case {
    int32_t line;
    const char* combat;     // the default of condition 25
    const char* basic;      // the default of condition 2
    const char* tooLittle;  // condition 25 one below the least
    const char* refusal;
    const char* least;
  } cases[] = {
      {1, "2000000", "0", "1999999", "依据此武功的强度系数 实战经验条件设定需大于2000000",
       "2000000"},
      {2, "4000000", "0", "3999999", "依据此武功的强度系数 实战经验条件设定需大于4000000",
       "4000000"},
      {3, "8000000", "80", "7999999",
       "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级",
       "8000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Tquov_LearnRestriction* w = Choose(c.line);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FEditors[25]->Text, c.combat);
    EXPECT_EQ(w->FEditors[2]->Text, c.basic);
    Set(*w, 25, c.tooLittle);
    w->FSave->OnPress();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.refusal)});
    EXPECT_TRUE(Sent().empty());
    Set(*w, 25, c.least);
    w->FSave->OnPress();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你要传授的武功学习条件已经设定成功")});
    EXPECT_FALSE(Sent().empty());
    w->CloseWindow();
    qel_MenuHandler->ProcessQueues();
  }
  // The third art's slot holds its values; Reset frees it and opening the
  // art again shows the defaults from the first free slot.
  Tquov_LearnRestriction* w = Choose(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FSlot, 2);
  w->FReset->OnPress();
  EXPECT_EQ(LearnConditions()[2].ArtId, 0);
  w->CloseWindow();
  qel_MenuHandler->ProcessQueues();
  w = Choose(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FSlot, 2);
  EXPECT_EQ(w->FEditors[25]->Text, "8000000");
  EXPECT_EQ(w->FEditors[2]->Text, "80");
  EXPECT_EQ(w->FEditors[0]->Text, "0");
}

}  // namespace
