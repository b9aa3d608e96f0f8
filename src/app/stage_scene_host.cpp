// What the window manager's input routing asks of the scene and of the game
// stage's windows, answered by the stage controller from the scene
// controller and the chat log while they exist.
#include "app/stage_ctrl.h"
#include "scene/scene_ctrl.h"
#include "windows/control_form.h"
#include "windows/morv_form.h"
#include "windows/note_form.h"
#include "gui/qel_button.h"
#include "windows/shared_dialogs.h"
#include "windows/talker_pop.h"
#include "world/crafting_service.h"

int Tqel_StageCtrl::SceneKind() const {
  return qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : int{kSceneKindWorld};
}

int Tqel_StageCtrl::SceneNumber() const {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

bool Tqel_StageCtrl::ObjectClicksBlocked() const {
  return Pelk_Event && Pelk_Event->FBusy;
}

TPoint Tqel_StageCtrl::MapOrigin() const {
  TPoint origin;
  if (qel_SceneCtrl) qel_SceneCtrl->ViewOrigin(origin.X, origin.Y);
  return origin;
}

void Tqel_StageCtrl::AddNotice(const std::string& text) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(text, 0);
}

void Tqel_StageCtrl::DrawNoticeOverlay() {
  if (qel_NoteForm) qel_NoteForm->RunTickerOverlay();
}

Tqel_GrBasic* Tqel_StageCtrl::Window(TNamedWindow window) const {
  switch (window) {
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
    case TNamedWindow::Recipe:
      return qel_CraftingService ? qel_CraftingService->RecipeWindow() : nullptr;
    default:
      return nullptr;
  }
}

void Tqel_StageCtrl::ClearRecipeAutoCompose() {
  if (qel_CraftingService) qel_CraftingService->StopAutoCompose();
  if (qel_MorvForm) {
    qel_MorvForm->FItemIndex = -1;
    qel_MorvForm->PendingTag = 0;
  }
}

void Tqel_StageCtrl::CancelDialog(TNamedWindow window) {
  if (window == TNamedWindow::TextInput && qel_TextInputForm) qel_TextInputForm->CancelClick();
  if (window == TNamedWindow::OkCancel && qel_OKCancelForm) qel_OKCancelForm->CancelClick();
  if (window == TNamedWindow::TimedOkCancel && qel_MorvOKCancelForm)
    qel_MorvOKCancelForm->CancelClick();
}

void Tqel_StageCtrl::PressDialogCancel(TNamedWindow window) {
  Tqel_OKCancelForm* dialog = window == TNamedWindow::OkCancel        ? qel_OKCancelForm
                              : window == TNamedWindow::TimedOkCancel ? qel_MorvOKCancelForm
                                                                      : nullptr;
  // The press answers at once and hides the dialog after its pressed frame.
  if (dialog) dialog->FCancelButton->MouseDown(0, 0, 0);
}
