#include "handlers/notices/simple_notice.h"

#include <array>
#include <cstdio>
#include <string>

#include "app/stage_ctrl.h"
#include "battle/zarn_fight.h"
#include "features/crafting/code193_requests.h"
#include "features/economy/mall/mall_store_form.h"
#include "features/growth/kf_manager.h"
#include "features/social/competition/spar_messages.h"
#include "foundation/files/effect_table.h"
#include "foundation/files/program_logs.h"
#include "foundation/tables/common_data.h"
#include "foundation/tables/day_login_items.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/notice_texts.h"
#include "gui/client_registry.h"
#include "gui/widgets/qel_button.h"
#include "handlers/notices/server_notices.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "net/role_sync_info.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/exchange_lists.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/effect_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSimpleNoticeCode = 93;
constexpr uint8_t kSyncListCategory = 9;

// The categories and the sub-codes they carry.
enum : uint8_t {
  kEffectCategory = 2,
  kMoveCategory = 3,
  kDailyLoginCategory = 4,
  kNumberedCategory = 5,
  kProficiencyCategory = 6,
  kSystemNumberCategory = 7,
  kKillBoardCategory = 8,
  kDuelCategory = 10,
  kCountdownCategory = 11,
};

// The numbered notices that take the first parameter into their text.
constexpr uint16_t kItemEffectNotice = 20;
constexpr uint16_t kItemEffectNoticeAlone = 21;
constexpr uint16_t kSectWinNotice = 22;
// The system-message kind that carries only its number.
constexpr uint8_t kNumberOnlyKind = 4;
// The highest score the kill-score board shows.
constexpr int32_t kKillBoardMaxScore = 65535;

constexpr int32_t kDuelAnswerSeconds = 60;
constexpr int32_t kDuelOkButtonLeft = 100;
constexpr uint8_t kDuelAccept = 1;
constexpr uint8_t kDuelRefuse = 2;
// Maps where a duel is never accepted (arenas, event grounds, prison).
constexpr int32_t kNoDuelMaps[] = {1206, 2106, 2206, 2446, 2505, 3102, 4103,
                                   4306, 4385, 5102, 5202, 17108};
constexpr int32_t kNoDuelMapRangeFirst = 6460, kNoDuelMapRangeLast = 6462;

std::string SimpleGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

std::string NoticeItemName(int32_t code) {
  if (code <= 0 || code > 0xFFFF) return {};
  uint16_t index = 0;
  return GetItemRecord(static_cast<uint16_t>(code), index).Name.Text();
}

bool NoticeItemExists(int32_t code) {
  return code > 0 && code <= 0xFFFF && GetItemIndex(static_cast<uint16_t>(code)) != 0;
}

const TEffectRecord* FindEffectRecord(int32_t id) {
  const TEffectTBManager* table = EffectManager1 ? EffectManager1->Table() : nullptr;
  return table ? table->FindEffect(id) : nullptr;
}

std::string FormatOne(const std::string& gbkFormat, const std::string& a) {
  // The formats hold one or two %s; the texts come from tables and the
  // server, so they are joined without printf.
  std::string out;
  size_t at = gbkFormat.find("%s");
  out = gbkFormat.substr(0, at) + a;
  if (at != std::string::npos) out += gbkFormat.substr(at + 2);
  return out;
}

// Figures of the own character that never take part in a duel (riding,
// disguised): the invitation and the answer both skip them.
bool IsNoDuelFigure(uint8_t figure) {
  return (figure >= 11 && figure <= 18) || (figure >= 138 && figure <= 145);
}

bool IsNoDuelMap(int32_t map) {
  if (map >= kNoDuelMapRangeFirst && map <= kNoDuelMapRangeLast) return true;
  for (int32_t m : kNoDuelMaps)
    if (m == map) return true;
  return false;
}

uint8_t OwnBodyFigure() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->GetBodyFigure() : 0;
}

// The parameters of a numbered notice: count x (int32 value, string) into
// the buffer's first entries. False when the count goes beyond the buffer:
// the message ends at the sixth entry, the five before it stored.
bool ReadNoticeParams(TNetCommon_Read& body) {
  const uint8_t count = body.ReadByte();
  ClearNoticeParams();
  for (int i = 0; i < count; ++i) {
    if (i >= kNoticeParamCount) return false;
    NoticeParams[static_cast<size_t>(i)].Value = body.ReadInt32();
    NoticeParams[static_cast<size_t>(i)].Text = body.ReadString();
  }
  return true;
}

