#pragma once
// The inner-force rings (game 29): six fighters, each with a ring over his
// head that drains at random; a click on a fighter restores one step. A
// ring drained past its last step fells the fighter and loses the game;
// sixty seconds with all six standing wins. No tick: Draw does the step.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "net/net_utils.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

class Tquov_InterForce : public TSceneGame {
 public:
  static constexpr int kFighters = 6;
  static constexpr uint8_t kLastStep = 15;
  static constexpr uint32_t kDrainMs = 60, kPlayMs = 60000, kShowMs = 6000;

  struct TFighter {
    TRect FHitRect{};
    int32_t FX = 0, FY = 255;
    uint8_t FDrain = 0;
    std::unique_ptr<Tqel_Mem8bit> FStandPic, FRingPic, FFallenPic;
  };

  Tquov_InterForce();
  ~Tquov_InterForce() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void Drain();

  std::array<TFighter, kFighters> FFighters;
  int32_t FFallDX = 15, FFallDY = 10;
  uint32_t FStartTime = 0, FLastDrain = 0, FFallTime = 0;
  bool FFallen = false, FFinished = false, FStarted = false;

 private:
  void Close();

  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FPlayerPic, FRoundPic;
  TlornTime FWinTimer;
};
