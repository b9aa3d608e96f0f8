// The panel's answers to what an NPC service, an item or the server asked:
// the divorces and the explosive boat an NPC offers, the marriage-family
// pick of the matchmaker, the summon item's gift pick, the pairing with
// the spouse, and the requirement test of a self-created art set.
#include <array>
#include <cstdint>
#include <string>

#include "gui/cursor/qel_cursor.h"
#include "gui/widgets/qel_grbasic.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "scene/effects/npc_service_world.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_support.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kSummonItemA = 23045;
constexpr uint16_t kSummonItemB = 23046;
// The summon's partner must stand closer than this (squared pixels).
constexpr int64_t kSummonReachSquared = 12099;
// The spouse must stand inside the pairing circle: closer than the
// squared reach, at most 85 pixels aside and less than 41 above or below.
constexpr int64_t kPairReachSquared = 12101;
constexpr int32_t kPairReachX = 85;
constexpr int32_t kPairReachY = 41;
constexpr uint8_t kFemaleFigureBit = 0x80;
// The lovers' trial: only on its own map does the answer run its event.
constexpr int32_t kSacrificeMap = 4345;
constexpr int32_t kSacrificeEvent = 17;

bool IsSummonItem(uint16_t code) {
  return code == kSummonItemA || code == kSummonItemB;
}

int64_t SquaredDistance(const Tqel_Man& a, const Tqel_Man& b) {
  const int64_t dx = a.GetX() - b.GetX();
  const int64_t dy = a.GetY() - b.GetY();
  return dx * dx + dy * dy;
}

// Aboard a ship the two ships stand for the two characters.
TPoint PairPosition(const Tqel_Man& man, bool atSea) {
  return atSea ? TPoint{man.FBoatX, man.FBoatY} : TPoint{man.GetX(), man.GetY()};
}

// The service world's answers go to the panel of the game stage.
void AnswerServiceQuestion(TServicePick pick, bool ok, int32_t tag) {
  if (!qel_CommandForm) return;
  switch (pick) {
    case TServicePick::Divorce:
      return qel_CommandForm->DivorceConfirmed(ok, tag);
    case TServicePick::PaidDivorce:
      return qel_CommandForm->DivorceConfirmedAlone(ok, tag);
    case TServicePick::FireShip:
      return qel_CommandForm->BuyExplosiveBoatConfirmed(ok, tag);
    case TServicePick::RecordArts:
      return qel_CommandForm->RecordArtsConfirmed(ok, tag);
    case TServicePick::Target:
      return;
  }
}

void PickServiceTarget() {
  if (qel_CommandForm) qel_CommandForm->PickPlayerCode138Sub14();
}

}  // namespace

void InstallPanelServiceAnswers() {
  TNpcServiceWorld& w = NpcServiceWorld();
  w.PanelAnswer = &AnswerServiceQuestion;
  w.PanelTargetPick = &PickServiceTarget;
}

void RemovePanelServiceAnswers() {
  TNpcServiceWorld& w = NpcServiceWorld();
  w.PanelAnswer = nullptr;
  w.PanelTargetPick = nullptr;
}

// ------------------------------------------------ the NPC services' answers

void Tqel_CommandForm::DivorceConfirmed(bool ok, int32_t) {
  if (!ok || !qel_Role1) return;
  // The spouse is looked up among the players online by the name the role
  // keeps: the divorce goes to him by his id now.
  const Tqel_Player* spouse = OnlinePlayerNamed(qel_Role1->FSpouseName.Text());
  if (!spouse || qel_Role1->FSpouseName.Text().empty()) return TellPlayerUtf8("此人目前不在线上");
  if (qel_MsgSender) qel_MsgSender->SendCode138Sub11(static_cast<uint32_t>(spouse->FRoleId));
}

void Tqel_CommandForm::DivorceConfirmedAlone(bool ok, int32_t) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode138WithSub(std::string());
}

void Tqel_CommandForm::BuyExplosiveBoatConfirmed(bool ok, int32_t) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode158Sub72();
}

void Tqel_CommandForm::PickPlayerCode138Sub14() {
  const Tqel_Man* man = HoveredMan();
  if (!man || man->IsOwnMan || man->FRoleID == cmd::OwnRoleId()) return;
  if (!OnlinePlayerOf(man->FRoleID)) return;
  if (qel_MsgSender) qel_MsgSender->SendCode138Sub14(static_cast<uint32_t>(man->FRoleID));
}

// ------------------------------------------------------------- item picks

void Tqel_CommandForm::DollCartConfirmed(bool ok) {
  if (!ok || !qel_MsgSender) return;
  // The doll item in use: its code, its second value and its bag slot.
  qel_MsgSender->SendCode158Sub82(FPending.Code, FPending.Value, static_cast<uint8_t>(FPending.BagIndex));
}

