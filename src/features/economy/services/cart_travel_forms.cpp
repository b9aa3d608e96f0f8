#include "features/economy/services/cart_travel_forms.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/vehicles/carts.h"

TMorv_CartTicket* Morv_CartTicket1 = nullptr;
TMorv_CartGoal* Morv_CartGoal1 = nullptr;
TMorv_CartSchedule* Morv_CartSchedule1 = nullptr;

namespace {

constexpr int32_t kListWidth = 129, kListHeight = 151;
constexpr int32_t kRowPitch = 20, kRowTop = 10, kRowAreaHeight = 16, kRowAreaRight = 132;
constexpr int32_t kRowWrap = 128, kRowLineHeight = 15;
constexpr uint16_t kRowColour = 0x001F, kHotRowColour = 0x07E0, kHotRowBack = 0xF800;

std::string TicketGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void Text(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text) {
  if (qel_Chinese && qel_BackSurface && !text.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, 20, text, *qel_BackSurface, true);
}

void LargeText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text) {
  if (qel_Chinese && qel_BackSurface && !text.empty())
    qel_Chinese->DrawLargeText(x, y, 0, colour, 0, wrap, 20, text, *qel_BackSurface, true);
}

// A list row: lit under the mouse, plain otherwise.
void Row(int32_t x, int32_t y, bool lit, const std::string& text) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, lit ? kHotRowColour : kRowColour, lit ? kHotRowBack : 0,
                          kRowWrap, kRowLineHeight, text, *qel_BackSurface, !lit);
}

bool MouseOn(int32_t& x, int32_t& y) {
  if (!qel_MenuHandler) return false;
  x = qel_MenuHandler->MouseX;
  y = qel_MenuHandler->MouseY;
  return true;
}

Tqel_Button* MakeButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                        int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

void AddToManager(Tqel_GrBasic* window) {
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(window);
}

void FocusModal(Tqel_Form* window) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(window);
  qel_MenuHandler->SetModal(true, window);
}

// A pop-up freed directly (a window freed without its closing, at the end
// of the game stage).
void DropPopup(Tqel_GrBasic* popup) {
  if (!popup) return;
  FreeWindowNow(popup);
}

}  // namespace

// ------------------------------------------------------------ the drop-downs

TCartRowsPop::TCartRowsPop(int32_t left, int32_t top) {
  SetBounds(left, top, kListWidth, kListHeight);
  Picture = UiPicIndex("Ctg002");
  Enabled = true;
  SetVisible(false);
}

int32_t TCartRowsPop::RowAt(int32_t x, int32_t y) const {
  if (x < Left || x >= Left + kRowAreaRight) return -1;
  for (size_t i = 0; i < FRows.size(); ++i) {
    const int32_t top = Top + kRowTop + kRowPitch * static_cast<int32_t>(i);
    if (y >= top && y < top + kRowAreaHeight) return static_cast<int32_t>(i);
  }
  return -1;
}

void TCartRowsPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, false);
  int32_t mx = 0, my = 0;
  const int32_t hot = MouseOn(mx, my) ? RowAt(mx, my) : -1;
  for (size_t i = 0; i < FRows.size(); ++i)
    Row(Left + RowLeft(), Top + kRowTop + kRowPitch * static_cast<int32_t>(i),
        static_cast<int32_t>(i) == hot, FRows[i]);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TCartRowsPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0 && OnPick) OnPick(row);
}

TMorv_CartTicketPop1::TMorv_CartTicketPop1() : TCartRowsPop(109, 253) {}
TMorv_CartTicketPop3::TMorv_CartTicketPop3() : TCartRowsPop(540, 253) {}

TCartStopsPop::TCartStopsPop(int32_t left, int32_t top) {
  SetBounds(left, top, kListWidth, kListHeight);
  Picture = UiPicIndex("Ctg002");
  Enabled = true;
  SetVisible(false);
}

void TCartStopsPop::BuildScrollControls() {
  BuildEdgeScrollControls();
}

