// What the window manager's input routing asks of the scene and of the game
// stage's windows, answered by the stage controller from the scene
// controller and the chat log while they exist.
#include "app/stage_ctrl.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "scene/world_map/pelk_draw.h"
#include "windows/hud/control_form.h"
#include "world/role/role.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/widgets/qel_button.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/chat/talker_pop.h"
#include "world/crafting_service.h"
#include "world/growth_service.h"
#include "world/role/role.h"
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

int Tqel_StageCtrl::MapWorkKind() const {
  return qel_PelkWork && qel_PelkWork->FWorkKind > 0 ? int{qel_PelkWork->FWorkKind} : 0;
}

uint16_t Tqel_StageCtrl::HeldToolItem() const {
  if (!qel_Role1 || qel_Role1->FToolCode <= 0 || qel_Role1->FToolCode > 0xFFFF) return 0;
  return static_cast<uint16_t>(qel_Role1->FToolCode);
}

// The press ends the work by hand, so the automatic work that kept it going
// is cancelled with the player told why.
void Tqel_StageCtrl::EndMapWork() {
  const int slot = qel_Cursor ? qel_Cursor->ItemSlot : -1;
  if (qel_Role1) qel_Role1->FWorkState = 0;
  if (qel_Cursor) qel_Cursor->SetKind(0);
  if (qel_Role1 && slot >= 0 && slot <= 0xFF) qel_Role1->RefreshShortcutSlot(static_cast<uint8_t>(slot));
  if (qel_PelkDraw) qel_PelkDraw->FToolAim = false;
  if (qel_PelkWork) qel_PelkWork->StopWork();
  if (qel_Role1) qel_Role1->CheckAutoWork(false);
  if (qel_MorvForm) qel_MorvForm->PendingTag = 0;
}

bool Tqel_StageCtrl::ObjectClicksBlocked() const {
  // The protocol names no message that sets the scene's three flags (182
  // sub 17 clears the first); the event pack's flag is its own.
  if (qel_SceneCtrl)
    for (uint8_t block : qel_SceneCtrl->FObjectClickBlocks)
      if (block != 0) return true;
  return Pelk_Event && Pelk_Event->FBusy;
}

bool Tqel_StageCtrl::SceneWorkStarted() const {
  return qel_SceneCtrl && qel_SceneCtrl->FAdvancedWork;
}

void Tqel_StageCtrl::SendWorkAction(int action) {
  if (qel_Role1) qel_Role1->SendWorkStep(static_cast<uint8_t>(action));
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
