// The rest of the command panel's action page (teams, sect skills, the
// Q-pet and the mercenary, the lobby, the mail block list, spouses,
// servants, porters, book boys, inlay and house affairs), the martial-art
// page and the emotes. Each command tests its refusals in the order the
// game gives them; the first that applies gives its line (or ends the
// command in silence) before anything is sent or opened.
#include <array>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "windows/command_support.h"
#include "windows/item_form.h"
#include "windows/morv_form.h"
#include "windows/option_forms.h"
#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr int kCursorPick = 6;
constexpr int kCursorEmote = 7;
constexpr int kCursorAlms = 45;
constexpr int kCursorTalisman40 = 40;
constexpr int kCursorTalisman41 = 41;
constexpr const char* kAlmsCursorFile = "cursor\\cur48_01.ani";
constexpr const char* kTalismanCursorFile = "cursor\\cur31_02.ani";
constexpr uint32_t kInnerTrainingGapMs = 5000;
constexpr uint32_t kBookBoyLeastMoney = 1000;
constexpr int32_t kAffectionEdge = 150;

bool Staff() {
  return IsStaffRoleId(cmd::OwnRoleId());
}

// The own player record's sect number.
int32_t OwnSect() {
  const Tqel_Man* own = OwnMan();
  const Tqel_Player* p = own ? own->Player() : nullptr;
  return p ? p->FFactionId : 0;
}

bool InTeam() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup;
}

bool LeadsTeam() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup && own->FIsLeader;
}

bool Riding() {
  const Tqel_Man* own = OwnMan();
  return own && own->FHorse;
}

bool OnCart() {
  return qel_Role1 && qel_Role1->FGetOnCartID != 0;
}

bool Aboard() {
  return qel_Role1 && qel_Role1->FBoatId != 0;
}

bool InBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

// Below a fifth of their maxima jing and shen refuse the sect skills.
bool JingOrShenShort() {
  if (!qel_Role1) return true;
  if (qel_Role1->FJing < qel_Role1->FJingMax / 5) {
    cmd::Say("精不足");
    return true;
  }
  if (qel_Role1->FShen < qel_Role1->FShenMax / 5) {
    cmd::Say("神不足");
    return true;
  }
  return false;
}

void ArmAlmsPick(void (Tqel_CommandForm::*pick)()) {
  if (qel_Cursor) qel_Cursor->LoadSlot(kCursorAlms, kAlmsCursorFile);
  cmd::ArmPick(kCursorAlms, pick);
}

// The list-choice dialog of a two-line service menu.
void ShowServiceMenu(const char* title, std::initializer_list<const char*> lines,
                     std::function<void(int32_t)> onClick) {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(300, 200, 194, 133);
  f.FPicName = "add009";
  f.FTitle = plat::Utf8ToGbk(title);
  f.FTitleColor = 31;
  f.FLineColor = 2113;
  f.FLineIndent = 25;
  f.OnLineClick = std::move(onClick);
  for (const char* line : lines) f.AddLine(plat::Utf8ToGbk(line));
  f.ShowForm(1);
  f.SetTextTop(56);
  f.SetPageLines(30);
}

// Only with a map position more than 149 px from every edge may spouses
// show their affection.
bool FarFromMapEdges(int32_t x, int32_t y) {
  if (!qel_MapCtrl) return false;
  const int32_t w = qel_MapCtrl->FMapWidth, h = qel_MapCtrl->FMapHeight;
  return x >= kAffectionEdge && y >= kAffectionEdge && x <= w - kAffectionEdge &&
         y <= h - kAffectionEdge;
}

bool PorterFreeMap(int32_t map) {
  return cmd::OneOf(map, {2885, 9134, 9140, 9141, 10200, 10201}) || cmd::In(map, 9116, 9124) ||
         cmd::In(map, 9801, 9825) || cmd::In(map, 10100, 10109) || cmd::In(map, 10300, 10311) ||
         cmd::In(map, 10400, 10404);
}

// The one control that ends what the player is busy with before the game
// lobby opens.
void EndCurrentActivity() {
  if (!qel_Cursor) return;
  // SEAM: the martial-arts training window, the alchemy furnace and the
  // advanced-skill work state join this order when their windows come.
  const int kind = qel_Cursor->Kind;
  if (kind == 22 || kind == 47 || qel_Cursor->ActionMode) {
    qel_Cursor->StopCode = kind == 22 ? 2 : 3;
    qel_Cursor->Reset();
  }
}

}  // namespace

