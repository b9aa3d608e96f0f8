#include "app/stage_ctrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/qel_game.h"
#include "features/assistant/assistant_panel.h"
#include "features/assistant/assistant_widgets.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/fs.h"
#include "platform/surface.h"
#include "sampledata/startup_files.h"
#include "scene/scene_ctrl.h"
#include "tests/support/temp_dir.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"

namespace {

uint16_t Rgb565(const uint8_t (&c)[3]) {
  return static_cast<uint16_t>(((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3));
}

// Channels of two RGB565 pixels within what JPEG loses.
void ExpectNear565(uint16_t got, uint16_t want) {
  EXPECT_NEAR(got >> 11, want >> 11, 2);
  EXPECT_NEAR((got >> 5) & 63, (want >> 5) & 63, 3);
  EXPECT_NEAR(got & 31, want & 31, 2);
}

class StageCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_SharePath = dir_.str();
    qel_VevivPath = dir_.str();
    // The server list that entering the game stage checks.
    plat::WriteWholeFile(dir_.str() + "server.ini", "");
    qel_NowTime = 500000;
    qel_MenuHandler = &menu_;
  }
  void TearDown() override {
    stage_.reset();
    qel_MenuHandler = nullptr;
  }
  void Make() {
    stage_ = std::make_unique<Tqel_StageCtrl>();
    stage_->OnCloseMainWindow = [this] { ++closes_; };
  }
  void Receive(int code, const std::string& body) {
    qel_Commute->FRecvCodes.push_back(code);
    qel_Commute->FRecvBodies.push_back(body);
  }
  uint16_t DrawnAt(int x, int y) {
    plat::Surface back(800, 600);
    stage_->Draw(back);
    return back.PixelAt(x, y);
  }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  int closes_ = 0;
};

// Message 30 with no item: the clock (4), the item count (2), the worn list
// (45), the own man's entry record, the attribute block and the tail.
constexpr size_t kEnterWorldBodyBytes = 4 + 2 + 45 + kEnterRecordSize + kAttributeBlockSize +
                                        kEnterWorldTailSize;

TEST_F(StageCtrlTest, ScriptedRunWalksTheStagesZeroOneTwoThreeFour) {
  sampledata::WriteNewsArchive(dir_.str());
  sampledata::WriteLoginBackground(dir_.str());
  Make();
  EXPECT_EQ(stage_->Stage(), kStageNews);
  EXPECT_EQ(qel_MsgSender, nullptr);
  EXPECT_EQ(menu_.Host, stage_.get());
  stage_->Tick();
  ExpectNear565(DrawnAt(400, 300), Rgb565(sampledata::kNewsColours.block));

  // Any key leaves the news picture; the request builder exists from then on.
  uint16_t key = 32;
  stage_->FInput.KeyDown(key, 0);
  EXPECT_EQ(stage_->Stage(), kStageLogin);
  EXPECT_NE(qel_MsgSender, nullptr);
  ExpectNear565(DrawnAt(20, 20), Rgb565(sampledata::kLoginColours.field));

  // The login reply's no-role marker leaves for role creation: the login
  // picture stays behind it.
  stage_->LeaveStage();
  EXPECT_EQ(stage_->Stage(), kStageRoleCreation);
  ExpectNear565(DrawnAt(400, 300), Rgb565(sampledata::kLoginColours.block));

  // Message 30 enters the game: scene controller and own role exist. Its
  // body holds no item, and zeros in every field (a body too short for its
  // fields is refused, and the stage stays).
  const std::string enterWorld(kEnterWorldBodyBytes, '\0');
  Receive(30, enterWorld);
  stage_->Tick();
  EXPECT_EQ(stage_->Stage(), kStageGame);
  EXPECT_NE(qel_SceneCtrl, nullptr);
  EXPECT_NE(qel_Role1, nullptr);
  ASSERT_NE(qel_Mans, nullptr);
  EXPECT_NE(qel_Players, nullptr);
  ASSERT_NE(qel_NoteForm, nullptr);
  EXPECT_TRUE(menu_.IsRegistered(qel_NoteForm));
  EXPECT_EQ(stage_->FBackSurface, nullptr);
  // The window manager's routing reads the scene through the stage and the
  // log through the windows area's input, which the stage bound; the
  // scene's light and tint make the frame.
  qel_SceneCtrl->FSceneKind = kSceneKindHouse;
  qel_SceneCtrl->FMapNo = 23001;
  EXPECT_EQ(stage_->SceneKind(), kSceneKindHouse);
  EXPECT_EQ(stage_->SceneNumber(), 23001);
  EXPECT_EQ(menu_.Input.Windows().Window(TNamedWindow::NoticeLog), qel_NoteForm);
  stage_->AddNotice("x");
  EXPECT_EQ(qel_NoteForm->FNotices.size(), 1u);
  qel_SceneCtrl->FTint = 0x0841;
  EXPECT_EQ(DrawnAt(400, 300), 0x0841);  // a black frame plus the tint

  // Message 30 again leaves the game for the exit stage, whose step in the
  // same tick closes the main window.
  Receive(30, enterWorld);
  stage_->Tick();
  EXPECT_EQ(stage_->Stage(), kStageExit);
  EXPECT_EQ(qel_SceneCtrl, nullptr);
  EXPECT_EQ(qel_Mans, nullptr);
  EXPECT_EQ(qel_Role1, nullptr);
  EXPECT_EQ(qel_NoteForm, nullptr);
  EXPECT_EQ(qel_MsgSender, nullptr);
  EXPECT_EQ(closes_, 1);
}

