#include "handlers/hosts/npc_service_answers.h"

#include <cstdint>
#include <string>

#include "battle/siege_entry.h"
#include "features/events/eminent_fight.h"
#include "features/crafting/inlay_form.h"
#include "features/economy/storage/bank.h"
#include "features/economy/services/bounty_office.h"
#include "features/economy/services/escort_handle.h"
#include "features/economy/teaching/logout_study.h"
#include "features/economy/trade/material_shop.h"
#include "features/economy/mall/mall_store_form.h"
#include "features/economy/storage/safe_box_dialog.h"
#include "features/economy/mall/shark_race.h"
#include "features/events/dota_store.h"
#include "features/events/wcg_forms.h"
#include "features/growth/exchange_point.h"
#include "features/housing/home_lists.h"
#include "features/lifeskills/post_office.h"
#include "features/lifeskills/prison_list.h"
#include "features/lifeskills/skill_removal_form.h"
#include "features/minigames/lottery_form.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_zone_edit.h"
#include "features/sea/shipyard_menu.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "features/social/mercenary/mercenary_form.h"
#include "features/social/competition/ranking_boards.h"
#include "features/social/competition/tournament_forms.h"
#include "features/economy/mall/shark_menu.h"
#include "features/pets/pet_shop_form.h"
#include "features/pets/pet_skill_choice_form.h"
#include "features/tablegames/lotto/lotto_prize.h"
#include "features/tablegames/lotto/lotto_ticket_form.h"
#include "features/tablegames/chance/coupon_machine.h"
#include "features/tablegames/chance/prize_groups.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "scene/scene_ctrl.h"
#include "scene/effects/npc_service_world.h"
#include "windows/command/command_targets.h"
#include "windows/panels/face_off_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/lists/service_choice_lists.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/role/guardian_gods.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

