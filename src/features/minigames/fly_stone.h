#pragma once
// Flying stones (game 4): logs and rocks float up through the field and
// drift sideways; the player's figure walks towards the mouse, jumps from
// one to the next and must stay on the field, away from the spikes at the
// top and with health left, until the 60-second countdown runs out. The
// field (TFlyStone) and the figure (TPlayerJump) are one game object of the
// scene; the figure's health bar is drawn over the composed frame.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class TMorv_Number;
class TPlayerJump;

struct FlyingStone {
  int32_t X = 0, Y = 0;
  int32_t X0 = 0, Y0 = 0;
  int32_t LeftBound = 0, RightBound = 0, Target = 0;
  int32_t Kind = 1;  // 1 log, 2 animated rock, 3 rock, 4 trap log
  int16_t Frame = 0;
  uint32_t DriftTime = 0, RiseTime = 0, FrameTime = 0;
};

class TFlyStone {
 public:
  TFlyStone();
  ~TFlyStone();
  void Tick(TPlayerJump& player);
  void Draw(TPlayerJump& player);
  void RespawnStone(int i);

  std::array<FlyingStone, 6> FStones{};
  int32_t FActiveCount = 1;
  int32_t FSecondsLeft = 60;
  uint32_t FSecondTime = 0, FSpawnTime = 0, FTrapStart = 0;
  int16_t FRiseSpeed = 7, FDriftSpeed = 20;
  int32_t FStoneWidth = 168, FStoneHeight = 34;
  bool FOnTrapLog = false;
  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FTrunk, FRock1, FRock2, FRock3;
  std::unique_ptr<TMorv_Number> FNumber;
};

class TPlayerJump {
 public:
  explicit TPlayerJump(TFlyStone& field);
  ~TPlayerJump();
  void Tick(int32_t mouseX);
  void Draw();
  void DrawOverlay(plat::Surface& back);

  int32_t FX = 0, FY = 0, FX0 = 0, FY0 = 0;
  uint32_t FMoveStart = 0;
  int32_t FMouseOffset = 0, FHalfWidth = 42;
  int16_t FSpeed = 45, FFallAccel = 7;
  int32_t FHealth = 37;
  uint32_t FHitTime = 0;
  bool FAirborne = false, FLost = false, FResultPending = true, FFacingRight = false,
       FFacingLeft = false, FJumpLeft = false, FJumpRight = false;
  int16_t FWalkFrame = 1, FIdleFrame = 1;
  uint32_t FAnimTime = 0, FEndTime = 0;
  bool FEnded = false;

 private:
  void ResetOrigin();
  TFlyStone& FField;
  std::unique_ptr<Tqel_Mem8bit> FSprite;
};

class TFlyStoneGame : public TSceneGame {
 public:
  TFlyStoneGame();
  ~TFlyStoneGame() override;
  // The mouse's game point; the figure takes its x.
  void TickMouse(int32_t x, int32_t y) override;
  void Draw() override;
  // 1 a left press (a jump to the left), 2 a right press.
  void Jump(int which) override;
  void DrawOverlay(plat::Surface& back) override;

  TFlyStone FField;
  TPlayerJump FPlayer;
};
