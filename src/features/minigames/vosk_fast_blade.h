#pragma once
// The quick-blade duel (game 28): each exchange shows eight arrows that spin
// for 4 s and stop; the player then has 3 s to type them in order with the
// arrow keys. All eight right and the player's fighter strikes the
// opponent; a wrong key or the time running out and the opponent strikes,
// costing one of five lives. Five strikes landed win, five lives lost lose.
// Pictures are drawn at frame-buffer pixels.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

class TVosk_FastBlade : public TSceneGame {
 public:
  static constexpr int32_t kArrows = 8;
  static constexpr int32_t kStartLives = 5, kStrikesToWin = 5;
  static constexpr uint32_t kSpinStepMs = 60, kSpinMs = 4000, kInputMs = 3000, kPoseMs = 250,
                            kBloodMs = 1000, kEndShowMs = 3000, kCountdownStepMs = 80;

  TVosk_FastBlade();
  ~TVosk_FastBlade() override;

  void Tick() override;
  void Draw() override;
  void KeyDown(uint16_t key, uint16_t shift) override;

  void NewArrows();
  void RunTimers(int step);

  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FFoeBar, FOwnBar, FFoeStand, FFoeStrike1, FFoeStrike2, FFoeGuard,
      FOwnStand, FOwnStrike1, FOwnStrike2, FOwnGuard, FArrowPic, FEnteredPic, FInputBack, FSlotPic,
      FBloodPic;
  std::array<uint8_t, kArrows> FArrows{};
  std::array<uint8_t, kArrows> FEnteredArrows{};
  uint32_t FEntered = 0;
  uint8_t FSpinning = 0;
  int32_t FLives = kStartLives;
  int32_t FStrikesLanded = 0;
  uint8_t FInputShown = 0, FKeysOpen = 0, FEnteredShown = 0, FAwaitInput = 0, FTimedOut = 0;
  uint8_t FFoeStriking = 0, FFoePose = 0, FOwnStriking = 0, FOwnPose = 0;
  int32_t FPoseChanges = 0;
  uint8_t FBloodShown = 0, FRoundOver = 0;
  uint32_t FOutcome = 0;  // 0 running, 1 won, 2 lost
  uint8_t FEnded = 0, FEndPending = 1;
  float FCountdown = 3.0f;
  uint32_t FSpinTime = 0, FRoundTime = 0, FCountdownTime = 0, FFoePoseTime = 0, FOwnPoseTime = 0,
           FBloodTime = 0, FInputTime = 0, FEndTime = 0;

 private:
  void ClearExchange();
  void FoeStrikes();
  void DrawBlood(int32_t x, int32_t y);
  void DrawBars(bool foe, bool own);
  bool FEndAsked = false;
};
extern TVosk_FastBlade* Vosk_FastBlade1;
