// A martial art's update (128), the price of a rest (139), the stage's
// shared routines over the game-stage values, the answers of the yes/no
// questions other handlers ask, and the registration of the game-stage
// messages.
#include <cstdint>
#include <string>

#include "app/messages/game_messages.h"
#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/social_windows_service.h"
#include "world/crafting_service.h"
#include "world/npc_store_service.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {
// Sect items that leave the bags with the sect.
constexpr uint16_t kFirstSectItem = 53818;
constexpr uint16_t kLastSectItem = 53842;
// Request 163's answers: the love request and the child question.
constexpr uint8_t kSubIntimacyAnswer = 10, kSubChildAnswer = 12;
constexpr uint8_t kAnswerYes = 1, kAnswerNo = 2;

void SendCouplesAnswer(uint8_t sub, bool yes) {
  if (qel_MsgSender) qel_MsgSender->SendCode163(sub, std::string(1, yes ? kAnswerYes : kAnswerNo));
}

// Message 137: sub-code 1 brings a 32-bit value, sub-code 2 asks for the
// last one back (request 26). Other sub-codes do nothing.
void HandleMessage137(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 1) stage.FEchoValue = body.ReadInt32();
  if (sub == 2 && qel_MsgSender) qel_MsgSender->SendCode26(stage.FEchoValue);
}
}  // namespace

void HandleKongfuUpdate(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t id = body.ReadWord();
  const uint16_t level = body.ReadWord();
  const int32_t value = body.ReadInt32();
  if (qel_Role1) qel_Role1->SetKongfu(id, level, value);
}

void HandleRestCost(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint32_t price = body.ReadUInt32();
  if (!qel_OKCancelForm) return;
  const std::string prompt = plat::Utf8ToGbk("休息要花银两 ") + std::to_string(price) +
                             plat::Utf8ToGbk(" ,") + plat::Utf8ToGbk("要休息吗?");
  // Map events wait while the question is open; the scene's rest answer
  // lets them go.
  qel_OKCancelForm->Ask(0, prompt, [](bool yes, int32_t tag) {
    if (qel_SceneCtrl) qel_SceneCtrl->AnswerRestCost(yes, tag);
  });
  if (Pelk_Event) Pelk_Event->CloseFight = true;
}

bool Tqel_StageCtrl::IsInStageIdList(int32_t roleId) const {
  // Empty from the controller's creation until the competitions' message
  // 169/208 appends to it.
  const int32_t n = FExemptCount < 0 ? 0 : FExemptCount > 200 ? 200 : FExemptCount;
  for (int32_t i = 0; i < n; ++i)
    if (FExemptIds[static_cast<size_t>(i)] == roleId) return true;
  return false;
}

bool Tqel_StageCtrl::IsTestCharacter(int32_t roleId) const {
  static constexpr int32_t kTestCharacters[] = {2417, 2438, 2439, 2440};
  if (!PrivilegedView()) return false;
  if (roleId == 0) roleId = qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->FRoleID : 0;
  for (int32_t id : kTestCharacters)
    if (id == roleId) return true;
  return false;
}

void Tqel_StageCtrl::AskRankDialog(std::function<void(bool ok, const std::string& text)> answer) {
  if (qel_SocialWindowsService)
    qel_SocialWindowsService->AskOrgRank(TSocialWindowsService::kOrgRankMode, std::move(answer));
}

void Tqel_StageCtrl::ShowMessageDialog(const std::string& text) {
  SharedMessageForm().ShowText(text);
}

void Tqel_StageCtrl::RemoveSectItemSet() {
  if (!qel_Role1) return;
  for (uint32_t item = kFirstSectItem; item <= kLastSectItem; ++item)
    qel_Role1->RemoveItemsInState(static_cast<uint16_t>(item), 0, 1);
}

void Tqel_StageCtrl::LeaveVehicle() {
  // A ride on a scheduled cart ends through the cart's own alighting; what
  // is left to end here is the boat's: the own man off it.
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own) return;
  own->FOnBoat = 0;
  own->FBoatID = 0;
}

void Tqel_StageCtrl::OnIntimacyAnswer(bool yes, int32_t) {
  SendCouplesAnswer(kSubIntimacyAnswer, yes);
}

void Tqel_StageCtrl::OnChildAnswer(bool yes, int32_t) {
  SendCouplesAnswer(kSubChildAnswer, yes);
}

void Tqel_StageCtrl::OnSafeBoxRentAnswer(bool yes, int32_t rent) {
  if (!yes) return;
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (rent < 0 || money >= static_cast<uint32_t>(rent)) {
    if (qel_MsgSender) qel_MsgSender->SendCode153Sub40();
  } else {
    TellPlayerUtf8("你的金钱不足 缴月租费失败");
  }
}

bool Tqel_StageCtrl::IsBusyWithWindow() const {
  const auto& studyOpen = LinkServices().StudyWindowExists;
  return (studyOpen && studyOpen()) || NpcStoreWindowExists() ||
         (qel_CraftingService && qel_CraftingService->RecipeWindow() != nullptr);
}

void RegisterGameMessages(TClientRegistry& registry) {
  registry.AddRoute(26, &HandleResultNotice, "HandleResultNotice");
  registry.AddRoute(95, &HandleRest, "HandleRest");
  registry.AddRoute(100, &HandleWorkResult, "HandleWorkResult");
  registry.AddRoute(101, &HandleSpotValues, "HandleSpotValues");
  registry.AddRoute(102, &HandleSowing, "HandleSowing");
  registry.AddRoute(103, &HandlePlotStages, "HandlePlotStages");
  registry.AddRoute(105, &HandleToolWear, "HandleToolWear");
  registry.AddRoute(108, &HandlePlotContents, "HandlePlotContents");
  registry.AddRoute(109, &HandleSpotStates, "HandleSpotStates");
  registry.AddRoute(122, &HandleSkillsRemoved, "HandleSkillsRemoved");
  registry.AddRoute(128, &HandleKongfuUpdate, "HandleKongfuUpdate");
  registry.AddRoute(137, &HandleMessage137, "HandleMessage137");
  registry.AddRoute(139, &HandleRestCost, "HandleRestCost");
  registry.AddRoute(153, &HandleRoleEffect, "HandleRoleEffect");
  registry.AddRoute(157, &HandleStatusFlags, "HandleStatusFlags");
  RegisterItemReturnMessages(registry);
}
