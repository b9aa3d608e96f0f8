#pragma once
// Fly swatting (game 27): fifteen flies buzz in a band above a swordsman,
// who stabs left, up or right with the arrow keys; a stab kills every live
// fly in the zone of its direction. All fifteen within 50 seconds succeed.
// Each stab needs its key released before the next, and stabs come at most
// every 500 ms. Fly positions are game-area points, drawn at (x + 74, y + 4).
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

class Tekto_Fly {
 public:
  // One step (unless hovering) and the drawing of a live fly.
  void MoveAndDraw(const Tqel_Mem8bit& picture, bool moving);
  void DrawFalling(const Tqel_Mem8bit& picture);
  static bool IsInZone(const TRect& zone, int32_t x, int32_t y) { return zone.Contains(x, y); }

  uint32_t FWingTime = 0;
  int32_t FX = 0, FY = 0;
  uint32_t FHeading = 1;  // 1 down, 2 down-right, 3 right, ... 8 down-left
  uint32_t FTurnTime = 0;
  uint8_t FDead = 0;
  uint8_t FHovering = 0;
};

class Tekto_FlapFly : public TSceneGame {
 public:
  static constexpr int32_t kFlies = 15;
  static constexpr uint32_t kPlaySeconds = 50, kFailEndSeconds = 55, kWinShowSeconds = 5;
  static constexpr uint32_t kStabGapMs = 500, kTurnMs = 1200;

  Tekto_FlapFly();
  ~Tekto_FlapFly() override;

  void Reset();
  void Tick() override;
  void Draw() override;
  void KeyDown(uint16_t key, uint16_t shift) override;
  void KeyUp(uint16_t key, uint16_t shift) override;

  uint32_t ElapsedSeconds() const;

  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FManPic, FManLeftPic, FManUpPic, FManRightPic, FHitPic, FStatusPic,
      FFlyPic;
  int32_t FStabDir = 0;
  TRect FLeftZone{75, 40, 113, 76}, FUpZone{245, 7, 283, 43}, FRightZone{475, 45, 513, 81};
  int32_t FFlyCount = kFlies;
  int32_t FFliesLeft = kFlies;
  int32_t FHitZone = 0;
  uint32_t FStartTime = 0;
  uint32_t FStabTime = 0;
  uint32_t FDoneTime = 0;
  uint8_t FKeyReleased = 1;
  std::array<Tekto_Fly, kFlies> FFlies{};

 private:
  bool FEndAsked = false;
  void EndOnce();
};
extern Tekto_FlapFly* ekto_FlapFly1;
