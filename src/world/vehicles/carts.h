#pragma once
// The scheduled coaches and ferries on the map the player is on. The server
// says where each vehicle is (message 185); between its messages the client
// drives a vehicle along the point paths of its legs, stops it at the end of
// each leg, counts down the seconds to its departure and shows its timetable
// under the mouse. Boarding, seats, the inside view and alighting are in
// cart_boarding.cpp, the message in cart_messages.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/cursor/map_object.h"
#include "world/vehicles/cart_routes.h"

class TNetMsgReader;

constexpr int kMaxCarts = 100;
constexpr int kCartSeats = 20;
// The seat an alight request names for a player who holds none.
constexpr uint8_t kNoSeat = 21;
// The ticket items: any line's tickets, and 38000 + route kind.
constexpr uint16_t kAnyLineTickets[4] = {38101, 38102, 38103, 38104};
constexpr uint16_t kLineTicketBase = 38000;

// What the coaches ask of the game stage around the map. The stage installs
// its answers; with none, no window opens and nothing is asked.
class TCartStageService {
 public:
  virtual ~TCartStageService() = default;
  virtual bool CasinoOpen() const { return false; }
  // The shared yes/no question.
  virtual void Ask(const std::string& /*question*/, std::function<void(bool)> /*answer*/) {}
  // The stage's two coach buttons (back to the map, alight), queued to be
  // shown with the alight button's caption, or hidden.
  virtual void ShowCartButtons(const std::string& /*alightCaption*/) {}
  virtual void HideCartButtons() {}
  // The view button alone, queued to be shown: on the deck of the own ship
  // it is the way back to the sea.
  virtual void QueueShowLeaveButton() {}
  // The view button's action: the inside of the ridden coach or ferry, or
  // the deck of the own ship, is left for the map.
  virtual void ToggleInsideView() {}
  // The weather of a map started again (or stopped when it has none).
  virtual void RestartWeather(uint16_t /*map*/) {}
  // The element scene that shows the inside of a vehicle.
  virtual void LoadInsideScene(const std::string& /*name*/) {}
  // A ridden vehicle reached a map border: the waiting cursor and the
  // scene's action start.
  virtual void ArmBorderWait() {}
  // The reduced sailing panel of a ferry passenger, in place of the
  // control bar.
  virtual bool SailingPanelExists() const { return false; }
  virtual void OpenSailingPanel() {}
  virtual void CloseSailingPanel() {}
};
extern TCartStageService* qel_CartStageService;
// The installed service, or a neutral one.
TCartStageService& CartStage();

// The boarding window of a ticket holder (the stop to ride to, the ticket
// that pays), installed by the area that owns the ticket windows; with
// none, a ticket holder's click opens nothing.
class TCartGoalService {
 public:
  virtual ~TCartGoalService() = default;
  virtual bool DestinationWindowOpen() const { return false; }
  // For (cart id, route kind, station the cart stands at).
  virtual void OpenDestinationWindow(int32_t /*cartId*/, uint8_t /*kind*/, uint8_t /*station*/) {}
};
extern TCartGoalService* qel_CartGoalService;
TCartGoalService& CartGoal();
// The own role's id and the id of the vehicle it rides (0 for none).
int32_t CartOwnRoleId();
int32_t CartOwnRiddenId();
// The own role looks at the inside of the vehicle it rides: the passengers
// are drawn there, in the inside's own coordinates.
bool CartRideViewOn();

class TMorv_CartManager;

class TMorv_Cart : public Tqel_MapObject {
 public:
  TMorv_Cart();
  // Picture, speed and frame delay of the route kind.
  void SetKindLook();
  // The per-frame step along the leg and the animation.
  void Move();
  void Draw(int32_t viewX, int32_t viewY) override;
  // The hover label: line and run, next stop, passengers, countdown.
  void DrawTimetable(int32_t viewX, int32_t viewY);
  void Click() override;
  bool HasSeatsForTeam() const;
  int32_t OccupiedSeats() const;

  uint32_t FCountTime = 0;
  int32_t FCountdown = 0;
  int32_t FCartID = 0;
  uint8_t FRunNo = 0;
  uint8_t FKind = 0;
  int32_t FPicture = 0;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FSpeed = 0;
  uint32_t FMoveClock = 0;
  uint32_t FFrameTime = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint8_t FMoving = 0;
  uint8_t FDir = 3;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  int16_t FFrameDelay = 30;
  uint8_t FFromNode = 0, FToNode = 0;
  int8_t FPointNo = 0;
  uint8_t FStation = 0;
  uint8_t FSegmentNo = 0;
  uint8_t FBoarding = 1;
  uint8_t FInService = 1;
  std::array<int32_t, kCartSeats> FSeats{};  // seat s at [s - 1]