// The service windows that are built; the rest stay asks (false).
bool OpenBuiltWindow(const TServiceWindowAsk& ask) {
  const auto value = [&](size_t i) { return i < ask.Values.size() ? ask.Values[i] : 0; };
  if (OpenServiceChoiceList(ask)) return true;
  if (ask.Window == "FillChoiceListByPrompt") {
    FillChoiceListByPrompt(static_cast<uint8_t>(value(0)), static_cast<uint8_t>(value(1)),
                           ask.Texts.empty() ? std::string() : ask.Texts[0]);
    return true;
  }
  // The harbour NPC's set-sail service marks the sailing panel's steer
  // request; without a panel there is no ship aboard to steer.
  if (ask.Window == "TMorv_CtrlBoat.Steer") {
    if (!qel_CtrlBoat) return false;
    qel_CtrlBoat->FSteerRequestPending = true;
    return true;
  }
  // The headquarters and practice-battle NPCs: the talk kind and the NPC.
  if (ask.Window == "TMorv_NpcTalk") {
    OpenNpcTalk(static_cast<THqTalk>(value(0)), value(1));
    return true;
  }
  // The rankings NPC's menu: the fame, skill or sect boards.
  if (ask.Window == "TMorv_billboard") {
    OpenBillboard(static_cast<uint8_t>(value(0)));
    return true;
  }
  // The shipyard and harbour NPCs: the menu kind and the dock kind.
  if (ask.Window == "TMorv_MainSelForm") {
    OpenShipMenu(static_cast<uint8_t>(value(0)), static_cast<uint8_t>(value(1)));
    return true;
  }
  // The sea NPC's weather: rain falls 1000 pixels round the own ship.
  if (ask.Window == "TBoatManager.Search") {
    if (qel_BoatManager && !qel_BoatManager->FRaining) qel_BoatManager->StartRain();
    return true;
  }
  if (ask.Window == "EnterPracticeBattle") {
    EnterPracticeBattle();
    return true;
  }
  if (ask.Window == "Tqel_FactionRaceForm") {
    OpenFactionRaceForm(static_cast<uint16_t>(value(0)));
    return true;
  }
  // The hero battle's shop on its NPC's map; the kind chooses its goods.
  if (ask.Window == "TDosk_DotaStore") return OpenDotaStore(static_cast<uint8_t>(value(0)));
  // The house styles of an own empty lot: the housing controller asks with
  // mode 6, the lot group's first style and the lot.
  if (ask.Window == "Tzuvy_MercenaryForm" && value(0) == Tzuvy_MercenaryForm::kHouseStyleMode)
    return ShowHouseStyles(value(1), static_cast<uint8_t>(value(6)));
  // The mercenary merchant: his offers, or the own mercenaries to claim
  // (the service asks the server for them; the window waits).
  if (ask.Window == "Tzuvy_MercenaryForm" && value(0) == Tzuvy_MercenaryForm::kHireMode) {
    OpenMercenaryHire();
    return true;
  }
  if (ask.Window == "Tzuvy_MercenaryForm" && value(0) == Tzuvy_MercenaryForm::kClaimMode) {
    AwaitMercenaryClaimList();
    return true;
  }
  if (ask.Window == "Tquov_Game_BoardForm") {
    OpenGameBoard();
    return true;
  }
  if (ask.Window == "Tdosk_NpcRaceForm") {
    OpenNpcRaceForm();
    return true;
  }
  if (ask.Window == "Tdosk_ExchangePoint") {
    OpenExchangePointWindow();
    return true;
  }
  // The bank NPC's services: the open-bank request went out before a view
  // ask; its mode says what the answering list opens.
  if (ask.Window == "TLorn_BankHandle.Deposit") {
    GetBankHandle().AskDeposit();
    return true;
  }
  if (ask.Window == "TLorn_BankHandle.View") {
    GetBankHandle().FMode = value(0) == 1 ? 1 : 0;
    return true;
  }
  if (ask.Window == "TLorn_BankItemForm") {
    GetBankHandle().OpenStoreWindow();
    return true;
  }
  if (ask.Window == "TLorn_BankHandle.Transfer") {
    GetBankHandle().AskRemit();
    return true;
  }
  if (ask.Window == "THobb_LogoutStudy") {
    OpenLogoutStudy();
    return true;
  }
  // The safe box's code dialog: stop renting asks the code first.
  if (ask.Window == "Tquov_ApplyStrongBox") {
    OpenSafeBoxCode(static_cast<uint8_t>(value(0)));
    return true;
  }
  if (ask.Window == "THobb_store") {
    OpenMall();
    return true;
  }
  if (ask.Window == "THobb_SharkMenu") {
    OpenSharkMenu();
    return true;
  }
  if (ask.Window == "THobb_SharkRaceMenu") {
    EnterSharkRaceLobby();
    return true;
  }
  if (ask.Window == "Tzuvy_FaceOffForm") {
    OpenFaceOffForm(static_cast<uint8_t>(value(0)), static_cast<uint8_t>(value(1)), 0);
    return true;
  }
  if (ask.Window == "Tqel_DeleteRoleForm") {
    AskPasswordConfirm(value(0));
    return true;
  }
  if (ask.Window == "TLorn_PostOfficeHandle") {
    RunPostOfficeEffect(value(0));
    return true;
  }
  if (ask.Window == "Tzuvy_PureListForm") {
    OpenPrisonList(static_cast<uint8_t>(value(0)), value(1));
    return true;
  }
  if (ask.Window == "TLorn_DelSKillForm") {
    OpenSkillRemovalForm();
    return true;
  }
  // The lotto's windows end the effect that waits on them when they close.
  if (ask.Window == "TLottoTicketForm") {
    OpenLottoTicket(static_cast<uint32_t>(value(0)));
    return true;
  }
  if (ask.Window == "TLottoPrizeForm") {
    OpenLottoClaim(static_cast<uint32_t>(value(0)));
    return true;
  }
  if (ask.Window == "TLorn_LotteryHandle") {
    OpenLotteryTicket();
    return true;
  }
  if (ask.Window == "TMorv_Laba") {
    OpenCouponMachine(value(0));
    return true;
  }
  if (ask.Window == "TDosk_Laba_Select2") {
    OpenPrizeGroups();
    return true;
  }
  // The escort agency: the controller's kind, and 1 after it for the
  // valuable jobs.
  if (ask.Window == "TLorn_BodyGaurdHandle") {
    RunEscortService(value(0), value(1));
    return true;
  }
  if (ask.Window == "TLorn_PrizeHunterHandle") {
    RunBountyService(value(0));
    return true;
  }
  // The material shop keeps its effect waiting until it closes.
  if (ask.Window == "TPelk_ZoneStoreResForm") {
    OpenZoneStoreRes(static_cast<uint32_t>(value(0)));
    return true;
  }
  // The inlay NPC's window, in the mode the service names.
  if (ask.Window == "THobb_Inlay") {
    OpenInlay(static_cast<uint8_t>(value(0)));
    return qel_Inlay != nullptr;
  }
  // The duel of the scripted event: its first role, the team and the mode.
  if (ask.Window == "TEminentFight_SelectNpc") {
    OpenEminentFight(static_cast<uint8_t>(value(1)), static_cast<uint8_t>(value(2)), static_cast<uint8_t>(value(0)));
    return true;
  }
  if (ask.Window == "Tdosk_Pop_5") {
    // One pop-up at a time: a second ask while it exists is dropped.
    if (dosk_Pop_51 || !qel_MenuHandler) return true;
    dosk_Pop_51 = new Tdosk_Pop_5();
    qel_MenuHandler->AddWindow(dosk_Pop_51);
    dosk_Pop_51->OpenKind(static_cast<uint8_t>(value(0)), static_cast<uint8_t>(value(1)));
    return true;
  }
  // The Q-pet trainer: the life skill to develop.
  if (ask.Window == "Tquov_SelSkillForm") {
    OpenPetSkillChoice();
    return true;
  }
  if (ask.Window == "Tzuvy_PetStoreForm") {
    OpenPetStoreForm();
    return true;
  }
  return false;
}

