#include "gui/kits/kit_animation.h"

#include "gui/kits/kit_common.h"
#include <cmath>

#include "foundation/util/frame_clock.h"
#include "foundation/util/string_utils.h"
#include "gui/qel_back_surface.h"

namespace {

// Whether the candidate has reached or passed the target in the segment's
// direction (screen y grows downwards).
bool Reached(uint8_t direction, const TPoint& c, const TPoint& t) {
  switch (direction) {
    case 0:
      return true;
    case 1:
      return c.X >= t.X && c.Y <= t.Y;
    case 2:
      return c.X >= t.X && c.Y >= t.Y;
    case 3:
      return c.X <= t.X && c.Y >= t.Y;
    default:
      return c.X <= t.X && c.Y <= t.Y;
  }
}

}  // namespace

TB_Animation::TB_Animation(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Visible = true;
  Enabled = true;
}

void TB_Animation::Setup(uint8_t drawMode, int16_t frameCount, uint32_t frameInterval,
                         const std::vector<int32_t>& pictures) {
  DrawMode = drawMode;
  FrameCount = frameCount;
  FrameInterval = frameInterval;
  Pictures = pictures;
  FrameOrder.clear();
  for (int16_t f = 0; f < frameCount; ++f) FrameOrder.push_back(static_cast<uint16_t>(f));
  CurrentFrame = 0;
  LastFrameTick = qel_NowTime;
}

void TB_Animation::SetPath(const std::vector<TPoint>& path) {
  Path = path;
  NextPoint = 0;
  StartSegment();
}

void TB_Animation::SetSpeed(uint8_t speed) {
  Speed = speed;
  if (Moving) StartSegment();
}

void TB_Animation::StartMoving() {
  Moving = true;
}

void TB_Animation::StartAnimating() {
  Animating = true;
  LastFrameTick = qel_NowTime;
}

void TB_Animation::Restart() {
  CurrentFrame = Reverse && !FrameOrder.empty() ? static_cast<uint8_t>(FrameOrder.size() - 1) : 0;
  Animating = true;
}

void TB_Animation::StartSegment() {
  for (;;) {
    if (NextPoint >= Path.size()) {
      Moving = false;
      return;
    }
    const TPoint& t = Path[NextPoint];
    SegmentStartTick = qel_NowTime;
    SegmentStart = TPoint{X, Y};
    const double dx = static_cast<double>(t.X) - X, dy = static_cast<double>(t.Y) - Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    SegmentLength = RoundHalfEven(length);
    if (SegmentLength != 0) {
      StepX = dx / length;
      StepY = dy / length;
      // A speed of 0 never arrives: the segment lasts as long as it can.
      SegmentDuration =
          Speed == 0 ? UINT32_MAX : static_cast<uint32_t>(RoundHalfEven(length * 1000.0 / Speed));
      Direction = static_cast<uint8_t>(QuadrantOf(X, Y, t.X, t.Y));
      return;
    }
    ++NextPoint;
  }
}

void TB_Animation::StepFrames(uint32_t now) {
  if (!Animating || !(LastFrameTick < now) || FrameCount == 0 || Pictures.empty() ||
      FrameOrder.empty())
    return;
  if (now - LastFrameTick <= FrameInterval) return;
  LastFrameTick = now;
  const uint8_t last = static_cast<uint8_t>(FrameOrder.size() - 1);
  const bool atEnd = Reverse ? CurrentFrame == 0 : CurrentFrame >= last;
  if (!atEnd) {
    CurrentFrame = static_cast<uint8_t>(Reverse ? CurrentFrame - 1 : CurrentFrame + 1);
  } else if (Loop) {
    if (OnLoop) OnLoop(ClickTag);
    CurrentFrame = Reverse ? last : 0;
  } else {
    Animating = false;
    if (OnFramesDone) OnFramesDone(ClickTag);
  }
}

void TB_Animation::StepPath(uint32_t now) {
  if (!Moving || !(SegmentStartTick < now) || NextPoint >= Path.size()) return;
  const TPoint t = Path[NextPoint];
  const int32_t d = RoundHalfEven((now - SegmentStartTick) / 1000.0 * Speed);
  const TPoint c{SegmentStart.X + RoundHalfEven(d * StepX),
                 SegmentStart.Y + RoundHalfEven(d * StepY)};
  if (!Reached(Direction, c, t)) {
    X = c.X;
    Y = c.Y;
    return;
  }
  X = t.X;
  Y = t.Y;
  const uint16_t reached = NextPoint;
  if (OnPointReached) OnPointReached(ClickTag, reached);
  if (reached + 1u >= Path.size() && OnPathDone) OnPathDone(ClickTag);
  ++NextPoint;
  StartSegment();
}

void TB_Animation::Update() {
  const uint32_t now = qel_NowTime;
  StepFrames(now);
  StepPath(now);
}

void TB_Animation::Paint() {
  if (CurrentFrame >= FrameOrder.size() || DrawMode != 1 || Pictures.empty() || Pictures[0] < 0)
    return;
  const int32_t f = FrameOrder[CurrentFrame];
  const TPoint o = ParentOrigin();
  DrawUiPicRect(Pictures[0], SatAdd(o.X, X), SatAdd(o.Y, Y),
                plat::Rect(Width * f, 0, Width * (f + 1), Height), true);
}

void TB_Animation::PaintAndHitTest(Tqel_MenuHandler&) {
  // Never hovered: presses pass to what lies below.
  if (!Visible) return;
  if (Enabled) Update();
  Paint();
}
