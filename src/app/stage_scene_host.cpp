// What the window manager's input routing asks of the scene and of the game
// stage's windows, answered by the stage controller from the scene
// controller and the chat log while they exist.
#include "app/stage_ctrl.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "gui/cursor/qel_cursor.h"
#include "world/role/role.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "gui/widgets/qel_button.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/chat/talker_pop.h"
#include "world/crafting_service.h"
#include "world/growth_service.h"
#include "world/world_services.h"

int Tqel_StageCtrl::SceneKind() const {
  return qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : int{kSceneKindWorld};
}

int Tqel_StageCtrl::SceneNumber() const {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

bool Tqel_StageCtrl::ResourceWorkRunning() const {
  return qel_RoleSkillService && qel_RoleSkillService->WorkState() == 0;
}

void Tqel_StageCtrl::StopResourceWork() {
  if (qel_RoleSkillService) qel_RoleSkillService->StopWork();
}

bool Tqel_StageCtrl::SceneWorkStarted() const {
  return qel_SceneCtrl && qel_SceneCtrl->FActionRunning;
}

int Tqel_StageCtrl::MapWorkKind() const {
  const int kind = qel_WorkSpotService ? qel_WorkSpotService->CursorSpotKind() : 0;
  return kind < 0 ? 0 : kind;
}

uint16_t Tqel_StageCtrl::HeldToolItem() const {
  return qel_Role1 ? static_cast<uint16_t>(qel_Role1->FToolCode) : 0;
}

void Tqel_StageCtrl::EndMapWork() {
  if (qel_Role1) qel_Role1->FWorkMode = 0;
  if (qel_Cursor) {
    qel_Cursor->SetKind(0);
    if (qel_Role1 && qel_Cursor->ItemSlot >= 0 && qel_Cursor->ItemSlot <= 7)
      qel_Role1->RefreshShortcutSlot(static_cast<uint8_t>(qel_Cursor->ItemSlot));
  }
  if (qel_WorkSpotService) qel_WorkSpotService->SetToolShown(false);
  if (qel_PelkWork) qel_PelkWork->StopWork();
  if (qel_Role1) qel_Role1->CheckAutoWork(false);
  if (qel_MorvForm) qel_MorvForm->PendingTag = 0;
}

void Tqel_StageCtrl::SendWorkAction(int action) {
  if (qel_Role1 && action >= 1 && action <= 3) qel_Role1->SendWorkStep(static_cast<uint8_t>(action));
}

bool Tqel_StageCtrl::ObjectClicksBlocked() const {
  // The protocol names no message that sets the scene's three flags (182
  // sub 17 clears the first); the event pack's flag is its own.
  if (qel_SceneCtrl)
    for (uint8_t block : qel_SceneCtrl->FObjectClickBlocks)
      if (block != 0) return true;
  return Pelk_Event && Pelk_Event->FBusy;
}

TPoint Tqel_StageCtrl::MapOrigin() const {
  TPoint origin;
  if (qel_SceneCtrl) qel_SceneCtrl->ViewOrigin(origin.X, origin.Y);
  return origin;
}

void Tqel_StageCtrl::AddNotice(const std::string& text) {
  TellPlayer(text);
}

void Tqel_StageCtrl::DrawNoticeOverlay() {
  if (qel_NoteForm) qel_NoteForm->RunTickerOverlay();
}

void Tqel_StageCtrl::SetTrainingStop() {
  if (qel_GrowthService) qel_GrowthService->StopTraining();
}

bool Tqel_StageCtrl::PorterEngaged() const {
  return qel_RoleSkillService && qel_RoleSkillService->ServantHired();
}

void Tqel_StageCtrl::ClearComposeStates() {
  if (qel_CraftingService) qel_CraftingService->InterruptFurnace();
}

void Tqel_StageCtrl::ClearRecipeAutoCompose() {
  if (qel_CraftingService) qel_CraftingService->StopAutoCompose();
  if (qel_MorvForm) {
    qel_MorvForm->FItemIndex = -1;
    qel_MorvForm->PendingTag = 0;
  }
}
