#include "windows/panels/special_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"

namespace {

using testsupport::Bytes;

class TRecordingSpecialHost : public TSpecialOptionsHost {
 public:
  uint8_t Switch(int32_t option) const override {
    auto it = switches.find(option);
    return it == switches.end() ? 0 : it->second;
  }
  void SetSwitch(int32_t option, uint8_t value) override { switches[option] = value; }
  bool FullScreen() const override { return fullScreen; }
  void SetFullScreen(bool on) override {
    fullScreen = on;
    ++fullScreenChanges;
  }
  void SetAutoReconnect(bool on) override { autoReconnect = on; }
  void StoreReconnectPassword(const std::string& password) override { stored.push_back(password); }

  std::map<int32_t, uint8_t> switches;
  bool fullScreen = false;
  int fullScreenChanges = 0;
  bool autoReconnect = false;
  std::vector<std::string> stored;
};

class SpecialFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHost_ = qel_SpecialOptionsHost;
    savedInput_ = qel_TextInputForm;
    qel_SpecialOptionsHost = &host_;
    qel_TextInputForm = &input_;
    qel_MsgSender = &sender_;
  }
  void TearDown() override {
    SharedMessageForm().Clear();
    qel_MsgSender = nullptr;
    qel_TextInputForm = savedInput_;
    qel_SpecialOptionsHost = savedHost_;
  }
  std::vector<std::string> Sent() const {
    return {link_.FNormalQueue.begin(), link_.FNormalQueue.end()};
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

  TRecordingSpecialHost host_;
  TSpecialOptionsHost* savedHost_ = nullptr;
  Tqel_TextInputForm input_;
  Tqel_TextInputForm* savedInput_ = nullptr;
  Tqel_Commute link_;
  Tqel_MsgSender sender_{link_};
  Tqel_SpecialForm form_;
};

TEST_F(SpecialFormTest, AllOffSendsEveryServerSwitchOffAndPairFourteenOn) {
  form_.Open();
  form_.Apply();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .raw("$")
                                                 .u8(7)
                                                 .u8(2)
                                                 .u8(6)
                                                 .u8(2)
                                                 .u8(3)
                                                 .u8(2)
                                                 .u8(4)
                                                 .u8(2)
                                                 .u8(8)
                                                 .u8(2)
                                                 .u8(10)
                                                 .u8(2)
                                                 .u8(11)
                                                 .u8(2)
                                                 .u8(12)
                                                 .u8(2)
                                                 .u8(13)
                                                 .u8(2)
                                                 .u8(14)
                                                 .u8(1)
                                                 .u8(15)
                                                 .u8(2)
                                                 .u8(16)
                                                 .u8(2)
                                                 .s});
  // The settings get the working copy; the display mode is not a switch.
  EXPECT_EQ(host_.switches.size(), 31u);
  EXPECT_EQ(host_.switches.count(23), 0u);
  EXPECT_EQ(host_.fullScreenChanges, 0);
}

TEST_F(SpecialFormTest, SwitchesReachTheServerOnlyOnOk) {
  host_.switches = {{1, 1}, {22, 1}, {8, 1}};
  form_.Open();
  form_.MouseDown(0, form_.Left + 20 + 110 + 5, form_.Top + 25 + 5);  // option 2
  EXPECT_EQ(form_.FOptions[2], 1);
  EXPECT_TRUE(Sent().empty());
  form_.Apply();
  const std::string body = Sent().at(0);
  EXPECT_EQ(body.substr(0, 5), Bytes().raw("$").u8(7).u8(1).u8(6).u8(1).s);
  EXPECT_EQ(body.substr(19, 2), Bytes().u8(14).u8(2).s);  // sent inverted
  EXPECT_EQ(body.substr(23, 2), Bytes().u8(16).u8(1).s);
  EXPECT_EQ(host_.switches[2], 1);
}

TEST_F(SpecialFormTest, DisplayModeChangesForTheNextStartWithAMessage) {
  form_.Open();
  EXPECT_EQ(form_.LabelOf(23), G("视窗模式"));
  form_.Toggle(23);
  form_.Toggle(23);
  EXPECT_EQ(form_.LabelOf(23), G("视窗模式"));
  form_.Apply();
  EXPECT_EQ(host_.fullScreenChanges, 0);
  EXPECT_FALSE(SharedMessageForm().FShowing);

  form_.Toggle(23);
  EXPECT_EQ(form_.LabelOf(23), G("全萤幕模式"));
  form_.Apply();
  EXPECT_TRUE(host_.fullScreen);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(SharedMessageForm().Caption, G("您的显示模式将会在下次执行时变更"));
}

