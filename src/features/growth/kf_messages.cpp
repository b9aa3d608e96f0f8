// Message 182's list pages: the self-created art list (sub-code 3 the whole
// list, 21..27 one page each) and one record updated or added (16).
#include <algorithm>

#include "app/resume_activity.h"
#include "app/stage_ctrl.h"
#include "features/growth/drill_wugon.h"
#include "features/growth/kf_manager.h"
#include "features/growth/kf_messages.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kArtListFamily = 182;
constexpr uint8_t kSubWholeList = 3, kSubOneArt = 16, kSubFirstPage = 21, kSubLastPage = 27;
constexpr size_t kArtRecordFields = 9;
constexpr uint8_t kRolePractising = 1;
constexpr uint32_t kBookBoyPrice = 1000;

// Only whole 24-byte records are taken; a part record at the end is not.
std::string WholeArtRecords(TNetMsgReader& body) {
  const size_t n = body.Remaining() / TLorn_KFManager::kCustomRecordSize;
  return body.ReadBytes(n * TLorn_KFManager::kCustomRecordSize);
}

}  // namespace

void HandleArtListPage(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const std::string records = WholeArtRecords(body);
  if (sub == kSubWholeList)
    KFManager().ReplaceCustomSkills(records);
  else
    KFManager().StoreCustomSkillPage(sub, records);
  // A drill that a re-login interrupted goes on once the arts are known,
  // unless the player has opened the window again meanwhile.
  if (sub != kSubWholeList || stage.ResumeActivity.Kind != kResumeDrill || Morv_DrillWugon1)
    return;
  const TDrillResume& saved = DrillResume();
  if (qel_Role1) qel_Role1->FAutoMode = saved.RoleAutoRefill;
  if (TMorv_DrillWugon* w = OpenDrillWindow(0)) w->ResumeAutoTraining(saved.AutoRefill);
  if (!qel_Role1) return;
  qel_Role1->FActivityState = kRolePractising;
  if (!(stage.ResumeActivity.Flags & kResumeBookBoyHired)) return;
  if (qel_Role1->FMoney >= kBookBoyPrice) {
    if (qel_MsgSender) qel_MsgSender->SendBookBoyRequest(1);
    qel_Role1->FBookBoyHired = 1;
  } else {
    TellPlayerUtf8("金钱不足 无法雇用书僮");
  }
}

void HandleArtRecord(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // The record's fields in its list form, as far as the body holds them:
  // the id, the base kind and the six data bytes must be there; the name
  // may be missing (then it is empty).
  if (body.Remaining() < kArtRecordFields) return;
  const std::string record =
      body.ReadBytes(std::min<size_t>(body.Remaining(), TLorn_KFManager::kCustomRecordSize));
  const auto* p = reinterpret_cast<const uint8_t*>(record.data());
  KFManager().UpdateCustomSkill(TLorn_KFManager::ParseCustomSkill(p, record.size()));
}

void RegisterArtListRoutes(TClientRegistry& registry) {
  registry.AddSubRoute(kArtListFamily, kSubWholeList, kSubWholeList, &HandleArtListPage,
                       "HandleArtListPage");
  registry.AddSubRoute(kArtListFamily, kSubOneArt, kSubOneArt, &HandleArtRecord,
                       "HandleArtRecord");
  registry.AddSubRoute(kArtListFamily, kSubFirstPage, kSubLastPage, &HandleArtListPage,
                       "HandleArtListPage");
}
