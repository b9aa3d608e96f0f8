// Player housing: the housing controller of the game stage, the housing
// family's messages, and what the scene, the input and the command panel
// ask of housing through its service.
#include <utility>

#include "features/housing/dosk_kbuilding_npc.h"
#include "features/housing/furnishing_notices.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_choice_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_furniture_use.h"
#include "features/housing/home_layout_messages.h"
#include "features/housing/home_lists.h"
#include "features/housing/home_stall_forms.h"
#include "features/housing/home_buying_stall.h"
#include "features/housing/home_storage.h"
#include "features/housing/home_trade_answer_form.h"
#include "features/housing/house_services.h"
#include "features/housing/housing_messages.h"
#include "features/housing/housing_results.h"
#include "features/housing/hq_layout_messages.h"
#include "features/housing/logistics_notices.h"
#include "features/housing/merge_owl_messages.h"
#include "features/housing/pelk_kbuilding_npc.h"
#include "features/housing/pelk_zone_forms.h"
#include "features/housing/safe_box_messages.h"
#include "features/housing/quov_home_handle.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "world/housing_service.h"

namespace {

bool IsLandMapNumber(int32_t map) {
  return map / 1000 == 21 || map / 1000 == 22;
}

class THousing : public THousingService {
 public:
  void SceneEntered(uint16_t map, bool house) override {
    Tquov_homeHandle& h = EnsureHomeHandle();
    h.FOnLandMap = IsLandMapNumber(map);
    if (h.FOnLandMap) RefreshHouseWindow();
    if (house) h.SelectHouseByMap();
  }
  void Tick() override {
    if (qel_HomeHandle) qel_HomeHandle->FHoverActive = 0;
  }
  void DrawOverlays(int32_t viewX, int32_t viewY) override {
    if (Tquov_homeHandle* h = qel_HomeHandle) {
      if (h->FOnLandMap) {
        h->DrawSoldLabels(viewX, viewY);
        h->DrawSigns(viewX, viewY);
      }
      if (h->FHoverActive) h->DrawHoverLabel(viewX, viewY);
    }
    // The name of the placed piece under the mouse.
    if (const Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
        o && o->ObjectClass == TMapObjectClass::HomeFurniture)
      static_cast<const TDOSK_NPCModule*>(o)->DrawLabel(viewX, viewY);
    // The holy beast of a hovered altar on a headquarters map.
    if (const Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
        o && o->ObjectClass == TMapObjectClass::HqObject)
      DrawHolyBeastLabel(*static_cast<const TPelk_NPCModule*>(o));
  }
  bool ClickLandMap(int32_t x, int32_t y) override {
    Tquov_homeHandle& h = EnsureHomeHandle();
    if (!h.FOnLandMap) return false;
    h.ClickLandMap(x, y);
    if (!h.FLotClicked) return false;
    h.FLotClicked = 0;
    return true;
  }
  bool HoverDoor(int32_t m) override {
    Tquov_homeHandle& h = EnsureHomeHandle();
    h.FHoverActive = 1;
    h.FHoverMap = static_cast<int16_t>(m);
    // A door into a lot without a house cannot be entered.
    return !(m % 100 != 0 && m >= 23000 && m <= 24999 && !h.HasHouseAt(m));
  }
  bool HasHouseAt(int32_t map) const override {
    return qel_HomeHandle && qel_HomeHandle->HasHouseAt(map);
  }
  bool HouseExit(uint16_t map, uint16_t& exitMap, int32_t& x, int32_t& y, uint8_t& dir) override {
    Tquov_homeHandle& h = EnsureHomeHandle();
    h.SetLotFromHouseMap(static_cast<int16_t>(map));
    h.ComputeExitPosition(static_cast<int16_t>(map));
    if (h.FLandMap == 0) return false;
    exitMap = h.FLandMap;
    x = h.FExitX;
    y = h.FExitY;
    dir = h.FExitDirection;
    return true;
  }
  bool OpenHouseWindow() override { return OpenHouseWindowCommand(); }
  void RequestHQLayoutEdit() override { ::RequestHQLayoutEdit(); }
  bool HeadquartersPaletteOpen() const override { return ::HeadquartersPaletteOpen(); }
  void AskHouseTaxList() override {
    EnsureHomeHandle().FTaxListPending = 1;
    if (qel_MsgSender) qel_MsgSender->SendHouseInfoQuery();
  }
};

}  // namespace

void RegisterHousing(TClientRegistry& registry) {
  static THousing housing;
  qel_HousingService = &housing;
  RegisterHousingMessages(registry);
  RegisterFurnishingNotices(registry);
  HomeDialogs().Confirm = &OpenHomeConfirm;
  HomeDialogs().Input = &OpenHomeInput;
  HomeDialogs().Choice = &OpenHomeChoice;
  registry.AddWindowClass("Tquov_PickUpForm", [] { return new Tquov_PickUpForm(); });
  registry.AddWindowClass("Tquov_TradeAnsForm", [] { return new Tquov_TradeAnsForm(); });
  registry.AddWindowClass("Tquov_homeAttForm", [] { return new Tquov_homeAttForm(); });
  registry.AddWindowClass("Tquov_ChandleryForm", [] { return new Tquov_ChandleryForm(); });
  registry.AddWindowClass("Tquov_Chandlery_BuyerForm",
                          [] { return new Tquov_Chandlery_BuyerForm(); });
  registry.AddWindowClass("Tquov_PermitFriListForm", [] { return new Tquov_PermitFriListForm(); });
  registry.AddWindowClass("Tquov_Game_BoardForm", [] { return new Tquov_Game_BoardForm(); });
  registry.AddWindowClass("Tquov_OkCancelForm", [] { return new Tquov_OkCancelForm(); });
  registry.AddWindowClass("Tquov_InPutForm", [] { return new Tquov_InPutForm(); });
  // Home layouts: furnished floors, their use and their editor.
  RegisterHomeLayouts(registry);
  RegisterHomeFurnitureUse(registry);
  // The cabinets and bookshelves (187/5..8).
  RegisterHomeStorage(registry);
  // The buying stall (188/17..23).
  RegisterBuyingStall(registry);
  // Headquarters layouts: shown, walked, edited and besieged.
  RegisterHeadquartersLayouts(registry);
  // Land and house answers: buying, building, selling, rights, letting, taxes.
  RegisterHousingResults(registry);
  // The safe box, the porter's fee and the master's notices (185).
  RegisterSafeBoxMessages(registry);
  // A sale from the own stall, the bed's rest, the safe box, the porter.
  RegisterHouseServices(registry);
  // The sect-merge notices and the owl's find.
  RegisterMergeOwlMessages(registry);
  // The owl flown, the servant gone, the treasure box done, tokens, weather.
  RegisterLogisticsNotices(registry);
  registry.AddGameStageStart([] { EnsureHomeHandle(); });
  registry.AddGameStageEnd([] {
    DropHomeChoice();
    FreeHomeHandle();
    // The house and headquarters windows made on first use.
    FreeWindowNow(std::exchange(qel_HomeInputForm, nullptr));
    FreeWindowNow(std::exchange(qel_HomeAttForm, nullptr));
    FreeWindowNow(std::exchange(qel_GameBoardForm, nullptr));
    FreeWindowNow(std::exchange(qel_ZoneWorkForm, nullptr));
    FreeWindowNow(std::exchange(qel_ZoneStoreForm, nullptr));
    // The stall windows a server's list opened and no close freed.
    FreeWindowNow(std::exchange(qel_ChandleryForm, nullptr));
    FreeWindowNow(std::exchange(qel_ChandleryBuyerForm, nullptr));
  });
}