void Tqel_CommandForm::RunActionCommand(int32_t c) {
  const int32_t map = cmd::SceneMap();
  switch (c) {
    case 2008:
      if (Riding()) return cmd::Say("骑马不可组队");
      if (IsNoFightMap(map)) return cmd::Say("此场景不能使用此指令");
      if (IsHomeMap(map) && qel_Groups && qel_Groups->FOwnGroup)
        return cmd::Say("玩家的家无法组队");
      if (cmd::Refused(0) || IsProtectedRoleId(cmd::OwnRoleId())) return;
      if (InTeam()) return cmd::Say("无法组队");
      cmd::AskPanelText("请输入队伍名称", &Tqel_CommandForm::TeamNameEntered);
      return;
    case 2009:
      if (Staff()) return;
      if (Riding()) return cmd::Say("骑马不可组队");
      if (IsNoFightMap(map)) return cmd::Say("此场景不能使用此指令");
      if (!LeadsTeam()) return cmd::Say("你不是队长");
      if (cmd::Refused(0)) return;
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickRecruitTarget);
      return;
    case 2010:
      if (Staff()) return;
      if (Riding()) return cmd::Say("骑马不可组队");
      if (!LeadsTeam()) return cmd::Say("你不是队长");
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickExpelTarget);
      return;
    case 2011: {
      if (Staff() || !qel_MsgSender) return;
      const TCommandWindows& w = CommandWindows();
      if (w.TeamDiceRunning && w.TeamDiceRunning()) return;
      if (!InTeam()) return;
      if (LeadsTeam())
        qel_MsgSender->SendCode39();
      else
        qel_MsgSender->SendLeaveTeam();
      return;
    }
    case 2012: {
      if (Staff() || !qel_MsgSender) return;
      const TCommandWindows& w = CommandWindows();
      if (w.TeamDiceRunning && w.TeamDiceRunning()) return;
      if (cmd::SceneKind() != 4 && LeadsTeam()) qel_MsgSender->SendCode39();
      return;
    }
    case 2013:
      if (Staff()) return;
      if (IsHeadquartersMap(map)) return cmd::Say("总坛内无法威吓");
      if (IsHomeMap(map)) return cmd::Say("玩家的家内无法威吓");
      if (OwnSect() != 32) return cmd::Say("你不具备此项技能");
      if (JingOrShenShort()) return;
      if (InTeam()) return cmd::Say("组队不能威吓");
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickIntimidateTarget);
      return;
    case 2015:
      if (Staff()) return;
      if (OwnSect() != 26) return cmd::Say("非丐帮");
      ArmAlmsPick(&Tqel_CommandForm::PickBegTarget);
      return;
    case 2016: {
      if (Staff()) return;
      const Tqel_Group* team = qel_Groups ? qel_Groups->FOwnGroup : nullptr;
      if (!LeadsTeam() || !team || team->FMemberCount == 0) return cmd::Say("非队长或无队员");
      const Tqel_Man* own = OwnMan();
      if (InBattle() || (own && (own->FStatus & 0x3F) != 0)) return cmd::Say("目前无法进行康乐活动");
      if (qel_MsgSender) qel_MsgSender->SendDiceGameRequest(2);
      return;
    }
    case 2017:
      if (Staff()) return;
      // SEAM: the pet that follows on the map, its outings and training, and
      // the pet window come with the pets; until then the role's active pet
      // record alone tells whether there is one.
      if (!qel_Role1 || qel_Role1->GetPetKind() <= 0)
        return cmd::Say("目前无Q宝跟随,无法使用此指令");
      if (qel_MsgSender) qel_MsgSender->SendCode151Sub25();
      return;
    case 2018: {
      if (Staff()) return;
      const TCommandWindows& w = CommandWindows();
      if (w.InCompetition && w.InCompetition()) return cmd::Say("比赛中无法使用本指令");
      const bool storeHasItems = qel_StageValueService && qel_StageValueService->PetStoreHasItems();
      if (qel_Role1 && (qel_Role1->GetPetMoney() != 0 || storeHasItems))
        return cmd::Say("目前Q宝还有金钱或物品,无法进行Q宝交易");
      if (!qel_Role1 || qel_Role1->GetPetKind() <= 0)
        return cmd::Say("目前无Q宝跟随,无法使用此指令");
      if (w.OptionByte && w.OptionByte(79) == 0) return cmd::Say("请先打开Q宝交易开关");
      // SEAM: the pet trade's target pick comes with the pets.
      return;
    }
    case 2019:
      if (Staff()) return;
      if (!qel_Role1 || qel_Role1->GetMercenaryKind() <= 0)
        return cmd::Say("目前无佣兵跟随,无法使用此指令");
      // SEAM: the mercenary window and its one-entry list come with the
      // mercenaries; the query goes out so that its answer finds the role
      // up to date.
      if (qel_MsgSender) qel_MsgSender->SendMercenaryInfoQuery();
      return;
    case 2020:
      if (Staff()) return;
      if (OwnSect() != 10) return cmd::Say("非少林弟子");
      if (JingOrShenShort()) return;
      ArmAlmsPick(&Tqel_CommandForm::PickAlmsTarget);
      return;
    case 2022:
      // SEAM: the housing controller and the house attribute window come
      // with the houses; without them the player is in no house of his.
      return cmd::Say("目前你不在家里面或没有任何房子 无法使用此指令");
    case 2023:
      // SEAM: the housing controller's tax-query flag comes with the houses.
      if (qel_MsgSender) qel_MsgSender->SendHouseInfoQuery();
      return;
    case 2024:
      if (Staff()) return;
      if (InTeam()) return cmd::Say("组队中 无法进入小游戏");
      if (Aboard() || OnCart()) return cmd::Say("目前状态无法使用");
      EndCurrentActivity();
      // SEAM: the game lobby's menu comes with the table games.
      return;
    case 2025:
      if (qel_MsgSender) qel_MsgSender->SendCode163(3);
      return;
    case 2027: {
      if (qel_ItemForm1 && qel_ItemForm1->GetBlockReason(2) != 0) return cmd::Say("请勿携带非相关者");
      if (OnCart()) return cmd::Say("目前状态，无法使用此指令");
      if (!qel_Role1) return;
      if (qel_Role1->FSex == 1 && qel_Role1->FJing < 50) return cmd::Say("精不足,无法使用");
      if (qel_Role1->FSex == 2 && qel_Role1->FShen < 50) return cmd::Say("神不足,无法使用");
      if (qel_Role1->FStatus[9] >= 31) return cmd::Say("昏迷中......");
      // SEAM: aboard a ship the ship's position counts once the sea comes.
      const Tqel_Man* own = OwnMan();
      if (own && FarFromMapEdges(own->GetX(), own->GetY())) {
        if (qel_MsgSender) qel_MsgSender->SendCode163(13);
      } else {
        cmd::Say("此位置不行");
      }
      return;
    }
    case 2033: {
      if (!qel_MsgSender) return;
      TRoleSkillService* servants = qel_RoleSkillService;
      if (OwnFigureIsMerchant()) {
        if (servants && servants->ServantHired()) return cmd::Say("已经有雇用仆人了");
        qel_MsgSender->SendHireServant();
        if (servants) servants->SetServantHired(true);
        return cmd::Say("已经成功雇用仆人了");
      }
      if (servants && servants->PorterHired()) return cmd::Say("脚夫雇用中...");
      if (PorterFreeMap(map)) return cmd::Say("此处不可使用脚夫指令");
      if (InBattle() || InTeam() || Aboard() || OnCart() || Riding())
        return cmd::Say("目前状态无法使用");
      // SEAM: the porter's storage window and the strongbox test of the
      // second line come with the advanced skills; the menu's choice keeps
      // the storage mode.
      ShowServiceMenu("请选择要存放的方式", {"1.存放钱庄", "2.存放保险箱"}, [](int32_t line) {
        if (qel_RoleSkillService && (line == 1 || line == 2))
          qel_RoleSkillService->SetPorterStorageMode(static_cast<uint8_t>(line));
      });
      qel_MsgSender->SendPorterQuery();
      return;
    }
    case 2034: {
      if (!qel_MsgSender) return;
      TRoleSkillService* servants = qel_RoleSkillService;
      if (OwnFigureIsMerchant()) {
        if (servants && servants->ServantHired()) cmd::Say("脚夫功能已取消");
        if (servants) servants->SetServantHired(false);
        qel_MsgSender->SendCode158Sub53();
        return;
      }
      if (!servants || !servants->PorterHired()) return;
      servants->ClearPorter();
      qel_MsgSender->SendCancelPorter();
      return cmd::Say("成功取消雇用脚夫");
    }
    case 2035:
      if (!qel_MorvForm) return;
      qel_MorvForm->SetBounds(280, 120, 238, 130);
      qel_MorvForm->FPicName = "add005";
      qel_MorvForm->FTitle = plat::Utf8ToGbk("镶嵌强化");
      qel_MorvForm->FTitleColor = 2113;
      qel_MorvForm->FTitleY = 30;
      qel_MorvForm->FLargeTitle = true;
      qel_MorvForm->FLineColor = 31;
      // SEAM: the inlay window (modes 3 and 4) comes with crafting.
      qel_MorvForm->OnLineClick = [](int32_t) {};
      qel_MorvForm->AddLine(plat::Utf8ToGbk("武防镶嵌"));
      qel_MorvForm->AddLine(plat::Utf8ToGbk("石头强化"));
      qel_MorvForm->ShowForm(1);
      qel_MorvForm->SetPageLines(30);
      qel_MorvForm->SetTextTop(75);
      return;
    case 2036:
      if (!qel_Role1 || !qel_MsgSender) return;
      if (qel_Role1->FMoney < kBookBoyLeastMoney) return cmd::Say("金钱不足 无法雇用书僮");
      if (qel_Role1->FBookBoyHired) return cmd::Say("已经有雇用书僮了");
      qel_MsgSender->SendBookBoyRequest(1);
      qel_Role1->FBookBoyHired = 1;
      return;
    case 2037:
      if (!qel_Role1 || !qel_MsgSender || !qel_Role1->FBookBoyHired) return;
      qel_MsgSender->SendBookBoyRequest(2);
      qel_Role1->FBookBoyHired = 0;
      return;
    default:
      // SEAM: the spar (2004) chooses its mode with the spars.
      return;
  }
}

