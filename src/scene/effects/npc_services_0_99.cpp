// NPC services 0 to 99: banks, escorts, rankings, marriage, mercenaries and
// Q-pets, the headquarters, ships, horses and the competitions.
#include <algorithm>
#include <string>

#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/effects/effect_host.h"
#include "scene/effects/npc_service_world.h"
#include "scene/effects/npc_services.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/housing_service.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

namespace npcsvc {

namespace {

// The record-fee table of the martial-arts notes (service 57).
constexpr int32_t kRecordFees[12] = {50000, 40000, 30000, 25000, 20000, 15000,
                                     10000, 9000,  8000,  7000,  6000,  5000};

// The active pet is with the player (neither an empty place nor boarded).
bool PetFollows() {
  if (!qel_Role1 || qel_Role1->FPetIndex < 1 || qel_Role1->FPetIndex > 5) return false;
  const PetRecord& pet = qel_Role1->FPets[qel_Role1->FPetIndex];
  return pet.Kind != 0 && pet.State >= 2;
}

bool PetOut() {
  const Tqel_Man* own = OwnMan();
  const bool walking = own && own->FPet && (own->FPet->FOut || own->FPet->FTraining);
  return walking || Val(V::PetOut) != 0;
}

bool HorseFollows() {
  const Tqel_Man* own = OwnMan();
  return (own && own->FHorse) || Val(V::HorseFollows) != 0;
}

// Married: a spouse name from the wedding messages or a spouse id from the
// role's attributes.
bool Married() {
  return (qel_Role1 && !qel_Role1->FSpouseName.Text().empty()) || Val(V::Married) != 0;
}

// "Exactly one" of an item, as the sect rules of a wedding count it.
bool HoldsOne(uint16_t code) {
  return Carried(code) == 1;
}

// The sect rule of the wedding services: the lay disciples of two sects
// carry their sect's token.
bool LayDiscipleRefused() {
  const uint16_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  if ((sect == 10 && !HoldsOne(50060)) || (sect == 19 && !HoldsOne(50521))) {
    PostNoticeUtf8("俗家弟子才能结婚");
    return true;
  }
  return false;
}

bool SectWarnsOfDefection() {
  const uint16_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  return sect == 23 && !HoldsOne(50606);
}

void AskMarriageWarning(int32_t tag) {
  const TNpcServiceWorld& w = NpcServiceWorld();
  if (!w.Ask) {
    OpenWindow("Tqel_OKCancelForm", {tag});
    return;
  }
  w.Ask(plat::Utf8ToGbk("贵门派结婚会触发叛派，确定要结婚吗？"), tag, [](bool ok, int32_t t) {
    if (qel_Role1) qel_Role1->OnMarriageWarningAnswer(ok, t);
  });
}

void AskForPanel(const char* question, TServicePick handler) {
  const TNpcServiceWorld& w = NpcServiceWorld();
  if (!w.Ask) {
    OpenWindow("Tqel_OKCancelForm", {static_cast<int32_t>(handler)});
    return;
  }
  w.Ask(plat::Utf8ToGbk(question), 0, [handler](bool ok, int32_t tag) {
    const TNpcServiceWorld& world = NpcServiceWorld();
    if (world.PanelAnswer) world.PanelAnswer(handler, ok, tag);
  });
}

void Rankings(int32_t list) {
  if (Val(V::RankingsOpen) != 0) return;
  OpenWindow("TMorv_billboard", {list});
}

// The shared refusals of the pet services: no pet, pet out (its own
// text), then the money a service costs.
bool PetRefused(const char* outText, int64_t leastMoney) {
  if (!PetFollows()) {
    PostNoticeUtf8("目前无Q宝跟随,无法使用此指令");
    return true;
  }
  if (PetOut()) {
    PostNoticeUtf8(outText);
    return true;
  }
  if (Money() < leastMoney) {
    PostNoticeUtf8("银两不足,无法使用此功能");
    return true;
  }
  return false;
}

bool PetShopRefused() {
  if (qel_Role1 && qel_Role1->AreAllPetSlotsUsed()) {
    PostNoticeUtf8("你目前拥有的Q宝已达最大数量,无法再雇用!");
    return true;
  }
  if (PetFollows()) {
    PostNoticeUtf8("身上已有一只Q宝,无法再购买,请先寄养");
    return true;
  }
  return false;
}

// The job-skill refusals of services 79 and 80 up to the growth test.
bool PetJobRefused() {
  if (!qel_Role1 || qel_Role1->GetPetKind() == 0) {
    PostNoticeUtf8("目前无Q宝跟随,无法使用此指令");
    return true;
  }
  if (PetOut()) {
    PostNoticeUtf8("Q宝外出或修行去,无法使用此指令");
    return true;
  }
  if (!PetFollows()) {
    PostNoticeUtf8("目前无Q宝跟随,无法使用此指令");
    return true;
  }
  return false;
}

void SayPetGrowthShort() {
  PostNoticeUtf8("Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行");
}

bool SimplifiedScript() {
  return IsSimplifiedChinese(false);
}

// The party rules of the competition entries.
bool PartyEntryRefused(const char* noParty) {
  if (!InParty()) {
    PostNoticeUtf8(noParty);
    return true;
  }
  if (!IsLeader()) {
    PostNoticeUtf8("你不是队长");
    return true;
  }
  return false;
}

bool ShipMenuRefused() {
  if (Val(V::InCasino) != 0) {
    PostNoticeUtf8("请先离开娱乐场");
    return true;
  }
  return InParty() || Val(V::ShipMenuOpen) != 0;
}

void ShipMenu(int32_t kind, int32_t dock) {
  OpenWindow("TMorv_MainSelForm", {kind, dock});
}

// Service 41: the goods of a finished trade leave the bags locally.
void DropTradeGoods() {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  for (int bag = 1; bag <= 5; ++bag) {
    for (int i = role.FBagLength[bag] - 1; i >= 0; --i) {
      const uint16_t code = role.Bag(bag)[i].ItemCode;
      const bool goods = bag == 5
                             ? (code >= 50805 && code <= 50999) || (code >= 53001 && code <= 53047)
                             : code >= 40544 && code <= 40718;
      if (goods) role.DeleteBagEntry(bag, i);
    }
  }
}

void LeaveHouse() {
  if (InParty()) return;
  const TNpcServiceWorld& w = NpcServiceWorld();
  uint16_t map = 0;
  int32_t x = 0, y = 0;
  uint8_t dir = 0;
  // The exit of a house map is the housing controller's unless another
  // exit hook was installed.
  const bool found = w.HouseExit ? w.HouseExit(CurrentMap(), map, x, y, dir)
                                 : qel_HousingService &&
                                       qel_HousingService->HouseExit(CurrentMap(), map, x, y, dir);
  if (!found) {
    WriteLogLine("npc service 58: no house exit for map " + std::to_string(CurrentMap()));
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendBusyState(2);
  if (qel_SceneCtrl) qel_SceneCtrl->SendServiceSceneChange(map, x, dir, y);
}

void RecordArts() {
  if (!HoldsOne(40787)) {
    PostNoticeUtf8("身上无武功手札");
    return;
  }
  const int64_t v = std::max<int64_t>(0, Val(V::RecordFee));
  // A fee value past the table's end takes its last (cheapest) entry.
  const int64_t i = std::min<int64_t>(v == 0 ? 0 : v / 10 + 1, 11);
  const int32_t fee = kRecordFees[i];
  if (fee > Money()) {
    PostNotice(plat::Utf8ToGbk("钱不够，纪录费用：") + std::to_string(fee));
    return;
  }
  const TNpcServiceWorld& w = NpcServiceWorld();
  const std::string question =
      plat::Utf8ToGbk("记录武功要花银两") + std::to_string(fee) + plat::Utf8ToGbk("，要记录吗？");
  if (!w.Ask) {
    OpenWindow("Tqel_OKCancelForm", {0}, {question});
    return;
  }
  // The command panel answers: it sends the record request on OK.
  w.Ask(question, 0, [](bool ok, int32_t tag) {
    const TNpcServiceWorld& world = NpcServiceWorld();
    if (world.PanelAnswer) world.PanelAnswer(TServicePick::RecordArts, ok, tag);
  });
}

void PickTarget(std::function<void()> onPick) {
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(6);
  qel_Cursor->BeginPickTarget(std::move(onPick));
}

void HeadquartersTalk(const TServiceCall& call) {
  if (Val(V::HqTalkOpen) != 0) return;
  // The command panel keeps the keeper's kind: the siege answers of the
  // talk open their next talk with it. No message the client knows sets
  // the battle controller's siege mode, so its answer stays 0.
  const int32_t kind = call.Object ? call.Object->FId : 0;
  EffectHost().Open("CommandPanel NpcKind", {kind});
  switch (Val(V::SiegeMode)) {
    case 1:
      OpenWindow("TMorv_NpcTalk", {3, kind});
      break;
    case 0:
      if (Carried(53071) >= 1)
        OpenWindow("EnterPracticeBattle", {kind});
      else
        OpenWindow("TMorv_NpcTalk", {4, kind});
      break;
    default:
      break;
  }
}

}  // namespace

TEnd RunService0To99(const TServiceCall& call) {
  Tqel_MsgSender* send = qel_MsgSender;
  const std::string none;
  switch (call.Service) {
    case 0:
      if (send) send->SendEventAccept();
      if (Pelk_Event) Pelk_Event->FWaitVerdict = true;
      return TEnd::WaitsServer;
    case 1:
      if (send) send->SendCode86Sub1();
      break;
    case 3:
      // The post-office controller is made before it asks for the offers.
      OpenWindow("TLorn_PostOfficeHandle", {3});
      break;
    case 4:
      if (TakeActionSlot()) OpenWindow("TLorn_BodyGaurdHandle", {1});
      break;
    case 5:
      if (TakeActionSlot()) OpenWindow("TLorn_BodyGaurdHandle", {2});
      break;
    case 6:
      OpenWindow("TLorn_BodyGaurdHandle", {3});
      break;
    case 7:
      OpenWindow("TLorn_BankHandle.Deposit", {}, {plat::Utf8ToGbk("请输入存款金额")});
      break;
    case 8:
      if (send) send->SendOpenBank();
      OpenWindow("TLorn_BankHandle.View", {0});
      break;
    case 9:
      if (TakeActionSlot()) OpenWindow("TLorn_BankItemForm");
      break;
    case 10:
      if (!TakeActionSlot()) break;
      if (send) send->SendOpenBank();
      OpenWindow("TLorn_BankHandle.View", {1});
      break;
    case 11:
      OpenWindow("TLorn_BodyGaurdHandle", {4});
      break;
    case 12:
      OpenWindow("TLorn_PostOfficeHandle", {12});
      break;
    case 13:
      if (send) send->SendBillboardQuery(9);
      break;
    case 14:
      Rankings(1);
      break;
    case 15:
      OpenWindow("TLorn_PrizeHunterHandle", {1}, {plat::Utf8ToGbk("请输入悬赏对象姓名")});
      break;
    case 16:
      if (qel_Role1 && qel_Role1->FPKValue != 0) {
        PostNoticeUtf8("您的PK值需为零");
      } else if (Carried(40147) > 0) {
        PostNoticeUtf8("您身上已经有赏金猎人执照了");
      } else {
        OpenWindow("TLorn_PrizeHunterHandle", {2});
      }
      break;
    case 17:
      OpenWindow("TLorn_DelSKillForm");
      break;
    case 18:
      Rankings(2);
      break;
    case 19:
      Rankings(3);
      break;
    case 20:
      if (Married()) {
        PostNoticeUtf8("你已婚");
      } else if (!LayDiscipleRefused()) {
        if (SectWarnsOfDefection())
          AskMarriageWarning(1);
        else if (qel_Role1)
          qel_Role1->OnMarriageWarningAnswer(true, 1);
      }
      break;
    case 21:
      // Divorce needs both the spouse's name and the married flag.
      if (!qel_Role1 || qel_Role1->FSpouseName.Text().empty() || Val(V::Married) == 0)
        PostNoticeUtf8("你不是已婚者");
      else
        AskForPanel("你确定要离婚吗？", TServicePick::Divorce);
      break;
    case 23:
      if (!qel_Role1 || qel_Role1->GetMercenaryKind() == 0)
        PostNoticeUtf8("目前无佣兵跟随,无法使用此指令");
      else if (send)
        send->SendCode151Sub2();
      break;
    case 24:
      OpenWindow("Tzuvy_MercenaryForm", {2});
      if (send) send->SendCode151Sub3();
      break;
    case 25:
      if (Carried(40322) == 0)
        PostNoticeUtf8("您的身上没有字花");
      else if (send)
        send->SendCode133();
      break;
    case 26:
      if (!qel_Role1) break;
      if (qel_Role1->FCombatExp < 100000)
        PostNoticeUtf8("实战经验不足100000,无法运送贵重镖");
      else if (qel_Role1->FFame < 100)
        PostNoticeUtf8("名声不足100,无法运送贵重镖");
      else if (qel_Role1->FJianghuExp < 100)
        PostNoticeUtf8("江湖历练不足100,无法运送贵重镖");
      else
        // The handler says when no valuable escort is available.
        OpenWindow("TLorn_BodyGaurdHandle", {3, 1});
      break;
    case 27:
      OpenWindow("TLorn_LotteryHandle");
      break;
    case 28:
      if (LayDiscipleRefused()) break;
      if (Money() <= 1999)
        PostNoticeUtf8("钱不够");
      else if (Married())
        PostNoticeUtf8("已婚者不能预约婚礼");
      else if (SectWarnsOfDefection())
        AskMarriageWarning(0);
      else if (send)
        send->SendCode138(1, none);
      break;
    case 29:
      if (send) send->SendCode138(9, none);
      break;
    case 32:
    case 34: {
      // The window maps the object's prison kind to its prison map and
      // asks for the rescue list of that map.
      const int32_t prisonKind = call.Object ? call.Object->FByte3 : -1;
      OpenWindow("Tzuvy_PureListForm", {call.Service == 32 ? 0 : 2, prisonKind},
                 {plat::Utf8ToGbk("狱中玩家名单")});
      break;
    }
    case 35:
      if (qel_Role1)
        OpenWindow("Tzuvy_FaceOffForm", {qel_Role1->FFigureKind, qel_Role1->FBodyFigure});
      break;
    case 36:
      PickTarget([] {
        const TNpcServiceWorld& w = NpcServiceWorld();
        if (w.PanelTargetPick) w.PanelTargetPick();
      });
      break;
    case 37:
      return WaitForWindow("TPelk_ZoneStoreResForm", call);
    case 38:
      if (!PetShopRefused()) OpenWindow("Tzuvy_PetStoreForm");
      break;
    case 39:
      if (send) send->SendCode138(13, none);
      break;
    case 40:
      OpenWindow("TLorn_BankHandle.Transfer", {}, {plat::Utf8ToGbk("请输入对方姓名")});
      break;
    case 41:
      DropTradeGoods();
      break;
    case 42:
      if (qel_Role1 && (qel_Role1->GetPetMoney() > 0 || qel_Role1->PetStoreHasItems()))
        PostNoticeUtf8("目前Q宝还有金钱或物品,无法寄养");
      else if (!PetRefused("目前Q宝外出,无法寄放Q宝", 1000) && send)
        send->SendPetDeposit();
      break;
    case 43: {
      bool kept = false;
      if (qel_Role1)
        for (int p = 1; p <= 5; ++p) kept = kept || qel_Role1->FPets[p].State == 1;
      if (!kept)
        PostNoticeUtf8("目前无Q宝可供领取");
      else if (PetFollows())
        PostNoticeUtf8("身上已有一只Q宝,无法再领取,请先寄养");
      else if (send)
        send->SendPetClaim();
      break;
    }
    case 44:
      if (!PetShopRefused() && send) send->SendPetStoreRequest(2, 0);
      break;
    case 45:
      if (!PetRefused("目前Q宝外出,无法治疗", 500) && send) send->SendPetHeal();
      break;
    case 46:
      if (!PetRefused("目前Q宝外出,无法休息", 100) && send) send->SendPetRest();
      break;
    case 47:
      HeadquartersTalk(call);
      break;
    case 48:
      if (send) send->SendCode148(8, 0, 0, none);
      break;
    case 49:
      if (send) send->SendCompetitionRequest(1, std::string(1, '\x01'));
      break;
    case 50:
      if (send) send->SendCompetitionRequest(2, std::string(1, '\x01'));
      break;
    case 51:
      OpenWindow("Tdosk_Pop_5", {3, 1});
      break;
    case 52:
      OpenWindow("Tdosk_Pop_5", {3, 0});
      break;
    case 53:
      OpenWindow("Tdosk_Pop_5", {3, 2});
      break;
    case 57:
      RecordArts();
      break;
    case 58:
      LeaveHouse();
      break;
    case 59:
    case 60:
      if (Val(V::ShipState) != 7 && send)
        send->SendShipRequest(50, std::string(1, static_cast<char>(call.Service - 58)));
      break;
    case 61:
      if (Val(V::ShipSearching) != 0 || Val(V::ShipState) == 7) break;
      // The boat manager's rain, 1000 pixels round the ship.
      OpenWindow("TBoatManager.Search", {1000});
      if (send) send->SendShipRequest(50, std::string(1, '\x03'));
      break;
    case 62:
      if (CurrentMap() == 9857 && Val(V::SeaZoneFlag) != 0) break;
      // The sailing panel's steer request is asked once until the boat
      // steers or sets out.
      if (Val(V::SailFlag) == 0 && OpenWindow("TMorv_CtrlBoat.Steer") && send)
        send->SendShipRequest(19, none);
      break;
    case 63:
      if (!ShipMenuRefused()) ShipMenu(1, 2);
      break;
    case 64:
      if (!ShipMenuRefused()) ShipMenu(2, CurrentMap() == 66 ? 5 : 3);
      break;
    case 67:
      if (HorseFollows())
        PostNoticeUtf8("已有马匹跟随");
      else if (send)
        send->SendCode159Sub3();
      break;
    case 68:
      if (!HorseFollows()) {
        PostNoticeUtf8("无马匹跟随");
        break;
      }
      if (send) {
        const Tqel_Man* own = OwnMan();
        if ((own && own->FRiding) || Val(V::Riding) != 0) send->SendHorseRide(2);
        send->SendCode159Sub4();
      }
      break;
    case 69:
      if (!InParty() && Val(V::ShipMenuOpen) == 0) ShipMenu(2, 4);
      break;
    case 78: {
      const TNpcServiceWorld& w = NpcServiceWorld();
      if (!w.AskText) {
        OpenWindow("Tqel_TextInputForm", {78});
        break;
      }
      w.AskText(plat::Utf8ToGbk("请输入船名"), [](bool ok, const std::string& name) {
        if (ok && qel_MsgSender) qel_MsgSender->SendCode152(12, name);
      });
      break;
    }
    case 79:
      if (PetJobRefused()) break;
      if (qel_Role1->GetPetKind() == 52009)
        PostNoticeUtf8("猫头鹰和蝙蝠不能开发职业技能");
      else if (qel_Role1->GetPetSkillValue(1) > 0)
        PostNoticeUtf8("你的Q宝已开发过职业技能");
      else if (qel_Role1->GetPetGrowth() < 30000 || Money() < 30000 ||
               qel_Role1->GetPetMoodValue() < 50 || qel_Role1->GetPetFatigue() > 199)
        SayPetGrowthShort();
      else if (send)
        send->SendPetTrainSkill(std::string());
      break;
    case 80:
      if (PetJobRefused()) break;
      if (qel_Role1->GetPetGrowth() > 4999 && Money() > 2999 && qel_Role1->GetPetMoodValue() > 49 &&
          qel_Role1->GetPetFatigue() < 200)
        OpenWindow("Tquov_SelSkillForm");
      else
        SayPetGrowthShort();
      break;
    case 81:
      if (send) send->SendCode151Sub33();
      break;
    case 83:
      if (Money() <= 2999999)
        PostNoticeUtf8("身上钱不够");
      else
        AskForPanel("你确定要离婚吗？", TServicePick::PaidDivorce);
      break;
    case 84:
      if (!HasOrganisation())
        PostNoticeUtf8("你不是组织成员");
      else if (send)
        send->SendCode152(94, none);
      break;
    case 85:
      if (send) send->SendCode152(92, none);
      break;
    case 86:
    case 87:
      if (SimplifiedScript()) break;
      if (!PartyEntryRefused(call.Service == 86 ? "你尚未组队无法报名"
                                                : "你尚未组队无法取消报名") &&
          send)
        send->SendCompetitionRequest(static_cast<uint8_t>(call.Service - 75), none);
      break;
    case 88:
      if (SimplifiedScript()) break;
      if (Tqel_Man* own = OwnMan()) own->StopWalking();
      OpenWindow("Tdosk_NpcRaceForm");
      break;
    case 89:
      break;
    case 90:
      if (SimplifiedScript()) break;
      if (!PartyEntryRefused("你尚未组队无法报名") && send) send->SendCompetitionRequest(16, none);
      break;
    case 99:
      return WaitForWindow("TLottoTicketForm", call);
    default:
      break;
  }
  return TEnd::Done;
}

}  // namespace npcsvc
