#include "world/man/pair_flight.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/man_pictures.h"
#include "world/path/ground_view.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kFlightRadius = 30;
constexpr int32_t kFlightCentreLeft = 30;
constexpr int32_t kOtherFlightSeconds = 10000;
constexpr int32_t kFlightValueDivisor = 50;
constexpr uint16_t kFemaleFlightAttribute = 26, kMaleFlightAttribute = 22;
// The cursor table keeps "cursor\Cur25_02.ani" in slot 61.
constexpr int kFlightCursorSlot = 61;
constexpr const char* kFlightCursorFile = "cursor\\Cur25_02.ani";
constexpr int32_t kStartSpeed = 255, kLandingSpeed = 101;

TGroundVec ToWorld(TGroundVec v) {
  return qel_GroundView ? qel_GroundView->ViewToWorld(v) : v;
}

TGroundVec ToView(TGroundVec v) {
  return qel_GroundView ? qel_GroundView->WorldToView(v) : v;
}

int32_t Clamp16(double v) {
  return static_cast<int32_t>(std::clamp(std::trunc(v), 0.0, 65535.0));
}

Tqel_Man* ManOf(int32_t roleId) {
  if (!qel_Mans) return nullptr;
  const int index = qel_Mans->IndexOfMan(roleId);
  return index >= 0 ? qel_Mans->GetMan(index) : nullptr;
}

bool FemaleFigure(const Tqel_Man& man) {
  return (man.GetBodyFigure() & 0x80) != 0;
}

void PlaceAtPoint(Tqel_Man& man, const std::array<int32_t, 2>& at, bool onBoat) {
  if (onBoat) {
    man.FBoatX = at[0];
    man.FBoatY = at[1];
  } else {
    man.SetX(at[0]);
    man.SetY(at[1]);
  }
  man.FStartX = man.FAnchorX = at[0];
  man.FStartY = man.FAnchorY = at[1];
}

void StopFlightOf(Tqel_Man& man) {
  man.FMarks = static_cast<uint8_t>(man.FMarks & ~kMarkPairFlight);
  man.FAnchorX = man.FAnchorY = 0;
  man.FFlightPoints = {};
  man.FFlightIndex = 0;
  man.FFlightFrame = 0;
  man.FFlightFrameDelay = 0;
  man.FFlightFrameTime = 0;
  man.FFlightHeight = 0;
  man.FFlightSpeed = 0;
  man.FFlightEffect = 0;
  man.FFlightSeconds = 0;
  man.FFlightStart = 0;
  man.FLanding = false;
  man.FFlying = false;
}

void Land(Tqel_Man& man) {
  const bool onBoat = man.FOnBoat != 0;
  man.FStartX = onBoat ? man.FBoatX : man.FX;
  man.FStartY = onBoat ? man.FBoatY : man.FY;
  man.FTargetX = man.FStartX;
  man.FTargetY = man.FStartY + man.FFlightHeight;
  man.FFlightSpeed = kLandingSpeed;
  man.FLanding = true;
  // The way down is a segment of its own, timed from now.
  man.FWalkClock = qel_NowTime;
}

}  // namespace

TFlightPoints ComputeFlightCircle(int32_t x, int32_t y, int32_t radius) {
  const TGroundVec centre = ToWorld(TGroundVec{static_cast<float>(x), static_cast<float>(y), 0});
  const double cx = std::trunc(centre.X), cy = std::trunc(centre.Y);
  const double r = radius;
  const double k = std::sqrt(r * r / 2);
  // Ties go to the even neighbour, whatever rounding mode is set.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double xp = std::nearbyint(cx + k), yp = std::nearbyint(cy + k);
  std::fesetround(saved);
  const double xm = 2 * cx - xp, ym = 2 * cy - yp;
  const double ground[8][2] = {{cx, cy - r}, {xm, ym}, {cx - r, cy}, {xm, yp},
                               {cx, cy + r}, {xp, yp}, {cx + r, cy}, {xp, ym}};
  TFlightPoints points{};
  for (size_t i = 0; i < 8; ++i) {
    const TGroundVec v = ToView(TGroundVec{static_cast<float>(ground[i][0]),
                                           static_cast<float>(ground[i][1]), 0});
    points[i] = {Clamp16(v.X), Clamp16(v.Y)};
  }
  return points;
}

int32_t OwnFlightSeconds() {
  const Tqel_Role* role = qel_Role1;
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!role || !own) return kOtherFlightSeconds;
  // Attribute 26 is the shen value, 22 the jing value.
  const int32_t value = FemaleFigure(*own) ? role->FShen : role->FJing;
  return value / kFlightValueDivisor;
}

