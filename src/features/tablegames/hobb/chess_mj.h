#pragma once
// The tile game played with Chinese-chess pieces (table game 55): four
// seats, four pieces each, a wall of 32 that the dealing view shrinks to
// 16, take the last discard (Eat) or draw from the wall (Get), discard one
// of five. The server deals and judges; the client shows the table, runs
// the turn countdown, and claims a win at once when a piece it sees
// completes the own hand. Its messages are table-game sub-codes 186 to 197
// and the common end with game byte 5. The own player is always seat 1.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/tablegames/hobb/hobb_kit.h"
#include "features/tablegames/hobb/tile_rules.h"
#include "platform/surface.h"
#include "scene/games/scene_game.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;
class TNetMsgReader;
class Tqel_MenuHandler;

class THobb_ChessMJ : public TSceneGame {
 public:
  THobb_ChessMJ();
  ~THobb_ChessMJ() override;

  void Tick() override;
  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint16_t shift, int32_t x, int32_t y) override;

  // The table messages; the reader starts after the sub-code.
  void HandleSeats(TNetMsgReader& body);
  void HandleStart();
  void HandleDealer(TNetMsgReader& body);
  void HandleChips(TNetMsgReader& body);
  void HandleDeal(TNetMsgReader& body);
  void HandleTurn(TNetMsgReader& body);
  void HandleWin(TNetMsgReader& body);
  void HandleTaken(TNetMsgReader& body);
  void HandleOwnPiece(TNetMsgReader& body);
  void HandleDiscard(TNetMsgReader& body);
  void HandleReveal(TNetMsgReader& body);
  void HandleEmote(TNetMsgReader& body);
  // The common end with game byte 5: [5] id reason.
  void HandleEndMessage(TNetMsgReader& body);

  void Reset();
  void LayoutHands();
  int32_t SeatOfPlayer(int32_t id) const;
  bool IsWinningHand(uint8_t piece) const;
  void SortHand();
  void WashDone();
  void Discard(uint8_t slot);
  void TurnExpired();
  void EatClicked();
  void GetClicked();
  void LeaveClicked();
  void ConfirmLeave();
  void HideConfirm();
  void SendEmote(int32_t emote);
  void PlayAgain();
  void ScoreLeave();

  struct TSeat {
    int32_t Id = 0;
    std::string Chips;  // decimal
    int32_t Portrait = 0;
    std::string Name;  // GBK
    plat::TRect PortraitRect, InfoRect;
    bool PortraitHover = false, InfoHover = false;
    std::array<uint8_t, 5> Pieces{};  // slots 1..5; for seats 2..4 slot 5 is a flag
    std::array<plat::TRect, 5> Slots{};
  };

  int32_t FX = 265, FY = 0;
  uint8_t FState = 0;  // 0 idle, 1 washing, 2 dealing, 3 playing, 4 hands shown, 5 waiting
  int32_t FDealerSeat = 0;
  int32_t FTableNo = 0;
  bool FMyTurn = false, FDrawnFromWall = false, FClaimSent = false;
  uint8_t FChosenSlot = 0, FArrowSeat = 0;
  bool FDiscardShown = false;
  uint8_t FLastDiscarder = 0;
  uint32_t FStepTick = 0;
  int32_t FTurnTime = 0;
  std::array<int32_t, 16> FDiscards{};
  uint8_t FDiscardCount = 0;
  int32_t FLastDiscard = 0;
  uint8_t FWallCount = 16;
  std::array<TSeat, 5> FSeats;  // 1..4
  bool FLifted = false;
  uint8_t FLiftedSlot = 0;
  uint8_t FStakeCoin = 0;
  int32_t FBaseStake = 0, FPerTai = 0;

  // The kit: the turn countdown, the leave confirmation, the score box and
  // the emote panel live and die with the game.
  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::unique_ptr<THobb_Num> FCountdown;
  std::unique_ptr<THobb_MsgForm> FConfirm;
  std::unique_ptr<THobb_ScoreForm> FScore;
  std::unique_ptr<THobb_Feeling> FFeeling;
  std::unique_ptr<TB_SGameBtn> FEatBtn, FGetBtn, FLeaveBtn;

  // The animations the frame runs.
  std::unique_ptr<THobb_Ani> FWash, FWinMark, FGunMark;

 private:
  void Send(uint8_t sub, uint8_t value);
  hobb::TTileHand OwnHand() const;
  void SetOwnHand(const hobb::TTileHand& h);
  struct TXY {
    int32_t X = 0, Y = 0;
  };
  // The seat's corner on the screen.
  TXY SeatPoint(int seat) const;
  void StartMark(THobb_Ani& mark, int seat);
  void DrawBoard(Tqel_MenuHandler& handler);
  void DrawHands();
  void DrawWall(int32_t count);
  void DrawDiscards();
  void DrawLastDiscard();
  void DrawDealing();
  void DrawPiece(uint8_t v, int32_t x, int32_t y, bool big);

  std::unique_ptr<Tqel_Mem8bit> FBack, FBack2, FMaster, FChess, FChessB, FChessC, FHead;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 3> FBacks;       // seats 2, 3, 4
  std::array<std::unique_ptr<Tqel_Mem8bit>, 19> FPortraits;  // 1..18
  std::array<std::unique_ptr<THobb_Ani>, 5> FArrows;         // 1..4
};

// The running tile game, nil while none.
THobb_ChessMJ* RunningChessMJ();