void TCartStopsPop::SetStops(std::vector<std::string> stops) {
  FStops = std::move(stops);
  SelectedRow = -1;
  SetItemCount(static_cast<int32_t>(FStops.size()));
  SyncThumb();
}

int32_t TCartStopsPop::RowAt(int32_t x, int32_t y) const {
  if (x < Left || x >= Left + kRowAreaRight) return -1;
  for (int32_t r = FirstRow; r < ShownRows; ++r) {
    const int64_t n = static_cast<int64_t>(r) + TopIndex;
    if (n < 0 || n >= static_cast<int64_t>(FStops.size())) break;
    const int32_t top = Top + kRowTop + kRowPitch * r;
    if (y >= top && y < top + kRowAreaHeight) return static_cast<int32_t>(n);
  }
  return -1;
}

void TCartStopsPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, false);
  // The track in two pieces: its upper part, and its foot above the down
  // button.
  DrawUiPicRect(BackgroundPic, Left + Width - 16, Top + 20, plat::Rect(0, 0, 15, Height - 49),
                true);
  DrawUiPicRect(BackgroundPic, Left + Width - 16, Top + Height - 29, plat::Rect(0, 190, 15, 200),
                true);
  int32_t mx = 0, my = 0;
  const int32_t hot = MouseOn(mx, my) ? RowAt(mx, my) : -1;
  for (int32_t r = FirstRow; r < ShownRows; ++r) {
    const int64_t n = static_cast<int64_t>(r) + TopIndex;
    if (n < 0 || n >= static_cast<int64_t>(FStops.size())) break;
    Row(Left + RowLeft(), Top + kRowTop + kRowPitch * r, n == hot,
        FStops[static_cast<size_t>(n)]);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TCartStopsPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t n = RowAt(x, y);
  if (n < 0) return;
  SelectedRow = n;
  if (OnPick) OnPick(n);
}

TMorv_CartTicketPop2::TMorv_CartTicketPop2() : TCartStopsPop(327, 253) {}
TMorv_CartGoalPop::TMorv_CartGoalPop() : TCartStopsPop(55, 119) {}

// ------------------------------------------------------------ the ticket office

TMorv_CartTicket::TMorv_CartTicket() {
  SetBounds(35, 80, 738, 351);
  Picture = UiPicIndex(IsSimplifiedChinese(false) ? "ctg001s" : "ctg001");
  FRouteButton = MakeButton(this, "Ctg003", 203, 148, 25, 25,
                            [this] { ShowPopupAt(FRouteList, FRouteList->Left, FRouteList->Top); });
  FDestinationButton = MakeButton(this, "Ctg003", 421, 148, 25, 25, [this] {
    FDestinationList->ShowAt(FDestinationList->Left, FDestinationList->Top);
  });
  FPassengerButton =
      MakeButton(this, "Ctg003", 634, 148, 25, 25,
                 [this] { ShowPopupAt(FPassengerList, FPassengerList->Left, FPassengerList->Top); });
  FBuyButton = MakeButton(this, "Ctg004", 211, 285, 97, 30, [this] { Buy(); });
  FCancelButton = MakeButton(this, "Ctg005", 425, 285, 97, 30, [this] { CloseWindow(); });
  FRouteList = new TMorv_CartTicketPop1();
  FRouteList->OnPick = [this](int32_t row) { ChooseRoute(row); };
  FDestinationList = new TMorv_CartTicketPop2();
  FDestinationList->OnPick = [this](int32_t row) { ChooseDestination(row); };
  FPassengerList = new TMorv_CartTicketPop3();
  FPassengerList->OnPick = [this](int32_t row) { ChoosePassengers(row); };
  for (Tqel_GrBasic* list : {static_cast<Tqel_GrBasic*>(FRouteList),
                             static_cast<Tqel_GrBasic*>(FDestinationList),
                             static_cast<Tqel_GrBasic*>(FPassengerList)})
    AddToManager(list);
  FDestinationList->BuildScrollControls();
  Enabled = true;
  SetVisible(true);
}

