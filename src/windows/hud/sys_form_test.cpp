#include "windows/hud/sys_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"

namespace {

class TRecordingMenuHost : public TSysMenuHost {
 public:
  bool MusicOn() const override { return music; }
  void SetMusic(bool on) override { music = on; }
  bool EffectsOn() const override { return effects; }
  void SetEffects(bool on) override { effects = on; }
  bool ScreenChatOn() const override { return screenChat; }
  void SetScreenChat(bool on) override { screenChat = on; }
  void QuitByPlayer() override { ++quits; }
  bool music = true, effects = false, screenChat = true;
  int quits = 0;
};

class SysFormTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    saved_ = qel_SysMenuHost;
    qel_SysMenuHost = &host_;
    ASSERT_NE(qel_SysForm1, nullptr);
  }
  void TearDown() override {
    qel_SysMenuHost = saved_;
    GameStageFixture::TearDown();
  }
  Tqel_SysForm& M() { return *qel_SysForm1; }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

  TRecordingMenuHost host_;
  TSysMenuHost* saved_ = nullptr;
};

TEST(SysFormText, OnlineTimeCountsUnitsOfSeventyFiveSeconds) {
  EXPECT_EQ(OnlineTimeText(100), plat::Utf8ToGbk("累计上线时间：2小时5分"));
  EXPECT_EQ(OnlineTimeText(47), plat::Utf8ToGbk("累计上线时间：0小时58分"));
  EXPECT_EQ(OnlineTimeText(0), plat::Utf8ToGbk("累计上线时间：0小时0分"));
  // A counter whose seconds pass 32 bits still reads right.
  EXPECT_EQ(OnlineTimeText(60000000), plat::Utf8ToGbk("累计上线时间：1250000小时0分"));
}

TEST_F(SysFormTest, TenButtonsInTwoColumnsEachHidingTheMenuBeforeItsAction) {
  for (int t = 0; t < Tqel_SysForm::kButtonCount; ++t) {
    const Tqel_DoCloseButton& b = *M().FButtons[static_cast<size_t>(t)];
    EXPECT_EQ(b.Left, t % 2 == 0 ? 100 : 282) << t;
    EXPECT_EQ(b.Top, 103 + 57 * (t / 2)) << t;
    EXPECT_EQ(b.Width, 140);
    EXPECT_EQ(b.Height, 30);
  }
  M().SetVisible(true);
  Tqel_DoCloseButton& clear = *M().FButtons[6];
  clear.MouseDown(0, 0, 0);
  clear.Paint();
  EXPECT_TRUE(TakeNotices().empty()) << "the action waits for the pressed frame";
  qel_NowTime += 251;
  clear.Paint();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("荧幕对话清除")});
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(M().Visible);
}

TEST_F(SysFormTest, SwitchesToggleWithTheirNotices) {
  M().RunAction(3);
  M().RunAction(3);
  EXPECT_TRUE(host_.music) << "twice is back where it was";
  M().RunAction(5);
  M().RunAction(8);
  EXPECT_TRUE(host_.effects);
  EXPECT_FALSE(host_.screenChat);
  EXPECT_FALSE(qel_NoteForm->FShowHistory);
  EXPECT_FALSE(qel_NoteForm->FShowBackground);
  M().RunAction(8);
  EXPECT_TRUE(qel_NoteForm->FShowHistory);
  EXPECT_TRUE(qel_NoteForm->FShowBackground);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("音乐关闭"), G("音乐打开"), G("音效打开"),
                                                     G("荧幕对话关闭"), G("荧幕对话打开")}));
}

TEST_F(SysFormTest, ClearingTheChatEmptiesTheLog) {
  qel_NoteForm->AddChatLine(G("一句话"), 12, 1, -1);
  ASSERT_GT(qel_NoteForm->FLines.size(), 0u);
  M().RunAction(6);
  EXPECT_EQ(qel_NoteForm->FLines.size(), 0u);
}

TEST_F(SysFormTest, ThePasswordButtonRefusesInThePrison) {
  qel_Mans->MyRole->SetMap(1802);
  M().RunAction(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("狱中不能使用任何指令")});
  EXPECT_EQ(qel_ChgPasswdForm, nullptr);
}

TEST_F(SysFormTest, TheOnlineTimeShowsInTheMessageBox) {
  stage_->FOnlineTime = 100;
  M().RunAction(0);
  EXPECT_TRUE(SharedMessageForm().FShowing);
}

TEST_F(SysFormTest, QuittingAsksAndOnlyOkQuits) {
  M().RunAction(9);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(host_.quits, 0) << "cancel leaves the game running";
  M().RunAction(9);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(host_.quits, 1);
}

TEST_F(SysFormTest, TheStageQuitsWithTheLogoutRequestOnItsWayOut) {
  qel_SysMenuHost = saved_;  // the stage's own answers
  ASSERT_NE(qel_SysMenuHost, nullptr);
  int closed = 0;
  stage_->OnCloseMainWindow = [&] { ++closed; };
  qel_Commute->FSendBuffer.clear();
  qel_SysMenuHost->QuitByPlayer();
  EXPECT_TRUE(stage_->FLogout);
  EXPECT_EQ(closed, 1);
  // Request 5 left the rate-limited queue for the send buffer, which the
  // link's close sends.
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(qel_Commute->FSendBuffer.empty());
}

}  // namespace
