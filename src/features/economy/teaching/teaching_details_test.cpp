// Another master's invitation as the server sends it (185/17, then his
// arts in 185/12 and his introduction in 185/15): the arts the player
// could learn, the answers and the refusal on closing.
#include "features/economy/teaching/teaching_details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/growth_test_support.h"
#include "features/growth/kf_manager.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/surface.h"
#include "gui/widgets/qel_button.h"
#include "tests/support/bytes.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class TeachingDetailsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    KFManager().Unload();
    qel_Role1->FSpecialSkills.fill(SkillRecord{});
    qel_Role1->FKongfu.fill(KongfuSlot{});
    AddPlayer(0x44, "Master");
  }
  void TearDown() override {
    FreeTeachingDetails();
    qel_MenuHandler->ProcessQueues();
    KFManager().Unload();
    ItemUseFixture::TearDown();
  }
  void Invite(const std::string& pairs) {
    Dispatch(185, Bytes().u8(17).u32(0x44).s);
    Dispatch(185, Bytes().u8(12).s + pairs);
    Dispatch(185, Bytes().u8(15).raw("intro").s);
    Sent();
  }
  static std::string Answer(uint8_t a) { return Bytes().u8(153).u8(17).u32(0x44).u8(a).s; }
  std::vector<std::string> Heads() {
    std::vector<std::string> out;
    for (const std::string& s : Sent()) out.push_back(s.substr(0, 7));
    return out;
  }
};

TEST_F(TeachingDetailsTest, PowerTiersFollowTheCombatExperience) {
  const struct {
    double power;
    uint32_t exp;
    bool listed;
  } cases[] = {{20.9, 0, true},     {21, 2000000, false}, {25, 2000001, true}, {28, 3000000, false},
               {28, 5000000, true}, {35, 8000000, false}, {35, 8000001, true}};
  for (const auto& c : cases) EXPECT_EQ(PowerTierAllows(c.power, c.exp), c.listed) << c.power;
}

TEST_F(TeachingDetailsTest, AnInvitationListsTheBasicArtsAndIsRefusedWhenClosed) {
  qel_Role1->FSpecialSkills[5].Level = 0;
  // A basic art is listed with the player's level, even 0.
  Invite(Bytes().u16(8006).u16(40).s);
  ASSERT_NE(qel_WuGonTrainInfo, nullptr);
  Tquov_WuGonTrainInfo& w = *qel_WuGonTrainInfo;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(TeachingView().MasterName, "Master");
  ASSERT_EQ(w.FLearnable.size(), 1u);
  EXPECT_EQ(w.FLearnable[0].Level, 0);
  ASSERT_NE(w.FYes, nullptr);
  w.FClose->OnPress();
  EXPECT_EQ(Heads(), std::vector<std::string>{Answer(2)});
  EXPECT_FALSE(TeachingViewPending());
}

TEST_F(TeachingDetailsTest, AnAnswerIsSentOnceAndMoreThanThirtyOneArtsShowTheFirst) {
  Bytes many;
  for (uint16_t i = 0; i < 40; ++i) many.u16(8001).u16(10);
  Invite(many.s);
  Tquov_WuGonTrainInfo& w = *qel_WuGonTrainInfo;
  EXPECT_EQ(w.FLearnable.size(), 31u);
  w.FYes->OnPress();
  EXPECT_EQ(Heads(), std::vector<std::string>{Answer(1)});
  EXPECT_EQ(qel_WuGonTrainInfo, nullptr);
}

// Six rows show of each list; the bars scroll the rest. The master's nine
// arts (levels 11..19) scroll a row by the left bar's down button.
TEST_F(TeachingDetailsTest, BothListsScrollPastTheirSixRows) {
  Bytes nine;
  for (uint16_t i = 0; i < 9; ++i) nine.u16(static_cast<uint16_t>(20001 + i)).u16(11 + i);
  Invite(nine.s);
  ASSERT_NE(qel_WuGonTrainInfo, nullptr);
  Tquov_WuGonTrainInfo& w = *qel_WuGonTrainInfo;
  ASSERT_EQ(w.FLearnable.size(), 9u);
  EXPECT_EQ(w.FLeftScroll->Max, 3);
  EXPECT_EQ(w.FRightScroll->Max, 3);
  EXPECT_EQ(w.FLeftScroll->DownButton->Left, 337);
  EXPECT_EQ(w.FRightScroll->Thumb->Left, 662);
  EXPECT_EQ(w.FLeftScroll->Thumb->MaxPos, 169 + 148 - 22 - 8);

  texttest::FixtureFonts fonts;
  plat::Surface back{800, 600};
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  // A row: 28 cells of name, then the level in three, right-aligned.
  const auto levelAt = [&](int32_t row) {
    const int32_t x = w.Left + 64 + 8 * 29, y = w.Top + 201 + 21 * row;
    return std::string{static_cast<char>(texttest::SmallHalfAt(back, x, y, 0xFFFF)),
                       static_cast<char>(texttest::SmallHalfAt(back, x + 8, y, 0xFFFF))};
  };
  back.Fill(0);
  w.Paint();
  EXPECT_EQ(levelAt(0), "11");
  EXPECT_EQ(levelAt(5), "16");
  w.FLeftScroll->DownButton->MouseDown(0, 0, 0);
  back.Fill(0);
  w.Paint();
  EXPECT_EQ(levelAt(0), "12");
  EXPECT_EQ(levelAt(5), "17");
  qel_BackSurface = saved;
}

}  // namespace
