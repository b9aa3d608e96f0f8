#include "world/vehicles/carts.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/frame_clock.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "world/lists/world_helpers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

TMorv_CartManager* qel_CartManager = nullptr;
TCartStageService* qel_CartStageService = nullptr;
TCartGoalService* qel_CartGoalService = nullptr;

namespace {

uint16_t SceneMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

void DrawLine(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 400, 15, text, *qel_BackSurface, true);
}

}  // namespace

TCartStageService& CartStage() {
  static TCartStageService neutral;
  return qel_CartStageService ? *qel_CartStageService : neutral;
}

TCartGoalService& CartGoal() {
  static TCartGoalService neutral;
  return qel_CartGoalService ? *qel_CartGoalService : neutral;
}

int32_t CartOwnRoleId() {
  if (qel_Role1) return qel_Role1->FRoleId;
  return OwnMan() ? OwnMan()->FRoleID : 0;
}

int32_t CartOwnRiddenId() {
  return qel_Role1 ? qel_Role1->FGetOnCartID : 0;
}

bool CartRideViewOn() {
  return qel_CartManager && qel_CartManager->FInsideView;
}

int32_t CartRunStartMinute(uint8_t kind, uint8_t runNo) {
  if (kind == 3 || kind == 4) return runNo * 120 + 30;
  if (IsFerryKind(kind)) return runNo * 60 + 60;
  return runNo * 120;
}

// ------------------------------------------------------------ TMorv_Cart

TMorv_Cart::TMorv_Cart() : Tqel_MapObject(TMapObjectClass::Coach) {
  FFrameTime = qel_NowTime;
}

void TMorv_Cart::SetKindLook() {
  if (FKind == 3 || FKind == 4) {
    FPicture = 42106;
    FSpeed = 850;
    FFrameDelay = 30;
  } else if (IsFerryKind(FKind)) {
    FPicture = 20605;
    FSpeed = 600;
    FFrameDelay = 120;
  } else {
    FPicture = 42104;
    FSpeed = 700;
    FFrameDelay = 30;
  }
}

int32_t TMorv_Cart::OccupiedSeats() const {
  return static_cast<int32_t>(
      std::count_if(FSeats.begin(), FSeats.end(), [](int32_t id) { return id != 0; }));
}

void TMorv_Cart::Move() {
  // The window manager passes a click on a moving vehicle on to it even
  // when the own man could not act on a standing one.
  BoardingByte = FMoving;
  if (FMoving == 1) {
    if (FTargetX == FStartX && FTargetY == FStartY && !NextPoint()) {
      FMoving = 0;
      BoardingByte = 0;
      return;
    }
    const uint32_t elapsed = qel_NowTime - FMoveClock;
    const int64_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
    const double dist = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    int32_t x = FTargetX, y = FTargetY;
    // A step onto the point it starts from is over at once.
    if (dist > 0) {
      x = static_cast<int32_t>(static_cast<double>(dx * FSpeed * elapsed) / (dist * 2000) +
                               FStartX);
      y = static_cast<int32_t>(static_cast<double>(dy * FSpeed * elapsed) / (dist * 2000) +
                               FStartY);
    }
    if ((x + y) % 2 != 0) ++x;
    FX = x;
    FY = y;
    if (FManager && CartOwnRiddenId() == FCartID) {
      if (!FManager->FInsideView) {
        if (qel_MapCtrl) {
          qel_MapCtrl->FViewX = FX - 400;
          qel_MapCtrl->FViewY = FY - 270;
        }
        if (Tqel_Man* own = OwnMan()) {
          own->SetX(FX);
          own->SetY(FY);
        }
      }
      FManager->FRiddenX = FX;
      FManager->FRiddenY = FY;
    }
    if ((FStartX <= FTargetX && FTargetX <= FX) || (FStartX >= FTargetX && FTargetX >= FX))
      FX = FTargetX;
    if ((FStartY <= FTargetY && FTargetY <= FY) || (FStartY >= FTargetY && FTargetY >= FY))
      FY = FTargetY;
    if (FX == FTargetX && FY == FTargetY && !NextPoint()) FMoving = 0;
  }
  if (FFrameDelay > 0 && qel_NowTime - FFrameTime > static_cast<uint32_t>(FFrameDelay)) {
    FFrameTime = qel_NowTime;
    if (++FFrame >= FFrameCount) FFrame = 0;
  }
}

