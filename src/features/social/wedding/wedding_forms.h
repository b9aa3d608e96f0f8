#pragma once
// The wedding windows a couple and their guests see: the booking calendar
// of the next eight game days (four periods a day, each three double
// hours), the proposal question with its five-minute limit, and the
// invitation card a guest reads.
//
// Game time counts ticks: 8 a double hour, 96 a day, 2880 a month of 30
// days, 34560 a year of 12 months.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

constexpr int32_t kWedTicksPerDay = 96;
constexpr int32_t kWedTicksPerRow = 24;
constexpr int32_t kWedTicksPerMonth = 2880;
constexpr int32_t kWedTicksPerYear = 34560;
// The deposit a booking costs; the server takes it when it confirms.
constexpr uint32_t kWeddingDeposit = 2000;
// The invitation cards a booking brings.
constexpr int32_t kWeddingInvitationCards = 50;
constexpr uint16_t kWeddingInvitationItem = 40386;

struct TWedDayHeader {
  int32_t Month = 0;  // 1..12
  int32_t Day = 0;    // 1..30
};

// The name of an item for the lucky-draw texts; `none` when the number has
// no item record.
std::string WeddingItemName(uint16_t item, const std::string& none);

class TMorv_BookWedding : public Tqel_Form {
 public:
  static constexpr int32_t kSlots = 32;
  static constexpr size_t kRecordBytes = 37;
  static constexpr uint8_t kBookMode = 1, kViewMode = 2;

  struct TSlot {
    std::string Name;
    std::string Line1, Line2;
    std::string Gifts;  // the three gift names joined by "_"
  };

  TMorv_BookWedding();
  ~TMorv_BookWedding() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Fill(uint8_t mode, const std::string& body);
  void Confirm();
  void CloseWindow();
  void OnBookAnswer(bool yes);
  void OnCancelAnswer(bool yes);
  bool HasOwnBooking() const;
  // The eight day headers from the base tick; days past the 30th go on
  // into the next month (after 12 comes 1).
  void SetDays(int32_t tick);
  // The two display lines of a host name in a 64-pixel cell: at most 8
  // bytes a line, cut on whole characters.
  static void SplitNameLines(const std::string& name, std::string& line1, std::string& line2);
  // The slot whose cell holds the screen point, -1 for none.
  int32_t SlotAt(int32_t x, int32_t y) const;

  int32_t FBaseTick = 0;
  std::array<TWedDayHeader, 8> FDays{};
  std::array<TSlot, kSlots> FSlot{};  // index d * 4 + r
  uint8_t FMode = 0;
  bool FHeldBooking = false;
  int32_t FBookedSlot = -1;
  int32_t FChosenSlot = -1;
  int32_t FClickedSlot = -1;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  void Remodal();
};

class TMorv_AskMarry : public Tqel_Form {
 public:
  // The proposal is refused by itself after five minutes.
  static constexpr uint32_t kAnswerMs = 300000;

  TMorv_AskMarry();
  ~TMorv_AskMarry() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Ask(const std::string& text);
  void Accept();
  void Refuse();
  void OnSectAnswer(bool yes);
  void CloseWindow();

  int32_t FProposerId = 0;
  std::string FQuestion;
  uint32_t FAskTime = 0;
  Tqel_Button* FYesButton = nullptr;
  Tqel_Button* FNoButton = nullptr;

 private:
  void SendAnswer(uint8_t answer);
};

class TMorv_ReadInvit : public Tqel_Form {
 public:
  TMorv_ReadInvit();
  ~TMorv_ReadInvit() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowCard(const std::string& body);
  void SetWeddingTime(int32_t tick);
  void CloseWindow();

  std::string FHost;
  std::array<std::string, 3> FGifts{};
  std::string FMonth, FDay;
  std::string FFirstHour, FLastHour;
  int32_t FHostOffset = 0;
};

extern TMorv_BookWedding* Morv_BookWedding1;
extern TMorv_AskMarry* Morv_AskMarry1;
extern TMorv_ReadInvit* Morv_ReadInvit1;

void FreeWeddingForms();