namespace {

bool CursorOrSceneBusy() {
  return (qel_Cursor && qel_Cursor->Kind != 0) || (qel_SceneCtrl && qel_SceneCtrl->FEffectBusy);
}

bool HasArtAt60(uint16_t a, uint16_t b) {
  return qel_Role1 && (qel_Role1->CheckKongfuRequirement(a, 60, 2) ||
                       qel_Role1->CheckKongfuRequirement(b, 60, 2));
}

// The talisman cursor waits for the next map click, which throws it.
void ArmTalismanThrow(int kind) {
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(kind, kTalismanCursorFile);
  qel_Cursor->SetKind(kind);
  qel_Cursor->SetActionMode(true);
  // SEAM: the scene's throw timer and the throw on the map click come with
  // the scene's effects.
}

}  // namespace

void Tqel_CommandForm::RunArtCommand(int32_t c) {
  Tqel_Role* r = qel_Role1;
  if (!r) return;
  switch (c) {
    case 3000:
      if (Staff() || CursorOrSceneBusy()) return;
      if (qel_Cursor && qel_NowTime - qel_Cursor->InnerTrainingTime < kInnerTrainingGapMs) return;
      if (r->FEquippedKongfu[5] == 0) return cmd::Say("请在武功灯笼先指定使用内功");
      if (cmd::SceneKind() == 2 || cmd::SceneKind() == 3) return cmd::Say("战斗中不得执行本指令");
      if (r->FQi <= 11) return cmd::Say("气不足");
      // Exactly half passes: the ratios are compared in whole numbers.
      if (2 * r->FJing < r->FJingMax || 2 * r->FShen < r->FShenMax) return cmd::Say("精或神比例不足");
      if (r->FSpecialSkills[5].Level == 0 && r->FSpecialSkills[5].Exp == 0)
        return cmd::Say("基本内功不足");
      if (qel_Cursor) qel_Cursor->InnerTrainingTime = qel_NowTime;
      if (qel_MsgSender) qel_MsgSender->SendInnerForceAction(1, 0);
      return;
    case 3001:
      if (qel_Mans && qel_Mans->MyRole && qel_Mans->MyRole->NowMap == 10718)
        return cmd::Say("此场景不得执行本指令！");
      if (Staff()) return;
      if (cmd::SceneMap() == 1802) return cmd::Say("此处无法修练武功");
      // SEAM: the training windows come with the martial arts.
      return;
    case 3002:
      if (Staff()) return;
      OpenInpowerForm();
      return;
    case 3003:
      if (Staff() || CursorOrSceneBusy()) return;
      if (r->FInnerPower <= 19) return cmd::Say("内力需20点以上");
      if (r->FEquippedKongfu[5] == 0) return cmd::Say("请在武功灯笼先指定使用内功");
      // SEAM: the inner-power use window comes with the martial arts.
      return;
    case 3004:
      if (Staff()) return;
      cmd::ArmPick(kCursorEmote, &Tqel_CommandForm::PickRapportPartner);
      return;
    case 3005:
      if (!qel_OKCancelForm) return;
      qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("您确定要取消合体对象"),
                            [this](bool ok, int32_t tag) { CancelRapportConfirmed(ok, tag); });
      return;
    case 3006:
      if (!Staff() && qel_MsgSender) qel_MsgSender->SendCode144(3);
      return;
    case 3007:
    case 3009: {
      if (Staff()) return;
      const bool six = c == 3007;
      if (!(six ? HasArtAt60(3607, 3616) : HasArtAt60(1331, 1337)))
        return cmd::Say(six ? "天山六阳掌等级不足" : "北冥逍遥掌等级不足");
      if (r->FInnerPower <= 29) return cmd::Say("内力不足");
      ArmTalismanThrow(six ? kCursorTalisman40 : kCursorTalisman41);
      return;
    }
    case 3008:
    case 3010: {
      const bool six = c == 3008;
      if (!(six ? HasArtAt60(3607, 3616) : HasArtAt60(1331, 1337)))
        return cmd::Say(six ? "天山六阳掌等级不足" : "北冥逍遥掌等级不足");
      if (r->FInnerPower <= 39) return cmd::Say("内力不足");
      FArtCommand = c;
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickArtTarget);
      return;
    }
    default:
      // SEAM: self-castration (3011) opens the castration window of the
      // master-and-apprentice features.
      return;
  }
}