void EffectRefused(TNetCommon_Read& body) {
  const uint8_t result = body.ReadByte();
  const int32_t value = body.ReadInt32();
  switch (result) {
    case 1:
    case 3:
      return TellPlayer(SimpleGbk("效果添加失败"));
    case 2:
      return TellPlayer(SimpleGbk("条件不足,无法添加效果"));
    case 4: {
      const TEffectRecord* r = FindEffectRecord(value);
      return TellPlayer((r ? r->NoticeName : std::string()) + SimpleGbk("效果内无法使用"));
    }
    case 5:
      if (value != 0) TellPlayer("<" + NoticeItemName(value) + ">" + SimpleGbk("物品已使用"));
      return;
    default:
      return;
  }
}

void EffectsAddedOrExpired(TNetCommon_Read& body) {
  const uint8_t mode = body.ReadByte();
  const uint8_t count = body.ReadByte();
  if (mode == 1 || mode == 2 || mode == 4) {
    for (int i = 0; i < count; ++i) {
      const int32_t id = body.ReadInt32();
      const uint8_t kind = body.ReadByte();
      const int64_t remainingMs = body.ReadInt64();
      const uint32_t p1 = body.ReadUInt32();
      const uint32_t p2 = body.ReadUInt32();
      const uint32_t p3 = body.ReadUInt32();
      const TEffectRecord* r = FindEffectRecord(id);
      // The slot keeps the entry's kind byte.
      if (EffectManager1) EffectManager1->AddEffect(id, kind, remainingMs, 0, 0, p1, p2, p3, r);
      if (!r) {
        TellPlayer(SimpleGbk("效果添加成功"));
      } else if (remainingMs == 0) {
        TellPlayer(r->Message);
      } else if (remainingMs > 0 && kind <= 1) {
        std::string left;
        FormatDurationMs(remainingMs, false, left);
        TellPlayer(r->Message + SimpleGbk(",剩余时间为") + left);
      }
    }
  } else if (mode == 3) {
    for (int i = 0; i < count; ++i) {
      const int32_t id = body.ReadInt32();
      if (id == 0) continue;
      if (EffectManager1) EffectManager1->Remove(id);
      const TEffectRecord* r = FindEffectRecord(id);
      TellPlayer((r ? r->NoticeName : std::string()) + SimpleGbk("效果到达使用时间"));
    }
  }
}

// A refusal names the item when there is one, else the effect.
void NamedRefusal(int32_t effectId, int32_t itemCode, const char* format) {
  if (itemCode > 0) return TellPlayer(FormatOne(SimpleGbk(format), NoticeItemName(itemCode)));
  if (effectId <= 0) return;
  const TEffectRecord* r = FindEffectRecord(effectId);
  TellPlayer(r ? FormatOne(SimpleGbk(format), r->NoticeName) : SimpleGbk("无法使用"));
}

void EffectOrItemRefused(TNetCommon_Read& body) {
  const uint16_t word = body.ReadWord();
  const int32_t effectId = body.ReadInt32();
  const int32_t itemCode = body.ReadInt32();
  const auto code = static_cast<int8_t>(word & 0xFF);
  if (code >= 0) {
    // The online-time limits name the hours in the third value.
    TEffectManager::ShowOnlineTimeRefusal(code, itemCode);
  } else if (code == -2) {
    NamedRefusal(effectId, itemCode, "[%s]使用期间，无法自修");
  } else if (code == -1) {
    NamedRefusal(effectId, itemCode, "[%s]已使用");
  } else if (itemCode > 0) {
    TellPlayer(NoticeItemName(itemCode) + SimpleGbk("无法使用"));
  } else if (effectId > 0) {
    const TEffectRecord* r = FindEffectRecord(effectId);
    TellPlayer((r ? r->NoticeName : std::string()) + SimpleGbk("效果添加失败"));
  }
}

void HandleEffectCategory(uint8_t sub, TNetCommon_Read& body) {
  switch (sub) {
    case 1:
      return EffectRefused(body);
    case 2:
      return EffectsAddedOrExpired(body);
    case 3:
      return EffectOrItemRefused(body);
    case 4: {
      // The flag word of the timed effects, switched on for storing.
      TEffectManager::SetFlagWord(1, body.ReadUInt32());
      return;
    }
    default:
      return;
  }
}

void MoveRefused(TNetCommon_Read& body) {
  struct Reason {
    uint8_t code;
    const char* text;
  };
  static constexpr Reason kReasons[] = {
      {2, "移动失败"},
      {3, "战斗中，不能移动"},
      {4, "运镖中，不能移动"},
      {5, "坐船中，不能移动"},
      {6, "搭车中，不能移动"},
      {10, "不是队长，不能移动"},
      {11, "队友在战斗中，不能移动"},
      {12, "队友在运镖中，不能移动"},
      {13, "队友在坐船中，不能移动"},
      {14, "队友在搭车中，不能移动"},
      {15, "监狱中，不能移动"},
  };
  const uint8_t reason = body.ReadByte();
  for (const Reason& r : kReasons)
    if (r.code == reason) return TellPlayer(SimpleGbk(r.text));
}

