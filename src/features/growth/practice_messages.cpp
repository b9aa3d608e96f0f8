// Message 181's rest and practice sub-codes: the couple's dual practice
// starts (2), a partner refuses it (3), the practice window closes (4),
// resting and overnight rest with their outcomes (5..8), the server's word
// on the running mini-game (16), the auction search's finding and its
// fee (26, 27), the name change: done (28), forced by a name another
// player holds (29, 31), and a player's new name (30); and the fixed
// answer to the server's check (33).
#include "features/growth/growth_messages.h"

#include <iterator>
#include <string>

#include "app/name_chars.h"
#include "app/stage_ctrl.h"
#include "features/growth/drill_wugon.h"
#include "foundation/util/game_calendar.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/games/scene_game.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kPracticeFamily = 181;
constexpr int kPoisonCounter = 5, kComaCounter = 9;
constexpr uint16_t kNoPoison = 20000;
constexpr uint8_t kAuctionLineKind = 14;
constexpr int64_t kNameBytes = 16;
constexpr const char* kAuctionChannels[10] = {"一", "二", "三", "四", "五",
                                              "六", "七", "八", "九", "十"};

std::string PracticeGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The rest cursor of an activity, and the rest's start and flag.
void RestCursor(Tqel_StageCtrl& stage, int slot, const char* file) {
  if (qel_Cursor) {
    qel_Cursor->LoadSlot(slot, file);
    qel_Cursor->SetKind(slot);
    qel_Cursor->SetActionMode(true);
  }
  if (qel_SceneCtrl) qel_SceneCtrl->FRestStart = qel_NowTime;
  stage.FResting = 1;
}

void RestEnded(TNetMsgReader& body) {
  const uint16_t jing = body.ReadWord();
  const int32_t qi = body.ReadInt32();
  const uint16_t shen = body.ReadWord();
  const uint16_t poison = body.ReadWord();
  const uint16_t coma = body.ReadWord();
  if (!qel_Role1) return;
  Tqel_Role& r = *qel_Role1;
  r.FJing = jing;
  r.FQi = qi;
  r.FShen = shen;
  const bool poisoned = poison != kNoPoison;
  const bool comatose = coma != 0;
  // A counter beyond its 16-bit range ends the handling, as a broken value.
  if (poisoned && poison > 52767) return;
  if (poisoned) r.FStatus[kPoisonCounter] = static_cast<int16_t>(poison - kNoPoison);
  if (comatose && coma >= 32768) return;
  if (comatose) r.FStatus[kComaCounter] = static_cast<int16_t>(coma);
  r.UpdateStatusLook();
  TellPlayer(PracticeGbk("休息结束，目前的精：") + std::to_string(jing) + PracticeGbk("  气：") +
              std::to_string(qi) + PracticeGbk("  神：") + std::to_string(shen));
  if (comatose && !poisoned) TellPlayer(PracticeGbk("刚刚睡觉时受到风寒现在昏迷中"));
  if (poisoned && !comatose) TellPlayer(PracticeGbk("因为被小毒虫咬到以致中毒"));
}

// The running mini-game ends on the server's word: won shows "成功".
void ServerEndsGame(TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  qel_GameResult = result == 1 ? 1 : 0;
  if (result == 1) TellPlayer(PracticeGbk("成功"));
  Tqel_SceneCtrl* scene = qel_SceneCtrl;
  if (scene && scene->MiniGameRunning()) scene->EndMiniGame();
}

void AuctionFound(TNetMsgReader& body) {
  const uint8_t channel = body.ReadByte();
  if (channel < 1 || channel > 10) return;
  const std::string item = body.ReadRest();
  if (!qel_NoteForm) return;
  qel_NoteForm->AddChatLine(PracticeGbk("拍卖讯息：你所查询的「") + item +
                                PracticeGbk("」物品，目前在第") +
                                PracticeGbk(kAuctionChannels[channel - 1]) + PracticeGbk("频道拍卖"),
                            kAuctionLineKind, 0, -1);
}

void AuctionSearchSet(TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  if (result != 1) return TellPlayer(PracticeGbk("设定查询拍卖物品失败"));
  const auto money = static_cast<uint32_t>(body.ReadInt32());
  if (qel_Role1) qel_Role1->SetAttribute(60, money);
  TellPlayer(PracticeGbk("设定查询拍卖物品成功，等候系统佳音"));
}

void AskNewName();

