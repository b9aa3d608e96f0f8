// A child walking a city on its own (states 5 and 6): the 20 waypoints of a
// route, or the points of the city's row, one leg at a time. The own child
// walks its three chosen routes and then the city's row, telling the server
// of each; another player's child stops at the end of its route.
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "world/world_services.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"

namespace {

constexpr int kLastWaypoint = kChildRoutePoints - 1;
constexpr uint8_t kNoCityRow = 255;
constexpr uint8_t kRouteChosenSub = 28;

uint16_t WalkSceneMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

const std::vector<TCityPoint>& RowOf(uint8_t row) {
  static const std::vector<TCityPoint> kNone;
  return qel_ChildRoute ? qel_ChildRoute->CityRow(row) : kNone;
}

void SendRouteChosen(uint16_t code) {
  if (!qel_MsgSender) return;
  std::string payload;
  lebytes::PutU16(payload, code);
  qel_MsgSender->SendChildRequest(kRouteChosenSub, payload);
}

}  // namespace

void TMorv_ChildManager::SetCityFromMap() {
  const uint16_t map = WalkSceneMap();
  switch (map / 100) {
    case 13:
      FCityCode = 1000;
      break;
    case 28:
      FCityCode = 2000;
      break;
    case 33:
      FCityCode = 3000;
      break;
    case 81:
      FCityCode = 7000;
      break;
    case 107:
      FCityCode = 9852;
      break;
    default:
      FCityCode = 4000;
      break;
  }
  if (map >= 9801 && map <= 9825) FCityCode = 7000;
}

void TMorv_ChildMan::RestartRoute() {
  if (FOwner && FOwner->FCityCode == 0) FOwner->SetCityFromMap();
  const uint16_t city = FOwner ? FOwner->FCityCode : 0;
  FMapId = city == 9804 ? 7000 : city;
  PlaceAt(FRoute.Points[0].X, FRoute.Points[0].Y, FDirection);
  WalkTo(FRoute.Points[1].X, FRoute.Points[1].Y);
  FStep = 0;
  FCityRow = kNoCityRow;
}

void TMorv_ChildMan::WalkToRouteStart(uint16_t map) {
  FMapId = map;
  WalkTo(FRoute.Points[0].X, FRoute.Points[0].Y);
  // At the start the next step walks waypoint 0 on: left on the old
  // route's last step, the child would take the new route as walked.
  FStep = -1;
  FCityRow = kNoCityRow;
}

void TMorv_ChildMan::StartRouteAt(int n) {
  if (n < 0 || n >= kLastWaypoint) return;
  FMapId = WalkSceneMap();
  const auto& from = FRoute.Points[static_cast<size_t>(n)];
  const auto& to = FRoute.Points[static_cast<size_t>(n + 1)];
  PlaceAt(from.X, from.Y, FDirection);
  WalkTo(to.X, to.Y);
  FStep = static_cast<int8_t>(n);
  FCityRow = kNoCityRow;
}

void TMorv_ChildMan::JumpToCityPoint() {
  const std::vector<TCityPoint>& row = RowOf(FCityRow);
  if (FStep < 0 || static_cast<size_t>(FStep) >= row.size()) return;
  const TCityPoint& at = row[static_cast<size_t>(FStep)];
  // The last point has no next one: the child stays on it.
  const TCityPoint& next =
      static_cast<size_t>(FStep) + 1 < row.size() ? row[static_cast<size_t>(FStep) + 1] : at;
  FMapId = static_cast<uint16_t>(at.MapNo);
  PlaceAt(at.X, at.Y, FDirection);
  WalkTo(next.X, next.Y);
}

void TMorv_ChildMan::WalkToCityPoint() {
  const std::vector<TCityPoint>& row = RowOf(FCityRow);
  if (FStep < 0 || static_cast<size_t>(FStep) >= row.size()) return;
  const TCityPoint& to = row[static_cast<size_t>(FStep)];
  WalkTo(to.X, to.Y);
}

void TMorv_ChildMan::NextRouteStep() {
  FStep = static_cast<int8_t>(FStep + 1);
  if (FCityRow != kNoCityRow) {
    const std::vector<TCityPoint>& row = RowOf(FCityRow);
    if (FStep >= 0 && static_cast<size_t>(FStep) + 1 < row.size()) {
      if (row[static_cast<size_t>(FStep)].MapNo == FMapId)
        WalkToCityPoint();
      else
        JumpToCityPoint();
    } else {
      // The end of the row: the child leaves the map.
      FAction = kChildStanding;
      FShown = 0;
    }
    return;
  }
  if (FStep >= 0 && FStep < kLastWaypoint) {
    StartRouteAt(FStep);
    return;
  }
  const bool own = FOwner && FOwner->IsOwnChild(*this);
  const int row = KidRowOfCityMap(FRoute.Extra);
  if (own && FOwner->FRouteIndex < 2 && qel_ChildRoute) {
    ++FOwner->FRouteIndex;
    const uint16_t code = FOwner->FRouteCodes[FOwner->FRouteIndex];
    SendRouteChosen(code);
    const uint16_t oldKey = FRoute.MapNo;
    FRoute = qel_ChildRoute->GetRoute(static_cast<int16_t>(code));
    if (FRoute.MapNo == oldKey)
      WalkToRouteStart(FRoute.MapNo);
    else
      RestartRoute();
    return;
  }
  if (own && row >= 0) {
    // The three routes are walked: on to the city's row.
    SendRouteChosen(FRoute.Extra);
    FCityRow = static_cast<uint8_t>(row);
    FStep = 0;
    JumpToCityPoint();
    return;
  }
  if (!own && row >= 0) {
    FState = kChildWithParent;
    if (FOwner) FOwner->FRemoveAfterTick.push_back(FChildId);
  }
  // Any other end: the child stands on its last waypoint.
  FAction = kChildStanding;
  FStep = kChildRoutePoints;
}
