#include "windows/chat/talker_pop.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/util/frame_clock.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/hud/control_form.h"

namespace {

TEST(WhisperPartners, TheEleventhDropsTheOldestAndARepeatKeepsItsPlace) {
  Tqel_TalkerPop pop;
  for (int32_t id = 1; id <= 10; ++id) pop.AddTalker(id, "p" + std::to_string(id));
  pop.AddTalker(3, "renamed");
  EXPECT_EQ(pop.FTalkerCount, 10);
  EXPECT_EQ(pop.FTalkerNames[2], "p3");
  pop.AddTalker(11, "p11");
  EXPECT_EQ(pop.FTalkerCount, 10);
  EXPECT_EQ(pop.FTalkerIds[0], 2);
  EXPECT_EQ(pop.FTalkerNames[0], "p2");
  EXPECT_EQ(pop.FTalkerIds[9], 11);
  EXPECT_EQ(pop.FTalkerNames[9], "p11");
}

TEST(WhisperPartners, LongNamesAreShortenedWithoutSplittingACharacter) {
  const std::string wide = "\xD5\xC5\xC8\xFD";                         // two double-byte characters
  EXPECT_EQ(Tqel_TalkerPop::ShortName("abcdefghijk"), "abcdefghijk");  // 11 bytes
  EXPECT_EQ(Tqel_TalkerPop::ShortName("abcdefghijkl"), "abcdefghijk");
  // Byte 11 (1-based) starts a double-byte character: 10 bytes.
  EXPECT_EQ(Tqel_TalkerPop::ShortName("abcdefghij" + wide), "abcdefghij");
  EXPECT_EQ(Tqel_TalkerPop::ShortName("abcdefghi" + wide), "abcdefghi" + wide.substr(0, 2));
}

class WhisperDialog : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_SelectTalkerForm, nullptr);
    ASSERT_NE(qel_TalkerPop, nullptr);
    ASSERT_NE(qel_ControlForm, nullptr);
    AddPlayer(5000, "Ann");
    qel_ControlForm->SetVisible(true);
  }
  // A frame of the window manager: queued hides, then the paint.
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
  }
};

TEST_F(WhisperDialog, ThePickedNameBecomesTheControlBarsPartner) {
  // The pop-up lists the whisperers; a click fills the editor.
  Dispatch(4, testsupport::Bytes().u8(3).u32(5000).u8(0).raw("hi").s);
  ASSERT_EQ(qel_TalkerPop->FTalkerCount, 1);
  qel_SelectTalkerForm->ResetInput();
  EXPECT_TRUE(qel_SelectTalkerForm->Visible);
  EXPECT_EQ(qel_MenuHandler->Focused, qel_SelectTalkerForm->FEditor);
  qel_SelectTalkerForm->ListButtonClick();
  EXPECT_EQ(qel_MenuHandler->Popup, qel_TalkerPop);
  qel_TalkerPop->MouseDown(0, 341 + 20, 222 + 12 + 5);
  EXPECT_EQ(qel_SelectTalkerForm->FEditor->Text, "Ann");
  // Enter confirms like OK, and the dialog goes 250 ms later.
  qel_SelectTalkerForm->EnterPressed();
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 5000);
  Frame();
  EXPECT_TRUE(qel_SelectTalkerForm->Visible);
  qel_NowTime += 251;
  Frame();
  Frame();
  EXPECT_FALSE(qel_SelectTalkerForm->Visible);
}

TEST_F(WhisperDialog, AnAbsentNameIsReportedAndCancelHandsNothingOver) {
  qel_SelectTalkerForm->ResetInput();
  qel_SelectTalkerForm->FEditor->SetText("Bob");
  qel_SelectTalkerForm->FOkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "Bob" + plat::Utf8ToGbk(" 不在游戏中"));
  qel_SelectTalkerForm->ResetInput();
  EXPECT_EQ(qel_SelectTalkerForm->FEditor->Text, "");
  qel_SelectTalkerForm->FEditor->SetText("Ann");
  qel_SelectTalkerForm->FCancelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0);
  // The name reaches no chat bar while the control bar is hidden.
  qel_ControlForm->SetVisible(false);
  qel_SelectTalkerForm->ConfirmClick();
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0);
}

}  // namespace