TMorv_CartTicket::~TMorv_CartTicket() {
  if (Morv_CartTicket1 == this) Morv_CartTicket1 = nullptr;
  if (FClosed) return;
  DropPopup(FRouteList);
  DropPopup(FDestinationList);
  DropPopup(FPassengerList);
}

void TMorv_CartTicket::OpenForStation(uint8_t station) {
  FStation = station;
  FRouteList->FRows.clear();
  for (int route : RoutesSoldAt(station)) FRouteList->FRows.push_back(CartLineName(route));
  FStationName = CartStationName(station);
  FNameOffset = (167 - 8 * static_cast<int32_t>(FStationName.size())) / 2;
  FocusModal(this);
}

void TMorv_CartTicket::ChooseRoute(int32_t row) {
  const std::vector<int> routes = RoutesSoldAt(FStation);
  if (row < 0 || static_cast<size_t>(row) >= routes.size()) return;
  const int route = routes[static_cast<size_t>(row)];
  const int boarding = StationPositionOnRoute(FStation, route);
  if (boarding == 0) return PostNoticeUtf8("本站无售此路线的票");
  FRoute = route;
  FRouteList->FSelected = row;
  FPrice = 0;
  FPassengerList->FRows = {TicketGbk("个人票")};
  if (!IsFerryKind(route)) FPassengerList->FRows.push_back(TicketGbk("七人团体票"));
  if (FPassengerList->FSelected >= static_cast<int32_t>(FPassengerList->FRows.size()))
    FPassengerList->FSelected = -1;
  FDestinationList->SetStops(StopsAfter(route, boarding));
  UpdatePrice();
}

void TMorv_CartTicket::ChooseDestination(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= FDestinationList->FStops.size()) return;
  FDestinationList->SelectedRow = row;
  UpdatePrice();
}

void TMorv_CartTicket::ChoosePassengers(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= FPassengerList->FRows.size()) return;
  FPassengerList->FSelected = row;
  UpdatePrice();
}

void TMorv_CartTicket::UpdatePrice() {
  const int32_t destination = FDestinationList->SelectedRow;
  const int32_t kind = FPassengerList->FSelected;
  if (FRoute == 0 || destination < 0 || kind < 0) {
    FPrice = 0;
    return;
  }
  const auto ticket = static_cast<uint16_t>(kLineTicketBase + FRoute);
  FPrice = CartFare(GetItemRecord(ticket).Price, destination + 1, kind == 1);
}

void TMorv_CartTicket::Buy() {
  if (FClosed) return;
  const int32_t destination = FDestinationList->SelectedRow;
  const int32_t kind = FPassengerList->FSelected;
  if (FRoute == 0) {
    PostNoticeUtf8("请选择路线");
  } else if (destination < 0) {
    PostNoticeUtf8("请选择讫站");
  } else if (kind < 0) {
    PostNoticeUtf8("请选择人数");
  } else if (FPrice > static_cast<int64_t>(qel_Role1 ? qel_Role1->FMoney : 0)) {
    PostNoticeUtf8("钱不够");
  } else if (qel_MsgSender) {
    const int boarding = StationPositionOnRoute(FStation, FRoute);
    std::string body(1, '\x05');
    lebytes::PutU8(body, static_cast<uint8_t>(FRoute));
    lebytes::PutU8(body, static_cast<uint8_t>(boarding));
    lebytes::PutU8(body, static_cast<uint8_t>(boarding + destination + 1));
    lebytes::PutU8(body, kind == 1 ? kGroupTicket : kSingleTicket);
    qel_MsgSender->SendCode153(body);
  }
  CloseWindow();
}

