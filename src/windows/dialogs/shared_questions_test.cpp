// The three question dialogs: every ask and answer with its callback values,
// the countdown on a stepped clock, the table-game refusal, a question asked
// again while open, and the window manager cancelling a question through
// the stage controller when another window becomes modal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "app/standard_windows.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "tests/support/data_folder.h"

namespace {

constexpr uint32_t kQuestionsNow = 900000;

struct Answer {
  bool ok;
  int32_t number;
  std::string text;
  bool operator==(const Answer&) const = default;
};

class SharedQuestions : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = kQuestionsNow;
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    manager.AddWindow(&input);
    manager.AddWindow(&yesNo);
    manager.AddWindow(&timed);
  }
  void TearDown() override {
    manager.RemoveWindow(&timed);
    manager.RemoveWindow(&yesNo);
    manager.RemoveWindow(&input);
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  void Type(const std::string& s) {
    for (char c : s) input.FEditor->KeyPress(static_cast<uint8_t>(c));
  }
  Tqel_TextInputForm::TNumberAnswer Numbers() {
    return [this](bool ok, int32_t n) { answers.push_back({ok, n, ""}); };
  }
  Tqel_TextInputForm::TTextAnswer Texts() {
    return [this](bool ok, const std::string& t) { answers.push_back({ok, 0, t}); };
  }
  Tqel_OKCancelForm::TIntAnswer Tags() {
    return [this](bool ok, int32_t tag) { answers.push_back({ok, tag, ""}); };
  }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  Tqel_TextInputForm input;
  Tqel_OKCancelForm yesNo;
  TMorv_OKCancelForm timed;
  std::vector<Answer> answers;
};

TEST_F(SharedQuestions, TextInputAnswersNumbersAndTexts) {
  input.AskNumber("how many", 99, Numbers());
  EXPECT_TRUE(input.Visible);
  EXPECT_EQ(manager.ModalWindow, &input);
  EXPECT_EQ(manager.Focused, input.FEditor);
  EXPECT_EQ(input.FEditor->Alignment, 2);
  Type("150");
  EXPECT_EQ(input.FEditor->Text, "99");  // above the maximum
  input.FOkButton->MouseDown(0, 0, 0);
  EXPECT_FALSE(manager.Modal);

  input.AskNumber("how many", 0, Numbers());
  EXPECT_EQ(input.FEditor->Text, "");  // cleared for the new question
  input.OkClick();                     // nothing typed: not a number
  input.AskNumber("how many", 0, Numbers());
  input.CancelClick();
  input.AskText("name", Texts());
  EXPECT_EQ(input.FEditor->Alignment, 0);
  Type("Li");
  uint16_t enter = 13;
  input.FEditor->KeyDown(enter, 0);  // Return presses OK
  input.AskText("name", Texts());
  input.FCancelButton->MouseDown(0, 0, 0);
  input.CancelClick();  // answered already: nothing more
  EXPECT_EQ(answers,
            (std::vector<Answer>{
                {true, 99, ""}, {true, -1, ""}, {false, -1, ""}, {true, 0, "Li"}, {false, 0, ""}}));
  // The pressed button hides the dialog after its pressed frame.
  qel_NowTime += 300;
  input.FCancelButton->Paint();
  manager.ProcessQueues();
  EXPECT_FALSE(input.Visible);
}

TEST_F(SharedQuestions, YesNoCarriesItsTagBackAndRefusesDuringATableGame) {
  yesNo.Ask(42, "sure?", Tags());
  EXPECT_EQ(manager.Focused, yesNo.FOkButton);
  yesNo.FOkButton->MouseDown(0, 0, 0);
  yesNo.Ask(43, "sure?", Tags());
  yesNo.FCancelButton->MouseDown(0, 0, 0);
  std::vector<std::pair<bool, std::string>> texts;
  yesNo.AskWithText("tag", "sure?",
                    [&](bool ok, const std::string& t) { texts.emplace_back(ok, t); });
  yesNo.OkClick();
  yesNo.AskWithText("tag", "sure?",
                    [&](bool ok, const std::string& t) { texts.emplace_back(ok, t); });
  yesNo.CancelClick();

  // In scene kind 3 OK is taken as no, with the notice.
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.FSceneKind = kSceneKindGame;
  Tqel_NoteForm log;
  qel_NoteForm = &log;
  yesNo.Ask(44, "sure?", Tags());
  yesNo.OkClick();
  timed.AskTimed(45, "sure?", 0, Tags());
  timed.OkClick();
  qel_NoteForm = nullptr;
  qel_SceneCtrl = nullptr;

  EXPECT_EQ(answers, (std::vector<Answer>{
                         {true, 42, ""}, {false, 43, ""}, {false, 44, ""}, {false, 45, ""}}));
  EXPECT_EQ(texts, (std::vector<std::pair<bool, std::string>>{{true, "tag"}, {false, ""}}));
  ASSERT_EQ(log.FNotices.size(), 2u);
  EXPECT_EQ(log.FNotices[0].first, plat::Utf8ToGbk("请先离开小游戏"));
  EXPECT_EQ(log.FNotices[0].second & 0xFF, 0);
}

