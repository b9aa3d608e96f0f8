// Item uses that open the single window of a feature: the window registry
// makes it by its class name, so each row works from the day its feature
// registers the class; until then the ask is logged and the item stays in
// the bag. The checks before the window are the row's own and refuse with
// their notices whether the window is built or not.
#include <algorithm>
#include <string>

#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/items/item_form.h"
#include "windows/items/item_use_actions.h"
#include "windows/little_ghost_service.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"
#include "world/world_services.h"

TLittleGhostService* qel_LittleGhostService = nullptr;

namespace {

bool InBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

TUseFlow Refuse(const char* utf8) {
  TellPlayerUtf8(utf8);
  return TUseFlow::Stop;
}

bool InSpecialScene() {
  const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  return map == 1744 || map == 1755;
}

// The role's basic poison art (special skill 8).
uint16_t PoisonLevel() {
  return qel_Role1 ? qel_Role1->FSpecialSkills[8].Level : 0;
}

void SetPendingGrade(uint8_t grade) {
  if (qel_CommandForm) qel_CommandForm->FPending.Grade = grade;
}

// The use of a window that takes the item: the entry is used only once the
// window is there.
TUseFlow OpenUseHide(const char* window, TItemUse& u) {
  if (OpenFeatureWindow(window)) UseEntry(u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

}  // namespace

namespace useaction {

TUseFlow OfflineStudy(TItemUse&) {
  OpenFeatureWindow("THobb_LogoutStudy");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow FishingConfirm(TItemUse&) {
  // Open kind 1, 1, 0; the later stages name neither code, so the use goes
  // on to the default by kind.
  OpenFeatureWindow("Tdosk_OkCancelForm", {1, 1, 0});
  return TUseFlow::Next;
}

TUseFlow MazeMap(TItemUse&) {
  if (qel_MenuHandler) {
    qel_MenuHandler->MazeMapOpenedByKey = true;
    if (qel_MenuHandler->MazeMapWindow) qel_MenuHandler->SetFocus(qel_MenuHandler->MazeMapWindow);
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow AncientWeaponList(TItemUse&) {
  if (InBattle()) return TUseFlow::Stop;
  // The same worn-weapon test as the ancient weapon's own items.
  if (!WornAncientWeapon()) return Refuse("请先装备上古武器");
  FillChoiceListByPrompt(0, 24, std::string());
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow GreetingCard(TItemUse& u) {
  if (InBattle()) return Refuse("战斗中不能使用");
  if (OpenFeatureWindowOf("TDosk_ReadBeatifyCard")) return TUseFlow::Stop;
  return OpenUseHide("TDosk_ReadBeatifyCard", u);
}

TUseFlow PortableStallStock(TItemUse&) {
  OpenFeatureWindow("TK_StallInOutItemForm");
  HideInventoryWindow();
  return TUseFlow::Default;
}

TUseFlow StallStock(TItemUse&) {
  // The commerce level comes with the stall messages (189/33).
  if (!qel_Role1 || qel_Role1->FBusinessLevel == 0) return Refuse("商道等级不足");
  OpenFeatureWindow("TB_StallInOutItemForm");
  HideInventoryWindow();
  return TUseFlow::Default;
}

TUseFlow PoisonStock(TItemUse&) {
  if (PoisonLevel() > 19)
    OpenFeatureWindow("TMorv_ItemForm", {2}, TFeatureOpen::OnlyIfAbsent);
  else
    TellPlayerUtf8("基本毒术需达20级以上");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow LittleGhost(TItemUse&) {
  if (InBattle()) return TUseFlow::Default;
  TLittleGhostService* ghost = qel_LittleGhostService;
  if (ghost && ghost->GhostNamed()) {
    ghost->ShowGhost();
  } else if (PoisonLevel() < 20) {
    TellPlayerUtf8("基毒等级未达二十级，不能饲养小鬼");
  } else if (ghost) {
    ghost->AskGhostName();
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow CrystalFurnace(TItemUse&) {
  OpenFeatureWindow("Tquov_StoneMaker");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow BankNote(TItemUse& u) {
  if (LinkServices().MoneyLocked && LinkServices().MoneyLocked())
    return Refuse("钱装上锁，请开通手机锁");
  if (InSpecialScene()) return Refuse("特殊场景不能使用此物品");
  if (InBattle()) return TUseFlow::Stop;
  // The bank window works on the note's entry.
  if (Tqel_Man* own = OwnMan()) {
    own->FPortableBank = 1;
    own->FBankItemIndex = u.Index;
  }
  OpenFeatureWindow("Tquov_VIBank");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow BonusWindow(TItemUse& u) {
  const int32_t kind = u.Code == 58006 ? 5 : u.Code == 58116 ? 6 : 7;
  OpenFeatureWindow("TMorv_Bonus", {kind}, TFeatureOpen::OnlyIfAbsent);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow TreasureMap(TItemUse& u) {
  if (!OpenFeatureWindowOf("TMorv_Treasure")) {
    // The prompt's OK uses the map by its place in bag 3, which the panel
    // keeps where the last used item's code stood.
    if (qel_CommandForm)
      qel_CommandForm->FUsedItemCode = static_cast<uint16_t>(std::max(u.Index, 0));
    // The spot: map 9806 at (8736, 2304), shown at once (1).
    OpenFeatureWindow("TMorv_Treasure", {9806, 8736, 2304, 1});
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow TalkKind5(TItemUse& u) {
  if (InBattle()) return Refuse("战斗中不能使用");
  if (!OpenFeatureWindowOf("TMorv_NpcTalk")) {
    OpenFeatureWindow("TMorv_NpcTalk", {5, 0});
    SetPendingGrade(u.Grade);
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow FurnaceHelp(TItemUse&) {
  OpenFeatureWindow("Tquov_ExplainForm");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

// The five-element pills open the inner core's panel (the item stays in
// the bag): six actions when the inventory window noted the enhancement
// token as it opened. The panel stays shut on the cross-server link, and
// then the inventory stays as it is.
TUseFlow InnerCore(TItemUse&) {
  if (qel_Commute && qel_Commute->FCrossServer) return TUseFlow::Stop;
  OpenInnerCorePanel(qel_ItemForm1 && qel_ItemForm1->FHasItem62803 != 0);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ServiceWindow(TItemUse& u) {
  if (InBattle()) return Refuse("战斗中不能使用此物品");
  return OpenUseHide(u.Code == 58518 ? "Tquov_VIBodyGuard" : "Tquov_VIExpress", u);
}

}  // namespace useaction
