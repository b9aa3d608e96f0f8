// The rest of the command panel's action page (teams, sect skills, the
// Q-pet and the mercenary, the lobby, the mail block list, spouses,
// servants, porters, book boys, inlay and house affairs), the martial-art
// page, the emotes and the organisation page. Each command tests its refusals in the order the
// game gives them; the first that applies gives its line (or ends the
// command in silence) before anything is sent or opened.
#include <array>
#include <vector>

#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "world/sea_service.h"
#include "scene/events/pelk_event_class.h"
#include "scene/games/scene_game.h"
#include "windows/command/command_support.h"
#include "windows/command/lobby_service.h"
#include "windows/items/item_form.h"
#include "windows/panels/jpg_anim.h"
#include "windows/command/master_menus.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "windows/social_windows_service.h"
#include "world/crafting_service.h"
#include "world/growth_service.h"
#include "world/housing_service.h"
#include "world//lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/followers.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

TLobbyService* qel_LobbyService = nullptr;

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

// A team dice game runs: leaving or disbanding the team waits for its end.
bool TeamDiceRunning() {
  return qel_MultiDiceHandle != nullptr;
}

bool Aboard() {
  return qel_Role1 && qel_Role1->FBoatId != 0;
}

// The merchant figures by the body figure (11..18, 138..145).
bool MerchantFigureOf(const Tqel_Man& man) {
  return IsMerchantFigure(man.GetBodyFigure());
}

bool MerchantBody() {
  const Tqel_Man* own = OwnMan();
  return own && MerchantFigureOf(*own);
}

bool InBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

