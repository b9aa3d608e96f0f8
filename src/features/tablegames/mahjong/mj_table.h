#pragma once
// Four-player mahjong at a table (table game 38): the seats and scores,
// the waiting phase with its countdown and dice, the hand driven by the
// server's messages (table-game sub-codes 51 to 65), the requests the
// client sends by itself (pass, flower replacements, start, play on), the
// table drawn under all windows and the clicks that become requests.
// The object stays between hands; the server ends it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/tablegames/mahjong/mj_rules.h"
#include "foundation/util/dosk_time.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class TNetMsgReader;

class TDOSK_Mj : public TSceneGame, public mahjong::TMjHandState {
 public:
  TDOSK_Mj();
  ~TDOSK_Mj() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint16_t shift, int32_t x, int32_t y) override;
  void MouseUp(int button, uint16_t shift, int32_t x, int32_t y) override;

  // A table message 51..65; the reader starts after the sub-code.
  void HandleMessage(uint8_t sub, TNetMsgReader& body);

  void ResetTable();
  void ResetHand();
  void LoadSeats();
  void RequestNextGame();
  // Server seat 1..4 to screen position 1..4 (1 the local player).
  uint8_t SeatToPosition(uint8_t seat) const;
  static uint8_t PortraitOf(uint8_t figure);

  struct TSeat {
    int32_t RoleId = 0;
    std::string Name;  // GBK
    int32_t Total = 0;
    uint8_t Portrait = 1;
    uint32_t BlinkTime = 0;
    uint8_t BlinkFrame = 0;
    int32_t HandScore = 0;
  };

  uint8_t FPhase = 1;  // 1 waiting, 0 play, 2 result
  uint8_t FTableNo = 0;
  uint8_t FMoveSeconds = 0, FSecondsLeft = 0, FTilesLeft = 70;
  int32_t FDealerId = 0;
  std::array<uint8_t, 3> FDice{};
  bool FDiceRolling = true;
  uint8_t FAnnounce = 255;
  int32_t FAnnounceX = 0, FAnnounceY = 0;
  std::unique_ptr<DOSKTime> FWaitTimer, FMoveTimer;
  bool FRestartAsked = false, FStartClicked = false;
  int FCountdown = 0;
  std::array<int32_t, 5> FScores{}, FHandScores{};
  std::array<TSeat, 5> FSeats;  // by position 1..4
  // The view.
  int32_t FMouseX = 0, FMouseY = 0;
  int FFanPage = 0;  // 14 fan lines a page
  bool FUpPressed = false, FDownPressed = false;
  mahjong::TTiles FChowPicks;
  std::array<bool, 20> FPickMarks{};
  bool FKongOnDiscard = false;
  int FArrowFrame = 0;

 private:
  void Send(uint8_t sub, const std::string& data = {});
  std::string OwnSeatByte() const { return std::string(1, static_cast<char>(FMySeat)); }
  void Notice2(const std::string& gbk);
  void RunWinTest();
  void SetAnnounce(uint8_t kind, uint8_t position);
  void JoinHand(const mahjong::TTiles& tiles);
  bool TakeFromHand(uint8_t tile);
  void RemoveClaimedDiscard(uint8_t tile);
  void AppendDiscard(uint8_t tile);
  void ClearPicks();
  void ScanFlowers();
  void SendWin();
  // The messages.
  void Deal(TNetMsgReader& body);
  void Flowers(TNetMsgReader& body);
  void Result(TNetMsgReader& body);
  void Claimed(uint8_t sub, TNetMsgReader& body);
  void AddedKong(TNetMsgReader& body);
  // The frame.
  void TickWaiting();
  void TickMove();
  void DrawCountdown();
  void DrawTable();
  void DrawDiscards();
  void DrawSeats(bool result);
  void DrawStatus();
  void DrawFanSheet();
  void DrawRevealedHands();
  void DrawTile(uint8_t position, uint8_t code, int32_t x, int32_t y);
  void DrawPic(const std::string& name, int32_t x, int32_t y);
  void DrawPart(const std::string& name, int32_t x, int32_t y, int32_t l, int32_t t, int32_t r,
                int32_t b);
  void Text(int32_t x, int32_t y, const std::string& gbk, uint16_t colour, bool large = false);
  // The input of each phase.
  void PlayClick();
  void ResultClick();
  int HandOffset() const;  // K: the room the own concealed kongs take
  int HandTileAt(int32_t x, int32_t y) const;

  std::map<std::string, std::unique_ptr<Tqel_Mem8bit>> FPics;
  std::unique_ptr<Tqel_Mem8bit> FArrow;
  int32_t FInfoBox = -1, FScrollBar = -1, FUpArrow = -1, FDownArrow = -1, FThumb = -1;
};

// The mahjong rows of message 184: each acts only while the table exists.
bool IsMahjongSubCode(uint8_t sub);
void HandleMahjongMessage(uint8_t sub, TNetMsgReader& body);
