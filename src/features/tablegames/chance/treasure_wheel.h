#pragma once
// The treasure-box wheel and the box ranking. A key opened on the ultimate
// box brings the box's 18 prizes (50/115), laid in a random order on a
// full-screen ring of large pictures; six buttons send the player's
// decisions (spin again, raise with a key, take the prize, open boxes
// automatically), and the server's result (50/116) runs the light to the
// won prize. The mode follows the key in use: golden key, lucky box or
// normal. The ranking (50/120) lists the 20 players who opened the most
// boxes. One of each at a time (qel_MIPTLaba, qel_KeyKing).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "features/tablegames/chance/ring_spin.h"
#include "gui/widgets/qel_form.h"
#include "world/role/role.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollButton;
class TNetMsgReader;

// One place of the box ranking; an empty player name is an empty place.
struct BoxRankEntry {
  uint32_t Value1 = 0, Value2 = 0;  // not shown
  uint32_t Opened = 0;
  std::string Player;  // at most 16 bytes
  std::string Server;  // at most 12 bytes
};
extern std::array<BoxRankEntry, 20> qel_BoxRanking;

class TMIPT_Laba : public Tqel_Form {
 public:
  static constexpr uint8_t kCells = 18;
  static constexpr int32_t kCellSize = 120;
  static constexpr uint16_t kBox = 37197, kGoldKey = 37198, kSilverKey = 37199, kGoldenKey = 37333,
                            kLuckyBox = 37509;
  enum : uint8_t { kIdle = 0, kSpinning = 1, kStopped = 2 };
  enum class TMode : uint8_t { Normal, GoldenKey, LuckyBox };

  TMIPT_Laba();
  ~TMIPT_Laba() override;

  static TMode CurrentMode();
  void SetButtonsLit(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6);
  void Show();
  void Close();
  void CountKeys();
  void ShowCellInfo(int32_t cell);
  // The server's result (50/116).
  void PrizeWon(const WheelPrize& prize);
  // The button 1..6 pressed.
  void ButtonPressed(int button);
  // The top-left corner of button 1..6 in the mode; false when the mode
  // has no such button.
  static bool ButtonPlace(TMode mode, int button, int32_t& x, int32_t& y);
  static void CellCorner(uint8_t cell, int32_t& x, int32_t& y);
  const WheelPrize& Cell(uint8_t cell) const;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TMode FMode = TMode::Normal;
  uint8_t FState = kIdle;
  TRingSpin FSpin;
  uint8_t FSpins = 0;
  bool FActive = true;
  std::array<bool, 6> FButtonLit{};
  int32_t FSilverKeys = 0, FGoldKeys = 0, FGoldenKeys = 0;
  int32_t FHoverCell = -1;
  std::function<void(int32_t)> FOnCellHover;
  int32_t FLuckySlot = -1;
  std::string FResultText;
  int32_t FPicBack = -1, FPicOverlay = -1, FPicLit = -1;
  std::array<int32_t, 6> FPicButtons{};
  Tqel_CloseButton* FCloseButton = nullptr;
};

class TMIPT_KeyKing : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 40, kWidth = 500, kHeight = 450;
  static constexpr int32_t kRows = 14, kThumbTop = 42, kThumbBottom = 345;

  TMIPT_KeyKing();
  ~TMIPT_KeyKing() override;
  void Show();
  void Close();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  int32_t FScrollTop = 0;
  int32_t FEntryCount = 20;
  int32_t FRowsShown = kRows;
  int32_t FOwnCount = 0;
  int32_t FPicBack = -1, FPicInset = -1;
  Tqel_ScrollButton* FThumb = nullptr;
};

extern TMIPT_Laba* qel_MIPTLaba;
extern TMIPT_KeyKing* qel_KeyKing;

// The server's messages (bodies after the sub-code).
void TreasureWheelPrizes(TNetMsgReader& body);  // 50/115
void TreasureWheelResult(TNetMsgReader& body);  // 50/116
void TreasureKeysRaised();                      // 50/119
void BoxRankingArrived(TNetMsgReader& body);    // 50/120
