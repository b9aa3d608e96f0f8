#pragma once
// The dice table against the house (TLorn_DiceHandle): the player lays
// chips of his money on the 26 cells of a full-screen table, sends them,
// and the server rolls three dice and answers with his new money. The table
// only moves money between the purse and the cells while he bets; what a
// cell pays is the server's, whose new money is the one that counts.
//
// The table runs in scene kind 4 with dice kind 0 and has no tick of its
// own: every timed step happens in Draw, on the frame clock.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

namespace dice {

constexpr int kCellCount = 26;
// The most one cell may hold, and so the most one bet may be.
constexpr int32_t kCellLimit = 10000;

struct TDiceCell {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Hovered = false;
  uint32_t Multiplier = 0;  // shown as the odds 1:N; the client never pays by it
  int32_t Amount = 0;
  bool Holds(int32_t x, int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
};

// A button of the table: its rectangle, a pressed flag and two pictures.
struct TDiceButton {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Pressed = false;
  std::unique_ptr<Tqel_Mem8bit> Normal, Down;
  bool Holds(int32_t x, int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  void Draw() const;
};

// The bytes of request 126 for the cells' bets: per cell with a bet, in
// cell order, its number and the amount in 16 bits.
std::string DiceBetBytes(const std::array<TDiceCell, kCellCount>& cells);

}  // namespace dice

class TLorn_DiceHandle : public TDiceScreen {
 public:
  enum : uint8_t { kShaking = 0, kBetting = 1, kRolling = 2, kAfterResult = 3 };

  TLorn_DiceHandle();  // Create
  ~TLorn_DiceHandle() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseUp(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint16_t shift, int32_t x, int32_t y) override;

  // Message 155: the dice and the money after the throw.
  void Rolled(uint8_t d1, uint8_t d2, uint8_t d3, uint32_t money);
  void BetEntered(bool ok, int32_t amount);
  void AgainAnswered(bool ok);
  void ResetBets();
  void LayoutCells();

  Tqel_PlainPic FBackground;
  int32_t FMoneyX = 660, FMoneyY = 255;
  std::array<dice::TDiceCell, dice::kCellCount> FCells{};
  std::array<std::unique_ptr<Tqel_Mem8bit>, 6> FFaces;
  std::unique_ptr<Tqel_Mem8bit> FCup, FCupBase, FChip;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 6> FShakeFrames;
  dice::TDiceButton FBetButton, FRepeatButton, FLeaveButton;
  uint32_t FShakeTime = 0, FPromptOnTime = 0, FPromptOffTime = 0, FResultTime = 0;
  bool FPromptShown = true;
  int32_t FAnim = 0;
  int32_t FShakeCycles = 0;
  bool FCupDown = true;
  int32_t FMouseX = 0, FMouseY = 0;
  int32_t FEnteringCell = 0;
  bool FEntering = false;
  std::array<int32_t, dice::kCellCount> FRemembered{};
  bool FRepeatUsed = false;
  // The bets went out and their roll has not come back yet.
  bool FBetsSent = false;
  uint8_t FStage = kShaking;
  uint8_t FSavedSceneKind = 0;
  std::array<int32_t, 3> FDice{1, 1, 1};
  int32_t FResult = 0;
  int32_t FTotalX = 660, FTotalY = 344;
  int32_t FTotal = 0;

 private:
  void ShakeCup();
  void LiftCup();
  void DrawResult();
  void DrawTexts();
  void DrawChips();
  void DrawDice();
  // Writes back the scene kind, asks to leave, shows the HUD again and frees
  // the table; nothing of it may be touched afterwards.
  void Close();
};

// The table while it is open, nil otherwise (the scene's dice kind 0 slot).
TLorn_DiceHandle* DiceGame();
// Message 154 with byte 1: the table opens unless it is open already.
void OpenDiceGame();
// Frees the table without a request (the game stage ends).
void FreeDiceGame();
