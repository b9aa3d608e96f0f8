#pragma once
// A control that plays frames cut from one strip picture and, on its own,
// moves along a path of points at a constant speed: events when the frames
// wrap or end, when a point is reached and when the path ends. It advances
// while its window paints it.
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/widgets/qel_grbasic.h"

class TB_Animation : public Tqel_GrBasic {
 public:
  using TTagEvent = std::function<void(int32_t tag)>;

  explicit TB_Animation(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // drawMode 1 draws the frames; pictures[0] is the strip.
  void Setup(uint8_t drawMode, int16_t frameCount, uint32_t frameInterval,
             const std::vector<int32_t>& pictures);
  void SetFrameOrder(const std::vector<uint16_t>& order) { FrameOrder = order; }
  void SetPath(const std::vector<TPoint>& path);
  void SetX(int32_t x) { X = x; }
  void SetY(int32_t y) { Y = y; }
  void SetSpeed(uint8_t speed);
  void StartMoving();
  void StopMoving() { Moving = false; }
  void StartAnimating();
  void StopAnimating() { Animating = false; }
  void Restart();
  // Frames and movement, from PaintAndHitTest.
  void Update();

  std::vector<TPoint> Path;
  uint16_t NextPoint = 0;
  uint32_t FrameInterval = 150;
  uint8_t DrawMode = 0;
  uint32_t LastFrameTick = 0;
  uint8_t Direction = 0;
  uint32_t SegmentStartTick = 0;
  uint32_t SegmentDuration = 0;
  int32_t SegmentLength = 0;
  double StepY = 0, StepX = 0;
  TPoint SegmentStart;
  int16_t FrameCount = 0;
  std::vector<int32_t> Pictures;
  bool Animating = false;
  bool Moving = false;
  std::vector<uint16_t> FrameOrder;
  uint8_t Speed = 10;  // pixels a second
  int32_t X = 0, Y = 0;
  bool Loop = false;
  TTagEvent OnLoop, OnFramesDone, OnPathDone;
  std::function<void(int32_t tag, int32_t point)> OnPointReached;
  uint8_t CurrentFrame = 0;
  bool Reverse = false;

 private:
  void StartSegment();
  void StepFrames(uint32_t now);
  void StepPath(uint32_t now);
};