// Below a fifth of their maxima jing and shen refuse the sect skills.
bool JingOrShenShort() {
  if (!qel_Role1) return true;
  if (qel_Role1->FJing < qel_Role1->FJingMax / 5) {
    TellPlayerUtf8("精不足");
    return true;
  }
  if (qel_Role1->FShen < qel_Role1->FShenMax / 5) {
    TellPlayerUtf8("神不足");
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
// lobby opens, the first that applies: the drill, the work cursor, the
// table game's cursor, the alchemy furnace, an action mode, the advanced
// work. Its stop code tells the lobby's end what to take up again.
void EndCurrentActivity() {
  if (!qel_Cursor) return;
  Tqel_Cursor& cursor = *qel_Cursor;
  constexpr int kAdvancedWorkCursor = 88;
  constexpr uint8_t kAdvancedWorkRunning = 2;
  Tqel_GrBasic* furnace = qel_CraftingService ? qel_CraftingService->FurnaceWindow() : nullptr;
  int stop = 0;
  if (qel_GrowthService && qel_GrowthService->TrainingWindow()) {
    stop = 1;
  } else if (cursor.Kind == 22) {
    stop = 2;
  } else if (cursor.Kind == 47) {
    stop = 3;
  } else if (furnace) {
    furnace->SetVisible(false);
    stop = 3;
  } else if (cursor.ActionMode) {
    stop = 3;
  } else if (cursor.Kind == kAdvancedWorkCursor && qel_RoleSkillService &&
             qel_RoleSkillService->WorkState() == kAdvancedWorkRunning) {
    stop = 3;
  }
  if (stop == 0) return;
  cursor.StopCode = stop;
  // The hall's and the dialog's close, or the table game's end, take the
  // activity up again.
  cursor.PendingActivity = stop;
  cursor.Reset();
}

}  // namespace

void Tqel_CommandForm::RunActionCommand(int32_t c) {
  const int32_t map = cmd::SceneMap();
  switch (c) {
    case 2008:
      if (Riding()) return TellPlayerUtf8("骑马不可组队");
      if (IsNoFightMap(map)) return TellPlayerUtf8("此场景不能使用此指令");
      if (IsHomeMap(map) && qel_Groups && qel_Groups->FOwnGroup)
        return TellPlayerUtf8("玩家的家无法组队");
      if (cmd::Refused(0) || IsProtectedRoleId(cmd::OwnRoleId())) return;
      if (InTeam()) return TellPlayerUtf8("无法组队");
      cmd::AskPanelText("请输入队伍名称", &Tqel_CommandForm::TeamNameEntered);
      return;
    case 2009:
      if (Staff()) return;
      if (Riding()) return TellPlayerUtf8("骑马不可组队");
      if (IsNoFightMap(map)) return TellPlayerUtf8("此场景不能使用此指令");
      if (!LeadsTeam()) return TellPlayerUtf8("你不是队长");
      if (cmd::Refused(0)) return;
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickRecruitTarget);
      return;
    case 2010:
      if (Staff()) return;
      if (Riding()) return TellPlayerUtf8("骑马不可组队");
      if (!LeadsTeam()) return TellPlayerUtf8("你不是队长");
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickExpelTarget);
      return;
    case 2011: {
      if (Staff() || !qel_MsgSender) return;
      if (TeamDiceRunning()) return;
      if (!InTeam()) return;
      if (LeadsTeam())
        qel_MsgSender->SendCode39();
      else
        qel_MsgSender->SendLeaveTeam();
      return;
    }
    case 2012: {
      if (Staff() || !qel_MsgSender) return;
      if (TeamDiceRunning()) return;
      if (cmd::SceneKind() != 4 && LeadsTeam()) qel_MsgSender->SendCode39();
      return;
    }
    case 2013:
      if (Staff()) return;
      if (IsHeadquartersMap(map)) return TellPlayerUtf8("总坛内无法威吓");
      if (IsHomeMap(map)) return TellPlayerUtf8("玩家的家内无法威吓");
      if (OwnSect() != 32) return TellPlayerUtf8("你不具备此项技能");
      if (JingOrShenShort()) return;
      if (InTeam()) return TellPlayerUtf8("组队不能威吓");
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickIntimidateTarget);
      return;
    case 2015:
      if (Staff()) return;
      if (OwnSect() != 26) return TellPlayerUtf8("非丐帮");
      ArmAlmsPick(&Tqel_CommandForm::PickBegTarget);
      return;
    case 2016: {
      if (Staff()) return;
      const Tqel_Group* team = qel_Groups ? qel_Groups->FOwnGroup : nullptr;
      if (!LeadsTeam() || !team || team->FMemberCount == 0) return TellPlayerUtf8("非队长或无队员");
      const Tqel_Man* own = OwnMan();
      if (InBattle() || (own && (own->FStatus & 0x3F) != 0)) return TellPlayerUtf8("目前无法进行康乐活动");
      if (qel_MsgSender) qel_MsgSender->SendDiceGameRequest(2);
      return;
    }
    case 2017: {
      if (Staff()) return;
      const Tqel_Man* own = OwnMan();
      const Tzuvy_Pet* pet = own ? own->FPet.get() : nullptr;
      if (!pet) return TellPlayerUtf8("目前无Q宝跟随,无法使用此指令");
      if (pet->FOut || pet->FTraining) return TellPlayerUtf8("Q宝外出或修行去,无法使用此指令");
      if (!qel_Role1 || qel_Role1->GetPetKind() <= 0)
        return TellPlayerUtf8("目前无Q宝跟随,无法使用此指令");
      // The pets area opens its status window, which asks for the pet's data.
      const TCommandWindows& w = CommandWindows();
      if (w.OpenPetWindow) return w.OpenPetWindow();
      if (qel_MsgSender) qel_MsgSender->SendCode151Sub25();
      return;
    }
    case 2018: {
      if (Staff()) return;
      const TCommandWindows& w = CommandWindows();
      if (cmd::InCompetition()) return TellPlayerUtf8("比赛中无法使用本指令");
      const bool storeHasItems = qel_StageValueService && qel_StageValueService->PetStoreHasItems();
      if (qel_Role1 && (qel_Role1->GetPetMoney() != 0 || storeHasItems))
        return TellPlayerUtf8("目前Q宝还有金钱或物品,无法进行Q宝交易");
      const Tqel_Man* own = OwnMan();
      const Tzuvy_Pet* pet = own ? own->FPet.get() : nullptr;
      if (!pet || !qel_Role1 || qel_Role1->GetPetKind() <= 0)
        return TellPlayerUtf8("目前无Q宝跟随,无法使用此指令");
      if (pet->FOut || pet->FTraining) return TellPlayerUtf8("Q宝外出或修行去,无法使用此指令");
      if (w.OptionByte && w.OptionByte(79) == 0) return TellPlayerUtf8("请先打开Q宝交易开关");
      // The trade cursor picks the player to trade with.
      cmd::ArmPick(6, &Tqel_CommandForm::PetTradeTargetPicked);
      return;
    }
    case 2019:
      if (Staff()) return;
      if (!qel_Role1 || qel_Role1->GetMercenaryKind() <= 0)
        return TellPlayerUtf8("目前无佣兵跟随,无法使用此指令");
      if (qel_MercenaryWindowService) qel_MercenaryWindowService->OpenActiveMercenary();
      return;
    case 2020:
      if (Staff()) return;
      if (OwnSect() != 10) return TellPlayerUtf8("非少林弟子");
      if (JingOrShenShort()) return;
      ArmAlmsPick(&Tqel_CommandForm::PickAlmsTarget);
      return;
    case 2022:
      if (qel_HousingService && qel_HousingService->OpenHouseWindow()) return;
      return TellPlayerUtf8("目前你不在家里面或没有任何房子 无法使用此指令");
    case 2023:
      // The own-houses answer shows the tax list.
      if (qel_HousingService) return qel_HousingService->AskHouseTaxList();
      if (qel_MsgSender) qel_MsgSender->SendHouseInfoQuery();
      return;
    case 2024:
      if (Staff()) return;
      if (InTeam()) return TellPlayerUtf8("组队中 无法进入小游戏");
      if (Aboard() || OnCart()) return TellPlayerUtf8("目前状态无法使用");
      EndCurrentActivity();
      if (qel_LobbyService) qel_LobbyService->OpenGameKindMenu();
      return;
    case 2025:
      if (qel_MsgSender) qel_MsgSender->SendCode163(3);
      return;
    case 2027: {
      if (qel_ItemForm1 && qel_ItemForm1->GetBlockReason(2) != 0) return TellPlayerUtf8("请勿携带非相关者");
      if (OnCart()) return TellPlayerUtf8("目前状态，无法使用此指令");
      if (!qel_Role1) return;
      if (qel_Role1->FSex == 1 && qel_Role1->FJing < 50) return TellPlayerUtf8("精不足,无法使用");
      if (qel_Role1->FSex == 2 && qel_Role1->FShen < 50) return TellPlayerUtf8("神不足,无法使用");
      if (qel_Role1->FStatus[9] >= 31) return TellPlayerUtf8("昏迷中......");
      // Aboard a ship the ship's place counts.
      const Tqel_Man* own = OwnMan();
      const bool atSea = own && own->FOnBoat != 0;
      if (own && FarFromMapEdges(atSea ? own->FBoatX : own->GetX(),
                                 atSea ? own->FBoatY : own->GetY())) {
        if (qel_MsgSender) qel_MsgSender->SendCode163(13);
      } else {
        TellPlayerUtf8("此位置不行");
      }
      return;
    }
    case 2028:
    case 2029:
    case 2030:
    case 2031:
    case 2032: {
      const uint8_t skill = kPracticeSkills[c - 2028];
      if (!qel_Role1 || qel_Role1->GetAdvancedSkillLevel(0, skill) == 0) return TellPlayerUtf8("职业不符");
      if (CommandWindows().OpenPracticeChooser) CommandWindows().OpenPracticeChooser(skill);
      return;
    }
    case 2033: {
      if (!qel_MsgSender) return;
      TRoleSkillService* servants = qel_RoleSkillService;
      if (MerchantBody()) {
        if (servants && servants->ServantHired()) return TellPlayerUtf8("已经有雇用仆人了");
        qel_MsgSender->SendHireServant();
        if (servants) servants->SetServantHired(true);
        return TellPlayerUtf8("已经成功雇用仆人了");
      }
      if (servants && servants->PorterHired()) return TellPlayerUtf8("脚夫雇用中...");
      if (PorterFreeMap(map)) return TellPlayerUtf8("此处不可使用脚夫指令");
      if (InBattle() || InTeam() || Aboard() || OnCart() || Riding())
        return TellPlayerUtf8("目前状态无法使用");
      ShowServiceMenu("请选择要存放的方式", {"1.存放钱庄", "2.存放保险箱"}, &StrongBoxMenuChoice);
      qel_MsgSender->SendPorterQuery();
      return;
    }
    case 2034: {
      if (!qel_MsgSender) return;
      TRoleSkillService* servants = qel_RoleSkillService;
      if (MerchantBody()) {
        if (servants && servants->ServantHired()) TellPlayerUtf8("脚夫功能已取消");
        if (servants) servants->SetServantHired(false);
        qel_MsgSender->SendCode158Sub53();
        return;
      }
      if (!servants || !servants->PorterHired()) return;
      servants->ClearPorter();
      qel_MsgSender->SendCancelPorter();
      return TellPlayerUtf8("成功取消雇用脚夫");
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
      qel_MorvForm->OnLineClick = &InlayMenuChoice;
      qel_MorvForm->AddLine(plat::Utf8ToGbk("武防镶嵌"));
      qel_MorvForm->AddLine(plat::Utf8ToGbk("石头强化"));
      qel_MorvForm->ShowForm(1);
      qel_MorvForm->SetPageLines(30);
      qel_MorvForm->SetTextTop(75);
      return;
    case 2036:
      if (!qel_Role1 || !qel_MsgSender) return;
      if (qel_Role1->FMoney < kBookBoyLeastMoney) return TellPlayerUtf8("金钱不足 无法雇用书僮");
      if (qel_Role1->FBookBoyHired) return TellPlayerUtf8("已经有雇用书僮了");
      qel_MsgSender->SendBookBoyRequest(1);
      qel_Role1->FBookBoyHired = 1;
      return;
    case 2037:
      if (!qel_Role1 || !qel_MsgSender || !qel_Role1->FBookBoyHired) return;
      qel_MsgSender->SendBookBoyRequest(2);
      qel_Role1->FBookBoyHired = 0;
      return;
    default:
      // Codes without an action here do nothing (the spar, 2004, is a
      // fight command and chooses its mode there).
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
  // The scene's action clock runs the throw: when it is up the cursor tells
  // the server the talisman was made.
  if (qel_SceneCtrl) {
    qel_SceneCtrl->FActionStart = qel_NowTime;
    qel_SceneCtrl->FActionRunning = true;
  }
}

}  // namespace