bool TMorv_Cart::NextPoint() {
  if (!FManager) return false;
  const std::vector<TCartPoint>* path = FManager->SelectLegPath(FKind, FFromNode, FToNode);
  if (!path) return false;
  return StepAlongPath(*path);
}

bool TMorv_Cart::StepAlongPath(const std::vector<TCartPoint>& path) {
  ++FPointNo;
  const int i = FPointNo - 1;
  if (i >= 0 && i < static_cast<int>(path.size())) {
    StartStep(path[static_cast<size_t>(i)]);
    return true;
  }
  ArriveAtNode(FToNode);
  return false;
}

void TMorv_Cart::StartStep(const TCartPoint& point) {
  FX = FTargetX;
  FY = FTargetY;
  FStartX = FX;
  FStartY = FY;
  FTargetX = point.X;
  FTargetY = point.Y;
  FDir = static_cast<uint8_t>(DirectionTo(FStartX, FStartY, FTargetX, FTargetY));
  FMoveClock = qel_NowTime;
}

void TMorv_Cart::ArriveAtNode(uint8_t node) {
  if (!FManager || CartOwnRiddenId() != FCartID) return;
  // At a map border the rider waits for the next map.
  if (!IsCartStationNode(FKind, node)) CartStage().ArmBorderWait();
  if (FKind == 1 || FKind == 2) {
    FManager->FTravelScenery = false;
  } else if (FKind == 3 || FKind == 4) {
    FManager->FInsideView = false;
    FManager->CenterOnRiddenCart();
    CartStage().HideCartButtons();
  }
  CartStage().RestartWeather(SceneMap());
}

