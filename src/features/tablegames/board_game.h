#pragma once
// What Go and gobang share: the 19 x 19 board with its pictures and hover
// and last-move markers, the two seat panels (own side below, opponent
// above) with portraits, names, coins and their hints, the "your turn"
// label, the small message box, the leave requests and the common end.
// Chinese chess reuses the seat set-up and the hints.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/kits/kit_game_widgets.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class Tqel_MrgFile;
class TNetMsgReader;

// The portrait of a face id in "pic\HobbGame.mrg", nil when the face has
// none; owned by the caller.
std::unique_ptr<Tqel_Mem8bit> PortraitPicture(uint8_t face);
// The entry name of a face's portrait, empty when it has none.
std::string PortraitEntry(uint8_t face);

struct TRect4 {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Holds(int32_t x, int32_t y) const {
    return x >= Left && y >= Top && x < Left + Width && y < Top + Height;
  }
};

struct TSeatPanel {
  std::string Name;
  std::string Coins;
  std::unique_ptr<Tqel_Mem8bit> Portrait;
  TRect4 NameRect, CoinRect, PortraitRect;
  bool OverPortrait = false, OverCoins = false;
};

// The two seat panels of a board game and their shared status frame.
class TBoardSeats {
 public:
  // Index 0 the own panel, 1 the opponent's.
  std::array<TSeatPanel, 2> Panel;
  std::unique_ptr<Tqel_Mem8bit> StatusFrame;
  // Loads the frame, the own name and portrait, and the opponent's when
  // the online-player list knows him.
  void SetUpSeats();
  // The coins of the new-game message: seat 1's and seat 2's of the table.
  void SetCoins(int32_t seat1, int32_t seat2, int ownSeat);
  // The panels' rectangles: the own name's top, the opponent's at the top
  // of the column; the coins a pixel above, the portrait 27 below.
  void Place(int32_t ownNameTop);
  // Frames, portraits and names (white, outlined).
  void Draw();
  // The hints of the flags set last frame, after 400 ms of rest.
  void DrawHints(uint32_t lastMove);
  // The flags from the mouse point, for the next frame.
  void UpdateHover(int32_t mx, int32_t my);
  void DrawNameHint(int index);
  void DrawBalanceHint(int index);
};

// One line of dark text on a yellow box, kept inside the 800-pixel width.
void DrawHintBox(const TRect4& r, const std::string& text);
// The left of a hint box of width w over a rectangle starting at left.
int32_t HintLeft(int32_t left, int32_t w);

class TBoardGame : public TSceneGame {
 public:
  static constexpr int kSize = 19;
  TBoardGame(const char* boardPicture, const char* resign, const char* draw);
  ~TBoardGame() override;

  // The common end (table message 198): body with the game byte first.
  void HandleEndMessage(TNetMsgReader& body);

  // The hit rectangle of a point.
  static TRect4 PointRect(int x, int y) { return {285 + 21 * x, 45 + 21 * y, 21, 21}; }
  // The first point whose rectangle holds (mx, my); false when none.
  static bool PointAt(int32_t mx, int32_t my, int& x, int& y);

  std::array<std::array<uint8_t, kSize>, kSize> FStone{};
  std::array<std::array<bool, kSize>, kSize> FVisible{};
  int FOwnSeat = 0;        // 0 or 1, the index in the table's seats
  uint8_t FOwnColour = 1;  // 1 black, 2 white
  bool FRunning = false;
  TBoardSeats FSeats;
  std::unique_ptr<TB_SGameMsgForm> FBox;
  std::vector<std::unique_ptr<TB_SGameBtn>> FButtons;
  TB_SGameLabel FLabel;
  std::unique_ptr<TB_SGameImage> FLastMove;
  uint8_t FGameByte = 0;

 protected:
  uint8_t Table() const;
  uint8_t SeatByte() const { return static_cast<uint8_t>(FOwnSeat + 1); }
  // The own index in the table's seats (0 when the own id is first).
  int FindOwnSeat() const;
  void Ask(const std::string& gbk, TSGameMsgButtons buttons, int32_t tag);
  virtual void Answered(uint8_t ok, int32_t tag) = 0;
  // The two leave requests and the end, as the game's last step.
  void LeaveAndEnd();
  // A press over a game button or the box goes to it; true when taken.
  bool PressWidgets(int32_t x, int32_t y);
  // A left press that is no widget's, on the own turn of a running game
  // with no box up, over an empty point: true with that point.
  bool FreePointPressed(int button, int32_t x, int32_t y, bool ownTurn, int& px, int& py);
  void PlaceLastMove(int x, int y);
  void DrawBoard();
  void DrawWidgets();
  TB_SGameBtn* AddButton(const char* picture, int32_t x, int32_t y);
  void DrawText(int32_t x, int32_t y, const std::string& gbk, int32_t w = 90);
  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::unique_ptr<Tqel_Mem8bit> FBoard, FSelect, FChess;
  // The last draw's hint flags are shown when the mouse rests.
  bool FHintsArmed = false;
};