void TMorv_CartTicket::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  DropWindow(FRouteList, TCloseModal::IfHeld, TUnmanaged::Free);
  DropWindow(FDestinationList, TCloseModal::IfHeld, TUnmanaged::Free);
  DropWindow(FPassengerList, TCloseModal::IfHeld, TUnmanaged::Free);
  if (Morv_CartTicket1 == this) Morv_CartTicket1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMorv_CartTicket::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  Text(Left + 284 + FNameOffset, Top + 70, 0xFFFF, 144, FStationName);
  if (FRoute != 0) Text(Left + 76, Top + 153, 0x07FF, 128, CartLineName(FRoute));
  const int32_t destination = FDestinationList ? FDestinationList->SelectedRow : -1;
  std::string stop;
  if (destination >= 0 && static_cast<size_t>(destination) < FDestinationList->FStops.size())
    stop = FDestinationList->FStops[static_cast<size_t>(destination)];
  Text(Left + 300, Top + 153, 0xFFFF, 128, stop);
  const int32_t kind = FPassengerList ? FPassengerList->FSelected : -1;
  if (kind >= 0 && static_cast<size_t>(kind) < FPassengerList->FRows.size())
    Text(Left + 511, Top + 153, 0xFFE0, 128, FPassengerList->FRows[static_cast<size_t>(kind)]);
  Text(Left + 294, Top + 248, 0xFFFF, 300, FStationName + " -> " + stop);
  if (FPrice != 0) Text(Left + 302, Top + 216, 0xFFFF, 300, std::to_string(FPrice));
}

void TMorv_CartTicket::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------ boarding

TMorv_CartGoal::TMorv_CartGoal() {
  SetBounds(290, 110, 238, 210);
  Picture = UiPicIndex("add005");
  FFramePic = UiPicIndex("yes003");
  FOkButton = MakeButton(this, "yes001", 55, 160, 48, 20, [this] { OkClick(); });
  FCancelButton = MakeButton(this, "yes002", 140, 160, 48, 20, [this] { CloseWindow(); });
  FDropButton = MakeButton(this, "ivt005", 181, 111, 17, 20,
                           [this] { FList->ShowAt(Left + 52, Top + 130); });
  FList = new TMorv_CartGoalPop();
  AddToManager(FList);
  FList->BuildScrollControls();
  Enabled = true;
  SetVisible(true);
}

TMorv_CartGoal::~TMorv_CartGoal() {
  if (Morv_CartGoal1 == this) Morv_CartGoal1 = nullptr;
  if (!FClosed) DropPopup(FList);
}

void TMorv_CartGoal::OpenForCart(int32_t cartId, uint8_t route, uint8_t station) {
  FCartId = cartId;
  FRoute = route;
  FStation = station;
  FBoarding = static_cast<uint8_t>(StationPositionOnRoute(station, route));
  FBoardingName = FBoarding ? CartStopName(route, FBoarding) : std::string();
  FPositions.clear();
  std::vector<std::string> stops = StopsAfter(route, FBoarding);
  for (size_t i = 0; i < stops.size(); ++i)
    FPositions.push_back(FBoarding + 1 + static_cast<int32_t>(i));
  FList->SetStops(std::move(stops));
  FocusModal(this);
}

void TMorv_CartGoal::OkClick() {
  if (FClosed) return;
  const int32_t chosen = FList->SelectedRow;
  if (chosen < 0 || static_cast<size_t>(chosen) >= FPositions.size()) return CloseWindow();
  const Tqel_Man* own = OwnMan();
  const Tqel_Group* team = own ? own->FGroup : nullptr;
  const int32_t ownId = qel_Role1 ? qel_Role1->FRoleId : 0;
  const bool leads = team && team->FLeaderID == ownId && team->FMemberCount > 0;
  const int persons = leads ? std::min<int>(team->FMemberCount, Tqel_Group::kMaxMembers) + 1 : 1;
  const int wanted = FPositions[static_cast<size_t>(chosen)];
  const TCartTicketPick ticket = PickCartTicket(qel_Role1 ? qel_Role1->Bag(3) : nullptr, kBagSize,
                                                FRoute, FBoarding, wanted, team != nullptr, persons);
  if (!ticket.Found) {
    PostNoticeUtf8("身上无符合的票");
    return CloseWindow();
  }
  // The request carries the vehicle in 16 bits: a larger id would name
  // another vehicle, so it is not sent.
  if (FCartId < 0 || FCartId > 0xFFFF) {
    WriteErrorLogLine("boarding refused: vehicle id " + std::to_string(FCartId) +
                      " does not fit the request");
    return CloseWindow();
  }
  std::string body(1, static_cast<char>(persons == 1 ? 1 : 3));
  lebytes::PutU16(body, static_cast<uint16_t>(FCartId));
  lebytes::PutU8(body, FStation);
  lebytes::PutU16(body, ticket.Code);
  lebytes::PutU16(body, ticket.Value);
  lebytes::PutU8(body, ticket.Grade);
  if (ticket.Alight != 0) lebytes::PutU8(body, ticket.Alight);
  if (persons > 1) {
    lebytes::PutI32(body, ownId);
    for (int k = 0; k < persons - 1; ++k)
      lebytes::PutI32(body, team->FMemberIds[static_cast<size_t>(k)]);
  }
  if (qel_MsgSender) qel_MsgSender->SendCode153(body);
  if (qel_CartManager) qel_CartManager->FBoardPending = true;
  CloseWindow();
}

