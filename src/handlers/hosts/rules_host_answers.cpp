#include "handlers/hosts/rules_host_answers.h"

#include <string>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "features/economy/mall/mall_store_form.h"
#include "features/growth/kf_manager.h"
#include "features/tablegames/chance/online_wheel.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_use.h"
#include "world/role/role.h"
#include "world/rules/art_learning.h"
#include "world/rules/rules_host.h"

namespace {

int32_t UsedArtSlots() {
  int32_t n = 0;
  if (qel_Role1)
    for (const KongfuSlot& k : qel_Role1->FKongfu) n += k.KongfuId != 0;
  return n;
}

}  // namespace

void InstallRulesAnswers() {
  TRulesWorld& w = RulesWorld();
  w.KongfuSlotLimit = [] {
    return qel_ControlForm ? static_cast<int32_t>(qel_ControlForm->FKongfuSlotLimit) : 16;
  };
  w.ArtName = [](int32_t art) { return KFManager().GetSkillName(art); };
  w.ArtKind = [](int32_t art) -> int32_t {
    TLorn_KFManager& kf = KFManager();
    const KFAtrRecord* row = kf.AttributeRow(kf.IndexOfSkill(art));
    return row ? row->Kinds[0] : -1;
  };
  w.WeaponAttribute = [](TAttributeTable table, int record) -> const TWeaponAttributeRecord* {
    if (!qel_StageCtrl) return nullptr;
    if (table == TAttributeTable::OwnWeapons)
      return record >= 1 && record <= 4 ? &qel_StageCtrl->FWeaponAttributes[record - 1] : nullptr;
    return record >= 1 && record <= 40 ? &qel_StageCtrl->FItemAttributes[record - 1] : nullptr;
  };
  // The pet bank window answers for its places itself (RegisterPets).

  // The item pop-up shows the slot machine's prizes and the mall's
  // practice aids with their own values.
  TItemInfoWindows& popup = ItemInfoWindows();
  popup.SlotMachineOpen = [] { return qel_OnlineLaba != nullptr; };
  popup.MallVisible = [] { return qel_MallStore && qel_MallStore->Visible; };

  // The item window's checks of the books that teach arts.
  TItemUseWorld& items = ItemUseWorld();
  items.ArtSlotsRefusal = [](uint16_t) {
    std::string text;
    CheckArtSlotsFull(text);
    return text;
  };
  items.SecretBookLevel = [](uint16_t code) { return static_cast<int32_t>(GetManualLevelCap(code)); };
  items.ArtManualRefusal = [](uint16_t art) {
    std::string text = std::to_string(art);
    CheckArtBook(text);
    return text;
  };
  items.SpecialBookRefusal = [](uint16_t code) {
    std::string text;
    CheckSectScroll(static_cast<int16_t>(code), text);
    return text;
  };
  items.SpecialArtCount = [] { return UsedArtSlots(); };
  items.ItemUnstorable = [](uint16_t code) {
    return qel_GameSet && qel_GameSet->IsItemUnstorable(false, code);
  };
}
