// Item uses that open a window: the appearance window, the costume list,
// the learning-point reset of merchants, the equipment lists of the socket,
// inlay and enhancement items, the hundred-patch bag's menu and the table
// game, the guardian god's window, and the windows of features still to
// come (flowers, sky lanterns, the repair box), whose checks run here before
// the window is asked for. A refusal ends the use: it never goes on to the default by
// kind, which could use the item without its window.
#include <string>

#include "foundation/files/program_logs.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/social_windows_service.h"
#include "windows/panels/costume_forms.h"
#include "windows/panels/face_off_form.h"
#include "windows/items/item_use_actions.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/storage_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/growth_service.h"
#include "world/role/guardian_gods.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

// The flowers the flower window sends: the three of the flower shop and
// the four later ones.
bool IsFlowerItem(uint16_t code) {
  return (code >= 40304 && code <= 40306) || (code >= 58509 && code <= 58512);
}

bool InBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

}  // namespace

namespace useaction {

TUseFlow AppearanceChange(TItemUse& u) {
  if (qel_Role1 && qel_Role1->TestItemCount(40785, 0, 1)) {
    TellPlayerUtf8("请先卸下盟主令牌");
    return TUseFlow::Stop;
  }
  // A busy entry (its change already asked) opens nothing.
  if (!u.FromSlot() && u.State != 0) return TUseFlow::Stop;
  const Tqel_Man* own = OwnMan();
  if (!own) return TUseFlow::Stop;
  HideInventoryWindow();
  OpenFaceOffForm(own->GetFigureKind(), own->GetBodyFigure(), 1);
  return TUseFlow::Stop;
}

TUseFlow Costume(TItemUse& u) {
  if (qel_CommandForm) qel_CommandForm->FPending.Grade = u.Grade;
  // The list's OK empties the slot the item came from.
  if (u.FromSlot() && qel_Cursor) qel_Cursor->ItemSlot = u.Slot;
  const bool male = qel_Role1 && qel_Role1->FSex == 1;
  const uint8_t list = u.Code == 48018 ? (male ? 200 : 100) : static_cast<uint8_t>(u.Code - 58011);
  OpenCostumeList(list, 0);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow LearnPointReset(TItemUse&) {
  const Tqel_Man* own = OwnMan();
  const uint8_t body = own ? own->GetBodyFigure() : 0;
  if (!((body >= 11 && body <= 18) || (body >= 138 && body <= 145))) {
    // Only merchants convert; anyone else is told so and the item goes on
    // to the use of its kind.
    TellPlayerUtf8("使用条件不符");
    return TUseFlow::Default;
  }
  // The conversion checks the bag and asks; the server takes the items.
  if (qel_SeaService) qel_SeaService->ConvertLearnPoints();
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow GuardianAltar(TItemUse& u) {
  if (InBattle()) {
    TellPlayerUtf8("战斗中不能使用此物品");
    return TUseFlow::Stop;
  }
  constexpr uint16_t kGodItemBase = 37185;
  for (int32_t place = 1; place <= 2; ++place) {
    const TGuardianGod& god = *qel_GuardianGods.Slot(place);
    if (god.Kind == 0 || god.Kind + kGodItemBase != u.Code) continue;
    if (god.EnshrinedTime != 0) {
      TellPlayerUtf8("守护神寄祀中...");
    } else {
      qel_GuardianGods.Current = static_cast<uint8_t>(place);
      if (qel_GrowthService) qel_GrowthService->OpenGuardianGod();
    }
    HideInventoryWindow();
    return TUseFlow::Stop;
  }
  // No place holds the item's god: the later stages decide.
  return TUseFlow::Next;
}

TUseFlow FlowerOrLantern(TItemUse& u) {
  // A busy entry (its flower or lantern already asked for) opens nothing.
  if (!u.FromSlot() && u.State != 0) return TUseFlow::Stop;
  const bool lantern = u.Code >= 40497 && u.Code <= 40499;
  HideInventoryWindow();
  if (!qel_SocialWindowsService) return TUseFlow::Stop;
  if (lantern)
    qel_SocialWindowsService->OpenLanternWindow(u.Code);
  else if (IsFlowerItem(u.Code))
    qel_SocialWindowsService->OpenFlowerWindow(u.Code);
  return TUseFlow::Stop;
}

TUseFlow RepairKit(TItemUse& u) {
  // The repair kits (58536..58538) hold one use; the boxes count theirs in
  // the grade byte.
  const uint8_t uses = u.Code >= 58536 && u.Code <= 58538 ? 1 : u.Grade;
  if (!InBattle() && ItemUseWorld().OpenRepairBox) ItemUseWorld().OpenRepairBox(u.Code, uses);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow EquipmentChoice(TItemUse& u) {
  if (qel_MorvForm) qel_MorvForm->ShowEquipChoice(u.Code);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow HundredBagMenu(TItemUse&) {
  if (InBattle()) {
    TellPlayerUtf8("战斗中不能使用此物品");
    return TUseFlow::Stop;
  }
  const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  if (map == 1744 || map == 1755) {
    TellPlayerUtf8("特殊场景不能使用此物品");
    return TUseFlow::Stop;
  }
  OpenHundredBagMenu();
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow TableGame(TItemUse&) {
  constexpr int32_t kTableGame = 50;
  HideInventoryWindow();
  // The item's game ends quietly: no result, no busy report.
  if (qel_SceneCtrl) {
    qel_SceneCtrl->FItemGameFlag = true;
    qel_SceneCtrl->StartMiniGame(kTableGame);
  }
  return TUseFlow::Stop;
}

}  // namespace useaction
