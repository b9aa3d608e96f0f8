// How a man moves: walk segments started, re-aimed, stopped and placed, the
// per-frame step that advances them, leaps, the spiral flight of the pair
// flight, the move speed and the walk clock.
#include <cmath>
#include <cstdlib>
#include <exception>

#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "world/element_scene_view.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/children.h"
#include "gui/cursor/qel_cursor.h"
#include "world/man/man_manager.h"
#include "world/man/pair_flight.h"
#include "world/map_view/map_ctrl.h"
#include "world/path/ground_view.h"
#include "world/path/walk_cells.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

// A segment this long on an axis is not walked: the man is put at its end.
constexpr int32_t kJumpSpan = 3000;
// Speeds are pixels per this many milliseconds.
constexpr double kSpeedPeriodMs = 2000.0;
constexpr uint32_t kBubbleMs = 2000;
constexpr int32_t kWalkSpeedLevel = 20;
constexpr int32_t kFlightCapSpeed = 100;
constexpr uint8_t kFlightLandingSub = 11;

bool IsOwn(const Tqel_Man* man) {
  return qel_Mans != nullptr && qel_Mans->MyRole == man;
}

// Milliseconds since a stamp; a stamp ahead of the clock counts as now.
int32_t ElapsedSince(uint32_t stamp) {
  const int32_t e = static_cast<int32_t>(qel_NowTime - stamp);
  return e > 0 ? e : 0;
}

void AddWalkedDistance(double d) {
  if (qel_Role1) qel_Role1->FWalkedDistance += static_cast<float>(d);
}

bool OutsideJumpSpan(int32_t dx, int32_t dy) {
  return dx < -kJumpSpan || dx > kJumpSpan || dy < -kJumpSpan || dy > kJumpSpan;
}

// The walk cell under a point in the scene shown now, for the blocked test
// of other men's steps.
bool PointOnBlockedCell(uint8_t kind, int32_t x, int32_t y) {
  // Each kind's cell size as a constant: every walking man asks this each
  // frame, and a division by a constant is a multiplication.
  if (kind == kWalkKindWorld)
    return IsWorldCellBlocked(x / kWorldWalkCell, y / kWorldWalkCell);
  if (kind == kWalkKindScene)
    return IsSceneCellBlocked(x / kSceneWalkCell, y / kSceneWalkCell);
  return false;
}

}  // namespace

// The point of a segment after e ms: start + (target - start) x speed x e /
// (distance x 2000), the quotient plus the start stored as a single before
// it is cut, an odd x + y raised by one on x, and never past the target.
void WalkSegmentPoint(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                      int32_t speed, int32_t e, int32_t& nx, int32_t& ny) {
  const int32_t dx = targetX - startX, dy = targetY - startY;
  const double dist = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const int64_t px = static_cast<int64_t>(dx * speed) * e;
  const int64_t py = static_cast<int64_t>(dy * speed) * e;
  nx = static_cast<int32_t>(
      std::trunc(static_cast<float>(static_cast<double>(px) / (dist * kSpeedPeriodMs) + startX)));
  ny = static_cast<int32_t>(
      std::trunc(static_cast<float>(static_cast<double>(py) / (dist * kSpeedPeriodMs) + startY)));
  if ((nx + ny) % 2 != 0) nx += 1;
  nx = targetX >= startX ? std::min(nx, targetX) : std::max(nx, targetX);
  ny = targetY >= startY ? std::min(ny, targetY) : std::max(ny, targetY);
}

void Tqel_Man::StartSegment(int32_t x, int32_t y) {
  FStartX = FX;
  FStartY = FY;
  FWalkClock = qel_NowTime;
  FTargetX = x;
  FTargetY = y;
}

void Tqel_Man::MoveFollowersTo(int32_t x, int32_t y, bool) {
  for (Tqel_Car* car : {FEscort.get(), FMercenary.get(), FThirdCar.get(), FFourthCar.get()})
    if (car) car->FollowTo(x, y);
  // A horse on its way to be mounted keeps aiming at its owner.
  if (FHorse && !FRiding && FHorse->FAction != kHorseComing) FHorse->FollowTo(x, y);
  // The own child plans its way; other children walk straight after.
  if (qel_Children && FHasChild) {
    if (IsOwnMan)
      qel_Children->OwnChildFollow(x, y, FDir);
    else
      qel_Children->ChildWalkTo(ChildIdOfRole(FRoleID), x, y, FDir);
  }
  // A pet out on its own errands is not called back by the walk.
  if (FPet && !FPet->FOut && !FPet->FTraining) FPet->FollowMan(x, y);
}

