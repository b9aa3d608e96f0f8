#include "windows/back_music_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/shared_dialogs.h"

namespace {

// The game stage with the map's music kind 2 ("SCENE1") and the chooser
// opened as the music command opens it; what it plays is recorded.
class MusicChooser : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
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
  }
  void Open() {
    OpenBackMusicForm();
    ASSERT_NE(qel_BackMusicForm, nullptr);
    qel_BackMusicForm->FPlay = [this](const std::string& name) { played_.push_back(name); };
    Frame();
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
  }
  // A press on the chooser at a screen point, as the window manager hands
  // it over.
  void Click(int32_t x, int32_t y) {
    qel_BackMusicForm->MouseDown(0, x, y);
    Frame();
  }
  void ClickRow(int32_t row) { Click(300 + 70 + 10, 80 + 75 + 25 * row + 5); }
  void ClickConfirm() {
    qel_BackMusicForm->FConfirmButton->OnPress();
    Frame();
  }
  void ClickCancel() {
    qel_BackMusicForm->FCancelButton->OnPress();
    Frame();
  }

  std::vector<std::string> played_;
  uint8_t customBefore_ = 0;
  std::string nameBefore_;
};

TEST_F(MusicChooser, OpensOnceAndModal) {
  TB_SetBackMusicForm* first = qel_BackMusicForm;
  OpenBackMusicForm();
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
