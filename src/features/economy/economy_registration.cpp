// The economy feature: the NPC shop's messages and window, and the service
// through which the scene's shop effect, the pet services, the server's
// load refusal and a battle start reach the shop.
#include <memory>

#include "features/economy/storage/bank.h"
#include "features/economy/services/bounty_office.h"
#include "features/economy/trade/card_market.h"
#include "features/economy/services/cart_travel_forms.h"
#include "features/economy/services/escort_handle.h"
#include "features/economy/storage/jewel_box.h"
#include "features/economy/teaching/learn_restriction.h"
#include "features/economy/teaching/logout_study.h"
#include "features/economy/trade/material_shop.h"
#include "features/economy/mall/mall_messages.h"
#include "features/economy/trade/npc_store.h"
#include "features/economy/trade/npc_store_form.h"
#include "features/economy/trade/npc_store_messages.h"
#include "features/economy/trade/player_trade.h"
#include "features/economy/trade/player_trade_form.h"
#include "features/economy/trade/player_trade_messages.h"
#include "features/economy/mall/shark_menu.h"
#include "features/economy/storage/porter_storage.h"
#include "features/economy/storage/safe_box_dialog.h"
#include "features/economy/services/service_kiosks.h"
#include "features/economy/services/service_messages.h"
#include "features/economy/stall/stall_registration.h"
#include "features/economy/teaching/teaching_details.h"
#include "features/economy/teaching/teaching_settings.h"
#include "features/economy/services/wish_editor.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "scene/scene_ctrl.h"
#include "world/npc_store_service.h"
#include "world/world_services.h"

namespace {

class TNpcStoreShop : public TNpcStoreService {
 public:
  // The shop does not outlive the game stage's world; no effect is left to
  // drop then.
  ~TNpcStoreShop() override {
    FreeNpcStore();
    if (TPelk_Store_Form* form = qel_NpcStoreForm) {
      qel_NpcStoreForm = nullptr;
      FreeWindowNow(form);
    }
  }
  void NewStore(uint32_t effectToken) override { NewNpcStore().FEffectToken = effectToken; }
  void LoadRefused() override {
    if (qel_NpcStore) qel_NpcStore->FClosable = 1;
  }
  void CloseForBattle() override {
    if (qel_NpcStore || qel_NpcStoreForm) CloseNpcStore();
  }
  bool WindowExists() const override { return qel_NpcStoreForm != nullptr; }

 private:
  ServiceSlot<TNpcStoreService> FSlot{qel_NpcStoreService, this};
};

}  // namespace

void RegisterEconomy(TClientRegistry& registry) {
  RegisterShopMessages(registry);
  RegisterTradeMessages(registry);
  registry.AddWindowClass("TLorn_PlayerTradeItemForm", [] {
    auto* w = new TLorn_PlayerTradeItemForm();
    w->SetVisible(true);
    return w;
  });
  // A trade the server never ended goes with the stage; the next login
  // starts without it.
  registry.AddGameStageEnd(FreePlayerTrade);
  registry.AddWindowClass("TPelk_Store_Form", [] {
    auto* w = new TPelk_Store_Form();
    w->SetVisible(true);
    return w;
  });
  // The shop is reachable while the game stage's world lives.
  SetSceneObjectMaker("TNpcStoreShop", [] { return std::make_shared<TNpcStoreShop>(); });
  // The item mall and the important-message ticker.
  RegisterMallAndTicker(registry);
  // The stalls and the text dialog with its drop-down.
  RegisterStalls(registry);
  // The coach and ferry ticket office, boarding and timetable.
  RegisterCartTravel(registry);
  // The bank, the backpack, the bag storage and the auction house.
  RegisterBank(registry);
  // The pet shark window and its attribute points window.
  RegisterSharkMenu(registry);
  // The portable bank, express and escort kiosks.
  RegisterServiceKiosks(registry);
  // The safe box's code dialog.
  RegisterSafeBox(registry);
  RegisterServiceMessages(registry);
  // The storage keeper's and the porter's window.
  RegisterPorterStorage(registry);
  // The treasure box.
  RegisterJewelBox(registry);
  // The wish writing window.
  RegisterWishEditor(registry);
  // The offline self-study window.
  RegisterLogoutStudy(registry);
  // The master's teaching settings.
  RegisterTeachingSettings(registry);
  // Another master's teaching and his invitation.
  RegisterTeachingDetails(registry);
  // The learning conditions of a taught art.
  RegisterLearnRestriction(registry);
  // The escort agency, the bounty office, the headquarters material shop
  // and the stored-value card market.
  RegisterEscort(registry);
  RegisterBountyOffice(registry);
  RegisterZoneStoreRes(registry);
  RegisterCardMarket(registry);
}
