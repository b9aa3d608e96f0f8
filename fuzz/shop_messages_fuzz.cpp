// The NPC shop's messages (goods, prices, buy and sell results), the
// server's load refusal and a battle start, in any order and form, with a
// shop open or not, through the stage's dispatcher on a scene with its
// world: a bad body may only end its handler with the client's range error;
// the goods list and the pick lists stay in their bounds and the role's
// item counts never go negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "features/economy/trade/npc_store.h"
#include "features/economy/trade/npc_store_form.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int kShopCodes[] = {9, 27, 10, 52, 26, 209};

void CheckShop() {
  if (qel_Role1 && qel_Role1->FItemTotal < 0) std::abort();
  const TPelk_Store* s = qel_NpcStore;
  if (!s) return;
  if (s->FRowCount < 0 || s->FRowCount > TPelk_Store::kMaxRows) std::abort();
  if (s->FBuyPickCount < 0 || s->FBuyPickCount > TPelk_Store::kMaxPicks) std::abort();
  if (s->FSellPickCount < 0 || s->FSellPickCount > TPelk_Store::kMaxPicks) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_shop_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  // The first byte says whether the shop is open when the messages come.
  if (size > 0 && (data[0] & 1)) NewNpcStore();
  fuzzsupport::DispatchCodedInput(stage, data + (size > 0), size - (size > 0), kShopCodes, [] {
    CheckShop();
    // The window, when a price message made it, takes a pick on every slot.
    if (TPelk_Store_Form* form = qel_NpcStoreForm) {
      try {
        for (TPelk_ItemImage* slot : form->FGoodsSlots) slot->MouseDown(0, 0, 0);
        form->SellTabClick();
        for (TPelk_ItemImage* slot : form->FBagSlots) slot->MouseDown(0, 0, 0);
        form->BuyTabClick();
      } catch (const EQelError&) {
      }
      CheckShop();
    }
  });
  CloseNpcStore();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  FreeBattleState();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