void EndOwnFlight() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (qel_Role1 && own)
    qel_Role1->SetAttribute(FemaleFigure(*own) ? kFemaleFlightAttribute : kMaleFlightAttribute,
                            0);
  if (qel_Cursor) qel_Cursor->Reset();
}

void StartFlight(int index) {
  Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(index) : nullptr;
  if (!man) return;
  if (qel_Mans->FPictures) qel_Mans->FPictures->LoadFlight();
  man->FMarks |= kMarkPairFlight;
  const bool boat = man->FBoatID != 0;
  const int32_t x = boat ? man->FBoatX : man->FX;
  const int32_t y = boat ? man->FBoatY : man->FY;
  man->FFlightPoints = ComputeFlightCircle(x - kFlightCentreLeft, y, kFlightRadius);
  man->SetX(man->FFlightPoints[6][0]);
  man->SetY(man->FFlightPoints[6][1]);
  man->FTargetX = man->FFlightPoints[7][0];
  man->FTargetY = man->FFlightPoints[7][1];
  man->FStartX = man->FAnchorX = x;
  man->FStartY = man->FAnchorY = y;
  man->SetAction(kManSpecialMove, 0, 100, 8);
  const uint32_t now = qel_NowTime;
  man->FFlightFrame = 0;
  man->FFlightStart = now;
  man->FFlightFrameDelay = 100;
  man->FFlightIndex = 7;
  man->FDir = 2;
  man->FFlightHeight = 0;
  man->FFlightSpeed = kStartSpeed;
  man->FFlightEffect = 1;
  man->FFlightSeconds = man->IsOwnMan ? OwnFlightSeconds() : kOtherFlightSeconds;
  man->FLanding = false;
  man->FFlying = false;
  man->FFlightFrameTime = now;
  man->FWalkClock = now;
}

void StopFlight(int index) {
  if (Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(index) : nullptr) StopFlightOf(*man);
}

void StartPairFlight(int32_t roleA, int32_t roleB) {
  Tqel_Man* a = ManOf(roleA);
  Tqel_Man* b = ManOf(roleB);
  if (a && !(a->FMarks & kMarkPairFlight)) {
    std::swap(a, b);
    std::swap(roleA, roleB);
  }
  if (!a || !b) return;
  const bool aFlying = a->FMarks & kMarkPairFlight, bFlying = b->FMarks & kMarkPairFlight;
  if (aFlying && bFlying) return;
  if (!aFlying) StartFlight(qel_Mans->IndexOfMan(roleA));
  b->FFlightPoints = a->FFlightPoints;
  PlaceAtPoint(*b, b->FFlightPoints[2], a->FOnBoat != 0);
  b->FTargetX = b->FFlightPoints[3][0];
  b->FTargetY = b->FFlightPoints[3][1];
  b->SetAction(kManSpecialMove, 0, 100, 8);
  const uint32_t now = qel_NowTime;
  b->FFlightEffect = 0;
  b->FFlightFrame = 3;
  b->FFlightStart = now;
  b->FFlightFrameDelay = 60;
  b->FFlightIndex = 3;
  b->FDir = 7;
  b->FFlightHeight = 0;
  b->FFlightSpeed = kStartSpeed;
  if (b->IsOwnMan) {
    b->FFlightSeconds = OwnFlightSeconds();
    if (qel_Cursor) {
      qel_Cursor->LoadSlot(kFlightCursorSlot, kFlightCursorFile);
      qel_Cursor->SetKind(kFlightCursorSlot);
      qel_Cursor->SetActionMode(true);
    }
  } else if (a->IsOwnMan) {
    b->FFlightSeconds = a->FFlightSeconds;
  } else {
    b->FFlightSeconds = kOtherFlightSeconds;
  }
  const int32_t shorter = std::min(a->FFlightSeconds, b->FFlightSeconds);
  a->FFlightSeconds = b->FFlightSeconds = shorter;
  b->FLanding = false;
  b->FMarks |= kMarkPairFlight;
  b->FFlightFrameTime = b->FWalkClock = now;
  a->FFlightStart = now;
  a->FFlightFrame = 0;
  a->FFlightFrameTime = now;
  a->FFlying = true;
  b->FFlying = true;
}

void EndPairFlight(int32_t roleA, int32_t roleB) {
  Tqel_Man* a = ManOf(roleA);
  Tqel_Man* b = ManOf(roleB);
  if (a && b && a->FFlying && b->FFlying) {
    Land(*a);
    Land(*b);
    return;
  }
  for (Tqel_Man* man : {a, b}) {
    if (!man) continue;
    if (man->IsOwnMan && man->FFlying) EndOwnFlight();
    StopFlightOf(*man);
  }
}