TEST_F(StageCtrlTest, MissingPicturesLeaveABlackBackground) {
  Make();
  EXPECT_EQ(stage_->FBackSurface, nullptr);
  EXPECT_EQ(DrawnAt(400, 300), 0);
  stage_->LeaveNewsStage();
  ASSERT_NE(stage_->FBackSurface, nullptr);  // an empty surface
  EXPECT_EQ(DrawnAt(400, 300), 0);
  // The news archive is not created by looking for it.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "pic"));
}

TEST_F(StageCtrlTest, PlayRemindersFollowTheSteppedClock) {
  Make();
  stage_->FNextStage = kStageGame;
  stage_->LeaveStage();
  ASSERT_EQ(stage_->Stage(), kStageGame);
  const uint32_t start = stage_->FGameStartTime;
  struct Step {
    uint32_t minutes;
    size_t lines;
  };
  // The game stage's own chat log takes the reminders as system lines.
  ASSERT_NE(qel_NoteForm, nullptr);
  const Tqel_NoteForm& log = *qel_NoteForm;
  for (const Step s : {Step{49, 0}, Step{51, 1}, Step{52, 1}, Step{111, 2}}) {
    qel_NowTime = start + s.minutes * 60000;
    stage_->Tick();
    EXPECT_EQ(log.FMessages.size(), s.lines) << s.minutes;
  }
  EXPECT_EQ(log.FMessages[0], PlayReminderText(1));
  EXPECT_EQ(log.FLineInfo[0].Kind, 12);
  EXPECT_TRUE(log.FNotices.empty());
  // Three hours without frames: one line a frame until the count catches up.
  qel_NowTime = start + (111 + 180) * 60000u;
  stage_->Tick();
  EXPECT_EQ(log.FMessages.size(), 3u);
  stage_->Tick();
  stage_->Tick();
  stage_->Tick();
  EXPECT_EQ(log.FMessages.size(), 5u);
  EXPECT_EQ(log.FMessages.back(), PlayReminderText(5));
  EXPECT_EQ(PlayReminderText(9), PlayReminderText(6));
}

}  // namespace

// The enter-world message's tail switches the assistant panel on: its
// settings are read then, and it stays hidden until the player opens it.
TEST_F(StageCtrlTest, TheEnterWorldMessageLetsTheAssistantPanelReadItsSettingsHidden) {
  Make();
  uint16_t key = 32;
  stage_->FInput.KeyDown(key, 0);
  stage_->LeaveStage();
  ASSERT_EQ(stage_->Stage(), kStageRoleCreation);
  plat::CreateDir(dir_.str() + "mainpic");
  plat::WriteWholeFile(TForm3::SettingsPath(stage_->FOwnRoleId),
                       "[AutoUse]\r\nRunTime_Medicine=500\r\n");
  std::string enterWorld(kEnterWorldBodyBytes, '\0');
  enterWorld[kEnterWorldBodyBytes - kEnterWorldTailSize + 11] = 1;  // the panel's switch
  Receive(30, enterWorld);
  stage_->Tick();
  ASSERT_EQ(stage_->Stage(), kStageGame);
  ASSERT_NE(Form3, nullptr);
  EXPECT_TRUE(Form3->FSettingsLoaded);
  EXPECT_EQ(Form3->Edit1->Text, "500");
  EXPECT_FALSE(Form3->Visible);
  qel_AssistantEnabled = 0;
}
