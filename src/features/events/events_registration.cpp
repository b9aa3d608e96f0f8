// The cross-server event windows.
#include "battle/siege_entry.h"
#include "features/events/dota_store.h"
#include "features/events/bonus_window.h"
#include "features/events/cash_gift.h"
#include "features/events/card_album.h"
#include "features/events/day_login_form.h"
#include "features/events/event_small_windows.h"
#include "features/events/eminent_fight.h"
#include "features/events/famous_war_forms.h"
#include "features/events/famous_war_shop.h"
#include "features/events/festival_quiz.h"
#include "features/events/guess_lights.h"
#include "features/events/day_login_form.h"
#include "features/events/item_exchange.h"
#include "features/events/ok_cancel_form.h"
#include "features/events/ph_camera.h"
#include "features/events/quiz_forms.h"
#include "features/events/treasure_prompt.h"
#include "features/events/war_roster.h"
#include "features/herobattle/warkind19_form.h"
#include "features/events/wcg_forms.h"
#include "features/events/cross_server_npc.h"
#include "gui/client_registry.h"
#include "gui/cursor/cross_server_hall.h"
#include "world/npcs/npcs.h"
#include "windows/event_windows_service.h"

namespace {

class TEventWindowsOwner : public TEventWindowsService {
 public:
  Tqel_GrBasic* MatchDropDown() const override { return dosk_RankPop1; }
  Tqel_GrBasic* SectWarWindow() const override { return dosk_FamousFight1; }
  void CloseQuizWindow() override {
    if (Morv_StitchQA1) Morv_StitchQA1->CloseQuiz();
  }
};

}  // namespace

void RegisterEvents(TClientRegistry& registry) {
  static TEventWindowsOwner eventWindows;
  qel_EventWindowsService = &eventWindows;
  registry.AddWindowClass("TDosk_WCGForm", [] { return new TDosk_WCGForm(); });
  registry.AddWindowClass("TDosk_WCGSelParty", [] { return new TDosk_WCGSelParty(); });
  registry.AddWindowClass("TDosk_WCGHistoryForm", [] { return new TDosk_WCGHistoryForm(); });
  registry.AddWindowClass("Tdosk_Pop_5", [] { return new Tdosk_Pop_5(); });
  registry.AddWindowClass("Tdosk_Warkind_19_Form", [] { return new Tdosk_Warkind_19_Form(); });
  RegisterEventSmallWindows(registry);
  RegisterQuizForms(registry);
  RegisterOkCancelForm(registry);
  RegisterPhCamera(registry);
  // The hero battle's panel is made by the map entry; a stage that ends on
  // one of its maps must not leave it to the next login.
  registry.AddGameStageEnd(FreeWarkind19Panel);
  registry.AddGameStageEnd(FreeWcgForms);
  // The hero battle's shop (opened by its NPC on map 17011 and by the
  // battle on the shop cells).
  registry.AddWindowClass("TDosk_DotaStore", [] { return new TDosk_DotaStore(0); });
  // The festival quiz window and the stitch quiz's start.
  RegisterFestivalQuiz(registry);
  RegisterTreasurePrompt(registry);
  registry.AddGameStageEnd(FreeCashGiftShower);
  RegisterBonusWindow(registry);
  // The reward windows: the daily-login ladder, the item exchange and the
  // card album.
  RegisterDayLogin(registry);
  RegisterItemExchange(registry);
  RegisterCardAlbum(registry);
  // The famous-sect war's match choice, its drop-down and the war window.
  registry.AddWindowClass("Tdosk_SelFamousFight_Num", [] { return new Tdosk_SelFamousFight_Num(); });
  registry.AddWindowClass("Tdosk_RankPop", [] { return new Tdosk_RankPop(); });
  registry.AddWindowClass("Tdosk_FamousFight", [] { return new Tdosk_FamousFight(); });
  registry.AddGameStageEnd(FreeFamousWarForms);
  // The war NPC's fighter hire and war shop.
  registry.AddWindowClass("Tdosk_FamousSelNpc", [] { return new Tdosk_FamousSelNpc(); });
  registry.AddWindowClass("Tdosk_Famous_BuyItem", [] { return new Tdosk_Famous_BuyItem(); });
  registry.AddGameStageEnd(FreeFamousShopForms);
  // The scripted duel event's role choice.
  registry.AddWindowClass("TEminentFight_SelectNpc", [] { return new TEminentFight_SelectNpc(); });
  registry.AddGameStageEnd(FreeEminentFight);
  // The hero battle opens this area's shop when the own hero steps onto a
  // shop cell.
  DotaShopOpener = OpenDotaStore;
  DotaShopSlotChanged = FollowDotaHeroSlot;
  // A siege attacker with a cart picks how to go in on the option pop-up.
  qel_SiegeCartChoice = OpenSiegeCartChoice;
  // The token exchange NPC of map 8000 asks on the pop-up (kind 251); a
  // pop-up already up is left as it is.
  qel_TokenExchangeClick = [] {
    if (!dosk_Pop_51) OpenSiegeCartChoice(2, 251);
  };
  // The lantern riddles of map 2808 (181/17..25).
  RegisterGuessLights(registry);
  // NPC clicks on the cross-server battle's hall open its lobby.
  qel_CrossServerHallClick = [](Tqel_MenuHandler& manager, Tqel_MapObject& object) {
    const auto* npc = dynamic_cast<const Tqel_NPC*>(&object);
    return npc && ClickCrossServerNpc(manager, npc->FCode);
  };
}
