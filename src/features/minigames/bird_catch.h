#pragma once
// Bird catching (games 5, 25 and the event game 64): birds fly across the
// 640x480 field; the player grabs one with the mouse button, carries it to
// the cage that blinks and lets go there. After a three-second ready phase,
// a number of birds must be caged before the 60-second countdown runs out.
// The cursor shows the grabbing hand and the grabbed bird.
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class TMorv_Number;

struct BirdRecord {
  int32_t X = 0, Y = 0;
  int32_t X0 = 0, Y0 = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t DX = 0, DY = 0;
  bool Caged = false, Held = false;
  uint8_t Direction = 3;  // 1 right, 2 left, 3 straight up or down
  uint32_t FlightStart = 0;
};

class TBird : public TSceneGame {
 public:
  // The variant 1..4 of the forest-bird game by the art's level, 5 the
  // trial of 15 birds; the game number decides the event reply.
  TBird(int32_t variant, int32_t gameNumber);
  ~TBird() override;

  void TickBird(int32_t x, int32_t y, int32_t releaseX, int32_t releaseY) override;
  void Draw() override;
  // Presses and releases of the left button at game points.
  void Aim(int32_t x, int32_t y) override;
  void ReleaseAt(int32_t x, int32_t y) override;

  bool GrabTest(int32_t x, int32_t y);
  bool DropTest();

  // The birds' count of a variant, and their cursors' slots.
  static int32_t BirdsOf(int32_t variant);
  static constexpr int kCursorOpen = 16, kCursorPressed = 17, kCursorHolding = 18;
  // The cages' corners in the field, 110x116 each (cage 1..4 at 0..3).
  static constexpr int32_t kCageX[4] = {35, 490, 35, 490};
  static constexpr int32_t kCageY[4] = {35, 35, 345, 345};

  std::vector<BirdRecord> FBirds;
  int32_t FSpeed = 9;
  uint16_t FBeepPeriod = 6;
  uint8_t FBirdFrame = 1, FBlink = 1;
  uint16_t FTargetCage = 1;
  int32_t FSecondsLeft = 63, FBirdsLeft = 0, FActiveBirds = 0;
  int32_t FPressX = 0, FPressY = 0, FReleaseX = 0, FReleaseY = 0;
  bool FGrabbedThisPress = false, FResultPending = true;
  uint32_t FAnimTime = 0, FSecondTime = 0, FBlinkTime = 0, FEndTime = 0;

 private:
  void PlaceBird(size_t i);
  void NewFlight(BirdRecord& b);
  void DrawCages();
  void EndGame();

  int32_t FGameNumber = 0;
  bool FEnded = false;
  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FBirdSprite, FCageSprite;
  std::unique_ptr<TMorv_Number> FNumber;
};
