#include "windows/lists/spar_lists.h"

#include "gui/widgets/qel_button.h"
#include "gui/cursor/qel_cursor.h"
#include "net/link_services.h"
#include "scene/events/pelk_event_class.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_support.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/lists/list_choice_support.h"
#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kSparRequest = 0x9B;
constexpr uint8_t kSparSingle = 0x14, kSparParty = 0x17;
constexpr uint8_t kSparWithdrawSingle = 0x16, kSparWithdrawParty = 0x19;
constexpr uint8_t kSectRequest = 0x9E;
constexpr uint8_t kSectMergeAsk = 0x3A, kSectMergeAnswer = 0x3B;
constexpr int32_t kSparWaitSeconds = 60;
constexpr int32_t kSparCursor = 1, kArenaSparCursor = 105;
// The life-and-death arena spends a card of each spar there.
constexpr int32_t kLifeDeathArena = 2807;
constexpr uint16_t kLifeDeathCard = 37840;
constexpr int32_t kSingleCancelLeft = 70, kPartyCancelLeft = 100;

void SetInvitePending() {
  if (qel_StageValueService) qel_StageValueService->SetInvitePending(1);
}

Tqel_CommandForm* SparPanel() {
  return qel_CommandForm;
}

void SetInviteTag(uint8_t tag) {
  if (SparPanel()) SparPanel()->FInviteTag = tag;
}

void AskSparWait(int32_t tag, const std::string& prompt, int32_t cancelLeft) {
  AskTimedQuestion(tag, prompt, kSparWaitSeconds, false, cancelLeft, &OnInviteWaitClosed);
}

bool SparMerchant(int32_t roleId) {
  Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
  if (man && IsMerchantFigure(man->GetFigureKind())) {
    TellPlayerUtf8("无法与商人进行切磋");
    return true;
  }
  return false;
}

const Tqel_Man* OwnSparMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}

// The own party's spar: only its leader invites, and only with members.
void InviteParty(int32_t roleId) {
  const Tqel_Man* own = OwnSparMan();
  if (!own->FIsLeader) return TellPlayerUtf8("你不是队长");
  if (own->FGroup->FMemberCount < 1) return TellPlayerUtf8("人数不对");
  AskSparWait(1, lc::Gbk("等待对方回应中"), kPartyCancelLeft);
  lc::Send(lc::TBody().u8(kSparRequest).u8(kSparParty).u32(roleId));
  SetInviteTag(0);
  SetInvitePending();
}

// A spar of one against one; in the arena it needs the card, which the
// server spends.
void InviteSingle(int32_t roleId) {
  std::string prompt = lc::Gbk("等待对方回应中");
  if (cmd::SceneMap() == kLifeDeathArena) {
    if (!qel_Role1 || !qel_Role1->TestItemCount(kLifeDeathCard, 0, 1))
      return TellPlayerUtf8("没有生死帖，无法进行生死擂台赛");
    prompt += lc::Gbk("，需扣除一张生死帖");
  }
  SetInviteTag(0);
  AskSparWait(0, prompt, kSingleCancelLeft);
  lc::Send(lc::TBody().u8(kSparRequest).u8(kSparSingle).u32(roleId));
  SetInvitePending();
}

void InviteById(int32_t roleId) {
  const Tqel_Man* own = OwnSparMan();
  if (own && own->FGroup) return InviteParty(roleId);
  InviteSingle(roleId);
}

}  // namespace

void AskTimedQuestion(int32_t tag, const std::string& prompt, int32_t seconds, bool withOk,
                      int32_t cancelLeft, std::function<void(bool ok, int32_t tag)> answer) {
  TMorv_OKCancelForm* d = qel_MorvOKCancelForm;
  if (!d) return;
  d->FShowCountdown = seconds > 0;
  d->AskTimed(tag, prompt, seconds, std::move(answer));
  // Asking showed both buttons; a waiting dialog keeps only Cancel.
  d->FOkButton->SetVisible(withOk);
  if (cancelLeft > 0) d->FCancelButton->SetLeft(cancelLeft);
}