void Tqel_Man::TickFollowers() {
  // A failing follower stops neither its man nor the others.
  auto guarded = [](auto* follower) {
    if (!follower) return;
    try {
      follower->Tick();
    } catch (const std::exception&) {
    }
  };
  guarded(FEscort.get());
  guarded(FMercenary.get());
  guarded(FThirdCar.get());
  guarded(FFourthCar.get());
  guarded(FHorse.get());
  guarded(FPet.get());
}

void Tqel_Man::WalkTo(int32_t x, int32_t y) {
  StartSegment(x, y);
  SetAction(kManWalking, 0, 100, 8);
  FDir = static_cast<uint8_t>(FaceOf(FX, FY, x, y));
  MoveFollowersTo(x, y, true);
}

void Tqel_Man::BoatWalkTo(int32_t x, int32_t y) {
  FStartX = FBoatX;
  FStartY = FBoatY;
  FWalkClock = qel_NowTime;
  FTargetX = x;
  FTargetY = y;
  SetAction(kManWalking, 0, 100, 8);
  FDir = static_cast<uint8_t>(FaceOf(FBoatX, FBoatY, x, y));
  if (qel_Children && FHasChild && IsOwnMan) qel_Children->OwnChildFollowAtSea(x, y, FDir);
}

void Tqel_Man::StepTowards(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  FX = (FX + fromX) / 2;
  FY = (FY + fromY) / 2;
  WalkTo(toX, toY);
}

void Tqel_Man::PlaceAt(int32_t x, int32_t y, uint8_t dir) {
  FX = x;
  FY = y;
  StartSegment(x, y);
  SetAction(kManStanding, 0, 100, 8);
  FDir = dir;
}

void Tqel_Man::TeleportTo(int32_t x, int32_t y) {
  FDir = static_cast<uint8_t>(FaceOf(FX, FY, x, y));
  FX = x;
  FY = y;
  StartSegment(x, y);
  SetAction(kManStanding, 0, 100, 8);
}

void Tqel_Man::BoatPlaceAt(int32_t x, int32_t y) {
  FDir = static_cast<uint8_t>(FaceOf(FBoatX, FBoatY, x, y));
  FBoatX = x;
  FBoatY = y;
  StartSegment(x, y);
  SetAction(kManStanding, 0, 100, 8);
}

void Tqel_Man::StopWalking() {
  const bool own = IsOwn(this);
  if (own) {
    // Off a blocked cell first, so that the server hears a point it accepts.
    int32_t x = FX, y = FY;
    switch (WalkSceneKind()) {
      case kWalkKindWorld:
        if (qel_MapCtrl) qel_MapCtrl->NearestWalkableCell(x, y);
        break;
      case kWalkKindScene:
        // Only on a loaded scene: an empty one would send the man to its
        // fallback point.
        if (qel_ElementSceneView && qel_ElementSceneView->SceneWidth() > 0)
          qel_ElementSceneView->FindFreeSpot(x, y);
        break;
      case kWalkKindHeadquarters:
      case kWalkKindHouse:
        if (qel_MapCtrl) qel_MapCtrl->NearestFreeDiamondCell(x, y);
        break;
      default:
        break;
    }
    FX = x;
    FY = y;
  }
  FTargetX = FX;
  FTargetY = FY;
  SetAction(kManStanding, 0, 100, 8);
  if (own) {
    qel_Mans->FPathStep = -1;
    // At sea the boats carry the men: no stand position is reported.
    const bool atSea = qel_SeaService && qel_SeaService->SeaMode();
    if (qel_StageValueService && !atSea) qel_StageValueService->SendStandPosition(FX, FY, FDir);
    if (FIsLeader && qel_Groups && qel_Groups->FOwnGroup &&
        qel_Groups->FOwnGroup->FLeaderID == FRoleID)
      qel_Groups->FOwnGroup->SendMembersStand(FX, FY, FDir);
  }
  if (FEscort) FEscort->Stop();
  if (FMercenary) FMercenary->Stop();
  if (FHorse && !FRiding) FHorse->Stop();
  if (FPet && !FPet->FOut) FPet->Stop();
}

