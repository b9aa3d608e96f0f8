#pragma once
// The ring slot machine: 22 prize cells around a board; the start button
// asks the server for a prize and the light runs to the first cell that
// holds it; then the player collects it, or bets big or small on a double
// or nothing whose outcome the server sends. The cells' prizes are the
// ones the prize-group choice laid on the role before the server opened
// the machine. One at a time (qel_DoskLaba).
#include <array>
#include <cstdint>
#include <string>

#include "features/tablegames/chance/ring_spin.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;

class TDosk_Laba : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 230, kTop = 14, kWidth = 522, kHeight = 480;
  static constexpr uint8_t kCells = 22;
  enum : uint8_t { kIdle = 0, kSpinning = 1, kStopped = 2, kDoubleBet = 3 };
  // The highest multiplier a bet may start from: a won bet doubles it,
  // and 256 would not fit the byte.
  static constexpr uint8_t kTopMultiplier = 128;

  TDosk_Laba();
  ~TDosk_Laba() override;

  void Show();
  void Close();
  void StartPressed();
  // The server's prize (message 50/97) and double-bet outcome (50/98).
  void PrizeChosen(uint16_t code);
  void DoubleBetAnswered(uint8_t outcome);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The top-left corner of cell 1..22 (screen).
  static void CellCorner(uint8_t cell, int32_t& x, int32_t& y);
  // The hint text of a cell's code.
  static std::string CellHint(uint16_t code);
  // The prize line under the board.
  std::string PrizeLine() const;

  uint8_t FState = kIdle;
  TRingSpin FSpin;
  uint8_t FChoice = 0;
  uint8_t FFlick = 1;
  uint8_t FDoubleWon = 0;
  uint8_t FMultiplier = 1;
  // While false (a confirmation of the bet is open) the machine neither
  // draws nor takes the mouse.
  bool FActive = true;
  std::array<uint16_t, kCells> FCodes{};
  std::array<int32_t, kCells> FCellPictures{};
  int32_t FPicBack = -1, FPicLit = -1, FPicFlick = -1, FPicBoard = -1;
  std::array<int32_t, 3> FPicStrips{};  // collect, right bet, left bet
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FStartButton = nullptr;

 private:
  void RunDoubleBet();
  void DrawStrip(int which, int frame, int32_t x, int32_t y);
};

extern TDosk_Laba* qel_DoskLaba;

// Message 50/96: result 1 opens the machine (or shows the open one); 2..4
// are notices.
void RingMachineOpened(uint8_t result);
// Message 50/99: the purchase result notice.
void RingMachinePurchase(uint8_t result);
