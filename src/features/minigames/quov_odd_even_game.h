#pragma once
// The odd-or-even dice (game 21): the player picks odd or even, throws, the
// cup shakes for 13 steps of 200 ms and two dice show; a matching parity
// wins. The leave button ends the game at any moment. It covers the whole
// screen and has no tick: its Draw does the whole step.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "net/net_utils.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

class Tquov_OddEvenGame : public TSceneGame {
 public:
  Tquov_OddEvenGame();
  ~Tquov_OddEvenGame() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  // 1 when the two dice make an even sum.
  int IsEvenSum() const { return (FDie1 + FDie2) % 2 == 0 ? 1 : 0; }

  static constexpr TRect kThrowRect{200, 420, 338, 463};
  static constexpr TRect kLeaveRect{480, 420, 618, 463};
  static constexpr TRect kOddRect{150, 80, 220, 125};
  static constexpr TRect kEvenRect{150, 150, 220, 195};
  static constexpr int32_t kRollSteps = 13;

  bool FThrowPressed = false, FLeavePressed = false;
  bool FOddSelected = false, FEvenSelected = false;
  uint8_t FChoice = 0;  // 0 odd, 1 even
  bool FChoiceMade = false;
  bool FThrowRequested = false;
  bool FRolling = false;
  int32_t FRollFrame = 0;
  int32_t FSteps = 0;
  int32_t FDie1 = 0, FDie2 = 0;  // faces less one
  bool FResultShown = false;
  uint32_t FResultTime = 0;
  bool FLeave = false;

 private:
  void Close();

  Tqel_PlainPic FBackground;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 6> FDiePics;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 13> FRollPics;
  std::unique_ptr<Tqel_Mem8bit> FThrowPic, FThrowDownPic, FLeavePic, FLeaveDownPic;
  int32_t FOddPic = -1, FOddOnPic = -1, FEvenPic = -1, FEvenOnPic = -1;
  TlornTime FRollTimer;
};
