#pragma once
// Eagle climbing (game 8): three eagles fly back and forth one above the
// other in a valley; the man rides the lowest and, at a press, jumps
// straight up to catch one above. Catching the top eagle scrolls the
// valley down a stage; nine stages lead out, where his eagle flies off. A
// fall below the screen costs one of ten lives; 121 seconds are given. The
// result is the number of stages climbed.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

struct EagleRecord {
  int32_t X = 0, Y = 0;
  uint8_t Kind = 1;
  int16_t Speed = 0, LeftBound = -10, RightBound = 480;
  bool FlyingRight = true, FlyingLeft = false, Ridden = false;
  uint32_t DrawTime = 0, StepTime = 0;
};

class TBigEagle : public TSceneGame {
 public:
  TBigEagle();
  ~TBigEagle() override;

  void Tick() override;
  void Draw() override;
  // A left press: the jump, when the man stands on his eagle.
  void Press() override;

  // One step of the stage scroll; false once it has ended.
  bool ClimbStep();

  static constexpr uint8_t kFallen = 0, kStanding = 1, kRising = 2, kFalling = 3,
                           kRecovering = 4;

  std::array<EagleRecord, 3> FEagles{};
  uint8_t FStage = 1, FLives = 10;
  // The eagles' kinds, three a stage from position FStage (1-based).
  std::array<uint8_t, 21> FStageDigits{};
  int16_t FSecondsLeft = 121;
  int32_t FManX = 0, FManY = 0;
  bool FFaceLeft = false, FFaceRight = true;
  uint8_t FPose = kStanding, FManFrame = 1, FEagleFrame = 1;
  bool FRising = false, FFalling = false, FClimbing = false, FWon = false, FGameOver = false;
  uint32_t FJumpStart = 0, FEndTime = 0, FSecondTime = 0, FAnimTime = 0, FManAnimTime = 0,
           FClimbTime = 0;
  int32_t FSplit = 480, FScrollOffset = 0;
  uint8_t FScrollSpeed = 18, FFirstOnTop = 1;

 private:
  void LoadKinds();
  void SetKindValues(EagleRecord& e) const;
  void DrawEagle(EagleRecord& e, bool renew);
  void DrawEagles();
  void DrawMan();
  void FlyOut();
  void RotateEagles();

  bool FEnded = false;
  Tqel_PlainPic FBackground1, FBackground2, FBackground3;
  std::unique_ptr<Tqel_Mem8bit> FEagleSprite, FManSprite, FFrameUD, FFrameLR;
};
