#pragma once
// The four-seat climbing card game (table game 56): the table with its
// seats, the shuffle, the cut card and the deal, the own hand with its
// selection, the plays of every seat, the bomb banners and the result
// form. The server deals, gives the turns and judges every play; the
// client refuses only what cannot be legal. Its messages are table-game
// sub-codes 199 to 206 and the common end with game byte 6. The own
// player is always seat 1.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/tablegames/hobb/card_rules.h"
#include "features/tablegames/hobb/hobb_kit.h"
#include "platform/surface.h"
#include "scene/games/scene_game.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;
class TNetMsgReader;
class Tqel_MenuHandler;

// The card game's result form: the winner and what he won, the three
// others with the cards they kept, their multiplier marks and what they
// lost; again, over, and a 15-second countdown that chooses over.
class THobb_PScoreForm : public THobb_MsgForm {
 public:
  explicit THobb_PScoreForm(Tqel_MrgFile* archive);
  ~THobb_PScoreForm() override;

  void CreateButtons(Tqel_MrgFile* archive, std::function<void()> again,
                     std::function<void()> leave);
  // The body of table message 204.
  void ShowResult(TNetMsgReader& body);
  void Tick();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  std::unique_ptr<Tqel_Mem8bit> FX2;
  std::unique_ptr<THobb_Num> FCountdown;
  std::array<int32_t, 4> FMarks{};  // rows 1..3
};

class THobb_Poker : public TSceneGame {
 public:
  THobb_Poker();
  ~THobb_Poker() override;

  void Tick() override;
  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  void HandleSeats(TNetMsgReader& body);
  void HandleTableState(TNetMsgReader& body);
  void HandleChips(TNetMsgReader& body);
  void HandleDeal(TNetMsgReader& body);
  void HandleTurn(TNetMsgReader& body);
  void HandleWin(TNetMsgReader& body);
  void HandlePlay(TNetMsgReader& body);
  void HandleEmote(TNetMsgReader& body);
  void HandleEndMessage(TNetMsgReader& body);

  int32_t SeatOfPlayer(int32_t id) const;
  void Reset();
  void LayoutHands();
  void PlaySelected();
  bool PlayCards(const std::vector<uint8_t>& cards);
  void Pass();
  void ClearSelection();
  void TurnExpired();
  void LeaveClicked();
  void ConfirmLeave();
  void HideConfirm();
  void SendEmote(int32_t emote);
  void WashDone();
  void DealDone();
  void ScorePlayAgain();
  void ScoreLeave();

  struct THobb_PokerMan {
    int32_t Id = 0;
    std::string Chips;
    int32_t Portrait = 0;
    std::string Name;  // GBK
    plat::TRect PortraitRect;
    uint8_t PortraitHover = 0;
    plat::TRect PlateRect;
    uint8_t PlateHover = 0;
    std::array<uint8_t, 13> Cards{};
    std::array<plat::TRect, 13> CardRects{};
    std::array<bool, 13> Selected{};
    std::array<uint8_t, 5> LastPlay{};
    uint8_t LastCount = 0;
    uint8_t CardsLeft = 13;
  };

  int32_t FX = 265, FY = 0;
  uint8_t FState = 0;
  int32_t FDealSeat = 1;
  uint8_t FTableNo = 0;
  bool FMyTurn = false;
  uint32_t FStateTime = 0;
  int32_t FTurnTime = 0;
  bool FShowPlayed = false;
  int32_t FLastPlayer = 0;
  uint8_t FTableKind = 0, FTableValue = 0, FTableSuit = 0;
  int32_t FDealLeft = 52;
  uint8_t FCurrency = 0;
  int32_t FStake = 0;
  bool FDealPending = true;
  int32_t FCutCard = 0;
  int32_t FTurnSeat = 0;
  int32_t FPlayedSeat = 0;
  std::array<THobb_PokerMan, 5> FSeats;  // 1..4

  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::unique_ptr<TB_SGameBtn> FPlayBtn, FPassBtn, FReselectBtn, FLeaveBtn;
  std::unique_ptr<THobb_Num> FCountdown;
  std::unique_ptr<THobb_MsgForm> FConfirm;
  std::unique_ptr<THobb_PScoreForm> FScore;
  std::unique_ptr<THobb_Feeling> FFeeling;
  // The bomb banners: four of a kind (short, long), straight flush (short,
  // long); each slides left until its end x.
  std::array<std::unique_ptr<THobb_Ani>, 4> FBanners;
  std::array<int32_t, 4> FBannerEnd{};

  // The animations the frame runs.
  std::unique_ptr<THobb_Ani> FWash, FWinMark;

 private:
  void Send(uint8_t sub, const std::string& payload);
  struct TXY {
    int32_t X = 0, Y = 0;
  };
  TXY SeatPoint(int seat) const;
  plat::TRect SmallCell(uint8_t code) const;
  void DrawCard(uint8_t code, int32_t x, int32_t y, bool big);
  void DrawBacks(int seat, int32_t x, int32_t y);
  void DrawDeal();
  void DrawPlays(bool large);
  void StartBanner(size_t which, int32_t x, int32_t y, uint32_t interval, int32_t endX);

  std::unique_ptr<Tqel_Mem8bit> FBack, FDesk, FHead, FPoker, FBPoker, FPorkU, FPorkL, FPorkR;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 19> FPortraits;
  std::array<std::unique_ptr<THobb_Ani>, 5> FArrows;
};

// The running card game, nil while none.
THobb_Poker* RunningPoker();
