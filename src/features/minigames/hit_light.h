#pragma once
// Acupoint lights (games 2, 18 and 46): lights appear one a second on some
// of 20 acupoint spots of a figure, then vanish; the player clicks the spots
// in the order they lit. A click on any other spot fails and shows the
// order. The multi-level variants start with 3 lights and add 2 a level
// (game 2 up to 11, game 46 up to 7); game 18 plays one level of the count
// its start chose. Points are game-area points.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

struct HitLightSpot {
  int32_t X = 0, Y = 0;
  uint32_t FrameTime = 0;
  uint16_t Frame = 0;
};

class THitLight : public TSceneGame {
 public:
  static constexpr int kSpots = 20;
  static constexpr uint32_t kShowStepMs = 1000, kLevelShowMs = 2500, kLevelPauseMs = 1000,
                            kEndMs = 4000, kAppearStepMs = 40, kBlinkStepMs = 35;

  THitLight(int32_t fixedCount, int32_t shortFlag);
  ~THitLight() override;

  void Tick() override;
  void Draw() override;
  // A left press at a game point.
  void Aim(int32_t x, int32_t y) override;

  void CheckClick();
  static TRect DigitRect(int style, int n);
  static TRect HitBox(const HitLightSpot& s) { return TRect{s.X - 3, s.Y - 3, s.X + 21, s.Y + 21}; }

  Tqel_PlainPic FBackground;
  uint32_t FShowTime = 0, FLevelTime = 0, FMissAnimTime = 0, FEndTime = 0;
  std::unique_ptr<Tqel_Mem8bit> FLightPic, FDigitPic;
  uint16_t FLevelSize = 3, FShown = 0, FNextIndex = 0;
  int16_t FLevelDone = 0;
  uint16_t FMissFrame = 0, FMissX = 0, FMissY = 0;
  std::vector<uint8_t> FSequence, FHits;
  std::array<HitLightSpot, kSpots> FSpots{};
  uint8_t FInputOn = 0, FInputLocked = 0, FFailed = 0, FPassed = 0;
  uint8_t FFixedCount = 0, FLastLevel = 11;
  int32_t FClickX = 0, FClickY = 0;

 private:
  void DrawSequence();
  void NewSequence();
  bool FEndAsked = false;
};
extern THitLight* HitLight1;
