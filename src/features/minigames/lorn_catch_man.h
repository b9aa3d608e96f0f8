#pragma once
// Catch the fallers (games 14, 47, 48, 52 and 60): thirty people or things
// fall, one every 2 seconds, in five lanes at three speeds; the player
// moves a catcher along the bottom with the mouse or the arrow keys. Too
// many missed, or the thirtieth landed or gone, ends the game; 28 caught
// succeed. The field lies at (80, 10) and the game works in frame-buffer
// pixels; its whole step runs in its drawing.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "net/net_utils.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

struct CatchManFaller {
  uint8_t Lane = 1, Speed = 1;
  int32_t X = 0, Y = 0;
  uint8_t State = 0;  // 0 falling, 1 caught, 2 landed, 3 gone
  TlornTime FrameTimer, LandTimer;
  int32_t Frame = 0;
};

class TLorn_CatchManHandle : public TSceneGame {
 public:
  static constexpr int kFallers = 30;
  static constexpr uint8_t kFalling = 0, kCaught = 1, kLanded = 2, kGone = 3;
  static constexpr uint8_t kWalkLeft = 0, kStanding = 1, kWalkRight = 2, kCatching = 3;
  static constexpr uint32_t kSpawnMs = 2000, kEndShowMs = 3000;

  explicit TLorn_CatchManHandle(uint8_t variant);
  ~TLorn_CatchManHandle() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t key, uint16_t shift) override;
  int32_t CatchCount(int which) const override { return which == 0 ? FCaught : 0; }

  void Spawn();
  bool Succeeded() const { return kFallers - FCaught <= 2; }

  Tqel_PlainPic FBackground;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 11> FCatcherPics;
  // The variant's six faller pictures (four fall frames, caught, landed),
  // shared by the thirty fallers, which all show the same ones.
  std::array<std::unique_ptr<Tqel_Mem8bit>, 6> FFallerPics;
  uint8_t FCatcherMode = kStanding;
  int32_t FCatcherFrame = 1;
  int32_t FCatcherX = 300, FCatcherY = 320;
  TlornTime FFrameTimer, FMoveTimer, FSpawnTimer, FCatchTimer;
  int32_t FTargetX = 300;
  int32_t FSpawned = 0, FCaught = 0;
  std::array<CatchManFaller, kFallers> FFallers{};
  uint8_t FOver = 0;
  uint32_t FEndTime = 0;
  int32_t FMissed = 0;
  uint8_t FVariant = 0, FMaxMisses = 3;
  int32_t FCatcherWidth = 0, FCatcherHeight = 0, FFallerWidth = 0, FFallerHeight = 0;

 private:
  void ClampTarget();
  void EndOver();
  void StepFaller(CatchManFaller& f);
  bool FEndAsked = false;
};
extern TLorn_CatchManHandle* Lorn_CatchManHandle1;