void TMorv_CartGoal::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  DropWindow(FList, TCloseModal::IfHeld, TUnmanaged::Free);
  if (Morv_CartGoal1 == this) Morv_CartGoal1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMorv_CartGoal::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FFramePic, Left + 45, Top + 105, plat::Rect(0, 0, 106, 32), true);
  DrawUiPicRect(FFramePic, Left + 151, Top + 105, plat::Rect(105, 0, 158, 32), true);
  LargeText(Left + 68, Top + 22, 0x001F, 144, FBoardingName);
  Text(Left + 72, Top + 50, 0x0841, 144, CartLineName(FRoute));
  Text(Left + 45, Top + 73, 0x0841, 144, TicketGbk("请选择欲到达的站名"));
  const int32_t chosen = FList ? FList->SelectedRow : -1;
  if (chosen >= 0 && static_cast<size_t>(chosen) < FList->FStops.size())
    Text(Left + 60, Top + 114, 0xFFFF, 144, FList->FStops[static_cast<size_t>(chosen)]);
}

void TMorv_CartGoal::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------ the timetable

TMorv_CartSchedulePop::TMorv_CartSchedulePop() {
  SetBounds(90, 50, 140, 200);
  Picture = UiPicIndex("quov001");
  FPageUp = new Tqel_Button(this);
  FPageUp->SetBounds(Width - 17, 0, 17, 20);
  FPageUp->Picture = UiPicIndex("scr001");
  FPageUp->SetVisible(true);
  FPageUp->OnPress = [this] {
    if (FPage > 0) --FPage;
  };
  FPageDown = new Tqel_Button(this);
  FPageDown->SetBounds(Width - 17, Height - 20, 17, 20);
  FPageDown->Picture = UiPicIndex("scr002");
  FPageDown->SetVisible(true);
  FPageDown->OnPress = [this] {
    const auto entries = static_cast<int32_t>(FEntries.size());
    if (entries > 0 && FPage < (entries - 1) / kPageRows) ++FPage;
  };
  Enabled = true;
  SetVisible(false);
}

int32_t TMorv_CartSchedulePop::RowAt(int32_t x, int32_t y) const {
  if (x < Left || x >= Left + 100) return -1;
  for (int32_t i = 0; i < kPageRows; ++i) {
    const int32_t n = FPage * kPageRows + i;
    if (n >= static_cast<int32_t>(FEntries.size())) break;
    const int32_t top = Top + 10 + 18 * i;
    if (y >= top && y < top + kRowAreaHeight) return n;
  }
  return -1;
}

void TMorv_CartSchedulePop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, Width, Height), false);
  int32_t mx = 0, my = 0;
  const int32_t hot = MouseOn(mx, my) ? RowAt(mx, my) : -1;
  for (int32_t i = 0; i < kPageRows; ++i) {
    const int32_t n = FPage * kPageRows + i;
    if (n >= static_cast<int32_t>(FEntries.size())) break;
    Row(Left + 5, Top + 10 + 18 * i, n == hot, FEntries[static_cast<size_t>(n)]);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TMorv_CartSchedulePop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t n = RowAt(x, y);
  if (n < 0) return;
  FSelected = n;
  if (OnPick) OnPick(n);
}

