#include "features/crafting/quiz_banner.h"

#include <gtest/gtest.h>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/hud/small_buttons.h"

namespace {

using testsupport::Bytes;

class QuizBannerTest : public GameStageFixture {
 protected:
  void TearDown() override {
    THobb_NormalForm::CloseWindow();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  void Question(uint16_t number, uint8_t doubled, const char* text) {
    Dispatch(189, Bytes().u8(66).u16(number).u8(doubled).s + plat::Utf8ToGbk(text));
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

// The question replaces an open panel, shows its number, text, doubled
// mark and reward, and is not modal.
TEST_F(QuizBannerTest, AQuestionOpensTheBannerOverAnyPanel) {
  THobb_NormalForm& tip = NewHobbNormalForm(0);
  tip.Display();
  qel_NowTime = 10000;
  Question(12, 1, "天下第一剑是谁?");
  ASSERT_NE(NormalPanel, nullptr);
  THobb_NormalForm& b = *NormalPanel;
  EXPECT_NE(&b, &tip);
  EXPECT_EQ(b.FMode, 1);
  EXPECT_EQ(b.Width, 480);
  EXPECT_FALSE(b.FCloseButton->Visible);
  EXPECT_NE(qel_MenuHandler->ModalWindow, &b);
  using L = THobb_NormalForm;
  EXPECT_EQ(b.FLines[L::kQuestion].Text, "Q:" + G("天下第一剑是谁?"));
  EXPECT_EQ(b.FLines[L::kQuestionNumber].Text, G("第12题"));
  EXPECT_TRUE(b.FDoubledShown);
  EXPECT_EQ(b.FLines[L::kDoubled].X, 8 * 6 + 17);
  EXPECT_EQ(b.FLines[L::kReward].Text, G("名声:40 江湖历练:40"));
  EXPECT_EQ(b.FLines[L::kReward].X,
            470 - 8 * static_cast<int32_t>(G("名声:40 江湖历练:40").size()));
  EXPECT_EQ(b.FLines[L::kCountdown].Text, G("倒数5"));
}

TEST_F(QuizBannerTest, TheRewardByQuestionNumber) {
  struct Case {
    uint16_t number;
    const char* reward;
  } cases[] = {{1, "名声:20 江湖历练:20"},
               {10, "名声:20 江湖历练:20"},
               {20, "名声:40 江湖历练:40"},
               {25, "名声:60 江湖历练:60"},
               {26, "名声:100 江湖历练:100"},
               {29, "名声:160 江湖历练:160"},
               {30, "名声:200 江湖历练:200"},
               {0, ""},
               {31, ""}};
  for (const Case& c : cases) {
    Question(c.number, 0, "q");
    EXPECT_EQ(NormalPanel->FLines[THobb_NormalForm::kReward].Text, G(c.reward)) << c.number;
    EXPECT_FALSE(NormalPanel->FDoubledShown);
  }
}

// Five seconds, a step a whole second, then the banner closes itself.
TEST_F(QuizBannerTest, TheCountdownClosesTheBannerAfterFiveSeconds) {
  qel_NowTime = 20000;
  Question(3, 0, "q");
  THobb_NormalForm* b = NormalPanel;
  b->PaintAndHitTest(*qel_MenuHandler);
  qel_NowTime += 1000;
  b->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(b->FCountdown, 5) << "a step needs more than a second";
  qel_NowTime += 1;
  b->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(b->FCountdown, 4);
  EXPECT_EQ(b->FLines[THobb_NormalForm::kCountdown].Text, G("倒数4"));
  qel_NowTime += 2500;
  b->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(b->FCountdown, 2);
  for (int k = 0; k < 2; ++k) {
    qel_NowTime += 1001;
    b->PaintAndHitTest(*qel_MenuHandler);
  }
  EXPECT_EQ(NormalPanel, nullptr);
  qel_MenuHandler->ProcessQueues();
  EXPECT_ANY_THROW(Dispatch(189, Bytes().u8(66).u16(1).s));
}

}  // namespace
