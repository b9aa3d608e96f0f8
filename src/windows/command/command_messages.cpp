#include "windows/command/command_messages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/pair_flight.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kPracticeFamily = 181, kSubJointTraining = 1;
constexpr uint8_t kWeddingFamily = 174, kSubSacrifice = 17;
constexpr uint8_t kSocialFamily = 190, kSubPairedActions = 15;
constexpr uint8_t kSelfMadeArtFamily = 182, kSubNewArtSet = 18;
constexpr uint8_t kSectFamily = 191, kSubSectNamePrompt = 48;

// One paired-action record: the man, his partner and what happened.
constexpr size_t kPairedRecordBytes = 9;
enum : uint8_t { kPairStart = 1, kPairJoined = 2, kPairEnded = 3 };
constexpr int kSpousePickCursor = 61;
constexpr const char* kSpousePickCursorFile = "cursor\\Cur25_02.ani";

constexpr int32_t kMaxArtSets = 3;
constexpr int32_t kSectNameBytes = 16;
constexpr size_t kSectMemberRecordBytes = 27;

// A man on a boat pairs only with men aboard the own boat, and a man on
// land only with men on land.
bool BoatsApart(const Tqel_Man& own, const Tqel_Man& man) {
  if (own.FOnBoat) return man.FOnBoat && man.FBoatID != own.FBoatID;
  return man.FOnBoat != 0;
}

void ArmSpousePick() {
  if (!qel_Cursor || !qel_CommandForm) return;
  // A plain pick: the map-action mode stays off, so the next click on the
  // map reaches the pick.
  qel_Cursor->LoadSlot(kSpousePickCursor, kSpousePickCursorFile);
  qel_Cursor->SetKind(kSpousePickCursor);
  Tqel_CommandForm* panel = qel_CommandForm;
  qel_Cursor->BeginPickTarget([panel] { panel->PickAffectionPartner(); });
}

// The partner gave up: a question still asking about him (the love
// request asks with the timed dialog, other questions with the plain one)
// is cancelled.
void EndPairRequest(int32_t id) {
  bool cancelled = false;
  for (Tqel_OKCancelForm* dialog :
       {static_cast<Tqel_OKCancelForm*>(qel_MorvOKCancelForm), qel_OKCancelForm}) {
    if (dialog && dialog->FAsking && dialog->FTagMode == 1 && dialog->FTag == id) {
      dialog->CancelClick();
      cancelled = true;
    }
  }
  if (cancelled) TellPlayerUtf8("对方结束爱的请求");
}

}  // namespace

void HandleJointTrainingInvite(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t inviter = body.ReadInt32();
  const Tqel_Player* player = OnlinePlayerOf(inviter);
  if (!player || !qel_CommandForm || !qel_OKCancelForm) return;
  qel_CommandForm->FPendingSectCommand = inviter;
  qel_OKCancelForm->Ask(inviter,
                        player->GetName() + plat::Utf8ToGbk("问你现在要一起修练玉女心经吗？"),
                        [](bool ok, int32_t tag) {
                          if (qel_CommandForm) qel_CommandForm->AnswerJointTraining(ok, tag);
                        });
}

void HandleSacrificeQuestion(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  if (!OnlinePlayerOf(id) || !qel_CommandForm || !qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("你是否肯为了爱你眼前的人而死？"),
                        [](bool ok, int32_t tag) {
                          if (qel_CommandForm) qel_CommandForm->SacrificeConfirmed(ok, tag);
                        });
}

void HandlePairedActions(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0) return;
  const int32_t ownId = qel_Role1 ? qel_Role1->FRoleId : 0;
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  // Whole records only; a short tail is not a record.
  while (body.Remaining() >= kPairedRecordBytes) {
    const int32_t id = body.ReadInt32();
    const int32_t partner = body.ReadInt32();
    const uint8_t action = body.ReadByte();
    const int index = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
    if (index >= 0 && own) {
      const Tqel_Man* man = qel_Mans->GetMan(index);
      if (man && BoatsApart(*own, *man)) return;
    }
    const bool ownPair = ownId != 0 && (id == ownId || partner == ownId);
    if (action == kPairStart) {
      // The man rises into the air with the hearts; the own one then picks
      // the spouse to ask.
      if (index >= 0) StartFlight(index);
      if (id == ownId) ArmSpousePick();
    } else if (action == kPairJoined) {
      StartPairFlight(id, partner);
      if (ownPair && qel_Cursor) qel_Cursor->Pairing = 1;
    } else if (action == kPairEnded) {
      EndPairRequest(id);
      if (ownPair && qel_Cursor) qel_Cursor->Pairing = 0;
      EndPairFlight(id, partner);
    }
  }
}

