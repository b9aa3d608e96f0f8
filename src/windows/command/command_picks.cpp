// The answers that finish a command: the target picks the cursor calls once
// the player clicks, and the answers of the prompts and questions a command
// or a server message opened. Each checks what it needs and sends one
// request, or refuses with one notice line.
#include "gui/cursor/qel_cursor.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "gui/text/qel_editor.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_support.h"
#include "windows/command/command_targets.h"
#include "windows/hud/bird_button.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

constexpr uint32_t kNpcIdBase = 100000000;
constexpr int32_t kNameBytes = 16;
constexpr int32_t kSectTitleBytes = 8;

std::string OwnOrgName() {
  const Tqel_Player* own = OnlinePlayerOf(cmd::OwnRoleId());
  return own ? own->FOrgName.Text() : std::string();
}

// The text without leading and trailing blanks (single-byte blanks and the
// double-byte blank A1 A1).
std::string TrimBlanks(const std::string& text) {
  size_t b = 0, e = text.size();
  while (true) {
    if (b < e && (text[b] == ' ' || text[b] == '\t')) {
      ++b;
    } else if (b + 1 < e && static_cast<uint8_t>(text[b]) == 0xA1 &&
               static_cast<uint8_t>(text[b + 1]) == 0xA1) {
      b += 2;
    } else {
      break;
    }
  }
  while (true) {
    if (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) {
      --e;
    } else if (e >= b + 2 && static_cast<uint8_t>(text[e - 1]) == 0xA1 &&
               static_cast<uint8_t>(text[e - 2]) == 0xA1) {
      e -= 2;
    } else {
      break;
    }
  }
  return text.substr(b, e - b);
}

}  // namespace

// ------------------------------------------------------------------ picks

void Tqel_CommandForm::PickEvaluateTarget() {
  if (!qel_MsgSender) return;
  if (Tqel_Man* man = HoveredMan()) {
    if (man->IsOwnMan || man->FRoleID == cmd::OwnRoleId()) return;
    if (const Tqel_Player* p = OnlinePlayerOf(man->FRoleID)) CommandPanel().TargetName = p->GetName();
    qel_MsgSender->SendCode102(static_cast<uint32_t>(man->FRoleID));
  } else if (Tqel_NPC* npc = HoveredNpc()) {
    CommandPanel().TargetName = npc->FName;
    qel_MsgSender->SendCode102(npc->FCode + kNpcIdBase);
  }
}

void Tqel_CommandForm::PickRecruitTarget() {
  Tqel_Man* man = HoveredMan();
  if (!man || !qel_MsgSender) return;
  if (IsRecruitExemptRoleId(man->FRoleID)) return;
  if (!man->IsOwnMan && !man->FGroup && qel_Mans && qel_Mans->CanReachMan(*man))
    qel_MsgSender->SendCode44(static_cast<uint32_t>(man->FRoleID));
  else
    TellPlayerUtf8("所选对象无法加入队伍");
}

void Tqel_CommandForm::PickExpelTarget() {
  Tqel_Man* man = HoveredMan();
  if (!man || !qel_MsgSender) return;
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!man->IsOwnMan && own && own->FGroup && man->FGroup == own->FGroup)
    qel_MsgSender->SendCode40(static_cast<uint32_t>(man->FRoleID));
  else
    TellPlayerUtf8("所选对象无法加入队伍");
}

void Tqel_CommandForm::PickIntimidateTarget() {
  Tqel_NPC* npc = HoveredNpc();
  if (!npc) return;
  FIntimidateNpc = npc->FCode;
  FIntimidateIndex = npc->FNpcNo;
  if (npc->FCode < 40001 && qel_MsgSender) qel_MsgSender->SendCode104(npc->FCode);
}

void Tqel_CommandForm::PickBegTarget() {
  Tqel_NPC* npc = HoveredNpc();
  if (npc && npc->FCode < 40001 && qel_MsgSender) qel_MsgSender->SendCode143(npc->FCode);
}

void Tqel_CommandForm::PickAlmsTarget() {
  Tqel_NPC* npc = HoveredNpc();
  if (!npc) return;
  if (npc->FSect >= 10 && npc->FSect <= 37) {
    TellPlayerUtf8("你找错对象了");
    return;
  }
  if (npc->FCode < 40001 && qel_MsgSender) qel_MsgSender->SendCode154(npc->FCode);
}

void Tqel_CommandForm::PickTradePartner() {
  Tqel_Man* man = HoveredMan();
  if (!man || !qel_MsgSender) return;
  const int32_t id = GetPickableManId(*man);
  if (id != -1) qel_MsgSender->SendCode28Sub1Sub1(static_cast<uint32_t>(id));
}

