#include "features/social/sect/sect_messages.h"

#include <string>

#include "app/stage_ctrl.h"
#include "foundation/tables/common_data.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/string_utils.h"
#include "gui/text/qel_editor.h"
#include "net/qel_msg_sender.h"
#include "windows/dialogs/shared_dialogs.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kWarningLetter = 58137;

std::string Sect(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

Tqel_Player* ListedPlayer(int32_t id) {
  const int at = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  return at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
}

// The listed player's name; empty (and false) when he is not listed.
bool NameOf(int32_t id, std::string& name) {
  const Tqel_Player* p = ListedPlayer(id);
  name = p ? p->GetName() : std::string();
  return p != nullptr;
}

int32_t OwnId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

uint16_t OwnSect() {
  return qel_Role1 ? qel_Role1->GetFactionId() : 0;
}

Tqel_Faction* SectOf(uint16_t sectId) {
  const int at = qel_Factions ? qel_Factions->IndexOfFaction(static_cast<int16_t>(sectId)) : -1;
  return at >= 0 ? qel_Factions->GetFaction(at) : nullptr;
}

std::string SectName(uint16_t sectId) {
  return qel_Factions && SectOf(sectId) ? qel_Factions->FactionName(sectId) : std::string();
}

void SetLeader(uint16_t sectId, int32_t leader) {
  if (Tqel_Faction* f = SectOf(sectId)) f->FLeader = leader;
}

// A listed player's sect: its id and name (empty for none or an unknown
// sect).
void SetPlayerSect(int32_t id, uint16_t sectId) {
  Tqel_Player* p = ListedPlayer(id);
  if (!p) return;
  p->FFactionId = sectId;
  p->SetFactionName(sectId != 0 ? SectName(sectId) : std::string());
}

const char* CommandName(uint8_t index) {
  static const char* const kNames[] = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
  return index >= 1 && index <= 4 ? kNames[index - 1] : "";
}

const char* ReasonName(uint8_t index) {
  static const char* const kNames[] = {"PK 值", "同门相残", "不准吃荤", "杀气", "善恶值"};
  return index >= 1 && index <= 5 ? kNames[index - 1] : "";
}

void SectRemoved(uint16_t sectId, uint8_t reason) {
  if (reason == 6 && qel_Players) {
    const Tqel_Faction* f = SectOf(sectId);
    if (f) qel_Players->ClearFaction(f->FLeader, sectId);
  }
  if (reason == 1 || reason == 6) SetLeader(sectId, 0);
  if (sectId == OwnSect() && sectId != 0) {
    static const char* const kTexts[] = {"掌门人被罢免成功", "门派被解散，因为门派缴不出钱",
                                         "门派被解散，因为门下无弟子",
                                         "门派被解散，因为门派持续现实1个月未满10人",
                                         "门派解散(server)"};
    if (reason >= 1 && reason <= 5) TellPlayer(Sect(kTexts[reason - 1]));
    if (reason != 1 && reason != 6) {
      SetPlayerSect(OwnId(), 0);
      if (qel_Role1) qel_Role1->SetFactionId(0);
    }
  }
  if (reason != 1 && reason != 6 && qel_Factions) qel_Factions->RemoveFaction(static_cast<int16_t>(sectId));
}

constexpr int32_t kFoundingAnswerSeconds = 60;
constexpr uint16_t kFoundingVotesNeeded = 10;
constexpr int32_t kSectNameBytes = 8;
constexpr int32_t kNameEntryBytes = 16;
constexpr uint8_t kSubFoundingSupport = 32;
constexpr uint8_t kSubFoundSect = 1;

void AskSectName();

void EndNameEntry() {
  if (qel_TextInputForm && qel_TextInputForm->FEditor)
    qel_TextInputForm->FEditor->SetMaxLength(kNameEntryBytes);
}

bool IsTakenSectName(const std::string& name) {
  for (int i = 1; i <= SectNames.Count(); ++i)
    if (SectNames.At(i) == name) return true;
  return false;
}

void AskSectName() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(Sect("请输入要创立门派的名字"), &OnSectNameEntered);
  if (qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(kSectNameBytes);
}

}  // namespace

uint8_t qel_OwnSectByte = 0;

