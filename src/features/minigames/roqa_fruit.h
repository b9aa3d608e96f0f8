#pragma once
// Fruit catching (games 12 and 54): fruit falls on a 640x480 field and the
// player walks a catcher along the ground by clicking where he should go.
// Good fruit scores a point, the bad object costs five; after the 60th good
// fruit has been dropped the game ends with the score as its result.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

// The catcher.
class Role {
 public:
  void Move();
  void SetMode(int32_t mode);
  TRect FrameRect() const;
  // Where the frame is drawn: the catcher's point less (60, 55).
  void DrawPos(int32_t& x, int32_t& y) const {
    x = FX - 60;
    y = FY - 55;
  }

  int32_t FX = 400, FY = 405;
  int32_t FMode = 1;    // 1 standing, 2 walking
  int32_t FFacing = 0;  // 1 right, -1 left
  int32_t FWalkFrame = 0;
  int32_t FTargetX = 400, FTargetY = 405;
  int32_t FReaction = -1;  // 1 hurt, 2 pleased
  int32_t FReactionFrame = -1;
};

class CFruit : public TSceneGame {
 public:
  static constexpr int kRecords = 20, kGoodDrops = 60, kBadKind = 5;
  static constexpr int32_t kLeftmost = 140, kRightmost = 660, kGround = 460;
  static constexpr uint32_t kFallMs = 90, kDropMs = 1400, kMoveMs = 120, kReactionMs = 100;

  struct TFallingFruit {
    int32_t FState = -1;  // -1 free, 1 falling
    int32_t FKind = 0;
    int32_t FX = 0, FY = 0;
  };

  CFruit();
  ~CFruit() override;

  void Tick() override;
  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  int32_t CatchCount(int which) const override { return which == 0 ? FScore : 0; }

  void DropFruit();
  void Fall();
  void CatchTest();
  // Where fruit i is drawn: its point less (20, 20).
  void FruitPos(size_t i, int32_t& x, int32_t& y) const;
  // A kind's cell in the sprites and its badness: kinds 0..4 are good
  // fruit (-1), kind 5 the bad object (1).
  struct TFruitKind {
    int32_t Column, Row, Badness;
  };
  static TFruitKind FruitKind(int32_t kind);
  // The score once a fruit of the kind is caught: a good one adds a point,
  // the bad object takes five, never below nothing.
  static int32_t ScoreAfterCatch(int32_t score, int32_t kind);

  std::array<TFallingFruit, kRecords> FFruits{};
  Role FRole;
  int32_t FMarkX = 0, FMarkY = 0;
  int32_t FDropped = 0;
  int32_t FScore = 0;

 private:
  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FSprites;
};
// The running game; nil while none runs.
extern CFruit* Fruit1;