TEST_F(SharedQuestions, CountdownAnswersCancelAtZeroAndFollowsLongFrames) {
  timed.FShowCountdown = true;
  timed.AskTimed(7, "wait", 60, Tags());
  std::vector<int32_t> shown;
  for (uint32_t t : {1u, 1001u, 2001u, 5001u}) {
    qel_NowTime = kQuestionsNow + t;
    timed.PaintAndHitTest(manager);
    shown.push_back(timed.FRemaining);
  }
  // 60, 59, 58, then a 3-second frame lowers it by 3 at once.
  EXPECT_EQ(shown, (std::vector<int32_t>{60, 59, 58, 55}));
  EXPECT_TRUE(answers.empty());
  qel_NowTime = kQuestionsNow + 60001;
  timed.PaintAndHitTest(manager);
  EXPECT_EQ(timed.FRemaining, 0);
  EXPECT_FALSE(timed.FShowCountdown);
  EXPECT_EQ(answers, (std::vector<Answer>{{false, 7, ""}}));
  qel_NowTime += 300;
  timed.PaintAndHitTest(manager);
  manager.ProcessQueues();
  EXPECT_FALSE(timed.Visible);

  // Asked with 0 seconds it waits for the player.
  timed.AskTimed(8, "wait", 0, Tags());
  qel_NowTime += 120000;
  timed.PaintAndHitTest(manager);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(timed.Visible);
}

TEST_F(SharedQuestions, AskedAgainWhileOpenTheOldQuestionIsCancelledOnce) {
  yesNo.Ask(1, "first", Tags());
  yesNo.Ask(2, "second", Tags());
  EXPECT_TRUE(yesNo.Visible);
  EXPECT_EQ(manager.ModalWindow, &yesNo);
  yesNo.OkClick();
  yesNo.OkClick();
  input.AskText("a", Texts());
  input.AskNumber("b", 0, Numbers());
  Type("5");
  input.OkClick();
  EXPECT_EQ(answers,
            (std::vector<Answer>{{false, 1, ""}, {true, 2, ""}, {false, 0, ""}, {true, 5, ""}}));
}

// With the program's own start-up objects: the standard windows and the
// stage controller as the window manager's input host.
TEST(SharedQuestionsInTheProgram, AnotherModalWindowCancelsTheOpenQuestion) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  CreateStandardWindows();
  {
    Tqel_StageCtrl stage;
    std::vector<std::pair<bool, int32_t>> got;
    qel_OKCancelForm->Ask(9, "q", [&](bool ok, int32_t tag) { got.emplace_back(ok, tag); });
    qel_MessageForm->ShowTextThen("over it", [] {});
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(got, (std::vector<std::pair<bool, int32_t>>{{false, 9}}));
    EXPECT_FALSE(qel_OKCancelForm->Visible);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_MessageForm);
    qel_MessageForm->Clear();
  }
  FreeStandardWindows();
}

// A name prompt whose Cancel asks "give up?", whose No asks the name again:
// a third question over them cancels the open one, and the two must not
// bounce between each other without end while it turns modal.
TEST(SharedQuestionsInTheProgram, QuestionsThatAskEachOtherOnCancelGiveWayToANewOne) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  CreateStandardWindows();
  {
    Tqel_StageCtrl stage;
    int names = 0, giveUps = 0;
    std::function<void()> askName, askGiveUp;
    askName = [&] {
      qel_TextInputForm->AskText("name", [&](bool ok, const std::string&) {
        ++names;
        if (!ok) askGiveUp();
      });
    };
    askGiveUp = [&] {
      qel_OKCancelForm->AskWithText("", "give up?", [&](bool yes, const std::string&) {
        ++giveUps;
        if (!yes) askName();
      });
    };
    askGiveUp();
    std::vector<std::pair<bool, int32_t>> got;
    qel_OKCancelForm->Ask(9, "other", [&](bool ok, int32_t tag) { got.emplace_back(ok, tag); });
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(names, 1);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_OKCancelForm);
    qel_OKCancelForm->OkClick();
    EXPECT_EQ(got, (std::vector<std::pair<bool, int32_t>>{{true, 9}}));
    EXPECT_EQ(giveUps, 1);
    askName();
    qel_OKCancelForm->Ask(4, "again", [&](bool ok, int32_t tag) { got.emplace_back(ok, tag); });
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(names, 2) << "the name prompt is cancelled once";
    EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_OKCancelForm);
    qel_OKCancelForm->CancelClick();
    EXPECT_EQ(got.back(), std::make_pair(false, int32_t{4}));
  }
  FreeStandardWindows();
}

TEST_F(SharedQuestions, PromptIsCentredWhenShortAndWrappedWhenLong) {
  yesNo.Ask(0, std::string(12, 'p'), Tags());
  EXPECT_EQ(yesNo.FPrompt.X, 50);
  yesNo.Ask(0, std::string(25, 'p'), Tags());
  EXPECT_EQ(yesNo.FPrompt.X, 18);
  texttest::FixtureFonts fonts;
  yesNo.Ask(0, "Yes", Tags());
  yesNo.Paint();
  EXPECT_EQ(texttest::SmallHalfAt(back, 300 + 18 + 4 * 17, 224, 0x0841), 'Y');
}

}  // namespace