void Tqel_CommandForm::RunArtCommand(int32_t c) {
  Tqel_Role* r = qel_Role1;
  if (!r) return;
  switch (c) {
    case 3000:
      if (Staff() || CursorOrSceneBusy()) return;
      if (qel_Cursor && qel_NowTime - qel_Cursor->InnerTrainingTime < kInnerTrainingGapMs) return;
      if (r->FEquippedKongfu[5] == 0) return TellPlayerUtf8("请在武功灯笼先指定使用内功");
      if (cmd::SceneKind() == 2 || cmd::SceneKind() == 3) return TellPlayerUtf8("战斗中不得执行本指令");
      if (r->FQi <= 11) return TellPlayerUtf8("气不足");
      // Exactly half passes: the ratios are compared in whole numbers.
      if (2 * r->FJing < r->FJingMax || 2 * r->FShen < r->FShenMax) return TellPlayerUtf8("精或神比例不足");
      if (r->FSpecialSkills[5].Level == 0 && r->FSpecialSkills[5].Exp == 0)
        return TellPlayerUtf8("基本内功不足");
      if (qel_Cursor) qel_Cursor->InnerTrainingTime = qel_NowTime;
      if (qel_MsgSender) qel_MsgSender->SendInnerForceAction(1, 0);
      return;
    case 3001:
      if (qel_Mans && qel_Mans->MyRole && qel_Mans->MyRole->NowMap == 10718)
        return TellPlayerUtf8("此场景不得执行本指令！");
      if (Staff()) return;
      if (cmd::SceneMap() == 1802) return TellPlayerUtf8("此处无法修练武功");
      if (CursorOrSceneBusy()) return;
      if (qel_GrowthService) qel_GrowthService->OpenTraining(0);
      return;
    case 3002:
      if (Staff()) return;
      OpenInpowerForm();
      return;
    case 3003:
      if (Staff() || CursorOrSceneBusy()) return;
      if (r->FInnerPower <= 19) return TellPlayerUtf8("内力需20点以上");
      if (r->FEquippedKongfu[5] == 0) return TellPlayerUtf8("请在武功灯笼先指定使用内功");
      if (qel_GrowthService) qel_GrowthService->OpenInnerPower();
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
        return TellPlayerUtf8(six ? "天山六阳掌等级不足" : "北冥逍遥掌等级不足");
      if (r->FInnerPower <= 29) return TellPlayerUtf8("内力不足");
      ArmTalismanThrow(six ? kCursorTalisman40 : kCursorTalisman41);
      return;
    }
    case 3008:
    case 3010: {
      const bool six = c == 3008;
      if (!(six ? HasArtAt60(3607, 3616) : HasArtAt60(1331, 1337)))
        return TellPlayerUtf8(six ? "天山六阳掌等级不足" : "北冥逍遥掌等级不足");
      if (r->FInnerPower <= 39) return TellPlayerUtf8("内力不足");
      FArtCommand = c;
      cmd::ArmPick(kCursorPick, &Tqel_CommandForm::PickArtTarget);
      return;
    }
    case 3011:
      if (Staff()) return;
      // The simplified script has no film for it.
      if (IsSimplifiedChinese(false)) return OpenCastrateInfo();
      TB_JPGAnim::Open(0)->FOnDone = [](int32_t) { OpenCastrateInfo(); };
      return;
    default:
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

void Tqel_CommandForm::PickMarriagePartner() {
  const Tqel_Man* man = HoveredMan();
  if (!man || man->IsOwnMan || (OwnMan() && man == OwnMan())) return;
  if (MerchantFigureOf(*man)) return TellPlayerUtf8("选择的对象无法联姻");
  if (qel_Players && qel_Players->IndexOfPlayer(man->FRoleID) >= 0 && qel_MsgSender) {
    qel_MsgSender->SendCode138Sub6(static_cast<uint32_t>(man->FRoleID));
    TellPlayerUtf8("讯息已送出等待回应");
  }
}

void PanelPartnerPick() {
  if (qel_CommandForm) qel_CommandForm->PickMarriagePartner();
}

int32_t GetRapportTargetId(const Tqel_Man& man) {
  if (man.IsOwnMan || (qel_Mans && qel_Mans->MyRole == &man)) return -1;
  if ((man.FStatus & 0x3F) != 0 || man.FGroup) return -1;
  if (man.FAction == kManDown2 || man.FAction == kManDown3) return -1;
  return man.FRoleID;
}

namespace {

constexpr uint32_t kOrgRulesGapMs = 5000;
constexpr uint32_t kOrgQueryGapMs = 1000;
constexpr uint32_t kOrgLayoutGapMs = 2000;
constexpr int32_t kDismissLeastOnlineTime = 9600;  // 200 hours in 75-s units
constexpr int kCursorHqLayout = 65;
constexpr const char* kHqLayoutCursorFile = "cursor\\cur40_02.ani";

int32_t OrgPost() {
  return qel_Orgs ? qel_Orgs->GetOwnOrgPost() : -1;
}

bool OrgMember() {
  return qel_Role1 && qel_Role1->GetOrgId() != 0;
}

bool Officer() {
  const int32_t post = OrgPost();
  return post >= 1 && post <= 4;
}

void AskOrgText(const char* prompt, void (Tqel_OrgManager::*answer)(bool, const std::string&)) {
  if (!qel_TextInputForm || !qel_Orgs) return;
  Tqel_OrgManager* orgs = qel_Orgs;
  qel_TextInputForm->AskText(plat::Utf8ToGbk(prompt), [orgs, answer](bool ok, const std::string& t) {
    if (qel_Orgs == orgs) (orgs->*answer)(ok, t);
  });
}

void AskOrgRank(int mode, void (Tqel_OrgManager::*answer)(bool, const std::string&)) {
  if (!qel_Orgs) return;
  Tqel_OrgManager* orgs = qel_Orgs;
  if (!qel_SocialWindowsService) return;
  qel_SocialWindowsService->AskOrgRank(mode, [orgs, answer](bool ok, const std::string& t) {
    if (qel_Orgs == orgs) (orgs->*answer)(ok, t);
  });
}

// The merge dialog's answer: the organisation to merge with, never the
// own one.
void OrgMergeNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  const int at = qel_Orgs && qel_Role1 ? qel_Orgs->IndexOfOrg(static_cast<int16_t>(qel_Role1->GetOrgId())) : -1;
  const Tqel_Organization* own = at >= 0 ? qel_Orgs->GetOrg(at) : nullptr;
  if (own && own->FName.Text() == name) return TellPlayerUtf8("你耍我呀,自己的组织怎么合并?!");
  if (qel_MsgSender) qel_MsgSender->SendOrgMergeRequest(4, 0, name);
}

// The disband dialog's answer: the typed password, empty or not, goes to
// the server, which checks it.
void OrgDisbandPasswordEntered(bool ok, const std::string& password) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode79Sub2(password);
}

