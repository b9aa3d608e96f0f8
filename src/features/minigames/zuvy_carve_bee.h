#pragma once
// Needle carving (games 9 and 19): the player grabs a golden needle by its
// middle and drags it along a narrow winding path past six checkpoints
// within five minutes. Leaving the path, or pricking one of the creatures
// that cross the board, costs a life after about a second and sends the
// needle back to the highest checkpoint touched; the last life lost or the
// time run out fails. Game 9 has bees and picture labels, game 19 (the
// acupuncture variant) a snake, a centipede and a spider and the points'
// names. Coordinates are screen pixels: this game does not subtract the
// game area's corner.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

inline constexpr int kCarvePathRects = 69;

// The golden needle; its point (FX, FY) is what the path test checks.
class Tzuvy_Needle {
 public:
  Tzuvy_Needle();
  ~Tzuvy_Needle();
  void MoveTo(int32_t x, int32_t y);
  void Draw() const;

  std::unique_ptr<Tqel_Mem8bit> FPic;
  int32_t FX = 0, FY = 250;
  // An 8x8 square round the needle's middle: where it can be grabbed.
  TRect FGrabRect{};
};
extern Tzuvy_Needle* zuvy_Needle1;

// A creature of the acupuncture variant: 1 snake, 2 centipede, 3 spider.
// Its picture holds eight rows (facings) of four frames.
class Tzuvy_Insect {
 public:
  explicit Tzuvy_Insect(uint8_t kind);
  ~Tzuvy_Insect();
  void Reset();
  void SetPos(int32_t x, int32_t y);
  void Draw();
  // Whether the needle point P pricks the creature.
  bool HitTest(int32_t px, int32_t py) const;

  std::unique_ptr<Tqel_Mem8bit> FPic;
  uint8_t FKind = 1;
  uint8_t FShape = 0;  // 0 seven segments (snake, centipede), 1 one body (spider)
  int32_t FX = 0, FY = 0;
  uint8_t FDir = 0;
  TRect FFrameRect{};
  TRect FBody{};
  std::array<TRect, 7> FSegments{};
  uint32_t FFrameTime = 0;
  uint16_t FFrameInterval = 300;
  uint8_t FFrame = 1;
  uint8_t FActive = 1;
};

class Tzuvy_CarveBee : public TSceneGame {
 public:
  // Statuses of the needle: on the path, off it, a creature pricked, on a
  // checkpoint, failed, all checkpoints done, time over.
  static constexpr uint8_t kOnPath = 0, kOffPath = 1, kPricked = 2, kOnCheckpoint = 4, kFailed = 77,
                           kAllDone = 88, kTimeOver = 99;
  static constexpr uint32_t kPlayMs = 300000;
  static constexpr uint8_t kStartLives = 5, kMostLives = 15;

  Tzuvy_CarveBee();
  ~Tzuvy_CarveBee() override;

  void Tick() override;
  void Draw() override;
  void Grab(int32_t x, int32_t y) override;
  void Drop() override;
  void AddSpare() override;
  void SetNeedlePoint(int32_t x, int32_t y) override;
  void GrabOffset(int32_t& dx, int32_t& dy) const override;
  bool NeedleContains(int32_t x, int32_t y) const override;
  void SetSecondVariant() override { FAcupuncture = 1; }
  char FinishedMark() const override { return FStatus == kAllDone ? 'X' : 0; }

  // The needle goes back to the highest touched checkpoint, released.
  void ResetNeedle();
  // Where the needle returns when checkpoint n (0..5) is the highest touched.
  static void ReturnPoint(int n, int32_t& x, int32_t& y);

  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FClockPic, FBeePic, FFailPic, FStingPic, FEdgePic, FWordPic;
  uint8_t FClockFrame = 0, FBeeFrame = 0;
  std::array<TRect, 6> FCheckpoints{};
  std::array<int32_t, 3> FBeeX{}, FBeeY{-20, -5, 70};
  int32_t FClockX = 655, FClockY = 355;
  std::array<int32_t, 3> FFlight{};
  std::array<int32_t, 3> FOffset{};
  uint8_t FEnding = 0;
  uint32_t FEndTime = 0;
  int32_t FBadFrames = 0;
  uint8_t FLives = kStartLives;
  std::array<TRect, 3> FBeeRects{};
  int32_t FDragX = 0, FDragY = 0;
  uint8_t FGrabbing = 0;
  std::array<uint8_t, 6> FVisited{};
  uint8_t FStatus = kOnPath;
  uint32_t FDeadline = 0;
  uint32_t FClockTime = 0, FBeeTime = 0;
  int32_t FSoundCount = 0;
  uint32_t FSecondsLeft = 0;
  uint8_t FPricked = 0;
  uint16_t FClockInterval = 150, FBeeInterval = 80;
  std::array<std::unique_ptr<Tzuvy_Insect>, 3> FCreatures;
  std::array<int32_t, 3> FCreatureX{}, FCreatureY{-20, -5, 70};
  uint8_t FAcupuncture = 0;
  std::string FReason;  // UTF-8
  int32_t FGrabDX = 0, FGrabDY = 0;
  std::vector<TRect> FPath;  // the 69 rectangles of the path
  std::unique_ptr<Tzuvy_Needle> FNeedle;

 private:
  void DrawPanel(bool messages);
  void AdvanceClock();
  void FlyClockAway(int32_t step);
  void ArmEnd();
  void PlayStatusSound();
  void DrawLives();
  // The three curves; facing by counter and direction.
  void StepCurve(int i, std::array<int32_t, 3>& xs, std::array<int32_t, 3>& ys, int& facing);
  void AdvanceFlights();
  void MoveBees();
  void MoveCreatures();
};
