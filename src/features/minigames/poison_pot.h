#pragma once
// The poison pot (games 7 and 49): five kinds of creature hide at five
// spots of the field and, in waves, run from one spot to a neighbouring
// one. The pot shows the kind that is wanted; the player grabs a running
// creature and lets go over the pot. A creature of the wanted kind scores
// its kind plus one and another kind is wanted. After 60 seconds the score
// is the result. The game draws its own cursor.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class TMorv_Number;

struct PoisonCreature {
  int32_t X = 0, Y = 0, HopY = 0;
  int32_t X0 = 0, Y0 = 0;
  int32_t TargetX = 0, TargetY = 0;
  uint8_t SpotNow = 1, SpotNext = 1;
  int16_t Speed = 0;
  bool FaceLeft = false, FaceRight = false;
  bool Hidden = true, Caught = false, Grabbed = false, Resting = false;
  bool Rising = true, Falling = false;
  uint32_t LegStart = 0, RestStart = 0;
};

class TPoison : public TSceneGame {
 public:
  TPoison();
  ~TPoison() override;

  // Game points of the mouse.
  void TickMouse(int32_t x, int32_t y) override;
  void DrawMouse(int32_t x, int32_t y) override;
  void PressAt(int32_t x, int32_t y) override;
  void ReleaseAt(int32_t x, int32_t y) override;

  void NewWave();
  void ChooseWanted();
  void ChooseNextSpot(int kind);
  // Whether the creature's centre has passed the middle of its leg.
  static bool CrossedMidLine(int32_t x, int32_t y, uint8_t next, uint8_t current);
  // The creature's hit box on the field.
  TRect HitBox(int kind) const;
  // Whether the pending press lies in the creature's hit box.
  bool GrabTest(int kind) const;
  // Whether a creature let go at a point lands in the pot as the wanted kind.
  bool DropTest(int32_t x, int32_t y, int kind) const;

  static constexpr uint16_t kNoneHeld = 7;
  static constexpr TRect kPot{235, 370, 340, 464};

  std::array<PoisonCreature, 5> FCreatureList{};
  int32_t FSecondsLeft = 60;
  int16_t FScore = 0;
  uint8_t FWaveSize = 0, FWaveDone = 0;
  std::vector<uint8_t> FWave;
  uint8_t FWanted = 0;
  uint16_t FHeldKind = 0;
  int16_t FCursorState = 1, FCursorFrame = 0, FAnimFrame = 1, FPotFrame = 0;
  int32_t FPressX = 0, FPressY = 0, FReleaseX = 0, FReleaseY = 0;
  bool FPressed = false, FHolding = false, FGrabbedThisTick = false;
  uint32_t FAnimTime = 0, FSecondTime = 0, FRestEnd = 0, FPotTime = 0, FCursorTime = 0,
           FEndTime = 0;

 private:
  void StepCreature(int kind);
  void StandAtSpot(PoisonCreature& c, uint8_t spot);
  void DrawWanted();
  void DrawPotGlow();
  void DrawCreature(int kind);
  void DrawCursor(int32_t x, int32_t y);

  bool FEnded = false;
  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FCreatures, FScenery, FPot, FCursor, FFrameUD, FFrameLR;
  std::unique_ptr<TMorv_Number> FNumber;
};
