// Message 185 sub-codes 1..11: vehicles standing, arriving, departing and
// driving into the current map, passengers taking and leaving seats,
// vehicles gone, and the answers to boarding, alighting and tickets.
#include "world/vehicles/cart_messages.h"

#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/vehicles/carts.h"

namespace {

void SetOwnCartId(int32_t id) {
  if (qel_Role1) qel_Role1->FGetOnCartID = static_cast<uint16_t>(id);
}

void FreeSeat(TMorv_Cart& cart, const TCartPassenger& p) {
  cart.FSeats[static_cast<size_t>(p.Seat - 1)] = 0;
}

}  // namespace

std::vector<TCartPassenger> ReadCartPassengers(TNetMsgReader& body, int limit) {
  std::vector<TCartPassenger> out;
  while (body.Remaining() >= 5 && (limit < 0 || static_cast<int>(out.size()) < limit)) {
    TCartPassenger p;
    p.RoleId = body.ReadInt32();
    p.Seat = body.ReadByte();
    if (p.RoleId < 0 || p.Seat < 1 || p.Seat > kCartSeats) break;
    out.push_back(p);
  }
  return out;
}

void TMorv_CartManager::HandleMessage(TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 1:
      while (body.Remaining() >= 4) {
        const uint16_t id = body.ReadWord();
        const uint8_t position = body.ReadByte();
        const uint8_t count = body.ReadByte();
        // The vehicle's c entries: a malformed one ends its list, and the
        // next vehicle starts after them.
        const size_t bytes = std::min<size_t>(size_t{count} * 5, body.Remaining() / 5 * 5);
        const std::string entries = body.ReadBytes(bytes);
        TNetMsgReader list(entries);
        AddStandingCart(id, position, ReadCartPassengers(list));
      }
      break;
    case 2: {
      const uint16_t id = body.ReadWord();
      const uint8_t station = body.ReadByte();
      const std::vector<TCartPassenger> p = ReadCartPassengers(body);
      const int slot = IndexOfCart(id);
      if (slot < 0) {
        AddArrivingCart(id, station, p);
        break;
      }
      ArriveAtStop(slot, station);
      AlightPassengers(slot, p);
      TMorv_Cart& cart = *GetCart(slot);
      ArrivalNotice(cart);
      cart.FCountdown = 30;
      cart.FCountTime = cart.FMoveClock = qel_NowTime;
      break;
    }
    case 3: {
      const uint16_t id = body.ReadWord();
      const uint8_t station = body.ReadByte();
      if (TMorv_Cart* cart = GetCart(IndexOfCart(id))) {
        cart->FMoving = 1;
        cart->FStation = station;
        cart->FMoveClock = qel_NowTime;
        cart->FBoarding = 0;
        FTravelScenery = true;
      }
      break;
    }
    case 4: {
      const uint16_t id = body.ReadWord();
      body.ReadByte();  // not used
      const int slot = IndexOfCart(id);
      if (slot >= 0) BoardPassengers(slot, ReadCartPassengers(body));
      break;
    }
    case 5: {
      const uint16_t id = body.ReadWord();
      TMorv_Cart* cart = GetCart(IndexOfCart(id));
      while (cart && body.Remaining() >= 4) {
        const int32_t roleId = body.ReadInt32();
        if (roleId == CartOwnRoleId()) SetOwnCartId(0);
        const int index = qel_Mans ? qel_Mans->IndexOfMan(roleId) : -1;
        if (Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(index) : nullptr) {
          man->FCartID = 0;
          man->FState = 0;
          if (man->FHasChild && qel_Children) qel_Children->PlaceChildBehindMan(index, 0);
        }
        for (int32_t& seat : cart->FSeats)
          if (seat == roleId) seat = 0;
      }
      break;
    }
    case 6: {
      const uint16_t id = body.ReadWord();
      const uint8_t position = body.ReadByte();
      AddMovingCart(id, position, ReadCartPassengers(body));
      break;
    }
    case 7:
      RemoveCart(body.ReadWord());
      break;
    case 8:
      // The refusal ends the request like a failure does; otherwise no
      // boarding would work again until the next start.
      FBoardPending = false;
      PostNoticeUtf8("马车空位不足");
      break;
    case 9:
      FBoardPending = false;
      PostNoticeUtf8("上车失败");
      break;
    case 10:
      PostNoticeUtf8("下车失败");
      break;
    case 11: {
      const uint8_t result = body.ReadByte();
      if (result == 1) PostNoticeUtf8("买票成功");
      if (result == 2) PostNoticeUtf8("买票失败");
      break;
    }
    default:
      break;
  }
}

