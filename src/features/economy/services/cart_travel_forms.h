#pragma once
// The coach and ferry windows: the ticket office (a line, a stop to ride
// to and a ticket kind, bought for the fare), the boarding window of a
// ticket holder (the stop to ride to; the best ticket in the bag pays) and
// the timetable (a run of a line with the arrival at each stop). Each is
// modal and exists once, in its global, from its opening to its closing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/economy/services/cart_travel.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_ScrollButton;
class TClientRegistry;

// A plain drop-down of a few text rows; a press on a row picks it.
class TCartRowsPop : public Tqel_PopForm {
 public:
  TCartRowsPop(int32_t left, int32_t top);
  // Where the rows' texts begin, from the pop-up's left.
  virtual int32_t RowLeft() const = 0;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The row under a screen point, -1 when it holds no entry.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::vector<std::string> FRows;
  int32_t FSelected = -1;
  std::function<void(int32_t)> OnPick;
};
class TMorv_CartTicketPop1 : public TCartRowsPop {
 public:
  TMorv_CartTicketPop1();
  int32_t RowLeft() const override { return 8; }
};
class TMorv_CartTicketPop3 : public TCartRowsPop {
 public:
  TMorv_CartTicketPop3();
  int32_t RowLeft() const override { return 15; }
};

// The scrolling drop-down of the stops to ride to, six rows at a time.
class TCartStopsPop : public TMorv_PopForm {
 public:
  TCartStopsPop(int32_t left, int32_t top);
  // Where the rows' texts begin, from the pop-up's left.
  virtual int32_t RowLeft() const = 0;
  void BuildScrollControls() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  int32_t RowAt(int32_t x, int32_t y) const;
  void SetStops(std::vector<std::string> stops);

  std::vector<std::string> FStops;
  std::function<void(int32_t)> OnPick;
};
class TMorv_CartTicketPop2 : public TCartStopsPop {
 public:
  TMorv_CartTicketPop2();
  int32_t RowLeft() const override { return 15; }
};
class TMorv_CartGoalPop : public TCartStopsPop {
 public:
  TMorv_CartGoalPop();
  int32_t RowLeft() const override { return 15; }
};

class TMorv_CartTicket : public Tqel_Form {
 public:
  TMorv_CartTicket();
  ~TMorv_CartTicket() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenForStation(uint8_t station);
  void ChooseRoute(int32_t row);
  void ChooseDestination(int32_t row);
  void ChoosePassengers(int32_t row);
  void Buy();
  void CloseWindow();

  std::string FStationName;
  int32_t FNameOffset = 0;
  Tqel_Button* FBuyButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FRouteButton = nullptr;
  Tqel_Button* FDestinationButton = nullptr;
  Tqel_Button* FPassengerButton = nullptr;
  uint8_t FStation = 0;
  int32_t FRoute = 0;  // the chosen line, 0 for none
  int64_t FPrice = 0;
  TMorv_CartTicketPop1* FRouteList = nullptr;
  TMorv_CartTicketPop2* FDestinationList = nullptr;
  TMorv_CartTicketPop3* FPassengerList = nullptr;

 private:
  void UpdatePrice();
  bool FClosed = false;
};

class TMorv_CartGoal : public Tqel_Form {
 public:
  TMorv_CartGoal();
  ~TMorv_CartGoal() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenForCart(int32_t cartId, uint8_t route, uint8_t station);
  void OkClick();
  void CloseWindow();

  int32_t FFramePic = -1;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FDropButton = nullptr;
  std::string FBoardingName;
  std::vector<int32_t> FPositions;  // of the stops in the list
  uint8_t FRoute = 0, FBoarding = 0, FStation = 0;
  int32_t FCartId = 0;
  TMorv_CartGoalPop* FList = nullptr;

 private:
  bool FClosed = false;
};

class TMorv_CartSchedulePop : public Tqel_PopForm {
 public:
  static constexpr int32_t kPageRows = 10;
  TMorv_CartSchedulePop();
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  int32_t RowAt(int32_t x, int32_t y) const;

  Tqel_Button* FPageUp = nullptr;
  Tqel_Button* FPageDown = nullptr;
  uint8_t FPage = 0;
  std::vector<std::string> FEntries;
  int32_t FSelected = -1;
  std::function<void(int32_t)> OnPick;
};

class TMorv_CartSchedule : public Tqel_Form {
 public:
  static constexpr int32_t kVisibleRows = 7;
  static constexpr int32_t kThumbTop = 158;
  TMorv_CartSchedule();
  ~TMorv_CartSchedule() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenForStation(uint8_t station);
  void ShowRun(int32_t entry);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void CloseWindow();

  int32_t FTrackPic = -1, FFramePic = -1;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_Button* FQueryButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  int32_t FRows = 0, FShownRows = 0, FScrollOffset = 0;
  uint8_t FStation = 0;
  TCartTimetable FTable;
  bool FRunShown = false;
  TMorv_CartSchedulePop* FRunList = nullptr;

 private:
  void ResetScroll();
  void SyncThumb();
  int32_t ThumbBottom() const { return Height - 50; }
  bool FClosed = false;
};

extern TMorv_CartTicket* Morv_CartTicket1;
extern TMorv_CartGoal* Morv_CartGoal1;
extern TMorv_CartSchedule* Morv_CartSchedule1;

// The station NPCs' effects: the ticket office and the timetable, each
// opened only when it is not open already.
void OpenCartTicketWindow(uint8_t station);
void OpenCartScheduleWindow(uint8_t station);
void FreeCartTravelWindows();
// The windows, the boarding window's service of the coaches, and the
// freeing at the end of the game stage.
void RegisterCartTravel(TClientRegistry& registry);
