#pragma once
// The poke-a-prize board: 10 by 10 covered cells; the player pays game
// points to poke one open, after a question, and the server says what lay
// under it. Other players' pokes open cells while the board is shown. The
// server sends the board (50/101), its changes (50/102), each poke's
// answer (50/103) and its end (50/104). One at a time (qel_HappyPoke).
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"

class TNetMsgReader;
class Tqel_CloseButton;

class TDosk_HappyPoke : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 120, kTop = 10, kWidth = 680, kHeight = 520;
  static constexpr int kSide = 10;

  TDosk_HappyPoke();
  ~TDosk_HappyPoke() override;

  void Show();
  // Tells the server the board is left and frees it.
  void CloseWindow();
  void PokeConfirmed(bool ok);

  // The server's messages (bodies after the sub-code).
  void SetBoard(TNetMsgReader& body);
  void BoardChanged(TNetMsgReader& body);
  void PokeAnswered(TNetMsgReader& body);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool Opened(int col, int row) const { return FCells[col - 1][row - 1] == 1; }

  uint16_t FBoardKind = 0;
  uint32_t FBoardId = 0;
  std::array<std::array<uint8_t, kSide>, kSide> FCells{};  // [column - 1][row - 1]
  std::array<uint8_t, 2> FShownCounts{55, 5};
  uint8_t FPokeCol = 0, FPokeRow = 0;
  bool FCanPoke = true;
  int32_t FPicBack = -1, FPicStrip = -1, FPicMark = -1;
  Tqel_CloseButton* FCloseButton = nullptr;

 private:
  void MarkOpened(uint8_t col, uint8_t row);
};

// The open board, nil while none is open.
extern TDosk_HappyPoke* qel_HappyPoke;

// Message 50/101: makes the board when none is open and fills it.
void HappyPokeBoard(TNetMsgReader& body);
