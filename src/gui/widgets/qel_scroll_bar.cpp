#include "gui/widgets/qel_scroll_bar.h"

#include <algorithm>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"

// ---------------------------------------------------------- Tqel_ScrollButton

Tqel_ScrollButton::Tqel_ScrollButton(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Enabled = true;
}

void Tqel_ScrollButton::SetMinPos(int32_t value) {
  MinPos = value;
  if (Pos() < value) Pos() = value;
}

void Tqel_ScrollButton::SetMaxPos(int32_t value) {
  MaxPos = value;
  if (Pos() > value) Pos() = value;
}

void Tqel_ScrollButton::MoveTo(int32_t v) {
  int32_t p = SatAdd(v, -static_cast<int64_t>(GrabOffset));
  if (p < MinPos)
    p = MinPos;
  else if (p > MaxPos)
    p = MaxPos;
  Pos() = p;
  if (OnMove) OnMove();
}

void Tqel_ScrollButton::Paint() {
  const TPoint o = ParentOrigin();
  DrawUiPic(Picture, SatAdd(o.X, Left), SatAdd(o.Y, Top), true);
}

void Tqel_ScrollButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TRect r = ScreenRect();
  if (UiPicOpaqueAt(Picture, handler.MouseX - r.Left, handler.MouseY - r.Top))
    handler.Hovered = this;
}

void Tqel_ScrollButton::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Enabled) return;
  Grabbed = true;
  GrabOffset = Direction == 0 ? x - Left : y - Top;
}

void Tqel_ScrollButton::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (Grabbed) MoveTo(Direction == 0 ? x : y);
}

void Tqel_ScrollButton::MouseUp(TShiftState, int32_t, int32_t) {
  if (!Enabled) return;
  const bool wasGrabbed = Grabbed;
  Grabbed = false;
  if (wasGrabbed && OnRelease) OnRelease();
}

// ------------------------------------------------------------- Tqel_ScrollBar

Tqel_ScrollBar::Tqel_ScrollBar(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Enabled = true;
}

TRect Tqel_ScrollBar::UpArrowRect() const {
  return TRect{4, 4, 4 + ArrowWidth, 4 + ArrowHeight};
}

TRect Tqel_ScrollBar::DownArrowRect() const {
  return TRect{4, Height - 4 - ArrowHeight, 4 + ArrowWidth, Height - 4};
}

TRect Tqel_ScrollBar::ThumbRect() const {
  if (Orientation == 0)
    return TRect{kTrackTop + ThumbPos, 0, kTrackTop + ThumbPos + ThumbLength, ThumbWidth};
  return TRect{0, kTrackTop + ThumbPos, ThumbWidth, kTrackTop + ThumbPos + ThumbLength};
}

void Tqel_ScrollBar::SetRange(int32_t min, int32_t max, int32_t position) {
  Min = min;
  Max = max;
  Position = position;
  Enabled = min < max;
  UpdateThumb();
}

void Tqel_ScrollBar::SetPosition(int32_t value) {
  Position = std::clamp(value, Min, std::max(Min, Max));
}

void Tqel_ScrollBar::SetMax(int32_t value) {
  Max = std::max(value, Min);
  if (Position > Max) Position = Max;
  if (Min == Max) Enabled = false;
}

void Tqel_ScrollBar::UpdateThumb() {
  // An empty range or a track no longer than the thumb has nowhere to move.
  if (!Enabled || Max <= Min || ThumbTravel() <= 0) {
    ThumbPos = 0;
    return;
  }
  const int64_t p = static_cast<int64_t>(Position) - Min;
  ThumbPos = static_cast<int32_t>(p * ThumbTravel() / (static_cast<int64_t>(Max) - Min));
}

void Tqel_ScrollBar::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Enabled) return;
  const TRect r = ScreenRect();
  const int32_t px = x - r.Left, py = y - r.Top;
  const int32_t before = Position;
  const bool vertical = Orientation == 1;
  if (ThumbRect().Contains(px, py)) {
    ThumbGrabbed = true;
    GrabOffset = (vertical ? y : x) - ThumbPos;
  } else if (!vertical) {
    // The horizontal bar's arrows and page areas take no clicks.
  } else if (TRect{4, kTrackTop, 4 + TrackWidth, kTrackTop + ThumbPos}.Contains(px, py) ||
             TRect{4, kTrackTop + ThumbPos + ThumbLength, 4 + TrackWidth, Height - kTrackTop}
                 .Contains(px, py)) {
    // A click on the track beside the thumb does nothing.
  } else if (UpArrowRect().Contains(px, py)) {
    Position = SatAdd(Position, -static_cast<int64_t>(Step));
    UpPressed = true;
  } else if (DownArrowRect().Contains(px, py)) {
    Position = SatAdd(Position, Step);
    DownPressed = true;
  }
  Position = std::clamp(Position, Min, std::max(Min, Max));
  if (Position != before) {
    UpdateThumb();
    if (OnChange) OnChange();
  }
}

void Tqel_ScrollBar::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (!ThumbGrabbed) return;
  const int32_t travel = std::max(0, ThumbTravel());
  ThumbPos =
      std::clamp(SatAdd(Orientation == 1 ? y : x, -static_cast<int64_t>(GrabOffset)), 0, travel);
  const int32_t before = Position;
  Position =
      travel == 0
          ? Min
          : static_cast<int32_t>(Min + (static_cast<int64_t>(Max) - Min) * ThumbPos / travel);
  if (Position != before && OnChange) OnChange();
}

void Tqel_ScrollBar::MouseUp(TShiftState, int32_t, int32_t) {
  if (!ThumbGrabbed) return;
  UpdateThumb();
  ThumbGrabbed = false;
}

void Tqel_ScrollBar::Paint() {
  const TRect r = ScreenRect();
  if (UpPressed) {
    DrawUiPicRect(UpPressedPic, r.Left + 4, r.Top + 4, plat::Rect(18, 0, 36, 20), true);
    UpPressed = false;
  }
  if (DownPressed) {
    DrawUiPicRect(DownPressedPic, r.Left + 4, r.Top + Height - ArrowHeight - 4,
                  plat::Rect(18, 0, 36, 20), true);
    DownPressed = false;
  }
  DrawUiPic(ThumbPic, r.Left, r.Top + kTrackTop + ThumbPos, true);
}

void Tqel_ScrollBar::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Enabled) HitTestSelf(handler);
}

void SetUpListScrollBar(Tqel_ScrollBar& bar, int32_t left, int32_t top, int32_t upPic,
                        int32_t downPic, int32_t thumbPic) {
  constexpr int32_t kHeight = 166;
  bar.SetBounds(left, top, 26, kHeight);
  bar.UpPressedPic = upPic;
  bar.DownPressedPic = downPic;
  bar.ThumbPic = thumbPic;
  bar.ArrowWidth = 18;
  bar.ArrowHeight = 20;
  bar.TrackWidth = 18;
  bar.TrackLength = kHeight - 2 * Tqel_ScrollBar::kTrackTop;
  bar.ThumbWidth = 24;
  bar.ThumbLength = 20;
  bar.Step = 1;
}