void Tqel_Man::StartLeap(int32_t startX, int32_t startY, int32_t toX, int32_t toY) {
  if (toX == FX && toY == FY) return;
  FX = startX;
  FY = startY;
  StartSegment(toX, toY);
  FDir = static_cast<uint8_t>(FaceOf(FX, FY, toX, toY));
  FAction = kManLeaping;
  auto land = [this] {
    FX = FTargetX;
    FY = FTargetY;
    FAction = kManStanding;
  };
  if (qel_GroundView == nullptr) return land();
  const TGroundVec g = qel_GroundView->ViewToWorld(TGroundVec{float(FX), float(FY), 0});
  const TGroundVec t = qel_GroundView->ViewToWorld(TGroundVec{float(toX), float(toY), 0});
  const double gx = t.X - g.X, gy = t.Y - g.Y;
  const double d = std::sqrt(gx * gx + gy * gy);
  // A leap that covers no ground (its start is its target) has no speed to
  // give: the man simply stands at the target.
  if (d <= 0) return land();
  const double v = std::sqrt(0.008 * d / 0.866);
  FLeapVZ = static_cast<float>(-v * 1.732 / 2);
  FLeapVX = static_cast<float>(gx * v / (2 * d));
  FLeapVY = static_cast<float>(gy * v / (2 * d));
  FLeapTime = static_cast<int32_t>(std::trunc(-2.0 * FLeapVZ * 5 / 0.024));
  FLeapX = g.X;
  FLeapY = g.Y;
  FLeapZ = 0;
  if (qel_Children) qel_Children->ChildJump(FRoleID, FTargetX, FTargetY);
}

void Tqel_Man::Ride() {
  if (!FHorse) return;
  FRiding = true;
  FHorse->SetRidden();
}

void Tqel_Man::Unride() {
  FRiding = false;
  UpdateWalkClock();
  SetMoveSpeed(kWalkSpeedLevel);
  if (FHorse) FHorse->Stop();
}

void Tqel_Man::SetMoveSpeed(int32_t level) {
  FSpeed = level < 3 ? 20 : 14 * level - 20;
  FStepDelay = std::min<int32_t>(26000 / FSpeed, 100);
  if (qel_Children) qel_Children->SetChildSpeed(FRoleID, FSpeed);
}

int32_t Tqel_Man::SlowestOfGroup() const {
  if (qel_Mans == nullptr) return FSpeed;
  // The team walks at the pace of its slowest man in view.
  int32_t speed = FSpeed;
  auto slower = [&](int32_t roleId) {
    if (const Tqel_Man* m = qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)))
      speed = std::min(speed, m->FSpeed);
  };
  slower(FGroup->FLeaderID);
  for (int i = 0; i < FGroup->FMemberCount; ++i) slower(FGroup->FMemberIds[static_cast<size_t>(i)]);
  return speed;
}

void Tqel_Man::UpdateWalkClock() {
  if (FAction != kManWalking) return;
  // The rest of the walk starts here and now at the new speed. (Keeping the
  // clock near the old start, as a distance-over-speed rebate would, lets a
  // man who mounts or dismounts mid-walk jump ahead.)
  FWalkClock = qel_NowTime;
  FStartX = FX;
  FStartY = FY;
}

void Tqel_Man::StepAnimation(bool onBoat) {
  if (FFrameDelay == 0) return;
  uint32_t delay = FFrameDelay;
  if (FAction == kManStanding || (!onBoat && FAction == kManTeleportSkill))
    delay = FFrameDelay + 50u;
  else if (FAction == kManWalking)
    delay = static_cast<uint32_t>(FStepDelay);
  else if (!onBoat && FAction == kManLeaping)
    delay = 50;
  if (qel_NowTime - FFrameTime > delay) {
    FFrameTime = qel_NowTime;
    ++FFrame;
    if (FFrame >= FFrameCount) FFrame = 0;
  }
}