  // The manager that holds the vehicle (its route data and flags).
  TMorv_CartManager* FManager = nullptr;

  // Starts the step to the next point of the leg; false at its end.
  bool NextPoint();

 private:
  bool StepAlongPath(const std::vector<TCartPoint>& path);
  void StartStep(const TCartPoint& point);
  void ArriveAtNode(uint8_t node);
};

// A passenger entry of message 185 and of the alight request.
struct TCartPassenger {
  int32_t RoleId = 0;
  uint8_t Seat = 0;
};

class TMorv_CartManager : public TCartRouteData {
 public:
  // Loads the route data from the data folder.
  TMorv_CartManager();
  ~TMorv_CartManager();
  TMorv_CartManager(const TMorv_CartManager&) = delete;
  TMorv_CartManager& operator=(const TMorv_CartManager&) = delete;

  TMorv_Cart* GetCart(int index) const;
  int IndexOfCart(int32_t cartId) const;
  // The slot of the vehicle, made when new, then reset to the id's kind;
  // -1 when all 100 slots are taken.
  int ObtainCart(int32_t cartId);
  int FreeSlot() const;
  void RemoveCart(int32_t cartId);
  void Clear();
  void Tick();
  void AddCartsToDrawList(int32_t viewX, int32_t viewY);

  void PlaceAtStop(int slot, int32_t stationRecord, int stopNo);
  void PlaceAtPosition(int slot, uint8_t position);
  void EnterMapSegment(int slot);
  void CenterOnRiddenCart();
  // A vehicle first seen between two stops is put on the leg of the
  // current map, as far before its end as the timetable says.
  void PlaceInTransit(int slot, uint8_t position);
  // Places the vehicle on the leg of the current map by the minutes left
  // until the leg's reference minute.
  void PlaceOnLegOfMap(int slot, const TCartLegStart& leg, int32_t reference);
  // The point b of the path from whose end the distance summed backwards
  // first reaches x; h div 2 when none does.
  int PointAtDistanceFromEnd(const std::vector<TCartPoint>& path, double x);
  void PlaceAtLegPoint(int slot, const TCartLegStart& leg, int i);

  // --- message 185 and boarding (cart_messages.cpp, cart_boarding.cpp)
  void HandleMessage(TNetMsgReader& body);
  void AddStandingCart(int32_t cartId, uint8_t position, const std::vector<TCartPassenger>& p);
  void AddMovingCart(int32_t cartId, uint8_t position, const std::vector<TCartPassenger>& p);
  void AddArrivingCart(int32_t cartId, uint8_t stationId, const std::vector<TCartPassenger>& p);
  void ArriveAtStop(int slot, uint8_t stationId);
  void AlightPassengers(int slot, const std::vector<TCartPassenger>& p);
  void BoardPassengers(int slot, const std::vector<TCartPassenger>& p);
  void AskAlight();
  void ConfirmAlight(bool ok);
  void SendAlight(int slot);
  void SeatPassengers();
  int32_t SeatPassenger(int slot, int seat) const;
  std::string GetPassengerList() const;
  void SetFerryView(int mode);
  bool TeamHasEscort() const;
  // The stage's two buttons: back to the map, and alight.
  void ViewButtonClicked();
  void AlightButtonClicked();
  // The slot of the vehicle the own role rides, -1 when none is known.
  int RiddenSlot() const;
  TMorv_Cart* RiddenCart() const;

  int32_t FCount = 0;
  float FDistance = 0;
  std::array<std::unique_ptr<TMorv_Cart>, kMaxCarts> FCarts;
  int32_t FSavedMapWidth = 0, FSavedMapHeight = 0, FSavedMaxViewX = 0, FSavedMaxViewY = 0;
  int32_t FHighCount = 0;
  bool FInsideView = false;
  bool FTravelScenery = false;
  int32_t FRiddenX = 0, FRiddenY = 0;
  bool FBoardPending = false;

 private:
  void ArrivalNotice(const TMorv_Cart& cart);
  void PutOnExit(Tqel_MapObject* man, const TMorv_Cart& cart);
  void SeatPassengerInView(const TCartPassenger& passenger, const TMorv_Cart& cart,
                           int32_t childCartId);
  void LeaveRide();
};

extern TMorv_CartManager* qel_CartManager;

// The vehicle's run start minute: the minute of the game clock its run
// left its home station.
int32_t CartRunStartMinute(uint8_t kind, uint8_t runNo);
// The passenger entries of a body from its reader's position: an entry with
// a negative role id, a seat outside 1..20 or fewer than 5 bytes left ends
// the list; with limit >= 0 at most that many are read.
std::vector<TCartPassenger> ReadCartPassengers(TNetMsgReader& body, int limit = -1);
