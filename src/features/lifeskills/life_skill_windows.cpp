// The life-skill area's small windows: what registers them and the hooks
// through which the lower layers open and refresh them.
#include "features/lifeskills/lifeskills_registration.h"

#include "features/lifeskills/barbecue.h"
#include "features/lifeskills/item_npc_manager.h"
#include "features/lifeskills/post_office.h"
#include "features/lifeskills/practice_chooser.h"
#include "features/lifeskills/prison_list.h"
#include "features/lifeskills/profession_chooser.h"
#include "features/lifeskills/repair_box.h"
#include "features/lifeskills/scene_objects.h"
#include "features/lifeskills/skill_removal_form.h"
#include "features/lifeskills/storage_dialogs.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "app/messages/game_messages.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_use.h"
#include "world/role/role.h"

namespace {

// A shortcut slot's food dropped on a map item NPC goes on its grill; the
// NPC takes any other item too, doing nothing with it.
TMapObjectDrop RoastFromShortcut(Tqel_HoverTarget* target, const ShortcutSlot& slot) {
  const auto* npc = dynamic_cast<TMorv_ItemNpc*>(target);
  if (!npc) return TMapObjectDrop::NotItemNpc;
  if (slot.ItemCode == 0 || Tqel_Role::BagOfKind(GetItemRecord(slot.ItemCode).Kind) != 4)
    return TMapObjectDrop::Kept;
  TMorv_ItemNpcManager::SendRoast(static_cast<int32_t>(npc->FId), slot.ItemCode, slot.Value, slot.Grade);
  return TMapObjectDrop::Roasted;
}

// The game stage ends: every open window of the area goes with it.
void FreeLifeSkillWindows() {
  const auto free = [](auto*& global) {
    Tqel_GrBasic* w = global;
    if (!w) return;
    FreeWindowNow(w, TCloseModal::Always);  // clears its global
    global = nullptr;
  };
  free(quov_PickSkillPtForm);
  free(Lorn_DelSKillForm);
  free(dosk_RepairBox);
  free(B_PracticeSKillForm);
  free(Morv_Barbecue1);
  free(Lorn_PostOfficeWork);
  free(zuvy_PureListForm);
  free(dosk_SelectJob_Pop);
  FreePostOffice();
  StorageLists() = {};
  FreeSceneObjects();
}

void HandlePrison175(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  HandlePrisonList(body.ReadRest());
}

void HandleStorage188(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  HandleStorageMessage(sub, body.ReadRest());
}

void HandleWishLights(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  HandleWishLights188(sub, body.ReadRest());
}

void HandlePostOffice77(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  HandlePostOfficeOffers(body.ReadRest());
}

// The hooks through which the lower layers reach these windows, installed
// whenever a game stage starts.
void InstallLifeSkillHooks() {
  ShortcutDroppedOnMapObject = &RoastFromShortcut;
  FreePostOfficeJob = &FreePostOffice;
  InstallStorageDialogs();
  InstallSceneObjectHooks();
  // The password dialog sent the removal: the hidden removal window goes.
  SkillRemovalSent = [] {
    TLorn_DelSKillForm* form = Lorn_DelSKillForm;
    if (!form) return;
    Lorn_DelSKillForm = nullptr;
    DropWindow(form, TCloseModal::IfHeld, TUnmanaged::Free);
  };
  SkillRemovalAnswered = [] { RefreshSkillRemovalForm(); };
  ItemUseWorld().OpenRepairBox = &OpenRepairBox;
  CommandWindows().OpenPracticeChooser = [](uint8_t skill) {
    TB_PracticeSKillForm::Open(skill).ShowModal();
  };
}

}  // namespace

void RegisterLifeSkillWindows(TClientRegistry& registry) {
  InstallLifeSkillHooks();
  registry.AddGameStageStart(&InstallLifeSkillHooks);
  registry.AddGameStageEnd(&FreeLifeSkillWindows);
  registry.AddSubRoute(77, 1, 1, &HandlePostOffice77, "HandlePostOffice77");
  for (uint8_t sub : {47, 48, 51, 52}) registry.AddSubRoute(188, sub, sub, &HandleStorage188, "HandleStorage188");
  registry.AddSubRoute(175, 1, 1, &HandlePrison175, "PrisonList");
  for (uint8_t sub : {74, 75, 77}) registry.AddSubRoute(188, sub, sub, &HandleWishLights, "HandleWishLights");
  registry.AddWindowClass("TLorn_DelSKillForm", [] { return new TLorn_DelSKillForm(); });
  registry.AddWindowClass("Tquov_PickSkillPtForm", [] { return new Tquov_PickSkillPtForm(); });
  registry.AddWindowClass("Tdosk_RepairBox", [] { return new Tdosk_RepairBox(); });
  registry.AddWindowClass("TB_PracticeSKillForm", [] { return new TB_PracticeSKillForm(); });
  registry.AddWindowClass("TMorv_Barbecue", [] { return new TMorv_Barbecue(); });
  registry.AddWindowClass("TLorn_PostOfficeWorkForm", [] { return new TLorn_PostOfficeWorkForm(); });
  registry.AddWindowClass("Tzuvy_PureListForm", [] { return new Tzuvy_PureListForm(); });
  registry.AddWindowClass("Tquov_ReadWishMsg", [] { return new Tquov_ReadWishMsg(); });
  registry.AddWindowClass("Tdosk_SelectJob_Pop", [] { return new Tdosk_SelectJob_Pop(); });
}
