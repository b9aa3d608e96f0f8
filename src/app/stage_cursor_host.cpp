#include "app/stage_cursor_host.h"

#include "world/world_services.h"

#include <cmath>
#include <limits>

#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/items/item_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "gui/text/qel_editor.h"
#include "windows/hud/tag_button.h"
#include "world/crafting_service.h"
#include "world/growth_service.h"
#include "world/man/man_manager.h"
#include "world/man/children.h"
#include "scene/world_map/pelk_draw.h"
#include "world/role/role.h"
#include "world/role/role_small_procedures.h"
#include "world/role/shortcut_pages.h"
#include "world/map_view/map_ctrl.h"
#include "world/sea_service.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "foundation/util/frame_clock.h"

void Tqel_StageCursorHost::StampSceneActionStart() {
  if (!qel_SceneCtrl) return;
  qel_SceneCtrl->FActionStart = qel_NowTime;
  qel_SceneCtrl->FActionRunning = true;
}

void Tqel_StageCursorHost::SetSceneWorkStarted(bool on) {
  if (!qel_SceneCtrl) return;
  qel_SceneCtrl->FAdvancedWork = on;
  if (on) qel_SceneCtrl->FAdvancedWorkStart = qel_NowTime;
}

void Tqel_StageCursorHost::EndSceneAction() {
  if (qel_SceneCtrl) qel_SceneCtrl->FActionRunning = false;
}

bool Tqel_StageCursorHost::ContinueAutoCompose() {
  return qel_CraftingService && qel_CraftingService->ContinueAutoCompose();
}

