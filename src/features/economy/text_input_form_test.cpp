// The text dialog with its drop-down as its askers meet it: what each kind
// offers, picking and typing, the answer given once, and a second asker
// refused while one dialog is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/text_input_form.h"
#include "features/economy/services/service_kiosks.h"
#include "features/economy/services/service_messages.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_input_rules.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "windows/command/command_targets.h"
#include "world/lists/sect_org_lists.h"

namespace {

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

struct Answer {
  int calls = 0;
  bool ok = false;
  std::string text;
  bool dialogThere = false;  // the dialog's global when the answer came
};

class TextInputFormTest : public GameStageFixture {
 protected:
  void TearDown() override {
    if (qel_DropDownTextInput) qel_DropDownTextInput->Close();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  bool Ask(TDropDownKind kind, const std::string& prompt = "name?") {
    return AskDropDownText(kind, prompt, [this](bool ok, const std::string& text) {
      ++answer.calls;
      answer.ok = ok;
      answer.text = text;
      answer.dialogThere = qel_MorvTextInputForm != nullptr;
    });
  }
  TMorv_TextInputForm& Dialog() { return *qel_MorvTextInputForm; }
  TMorv_TextInputPop& Pop() { return *Dialog().FDropDown; }
  // A press on a button a frame after the last one.
  void Click(Tqel_Button& button) {
    qel_NowTime += 1000;
    qel_MenuHandler->PaintAll();
    button.MouseDown(0, 0, 0);
    qel_MenuHandler->ProcessQueues();
  }
  // A left press on a window at a screen point, the mouse there.
  void PressAt(Tqel_GrBasic& window, int32_t x, int32_t y) {
    qel_MenuHandler->SetMousePos(x, y);
    window.MouseDown(0, x, y);
    qel_MenuHandler->ProcessQueues();
  }
  Answer answer;
};

TEST_F(TextInputFormTest, PromptStartsCentredOverTwentyColumns) {
  ASSERT_TRUE(Ask(TDropDownKind::Free, std::string(19, 'a')));
  EXPECT_EQ(Dialog().FPromptX, 22);
  EXPECT_EQ(Dialog().FPromptY, 24);
  Dialog().CancelClick();
  qel_MenuHandler->ProcessQueues();
  for (size_t n : {20u, 40u}) {
    ASSERT_TRUE(Ask(TDropDownKind::Free, std::string(n, 'a')));
    EXPECT_EQ(Dialog().FPromptX, 18) << n;
    Dialog().CancelClick();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(TextInputFormTest, EachKindOffersItsEntries) {
  qel_GameSet->FFriendNames = {"amy", "bo"};
  const int org = qel_Orgs->AddOrg(12);
  qel_Orgs->GetOrg(org)->FName.Assign("eagles");
  AddMan(31, "near");
  AddMan(32, "gone");
  qel_Players->RemovePlayer(32);     // in view but not in the online list
  qel_Mans->AddMenToDrawList(0, 0);  // the frame's draw list
  plat::WriteWholeFile(LookUpItemFilePath(), std::string(40, 'x') + "\r\nsword\r\n");
  // Outside a grant the authorisation offers the names the listing left.
  qel_ExpressViewMode = 0;
  ExpressAuthorised() = {"ann", "", "", "", ""};

  struct Case {
    TDropDownKind kind;
    std::vector<std::string> entries;
    int limit;
  };
  const std::vector<Case> cases = {
      {TDropDownKind::Free, {}, 16},
      {TDropDownKind::Organisations, {"eagles"}, 16},
      {TDropDownKind::Friends, {"amy", "bo"}, 16},
      {TDropDownKind::MenAround, {"near"}, 16},
      {TDropDownKind::LookUp, {std::string(30, 'x'), "sword"}, 30},
      {TDropDownKind::Places, PlaceNames(0), 16},
      {TDropDownKind::Authorised, {"ann"}, 16},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Ask(c.kind)) << static_cast<int>(c.kind);
    EXPECT_EQ(Dialog().FEntries, c.entries) << static_cast<int>(c.kind);
    EXPECT_EQ(Pop().FCount, static_cast<int32_t>(c.entries.size()));
    EXPECT_EQ(Dialog().FEditor->MaxLength, c.limit);
    Dialog().CancelClick();
    qel_MenuHandler->ProcessQueues();
  }
  ExpressAuthorised() = {};
}

TEST_F(TextInputFormTest, PickingARowFillsTheEditorAndOkAnswersOnceAfterTheDialogIsGone) {
  qel_GameSet->FFriendNames = {"amy", "bo", "cy"};
  ASSERT_TRUE(Ask(TDropDownKind::Friends));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_MorvTextInputForm);
  Click(*Dialog().FDropButton);
  ASSERT_EQ(qel_MenuHandler->Popup, &Pop());
  EXPECT_EQ(Pop().Left, Dialog().Left + 51);
  EXPECT_EQ(Pop().Top, Dialog().Top + 153);
  // The second row: 20 pixels below the first.
  PressAt(Pop(), Pop().Left + 10, Pop().Top + 22 + 20 + 3);
  EXPECT_EQ(Dialog().FEditor->Text, "bo");
  Click(*Dialog().FOkButton);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.text, "bo");
  EXPECT_FALSE(answer.dialogThere) << "OK answers after the dialog is gone";
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
}

TEST_F(TextInputFormTest, EnterAnswersAsOkAndCancelAnswersBeforeTheDialogGoes) {
  ASSERT_TRUE(Ask(TDropDownKind::Free));
  Dialog().FEditor->SetText("typed");
  uint16_t enter = 13;
  Dialog().FEditor->KeyDown(enter, 0);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.text, "typed");
  EXPECT_TRUE(answer.ok);
  qel_MenuHandler->ProcessQueues();

