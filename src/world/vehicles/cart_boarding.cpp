// What a player does with the coaches and ferries: a click on a vehicle
// (refusals, the destination window of a ticket holder, the inside view of
// the own moving vehicle, the alight question), the alight request, the
// seats in the inside view and the passenger list of the fellow-passenger
// chat.
#include <cmath>

#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/lists/group_list.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/vehicles/carts.h"

namespace {

Tqel_Man* ManOf(int32_t roleId) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
}

// The own man's team, null when he is in none.
const Tqel_Group* OwnTeam() {
  const Tqel_Man* own = OwnMan();
  return own ? own->FGroup : nullptr;
}

bool HoldsTicketFor(uint8_t kind) {
  if (!qel_Role1) return false;
  for (uint16_t code : kAnyLineTickets)
    if (qel_Role1->TestItemCount(code, 0, 1)) return true;
  return qel_Role1->TestItemCount(static_cast<uint16_t>(kLineTicketBase + kind), 0, 1);
}

const char* AlightQuestion(int32_t riddenId) {
  return IsFerryKind(riddenId / 100) ? "确定要在此站下船？" : "确定要在此站下车？";
}

}  // namespace

bool TMorv_Cart::HasSeatsForTeam() const {
  const int32_t occupied = OccupiedSeats();
  if (occupied >= kCartSeats) return false;
  const Tqel_Group* team = OwnTeam();
  if (!team) return true;
  return kCartSeats - occupied >= team->FMemberCount;
}

void TMorv_Cart::Click() {
  if (!FManager) return;
  TMorv_CartManager& m = *FManager;
  const bool ferry = IsFerryKind(FKind);
  const int32_t ridden = CartOwnRiddenId();
  if (CartStage().CasinoOpen()) return PostNoticeUtf8("请先离开娱乐场");
  if (FBoarding != 1 && FMoving != 1) return PostNoticeUtf8("还未靠站请稍候");
  if (ridden == 0 && FMoving == 1) return PostNoticeUtf8("龙马公车，绝对安全");
  if (const Tqel_Man* own = OwnMan()) {
    const double dx = own->FX - FX, dy = own->FY - FY;
    if (std::sqrt(dx * dx + dy * dy) > 500) return PostNoticeUtf8("距离太远无法上车");
  }
  if (FMoving == 1 || FBoarding != 1) {
    if (ridden != FCartID || FMoving != 1 || FBoarding != 0) return;
    // The own vehicle on its way: the inside view.
    m.FTravelScenery = true;
    m.FInsideView = true;
    m.SeatPassengers();
    if (ferry) m.SetFerryView(1);
    CartStage().ShowCartButtons(plat::Utf8ToGbk(ferry ? "下船" : "下车"));
    CartStage().RestartWeather(7);
    return;
  }
  if (FInService == 0)
    return PostNoticeUtf8(ferry ? "此艘船已到终点站，请搭下一班"
                                  : "此班车已到终点站，请搭下一班");
  if (ridden != 0) {
    if (ridden != FCartID) return;
    CartStage().Ask(plat::Utf8ToGbk(AlightQuestion(ridden)), [](bool ok) {
      if (qel_CartManager) qel_CartManager->ConfirmAlight(ok);
    });
    return;
  }
  if ((qel_Role1 && qel_Role1->IsEscorting()) || m.TeamHasEscort())
    return PostNoticeUtf8("很抱歉，运镖不能搭马车");
  if (const Tqel_Man* own = OwnMan(); own && own->FHorse) return PostNoticeUtf8("带马不能上马车");
  if (!HasSeatsForTeam()) return PostNoticeUtf8("座位已满");
  if (m.FBoardPending) return;
  if (!HoldsTicketFor(FKind)) return PostNoticeUtf8("身上无此路线的车票");
  if (!CartGoal().DestinationWindowOpen()) CartGoal().OpenDestinationWindow(FCartID, FKind, FStation);
}

bool TMorv_CartManager::TeamHasEscort() const {
  const Tqel_Group* team = OwnTeam();
  if (!team) return false;
  for (int k = 0; k < team->FMemberCount; ++k)
    if (const Tqel_Man* man = ManOf(team->FMemberIds[static_cast<size_t>(k)]); man && man->FEscort)
      return true;
  return false;
}

void TMorv_CartManager::AskAlight() {
  const TMorv_Cart* cart = RiddenCart();
  if (!cart) return;
  if (cart->FMoving == 1 || cart->FBoarding != 1) return PostNoticeUtf8("还未靠站请稍候");
  CartStage().Ask(plat::Utf8ToGbk(AlightQuestion(cart->FCartID)), [](bool ok) {
    if (qel_CartManager) qel_CartManager->ConfirmAlight(ok);
  });
}