int Tqel_StageCursorHost::SceneNumber() const {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

double Tqel_StageCursorHost::DistanceFromOwnMan(TPoint point) const {
  if (!qel_Mans || !qel_Mans->MyRole) return std::numeric_limits<double>::infinity();
  const Tqel_Man& own = *qel_Mans->MyRole;
  return std::hypot(static_cast<double>(point.X - own.GetX()),
                    static_cast<double>(point.Y - own.GetY()));
}

void Tqel_StageCursorHost::AddNotice(const std::string& text) {
  TellPlayer(text);
}

void Tqel_StageCursorHost::HideInventoryWindow() {
  if (qel_MenuHandler && qel_ItemForm1) qel_MenuHandler->QueueHide(qel_ItemForm1);
}

void Tqel_StageCursorHost::SendTaggedActionEnd() {
  if (!qel_CommandForm) return;
  const int32_t tag = qel_CommandForm->FPendingSectCommand;
  qel_CommandForm->FPendingSectCommand = 0;
  if (qel_MsgSender) qel_MsgSender->SendCode148(3, static_cast<uint32_t>(tag));
}

bool Tqel_StageCursorHost::ListChoicePendingTag() const {
  return qel_MorvForm && qel_MorvForm->PendingTag != 0;
}

void Tqel_StageCursorHost::CommandFallback(int kind) {
  if (!qel_CommandForm) return;
  if (kind == 59) qel_CommandForm->BuildSnowman();
  if (kind == 102) qel_CommandForm->BuildSandCastle();
}

void Tqel_StageCursorHost::RunPendingCommand(uint16_t code, int16_t value, uint8_t grade) {
  if (qel_CommandForm) qel_CommandForm->LaunchFireworks(code, static_cast<uint16_t>(value), grade);
}

// A point of the window on the map: the view origin added.
TPoint Tqel_StageCursorHost::MapPoint(int32_t x, int32_t y) const {
  if (!qel_MapCtrl) return TPoint{x, y};
  return TPoint{x + qel_MapCtrl->FViewX, y + qel_MapCtrl->FViewY};
}

// The snowball cursor's throw at a map point: the shot manager is made
// first, so that the server's answer finds it with its throw table.
void Tqel_StageCursorHost::SendCannonShot(int32_t mapX, int32_t mapY) {
  if (qel_SeaService) qel_SeaService->SendAimedShot(mapX, mapY);
}

void Tqel_StageCursorHost::EndFireMode() {
  if (qel_SeaService) qel_SeaService->EndAim();
}

void Tqel_StageCursorHost::ShowShipInvite() {
  if (qel_SeaService) qel_SeaService->ShowShipInvite();
}

void Tqel_StageCursorHost::SendThrow(int32_t mapX, int32_t mapY) {
  if (qel_SeaService) qel_SeaService->PrepareThrow();
  if (!qel_MsgSender) return;
  std::string body;
  lebytes::PutU16(body, static_cast<uint16_t>(mapX));
  lebytes::PutU16(body, static_cast<uint16_t>(mapY));
  qel_MsgSender->SendCode152(160, body);
}

void Tqel_StageCursorHost::CommandPanelPick(int kind) {
  if (!qel_CommandForm) return;
  if (kind == 61) qel_CommandForm->PickAffectionPartner();
  if (kind == 101) qel_CommandForm->PickSummonAskTarget();
}

bool Tqel_StageCursorHost::OwnsItemNpc(int kind) const {
  const auto& owns = CommandWindows().OwnsItemNpc;
  return owns && owns(kind);
}

bool Tqel_StageCursorHost::HasWorkEnergy() const {
  return qel_RoleSkillService && qel_RoleSkillService->HasWorkJing();
}

bool Tqel_StageCursorHost::WorkCheckPasses() const {
  if (!qel_Role1 || !qel_RoleSkillService || qel_Role1->FToolCode == 0) return false;
  uint16_t value = 0;
  uint8_t grade = 0;
  if (!qel_RoleSkillService->TakeNextTool(static_cast<uint16_t>(qel_Role1->FToolCode), value, grade))
    return false;
  const int32_t viewX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int32_t viewY = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  return qel_RoleSkillService->InWorkRange(qel_Role1->FWorkSpotX - viewX,
                                           qel_Role1->FWorkSpotY - viewY);
}

void Tqel_StageCursorHost::ClearRoleWorkValue() {
  if (qel_Role1) qel_Role1->FWorkValue = 0;
}

void Tqel_StageCursorHost::SetLifeSkillState(int state) {
  if (qel_RoleSkillService) qel_RoleSkillService->SetState(static_cast<uint8_t>(state));
}

void Tqel_StageCursorHost::SetMapWorkFlag() {
  if (qel_WorkSpotService) qel_WorkSpotService->SetToolShown(true);
}

void Tqel_StageCursorHost::ClearMapMarks() {
  if (qel_PelkDraw) {
    qel_PelkDraw->FChildAim = false;
    qel_PelkDraw->FChildAimHit = false;
  }
  if (qel_Children) qel_Children->FSkillKind = 0;
}

void Tqel_StageCursorHost::ClearMapMarkingFlag() {
  if (qel_PelkDraw) qel_PelkDraw->FChildAim = false;
}

void Tqel_StageCursorHost::AskCombinedArt(const std::string& question) {
  if (qel_GrowthService) qel_GrowthService->AskCombinedArt(question);
}

void Tqel_StageCursorHost::FocusChatEditor() {
  if (qel_MenuHandler && qel_ControlForm && qel_ControlForm->Visible &&
      qel_ControlForm->FChatEditor)
    qel_MenuHandler->SetFocus(qel_ControlForm->FChatEditor);
}

void Tqel_StageCursorHost::ContinueResourceWork() {
  if (qel_RoleSkillService) qel_RoleSkillService->ContinueWork();
}

void Tqel_StageCursorHost::StopResourceWork() {
  if (qel_RoleSkillService) qel_RoleSkillService->StopWork();
}

bool Tqel_StageCursorHost::IsTagOrCommandButton(const Tqel_GrBasic& control) const {
  return dynamic_cast<const Tqel_TagButton*>(&control) ||
         dynamic_cast<const Tqel_CommandButton*>(&control);
}

uint16_t Tqel_StageCursorHost::HeldToolItem() const {
  return qel_Role1 ? static_cast<uint16_t>(qel_Role1->FToolCode) : 0;
}

uint16_t Tqel_StageCursorHost::HeldSecondToolItem() const {
  return qel_Role1 ? static_cast<uint16_t>(qel_Role1->FComposeToolCode) : 0;
}

void Tqel_StageCursorHost::SetToolKind(uint16_t item) {
  if (qel_Role1) qel_Role1->SetToolKind(item);
}

void Tqel_StageCursorHost::EndToolChoice() {
  if (qel_Role1) qel_Role1->CancelToolCursor();
}

void Tqel_StageCursorHost::SendWorkAction(int action) {
  if (qel_Role1 && action >= 1 && action <= 3)
    qel_Role1->SendWorkStep(static_cast<uint8_t>(action));
}

bool Tqel_StageCursorHost::SecondToolOn() const {
  return qel_Role1 && qel_Role1->IsRightToolForNpc();
}

void Tqel_StageCursorHost::EndSecondToolChoice() {
  if (qel_Role1) qel_Role1->CancelComposeCursor();
}

void Tqel_StageCursorHost::UseItemOnMan(uint16_t item, uint8_t action, Tqel_MapObject& man) {
  if (man.ObjectClass != TMapObjectClass::Man) return;
  SendItemOnMan(static_cast<Tqel_Man&>(man), action, ItemByteForUseOnMan(item));
}

void Tqel_StageCursorHost::ClearShortcutSlot(int slot) {
  if (qel_Role1) qel_Role1->ClearShortcutSlot(slot);
}

namespace {

const ShortcutSlot* LiveSlot(int slot) {
  if (!qel_Role1 || slot < 0 || slot > 7) return nullptr;
  return &qel_Role1->FShortcuts[static_cast<size_t>(slot)];
}

}  // namespace

bool Tqel_StageCursorHost::ShortcutSlotInUse(int slot) const {
  const ShortcutSlot* s = LiveSlot(slot);
  return s && (s->ItemCode != 0 || s->Value != 0 || s->BagIndex != 0 || s->BoundToEntry != 0);
}

void Tqel_StageCursorHost::RefreshShortcutSlot(int slot) {
  if (LiveSlot(slot)) qel_Role1->RefreshShortcutSlot(static_cast<uint8_t>(slot));
}

bool Tqel_StageCursorHost::SlotOnCurrentPage(int slot) const {
  const ShortcutSlot* s = LiveSlot(slot);
  return s && s->Page == shortcutpages::Current();
}

void Tqel_StageCursorHost::EmptyShortcutSlot(int slot) {
  if (LiveSlot(slot)) qel_Role1->ClearShortcutSlot(slot);
}
