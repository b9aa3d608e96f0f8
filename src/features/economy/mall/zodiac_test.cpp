// The zodiac guessing game: the NPC's sign window chooses and sends a sign,
// closing a quarter second later; the server's message 169 sub-code 212
// tells the registration, marks a prize and draws a sign, which the ball
// window turns for three seconds and shows for three more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "features/economy/mall/zodiac_forms.h"
#include "foundation/util/frame_clock.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/effects/effect_host.h"
#include "scene/weather/b_weather.h"
#include "tests/support/bytes.h"
#include "windows/chat/note_form2.h"

namespace zodiac_tests {

using testsupport::B;

std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

class ZodiacTest : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeZodiacWindows();
    GameStageFixture::TearDown();
  }
  // One frame of the window manager after ms milliseconds.
  void Frame(uint32_t ms = 20) {
    qel_NowTime += ms;
    qel_MenuHandler->ProcessQueues();
    if (qel_SelBallForm) qel_SelBallForm->PaintAndHitTest(*qel_MenuHandler);
    if (qel_BallForm) qel_BallForm->PaintAndHitTest(*qel_MenuHandler);
  }
  void OpenSigns() {
    ASSERT_NE(qel_EffectHost, nullptr);
    qel_EffectHost->Open("THobb_SelBallForm", {});
    ASSERT_NE(qel_SelBallForm, nullptr);
  }
  void Press(Tqel_GrBasic& control) {
    Frame(1000);
    control.MouseDown(0, control.Left, control.Top);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
};

TEST_F(ZodiacTest, TheSignWindowSendsTheChosenSignAndClosesAQuarterSecondLater) {
  OpenSigns();
  EXPECT_TRUE(qel_SelBallForm->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SelBallForm);
  EXPECT_EQ(qel_SelBallForm->FScroll->Max, 4);
  // The mouse over the third row, a press: the third sign is chosen and
  // stays chosen when the mouse moves on.
  const int32_t x = qel_SelBallForm->Left + 80, y = qel_SelBallForm->Top + 85 + 2 * 30 + 5;
  qel_MenuHandler->MouseMove(0, x, y);
  Frame();
  EXPECT_EQ(qel_SelBallForm->FHoveredRow, 2);
  qel_SelBallForm->MouseDown(0, x, y);
  qel_MenuHandler->MouseMove(0, 0, 0);
  Frame();
  EXPECT_EQ(qel_SelBallForm->FHoveredRow, -1);
  EXPECT_EQ(qel_SelBallForm->FChosenRow, 2);
  Press(*qel_SelBallForm->FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x31, 0xC0, 0x01, 3})});
  Frame(100);
  ASSERT_NE(qel_SelBallForm, nullptr) << "still there within the quarter second";
  Frame(200);
  EXPECT_EQ(qel_SelBallForm, nullptr);
  Frame();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);

  // OK without a choice sends 0; cancel sends nothing.
  OpenSigns();
  Press(*qel_SelBallForm->FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x31, 0xC0, 0x01, 0})});
  Frame(300);
  OpenSigns();
  Press(*qel_SelBallForm->FCancelButton);
  Frame(300);
  EXPECT_EQ(qel_SelBallForm, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ZodiacTest, RegistrationResultsAreNotices) {
  Dispatch(169, B({212, 1, 5}));
  Dispatch(169, B({212, 1, 0}));
  Dispatch(169, B({212, 1, 13}));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("签注:祥『龙』献瑞"), G("签注失败或没有签注")}));
}

TEST_F(ZodiacTest, TheDrawTurnsTheBallThenShowsTheSignAndThePrize) {
  Dispatch(169, B({212, 2, 13}));
  EXPECT_EQ(qel_BallForm, nullptr) << "no such sign";
  Dispatch(169, B({212, 3}));
  Dispatch(169, B({212, 2, 5}));
  ASSERT_NE(qel_BallForm, nullptr);
  ASSERT_NE(qel_NoteForm2, nullptr);
  EXPECT_NE(qel_BallWeather, nullptr) << "the confetti comes with the ball";
  Frame();
  EXPECT_TRUE(qel_BallForm->Visible);
  // The game's pictures are on (option 87): the band, the ball and then
  // the sign show; the confetti bursts at the reveal.
  ASSERT_NE(qel_GameSet, nullptr);
  ASSERT_NE(qel_GameSet->Option(87), 0);
  EXPECT_EQ(qel_BallForm->FBallPic, qel_BallForm->FLuckPic);
  Frame(2900);
  EXPECT_TRUE(TakeNotices().empty());
  // A second draw restarts the ball phase with its sign.
  Dispatch(169, B({212, 2, 1}));
  Frame(2900);
  EXPECT_EQ(qel_BallForm->FSignPic, -1);
  Frame(200);
  EXPECT_EQ(qel_BallForm->FBallPic, qel_BallForm->FBackPic);
  EXPECT_EQ(qel_BallForm->FSignPic, qel_BallForm->FSignPics[0]);
  const auto notices = TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind(G("恭喜获得"), 0), 0u);
  EXPECT_FALSE(qel_ZodiacPrizePending);
  EXPECT_NE(qel_BallWeather, nullptr);
  Frame(3100);
  Frame();
  EXPECT_FALSE(qel_BallForm->Visible) << "hidden, kept for the next draw";
  EXPECT_EQ(qel_BallWeather, nullptr) << "no confetti survives the draw";
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace zodiac_tests
