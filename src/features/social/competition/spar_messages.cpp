#include "features/social/competition/spar_messages.h"

#include <algorithm>
#include <array>
#include <string>

#include "features/growth/drill_wugon.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "gui/client_registry.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/spar_lists.h"
#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

uint8_t qel_SparMode = 0;
uint16_t qel_OfferedRing = 0;
uint8_t qel_DuelTicketFlag = 0;

namespace {

constexpr uint8_t kSparFamily = 169;
constexpr uint8_t kSubSingleSpar = 33, kSubSparResult = 34, kSubTeamSpar = 35,
                  kSubChallengeResult = 36;
constexpr uint8_t kSubRingOffer = 90, kSubRingAnswer = 91, kSubSummons = 92, kSubSummonsAnswer = 93;
constexpr uint8_t kSparRequestFamily = 155;
// The spar answer's sub-code by spar mode; the ring and summons answers.
constexpr uint8_t kSingleSparAnswer = 21, kTeamSparAnswer = 24, kRingAnswer = 52,
                  kSummonsAnswer = 54;
constexpr uint8_t kSparAccept = 1, kSparRefuse = 2, kSummonsBusy = 3;
// The single spar on this map costs a life-and-death ticket.
constexpr int32_t kTicketSparMap = 2807;
constexpr int32_t kSparCancelLeft = 100;
constexpr uint16_t kRingItems[] = {23045, 23046};
constexpr std::array<int32_t, 15> kNoSparMaps{1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                              4385, 5102, 5202, 6460, 6461, 6462, 17108};
// Mark bit 3 of the own man: he keeps a stall and cannot be summoned.
constexpr uint16_t kSparBusyMark = 8;

std::string SparGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The listed player's name; found is false when he is not listed.
std::string SparPlayerName(int32_t id, bool& found) {
  const int at = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  found = at >= 0;
  return found ? qel_Players->GetPlayer(at)->GetName() : std::string();
}

const Tqel_Man* SparOwnMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}

uint8_t SparOwnFigure() {
  const Tqel_Man* own = SparOwnMan();
  return own ? own->GetBodyFigure() : 0;
}

const Tqel_Group* SparOwnTeam() {
  return qel_Groups ? qel_Groups->FOwnGroup : nullptr;
}

int32_t SparMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

// The raw answers: 155, sub-code, the other player's id, the answer and
// what follows.
void SendSparRaw(uint8_t sub, int32_t id, uint8_t answer, const std::string& tail = {}) {
  if (!qel_Commute) return;
  TRequestBody b;
  b.u8(kSparRequestFamily).u8(sub).i32(id).u8(answer);
  qel_Commute->Send(b.s + tail);
}

void AskSpar(int32_t inviter, const std::string& question) {
  if (IsNoSparFigure(SparOwnFigure())) return;
  AskTimedQuestion(inviter, question, kSparAnswerSeconds, true, kSparCancelLeft,
                   &AnswerSparInvitation);
  if (qel_MorvForm && qel_MorvForm->Visible) qel_MorvForm->CloseForm();
}

void SparInvitation(uint8_t sub, TNetMsgReader& body) {
  const int32_t inviter = body.ReadInt32();
  if (inviter < 0) return;
  bool listed = false;
  std::string question = SparPlayerName(inviter, listed);
  if (!listed) return;
  if (sub == kSubSingleSpar) {
    question += SparGbk("邀请你单人切磋");
    if (SparMap() == kTicketSparMap) question += SparGbk("，需扣除一张生死帖");
    qel_SparMode = 0;
  } else {
    if (const Tqel_Group* team = SparOwnTeam())
      question += SparGbk(team->FMemberCount == 0 ? "邀请你单人切磋" : "邀请你团体切磋");
    qel_SparMode = 1;
  }
  AskSpar(inviter, question);
}

void SparResult(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (id < 0) return;
  const uint8_t result = body.ReadByte();
  bool listed = false;
  const std::string name = SparPlayerName(id, listed);
  static const char* const kResults[] = {nullptr,    "不同意切磋",
                                         "不在线上", "切磋叫战开关关闭",
                                         "取消切磋", "对方状态忙碌中,稍后再试",
                                         "开战",     "没有生死帖，不能进行生死擂台",
                                         "取消比武", "不同意比武"};
  // Results 5 and 6 name nobody.
  if (result >= 1 && result <= 9)
    TellPlayer((result == 5 || result == 6 ? std::string() : name) + SparGbk(kResults[result]), 0);
  // The duel-ticket invitation (a numbered notice) sets the flag while it
  // asks; a result then cancels its question.
  if (qel_DuelTicketFlag == 0) return;
  if (qel_MorvOKCancelForm) qel_MorvOKCancelForm->CancelClick();
  qel_DuelTicketFlag = 0;
}