void TMorv_CartManager::SeatPassengerInView(const TCartPassenger& passenger, const TMorv_Cart& cart,
                                            int32_t childCartId) {
  if (!qel_Mans) return;
  const int index = qel_Mans->IndexOfMan(passenger.RoleId);
  Tqel_Man* man = qel_Mans->GetMan(index);
  if (!man) return;
  man->FCartID = cart.FCartID;
  const TCartPoint p = CartSeatPoint(cart.FKind, passenger.Seat);
  man->SetX(p.X);
  man->SetY(p.Y);
  if (man->FHasChild && qel_Children) qel_Children->PlaceChildBehindMan(index, childCartId);
}

void TMorv_CartManager::AddStandingCart(int32_t cartId, uint8_t position,
                                        const std::vector<TCartPassenger>& passengers) {
  const int slot = ObtainCart(cartId);
  if (slot < 0) return;
  TMorv_Cart& cart = *GetCart(slot);
  cart.FStation = static_cast<uint8_t>(StationOfPosition(position, cart.FKind));
  cart.FSegmentNo = SegmentAfterStop(cart.FKind, position, 0);
  PlaceAtPosition(slot, position);
  if (IsFerryKind(cart.FKind)) cart.FFrameDelay = 120;
  for (const TCartPassenger& p : passengers) {
    cart.FSeats[static_cast<size_t>(p.Seat - 1)] = p.RoleId;
    SeatPassengerInView(p, cart, -1);
  }
  cart.FMoveClock = qel_NowTime;
}

void TMorv_CartManager::AddMovingCart(int32_t cartId, uint8_t position,
                                      const std::vector<TCartPassenger>& passengers) {
  const int slot = ObtainCart(cartId);
  if (slot < 0) return;
  TMorv_Cart& cart = *GetCart(slot);
  cart.FStation = static_cast<uint8_t>(StationOfPosition(position, cart.FKind));
  cart.FSegmentNo = SegmentAfterStop(cart.FKind, position, 0);
  cart.FBoarding = 0;
  if (IsFerryKind(cart.FKind)) cart.FFrameDelay = 120;
  EnterMapSegment(slot);
  for (const TCartPassenger& p : passengers) {
    cart.FSeats[static_cast<size_t>(p.Seat - 1)] = p.RoleId;
    SeatPassengerInView(p, cart, -1);
    if (p.RoleId != CartOwnRoleId()) continue;
    CartStage().HideCartButtons();
    FInsideView = false;
    SetOwnCartId(cartId);
    if (qel_MapCtrl) {
      qel_MapCtrl->FViewX = cart.FX - 400;
      qel_MapCtrl->FViewY = cart.FY - 270;
    }
    if (Tqel_Man* own = OwnMan()) {
      own->SetX(cart.FX);
      own->SetY(cart.FY);
    }
    FTravelScenery = true;
  }
  cart.FMoveClock = qel_NowTime;
}

void TMorv_CartManager::PutOnExit(Tqel_MapObject* object, const TMorv_Cart& cart) {
  auto* man = static_cast<Tqel_Man*>(object);
  const TCartStation* station = StationRecord(StationIndex(cart.FStation));
  TCartPoint p;
  if (station) {
    const bool second = cart.FKind == 2 || cart.FKind == 3 || cart.FKind == 6;
    p = station->Exit[second ? 1 : 0];
  }
  man->SetX(p.X);
  man->SetY(p.Y);
}

void TMorv_CartManager::AddArrivingCart(int32_t cartId, uint8_t stationId,
                                        const std::vector<TCartPassenger>& passengers) {
  const int slot = ObtainCart(cartId);
  if (slot < 0) return;
  TMorv_Cart& cart = *GetCart(slot);
  cart.FStation = stationId;
  if (IsFerryKind(cart.FKind)) cart.FFrameDelay = 120;
  const uint8_t g = PositionOfStation(stationId, cart.FKind, cart.FSegmentNo);
  cart.FSegmentNo = SegmentAfterStop(cart.FKind, 0, static_cast<uint8_t>(g / 2 + 1));
  if (cart.FStation == CartHomeStation(cart.FKind) && cart.FSegmentNo != 0) cart.FInService = 0;
  cart.FBoarding = 1;
  PlaceAtPosition(slot, g);
  for (const TCartPassenger& p : passengers) {
    if (p.RoleId == CartOwnRoleId()) SetOwnCartId(0);
    FreeSeat(cart, p);
    const int index = qel_Mans ? qel_Mans->IndexOfMan(p.RoleId) : -1;
    if (Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(index) : nullptr) {
      man->FCartID = 0;
      PutOnExit(man, cart);
      if (man->FHasChild && qel_Children) qel_Children->PlaceChildBehindMan(index, 0);
    }
  }
  ArrivalNotice(cart);
  cart.FCountdown = 30;
  cart.FCountTime = cart.FMoveClock = qel_NowTime;
}

