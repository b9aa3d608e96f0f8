#pragma once
// The fire toad maze (game 15): the player steers a man with the arrow keys
// through a field of hot and safe cells to a fire toad within 120 seconds,
// while two bats fly about at random. The space bar or the left button
// held makes him squat: he stops and the bats cannot touch him. Three
// frames on hot cells, or a bat touching him upright, and he falls. The
// whole game step runs in its drawing; it has no tick. Coordinates are
// frame-buffer pixels.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/tables/minigame_boards.h"
#include "graphics/pictures/qel_graph.h"
#include "net/net_utils.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

struct FireToadBat {
  int32_t X = 0, Y = 0;
  TRect HitBox{};
  int32_t Frame = 0;
  TlornTime FrameTimer, TurnTimer;
  uint8_t Direction = 0;
  void PlaceHitBox() { HitBox = TRect{X + 8, Y + 4, X + 45, Y + 17}; }
};

class TLorn_FireToadHandle : public TSceneGame {
 public:
  static constexpr uint8_t kUp = 1, kLeft = 2, kDown = 3, kRight = 4;
  static constexpr uint8_t kUpright = 0, kSquatting = 1, kFallen = 2;
  static constexpr uint8_t kStanding = 0, kWalking = 1, kOver = 2;
  static constexpr uint32_t kTimeLimitSeconds = 120;
  static constexpr int32_t kFieldX = 80, kFieldY = 10;

  TLorn_FireToadHandle();
  ~TLorn_FireToadHandle() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseUpAt(int32_t x, int32_t y) override;
  void KeyDown(uint16_t key, uint16_t shift) override;
  void KeyUp(uint16_t key, uint16_t shift) override;

  void BuildCells();
  void MoveBat(FireToadBat& bat);
  // Whether the point lies inside a hot cell shrunk by one pixel on each
  // side; the cell is found by its index rather than by a search.
  bool BurnsAt(int32_t x, int32_t y) const;

  std::array<Tqel_PlainPic, 3> FBackgrounds;
  TlornTime FBackTimer;
  int32_t FBackIndex = 1;
  int32_t FToadFrame = 1;
  TlornTime FToadTimer;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 4> FToadPics;
  int32_t FToadX = 650, FToadY = 370;
  TRect FToadBox{650, 370, 670, 390};
  int32_t FManX = 145, FManY = 440;
  int32_t FFootX = 164, FFootY = 475;
  TRect FManBody{};
  uint8_t FDirection = kUp;
  uint8_t FPose = kUpright;
  int32_t FWalkFrame = 1;
  TlornTime FWalkTimer;
  std::unique_ptr<Tqel_Mem8bit> FWalkPic, FSquatPic, FFallPic, FBatPic;
  TlornTime FFallTimer;
  bool FFallShown = false;
  uint8_t FMoveState = kStanding;
  TFireToadField FCells;
  int32_t FBurns = 0;
  std::array<FireToadBat, 2> FBats;
  uint32_t FStartTick = 0;
  uint8_t FSucceeded = 0;
  uint32_t FEndTime = 0;
  uint8_t FEndStamped = 0;
  uint32_t FSecondsShown = kTimeLimitSeconds;

 private:
  void Fall();
  void DrawMan();
  bool FEnded = false;
};
extern TLorn_FireToadHandle* Lorn_FireToadHandle1;