void DailyLogin(uint8_t sub, TNetCommon_Read& body) {
  if (sub == 2) {
    const uint8_t result = body.ReadByte();
    if (result == 0) TellPlayer(SimpleGbk("领取每日奖励成功"));
    if (result == 1) TellPlayer(SimpleGbk("领取每日奖励失败"));
    return;
  }
  if (sub != 1 || !qel_Role1) return;
  const uint16_t word = body.ReadWord();
  const uint16_t second = body.ReadWord();
  qel_Role1->FDayLogin = static_cast<int16_t>(word);
  qel_Role1->FDayLoginSecond = second;
  const bool claimed = TDayLoginItemTBManager::SplitLoginState(word).second != 0;
  // The state opens the reward window by itself at most once between
  // entering the game and leaving it: the first state marks it shown, claimed
  // or not. A later day's reward comes with the new-day notice (message 20).
  if (!claimed && !qel_Role1->FDayLoginShown) OpenFeatureWindow("TDay_Login");
  qel_Role1->FDayLoginShown = true;
}

void NumberedNotice(TNetCommon_Read& body) {
  const uint16_t number = body.ReadWord();
  if (!ReadNoticeParams(body)) return;
  if (number == kItemEffectNotice || number == kItemEffectNoticeAlone) {
    // A potion's effect still running: 20 names the item, 21 shows text 20
    // alone.
    const int32_t item = NoticeParams[0].Value;
    if (number == kItemEffectNoticeAlone) return TellPlayer(GetNoticeText(kItemEffectNotice));
    return TellPlayer(NoticeItemExists(item) ? NoticeItemName(item) + GetNoticeText(kItemEffectNotice) : "");
  }
  const std::string& text = GetNoticeText(number);
  if (!text.empty()) TellPlayer(text);
}

void ProficiencyGained(TNetCommon_Read& body) {
  const int32_t art = body.ReadInt32();
  const int32_t amount = body.ReadInt32();
  if (art <= 0 || amount <= 0) return;
  const std::string name = KFManager().GetSkillName(art);
  if (name.empty()) return;
  char tail[32];
  std::snprintf(tail, sizeof tail, "%d", amount);
  TellPlayer(SimpleGbk("武功<") + name + SimpleGbk(">获得熟练度") + tail);
}

void SystemNumberedMessage(Tqel_StageCtrl& stage, TNetCommon_Read& body) {
  const uint8_t kind = body.ReadByte();
  const uint16_t number = body.ReadWord();
  if (kind == kNumberOnlyKind) return;
  if (!ReadNoticeParams(body)) return;
  std::string text = GetNoticeText(number);
  if (number == kSectWinNotice) text = "<" + GetSectName(NoticeParams[0].Value) + ">" + text;
  if (text.empty()) return;
  ShowServerNotice(stage, kind, text, 0, 0, 0);
}

void KillBoard(uint8_t sub, TNetCommon_Read& body) {
  if (!qel_Role1) return;
  TKillScoreBoard& board = qel_Role1->FKillScores;
  if (sub == 1) {
    board.OwnScore = body.ReadWord();
    return;
  }
  if (sub != 2 && sub != 3) return;
  const uint8_t count = body.ReadByte();
  for (int i = 0; i < count; ++i) {
    const uint8_t index = body.ReadByte();
    const int32_t score = body.ReadInt32();
    if (sub == 2) {
      std::string name = body.ReadString();
      if (index < 1 || index > kKillBoardRows || score < 0 || score > kKillBoardMaxScore) return;
      board.Players[index].Name = std::move(name);
      board.Players[index].Score = static_cast<uint16_t>(score);
    } else {
      const uint8_t sect = body.ReadByte();
      if (index < 1 || index > kKillBoardRows || score < 0 || score > kKillBoardMaxScore) return;
      board.Sects[index].Sect = sect;
      board.Sects[index].Score = static_cast<uint16_t>(score);
    }
  }
}

