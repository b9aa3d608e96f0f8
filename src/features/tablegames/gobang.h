#pragma once
// Gobang (table game 39): five in a row on the Go board, each move within
// the table's seconds. The client finds a line of five after its own move
// and reports it, lets the five stones blink, and the server names the
// winner. Its messages are table-game sub-codes 110 to 114 and the common
// end with game byte 4.
#include <array>
#include <cstdint>
#include <vector>

#include "features/tablegames/board_game.h"

// The line check: the first window of five points of colour c through
// (x, y), tried in the directions 0 vertical, 1 rising, 2 horizontal, 3
// falling; direction -1 when none. points gets the five points.
struct TGobangLine {
  int Direction = -1;
  std::array<std::array<int, 2>, 5> Points{};
};
TGobangLine FindFive(const std::array<std::array<uint8_t, 19>, 19>& stones, uint8_t c, int x,
                     int y);

class TB_GoBang : public TBoardGame {
 public:
  TB_GoBang();

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  // --- the server's messages (bodies after the sub-code)
  void NewGame(TNetMsgReader& body);
  void ApplyMove(TNetMsgReader& body);
  void DeclareWinner(TNetMsgReader& body);
  void ApplyState(TNetMsgReader& body);
  void ShowResult();

  std::array<int32_t, 2> FMoves{};
  std::array<TB_Timer, 2> FTimer;
  std::array<uint8_t, 2> FState{};
  uint8_t FDraws = 0;
  struct TBlink {
    TB_Timer Timer;
    int X = 0, Y = 0;
  };
  std::vector<std::unique_ptr<TBlink>> FBlinks;
  bool FResultDue = false;
  uint32_t FResultStart = 0;
  int FWinner = 0;  // seat index 0 or 1
  TB_SGameBtn* FResign = nullptr;
  TB_SGameBtn* FDraw = nullptr;

 private:
  void GiveTurn(int seat);
  void Stop();
  void StartBlink(const TGobangLine& line);
  void AdvanceBlinks();
  void OwnTimeUp();
  void Answered(uint8_t ok, int32_t tag) override;
  uint32_t FullCentis() const;
};