void AnswerFoundingSupport(bool yes, int32_t founderId) {
  if (qel_MsgSender)
    qel_MsgSender->SendFactionRequest(kSubFoundingSupport,
                                      PackInt32(founderId) + std::string(1, yes ? '\x01' : '\x00'));
}

void OnSectNameEntered(bool ok, const std::string& text) {
  EndNameEntry();
  if (!ok) return;
  if (text.empty()) {
    TellPlayer(Sect("门派名称不能空白"));
    return AskSectName();
  }
  if (qel_StageCtrl && qel_StageCtrl->HasForbiddenWord(text)) {
    TellPlayer(Sect("请输入正确名称"));
    return AskSectName();
  }
  std::string name = text.substr(0, kSectNameBytes);
  if (IsTakenSectName(TrimSpaces(name)) || (qel_StageCtrl && !qel_StageCtrl->IsAcceptableName(name))) {
    TellPlayer(Sect("请输入适用名称"));
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendFactionRequest(kSubFoundSect, name);
}

void HandleSectMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  std::string name;
  const auto num = [](int64_t v) { return std::to_string(v); };
  switch (sub) {
    case 2:
      TellPlayer(Sect("系统已经处罚") + num(body.ReadWord()) + Sect("人"));
      return;
    case 3: {
      const uint8_t kind = body.ReadByte();
      const uint8_t points = body.ReadByte();
      static const char* const kPunishments[] = {"关监狱", "无法学习武功", "无法使用门频"};
      std::string text = Sect("门派公告: ");
      if (kind >= 1 && kind <= 3)
        text += Sect("掌门人处罚你「") + Sect(kPunishments[kind - 1]) + Sect("」，处罚") + num(points) +
                Sect("分");
      if (qel_NoteForm) qel_NoteForm->AddChatLine(text, 11, 0, -1);
      return;
    }
    case 4: {
      const int32_t oldLeader = body.ReadInt32();
      const int32_t newLeader = body.ReadInt32();
      const uint16_t sectId = body.ReadWord();
      SetLeader(sectId, newLeader);
      if (sectId != 0 && sectId == OwnSect()) {
        std::string newName;
        NameOf(oldLeader, name);
        NameOf(newLeader, newName);
        TellPlayer(name + Sect("将掌门位置让给") + newName);
      }
      return;
    }
    case 5: {
      NameOf(body.ReadInt32(), name);
      const uint8_t command = body.ReadByte();
      const uint8_t granted = body.ReadByte();
      TellPlayer(name + Sect(granted == 1 ? "被授权使用指令「" : "被取消使用指令「") +
                 Sect(CommandName(command)) + "_");
      return;
    }
    case 10: {
      const int32_t id = body.ReadInt32();
      const uint16_t sectId = body.ReadWord();
      SetPlayerSect(id, sectId);
      if (id != OwnId() || !qel_Role1) return;
      qel_Role1->SetFactionId(sectId);
      if (qel_Factions) qel_Factions->FProbation = sectId != 0 ? 1 : 0;
      if (sectId != 0 && NameOf(id, name))
        TellPlayer(name + Sect("已经成为") + SectName(sectId) + Sect("门派"));
      return;
    }
    case 11: {
      const int32_t id = body.ReadInt32();
      const std::string title = body.ReadRest();
      Tqel_Player* p = ListedPlayer(id);
      if (!p) return;
      p->SetFactionTitle(title);
      const uint16_t own = OwnSect();
      if (own != 0 && p->FFactionId == own && qel_Factions &&
          qel_Factions->IsFactionLeader(static_cast<int16_t>(own), OwnId()))
        TellPlayer(p->GetName() + Sect("的门派封号已成功改变成") + title);
      return;
    }
    case 12:
    case 13: {
      const bool listed = NameOf(body.ReadInt32(), name);
      const std::string title = sub == 12 ? body.ReadRest() : std::string();
      if (listed)
        TellPlayer(sub == 12 ? name + Sect("改掉你的门派封号为") + title
                             : name + Sect("特赦你的门派处罚"));
      return;
    }
    case 14: {
      const uint32_t money = body.ReadUInt32();
      TellPlayer(Sect("门派尚余金钱：") + num(money) + Sect("，成功寄发") + num(body.ReadWord()) +
                 Sect("封"));
      return;
    }
    case 15: {
      const uint16_t item = body.ReadWord(), value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      const uint16_t count = body.ReadWord();
      const uint32_t money = body.ReadUInt32();
      if (qel_Role1) qel_Role1->RemoveItems(item, value, 0, grade, count);
      if (qel_NoteForm)
        qel_NoteForm->AddChatLine(Sect("你的") + GetItemRecord(item).Name.Text() + Sect("成功存入") +
                                      "_" + Sect("门派尚余金钱：") + num(money),
                                  10, 0, -1);
      return;
    }
    case 16: {
      const uint16_t item = body.ReadWord(), value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      const uint16_t count = body.ReadWord();
      for (uint16_t i = 0; i < count && qel_Role1; ++i) qel_Role1->AddItem(item, value, grade, 0);
      return;
    }
    case 18:
      TellPlayer(Sect(body.ReadByte() == 1 ? "设定门派特色值成功" : "设定门派特色值失败"));
      return;
    case 19: {
      const uint16_t votes = body.ReadWord();
      const uint8_t result = body.ReadByte();
      if (result == 1) TellPlayer(Sect("投票成功，目前掌门的罢免票数：") + num(votes));
      if (result == 2) TellPlayer(Sect("已经投过"));
      return;
    }
    case 21: {
      const uint16_t sectId = body.ReadWord();
      SectRemoved(sectId, body.ReadByte());
      return;
    }
    case 22: {
      const uint16_t sectId = body.ReadWord();
      if (!SectOf(sectId)) return;
      if (qel_Role1) qel_Role1->SetFactionId(sectId);
      SetPlayerSect(OwnId(), sectId);
      return;
    }
    case 23: {
      const uint8_t reason = body.ReadByte();
      const uint8_t minutes = body.ReadByte();
      TellPlayer(Sect("你被门派以违反规定处罚") + Sect(ReasonName(reason)) + Sect("，尚余") +
                 num(minutes) + Sect("分钟"));
      return;
    }
    case 25:
      TellPlayer(Sect("门派尚余金钱：") + num(body.ReadUInt32()));
      return;
    case 26: {
      const uint8_t result = body.ReadByte();
      if (result == 1) TellPlayer(Sect("扣缴门派费成功"));
      if (result == 2)
        TellPlayer(Sect("目前门派经费不足扣缴，请尽快汇款") + num(body.ReadUInt32()) + Sect("钱补足"));
      return;
    }
    case 28: {
      const uint8_t letters = body.ReadByte();
      TellPlayer(body.ReadRest() + Sect("已经收到") + num(letters) + Sect("封警告函"));
      return;
    }
    case 29:
      body.ReadInt32();
      TellPlayer(body.ReadRest() + Sect("已经被门派师辈们公投开除"));
      return;
    case 30:
      TellPlayer(Sect("刚刚警告") + body.ReadRest() +
                 Sect("失败，因为一天内不能同时发二封警告函给同一人"));
      return;
    case 31: {
      const bool listed = NameOf(body.ReadInt32(), name);
      const uint8_t votes = body.ReadByte();
      const uint8_t result = body.ReadByte();
      if (result != 1)
        TellPlayer(Sect("推举失败"));
      else if (listed)
        TellPlayer(Sect("推举") + name + Sect("当掌门，其得票数：") + num(votes));
      return;
    }
    case 32: {
      const bool listed = NameOf(body.ReadInt32(), name);
      const uint8_t votes = body.ReadByte();
      if (listed) TellPlayer(name + Sect("推举你当掌门，目前得票数：") + num(votes));
      return;
    }
    case 33:
      TellPlayer(Sect("目前推举票数：") + num(body.ReadByte()));
      return;
    case 34: {
      const int32_t leader = body.ReadInt32();
      const uint16_t sectId = body.ReadWord();
      SetLeader(sectId, leader);
      if (NameOf(leader, name))
        TellPlayer(Sect("恭贺") + name + Sect("接掌") + SectName(sectId) + Sect("门派"));
      return;
    }
    case 35: {
      const int32_t id = body.ReadInt32();
      const uint16_t sectId = body.ReadWord();
      if (NameOf(id, name) && SectOf(sectId))
        TellPlayer(name + Sect("正式加入") + SectName(sectId) + Sect("门派"));
      if (id == OwnId() && qel_Factions) qel_Factions->FProbation = 0;
      return;
    }
    case 36: {
      const uint8_t probation = body.ReadByte(), founded = body.ReadByte(), third = body.ReadByte();
      if (qel_Factions) {
        qel_Factions->FProbation = probation;
        qel_Factions->FFoundedSect = founded;
        qel_Factions->FSectFlag3 = third;
      }
      qel_OwnSectByte = body.ReadByte();
      return;
    }
    case 37: {
      const uint8_t count = body.ReadByte();
      if (qel_Role1) qel_Role1->RemoveItemsInState(kWarningLetter, 0, count);
      TellPlayer(Sect("掌门已经取消对你的警告"));
      return;
    }
    case 38: {
      const int32_t founder = body.ReadInt32();
      if (!NameOf(founder, name) || !qel_MorvOKCancelForm) return;
      qel_MorvOKCancelForm->FShowCountdown = true;
      qel_MorvOKCancelForm->AskTimed(founder, name + Sect("要求你要不要支持创派"), kFoundingAnswerSeconds,
                                     [](bool yes, int32_t tag) { AnswerFoundingSupport(yes, tag); });
      return;
    }
    case 39: {
      const uint16_t votes = body.ReadWord();
      if (votes < kFoundingVotesNeeded) {
        TellPlayer(Sect("同意你的票数不足，无法创派"));
        return;
      }
      TellPlayer(Sect("同意你的票数有") + num(votes) + Sect("票，恭喜你可以创派了"));
      AskSectName();
      return;
    }
    case 40:
    case 41: {
      const bool listed = NameOf(body.ReadInt32(), name);
      if (sub == 41) body.ReadByte();
      const uint16_t votes = body.ReadWord();
      if (listed)
        TellPlayer(name + Sect(sub == 40 ? "目前累积票数：" : "同意你创派，目前累积票数：") +
                   num(votes));
      return;
    }
    case 42: {
      const int32_t id = body.ReadInt32();
      const std::string title = body.ReadRest();
      if (Tqel_Player* p = ListedPlayer(id)) p->SetFactionTitle(title);
      return;
    }
    case 44: {
      body.ReadInt32();
      TellPlayer(Sect(body.ReadByte() == 1 ? "投同意开除票成功" : "投同意开除票失败"));
      return;
    }
    case 45:
      // Whole records only: a record cut short ends the list.
      while (body.Remaining() >= 5) {
        const int32_t id = body.ReadInt32();
        const size_t n = body.ReadByte();
        if (body.Remaining() < n) break;
        const std::string expelled = body.ReadBytes(n);
        SetPlayerSect(id, 0);
        TellPlayer(expelled + Sect("已经被门派开除"));
      }
      return;
    case 46:
      for (int place = 1; body.Remaining() >= 4; ++place) {
        const int32_t id = body.ReadInt32();
        const Tqel_Player* p = ListedPlayer(id);
        if (place > 8 || !p || !SectOf(p->FFactionId) || !qel_Factions) continue;
        qel_Factions->SetFactionOfficer(place, id);
      }
      return;
    case 47: {
      const bool listed = NameOf(body.ReadInt32(), name);
      const uint32_t money = body.ReadUInt32();
      if (listed) TellPlayer(name + Sect("捐给门派") + num(money) + Sect("钱两"));
      return;
    }
    case 51:
      qel_OwnSectByte = body.ReadByte();
      return;
    case 50:
      // The list reader skips the leading word itself.
      if (qel_Players) qel_Players->ReadFactionTitles(body.ReadRest());
      return;
    default:
      return;
  }
}

void RegisterSectMessages(TClientRegistry& registry) {
  // The sect sub-codes this area fills (9 does nothing); the founding, rules, merge,
  // feature and notes windows (1, 6, 7, 20, 27) and the lists and prompts
  // (8, 17, 24, 43, 48, 49) are routed by their own windows.
  static constexpr struct {
    uint8_t First, Last;
  } kRanges[] = {{2, 5}, {10, 16}, {18, 19}, {21, 23}, {25, 26}, {28, 37}, {38, 42}, {44, 47}, {50, 51}};
  for (const auto& r : kRanges)
    registry.AddSubRoute(191, r.First, r.Last, &HandleSectMessage, "HandleSectMessage");
}