bool Tqel_Man::StepWalk(int32_t& x, int32_t& y, int32_t speed, int32_t e, bool onBoat) {
  const int32_t x0 = x, y0 = y;
  const int32_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
  const bool own = IsOwn(this);
  if (dx == 0 && dy == 0) {
    FAction = kManStanding;
    return false;
  }
  if (OutsideJumpSpan(dx, dy)) {
    x = FTargetX;
    y = FTargetY;
    FAction = kManStanding;
    if (own) AddWalkedDistance(1000);
    return false;
  }
  int32_t nx = 0, ny = 0;
  WalkSegmentPoint(FStartX, FStartY, FTargetX, FTargetY, speed, e, nx, ny);
  // Never a step back: a point behind the current one is not taken.
  if (x <= FTargetX ? nx >= x : nx < x) x = nx;
  if (y <= FTargetY ? ny >= y : ny < y) y = ny;
  if (!onBoat) {
    // While the race runs the view keeps the own man centred.
    if (own && qel_Role1 && qel_Role1->FRaceJoined == 1 && qel_MapCtrl)
      qel_MapCtrl->CenterViewOn(x, y);
    // A GM sees the other men walk where the server moves them, walls or not.
    const bool gm = qel_Role1 && qel_Role1->FGmFlag != 0;
    const uint8_t kind = WalkSceneKind();
    if (!own && !gm && PointOnBlockedCell(kind, x, y)) {
      if (PointOnBlockedCell(kind, FTargetX, FTargetY)) {
        x = x0;
        y = y0;
      } else {
        x = FTargetX;
        y = FTargetY;
      }
      FX = x;
      FY = y;
      StopWalking();
    }
  }
  if (x == FTargetX && y == FTargetY) FAction = kManStanding;
  if (own) {
    const double mx = x - x0, my = y - y0;
    AddWalkedDistance(std::sqrt(mx * mx + my * my));
  }
  return true;
}

void Tqel_Man::Tick() {
  const bool wentOn = TickSelf();
  // After the man's step, so that a ridden horse stands under him.
  TickFollowers();
  if (wentOn) TickAura();
}

void Tqel_Man::TickAura() {
  if (FAura == 0 || this != OwnMan()) return;
  if (qel_NowTime - FAuraTime <= static_cast<uint32_t>(FAuraDuration)) return;
  if (qel_Role1 && qel_Role1->HoldsTimedStateItem()) {
    FAuraTime = qel_NowTime;
    return;
  }
  FAura = 0;
  if (qel_MsgSender) qel_MsgSender->SendStatusReport();
}

bool Tqel_Man::TickSelf() {
  StepAnimation(false);
  const int32_t speed = GetGroupSpeed();
  const int32_t e = ElapsedSince(FWalkClock);
  switch (FAction) {
    case kManWalking: {
      int32_t x = FX, y = FY;
      const bool goOn = StepWalk(x, y, speed, e, false);
      FX = x;
      FY = y;
      if (!goOn) return false;
      break;
    }
    case kManLeaping: {
      const float fe = static_cast<float>(e);
      const TGroundVec p{FLeapX + fe * FLeapVX / 5, FLeapY + fe * FLeapVY / 5,
                         FLeapZ + fe * FLeapVZ / 5 + fe * (fe * 0.004f) / 25};
      if (p.Z > 0 || qel_GroundView == nullptr) {
        FX = FTargetX;
        FY = FTargetY;
        FAction = kManStanding;
      } else {
        const TGroundVec s = qel_GroundView->WorldToView(p);
        FX = static_cast<int32_t>(std::trunc(s.X));
        FY = static_cast<int32_t>(std::trunc(s.Y));
        if ((FX + FY) % 2 != 0) FX += 1;
      }
      break;
    }
    case kManTeleportSkill:
      TeleportSkillTick();
      break;
    case kManSpecialMove:
      if (FFlying) TickFlight(static_cast<uint32_t>(e));
      break;
    default:
      break;
  }
  if (FBubbleOn && qel_NowTime - FBubbleTime > kBubbleMs) {
    FBubbleOn = false;
    FBubbleText.clear();
  }
  return true;
}