  answer = {};
  ASSERT_TRUE(Ask(TDropDownKind::Free));
  Dialog().FEditor->SetText("never");
  Click(*Dialog().FCancelButton);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "");
  EXPECT_TRUE(answer.dialogThere) << "Cancel answers before the dialog goes";
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
}

TEST_F(TextInputFormTest, ASecondAskerIsRefusedWhileOneDialogIsOpen) {
  ASSERT_TRUE(Ask(TDropDownKind::Free));
  int second = 0;
  EXPECT_FALSE(AskDropDownText(TDropDownKind::Free, "other",
                               [&second](bool, const std::string&) { ++second; }));
  TMorv_TextInputForm* dialog = &Dialog();
  dialog->FEditor->SetText("mine");
  dialog->OkClick();
  dialog->OkClick();  // a second press on the closed dialog answers nothing
  EXPECT_EQ(second, 0);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.text, "mine");
}

TEST_F(TextInputFormTest, AnotherModalWindowClosesTheDialogWithCancel) {
  ASSERT_TRUE(Ask(TDropDownKind::Free));
  qel_MenuHandler->SetModal(true, qel_OKCancelForm);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
}

TEST_F(TextInputFormTest, TheThumbStaysUpToEightEntriesAndScrollsPastThem) {
  ASSERT_TRUE(Ask(TDropDownKind::Free));
  qel_DropDownTextInput->SetEntries({"1", "2", "3", "4", "5", "6", "7", "8"});
  Pop().ScrollDown();
  EXPECT_EQ(Pop().FScrollOffset, 0);
  EXPECT_EQ(Pop().FThumb->Top, 20);
  qel_DropDownTextInput->SetEntries({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  EXPECT_EQ(Pop().FVisibleRows, 8);
  Pop().FThumb->Top = 168;
  Pop().ThumbMoved();
  EXPECT_EQ(Pop().FScrollOffset, 1);
  Pop().ScrollUp();
  EXPECT_EQ(Pop().FThumb->Top, 20);
  Pop().ScrollDown();
  EXPECT_EQ(Pop().FThumb->Top, 168);
}

TEST_F(TextInputFormTest, PlaceCategoriesRefillTheListAndTheEditor) {
  ASSERT_TRUE(Ask(TDropDownKind::Places, G("请选择欲到达之地点")));
  Click(*Dialog().FDropButton);
  EXPECT_EQ(Dialog().FEditor->Text, G("西夏"));
  // The last label, "(不分类)", at its screen place.
  PressAt(Dialog(), kPlaceLabels[5].X + 3, kPlaceLabels[5].Y + 3);
  EXPECT_EQ(Dialog().FPlaceCategory, 5);
  EXPECT_EQ(Pop().FCount, 75);
  EXPECT_EQ(Dialog().FEditor->Text, G("比武场"));
  EXPECT_EQ(qel_MenuHandler->Popup, &Pop());
}

}  // namespace