void TMorv_CartManager::ConfirmAlight(bool ok) {
  const int slot = RiddenSlot();
  if (!ok || slot < 0) return;
  SendAlight(slot);
  CartStage().HideCartButtons();
  FInsideView = false;
  CenterOnRiddenCart();
  const TMorv_Cart* cart = GetCart(slot);
  if (CartStage().SailingPanelExists() && cart && cart->FMoving == 1)
    CartStage().CloseSailingPanel();
}

void TMorv_CartManager::SendAlight(int slot) {
  const TMorv_Cart* cart = GetCart(slot);
  if (!cart || !qel_MsgSender) return;
  const int32_t own = CartOwnRoleId();
  auto seatOf = [&](int32_t roleId) {
    for (int s = 1; s <= kCartSeats; ++s)
      if (cart->FSeats[static_cast<size_t>(s - 1)] == roleId) return static_cast<uint8_t>(s);
    return kNoSeat;
  };
  const Tqel_Group* team = OwnTeam();
  std::string payload;
  lebytes::PutU8(payload, team ? 4 : 2);
  lebytes::PutU16(payload, static_cast<uint16_t>(cart->FCartID));
  lebytes::PutU8(payload, cart->FStation);
  if (team) lebytes::PutI32(payload, own);
  lebytes::PutU8(payload, seatOf(own));
  if (team)
    for (int k = 0; k < team->FMemberCount; ++k) {
      const int32_t id = team->FMemberIds[static_cast<size_t>(k)];
      for (int s = 1; s <= kCartSeats; ++s)
        if (cart->FSeats[static_cast<size_t>(s - 1)] == id) {
          lebytes::PutI32(payload, id);
          lebytes::PutU8(payload, static_cast<uint8_t>(s));
        }
    }
  qel_MsgSender->SendCode153(payload);
}

void TMorv_CartManager::SeatPassengers() {
  const TMorv_Cart* cart = RiddenCart();
  if (!cart || !qel_Mans) return;
  for (int s = 1; s <= kCartSeats; ++s) {
    const int index = qel_Mans->IndexOfMan(cart->FSeats[static_cast<size_t>(s - 1)]);
    Tqel_Man* man = qel_Mans->GetMan(index);
    if (!man || cart->FSeats[static_cast<size_t>(s - 1)] == 0) continue;
    const TCartPoint p = CartSeatPoint(cart->FKind, s);
    man->SetX(p.X);
    man->SetY(p.Y);
    if (man->FHasChild && qel_Children) qel_Children->PlaceChildBehindMan(index, cart->FCartID);
  }
}

int32_t TMorv_CartManager::SeatPassenger(int slot, int seat) const {
  const TMorv_Cart* cart = GetCart(slot);
  if (!cart || seat < 1 || seat > kCartSeats) return 0;
  return cart->FSeats[static_cast<size_t>(seat - 1)];
}

std::string TMorv_CartManager::GetPassengerList() const {
  const TMorv_Cart* cart = RiddenCart();
  std::string ids;
  uint8_t count = 0;
  if (cart)
    for (int32_t id : cart->FSeats)
      if (id != 0 && id != CartOwnRoleId() && ManOf(id)) {
        lebytes::PutI32(ids, id);
        ++count;
      }
  return std::string(1, static_cast<char>(count)) + ids;
}

void TMorv_CartManager::SetFerryView(int mode) {
  if (!qel_MapCtrl) return;
  Tqel_MapCtrl& view = *qel_MapCtrl;
  if (mode == 1) {
    FSavedMapWidth = view.FMapWidth;
    FSavedMapHeight = view.FMapHeight;
    FSavedMaxViewX = view.FMaxViewX;
    FSavedMaxViewY = view.FMaxViewY;
    view.SetMapSize(1555, 1023);
    view.FMaxViewX = 755;
    view.FMaxViewY = 533;
    const Tqel_Man* own = OwnMan();
    const int32_t x = own ? own->FX : 0, y = own ? own->FY : 0;
    view.SetViewCentre(x, y);
    view.FViewX = x - 400;
    view.FViewY = y - 245;
  } else if (mode == 2 && FSavedMapWidth != 0 && FSavedMapHeight != 0) {
    view.SetMapSize(FSavedMapWidth, FSavedMapHeight);
    view.FMaxViewX = FSavedMaxViewX;
    view.FMaxViewY = FSavedMaxViewY;
  }
}

void TMorv_CartManager::ViewButtonClicked() {
  if (!FInsideView) return;
  FInsideView = false;
  CenterOnRiddenCart();
  if (CartOwnRiddenId() > 500) SetFerryView(2);
  CartStage().HideCartButtons();
  if (const Tqel_Man* own = OwnMan()) CartStage().RestartWeather(own->NowMap);
}

void TMorv_CartManager::AlightButtonClicked() {
  if (RiddenCart() && FInsideView) AskAlight();
}