// The forced rename's answer: a name that is text, not "系统", of the
// allowed characters and with no forbidden word goes to the server;
// anything else asks again.
void OnRenameEntered(bool ok, const std::string& text) {
  if (qel_TextInputForm) qel_TextInputForm->FCancelButton->SetVisible(true);
  if (!ok) return;
  const std::string name = CutGbkPrefix(text, kNameBytes);
  const bool forbidden = qel_StageCtrl && qel_StageCtrl->HasForbiddenWord(name);
  if (IsVisibleText(name) && TrimBlankBytes(name) != PracticeGbk("系统") &&
      IsAllowedNameText(name) && !forbidden) {
    if (qel_MsgSender) qel_MsgSender->SendCode148(18, 0, 0, name);
    return;
  }
  TellPlayer(PracticeGbk("请输入正确玩家姓名"));
  AskNewName();
}

// The rename entry: no way out but a new name.
void AskNewName() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(PracticeGbk("您的姓名跟其他的玩家重复，必须更名"), &OnRenameEntered);
  qel_TextInputForm->FCancelButton->SetVisible(false);
}

// A player's new name: the online list's, and his man's when in view.
void PlayerRenamed(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const std::string name = CutGbkPrefix(body.ReadRest(), kNameBytes);
  if (qel_Players) {
    const int index = qel_Players->IndexOfPlayer(id);
    if (Tqel_Player* p = qel_Players->GetPlayer(index)) p->SetName(name);
  }
  if (qel_Mans)
    if (const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id)))
      if (Tqel_Player* record = man->Player()) record->SetName(name);
}

}  // namespace

void HandlePracticeMessage(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 2:
      return RestCursor(stage, 78, "cursor\\cur31_02.ani");
    case 3: {
      const Tqel_Player* p = OnlinePlayerOf(body.ReadInt32());
      if (p) TellPlayer(p->GetName() + PracticeGbk("拒绝与你修练玉女心经"));
      return;
    }
    case 4:
      if (Morv_DrillWugon1) Morv_DrillWugon1->CloseForm();
      return;
    case 5: {
      const uint8_t result = body.ReadByte();
      if (result == 1) {
        RestCursor(stage, 66, "cursor\\cur40_02.ani");
        TellPlayer(PracticeGbk("休息中..."));
      } else if (result == 2) {
        TellPlayer(PracticeGbk("要隔30分钟"));
      }
      return;
    }
    case 6:
      return RestEnded(body);
    case 7: {
      const uint8_t result = body.ReadByte();
      if (result == 1) {
        RestCursor(stage, 60, "cursor\\cur40_02.ani");
        TellPlayer(PracticeGbk("过夜休息..."));
      } else if (result == 2) {
        TellPlayer(PracticeGbk("休息失败"));
      }
      return;
    }
    case 8: {
      const uint8_t result = body.ReadByte();
      if (result == 2) return TellPlayer(PracticeGbk("休息失败"));
      if (result != 1 || !qel_Role1) return;
      Tqel_Role& r = *qel_Role1;
      r.FJing = r.FJingMax;
      r.FQi = r.FQiMax;
      r.FShen = r.FShenMax;
      r.FInnerPower = r.FInnerPowerMax;
      r.FSatiety = 100;
      r.FWater = 100;
      TellPlayer(PracticeGbk("结束休息,你感到精神饱满."));
      return;
    }
    case 16:
      return ServerEndsGame(body);
    case 26:
      return AuctionFound(body);
    case 27:
      return AuctionSearchSet(body);
    case 28:
      return TellPlayer(PracticeGbk("更名成功"));
    case 29:
      TellPlayer(PracticeGbk("此名字已有人使用"));
      return AskNewName();
    case 30:
      return PlayerRenamed(body);
    case 31:
      return AskNewName();
    case 33:
      if (qel_Commute)
        qel_Commute->Send(std::string(std::begin(kPracticeCheckAnswer), std::end(kPracticeCheckAnswer)));
      return;
    default:
      return;
  }
}

void RegisterPracticeMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kPracticeFamily, 2, 8, &HandlePracticeMessage, "HandlePracticeMessage");
  registry.AddSubRoute(kPracticeFamily, 16, 16, &HandlePracticeMessage, "HandlePracticeMessage");
  registry.AddSubRoute(kPracticeFamily, 26, 31, &HandlePracticeMessage, "HandlePracticeMessage");
  registry.AddSubRoute(kPracticeFamily, 33, 33, &HandlePracticeMessage, "HandlePracticeMessage");
}