void Tqel_Man::TickOnBoat() {
  StepAnimation(true);
  const int32_t e = ElapsedSince(FWalkClock);
  if (FAction == kManWalking) {
    int32_t x = FBoatX, y = FBoatY;
    const int32_t x0 = x, y0 = y;
    const bool own = IsOwn(this);
    // The boat's walk keeps its own distance count below.
    if (own && qel_Role1) {
      const float before = qel_Role1->FWalkedDistance;
      const bool goOn = StepWalk(x, y, GetGroupSpeed(), e, true);
      qel_Role1->FWalkedDistance = before;
      FBoatX = x;
      FBoatY = y;
      if (!goOn) return;
      const double mx = x - x0, my = y - y0;
      AddWalkedDistance(std::sqrt(mx * mx + my * my));
    } else {
      const bool goOn = StepWalk(x, y, GetGroupSpeed(), e, true);
      FBoatX = x;
      FBoatY = y;
      if (!goOn) return;
    }
  } else if (FAction == kManSpecialMove && FFlying) {
    TickFlight(static_cast<uint32_t>(e));
  }
  if (FBubbleOn && qel_NowTime - FBubbleTime > kBubbleMs) {
    FBubbleOn = false;
    FBubbleText.clear();
  }
}

void Tqel_Man::NextFlightLeg(int32_t cx, int32_t cy, bool speedChanges) {
  FStartX = cx;
  FStartY = cy;
  FFlightIndex = FFlightIndex >= 7 ? 0 : FFlightIndex + 1;
  const uint8_t kind = WalkSceneKind();
  const bool lowCap = kind == kWalkKindWorld || kind == kWalkKindHouse;
  const int32_t cap = lowCap ? 70 : 90;
  int32_t height = FFlightHeight + 2;
  if (height >= cap) {
    height = cap;
    if (lowCap) FFlightSpeed = kFlightCapSpeed;
  }
  FFlightHeight = static_cast<uint8_t>(height);
  if (speedChanges) {
    const int32_t h1 = lowCap ? 20 : 30, h2 = lowCap ? 40 : 60, h3 = lowCap ? 70 : 90;
    if (height == h1) FFlightSpeed = 205;
    if (height == h2) FFlightSpeed = 160;
    if (height == h3) FFlightSpeed = kFlightCapSpeed;
  }
  const auto& point = FFlightPoints[static_cast<size_t>(FFlightIndex)];
  FTargetX = point[0];
  FTargetY = point[1] - FFlightHeight;
  FDir = static_cast<uint8_t>(FFlightIndex <= 3 ? FFlightIndex + 4 : FFlightIndex - 4);
  FWalkClock = qel_NowTime;
}

void Tqel_Man::TickFlight(uint32_t elapsed) {
  const bool onBoat = FBoatID != 0;
  int32_t& cx = onBoat ? FBoatX : FX;
  int32_t& cy = onBoat ? FBoatY : FY;
  const int32_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
  if (dx == 0 && dy == 0) return NextFlightLeg(cx, cy, false);
  if (OutsideJumpSpan(dx, dy)) {
    cx = FTargetX;
    cy = FTargetY;
    return;
  }
  int32_t nx = 0, ny = 0;
  WalkSegmentPoint(FStartX, FStartY, FTargetX, FTargetY, FFlightSpeed,
                   static_cast<int32_t>(std::min<uint32_t>(elapsed, 0x7FFFFFFF)), nx, ny);
  cx = nx;
  cy = ny;
  if (cx != FTargetX || cy != FTargetY) return;
  if (!FLanding) return NextFlightLeg(cx, cy, true);
  FMarks = static_cast<uint8_t>(FMarks & ~kMarkPairFlight);
  SetAction(kManStanding, 0, 100, 8);
  const bool own = IsOwn(this);
  if (FFlightSpeed == kFlightCapSpeed && own) {
    if (qel_MsgSender) qel_MsgSender->SendCode163(kFlightLandingSub);
  } else {
    if (qel_Mans) StopFlight(qel_Mans->IndexOfMan(FRoleID));
    if (own) EndOwnFlight();
  }
  if (own && qel_Cursor) qel_Cursor->Reset();
}
