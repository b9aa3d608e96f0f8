// The command executor: the one road every command takes. The checks that
// apply to all commands run first, in a fixed order, each refusing with one
// notice line or in silence before anything is sent or opened; then the
// command number picks its action.
#include <algorithm>
#include <initializer_list>

#include "foundation/tables/number_tables.h"
#include "foundation/text/common_ini.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/role_sync_info.h"
#include "platform/codepage.h"
#include "scene/effects/npc_services.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/lobby_service.h"
#include "windows/command/master_menus.h"
#include "windows/panels/guide_forms.h"
#include "windows/command/command_support.h"
#include "windows/social_windows_service.h"
#include "windows/command/command_targets.h"
#include "windows/hud/control_form.h"
#include "windows/lists/exchange_lists.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/lists/org_lists.h"
#include "windows/lists/panel_lists.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/spar_lists.h"
#include "world/growth_service.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

struct TMapRange {
  int32_t First, Last;
};

bool InRanges(int32_t map, std::initializer_list<TMapRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [map](const TMapRange& r) { return map >= r.First && map <= r.Last; });
}

// The server link's cross-server mode: its cross-server flag (message 50
// sub-code 66) without the event that message 169 sub-code 195 announces.
bool CrossServerMode() {
  return qel_Commute && qel_Commute->FCrossServer && qel_Commute->FEventFlag195 == 0;
}

bool AskAnyFalse(const std::function<bool()>& hook) {
  return hook && hook();
}

// A window hook of a later subsystem: unset, the command opens nothing.
template <typename Hook, typename... Args>
void Call(const Hook& hook, Args... args) {
  if (hook) hook(args...);
}

// Step 16: the commands a merchant figure may not use.
bool MerchantRefuses(int32_t c) {
  return c == 1005 || cmd::In(c, 2000, 2016) || c == 2019 || c == 2020 || cmd::In(c, 3000, 3011) || c == 8000;
}

// The own character's map (the prisons and the cross-server team map go
// by it, not by the scene's).
int32_t OwnMap() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->NowMap : 0;
}

// Step 17: the commands that do nothing in cross-server mode.
bool CrossServerDrops(int32_t c) {
  if (cmd::OneOf(c, {1003, 1004, 1006, 1008, 1009, 1012, 2000})) return true;
  if (cmd::In(c, 2003, 2006) || cmd::In(c, 2013, 2025) || cmd::In(c, 3004, 3006) || cmd::In(c, 3009, 3011) ||
      cmd::In(c, 5000, 5028))
    return true;
  return cmd::In(c, 2008, 2012) && OwnMap() != 15049;
}

// The chat channel goes to the sailing panel or the ship-stock window when
// one is up, else to the visible control bar.
void SelectChannelOn(int32_t channel) {
  if (CommandWindows().SelectShipChannel && CommandWindows().SelectShipChannel(channel)) return;
  if (qel_ControlForm && qel_ControlForm->Visible) qel_ControlForm->SelectChannel(channel);
}



}  // namespace

bool IsClosedSceneMap(int32_t map) {
  return InRanges(map, {{1741, 1743}, {6457, 6457}, {15904, 15933}, {15935, 15949}});
}
bool IsSilentSceneMap(int32_t map) {
  return InRanges(map, {{17004, 17004}, {17011, 17090}});
}
bool IsNoFightMap(int32_t map) {
  return cmd::OneOf(map, {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306, 4385, 5102, 5202, 17108}) ||
         cmd::In(map, 6460, 6462);
}
bool IsConferenceMap(int32_t map) {
  return cmd::OneOf(map, {64, 1744, 1755});
}
bool IsHeadquartersMap(int32_t map) {
  return InRanges(map, {{9601, 9613}, {9701, 9705}, {9711, 9713}});
}
bool IsHomeMap(int32_t map) {
  return InRanges(map, {{21000, 21009}, {22000, 22006}, {23001, 24500}});
}
bool IsPrivateFightMap(int32_t map) {
  return cmd::In(map, 1706, 1721);
}
bool IsInnMap(int32_t map) {
  return cmd::OneOf(map, {1309, 1310, 2822, 2823, 3309, 3310, 3320, 3321});
}

int32_t PracticeCommandOfRole() {
  for (int32_t i = 0; i < 5; ++i)
    if (qel_Role1 && qel_Role1->GetAdvancedSkillLevel(0, kPracticeSkills[i]) != 0) return 2028 + i;
  return 2028;
}

int32_t RenumberCommand(int32_t number) {
  if (number < 0) return -1;
  const int32_t group = number / 1000, slot = number % 1000;
  switch (group) {
    case 2:
      return slot < static_cast<int32_t>(CommandRemapA.size())
                 ? 2000 + CommandRemapA[static_cast<size_t>(slot)]
                 : -1;
    case 3:
      return slot <= 11 ? number : -1;
    case 8:
      return slot < static_cast<int32_t>(CommandRemapC.size())
                 ? 8000 + CommandRemapC[static_cast<size_t>(slot)]
                 : -1;
    default:
      return number;
  }
}