void TMorv_Cart::Draw(int32_t viewX, int32_t viewY) {
  if (CurrentSceneKind() != 0) return;
  if (qel_MainRole && qel_FrameBuffer.FPixels)
    qel_MainRole->DrawNpc(FX - viewX, FY - viewY, this, FPicture, FMoving == 1 ? 1 : 2, FDir,
                          FFrame, qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
  // The countdown runs only while the vehicle is drawn.
  if (FMoving == 0 && FBoarding == 1 && qel_NowTime - FCountTime > 1000 && FCountdown > 0) {
    --FCountdown;
    FCountTime = qel_NowTime;
  }
}

void TMorv_Cart::DrawTimetable(int32_t viewX, int32_t viewY) {
  const int32_t x0 = FX - viewX - 50, y0 = FY - viewY - 120;
  const bool ferry = IsFerryKind(FKind);
  DrawLine(x0, y0, 0xFFE0,
           CartLineName(FKind) + "  " + plat::Utf8ToGbk("第") + " " + std::to_string(FRunNo) + " " +
               plat::Utf8ToGbk("班"));
  if (FManager) {
    const int g = FManager->PositionOfStation(FStation, FKind, FSegmentNo);
    const int n = (g + 1) / 2 + 1;
    if (n <= CartStopCount(FKind))
      DrawLine(x0, y0 + 20, 0xFFE0, plat::Utf8ToGbk("下一站：") + CartStopName(FKind, n));
  }
  DrawLine(x0, y0 + 40, 0xFFE0,
           plat::Utf8ToGbk(ferry ? "船内人数： " : "车内人数： ") +
               std::to_string(OccupiedSeats()) + " " + plat::Utf8ToGbk("人"));
  if (FBoarding == 1 && FCountdown >= 0 && FInService == 1)
    DrawLine(
        x0, y0 + 60, 0xFFFF,
        plat::Utf8ToGbk("约 ") + std::to_string(FCountdown) + " " + plat::Utf8ToGbk("秒过后出发"));
}

// ------------------------------------------------------------ the manager

TMorv_CartManager::TMorv_CartManager() {
  LoadStationsAndRoutes();
  LoadPaths();
}

TMorv_CartManager::~TMorv_CartManager() {
  Clear();
}

TMorv_Cart* TMorv_CartManager::GetCart(int index) const {
  if (index < 0 || index >= FHighCount) return nullptr;
  return FCarts[static_cast<size_t>(index)].get();
}

int TMorv_CartManager::IndexOfCart(int32_t cartId) const {
  for (int i = 0; i < FHighCount; ++i)
    if (FCarts[static_cast<size_t>(i)] && FCarts[static_cast<size_t>(i)]->FCartID == cartId)
      return i;
  return -1;
}

int TMorv_CartManager::FreeSlot() const {
  if (FCount == FHighCount) return FHighCount;
  for (int i = 0; i < FHighCount; ++i)
    if (!FCarts[static_cast<size_t>(i)]) return i;
  return FHighCount;
}

int TMorv_CartManager::ObtainCart(int32_t cartId) {
  const int kind = cartId / 100;
  // Only the six lines have vehicles.
  if (kind < 1 || kind > kCartKinds) return -1;
  int slot = IndexOfCart(cartId);
  if (slot < 0) {
    slot = FreeSlot();
    if (slot >= kMaxCarts) return -1;
    ++FCount;
    if (slot == FHighCount) ++FHighCount;
    FCarts[static_cast<size_t>(slot)] = std::make_unique<TMorv_Cart>();
  }
  TMorv_Cart& cart = *FCarts[static_cast<size_t>(slot)];
  cart.FManager = this;
  cart.FCartID = cartId;
  cart.FKind = static_cast<uint8_t>(kind);
  cart.FRunNo = static_cast<uint8_t>(cartId % 100);
  cart.SetKindLook();
  return slot;
}

void TMorv_CartManager::RemoveCart(int32_t cartId) {
  const int slot = IndexOfCart(cartId);
  if (slot < 0) return;
  --FCount;
  FCarts[static_cast<size_t>(slot)].reset();
  if (slot == FHighCount - 1)
    while (FHighCount > 0 && !FCarts[static_cast<size_t>(FHighCount - 1)]) --FHighCount;
}

void TMorv_CartManager::Clear() {
  for (auto& c : FCarts) c.reset();
  FCount = 0;
  FHighCount = 0;
}

void TMorv_CartManager::Tick() {
  for (int i = 0; i < FHighCount; ++i) {
    TMorv_Cart* cart = FCarts[static_cast<size_t>(i)].get();
    if (!cart) continue;
    // A failing vehicle loses only its own step this frame.
    try {
      cart->Move();
    } catch (const std::exception&) {
    }
  }
}

void TMorv_CartManager::AddCartsToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl || CurrentSceneKind() != 0) return;
  for (int i = 0; i < FHighCount; ++i) {
    TMorv_Cart* c = FCarts[static_cast<size_t>(i)].get();
    if (c && c->FX >= viewX - 150 && c->FX < viewX + 950 && c->FY >= viewY - 10 &&
        c->FY < viewY + 640)
      qel_MapCtrl->AddDrawItem(c, 0, c->FX, c->FY);
  }
}

