#pragma once
// Scrolling controls. Tqel_ScrollButton is a bare thumb that the mouse drags
// along one axis between two limits; its owner maps the position to a list
// offset. Tqel_ScrollBar is a whole vertical bar drawn over the window's
// own background: arrows that step a position and a thumb that drags it.
#include <cstdint>

#include "gui/widgets/qel_grbasic.h"

class Tqel_ScrollButton : public Tqel_GrBasic {
 public:
  explicit Tqel_ScrollButton(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  void SetMinPos(int32_t value);
  void SetMaxPos(int32_t value);
  // Puts the thumb at the mouse coordinate less the grab offset, within the
  // limits, and reports the move.
  void MoveTo(int32_t v);

  int32_t MinPos = 0;
  int32_t MaxPos = 0;
  int32_t GrabOffset = 0;
  TNotifyEvent OnMove;
  TNotifyEvent OnRelease;
  bool Grabbed = false;
  uint8_t Direction = 0;  // 0 horizontal (Left), 1 vertical (Top)

 private:
  int32_t& Pos() { return Direction == 0 ? Left : Top; }
};

class Tqel_ScrollBar : public Tqel_GrBasic {
 public:
  explicit Tqel_ScrollBar(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  void SetRange(int32_t min, int32_t max, int32_t position);
  void SetPosition(int32_t value);
  void SetMax(int32_t value);
  void UpdateThumb();

  // The parts' rectangles relative to the bar's top-left corner.
  TRect UpArrowRect() const;
  TRect DownArrowRect() const;
  TRect ThumbRect() const;

  bool ThumbGrabbed = false;
  bool UpPressed = false;
  bool DownPressed = false;
  bool LeftPressed = false;
  bool RightPressed = false;
  uint8_t Orientation = 1;
  int32_t Step = 0;
  int32_t PageStep = 0;
  int32_t ArrowWidth = 0;
  int32_t ArrowHeight = 0;
  int32_t TrackWidth = 0;
  int32_t TrackLength = 0;
  int32_t ThumbPos = 0;
  int32_t ThumbWidth = 0;
  int32_t ThumbLength = 0;
  int32_t Position = 0;
  int32_t Min = 0;
  int32_t Max = 0;
  int32_t GrabOffset = 0;
  int32_t UpPressedPic = -1;
  int32_t DownPressedPic = -1;
  int32_t ThumbPic = -1;
  TNotifyEvent OnChange;

  // Where the track starts below the bar's top.
  static constexpr int32_t kTrackTop = 28;

 private:
  int32_t ThumbTravel() const { return TrackLength - ThumbLength; }
};

// The vertical bar the inventory and the command panel share: 26 x 166 at
// (left, top), 18 x 20 arrows, a 24 x 20 thumb, one row a step.
void SetUpListScrollBar(Tqel_ScrollBar& bar, int32_t left, int32_t top, int32_t upPic,
                        int32_t downPic, int32_t thumbPic);