TMorv_CartSchedule::TMorv_CartSchedule() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("add010");
  FTrackPic = UiPicIndex("scr004");
  FFramePic = UiPicIndex("yes003");
  FCloseButton = MakeButton(this, "cls002", 223, 5, 16, 16, [this] { CloseWindow(); });
  FQueryButton = MakeButton(this, "ivt005", 200, 46, 17, 20,
                            [this] { ShowPopupAt(FRunList, Left + 94, Top + 73); });
  FUpButton = MakeButton(this, "scr007", 230, 140, 12, 12, [this] { ScrollUp(); });
  FDownButton = MakeButton(this, "scr008", 230, Height - 32, 12, 12, [this] { ScrollDown(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(231, kThumbTop, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(ThumbBottom());
  FThumb->SetVisible(true);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FRunList = new TMorv_CartSchedulePop();
  FRunList->OnPick = [this](int32_t n) { ShowRun(n); };
  AddToManager(FRunList);
  Enabled = true;
  SetVisible(true);
}

TMorv_CartSchedule::~TMorv_CartSchedule() {
  if (Morv_CartSchedule1 == this) Morv_CartSchedule1 = nullptr;
  if (!FClosed) DropPopup(FRunList);
}

void TMorv_CartSchedule::OpenForStation(uint8_t station) {
  FStation = station;
  FRunList->FEntries = TimetableRuns(station);
  FRunList->FPage = 0;
  if (IsFerryStation(station)) {
    FTable = TimetableOfRun(station, 0, qel_SceneService ? qel_SceneService->GameHour() : 0);
    FRunShown = true;
  }
  ResetScroll();
  FocusModal(this);
}

void TMorv_CartSchedule::ShowRun(int32_t entry) {
  TCartTimetable table =
      TimetableOfRun(FStation, entry, qel_SceneService ? qel_SceneService->GameHour() : 0);
  if (table.Stops.empty()) return;
  // A ferry's own stop stays the one marked at the opening.
  if (IsFerryStation(FStation)) table.Marked = FTable.Marked;
  FTable = std::move(table);
  FRunShown = true;
  ResetScroll();
}

void TMorv_CartSchedule::ResetScroll() {
  FScrollOffset = 0;
  FRows = static_cast<int32_t>(FTable.Stops.size());
  FShownRows = std::min(FRows, kVisibleRows);
  SyncThumb();
}

void TMorv_CartSchedule::SyncThumb() {
  FThumb->Top = FRows <= kVisibleRows ? kThumbTop
                                      : kThumbTop + (ThumbBottom() - kThumbTop) * FScrollOffset /
                                                        (FRows - kVisibleRows);
}

void TMorv_CartSchedule::ScrollUp() {
  if (FScrollOffset > 0) --FScrollOffset;
  SyncThumb();
}

void TMorv_CartSchedule::ScrollDown() {
  if (FScrollOffset < FRows - kVisibleRows) ++FScrollOffset;
  SyncThumb();
}

void TMorv_CartSchedule::ThumbMoved() {
  if (FRows <= kVisibleRows) return;
  FScrollOffset = (FRows - kVisibleRows) * (FThumb->Top - kThumbTop) / (ThumbBottom() - kThumbTop);
  FScrollOffset = std::clamp(FScrollOffset, 0, FRows - kVisibleRows);
}

void TMorv_CartSchedule::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  DropWindow(FRunList, TCloseModal::IfHeld, TUnmanaged::Free);
  if (Morv_CartSchedule1 == this) Morv_CartSchedule1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMorv_CartSchedule::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FTrackPic, Left + 239, Top + 165, plat::Rect(0, 0, 15, 40), true);
  DrawUiPicRect(FTrackPic, Left + 239, Top + 205, plat::Rect(0, 180, 15, 296), true);
  DrawUiPicRect(FFramePic, Left + 90, Top + 48, plat::Rect(0, 0, 106, 32), true);
  DrawUiPicRect(FFramePic, Left + 196, Top + 48, plat::Rect(124, 0, 158, 32), true);
  LargeText(Left + 64, Top + 15, 0xFFE0, 300,
            TicketGbk(IsFerryStation(FStation) ? "渡轮时刻表" : "马车时刻表"));
  Text(Left + 20, Top + 56, 0xFFE0, 300, TicketGbk("查询路线"));
  Text(Left + 101, Top + 56, 0x07FF, 240, FTable.Title);
  Text(Left + 15, Top + 85, 0xFFFF, 240, FTable.Note);
  if (FRunShown) Text(Left + 145, Top + 130, 0xFFE0, 240, TicketGbk("到站时间"));
  for (int32_t i = 0; i < FShownRows; ++i) {
    const int32_t n = FScrollOffset + i;
    if (n < 0 || n >= static_cast<int32_t>(FTable.Stops.size())) break;
    const uint16_t colour = n + 1 == FTable.Marked ? 0xF800 : 0x07FF;
    const int32_t y = Top + 160 + 25 * i;
    Text(Left + 15, y, colour, 300, FTable.Stops[static_cast<size_t>(n)]);
    if (static_cast<size_t>(n) < FTable.Times.size())
      Text(Left + 135, y, colour, 300, FTable.Times[static_cast<size_t>(n)]);
  }
}

void TMorv_CartSchedule::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------ opening

void OpenCartTicketWindow(uint8_t station) {
  if (Morv_CartTicket1) return;
  Morv_CartTicket1 = new TMorv_CartTicket();
  AddToManager(Morv_CartTicket1);
  Morv_CartTicket1->OpenForStation(station);
}

void OpenCartScheduleWindow(uint8_t station) {
  if (Morv_CartSchedule1) return;
  Morv_CartSchedule1 = new TMorv_CartSchedule();
  AddToManager(Morv_CartSchedule1);
  Morv_CartSchedule1->OpenForStation(station);
}

namespace {

void FreeWindow(Tqel_Form* window) {
  if (!window) return;
  FreeWindowNow(window);
}

// The coaches' boarding window, reachable while the game stage's world
// lives.
class TCartGoalWindows : public TCartGoalService {
 public:
  bool DestinationWindowOpen() const override { return Morv_CartGoal1 != nullptr; }
  void OpenDestinationWindow(int32_t cartId, uint8_t kind, uint8_t station) override {
    if (Morv_CartGoal1) return;
    Morv_CartGoal1 = new TMorv_CartGoal();
    AddToManager(Morv_CartGoal1);
    Morv_CartGoal1->OpenForCart(cartId, kind, station);
  }

 private:
  ServiceSlot<TCartGoalService> FSlot{qel_CartGoalService, this};
};

template <class T>
void AddClass(TClientRegistry& registry, const char* name) {
  registry.AddWindowClass(name, [] {
    auto* w = new T();
    w->SetVisible(true);
    return w;
  });
}

}  // namespace

void FreeCartTravelWindows() {
  FreeWindow(Morv_CartTicket1);
  FreeWindow(Morv_CartGoal1);
  FreeWindow(Morv_CartSchedule1);
}

void RegisterCartTravel(TClientRegistry& registry) {
  AddClass<TMorv_CartTicket>(registry, "TMorv_CartTicket");
  AddClass<TMorv_CartTicketPop1>(registry, "TMorv_CartTicketPop1");
  AddClass<TMorv_CartTicketPop2>(registry, "TMorv_CartTicketPop2");
  AddClass<TMorv_CartTicketPop3>(registry, "TMorv_CartTicketPop3");
  AddClass<TMorv_CartGoal>(registry, "TMorv_CartGoal");
  AddClass<TMorv_CartGoalPop>(registry, "TMorv_CartGoalPop");
  AddClass<TMorv_CartSchedule>(registry, "TMorv_CartSchedule");
  AddClass<TMorv_CartSchedulePop>(registry, "TMorv_CartSchedulePop");
  SetSceneObjectMaker("TCartGoalWindows", [] { return std::make_shared<TCartGoalWindows>(); });
  registry.AddGameStageEnd(FreeCartTravelWindows);
}