void RingOffer(TNetMsgReader& body) {
  const int32_t offerer = body.ReadInt32();
  if (offerer < 0) return;
  qel_OfferedRing = body.ReadWord();
  bool listed = false;
  const std::string name = SparPlayerName(offerer, listed);
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(
      offerer, SparGbk("『") + name + SparGbk("』") + SparGbk("询问你是否愿意接受他的对戒"),
      &AnswerRingOffer);
}

// The other side's answer to the own offer or summons: a known player only.
void OtherSideAnswer(uint8_t sub, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (id < 0) return;
  const uint8_t answer = body.ReadByte();
  bool listed = false;
  const std::string quoted = SparGbk("『") + SparPlayerName(id, listed) + SparGbk("』");
  if (!listed) return;
  if (sub == kSubRingAnswer) {
    if (answer == 1) TellPlayer(quoted + SparGbk("同意收下你的对戒"), 2);
    if (answer == 2) TellPlayer(quoted + SparGbk("拒绝收下你的对戒"), 2);
    return;
  }
  if (answer == 2) TellPlayer(quoted + SparGbk("不同意被召唤"), 2);
  if (answer == 3) TellPlayer(quoted + SparGbk("忙碌中..."), 2);
  if (answer == 4) TellPlayer(SparGbk("场景位置不对"), 0);
}

bool OwnBusyForSummons() {
  const Tqel_Man* own = SparOwnMan();
  return Morv_DrillWugon1 != nullptr || Morv_NpcTalk1 != nullptr || SparOwnTeam() != nullptr ||
         (own && (own->FMarks & kSparBusyMark) != 0);
}

void Summons(TNetMsgReader& body) {
  const int32_t summoner = body.ReadInt32();
  if (summoner < 0) return;
  if (OwnBusyForSummons()) return SendSparRaw(kSummonsAnswer, summoner, kSummonsBusy);
  bool listed = false;
  const std::string name = SparPlayerName(summoner, listed);
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(summoner,
                        SparGbk("是否愿意接受『") + name + SparGbk("』") + SparGbk("的召唤"),
                        &AnswerSummons);
}

}  // namespace

bool IsNoSparFigure(uint8_t figure) {
  return (figure >= 11 && figure <= 18) || (figure >= 138 && figure <= 145);
}

bool IsNoSparMap(int32_t map) {
  return std::find(kNoSparMaps.begin(), kNoSparMaps.end(), map) != kNoSparMaps.end();
}

void AnswerSparInvitation(bool ok, int32_t inviter) {
  const int32_t ownId = SparOwnMan() ? SparOwnMan()->FRoleID : 0;
  bool accept = ok;
  if (inviter == ownId && IsNoSparFigure(SparOwnFigure())) accept = false;
  if (IsNoSparMap(SparMap())) accept = false;
  if (qel_SparMode > 1 || !qel_MsgSender) return;
  TRequestBody b;
  b.i32(inviter).u8(accept ? kSparAccept : kSparRefuse);
  qel_MsgSender->SendCompetitionRequest(qel_SparMode == 0 ? kSingleSparAnswer : kTeamSparAnswer,
                                        b.s);
}

void AnswerRingOffer(bool ok, int32_t offerer) {
  if (std::find(std::begin(kRingItems), std::end(kRingItems), qel_OfferedRing) ==
      std::end(kRingItems))
    return;
  TRequestBody ring;
  ring.u16(qel_OfferedRing);
  SendSparRaw(kRingAnswer, offerer, ok ? 1 : 2, ring.s);
}

void AnswerSummons(bool ok, int32_t summoner) {
  SendSparRaw(kSummonsAnswer, summoner, ok ? 1 : 2);
}

void HandleSparMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case kSubSingleSpar:
    case kSubTeamSpar:
      return SparInvitation(sub, body);
    case kSubSparResult:
    case kSubChallengeResult:
      return SparResult(body);
    case kSubRingOffer:
      return RingOffer(body);
    case kSubRingAnswer:
    case kSubSummonsAnswer:
      return OtherSideAnswer(sub, body);
    case kSubSummons:
      return Summons(body);
    default:
      return;
  }
}

void RegisterSparMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kSparFamily, kSubSingleSpar, kSubChallengeResult, &HandleSparMessage,
                       "HandleSparMessage");
  registry.AddSubRoute(kSparFamily, kSubRingOffer, kSubSummonsAnswer, &HandleSparMessage,
                       "HandleSparMessage");
}
