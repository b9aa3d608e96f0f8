#include "windows/windows_input.h"

#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/typed_characters.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/event_windows_service.h"
#include "windows/gm_tools_service.h"
#include "windows/chat/talker_pop.h"
#include "windows/command/lobby_service.h"
#include "world/crafting_service.h"
#include "world/growth_service.h"
#include "world/sea_service.h"

TEventWindowsService* qel_EventWindowsService = nullptr;
TGmToolsService* qel_GmToolsService = nullptr;

Tqel_GrBasic* NamedWindow(TNamedWindow window) {
  switch (window) {
    case TNamedWindow::RankPop:
      return qel_EventWindowsService ? qel_EventWindowsService->MatchDropDown() : nullptr;
    case TNamedWindow::FamousFight:
      return qel_EventWindowsService ? qel_EventWindowsService->SectWarWindow() : nullptr;
    case TNamedWindow::NoticeLog:
      return qel_NoteForm;
    case TNamedWindow::ControlBar:
      return qel_ControlForm;
    case TNamedWindow::SelectTalker:
      return qel_SelectTalkerForm;
    case TNamedWindow::MessageBox:
      return qel_MessageForm;
    case TNamedWindow::OkCancel:
      return qel_OKCancelForm;
    case TNamedWindow::TimedOkCancel:
      return qel_MorvOKCancelForm;
    case TNamedWindow::TextInput:
      return qel_TextInputForm;
    case TNamedWindow::DropDownTextInput:
      return qel_DropDownTextInput ? qel_DropDownTextInput->Dialog() : nullptr;
    case TNamedWindow::SailingPanel:
      return qel_SeaService ? qel_SeaService->SailingPanel() : nullptr;
    case TNamedWindow::Training:
      return qel_GrowthService ? qel_GrowthService->TrainingWindow() : nullptr;
    case TNamedWindow::Recipe:
      return qel_CraftingService ? qel_CraftingService->RecipeWindow() : nullptr;
    case TNamedWindow::GoldStove:
      return qel_CraftingService ? qel_CraftingService->FurnaceWindow() : nullptr;
    case TNamedWindow::Casino:
      return qel_LobbyService ? qel_LobbyService->HallWindow() : nullptr;
    case TNamedWindow::CasinoMenu:
      return qel_LobbyService ? qel_LobbyService->MenuWindow() : nullptr;
    default:
      return nullptr;
  }
}

namespace {

class TWindowsAreaInput : public TWindowsInput {
 public:
  Tqel_GrBasic* Window(TNamedWindow window) const override { return NamedWindow(window); }
  Tqel_GrBasic* Control(TNamedControl control) const override {
    if (control == TNamedControl::TextInputDropDown && qel_DropDownTextInput)
      return qel_DropDownTextInput->DropDown();
    // The control bar's chat line, which typing on the map focuses, and its
    // channel button, which the training and camp windows leave usable.
    if (control == TNamedControl::ChatEditor)
      return qel_ControlForm ? qel_ControlForm->FChatEditor : nullptr;
    if (control == TNamedControl::ChannelButton)
      return qel_ControlForm ? qel_ControlForm->FChannelButton : nullptr;
    if (!qel_GrowthService) return nullptr;
    switch (control) {
      case TNamedControl::TrainingButton1:
        return qel_GrowthService->TrainingControl(1);
      case TNamedControl::TrainingButton2:
        return qel_GrowthService->TrainingControl(2);
      case TNamedControl::TrainingButton3:
        return qel_GrowthService->TrainingControl(3);
      case TNamedControl::TrainingButton4:
        return qel_GrowthService->TrainingControl(4);
      default:
        return nullptr;
    }
  }
  TScrollPart ScrollPartOf(const Tqel_GrBasic& popup, const Tqel_GrBasic& w) const override {
    if (qel_DropDownTextInput && &w == qel_DropDownTextInput->DropDownThumb())
      return TScrollPart::Thumb;
    return TWindowsInput::ScrollPartOf(popup, w);
  }
  void CloseDropDownTextInput() override {
    if (qel_DropDownTextInput) qel_DropDownTextInput->Close();
  }
  void CancelDialog(TNamedWindow window) override {
    if (window == TNamedWindow::TextInput && qel_TextInputForm) qel_TextInputForm->CancelClick();
    if (window == TNamedWindow::OkCancel && qel_OKCancelForm) qel_OKCancelForm->CancelClick();
    if (window == TNamedWindow::TimedOkCancel && qel_MorvOKCancelForm)
      qel_MorvOKCancelForm->CancelClick();
  }
  void PressDialogCancel(TNamedWindow window) override {
    Tqel_OKCancelForm* dialog = window == TNamedWindow::OkCancel        ? qel_OKCancelForm
                                : window == TNamedWindow::TimedOkCancel ? qel_MorvOKCancelForm
                                                                        : nullptr;
    // The press answers at once and hides the dialog after its pressed frame.
    if (dialog) dialog->FCancelButton->MouseDown(0, 0, 0);
  }
  void CloseTrainingWindow() override {
    if (qel_GrowthService) qel_GrowthService->CloseTraining();
  }
  // Typed characters go to the focused editor.
  bool CharacterInput(Tqel_GrBasic& widget, char ch) override {
    return TypeCharacterInto(widget, ch);
  }
};

}  // namespace

TWindowsInput& WindowsAreaInput() {
  static TWindowsAreaInput input;
  return input;
}
