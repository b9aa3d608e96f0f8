#include "handlers/social/org_merge.h"

#include <cstdint>
#include <string>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kMergeFamily = 173, kMergeAsked = 11, kMerged = 12, kMergeTooBig = 13,
                  kLeaderOffline = 14, kMergeRefused = 15, kMergeSeen = 17;
// The per-character option that lets merge questions through.
constexpr int kMergeQuestionOption = 74;
constexpr uint8_t kMergeAccept = 5, kMergeRefuse = 6;

std::string MergeGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string MergePlayerName(int32_t id) {
  if (!qel_Players) return std::string();
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id));
  return p ? p->GetName() : std::string();
}

void AskMerge(Tqel_StageCtrl& stage, TNetMsgReader& body) {
  const uint16_t count = body.ReadWord();
  const int32_t asker = body.ReadInt32();
  const std::string org = body.ReadRest();
  // With the option off the question is ignored and nothing goes back.
  if (!qel_GameSet || qel_GameSet->Option(kMergeQuestionOption) == 0 || !qel_OKCancelForm) return;
  stage.FMergeAskerId = asker;
  const std::string prompt = org + MergeGbk("组织") + "(" + MergeGbk("人数") + ":" + std::to_string(count) +
                             MergeGbk("人") + ")" + MergeGbk("的") + MergeGbk("帮主") +
                             MergePlayerName(asker) +
                             MergeGbk("询问你是否愿意合并组织?(合并后你的组织会消失!!!)");
  // A question still open is answered with no by the new one.
  qel_OKCancelForm->AskWithText(std::string(), prompt,
                                [](bool yes, const std::string&) { OrgMergeAnswerCallback(yes); });
}

void MergeSeen(TNetMsgReader& body) {
  const uint16_t absorbing = body.ReadWord();
  const uint16_t absorbed = body.ReadWord();
  const bool known = qel_Orgs && qel_Orgs->IndexOfOrg(static_cast<int16_t>(absorbing)) >= 0 &&
                     qel_Orgs->IndexOfOrg(static_cast<int16_t>(absorbed)) >= 0;
  const std::string absorbingName = known ? qel_Orgs->OrgName(absorbing) : std::string();
  const std::string absorbedName = known ? qel_Orgs->OrgName(absorbed) : std::string();
  if (qel_Orgs) qel_Orgs->RemoveOrg(static_cast<int16_t>(absorbed));
  if (qel_Players) qel_Players->ReplaceOrg(absorbed, absorbing);
  // An organisation this client never listed has no name to tell: the
  // players still move, without a line.
  if (known)
    PostNotice(absorbingName + MergeGbk("组织") + MergeGbk("合并") + MergeGbk("了") + absorbedName +
                MergeGbk("组织"));
}

}  // namespace

void OrgMergeAnswerCallback(bool yes) {
  if (!yes) {
    AnswerOrgMergePassword(false, std::string());
    return;
  }
  // The merge password goes into a masked entry and is never kept or
  // logged.
  if (qel_TextInputForm) qel_TextInputForm->AskPassword(MergeGbk("juotopdolu"), &AnswerOrgMergePassword);
}

void AnswerOrgMergePassword(bool accepted, const std::string& text) {
  if (!qel_MsgSender || !qel_StageCtrl) return;
  const int32_t asker = qel_StageCtrl->FMergeAskerId;
  if (accepted)
    qel_MsgSender->SendOrgMergeRequest(kMergeAccept, asker, text);
  else
    qel_MsgSender->SendOrgMergeRequest(kMergeRefuse, asker, std::string());
}

void HandleOrgMergeMessage(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case kMergeAsked:
      AskMerge(stage, body);
      break;
    case kMerged: {
      const uint16_t count = body.ReadWord();
      const std::string org = body.ReadRest();
      PostNotice(MergeGbk("你的组织与") + org + "(" + MergeGbk("人数") + ":" + std::to_string(count) +
                  MergeGbk("人") + ")" + MergeGbk("组织") + MergeGbk("合并"));
      break;
    }
    case kMergeTooBig:
      PostNotice(MergeGbk("双方组织合并后的人数超过最大上限,合并失败!"));
      break;
    case kLeaderOffline:
      PostNotice(MergeGbk("对方帮主不在线上,无法合并组织"));
      break;
    case kMergeRefused:
      PostNotice(body.ReadRest() + MergeGbk("组织") + MergeGbk("拒绝与你们合并"));
      break;
    case kMergeSeen:
      MergeSeen(body);
      break;
    default:
      break;
  }
}

void RegisterOrgMerge(TClientRegistry& registry) {
  registry.AddSubRoute(kMergeFamily, kMergeAsked, kMergeRefused, &HandleOrgMergeMessage,
                       "HandleOrgMergeMessage");
  registry.AddSubRoute(kMergeFamily, kMergeSeen, &HandleOrgMergeMessage, "HandleOrgMergeMessage");
}
