#pragma once
// Four small widgets that differ from their base in one or two operations:
// the mail composer's editor, the mail reader's picture, the captioned
// picture of the second widget kit (also on the control bar) and a window
// the player can drag by any point of it.
#include <cstdint>
#include <functional>
#include <string>

#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_image.h"

// The mail editor: a plain one-line editor that never holds item links and
// has no Tab or page keys.
class TPelk_Editor : public Tqel_Editor {
 public:
  explicit TPelk_Editor(Tqel_GrBasic* parent = nullptr);
  void KeyDown(uint16_t& key, TShiftState shift) override;
};

// A UI picture drawn opaque, also while dragging is disabled.
class TPelk_Image : public Tqel_Image {
 public:
  using Tqel_Image::Tqel_Image;
  void Paint() override;
};

// A picture with a caption over it; presses and releases report the click
// tag and the x of the mouse.
class TB_Image : public Tqel_GrBasic {
 public:
  explicit TB_Image(Tqel_GrBasic* parent = nullptr);

  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  // The caption's screen place is taken now, from the client origin the
  // picture is drawn at: moving the control later leaves it where it was.
  void SetCaption(const std::string& text);
  void SetAlignment(uint8_t alignment) { CaptionAlignment = alignment; }

  uint8_t CaptionAlignment = 1;  // 0 left, 1 centre, 2 right
  std::string CaptionText;
  int32_t CaptionScreenX = 0, CaptionScreenY = 0;
  int32_t CaptionWidth = 0;
  int32_t CaptionLineHeight = 16;
  std::function<void(int32_t tag, int32_t x)> OnPress, OnRelease;
  TRect SourceRect{0, 0, 0, 0};
};

// A window dragged by a press anywhere on it; it never leaves the screen
// past its left or top edge.
class Tquov_FloatForm : public Tqel_Form {
 public:
  explicit Tquov_FloatForm(int movable = 0) : Movable(movable == 1) {}

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  bool Movable = false;
  bool Dragging = false;
  int32_t GrabX = 0, GrabY = 0;
};