void Tqel_CommandForm::ExecuteCommand(int32_t number) {
  TCommandWindows& w = CommandWindows();
  // 1, 2: the quiz challenge and the famous-sect war hold every command.
  if (AskAnyFalse(w.QuizChallengeOpen) || (qel_Role1 && qel_Role1->FQuizActive == 1)) {
    TellPlayerUtf8("「智力大挑战活动尚未结束」");
    return;
  }
  if (AskAnyFalse(w.FamousWarOpen)) return;
  // 3: an already renumbered command (item use passes 8019 for the mail to
  // the service centre) keeps its number: only panel and slot numbers, in
  // their slot form, go through the table.
  int32_t c = number;
  if (!FTakeRenumbered) c = RenumberCommand(number);
  FTakeRenumbered = false;
  if (c < 0) return;
  // The system page's practice command is the practice of the first
  // advanced skill the role has; with none, sword casting's says why not.
  if (c == kPracticeCommand) c = PracticeCommandOfRole();
  // 4..9: where the player stands and what holds the screen.
  const int32_t map = cmd::SceneMap();
  if (IsClosedSceneMap(map)) {
    TellPlayerUtf8("特殊场景不能使用此指令");
    return;
  }
  if (IsSilentSceneMap(map)) return;
  if (qel_Mans && qel_Mans->MyRole && qel_Mans->MyRole->FAction == 4) {
    TellPlayerUtf8("轻功跳跃中,不得使用此指令");
    return;
  }
  if (qel_MenuHandler && qel_MenuHandler->Modal && c != 1010) return;
  if (c > 1007 && c != 1010 && qel_LobbyService && qel_LobbyService->HallWindow()) return;
  if (qel_GrowthService && qel_GrowthService->TrainingWindow() && c != 1010 && c != 2024) return;
  const int32_t kind = cmd::SceneKind();
  if (kind == kSceneKindLightPreview) return;
  if (kind == kSceneKindGame && c > 1007 && c != 1010) return;
  // 10: at most five commands a second.
  if (qel_Role1 && !qel_Role1->TakeActionSlot()) return;
  // 11..13: battle, coma and carts.
  if (kind == kSceneKindBattle && !cmd::In(c, 1000, 1007) && !cmd::OneOf(c, {1010, 2002, 2003, 3002})) {
    TellPlayerUtf8("战斗中，不得执行本指令");
    return;
  }
  if ((cmd::In(c, 1011, 4024) || c == 8000) && qel_Role1 && qel_Role1->FStatus[9] > 70) {
    TellPlayerUtf8("昏迷中......");
    return;
  }
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0) {
    const int32_t cart = qel_Role1->FGetOnCartID / 100;
    const bool refused =
        (c > 1010 && c < 4000 && !cmd::OneOf(c, {2001, 2011, 2012, 2017})) || cmd::In(c, 5001, 7999);
    if (refused) {
      TellPlayerUtf8(cart == 5 || cart == 6 ? "在渡轮上，不得执行本指令" : "在马车上，不得执行本指令");
      return;
    }
  }
  // 14, 15: the prisons.
  const int32_t ownMap = OwnMap();
  if (IsPrisonMap(ownMap)) {
    const char* text = c == 2000   ? "被关在监狱内的玩家，不可使用战斗指令"
                       : c == 2014 ? "被关在监狱内的玩家，不可使用抓拿公敌指令"
                       : c == 8002 ? "被关在监狱内的玩家，不可使用拍卖指令"
                       : c == 8004 ? "被关在监狱内的玩家，不可使用安全交易指令"
                                   : nullptr;
    if (text) {
      TellPlayerUtf8(text);
      return;
    }
  }
  if (ownMap == 1802 && !cmd::OneOf(c, {1008, 2023, 2024, 5003})) {
    TellPlayerUtf8("狱中不能使用任何指令");
    return;
  }
  // 16, 17: merchants and the cross-server link.
  if (OwnFigureIsMerchant() && MerchantRefuses(c)) {
    TellPlayerUtf8("商人,不能使用此指令");
    return;
  }
  if (CrossServerMode() && CrossServerDrops(c)) return;
  RunCommand(c);
}

void Tqel_CommandForm::ExecuteNumberedCommand(int32_t command) {
  FTakeRenumbered = true;
  ExecuteCommand(command);
}