TEST_F(SpecialFormTest, ReconnectAsksForThePasswordAndCancelLeavesItOff) {
  form_.Open();
  form_.Toggle(21);
  EXPECT_TRUE(input_.FPasswordEditor->Visible);
  EXPECT_FALSE(input_.FEditor->Visible);
  input_.CancelClick();
  EXPECT_EQ(form_.FOptions[21], 0);
  EXPECT_TRUE(host_.stored.empty());
  EXPECT_TRUE(input_.FEditor->Visible);
  EXPECT_FALSE(input_.FPasswordEditor->Visible);

  form_.Toggle(21);
  input_.FPasswordEditor->SetText("pw9");
  input_.OkClick();
  EXPECT_EQ(form_.FOptions[21], 1);
  EXPECT_EQ(host_.stored, std::vector<std::string>{"PW9"});
  EXPECT_TRUE(input_.FPasswordEditor->Text.empty());
  form_.Apply();
  EXPECT_TRUE(host_.autoReconnect);
}

TEST_F(SpecialFormTest, LabelsAndTheInvertedCentringOption) {
  host_.switches = {{30, 1}, {5, 1}};
  form_.Open();
  EXPECT_EQ(form_.LabelOf(30), G("人物置中 关"));
  EXPECT_FALSE(form_.ShowsOnLabel(30));  // drawn in red
  EXPECT_EQ(form_.LabelOf(5), G("显示人名 开"));
  EXPECT_EQ(form_.LabelOf(31), G("损益效果 字"));
  EXPECT_EQ(form_.OptionAt(form_.Left + 19, form_.Top + 30), 0);
  EXPECT_EQ(form_.OptionAt(form_.Left + 20 + 110, form_.Top + 25 + 20 * 15), 32);
}

}  // namespace

namespace {

// The options window of the game stage, opened as the system menu opens it.
class ReconnectWarning : public GameStageFixture {
 protected:
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

TEST_F(ReconnectWarning, AGivenPasswordShowsTheWarningWhoseOkGivesTheOptionsBack) {
  OpenSpecialForm();
  ASSERT_NE(qel_SpecialForm, nullptr);
  Tqel_SpecialForm& form = *qel_SpecialForm;
  TMorv_Form& list = *qel_MorvForm;
  // A cancelled question warns of nothing.
  form.Toggle(Tqel_SpecialForm::kReconnectOption);
  qel_TextInputForm->CancelClick();
  EXPECT_FALSE(list.FShown);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &form);

  form.Toggle(Tqel_SpecialForm::kReconnectOption);
  qel_TextInputForm->FPasswordEditor->SetText("pw");
  qel_TextInputForm->OkClick();
  ASSERT_TRUE(list.FShown);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &list);
  EXPECT_EQ(list.FTitle, G("！警告！"));
  EXPECT_EQ(list.FTitleColor, 0xF800);
  EXPECT_TRUE(list.FLargeTitle) << "the warning's title is in the 12-pixel font";
  ASSERT_EQ(list.FLines.size(), 7u);
  EXPECT_EQ(list.FLines[1], G("  码，若因此发生任何问题，本"));
  EXPECT_EQ(list.FLines[6], G("4.只有开采系技能才会自动连线！"));
  EXPECT_EQ(list.Left, 285);
  EXPECT_EQ(list.Width, 295);
  EXPECT_FALSE(list.FCloseButton->Visible);
  ASSERT_TRUE(list.FOKButton->Visible);
  EXPECT_EQ(list.FOKButton->Left, 120);
  EXPECT_EQ(list.FOKButton->Top, 280);
  // A line is no choice: clicking it leaves the warning up.
  list.MouseDown(0, list.Left + 40, list.Top + 80);
  EXPECT_TRUE(list.FShown);

  list.FOKButton->OnPress();
  EXPECT_FALSE(list.FShown);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &form);
  EXPECT_EQ(form.FOptions[Tqel_SpecialForm::kReconnectOption], 1);
}

}  // namespace