void DuelInvitation(TNetCommon_Read& body) {
  const int32_t inviter = body.ReadInt32();
  body.ReadByte();  // not used
  const int playerIndex = qel_Players ? qel_Players->IndexOfPlayer(inviter) : -1;
  if (playerIndex < 0) return;
  const std::string question = qel_Players->GetPlayer(playerIndex)->GetName() +
                               SimpleGbk("邀请你单人切磋") + SimpleGbk("，需扣除一张比武帖");
  if (qel_CommandForm) qel_CommandForm->FPendingCommand = 0;
  if (IsNoDuelFigure(OwnBodyFigure())) return;
  if (TMorv_OKCancelForm* d = qel_MorvOKCancelForm) {
    d->FShowCountdown = true;
    d->AskTimed(inviter, question, kDuelAnswerSeconds, &AnswerDuelInvitation);
    d->FOkButton->SetLeft(kDuelOkButtonLeft);
    // The competition family's spar results cancel this question while the
    // flag is set.
    qel_DuelTicketFlag = 1;
  }
  if (qel_MorvForm && qel_MorvForm->Visible) qel_MorvForm->CloseForm();
}

void BattleCountdown(TNetCommon_Read& body) {
  const uint8_t kind = body.ReadByte();
  const int32_t seconds = body.ReadInt32();
  if (ZarnFight) ZarnFight->FJumpText.Start(kind, seconds);
}

}  // namespace

void AnswerDuelInvitation(bool ok, int32_t inviter) {
  const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  const int32_t ownId = qel_StageCtrl ? qel_StageCtrl->FOwnRoleId : 0;
  const bool refused =
      IsNoDuelMap(map) || (inviter == ownId && IsNoDuelFigure(OwnBodyFigure())) || !ok;
  SendChallengeAnswer(inviter, refused ? kDuelRefuse : kDuelAccept);
}

void HandleSimpleNotice(Tqel_StageCtrl& stage, int, TNetMsgReader& message) {
  // The notices are read with the lenient reader: a body cut short reads 0
  // and empty strings for what is missing, and each case takes its zero or
  // not-found path.
  TNetCommon_Read head;
  head.SetData(message.ReadRest(), 1);
  const uint8_t category = head.ReadByte();
  const bool hasSub = (category >= 2 && category <= 4) || (category >= 8 && category <= 11);
  const uint8_t sub = hasSub ? head.ReadByte() : 0;
  std::string rest;
  head.ReadRest(rest);
  TNetCommon_Read body;
  body.SetData(rest, 1);
  switch (category) {
    case kEffectCategory:
      return HandleEffectCategory(sub, body);
    case kMoveCategory:
      if (sub == 2) MoveRefused(body);
      return;
    case kDailyLoginCategory:
      return DailyLogin(sub, body);
    case kNumberedCategory:
      return NumberedNotice(body);
    case kProficiencyCategory:
      return ProficiencyGained(body);
    case kSystemNumberCategory:
      return SystemNumberedMessage(stage, body);
    case kKillBoardCategory:
      return KillBoard(sub, body);
    case kDuelCategory:
      if (sub == 1) DuelInvitation(body);
      return;
    case kCountdownCategory:
      if (sub == 1) BattleCountdown(body);
      return;
    default:
      return;
  }
}

void HandleSyncListNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the category
  // A missing sub-code reads as 0, which names no list.
  const uint8_t sub = body.AtEnd() ? 0 : body.ReadByte();
  const std::string rest = body.ReadRest();
  TRole_SyncInfo* sync = qel_Role1 ? qel_Role1->FSyncInfo.get() : nullptr;
  if (!sync) {
    WriteRepeatedErrorLogLine("notice without own role",
                              "message 93/9/" + std::to_string(sub) + " without an own role");
    return;
  }
  if (sub == kSyncExchangeList) {
    sync->DecodeExchangeList(rest);
    // The player asked for the list with the panel's command: it shows now.
    if (sync->ExchangeListReceived) ShowCoinExchangeList();
  } else if (sub == kSyncMallCatalogue && !rest.empty()) {
    sync->DecodeMallCatalogue(rest);
    OpenMallWithCatalogue();
  }
}

void RegisterSimpleNotice(TClientRegistry& registry) {
  // Category 1 (the claim box) belongs to the bank and storage area.
  registry.AddSubRoute(kSimpleNoticeCode, 0, 0, &HandleSimpleNotice, "HandleSimpleNotice");
  registry.AddSubRoute(kSimpleNoticeCode, 2, kSyncListCategory - 1, &HandleSimpleNotice,
                       "HandleSimpleNotice");
  registry.AddSubRoute(kSimpleNoticeCode, kSyncListCategory, kSyncListCategory,
                       &HandleSyncListNotice, "HandleSyncListNotice");
  registry.AddSubRoute(kSimpleNoticeCode, kSyncListCategory + 1, kCountdownCategory,
                       &HandleSimpleNotice, "HandleSimpleNotice");
}
