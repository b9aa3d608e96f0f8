#include "handlers/notices/server_notices.h"

#include <string>

#include "app/reward_state.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "platform/codepage.h"
#include "windows/command/command_panel.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kNewDayNotice = 4;
constexpr uint8_t kKillNotice = 2;
constexpr uint8_t kSystemNotice = 3;
// The type-3 text of the server's clock: the marker, the byte (1-based) of
// its first "/" and the byte (1-based) where the time text starts.
constexpr size_t kServerTimeSlash = 23;
constexpr size_t kServerTimeStart = 19;

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void NoticeChatLine(const std::string& text, uint8_t kind) {
  if (qel_NoteForm) qel_NoteForm->AddChatLine(text, kind, 1, -1);
}

// Announcements of kinds 21..28 go to the second message box.
void SecondBoxLine(const std::string& text, uint8_t kind) {
  if (qel_NoteForm2) qel_NoteForm2->AddLine(text, kind, -1);
}

bool StartsWith(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void KeepKillNotes(const std::string& text) {
  if (!qel_GameSet) return;
  const std::string entry = DateTimeToGBStr(LocalTimeMs64()) + ":" + text;
  if (EndsWith(text, Gbk("将你杀死"))) qel_GameSet->FDeathList.push_back(entry);
  if (StartsWith(text, Gbk("你杀死"))) qel_GameSet->FKillerList.push_back(entry);
}

void KeepServerClock(Tqel_StageCtrl& stage, const std::string& text) {
  if (Contains(text, Gbk("目前伺服器的时间为")) && text.find('/') == kServerTimeSlash - 1)
    stage.FServerTimeText = text.substr(kServerTimeStart - 1);
  if (Contains(text, Gbk("系统存档中"))) {
    stage.FServerSaving = 1;
    if (stage.FStage == kStageGame && qel_Mans) qel_Mans->FPathStep = -1;
  } else if (Contains(text, Gbk("系统存档结束"))) {
    stage.FServerSaving = 0;
  }
}

}  // namespace

void ShowServerNotice(Tqel_StageCtrl& stage, uint8_t type, const std::string& text, int32_t,
                      int32_t second, int32_t) {
  switch (type) {
    case 1:
      NoticeChatLine(Gbk("每日公告: ") + text, 10);
      break;
    case kKillNotice:
      SecondBoxLine(text, 21);
      KeepKillNotes(text);
      break;
    case kSystemNotice:
      NoticeChatLine(Gbk("系统讯息: ") + text, 12);
      KeepServerClock(stage, text);
      break;
    case kNewDayNotice:
      if (qel_Role1) qel_Role1->SpoilItems(second);
      // A new day: the daily-login ladder opens while today's reward waits
      // (claim flag 10 clear) and the run counter says there is one.
      if (!TestClaimFlag40(stage, 10) && FindRewardCounter(stage, 5).Value > 0)
        OpenFeatureWindow("TDay_Login");
      break;
    case 5:
      SecondBoxLine(text, 21);
      break;
    case 13:
      NoticeChatLine(text, 14);
      break;
    default:
      if (type >= 6 && type <= 12) SecondBoxLine(text, static_cast<uint8_t>(type + 16));
      break;
  }
}

void HandleMessage20(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t type = body.ReadByte();
  if (type != kNewDayNotice) {
    ShowServerNotice(stage, type, body.ReadRest(), 0, 0, 0);
    return;
  }
  const int32_t first = body.ReadInt32();
  const int32_t second = body.ReadInt32();
  const int32_t third = body.ReadInt32();
  // Negative counts are no day's change.
  if (second < 0 || third < 0) return;
  ShowServerNotice(stage, type, std::string(), first, second, third);
}

void HandleMessage120(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  NoticeChatLine(Gbk("<卖>: ") + body.ReadRest(), 15);
}

void HandleMessage117(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t verdict = body.ReadByte();
  const std::string& name = CommandPanel().TargetName;
  std::string line;
  switch (verdict) {
    case 1:
      line = name + Gbk(" 简直就是不堪一击!");
      break;
    case 2:
      line = Gbk("你赤手空拳就可以打败 ") + name + Gbk(" 这种对手");
      break;
    case 3:
      line = Gbk("嘿嘿! 这下看 ") + name + Gbk(" 要往哪里跑?");
      break;
    case 4:
      line = name + Gbk(" 看起来好像很好欺负的样子");
      break;
    case 5:
      line = name + Gbk(" 看起来比你弱小一些");
      break;
    case 6:
      line = name + Gbk(" 看起来跟你旗鼓相当");
      break;
    case 7:
      line = Gbk("你需要些运气才能打败这样的敌人...");
      break;
    case 8:
      line = Gbk("看来你可能需要很多的运气跟一些超级装备!");
      break;
    case 9:
      line = Gbk("你为什么不干脆先帮自己挖好坟墓呢?");
      break;
    default:
      return;
  }
  TellPlayer(line);
}

void HandleMessage255(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  SharedMessageForm().ShowTextThen(std::to_string(body.ReadRest().size()), nullptr);
}

void RegisterServerNotices(TClientRegistry& registry) {
  registry.AddRoute(20, &HandleMessage20, "HandleMessage20");
  registry.AddRoute(120, &HandleMessage120, "HandleMessage120");
  registry.AddRoute(117, &HandleMessage117, "HandleMessage117");
  registry.AddRoute(255, &HandleMessage255, "HandleMessage255");
}