void TMorv_CartManager::PlaceAtStop(int slot, int32_t stationRecord, int stopNo) {
  TMorv_Cart* cart = GetCart(slot);
  const TCartStation* station = StationRecord(stationRecord);
  if (!cart || !station) return;
  TCartPoint p;
  if (cart->FKind == 3 || cart->FKind == 4)
    p = CartFixedStandPoint(cart->FKind, stopNo);
  else
    p = station->Stand[cart->FKind == 2 || cart->FKind == 6 ? 1 : 0];
  cart->FX = p.X;
  cart->FY = p.Y;
  const std::vector<TCartLegStart>& legs = CartStopLegs(cart->FKind);
  if (stopNo >= 1 && stopNo <= static_cast<int>(legs.size())) {
    const TCartLegStart& leg = legs[static_cast<size_t>(stopNo - 1)];
    cart->FFromNode = leg.From;
    cart->FToNode = leg.To;
    cart->FDir = leg.Dir;
  }
}

void TMorv_CartManager::PlaceAtPosition(int slot, uint8_t position) {
  TMorv_Cart* cart = GetCart(slot);
  if (!cart) return;
  const uint16_t s = StationOfPosition(position, cart->FKind);
  if (position % 2 == 1) {
    const int32_t r = StationIndex(s);
    if (r == -1) return;
    PlaceAtStop(slot, r, position / 2 + 1);
    cart->FTargetX = cart->FStartX = cart->FX;
    cart->FTargetY = cart->FStartY = cart->FY;
    cart->FMoving = 0;
    // The departure drives the stop's leg from its first point.
    cart->FPointNo = 0;
    cart->FStation = static_cast<uint8_t>(s);
    cart->FBoarding = 1;
    cart->FMoveClock = qel_NowTime;
  } else {
    cart->FStation = static_cast<uint8_t>(s);
    cart->FBoarding = 0;
    PlaceInTransit(slot, position);
  }
}

void TMorv_CartManager::EnterMapSegment(int slot) {
  TMorv_Cart* cart = GetCart(slot);
  if (!cart) return;
  const TCartLine& line = Line(cart->FKind);
  const std::vector<TCartLegStart>& legs = CartSegmentLegs(cart->FKind);
  const uint16_t map = SceneMap();
  for (int j = std::max<int>(cart->FSegmentNo, 1); j <= line.SegmentCount; ++j) {
    const TCartSegment& seg = line.Segments[static_cast<size_t>(j - 1)];
    if (seg.Map != map) continue;
    cart->FX = cart->FTargetX = cart->FStartX = seg.EntryX;
    cart->FY = cart->FTargetY = cart->FStartY = seg.EntryY;
    cart->FMoving = 1;
    if (j <= static_cast<int>(legs.size())) {
      const TCartLegStart& leg = legs[static_cast<size_t>(j - 1)];
      cart->FFromNode = leg.From;
      cart->FToNode = leg.To;
      cart->FDir = leg.Dir;
    }
    // A new leg is driven from its first point.
    cart->FPointNo = 0;
    cart->FSegmentNo = static_cast<uint8_t>(j + 1);
    cart->FMoveClock = qel_NowTime;
    return;
  }
}

void TMorv_CartManager::CenterOnRiddenCart() {
  const TMorv_Cart* cart = RiddenCart();
  if (!cart) return;
  if (qel_MapCtrl) {
    qel_MapCtrl->FViewX = cart->FX - 400;
    qel_MapCtrl->FViewY = cart->FY - 270;
  }
  if (Tqel_Man* own = OwnMan()) {
    own->SetX(cart->FX);
    own->SetY(cart->FY);
  }
}

int TMorv_CartManager::RiddenSlot() const {
  const int32_t id = CartOwnRiddenId();
  return id == 0 ? -1 : IndexOfCart(id);
}

TMorv_Cart* TMorv_CartManager::RiddenCart() const {
  return GetCart(RiddenSlot());
}

// ------------------------------------------------------------ in transit

