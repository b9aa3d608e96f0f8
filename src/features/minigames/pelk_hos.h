#pragma once
// The doctor game (game 16): four patients lie in a row of beds and weaken
// over time while angels come down to take them. The medicine jar heals a
// patient, the needle drives an angel away; the right button switches
// between them. One patient still alive after 60 seconds wins; all four
// dead before loses. The game draws its own tool where the mouse is.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

struct HosPatient {
  int32_t Look = 0;
  int32_t Health = 0;  // 0: dead
  int32_t Frame = 0;
  uint32_t StepTime = 0;
  int32_t X = 0;
  int32_t GhostY = 0;
};

struct HosAngel {
  int32_t Bed = 0, X = 0, Y = 0, Frame = 0;
  int32_t State = 2;  // 0 coming down, 2 idle
};

class TPelk_Hos : public TSceneGame {
 public:
  TPelk_Hos();
  // The arrow comes back however the game is left.
  ~TPelk_Hos() override;

  void Tick() override;
  void Draw() override;
  // Screen points; button 0 left, 1 right.
  void Mouse(int32_t x, int32_t y, int button) override;

  void Decide();

  static constexpr int32_t kComingDown = 0, kIdle = 2;
  static constexpr int32_t kJar = 1, kNeedle = 0;
  static constexpr uint32_t kPlayMs = 60000;

  std::array<HosPatient, 4> FPatients{};
  std::array<HosAngel, 20> FAngels{};
  int32_t FTool = kJar, FToolFrame = 0;
  int32_t FLevel = 1;
  int32_t FActiveAngels = 0;
  bool FDecided = false, FLost = false;
  uint32_t FStartTime = 0, FLastTick = 0, FEndTime = 0;

  // The hit rectangle of a patient on the screen.
  TRect PatientRect(int i) const;
  static TRect AngelRect(const HosAngel& a);

 private:
  void DrawPatients();
  void DrawAngels();
  void DrawHealthBars();
  void DrawTool();

  bool FTicked = false, FEnded = false;
  Tqel_PlainPic FBackground;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 3> FLiving, FDead;
  std::unique_ptr<Tqel_Mem8bit> FGhost, FAngel, FJar, FNeedle, FLifeBar, FFrameUD, FFrameLR;
};