void Tqel_CommandForm::PetTradeTargetPicked() {
  if (HoveredNpc()) {
    // The pick stays armed: the player may still click a player.
    TellPlayerUtf8("欲进行Q宝交易请点选玩家");
    return;
  }
  Tqel_Man* man = HoveredMan();
  if (!man) return;
  const int32_t id = GetPickableManId(*man);
  if (id == -1 || !qel_Mans) return;
  const int index = qel_Mans->IndexOfMan(id);
  const Tqel_Man* partner = index >= 0 ? qel_Mans->GetMan(index) : nullptr;
  if (!partner) return;
  // One Q-pet a player: a partner who already carries one cannot take another.
  if (partner->FPet && partner->FPet->FKind >= 1) {
    TellPlayerUtf8("无法与身上已有Q宝的玩家进行交易");
  } else if (qel_MsgSender) {
    qel_MsgSender->SendCode151Sub21(static_cast<uint32_t>(id));
  }
  if (qel_Cursor) qel_Cursor->Reset();
}

// ---------------------------------------------------------------- prompts

void Tqel_CommandForm::TeamNameEntered(bool ok, const std::string& text) {
  if (!ok || text.empty() || !qel_MsgSender) return;
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0) return;
  qel_MsgSender->SendCode38(text);
}

void Tqel_CommandForm::NicknameEntered(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  if (ControlBarHost().HasForbiddenWord(text) || !IsVisibleText(text)) {
    TellPlayerUtf8("不正确的新外号");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode19(text);
}

void Tqel_CommandForm::CorpsePickerEntered(bool ok, const std::string& text) {
  if (!ok) return;
  const std::string name = TrimBlanks(text);
  if (name.empty()) {
    TellPlayerUtf8("姓名不能空白");
    return;
  }
  const Tqel_Player* p = OnlinePlayerNamed(name);
  if (!p) {
    TellPlayerUtf8("此人目前不在线上");
    return;
  }
  // The own name withdraws the authorisation: the server is sent the own id.
  if (qel_MsgSender) qel_MsgSender->SendCode37(static_cast<uint32_t>(p->FRoleId));
}

void Tqel_CommandForm::MentorNameEntered(bool ok, const std::string& text) {
  if (!ok) return;
  const std::string name = TrimBlanks(text);
  if (name.empty()) return;
  const Tqel_Player* p = OnlinePlayerNamed(name);
  if (p && qel_MsgSender) qel_MsgSender->SendCode117(static_cast<uint32_t>(p->FRoleId));
}

namespace {

// The war, help, peace, alliance and break requests share their checks.
void SendDiplomacy(Tqel_CommandForm& panel, bool ok, const std::string& text, uint8_t kind,
                   const char* selfText) {
  if (!ok) return;
  const std::string name = TrimBlanks(text);
  if (name.empty()) {
    TellPlayerUtf8("组织名字不能空白");
    return;
  }
  const bool own = name == OwnOrgName();
  if (kind == 5) {
    if (!own && qel_MsgSender) qel_MsgSender->SendCode136(5, text);
    return;
  }
  if (own) {
    TellPlayerUtf8(selfText);
    return;
  }
  if (!qel_MsgSender) return;
  qel_MsgSender->SendCode136(kind, text);
  if (kind <= 3) panel.FWarRequestFlag = 1;
}

}  // namespace

void Tqel_CommandForm::WarTargetEntered(bool ok, const std::string& text) {
  SendDiplomacy(*this, ok, text, 1, "不能跟自己宣战");
}
void Tqel_CommandForm::HelpTargetEntered(bool ok, const std::string& text) {
  SendDiplomacy(*this, ok, text, 2, "不能跟自己求援");
}
void Tqel_CommandForm::PeaceTargetEntered(bool ok, const std::string& text) {
  SendDiplomacy(*this, ok, text, 3, "不能跟自己谈和");
}
void Tqel_CommandForm::AllianceTargetEntered(bool ok, const std::string& text) {
  SendDiplomacy(*this, ok, text, 4, "不能跟自己挡幅");
}
void Tqel_CommandForm::BreakAllianceTargetEntered(bool ok, const std::string& text) {
  SendDiplomacy(*this, ok, text, 5, "");
}

void Tqel_CommandForm::OrgMassMailConfirmed(bool ok, int32_t) {
  if (!ok) return;
  // The mass letter is being written: the control bar's mail bird shows it.
  if (qel_ControlForm && qel_ControlForm->FMailBird) qel_ControlForm->FMailBird->FMailWindowState = 3;
  if (qel_MsgSender) qel_MsgSender->SendCode84();
}

void Tqel_CommandForm::DismissalConfirmed(bool ok, int32_t) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode82(1);
}

void Tqel_CommandForm::CancelRapportConfirmed(bool ok, int32_t) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode144(4);
}