void TMorv_CartManager::ArriveAtStop(int slot, uint8_t stationId) {
  TMorv_Cart* cart = GetCart(slot);
  if (!cart) return;
  const int32_t r = StationIndex(stationId);
  if (r == -1) return;
  const uint8_t g = PositionOfStation(stationId, cart->FKind, cart->FSegmentNo);
  const int k = g / 2 + 1;
  PlaceAtStop(slot, r, k);
  cart->FTargetX = cart->FStartX = cart->FX;
  cart->FTargetY = cart->FStartY = cart->FY;
  cart->FMoving = 0;
  cart->FPointNo = 0;
  cart->FStation = stationId;
  cart->FBoarding = 1;
  cart->FSegmentNo = SegmentAfterStop(cart->FKind, 0, static_cast<uint8_t>(k));
  if (cart->FStation == CartHomeStation(cart->FKind) && cart->FSegmentNo != 0) cart->FInService = 0;
}

void TMorv_CartManager::LeaveRide() {
  SetOwnCartId(0);
  CartStage().HideCartButtons();
  FInsideView = false;
  if (CartStage().SailingPanelExists()) CartStage().CloseSailingPanel();
}

void TMorv_CartManager::AlightPassengers(int slot, const std::vector<TCartPassenger>& passengers) {
  TMorv_Cart* cart = GetCart(slot);
  if (!cart) return;
  for (const TCartPassenger& p : passengers) {
    if (p.RoleId == CartOwnRoleId()) {
      if (IsFerryKind(cart->FKind)) {
        SetFerryView(2);
        if (const Tqel_Man* own = OwnMan(); own && qel_MapCtrl) {
          qel_MapCtrl->FViewX = own->FX - 400;
          qel_MapCtrl->FViewY = own->FY - 300;
        }
      }
      LeaveRide();
    }
    const int index = qel_Mans ? qel_Mans->IndexOfMan(p.RoleId) : -1;
    if (Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(index) : nullptr) {
      man->FCartID = 0;
      PutOnExit(man, *cart);
      if (man->FHasChild && qel_Children) qel_Children->PlaceChildBehindMan(index, 0);
    }
    FreeSeat(*cart, p);
  }
}

void TMorv_CartManager::BoardPassengers(int slot, const std::vector<TCartPassenger>& passengers) {
  TMorv_Cart* cart = GetCart(slot);
  if (!cart) return;
  const bool ferry = IsFerryKind(cart->FKind);
  for (const TCartPassenger& p : passengers) {
    if (p.RoleId == CartOwnRoleId()) {
      SetOwnCartId(cart->FCartID);
      CartStage().LoadInsideScene(ferry                                    ? "109"
                                  : (cart->FKind == 3 || cart->FKind == 4) ? "61"
                                                                           : "0007");
      if (ferry && !CartStage().SailingPanelExists()) CartStage().OpenSailingPanel();
      FBoardPending = false;
    }
    if (Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(p.RoleId)) : nullptr) {
      man->FCartID = cart->FCartID;
      if (man->FHasChild && qel_Children) {
        TMorv_ChildMan* child =
            qel_Children->GetChild(qel_Children->IndexOfChild(ChildIdOfRole(p.RoleId)));
        if (child && child->FState == kChildWithParent) child->FCartID = cart->FCartID;
      }
    }
    cart->FSeats[static_cast<size_t>(p.Seat - 1)] = p.RoleId;
  }
}

void TMorv_CartManager::ArrivalNotice(const TMorv_Cart& cart) {
  if (CurrentSceneKind() != 0) return;
  const Tqel_Man* own = OwnMan();
  if (!own || own->FX < cart.FX - 500 || own->FX >= cart.FX + 500 || own->FY < cart.FY - 400 ||
      own->FY >= cart.FY + 400)
    return;
  const bool ferry = IsFerryKind(cart.FKind);
  std::string text;
  if (cart.FInService == 1) {
    const std::string station = CartStationName(cart.FStation);
    if (station.empty()) return;
    text = CartLineName(cart.FKind) + plat::Utf8ToGbk("的") + station +
           plat::Utf8ToGbk(ferry ? "已靠港，请把握时间上下船" : "已靠站，请把握时间上下车");
  } else {
    text = CartLineName(cart.FKind) + plat::Utf8ToGbk("的第 ") + std::to_string(cart.FRunNo) +
           plat::Utf8ToGbk(ferry ? " 班船已到终点站" : " 班车已到终点站");
  }
  PostNotice(text);
}

// ------------------------------------------------------------ the route

namespace {

void HandleCartMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (qel_CartManager) qel_CartManager->HandleMessage(body);
}

}  // namespace

void RegisterCartMessages(TClientRegistry& registry) {
  registry.AddSubRoute(185, 0, 11, &HandleCartMessage, "HandleCartMessage");
}
