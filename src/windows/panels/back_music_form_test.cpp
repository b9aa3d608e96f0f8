#include "windows/panels/back_music_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

std::vector<sampledata::UiPicture> ChooserPictures() {
  std::vector<sampledata::UiPicture> all = sampledata::SharedDialogPictures();
  for (auto& p : sampledata::GameStagePictures()) all.push_back(std::move(p));
  return all;
}

// The game stage with the map's music kind 2 ("SCENE1") and the chooser
// opened by the command panel's music command; what it plays is recorded.
// A button takes a click only where its picture has been drawn, so the
// sample pictures and a back surface to draw them on are in place.
class MusicChooser : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    pictures_ = std::make_unique<testsupport::UiPicCache>(ChooserPictures());
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
    customBefore_ = qel_CustomMusic;
    nameBefore_ = qel_CustomMusicName;
    qel_CustomMusic = 0;
    qel_CustomMusicName.clear();
    qel_SceneCtrl->FMusicKind = 2;
    Open();
  }
  void TearDown() override {
    qel_CustomMusic = customBefore_;
    qel_CustomMusicName = nameBefore_;
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    pictures_.reset();
  }
  void Open() {
    ASSERT_NE(qel_CommandForm, nullptr);
    qel_CommandForm->ExecuteNumberedCommand(8020);
    ASSERT_NE(qel_BackMusicForm, nullptr);
    qel_BackMusicForm->FPlay = [this](const std::string& name) { played_.push_back(name); };
    Frame();
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
  }
  // A left press and release at a screen point through the window manager,
  // as the player clicks.
  void Click(int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  void ClickRow(int32_t row) { Click(300 + 70 + 10, 80 + 75 + 25 * row + 5); }
  void ClickButton(const Tqel_Button& b) {
    const TRect r = b.ScreenRect();
    Click(r.Left + 5, r.Top + 5);
  }
  void ClickConfirm() { ClickButton(*qel_BackMusicForm->FConfirmButton); }
  void ClickCancel() { ClickButton(*qel_BackMusicForm->FCancelButton); }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
  std::vector<std::string> played_;
  uint8_t customBefore_ = 0;
  std::string nameBefore_;
};

TEST_F(MusicChooser, OpensOnceAndModal) {
  TB_SetBackMusicForm* first = qel_BackMusicForm;
  qel_CommandForm->ExecuteNumberedCommand(8020);
  EXPECT_EQ(qel_BackMusicForm, first);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, first);
  EXPECT_EQ(first->Left, 300);
  EXPECT_EQ(first->Top, 80);
  // A click beside the rows selects nothing.
  Click(300 + 20, 80 + 80);
  EXPECT_EQ(first->FSelected, -1);
  EXPECT_TRUE(played_.empty());
}

TEST_F(MusicChooser, ARowPlaysAtOnceAndCancelGoesBackToTheMapsMusic) {
  ClickRow(4);
  EXPECT_EQ(played_, std::vector<std::string>{"fight3"});
  ClickCancel();
  EXPECT_EQ(played_, (std::vector<std::string>{"fight3", "SCENE1"}));
  EXPECT_EQ(qel_BackMusicForm, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(qel_CustomMusic, 0);
}

TEST_F(MusicChooser, ConfirmingNoRowOrTheMapsRowClearsTheChoice) {
  for (const bool mapRow : {false, true}) {
    qel_CustomMusic = 1;
    qel_CustomMusicName = "fight";
    played_.clear();
    if (mapRow) ClickRow(TB_SetBackMusicForm::kMapMusicRow);
    ClickConfirm();
    EXPECT_EQ(qel_CustomMusic, 0) << mapRow;
    EXPECT_EQ(played_.back(), "SCENE1") << mapRow;
    EXPECT_EQ(qel_BackMusicForm, nullptr) << mapRow;
    Open();
  }
}

TEST_F(MusicChooser, AYesKeepsThePieceForTheNextOpeningAndANoDropsIt) {
  ClickRow(1);
  ClickConfirm();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, plat::Utf8ToGbk("现在选择的是《勇闯海波浪》"));
  qel_OKCancelForm->OkClick();
  Frame();
  EXPECT_EQ(qel_CustomMusic, 1);
  EXPECT_EQ(qel_CustomMusicName, "sea");
  // The previewed piece goes on: nothing more is played.
  EXPECT_EQ(played_, std::vector<std::string>{"sea"});
  EXPECT_EQ(qel_BackMusicForm, nullptr);

  Open();
  played_.clear();
  ClickCancel();
  EXPECT_EQ(played_, std::vector<std::string>{"sea"});

  Open();
  played_.clear();
  ClickRow(5);
  ClickConfirm();
  qel_OKCancelForm->CancelClick();
  Frame();
  EXPECT_EQ(qel_CustomMusic, 0);
  EXPECT_EQ(played_, (std::vector<std::string>{"fight", "SCENE1"}));
  EXPECT_EQ(qel_BackMusicForm, nullptr);
}

TEST_F(MusicChooser, TheMapsMusicFollowsTheMusicKind) {
  const struct {
    int32_t kind;
    const char* name;
  } cases[] = {{1, "BAK001"}, {2, "SCENE1"}, {3, "sea"}, {4, "SCENE2"}, {0, ""}, {5, ""}};
  for (const auto& c : cases) {
    qel_SceneCtrl->FMusicKind = c.kind;
    EXPECT_EQ(TB_SetBackMusicForm::MapMusicName(), c.name) << c.kind;
  }
}

}  // namespace