void AskOrgAmount(const char* prompt, void (Tqel_OrgManager::*answer)(bool, uint32_t)) {
  if (!qel_TextInputForm || !qel_Orgs) return;
  Tqel_OrgManager* orgs = qel_Orgs;
  qel_TextInputForm->AskNumber(plat::Utf8ToGbk(prompt), 0, [orgs, answer](bool ok, int32_t n) {
    if (qel_Orgs == orgs) (orgs->*answer)(ok && n >= 0, n >= 0 ? static_cast<uint32_t>(n) : 0);
  });
}

void AskPanelQuestion(const char* prompt, void (Tqel_CommandForm::*answer)(bool, int32_t)) {
  if (!qel_OKCancelForm || !qel_CommandForm) return;
  Tqel_CommandForm* panel = qel_CommandForm;
  qel_OKCancelForm->Ask(0, plat::Utf8ToGbk(prompt),
                        [panel, answer](bool ok, int32_t tag) { (panel->*answer)(ok, tag); });
}

}  // namespace

void Tqel_CommandForm::RunOrgCommand(int32_t c) {
  Tqel_MsgSender* sender = qel_MsgSender;
  const int32_t post = OrgPost();
  const bool leader = post == 1;
  const uint32_t sinceQuery = qel_NowTime - FOrgQueryTime;
  switch (c) {
    case 5000:
      if (Staff()) return;
      if (!qel_Role1 || qel_Role1->FFame <= 19) return TellPlayerUtf8("名声要20以上才能推举");
      return AskOrgText("请输入你要推举的人名字", &Tqel_OrgManager::OnNominateName);
    case 5001:
      if (Staff() || !qel_Role1) return;
      if (leader) return TellPlayerUtf8("你已经创立过");
      if (qel_Role1->FFame <= 149) return TellPlayerUtf8("名声要150以上");
      if (qel_Role1->FRecommendValue < 30)
        return TellPlayer(plat::Utf8ToGbk("举荐值尚少") +
                             std::to_string(30 - qel_Role1->FRecommendValue));
      return AskOrgText("请输入组织的名称", &Tqel_OrgManager::OnCreateOrgName);
    case 5002:
      if (sinceQuery < kOrgRulesGapMs) return;
      if (qel_SocialWindowsService && qel_SocialWindowsService->OrgRulesOpen()) return;
      if (!leader) return TellPlayerUtf8("第一位阶才能订立");
      if (sender) {
        sender->SendPlayerOption(5, 2);
        sender->SendOrgRankRuleQuery(3);
      }
      FOrgQueryTime = qel_NowTime;
      return;
    case 5003:
      if (!leader) return TellPlayerUtf8("组织位阶是帮主才能让位");
      return AskOrgText("请输入让位给谁的名字", &Tqel_OrgManager::OnHandOverName);
    case 5004:
      if (Staff()) return;
      if (!leader) return TellPlayerUtf8("非帮主");
      return cmd::AskPanelText(
          "请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)",
          &Tqel_CommandForm::WarTargetEntered);
    case 5005:
      if (!leader) return TellPlayerUtf8("非帮主");
      return cmd::AskPanelText("请输入欲求援的组织名字(对方)", &Tqel_CommandForm::HelpTargetEntered);
    case 5006:
      if (!leader) return TellPlayerUtf8("非帮主");
      return cmd::AskPanelText("请输入欲谈和的组织名字", &Tqel_CommandForm::PeaceTargetEntered);
    case 5007:
      if (Staff()) return;
      if (!leader) return TellPlayerUtf8("非帮主");
      return cmd::AskPanelDropDown(TDropDownKind::Organisations, "请输入欲结盟的组织名字",
                                   &Tqel_CommandForm::AllianceTargetEntered);
    case 5008:
      if (!leader) return TellPlayerUtf8("非帮主");
      return cmd::AskPanelDropDown(TDropDownKind::Organisations, "请输入欲解除结盟的组织名字",
                                   &Tqel_CommandForm::BreakAllianceTargetEntered);
    case 5009:
      if (Staff()) return;
      if (!leader) return TellPlayerUtf8("第一位阶才能指定");
      return AskOrgRank(TSocialWindowsService::kOrgRankMode, &Tqel_OrgManager::OnAppointRank);
    case 5010:
      if (Staff()) return;
      if (!leader) return TellPlayerUtf8("第一位阶才能领钱");
      return AskOrgAmount("请输入要提钱的数目", &Tqel_OrgManager::OnWithdrawAmount);
    case 5011:
      if (!leader) return TellPlayerUtf8("非帮主");
      return AskPanelQuestion(
          "寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？",
          &Tqel_CommandForm::OrgMassMailConfirmed);
    case 5012:
      if (Staff()) return;
      if (!leader) return TellPlayerUtf8("第一位阶才能赠与封号");
      return AskOrgRank(TSocialWindowsService::kOrgTitleMode, &Tqel_OrgManager::OnGrantTitle);
    case 5013:
      if (Staff()) return;
      if (!Officer()) return TellPlayerUtf8("无权招收帮众");
      return AskOrgText("请输入要招收的帮众名字", &Tqel_OrgManager::OnRecruitName);
    case 5014:
      if (!Officer()) return TellPlayerUtf8("无权开除帮众");
      if (qel_SocialWindowsService) qel_SocialWindowsService->OpenExpelGang();
      return;
    case 5015:
      if (Staff()) return;
      if (!OrgMember()) return TellPlayerUtf8("你不是组织成员");
      return AskOrgAmount("请输入要捐钱的数目", &Tqel_OrgManager::OnDonateAmount);
    case 5016:
      if (Staff()) return;
      if (leader) return TellPlayerUtf8("帮主不能脱离组织");
      if (!OrgMember()) return TellPlayerUtf8("你未加入组织");
      if (sender) sender->SendOrgRankRuleQuery(1);
      return;
    case 5017:
      if (!qel_StageValueService || qel_StageValueService->OnlineTime() < kDismissLeastOnlineTime)
        return TellPlayerUtf8("上线时间未满200小时...");
      if (Staff()) return;
      if (!OrgMember()) return TellPlayerUtf8("你未加入组织");
      if (leader) return TellPlayerUtf8("帮主无罢免权");
      return AskPanelQuestion("你确定要罢免帮主？", &Tqel_CommandForm::DismissalConfirmed);
    case 5018:
      if (!OrgMember()) return TellPlayerUtf8("你未加入组织");
      if (leader) return TellPlayerUtf8("帮主无罢免权");
      if (sender) sender->SendCode82(2);
      return;
    case 5019:
    case 5021:
    case 5022:
      if (sinceQuery < kOrgQueryGapMs) return;
      if (c == 5019 && qel_SocialWindowsService && qel_SocialWindowsService->MembersOnlineOpen())
        return;
      if (c == 5021 && qel_SocialWindowsService && qel_SocialWindowsService->OrgRanksOpen()) return;
      if (!OrgMember()) return TellPlayerUtf8("你未加入组织");
      if (sender) {
        if (c == 5019) {
          sender->SendOrgRankRuleQuery(4);
        } else if (c == 5021) {
          sender->SendPlayerOption(5, 1);
          sender->SendOrgRankRuleQuery(2);
        } else {
          sender->SendCode140();
        }
      }
      FOrgQueryTime = qel_NowTime;
      return;
    case 5020:
      if (!OrgMember()) return TellPlayerUtf8("你不属于任何组织,无法使用此功能");
      if (!Officer()) return TellPlayerUtf8("你在组织里的位阶不够,无法使用此指令");
      if (sender) sender->SendOrgMemberListQuery();
      return;
    case 5023:
      if (!OrgMember()) return TellPlayerUtf8("你未加入组织");
      if (sender) sender->SendCode147(1, 0);
      return;
    case 5024:
      if (Staff() || sinceQuery < kOrgLayoutGapMs) return;
      if (!OrgMember()) return TellPlayerUtf8("你未加入组织");
      if (post >= 3) return TellPlayerUtf8("二阶以上才能布置");
      if (cmd::SceneKind() != 6) return TellPlayerUtf8("必须在总坛内才可布置");
      if (qel_Cursor) {
        qel_Cursor->LoadSlot(kCursorHqLayout, kHqLayoutCursorFile);
        qel_Cursor->SetKind(kCursorHqLayout);
        qel_Cursor->SetActionMode(true);
      }
      if (qel_HousingService) qel_HousingService->RequestHQLayoutEdit();
      FOrgQueryTime = qel_NowTime;
      return;
    case 5025: {
      const Tqel_Man* own = OwnMan();
      const int32_t map = own ? own->NowMap : 0;
      if (map / 100 != 96 && map / 100 != 97 && map != 2885) return TellPlayerUtf8("在总坛内才能查询");
      if (!sender) return;
      // The sea depot's window asks the server itself and shows with the
      // counts it answers.
      if (map != 2885) return sender->SendCode147(6, static_cast<uint16_t>(map));
      if (qel_SeaService) qel_SeaService->OpenDepotInquiry();
      return;
    }
    case 5026:
      if (Staff()) return;
      if (!OrgMember()) return TellPlayerUtf8("你不属于任何组织,无法使用此功能");
      if (!leader) return TellPlayerUtf8("非帮主无法使用此指令");
      if (qel_ZuvyTextInputForm)
        qel_ZuvyTextInputForm->Ask(plat::Utf8ToGbk("请输入欲合并组织的名称(可点选下拉按钮看组织清单)"),
                                   Tzuvy_TextInputForm::kOrgKind, &OrgMergeNameEntered);
      return;
    case 5027:
      if (!OrgMember()) return TellPlayerUtf8("你不属于任何组织,无法使用此功能");
      if (!leader) return TellPlayerUtf8("非帮主无法使用此指令");
      // The password is typed masked and goes only into the request.
      if (qel_TextInputForm)
        qel_TextInputForm->AskPassword(plat::Utf8ToGbk("欲解散组织请输入密码"), &OrgDisbandPasswordEntered);
      return;
    case 5028: {
      const uint16_t own = qel_Role1 ? qel_Role1->GetOrgId() : 0;
      int32_t slot = 0;  // the first owned headquarters, 1..8
      if (qel_Orgs && own != 0)
        for (size_t i = 0; i < qel_Orgs->FHqOwners.size() && slot == 0; ++i)
          if (qel_Orgs->FHqOwners[i] == static_cast<int16_t>(own)) slot = static_cast<int32_t>(i) + 1;
      if (slot == 0) return TellPlayerUtf8("未拥有总坛,或未升级,不能使用此指令");
      if (!leader) return TellPlayerUtf8("您不是帮主,无法使用此指令");
      if (qel_SocialWindowsService) qel_SocialWindowsService->OpenHolyFeedAmount(slot);
      return;
    }
    default:
      return;
  }
}