void ShowSparModeList() {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(300, 200, 194, 133);
  f.FPicName = "add009";
  f.FTitle = lc::Gbk("请选择要切磋的方式");
  f.FTitleColor = 31;
  f.FLineColor = 2113;
  f.FLineIndent = 25;
  f.AddLine(lc::Gbk("1.近距离切磋"));
  f.AddLine(lc::Gbk("2.远距离切磋"));
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnSparModeChosen(*list, line); };
  f.ShowForm(1);
  f.SetTextTop(56);
  f.SetPageLines(30);
}

void OnSparModeChosen(TMorv_Form&, int32_t line) {
  if (line == 1) {
    SetInviteTag(0);
    cmd::ArmPick(kSparCursor, &Tqel_CommandForm::PickSparTarget);
  } else if (line == 2) {
    // The name dialog offers the friends' names in its drop-down.
    AskDropDownText(TDropDownKind::Friends, lc::Gbk("请输入对方姓名"), &OnSparNameEntered);
  }
}

void OnSparNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  if (name.empty()) return TellPlayerUtf8("姓名不可为空白");
  const Tqel_Player* p = qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name)) : nullptr;
  if (!p) return TellPlayerUtf8("输入名称错误或玩家不在线上");
  if (p->FRoleId == cmd::OwnRoleId()) return TellPlayerUtf8("切磋对象不能是自己");
  if (SparMerchant(p->FRoleId)) return;
  InviteById(p->FRoleId);
}

void Tqel_CommandForm::PickSparTarget() {
  Tqel_Man* man = HoveredMan();
  if (!man) return;
  const int32_t id = GetAttackTargetId(*man);
  if (id == -1 || id == cmd::OwnRoleId()) return;
  if (SparMerchant(id)) return;
  const bool arena = qel_Cursor && qel_Cursor->Kind == kArenaSparCursor;
  const Tqel_Man* own = OwnSparMan();
  if (arena) {
    // The arena's challenge is fought alone.
    if (own && own->FGroup) return;
    FInviteTag = 2;
    AskSparWait(2, lc::Gbk("等待对方回应中，需扣除一张比武帖"), kSingleCancelLeft);
    lc::Send(lc::TBody().u8(193).u8(7).u8(1).u32(id));
    SetInvitePending();
  } else {
    InviteById(id);
  }
  if (qel_Cursor) qel_Cursor->Reset();
}

void OnInviteWaitClosed(bool ok, int32_t tag) {
  if (ok) return;
  switch (tag) {
    case 0:
      return lc::Send(lc::TBody().u8(kSparRequest).u8(kSparWithdrawSingle));
    case 1:
      return lc::Send(lc::TBody().u8(kSparRequest).u8(kSparWithdrawParty));
    case 2:
      return lc::Send(lc::TBody().u8(193).u8(7).u8(2).u32(2).u8(101));
    default:
      return;
  }
}

void ShowMergeSectList() {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(285, 85, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = lc::Gbk("自创门派名单");
  f.FLargeTitle = true;
  f.FTitleColor = 31;
  f.FLineColor = 2113;
  f.FLineIndent = 30;
  if (qel_Factions) {
    for (const auto& sect : qel_Factions->FFactions) {
      if (!sect || sect->FSectId < kFirstFoundedSect) continue;
      f.AddLine(sect->FName.Text());
      f.FLineTags.push_back(sect->FLeader);
    }
  }
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnMergeSectChosen(*list, line); };
  f.ShowForm(2);
}

void OnMergeSectChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > list.FLineTags.size()) return;
  const int32_t leader = lc::Code(list, line - 1);
  if (leader == cmd::OwnRoleId()) return TellPlayerUtf8("别闹了！");
  lc::Send(lc::TBody().u8(kSectRequest).u8(kSectMergeAsk).u32(leader));
}

void OnMergeInviteAnswered(bool ok) {
  lc::Send(lc::TBody().u8(kSectRequest).u8(kSectMergeAnswer).u8(ok ? 1 : 2));
}
