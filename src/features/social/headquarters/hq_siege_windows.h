#pragma once
// The headquarters' siege windows: the siege-time list (each headquarters
// with an owner and its next siege time), the headquarters ranking
// ("总坛巅峰榜", organisations by their headquarters points), and the
// leader's booking window with its drop-down of five time slots. Each is
// filled from one server message, modal, and exists at most once; a new
// message refills the open list windows rather than opening a second one.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// A day-count date (days since 30 December 1899, the fraction the time of
// day) as "yyyy/mm/dd , hh:mm:ss"; 0 gives the empty text.
std::string SiegeTimeText(double days);
// A whole day count as the short date "yyyy/mm/dd".
std::string SiegeDateText(int32_t days);
// The slot labels 1..5; other codes give the empty text.
std::string SiegeSlotLabel(int32_t slot);

class TMorv_ViewOrgFightDay : public Tqel_Form {
 public:
  static constexpr size_t kRecordBytes = 9;
  TMorv_ViewOrgFightDay();
  ~TMorv_ViewOrgFightDay() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Eight records (a skipped byte, the time as a double), headquarters 1..8;
  // records the body lacks show no time. Focus and modal.
  void ShowDays(const std::string& body);
  void CloseClick();

  std::array<std::string, 8> FTimes;
  Tqel_Button* FCloseButton = nullptr;
};

class TMorv_IntegrationRankOrg : public Tqel_Form {
 public:
  static constexpr int kRanks = 700;
  static constexpr int32_t kFirstRowY = 132, kRowPitch = 30;
  TMorv_IntegrationRankOrg();
  ~TMorv_IntegrationRankOrg() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Records of (organisation id, points) into ranks 1, 2, ... while whole
  // records last, at most 700. Focus and modal.
  void ShowRanking(const std::string& body);
  void CloseClick();

  std::array<std::pair<int32_t, int32_t>, kRanks> FRanks{};
  Tqel_Button* FCloseButton = nullptr;
};

class TMorv_SetOrgFightDay;

class TMorv_OrgFightTimePop : public Tqel_PopForm {
 public:
  // The booking window whose slots it offers; without one every slot is
  // free.
  explicit TMorv_OrgFightTimePop(TMorv_SetOrgFightDay* owner = nullptr);
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The row 0..4 under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::array<std::string, 5> FLabels;
  int32_t FSelected = -1;  // 1..5
  int FDate = 1;           // the date row it was opened for

 private:
  bool Booked(int32_t row) const;
  TMorv_SetOrgFightDay* FOwner;
};

class TMorv_SetOrgFightDay : public Tqel_Form {
 public:
  TMorv_SetOrgFightDay();
  ~TMorv_SetOrgFightDay() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The day number, then up to eight (slot code, headquarters) pairs;
  // pairs the body lacks are empty. Focus and modal.
  void ShowBookings(const std::string& body);
  std::string BookingText(int32_t code) const;
  bool IsSlotBooked(int32_t row) const;
  std::string BookedByText(int32_t row) const;
  void OpenSlotList(int date);
  void OkClick();
  void CloseWindow();

  std::string FDate1, FDate2;
  std::string FBookedText;
  std::string FChoice1, FChoice2;
  std::array<std::pair<uint8_t, uint8_t>, 8> FPairs{};  // slot code, headquarters
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  std::array<Tqel_Button*, 2> FDropButtons{};
  TMorv_OrgFightTimePop* FPop = nullptr;
  int32_t FComboPic = -1;

 private:
  void TakePopChoice();
};

extern TMorv_ViewOrgFightDay* Morv_ViewOrgFightDay1;
extern TMorv_IntegrationRankOrg* Morv_IntegrationRankOrg1;
extern TMorv_SetOrgFightDay* Morv_SetOrgFightDay1;

// The openers: the list windows are refilled when open.
void OpenSiegeTimes(const std::string& body);
void OpenHqRanking(const std::string& body);
// The booking window, when none is open.
void OpenSiegeBooking(const std::string& body);

// Message 181, sub-codes 9..12 and 34.
void HandleHQSiegeMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Message 188 sub-code 61 (a roadside encounter) and 169 sub-code 46 (an
// event chapter).
void HandleEncounterMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleChapterMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterHqSiegeWindows(TClientRegistry& registry);
void FreeHqSiegeWindows();