void Tqel_CommandForm::RunCommand(int32_t c) {
  TCommandWindows& w = CommandWindows();
  const bool cross = qel_Commute && qel_Commute->FCrossServer;
  switch (c) {
    case 1000:
    case 1003:
    case 1004:
    case 1006:
      SelectChannelOn(c - 1000);
      return;
    case 1001:
    case 1002:
      if (!cross) SelectChannelOn(c - 1000);
      return;
    case 1005:
      if (CrossServerMode()) {
        if (qel_ControlForm) qel_ControlForm->SelectChannel(2);
      } else {
        SelectChannelOn(5);
      }
      return;
    case 1010:
      NextChannel();
      return;
    case 1007:
    case 1008:
      return Call(w.OpenListenList, c == 1007 ? 1 : 2);
    case 1009:
      return Call(w.FillChoiceListByMessage, uint8_t{255}, uint8_t{101});
    case 1011:
      return Call(w.OpenChannelHotKeys);
    case 1012:
      // The staff channel goes to the sailing panel or the bar, never to the
      // ship-stock window.
      if (!qel_Role1 || !IsBelowExtendedStaffLimit(qel_Role1->FRoleId)) return;
      if (w.SailingPanelChannel && w.SetSailingPanelChannel && w.SailingPanelChannel() >= 0)
        return w.SetSailingPanelChannel(8);
      if (qel_ControlForm && qel_ControlForm->Visible) qel_ControlForm->SelectChannel(8);
      return;
    case 2000:
    case 2002:
    case 2003:
    case 2004:
    case 2005:
    case 2006:
    case 2007:
      RunFightCommand(c);
      return;
    case 2001:
      cmd::ArmPick(6, &Tqel_CommandForm::PickEvaluateTarget);
      return;
    case 2038:
      return Call(w.LeaveSeaFort);
    case 2014: {
      if (qel_Role1 && IsProtectedRoleId(qel_Role1->FRoleId)) return;
      const int32_t map = cmd::SceneMap();
      if (map == 2700) return TellPlayerUtf8("比武场内只能切磋");
      if (cmd::OneOf(map, {64, 1744, 6460, 6461, 6462, 17108}) || cmd::In(map, 1706, 1721))
        return TellPlayerUtf8("特殊场景不能使用此指令");
      if (map == 1802) return TellPlayerUtf8("监狱内无法战斗");
      if (qel_Mans && qel_Mans->MyRole && !IsManActive(*qel_Mans->MyRole))
        return TellPlayerUtf8("目前无法攻击别人");
      if (w.RefuseActionHere && w.RefuseActionHere(6)) return;
      cmd::ArmPick(10, &Tqel_CommandForm::PickArrestTarget);
      return;
    }
    case 8000: {
      if (qel_Role1 && IsStaffRoleId(qel_Role1->FRoleId)) return;
      const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
      const Tqel_Player* p = own ? own->Player() : nullptr;
      const int16_t sect = p ? static_cast<int16_t>(p->FFactionId) : 0;
      if (sect == 0) return TellPlayerUtf8("你不属于任何门派");
      if (qel_Factions && qel_Factions->IsFactionLeader(sect, own->FRoleID))
        return TellPlayerUtf8("掌门人不能叛派");
      AskPasswordConfirm(2);
      return;
    }
    case 8001:
      cmd::AskPanelText("请输入新的外号", &Tqel_CommandForm::NicknameEntered);
      return;
    case 8002:
      if (cmd::InCompetition()) return TellPlayerUtf8("比赛中无法使用本指令");
      if (cmd::SceneMap() == 7110) return TellPlayerUtf8("此地无法拍卖");
      if (AskAnyFalse(w.ShipAtSea)) return TellPlayerUtf8("出海无法使用此指令");
      return Call(w.OpenAuction);
    case 8003:
      AskPasswordConfirm(1);
      return;
    case 8014:
      if (!HasInvitationCard()) return TellPlayerUtf8("身上没有喜帖");
      return Call(w.OpenInvitation);
    case 8016:
      return Call(w.FillChoiceListByMessage, uint8_t{255}, uint8_t{100});
    case 8019:
      // The composer reads the flag: the letter goes to the service centre.
      FServiceMailFlag = 1;
      return Call(w.OpenServiceMail);
    case 8018:
      return Call(w.OpenWordCards);
    case 8007:
      return ShowMasterMenu();
    case kGunLoadCommand:
      return OpenGunLoadMenu();
    case 8020:
      return Call(w.OpenMusicChooser);
    case 8021:
      if (cross || AskAnyFalse(w.QuizScoresOpen)) return;
      return Call(w.OpenQuizScores);
    case 8029:
      return Call(w.OpenItemExchange);
    case 8030:
      return Call(w.OpenDailyLogin);
    case 8031:
      return Call(w.OpenCardAlbum);
    case 8035:
      return Call(w.OpenBackpackStorage);
    case 8004:
      // The server closes safe trade for a while (message 50 sub-code 71).
      if (qel_StageValueService && qel_StageValueService->DropLocked()) return;
      if (cmd::InCompetition()) {
        TellPlayerUtf8("比赛中无法使用本指令");
        return;
      }
      if (w.OptionByte && w.OptionByte(72) == 0) {
        TellPlayerUtf8("请先打开安全交易开关");
        return;
      }
      if (w.RefuseActionHere && w.RefuseActionHere(3)) return;
      cmd::ArmPick(6, &Tqel_CommandForm::PickTradePartner);
      return;
    case 8006:
      OpenGuideWindow();
      break;
    case 8005:
      cmd::AskPanelText("请输入授权捡自己尸体的人姓名(取消授权请输入自己名字)",
                   &Tqel_CommandForm::CorpsePickerEntered);
      return;
    case 8009:
      if (qel_MsgSender) qel_MsgSender->SendCode119();
      return;
    case 8010:
      cmd::AskPanelText("请输入要推荐最佳新手导师的名字", &Tqel_CommandForm::MentorNameEntered);
      return;
    case 8017:
      if (!qel_Role1 || qel_Role1->FMoney <= 9999) {
        TellPlayerUtf8("钱不够");
        return;
      }
      AskLookUpItem();
      return;
    case 8022:
    case 8023:
      if (cross) return;
      if (c == 8022 && qel_Role1 && qel_Role1->FSyncInfo &&
          qel_Role1->FSyncInfo->ExchangeListReceived)
        return ShowCoinExchangeList();
      // The mall opens when its catalogue is here, else asks for it.
      if (c == 8023) {
        npcsvc::OpenWindow("THobb_store");
        return;
      }
      if (qel_Commute) qel_Commute->Send(std::string{char(193), char(6), char(1)});
      return;
    case 8033: {
      // The player's choice flips, and every later choice of a picture or a
      // text variant follows it; the renderer reloads its glyphs and the
      // setting is stored for the next start.
      const bool toSimplified = ChineseType == 1;
      ChineseType = toSimplified ? 0 : 1;
      if (qel_NoteForm)
        qel_NoteForm->AddChatLine(
            plat::Utf8ToGbk(toSimplified
                                ? "系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！"
                                : "系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！"),
            12, 1, -1);
      SetChineseType(static_cast<uint16_t>(ChineseType));
      return;
    }
    case 8025:
      // A Q-pet goes with its owner: it is left with the keeper first.
      if (qel_Role1 && qel_Role1->GetPetKind() > 0) return TellPlayerUtf8("请先寄放宠物");
      if (IsPrisonMap(cmd::SceneMap())) return TellPlayerUtf8("监狱中不能移民");
      return ShowMigrationList();
    case 8032:
      return ShowTipList();
    case 8034:
      return ShowLightEffectList();
    case 8036:
      if (w.ToggleAssistant) w.ToggleAssistant();
      return;
    case 8037:
      return ShowTimedEffectList();
    case 3018:
      // The sect merge: the founded sects to ask.
      return ShowMergeSectList();
    case 3012:
    case 3014:
    case 3017:
      // The situation guide first; its answer runs the take-an-apprentice
      // (1), seek-a-master (2) or sect founders' (3) follow-up.
      if (qel_SocialWindowsService)
        qel_SocialWindowsService->OpenSituationGuide(c == 3012 ? 1 : c == 3014 ? 2 : 3);
      return;
    default:
      if (cmd::In(c, 2008, 2038)) return RunActionCommand(c);
      if (cmd::In(c, 3000, 3011)) return RunArtCommand(c);
      if (cmd::In(c, 4000, 4025)) return RunEmoteCommand(c);
      if (cmd::In(c, 5000, 5028)) return RunOrgCommand(c);
      // A number without an action does nothing.
      return;
  }
}

void Tqel_CommandForm::NextChannel() {
  const TCommandWindows& w = CommandWindows();
  if (CrossServerMode()) {
    if (qel_ControlForm) {
      const int32_t current = qel_ControlForm->FChannelTag;
      qel_ControlForm->SetChannel(current + 1 >= 3 ? 0 : current + 1);
    }
    return;
  }
  // At sea the sailing panel's chat line cycles in place of the hidden bar.
  const int32_t panel = w.SailingPanelChannel ? w.SailingPanelChannel() : -1;
  const bool onPanel = panel >= 0 && w.SetSailingPanelChannel;
  if (!onPanel && !(qel_ControlForm && qel_ControlForm->Visible)) return;
  const int32_t current = onPanel ? panel : qel_ControlForm->FChannelTag;
  int32_t n = current;
  for (int step = 0; step < 8; ++step) {
    n = n >= 7 ? 0 : n + 1;
    if (n == current) return;
    if (w.OptionByte && w.OptionByte(34 + n) != 0) {
      if (onPanel)
        w.SetSailingPanelChannel(n);
      else
        qel_ControlForm->SetChannel(n);
      return;
    }
  }
}