void Tqel_CommandForm::PickSummonAskTarget() {
  const Tqel_Man* man = HoveredMan();
  const Tqel_Man* own = OwnMan();
  if (man && own && man != own && !man->IsOwnMan && man->FRoleID != cmd::OwnRoleId()) {
    if (SquaredDistance(*man, *own) > kSummonReachSquared) {
      TellPlayerUtf8("距离太远");
      return EndAskPick();
    }
    const uint16_t held = qel_Cursor ? qel_Cursor->ActionItem : 0;
    const uint16_t worn = qel_Role1 ? qel_Role1->FWorn[8].ItemCode : 0;
    if (!IsSummonItem(worn) && IsSummonItem(held) && qel_Commute) {
      std::string body{static_cast<char>(155), static_cast<char>(51)};
      lebytes::PutU32(body, static_cast<uint32_t>(man->FRoleID));
      lebytes::PutU16(body, held);
      qel_Commute->Send(body);
      TellPlayerUtf8("询问讯息已送出，请耐心等候");
    }
  }
  EndAskPick();
}

void Tqel_CommandForm::EndAskPick() {
  cmd::ResetCursor();
}

// --------------------------------------------------- pairing with the spouse

void Tqel_CommandForm::PickAffectionPartner() {
  const Tqel_Man* man = HoveredMan();
  const Tqel_Man* own = OwnMan();
  if (!man || !own || !qel_Role1) return EndAffectionPick();
  if (man->FRoleID != qel_Role1->FSpouseId) {
    TellPlayerUtf8("对方必须是自己的配偶");
    return EndAffectionPick();
  }
  if (man == own || man->IsOwnMan) return EndAffectionPick();
  const bool ownFemale = (own->GetBodyFigure() & kFemaleFigureBit) != 0;
  const bool otherFemale = (man->GetBodyFigure() & kFemaleFigureBit) != 0;
  if (ownFemale == otherFemale) {
    TellPlayerUtf8("请选择适当人选");
    return EndAffectionPick();
  }
  const bool atSea = own->FOnBoat != 0;
  const TPoint ownAt = PairPosition(*own, atSea), manAt = PairPosition(*man, atSea);
  const int32_t dx = manAt.X - ownAt.X;
  const int32_t dy = manAt.Y - ownAt.Y;
  if (int64_t{dx} * dx + int64_t{dy} * dy >= kPairReachSquared) {
    TellPlayerUtf8("距离太远");
    return EndAffectionPick();
  }
  if (dx > kPairReachX || dx < -kPairReachX || dy >= kPairReachY || dy <= -kPairReachY) {
    TellPlayerUtf8("对方要站在圈圈内");
    return EndAffectionPick();
  }
  std::string id;
  lebytes::PutU32(id, static_cast<uint32_t>(qel_Role1->FSpouseId));
  if (qel_MsgSender) qel_MsgSender->SendCode163(9, id);
  TellPlayerUtf8("爱的讯息已送出，请耐心等候");
}

void Tqel_CommandForm::EndAffectionPick() {
  CancelPairAction();
}

// -------------------------------------------------------- self-created arts

int32_t Tqel_CommandForm::CheckCustomArtSet(int32_t set) {
  struct TArtSetNeeds {
    uint32_t CombatExp;
    uint16_t BasicInnerForce;
    uint32_t Fame;
    uint32_t JianghuExp;
    uint8_t Comprehension;
    uint16_t LearnPoints;
  };
  static constexpr std::array<TArtSetNeeds, 3> kSets{{
      {5000000, 60, 2000, 2000, 45, 65200},
      {10000000, 80, 5000, 5000, 50, 65200},
      {20000000, 100, 10000, 10000, 55, 65200},
  }};
  if (set < 1 || set > 3 || !qel_Role1) return 0;
  const TArtSetNeeds& n = kSets[static_cast<size_t>(set - 1)];
  const Tqel_Role& r = *qel_Role1;
  // The basic inner force is the sixth of the special skills.
  if (r.FCombatExp < n.CombatExp) return 1;
  if (r.FSpecialSkills[5].Level < n.BasicInnerForce) return 2;
  if (r.FFame < n.Fame) return 3;
  if (r.FJianghuExp < n.JianghuExp) return 4;
  if (r.FComprehension < n.Comprehension) return 5;
  if (r.FLearnPoints < n.LearnPoints) return 6;
  return 0;
}

// ------------------------------------------------- questions of the server

void Tqel_CommandForm::SacrificeConfirmed(bool ok, int32_t) {
  if (!ok || cmd::SceneMap() != kSacrificeMap || !qel_SceneCtrl) return;
  qel_SceneCtrl->RunEventForFirstNpc(kSacrificeEvent);
}

void Tqel_CommandForm::ApprenticeWaitEnded(bool, int32_t) {
  if (qel_MsgSender) qel_MsgSender->SendFactionRequest(33, std::string());
  if (qel_MorvOKCancelForm && qel_MorvOKCancelForm->Visible && qel_MenuHandler)
    qel_MenuHandler->QueueHide(qel_MorvOKCancelForm);
}