// ------------------------------------------------- answers to the server

void Tqel_CommandForm::AnswerChallenge(bool ok, int32_t id) {
  if (qel_MsgSender) qel_MsgSender->SendCode49(ok ? 1 : 2, static_cast<uint32_t>(id));
}

void Tqel_CommandForm::AnswerOrgRequest(bool ok, int32_t kind) {
  if (kind < 1 || kind > 4 || !qel_MsgSender) return;
  qel_MsgSender->SendCode137(static_cast<uint8_t>(kind), ok ? 1 : 2, FRequestingOrg);
}

void Tqel_CommandForm::AnswerDivorce(bool ok, int32_t id) {
  if (qel_MsgSender) qel_MsgSender->SendCode138Sub12(static_cast<uint32_t>(id), ok ? 1 : 2);
}

void Tqel_CommandForm::CastrationConfirmed(bool ok, int32_t) {
  if (ok) ExecuteNumberedCommand(3011);
}

// ------------------------------------------------------ sect-leader prompts

void Tqel_CommandForm::SectWarnTargetEntered(bool ok, const std::string& text) {
  if (!ok || text.empty() || !qel_MsgSender) return;
  const std::string name = CutGbk(text, kNameBytes);
  if (const Tqel_Player* p = OnlinePlayerNamed(name)) {
    const uint16_t ownSect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
    if (p->FFactionId != ownSect) {
      TellPlayerUtf8("此人非本门派");
      return;
    }
    if (p->FRoleId == cmd::OwnRoleId()) {
      TellPlayerUtf8("掌门不能警告自己");
      return;
    }
    if (qel_Role1 && p->FRoleId == qel_Role1->FMasterId) {
      TellPlayerUtf8("不能警告自己的师父");
      return;
    }
  }
  qel_MsgSender->SendFactionRequest(26, name);
}

void Tqel_CommandForm::SectUnwarnTargetEntered(bool ok, const std::string& text) {
  if (!ok || text.empty() || !qel_MsgSender) return;
  const std::string name = CutGbk(text, kNameBytes);
  qel_MsgSender->SendFactionRequest(30, name);
}

namespace {

// The online player a sect leader named for a title or the succession, or
// null after the refusal line.
const Tqel_Player* SectMemberNamed(const std::string& name) {
  const Tqel_Player* p = OnlinePlayerNamed(name);
  if (!p) {
    TellPlayerUtf8("此人不在线上");
    return nullptr;
  }
  const uint16_t ownSect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  if (p->FFactionId != ownSect) {
    TellPlayerUtf8("此人非本门派");
    return nullptr;
  }
  return p;
}

void SetPromptLimit(int32_t bytes) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(bytes);
}

}  // namespace

void Tqel_CommandForm::SectTitleTargetEntered(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  const Tqel_Player* p = SectMemberNamed(CutGbk(text, kNameBytes));
  if (!p) return;
  FTargetId = p->FRoleId;
  // A title is at most four characters.
  cmd::AskPanelText("请输入要给门派弟子的封号", &Tqel_CommandForm::SectTitleEntered);
  SetPromptLimit(kSectTitleBytes);
}

void Tqel_CommandForm::SectTitleEntered(bool ok, const std::string& text) {
  SetPromptLimit(kNameBytes);
  if (!ok || text.empty() || !qel_MsgSender) return;
  std::string payload;
  lebytes::PutU32(payload, static_cast<uint32_t>(FTargetId));
  qel_MsgSender->SendFactionRequest(13, payload + CutGbk(text, kSectTitleBytes));
}

void Tqel_CommandForm::SectHandOverTargetEntered(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  const std::string name = CutGbk(text, kNameBytes);
  const Tqel_Player* p = SectMemberNamed(name);
  if (!p || !qel_OKCancelForm) return;
  FTargetId = p->FRoleId;
  Tqel_CommandForm* panel = this;
  qel_OKCancelForm->Ask(
      0, plat::Utf8ToGbk("确定要把掌门的位置让给") + name + plat::Utf8ToGbk("(会扣名声喔)"),
      [panel](bool yes, int32_t tag) { panel->SectHandOverConfirmed(yes, tag); });
}

void Tqel_CommandForm::SectHandOverConfirmed(bool ok, int32_t) {
  if (!ok || !qel_MsgSender) return;
  std::string payload;
  lebytes::PutU32(payload, static_cast<uint32_t>(FTargetId));
  qel_MsgSender->SendFactionRequest(6, payload);
}

void Tqel_CommandForm::AnswerJointTraining(bool ok, int32_t inviterId) {
  if (qel_MsgSender) qel_MsgSender->SendCode148(2, static_cast<uint32_t>(inviterId), ok ? 1 : 2);
}
