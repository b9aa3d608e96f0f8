#include "handlers/competition_messages.h"

#include "handlers/handler_seams.h"
#include "net/net_common.h"
#include "world/map_view/gush_items.h"

namespace {
// A chest bursts: the items it throws out fly to their landing points.
constexpr uint8_t kSubBurst = 211;
}  // namespace

void HandleCompetitionMessage(Tqel_StageCtrl& stage, int code, uint8_t sub, TNetMsgReader& body) {
  if (sub == kSubBurst) {
    THobb_GushItemMrg::EnsureGlobal().Burst(body.ReadRest());
    return;
  }
  // SEAM: the other competition messages come with their message families.
  HandlerSeam(stage, code, body);
}
