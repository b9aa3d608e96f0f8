// The game stage's side of the scene's game modes: the HUD windows a game
// hides and the chat line that keeps working beside it. (The input the
// window manager hands a running game is the scene's own.)
#include "app/stage_game_host.h"

#include "app/stage_ctrl.h"
#include "gui/text/qel_editor.h"
#include "gui/kits/kit_game_widgets.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/event_windows_service.h"
#include "windows/hud/sys_button.h"
#include "windows/items/item_form.h"
#include "windows/windows_input.h"
#include "world/growth_service.h"

namespace {

class TStageGameHost : public TSceneGameHost {
 public:
  explicit TStageGameHost(Tqel_StageCtrl& stage) : stage_(stage) {}

  void QueueHudWindows(bool show) override {
    if (!qel_MenuHandler) return;
    const auto queue = [show](Tqel_GrBasic* w) {
      if (!w) return;
      if (show)
        qel_MenuHandler->QueueShow(w);
      else
        qel_MenuHandler->QueueHide(w);
    };
    for (Tqel_SysButton* button : qel_SysButtons) queue(button);
    for (Tqel_GrBasic* w : HudCompanionWindows()) queue(w);
  }
  void SetChatLogMode(uint8_t mode, bool clearBackground) override {
    if (!qel_NoteForm) return;
    qel_NoteForm->FDisplayMode = mode;
    if (clearBackground) qel_NoteForm->FShowBackground = false;
  }
  void FocusChatEditor() override {
    if (qel_MenuHandler && qel_ControlForm && qel_ControlForm->FChatEditor)
      qel_MenuHandler->SetFocus(qel_ControlForm->FChatEditor);
  }
  bool ControlBarVisible() const override { return qel_ControlForm && qel_ControlForm->Visible; }
  void PressFocused(int, uint16_t shift, int32_t x, int32_t y) override {
    if (qel_MenuHandler) qel_MenuHandler->PressFocused(shift, x, y);
  }
  void EditorKeyDown(uint16_t key, uint16_t shift) override {
    if (qel_MenuHandler) qel_MenuHandler->EditorKeyDown(key, shift);
  }
  void MousePoint(int32_t& x, int32_t& y) const override {
    x = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
    y = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
  }
  void CloseQuizWindow() override {
    if (qel_EventWindowsService) qel_EventWindowsService->CloseQuizWindow();
  }
  // The Go and gobang box goes with its game, which owns it; the end hides
  // it and forgets it here.
  void FreeSmallGameMessageBox() override {
    if (!qel_SGameMsgForm) return;
    qel_SGameMsgForm->Visible = false;
    qel_SGameMsgForm = nullptr;
  }
  bool ShowDrillWindow() override {
    Tqel_GrBasic* drill = NamedWindow(TNamedWindow::Training);
    if (!drill) return false;
    if (!drill->Visible && qel_MenuHandler) qel_MenuHandler->QueueShow(drill);
    return !(qel_GrowthService && qel_GrowthService->TrainingUnderWay());
  }
  bool ShowFurnaceWindow() override {
    Tqel_GrBasic* stove = NamedWindow(TNamedWindow::GoldStove);
    if (!stove) return false;
    if (qel_MenuHandler) qel_MenuHandler->QueueShow(stove);
    return true;
  }
  bool LongPracticeServer() const override {
    return stage_.FServerKind[1] || stage_.FServerKind[2] || stage_.FServerKind[3];
  }
  // The violet oil the player agreed to spend on a manual shortens the
  // study on those servers; the item window keeps that answer.
  bool ConfirmDialogFlag() const override { return qel_ItemForm1 && qel_ItemForm1->FStudyWaiver; }
  bool Resting() const override { return stage_.FResting != 0; }
  bool RestInProgress() const override { return stage_.FRestProgress != 0; }
  void EndRestInProgress() override { stage_.FRestProgress = 0; }

 private:
  Tqel_StageCtrl& stage_;
};

}  // namespace

void InstallSceneGameHost(Tqel_StageCtrl& stage, Tqel_SceneCtrl& scene) {
  scene.FGameHost = std::make_unique<TStageGameHost>(stage);
}