void Tqel_CommandForm::RunEmoteCommand(int32_t c) {
  if (c == 4023) return;
  FEmoteNumber = static_cast<uint8_t>(c - 4000);
  cmd::ArmPick(kCursorEmote, &Tqel_CommandForm::PlayEmoteAtTarget);
}

void Tqel_CommandForm::PickRapportPartner() {
  Tqel_Man* man = HoveredMan();
  if (!man || !qel_MsgSender) return;
  const int32_t id = GetRapportTargetId(*man);
  if (id != -1) qel_MsgSender->SendPartnerInvite(1, static_cast<uint32_t>(id));
}

void Tqel_CommandForm::PlayEmoteAtTarget() {
  const Tqel_Man* target = HoveredMan();
  const int32_t targetId = target ? target->FRoleID : 0;
  uint8_t count = 0;
  std::array<int32_t, 256> ids{};
  if (qel_Mans) qel_Mans->CollectMenAround(count, ids);
  Tqel_Man* own = OwnMan();
  if (own && targetId != own->FRoleID) own->ShowEmote(FEmoteNumber, targetId);
  if (!qel_MsgSender) return;
  std::vector<uint32_t> viewers;
  viewers.reserve(count);
  for (uint8_t i = 0; i < count; ++i) viewers.push_back(static_cast<uint32_t>(ids[i]));
  qel_MsgSender->SendEmote(static_cast<uint32_t>(targetId), FEmoteNumber, viewers);
}

int32_t GetRapportTargetId(const Tqel_Man& man) {
  if (man.IsOwnMan || (qel_Mans && qel_Mans->MyRole == &man)) return -1;
  if ((man.FStatus & 0x3F) != 0 || man.FGroup) return -1;
  if (man.FAction == kManDown2 || man.FAction == kManDown3) return -1;
  return man.FRoleID;
}
