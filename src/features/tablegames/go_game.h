#pragma once
// Go (table game 36) on a 19 x 19 board between the two players of a
// table. The server referees: it echoes the moves, names the captures and
// the ko point, and decides the end; the client keeps both clocks (the
// table's minutes for every 25 moves), places the stones, and asks the
// questions of the four buttons and of the result. Its messages are
// table-game sub-codes 100 to 106 and the common end with game byte 1.
#include <array>
#include <cstdint>

#include "features/tablegames/board_game.h"

class TB_GoGame : public TBoardGame {
 public:
  TB_GoGame();

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  void NewGame(TNetMsgReader& body);
  void ApplyMove(TNetMsgReader& body);
  void RemoveStones(TNetMsgReader& body);
  void ApplyPass(TNetMsgReader& body);
  void ApplyState(TNetMsgReader& body);
  void ShowResult();
  void SetKoPoint(TNetMsgReader& body);
  // The clocks of both seats, run first in every draw.
  void RunClocks();

  struct TSeat {
    int32_t MovesLeft = 25;
    uint32_t Remaining = 0;  // ms
    bool ClockRuns = false;
    uint32_t Reference = 0;
    int32_t Captures = 0;
    uint8_t State = 0;
  };
  std::array<TSeat, 2> FSeat{};
  uint8_t FDraws = 0, FInterrupts = 0;
  bool FKo = false;
  int FKoX = 0, FKoY = 0;

 private:
  void GiveTurn(int seat);
  void Answered(uint8_t ok, int32_t tag) override;
  std::string ClockText(uint32_t ms) const;
};
