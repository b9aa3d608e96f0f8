#pragma once
// Chinese chess at a table (table game 37): the local player drags his
// pieces (the client checks the rules before the move goes out), offers a
// draw or resigns, and sees both clocks; the server relays the opponent's
// moves, keeps the real clocks, announces check and judges every result.
// Its messages are table-game sub-codes 70 to 78 and the common end with
// game byte 2.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/tablegames/board_game.h"
#include "features/tablegames/boardgames/chess_board.h"

// Where the blinking check warning "将军" stands: under the own portrait,
// beside the turn label's column. The game draws under every window, so
// the control bar's clock plate covers it while the second message box is
// shown.
inline constexpr int32_t kChessCheckX = 729, kChessCheckY = 448;

class Tquov_ChessMan : public TSceneGame, public TChessBoard {
 public:
  Tquov_ChessMan();
  ~Tquov_ChessMan() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint16_t shift, int32_t x, int32_t y) override;
  void MouseUp(int button, uint16_t shift, int32_t x, int32_t y) override;

  // --- the server's messages
  void NewGame(int32_t firstMoverId, int32_t seat1Balance, int32_t seat2Balance);
  void OpponentMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t captured);
  void Result(int32_t player, uint8_t kind);
  void ClockSync(uint16_t firstUsed, uint8_t firstMoves, uint16_t secondUsed, uint8_t secondMoves);
  void DrawAnswer(uint8_t answer);
  // The common end (sub-code 198, game byte 2): the body from the game byte.
  void HandleEndMessage(int32_t player, uint8_t reason);

  // The clock texts: the side to move's from its mark, the stopped one's
  // from its used time. own marks the local clock, whose running out ends
  // the local turn and sends the time-out once.
  std::string RunningClockText(uint32_t mark, bool own);
  std::string FrozenClockText(uint32_t usedMs) const;
  void SendTimeOut();

  struct TButton {
    TRect4 Rect;
    bool Pressed = false, Hovered = false;
    std::unique_ptr<Tqel_Mem8bit> Picture;
  };

  bool FMyTurn = false;
  uint8_t FTableNo = 0;
  uint8_t FTableTime = 0;
  uint32_t FOwnClockMark = 0, FOppClockMark = 0;
  bool FTimeUp = false;
  uint8_t FOwnMoves = 0, FOppMoves = 0;
  std::string FOwnName, FOppName;  // GBK
  int32_t FOwnBalance = 0, FOppBalance = 0;
  std::string FFrozenClock;
  bool FGameOver = false;
  uint32_t FGameOverTime = 0;
  int32_t FResultPlayer = 0;
  uint8_t FResultKind = 0;
  std::array<bool, 8> FResultBanner{};
  bool FLost = false;
  bool FDrawOffered = false;
  bool FAskContinue = false;
  std::array<bool, 3> FDrawAnswer{};  // [1] accepted, [2] refused
  uint32_t FDrawAnswerTime = 0;
  bool FCheck = false;
  uint8_t FLastOppPiece = 1;
  TButton FDrawButton, FResignButton;
  TBoardSeats FSeats;
  std::unique_ptr<TB_SGameMsgForm> FBox;
  // The blink of "your turn" and "check": a frame off every 500 ms.
  bool FBlinkRunning = false;
  uint32_t FBlinkMark = 0;
  int32_t FMouseX = 0, FMouseY = 0;

 private:
  void LeaveTable();
  void SetUpSeats();
  void SendPoints(uint8_t piece, uint8_t from, uint8_t to);
  uint8_t Wire(uint8_t p) const { return FFirstSeat ? p : MirrorPoint(p); }
  void DrawPanels();
  void DrawPieces();
  void DrawDialog();
  void DrawBanners();
  void DrawButton(const TButton& b);
  void DrawText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour, bool large,
                bool outlined, int32_t wrap = 300);

  std::unique_ptr<Tqel_Mem8bit> FBoardPic, FMark, FScriptLabel;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 15> FPiecePics;  // 1..14
  int32_t FDialogPic = -1, FYesPic = -1, FNoPic = -1;
};
