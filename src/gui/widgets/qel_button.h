#pragma once
// Picture buttons. The picture is a horizontal strip of frames as wide as
// the button: frame 0 normally, frame 1 for 250 ms after a press, after
// which the button returns to frame 0 by itself the next time it is drawn.
// The variants differ in what happens around the press: the close button
// hides its window when the pressed frame ends, the modal button fires at
// once and hides its window then, the second modal button hides nothing,
// and the drag button can be moved across the screen and fires on release.
#include <cstdint>
#include <functional>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Button : public Tqel_GrBasic {
 public:
  explicit Tqel_Button(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState, int32_t, int32_t) override {}
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void SetFontType(uint8_t type);
  void SetTop(int32_t v);
  void SetLeft(int32_t v);
  void SetWidth(int32_t v);
  void SetHeight(int32_t v);
  void SetCaption(const std::string& text);

  uint8_t FontType = 0;
  uint32_t PressTick = 0;
  int32_t Pressed = 0;
  TNotifyEvent OnPress;
  TNotifyEvent OnRightPress;
  std::function<void(int32_t)> OnClickTag;
  int32_t CellWidth = 8;
  int32_t LineHeight = 15;

 protected:
  // The 250 ms pressed frame has ended (and is now cleared).
  bool PressedFrameEnded();
  // For the buttons that shut their window when the pressed frame ends: one
  // hidden with its window before then (another button shut the window)
  // drops the press, or the window would shut again the moment it is next
  // shown.
  void SetVisibleDroppingPress(bool value);
  void DrawFrame(bool keyed);
  void DrawCaption();

 private:
  void LayoutCaption();
};

class Tqel_DoCloseButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void Paint() override;
  void SetVisible(bool value) override { SetVisibleDroppingPress(value); }
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

class Tqel_ModalButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void Paint() override;
  void SetVisible(bool value) override { SetVisibleDroppingPress(value); }
};

class Tqel_ModalButton2 : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void Paint() override;
};

class Tqel_DragButton : public Tqel_GrBasic {
 public:
  explicit Tqel_DragButton(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  bool Dragging = false;
  uint32_t PressTick = 0;
  int32_t Pressed = 0;
  std::function<void(int32_t)> OnClick;
  std::function<void(Tqel_DragButton*, Tqel_HoverTarget*)> OnDrop;
};