void HandleNewArtSet(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  static constexpr std::array<const char*, 7> kShortOf = {
      "", "实战经验不足", "基本内功不足", "名声不足", "江湖历练不足", "悟性不足", "学习点数不足"};
  body.ReadByte();
  const int32_t held = body.ReadByte();
  if (held >= kMaxArtSets) {
    TellPlayerUtf8("自创武功套数已满，每个人最多3套");
    return;
  }
  // The sets the own role qualifies for, up to the first it falls short of.
  int32_t passed = 0, reason = 0;
  for (int32_t set = 1; set <= kMaxArtSets; ++set) {
    reason = Tqel_CommandForm::CheckCustomArtSet(set);
    if (reason != 0) break;
    ++passed;
  }
  if (passed >= 1 && held < passed) {
    if (qel_CommandForm) qel_CommandForm->FArtSetNumber = static_cast<uint8_t>(held + 1);
    const auto& open = CommandWindows().OpenArtCreation;
    if (open) open();
    return;
  }
  if (reason > 0 && reason < static_cast<int32_t>(kShortOf.size())) TellPlayerUtf8(kShortOf[reason]);
}

void HandleSectNamePrompt(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  Tqel_CommandForm* panel = qel_CommandForm;
  // An open name prompt keeps the panel's wait for the next list.
  if (!panel || !qel_DropDownTextInput || qel_DropDownTextInput->Dialog()) return;
  using TAnswer = void (Tqel_CommandForm::*)(bool, const std::string&);
  const char* prompt = nullptr;
  TAnswer answer = nullptr;
  switch (panel->FPendingSectCommand) {
    case 1:
      prompt = "请输入要警告门派人员的名字";
      answer = &Tqel_CommandForm::SectWarnTargetEntered;
      break;
    case 2:
      prompt = "请输入要取消警告门派人员的名字";
      answer = &Tqel_CommandForm::SectUnwarnTargetEntered;
      break;
    case 3:
      prompt = "请输入门派弟子的姓名";
      answer = &Tqel_CommandForm::SectTitleTargetEntered;
      break;
    case 4:
      prompt = "请输入继位者的名字";
      answer = &Tqel_CommandForm::SectHandOverTargetEntered;
      break;
    default:
      break;
  }
  panel->FPendingSectCommand = 0;
  if (!prompt) return;
  // The members' names of the body are the drop-down's entries: a 16-bit
  // count the list does not use, then whole member records only.
  std::vector<std::string> names;
  if (body.Remaining() >= 2) body.ReadWord();
  while (body.Remaining() >= kSectMemberRecordBytes) {
    const std::string record = body.ReadBytes(kSectMemberRecordBytes);
    // A name of 16 is a length byte and 16 bytes of which that many count.
    const size_t length =
        std::min<size_t>(static_cast<uint8_t>(record[0]), static_cast<size_t>(kSectNameBytes));
    names.push_back(record.substr(1, length));
  }
  if (!AskDropDownText(TDropDownKind::Free, plat::Utf8ToGbk(prompt),
                       [panel, answer](bool ok, const std::string& t) { (panel->*answer)(ok, t); }))
    return;
  qel_DropDownTextInput->SetEntries(names);
}

void RegisterCommandMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kPracticeFamily, kSubJointTraining, kSubJointTraining,
                       &HandleJointTrainingInvite, "HandleJointTrainingInvite");
  registry.AddSubRoute(kWeddingFamily, kSubSacrifice, kSubSacrifice, &HandleSacrificeQuestion,
                       "HandleSacrificeQuestion");
  registry.AddSubRoute(kSocialFamily, kSubPairedActions, kSubPairedActions, &HandlePairedActions,
                       "HandlePairedActions");
  registry.AddSubRoute(kSelfMadeArtFamily, kSubNewArtSet, kSubNewArtSet, &HandleNewArtSet,
                       "HandleNewArtSet");
  registry.AddSubRoute(kSectFamily, kSubSectNamePrompt, kSubSectNamePrompt, &HandleSectNamePrompt,
                       "HandleSectNamePrompt");
}
