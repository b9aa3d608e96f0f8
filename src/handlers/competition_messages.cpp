#include "handlers/competition_messages.h"

#include "app/stage_ctrl.h"
#include "handlers/handler_seams.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "scene/scene_ctrl.h"
#include "world/map_view/gush_items.h"
#include "world/role/guardian_gods.h"

namespace {
// A chest bursts: the items it throws out fly to their landing points.
constexpr uint8_t kSubBurst = 211;
// The special arts' low-cost switches: value 1 sets the first, 2 clears it,
// 3 sets the second, 4 clears it.
constexpr uint8_t kSubLowCost = 47;
// The event switch of the attribute weapons on the link.
constexpr uint8_t kSubAttributeWeaponEvent = 195;
// The server is done with the scene effect that waits on it (an accepted
// offer, an event service): the queue moves on.
constexpr uint8_t kSubEffectDone = 113;
// Both guardian gods' records.
constexpr uint8_t kSubGuardianGods = 186;
}  // namespace

void HandleCompetitionMessage(Tqel_StageCtrl& stage, int code, uint8_t sub, TNetMsgReader& body) {
  if (sub == kSubBurst) {
    THobb_GushItemMrg::EnsureGlobal().Burst(body.ReadRest());
    return;
  }
  if (sub == kSubLowCost) {
    const uint8_t value = body.ReadByte();
    if (value == 1 || value == 2) stage.FLowCostFlag1 = value == 1 ? 1 : 0;
    if (value == 3 || value == 4) stage.FLowCostFlag2 = value == 3 ? 1 : 0;
    return;
  }
  if (sub == kSubEffectDone) {
    if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
    return;
  }
  if (sub == kSubGuardianGods) return ReadGuardianGodRecords(body);
  if (sub == kSubAttributeWeaponEvent) {
    if (qel_Commute) qel_Commute->FEventFlag195 = 1;
    return;
  }
  // SEAM: the other competition messages come with their message families.
  HandlerSeam(stage, code, body);
}