// The values the services test that have an owner in this client; the
// rest answer 0 until their features keep them.
int64_t ServiceValue(TServiceValue v) {
  switch (v) {
    case TServiceValue::Married:
      // The role is married while it has a spouse (attribute 67).
      return qel_Role1 && qel_Role1->FSpouseId != 0 ? 1 : 0;
    case TServiceValue::SpecialPointsSpent:
      return qel_Role1 ? qel_Role1->SumSpecialSkillPoints() : 0;
    case TServiceValue::Reborn:
      // The special-skill allowance grows with the third rebirth.
      return qel_Role1 ? qel_Role1->FThirdTurnDone : 0;
    case TServiceValue::HasShark:
      return SharkRecord.SharkId() != 0 ? 1 : 0;
    case TServiceValue::SharkSatiety:
      return SharkRecord.Satiety();
    case TServiceValue::GuardianKept:
      for (const TGuardianGod& g : qel_GuardianGods.Slots)
        if (g.Kind != 0 && g.EnshrinedTime > 0) return 1;
      return 0;
    case TServiceValue::RankingsOpen:
      return RankingsOpen() ? 1 : 0;
    case TServiceValue::HqTalkOpen:
      return Morv_NpcTalk1 != nullptr ? 1 : 0;
    case TServiceValue::ShipMenuOpen:
      return qel_MainSelForm != nullptr ? 1 : 0;
    // The own ship's kind (7, the ghost ship, has no guns or rain) and the
    // rain round it.
    case TServiceValue::ShipState:
      return qel_BoatManager && qel_BoatManager->FOwnBoat ? qel_BoatManager->FOwnBoat->FKind : 0;
    case TServiceValue::SailFlag:
      return qel_CtrlBoat && qel_CtrlBoat->FSteerRequestPending ? 1 : 0;
    case TServiceValue::ShipSearching:
      return qel_BoatManager && qel_BoatManager->FRaining ? 1 : 0;
    // The sea headquarters: the war under way, and the own organisation
    // holding it (the headquarters list's extra owner).
    case TServiceValue::SeaZoneFlag:
      return SeaWarOn() ? 1 : 0;
    case TServiceValue::OrgOwnsSeaHq: {
      if (!qel_Role1 || !qel_Orgs) return 0;
      const auto org = static_cast<int16_t>(qel_Role1->GetOrgId());
      return org != 0 && qel_Orgs->FExtraOwner == org ? 1 : 0;
    }
    default:
      return 0;
  }
}

}  // namespace

void InstallNpcServiceAnswers() {
  TNpcServiceWorld& w = NpcServiceWorld();
  w.Ask = [](const std::string& question, int32_t tag, std::function<void(bool, int32_t)> answer) {
    if (qel_OKCancelForm) qel_OKCancelForm->Ask(tag, question, std::move(answer));
  };
  w.AskText = [](const std::string& prompt, std::function<void(bool, const std::string&)> answer) {
    if (qel_TextInputForm) qel_TextInputForm->AskText(prompt, std::move(answer));
  };
  w.OpenWindow = &OpenBuiltWindow;
  w.Value = &ServiceValue;
  w.HoveredManId = [] {
    const Tqel_Man* man = HoveredMan();
    return man ? man->FRoleID : 0;
  };
  // Every ship request ends the effect that led to it (the ship services
  // wait for nothing).
  LinkServices().DropCurrentEffect = [] {
    if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
  };
  // The command panel answers PanelTargetPick and PanelAnswer itself while
  // it exists (InstallPanelServiceAnswers).
}
