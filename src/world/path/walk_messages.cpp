#include "world/path/walk_messages.h"

#include <algorithm>
#include <exception>

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/path/walk_cells.h"
#include "world/sea_service.h"

namespace {

// Message 6: 12-byte step records (role id, from x, from y, to x, to y).
// The own man's position is his own: the server's steps move every other
// man in view. One bad step does not stop the rest.
void HandleWalkSteps(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (body.Remaining() >= kStepRecordSize) {
    const int32_t id = body.ReadInt32();
    const uint16_t fromX = body.ReadWord(), fromY = body.ReadWord();
    const uint16_t toX = body.ReadWord(), toY = body.ReadWord();
    if (fromX == kStepProbeX && fromY == kStepProbeY) {
      if (qel_Commute) qel_Commute->Send(StepProbeReply());
      continue;
    }
    if (qel_Mans == nullptr || id == qel_Mans->FOwnRoleId) continue;
    Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id));
    if (man == nullptr || man == qel_Mans->MyRole) continue;
    try {
      man->StepTowards(fromX, fromY, toX, toY);
    } catch (const std::exception&) {
      // The next record is handled all the same.
    }
  }
}

// Message 7: a man placed (role id, x, y, direction); the own man also
// drops his legs and the view centres on him.
void HandlePlaceMan(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint16_t x = body.ReadWord(), y = body.ReadWord();
  const uint8_t dir = body.ReadByte();
  if (dir == kPlaceProbeDirection) {
    if (qel_Commute) qel_Commute->Send(PlaceProbeReply());
    return;
  }
  // On the sea headquarters' map the boat of that id takes the point too,
  // whether or not its man is in view.
  if (qel_SeaService) qel_SeaService->PlaceBoat(id, x, y);
  if (qel_Mans == nullptr) return;
  Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id));
  if (man == nullptr) return;
  man->PlaceAt(x, y, static_cast<uint8_t>(dir & 7));
  if (man != qel_Mans->MyRole) return;
  qel_Mans->FPathStep = -1;
  if (qel_MapCtrl) qel_MapCtrl->CenterViewOn(x, y);
}

// Message 28: the point a team follower walks to. Another player's client
// chose it, so it is kept on the map before it becomes a walk request.
void HandleFollowPoint(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  int32_t x = body.ReadWord();
  int32_t y = body.ReadWord();
  if ((x + y) % 2 != 0) x += 1;
  Tqel_ManManager* mans = qel_Mans;
  if (mans == nullptr || mans->MyRole == nullptr) return;
  const Tqel_Man& own = *mans->MyRole;
  if (own.FGroup == nullptr || own.FIsLeader) return;
  int32_t maxX = 0xFFFF, maxY = 0xFFFF;
  if (qel_MapCtrl) {
    maxX = std::min(maxX, qel_MapCtrl->FMapWidth - 1);
    maxY = std::min(maxY, qel_MapCtrl->FMapHeight - 1);
  }
  // The point comes from the leader's client: one past the map's far edge
  // is taken to the edge, so the walk never leaves the map.
  x = std::min(x, std::max(maxX, 0));
  y = std::min(y, std::max(maxY, 0));
  // Kept even on the map's edge too.
  if ((x + y) % 2 != 0) x = x < maxX ? x + 1 : x - 1;
  switch (WalkSceneKind()) {
    case kWalkKindWorld:
      mans->WalkToPointOnMap(x, y);
      break;
    case kWalkKindScene:
      mans->WalkToPointInScene(x, y);
      break;
    case kWalkKindHeadquarters:
    case kWalkKindHouse:
      mans->WalkToPointOnDiamond(x, y);
      break;
    default:
      break;
  }
}

}  // namespace

void RegisterWalkMessages(TClientRegistry& registry) {
  registry.AddRoute(6, &HandleWalkSteps, "HandleMessage6");
  registry.AddRoute(7, &HandlePlaceMan, "HandleMessage7");
  registry.AddRoute(28, &HandleFollowPoint, "HandleMessage28");
}
