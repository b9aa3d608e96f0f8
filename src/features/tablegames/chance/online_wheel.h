#pragma once
// The online prize wheel: 22 item icons on a small ring, laid in a random
// order from the server's prizes (50/112). The start button asks for a
// spin (and once more after the first), the server answers with the won
// prize (50/113) and the light runs to it. Collecting, like closing,
// leaves the wheel. One at a time (qel_OnlineLaba).
#include <cstdint>
#include <functional>

#include "features/tablegames/chance/ring_spin.h"
#include "gui/widgets/qel_form.h"
#include "world/role/role.h"

class Tqel_Button;
class Tqel_CloseButton;
class TNetMsgReader;

class TQuarv_Online_Laba : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 310, kTop = 150, kWidth = 313, kHeight = 264;
  static constexpr uint8_t kCells = 22;
  static constexpr int32_t kCellSize = 36;
  enum : uint8_t { kIdle = 0, kSpinning = 1, kStopped = 2 };

  TQuarv_Online_Laba();
  ~TQuarv_Online_Laba() override;

  void Show();
  void Close();
  void StartPressed();
  void ShowCellInfo(int32_t cell);
  // The server's result (50/113).
  void PrizeWon(const WheelPrize& prize);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  static void CellCorner(uint8_t cell, int32_t& x, int32_t& y);
  const WheelPrize& Cell(uint8_t cell) const;

  uint8_t FState = kIdle;
  TRingSpin FSpin;
  uint8_t FSpins = 0;
  bool FActive = true;
  int32_t FHoverCell = -1;
  std::function<void(int32_t)> FOnCellHover;
  int32_t FPicBack = -1, FPicLit = -1, FPicIdle = -1, FPicCollect = -1;
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FStartButton = nullptr;
};

extern TQuarv_Online_Laba* qel_OnlineLaba;

// Message 50/112: lays the prizes and opens (or refreshes) the wheel.
void OnlineWheelPrizes(TNetMsgReader& body);
