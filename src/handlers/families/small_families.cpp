#include "handlers/families/small_families.h"

#include <cstdint>
#include <string>

#include "features/economy/text_input_form.h"
#include "features/economy/trade/auction.h"
#include "features/events/wcg_forms.h"
#include "features/growth/drill_wugon.h"
#include "features/lifeskills/prison_list.h"
#include "features/social/friends/flower_form.h"
#include "features/social/friends/lantern_form.h"
#include "features/social/mercenary/mercenary_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/panels/face_off_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kPrisonFamily = 175, kRescueResult = 2, kRescued = 4, kPrisonerFigure = 5;
constexpr uint8_t kOrgDisbanded = 133, kManItemEffect = 158, kGuestChat = 199;
constexpr uint8_t kRescueDone = 1, kRescueNoMoney = 2, kPrisonerOffline = 3;
// The chat log's colour kind of the guest channel.
constexpr uint8_t kGuestChatKind = 7;

std::string SmallGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The online player's name; empty for a player not online.
std::string OnlineName(int32_t id) {
  if (!qel_Players) return std::string();
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id));
  return p ? p->GetName() : std::string();
}

bool IsOnline(int32_t id) {
  return qel_Players && qel_Players->IndexOfPlayer(id) >= 0;
}

Tqel_Man* SmallManInView(int32_t id) {
  if (!qel_Mans) return nullptr;
  const int index = qel_Mans->IndexOfMan(id);
  return index >= 0 ? qel_Mans->GetMan(index) : nullptr;
}

}  // namespace

void HandleRescueResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  body.ReadWord();
  const int32_t prisoner = body.ReadInt32();
  const uint8_t result = body.ReadByte();
  // A prisoner who went offline keeps the name the list showed when the
  // player picked him.
  std::string name = OnlineName(prisoner);
  if (!IsOnline(prisoner) && zuvy_PureListForm) name = zuvy_PureListForm->FRescuedName;
  if (result == kRescueDone)
    PostNotice(SmallGbk("救人成功_") + name + SmallGbk("，已被送到记录点的衙役处"));
  else if (result == kRescueNoMoney)
    PostNotice(SmallGbk("银两不足，救人失败！"));
  else if (result == kPrisonerOffline)
    PostNotice(name + SmallGbk("不在线上") + SmallGbk("，") + SmallGbk("救人") + SmallGbk("失败") +
                SmallGbk("！"));
  // The list is asked for again, whatever the result: the prison it shows
  // has changed or the player tries another.
  if (zuvy_PureListForm && qel_MsgSender)
    qel_MsgSender->SendRescuePrisoner(zuvy_PureListForm->FPrisonMap);
}

void HandleRescued(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t rescuer = body.ReadInt32();
  // A rescuer who has gone offline leaves the name out; the thanks still
  // tell the player he is free.
  SharedMessageForm().ShowText(SmallGbk("你被") + OnlineName(rescuer) + SmallGbk("搭救出来了") +
                               SmallGbk("，") + SmallGbk("好好谢谢他吧") + SmallGbk("。"));
}

void HandlePrisonerFigure(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t bodyFigure = body.ReadByte();
  const uint8_t figureKind = body.ReadByte();
  if (Tqel_Man* man = SmallManInView(id)) {
    man->SetBodyFigure(bodyFigure);
    man->SetFigureKind(figureKind);
  }
  if (qel_Role1 && qel_Role1->FRoleId == id) {
    qel_Role1->FFigureKind = figureKind;
    qel_Role1->FBodyFigure = bodyFigure;
  }
}

void HandleOrgDisbanded(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint16_t org = body.ReadWord();
  const std::string orgName = body.ReadRest();
  if (qel_Orgs) qel_Orgs->RemoveOrg(static_cast<int16_t>(org));
  if (qel_Players) qel_Players->ClearOrg(org);
  // A leader who is not online is left out of the line: the organisation
  // is gone all the same.
  PostNotice(OnlineName(id) + SmallGbk("解散") + SmallGbk("了") + orgName + SmallGbk("组织"));
}

void HandleManItemEffect(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t item = body.ReadWord();
  body.Skip(3);
  const int32_t id = body.ReadInt32();
  if (Tqel_Man* man = SmallManInView(id)) man->SetEffectByItem(item);
}

void HandleGuestChatMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t sender = body.ReadInt32();
  const std::string text = body.ReadRest();
  if (sender < 0) return;
  const std::string line = sender == 0 ? SmallGbk("<客>系统: ") + text
                                       : SmallGbk("<客>") + std::to_string(sender) + ": " + text;
  if (qel_NoticeLogService) qel_NoticeLogService->AddChatLine(line, kGuestChatKind, 1, sender);
}

void RegisterSmallFamilies(TClientRegistry& registry) {
  registry.AddSubRoute(kPrisonFamily, kRescueResult, &HandleRescueResult, "HandleRescueResult");
  registry.AddSubRoute(kPrisonFamily, kRescued, &HandleRescued, "HandleRescued");
  registry.AddSubRoute(kPrisonFamily, kPrisonerFigure, &HandlePrisonerFigure, "HandlePrisonerFigure");
  registry.AddRoute(kOrgDisbanded, &HandleOrgDisbanded, "HandleOrgDisbanded");
  registry.AddRoute(kManItemEffect, &HandleManItemEffect, "HandleManItemEffect");
  registry.AddRoute(kGuestChat, &HandleGuestChatMessage, "HandleGuestChatMessage");
}

void HideSocialPopUps() {
  if (!qel_MenuHandler) return;
  for (Tqel_Form* w : {static_cast<Tqel_Form*>(qel_GiveFlowerForm), static_cast<Tqel_Form*>(zuvy_PureListForm),
                       static_cast<Tqel_Form*>(qel_FaceOffForm1), static_cast<Tqel_Form*>(Zuvy_MercenaryForm1),
                       static_cast<Tqel_Form*>(qel_AirLightForm)})
    if (w && w->Visible) qel_MenuHandler->QueueHide(w);
}

void CloseWindowsForBattle(Tqel_StageCtrl&) {
  HideSocialPopUps();
  if (Morv_DrillWugon1) Morv_DrillWugon1->CloseForm();
  // The auction house is left with the notice that nothing offered is lost.
  CloseAuctionForBattle(true);
  if (qel_MorvTextInputForm) qel_MorvTextInputForm->CloseDialog();
  // On the cross-server link the camp selection and the lobby close too.
  if (qel_Commute && qel_Commute->FCrossServer) {
    if (qel_WCGSelParty) qel_WCGSelParty->CloseWindow();
    if (qel_WCGForm) qel_WCGForm->CloseWindow();
  }
}