void TMorv_CartManager::PlaceInTransit(int slot, uint8_t position) {
  TMorv_Cart* cart = GetCart(slot);
  if (!cart) return;
  const int kind = cart->FKind;
  const int k = position / 2;
  const int stops = CartStopCount(kind);
  if (k < 1 || k + 1 > stops) return;
  const std::vector<TCartLegStart>& stopLegs = CartStopLegs(kind);
  const std::vector<TCartLegStart>& segLegs = CartSegmentLegs(kind);
  // The route node of a stop; the last stop is the line's final node.
  auto stopNode = [&](int n) {
    return n < stops ? stopLegs[static_cast<size_t>(n - 1)].From : CartLegs(kind).back().To;
  };
  const int from = stopNode(k), to = stopNode(k + 1);
  // The legs between the two stops in driving order, each with the
  // segment it starts (0 for the stop's own leg).
  std::vector<std::pair<TCartLegStart, int>> legs = {{stopLegs[static_cast<size_t>(k - 1)], 0}};
  for (size_t j = 0; j < segLegs.size(); ++j)
    if (segLegs[j].From > from && segLegs[j].From < to)
      legs.push_back({segLegs[j], static_cast<int>(j) + 1});
  const uint16_t map = SceneMap();
  for (size_t n = 0; n < legs.size(); ++n) {
    const TCartLegStart& leg = legs[n].first;
    if (LegMap(kind, leg.From, leg.To) != map) continue;
    const TCartLine& line = Line(kind);
    int32_t r = 0;
    if (n + 1 == legs.size()) {
      r = line.Stops[static_cast<size_t>(k)].Arrival;
    } else {
      const int seg = legs[n + 1].second;
      if (seg >= 1 && seg <= kMaxCartSegments)
        r = line.Segments[static_cast<size_t>(seg - 1)].EntryMinute;
    }
    PlaceOnLegOfMap(slot, leg, r);
    return;
  }
}

void TMorv_CartManager::PlaceOnLegOfMap(int slot, const TCartLegStart& leg, int32_t reference) {
  TMorv_Cart* cart = GetCart(slot);
  if (!cart) return;
  const int32_t u = CartRunStartMinute(cart->FKind, cart->FRunNo) + reference;
  const int32_t s = qel_SceneService ? qel_SceneService->GameMinutes() : 0;
  // The distance still to drive on the leg: integer products, a float quotient.
  const double x = static_cast<double>(int64_t{cart->FSpeed} * ((u - s) * 5)) / 2.3;
  const std::vector<TCartPoint>* path = SelectLegPath(cart->FKind, leg.From, leg.To);
  if (!path || path->empty()) return;
  PlaceAtLegPoint(slot, leg, PointAtDistanceFromEnd(*path, x));
}

int TMorv_CartManager::PointAtDistanceFromEnd(const std::vector<TCartPoint>& path, double x) {
  const int h = static_cast<int>(path.size()) - 1;
  FDistance = 0;
  for (int b = h; b >= 1; --b) {
    const int64_t dx = path[static_cast<size_t>(b)].X - path[static_cast<size_t>(b - 1)].X;
    const int64_t dy = path[static_cast<size_t>(b)].Y - path[static_cast<size_t>(b - 1)].Y;
    FDistance += static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (std::trunc(FDistance) >= x) return b;
  }
  return std::max(h, 0) / 2;
}

void TMorv_CartManager::PlaceAtLegPoint(int slot, const TCartLegStart& leg, int i) {
  TMorv_Cart* cart = GetCart(slot);
  const std::vector<TCartPoint>* path = cart ? SelectLegPath(cart->FKind, leg.From, leg.To) : nullptr;
  if (!path || i < 0 || i >= static_cast<int>(path->size())) return;
  const TCartPoint p = (*path)[static_cast<size_t>(i)];
  cart->FX = cart->FTargetX = cart->FStartX = p.X;
  cart->FY = cart->FTargetY = cart->FStartY = p.Y;
  cart->FMoving = 1;
  cart->FFromNode = leg.From;
  cart->FToNode = leg.To;
  cart->FPointNo = static_cast<int8_t>(i + 1);
  cart->FMoveClock = qel_NowTime;
}
