#pragma once
// The small picture button of attribute and point counts (the role
// creation's attributes, the status window's technique points). Its
// picture is a strip of three frames as wide as the button: 0 normal, 1
// pressed, 2 disabled. The pressed frame lasts two paints rather than a
// time, so the press shows even when the frame clock stands still.
#include <cstdint>
#include <functional>

#include "gui/widgets/qel_button.h"

class Tqel_AddButton : public Tqel_Button {
 public:
  explicit Tqel_AddButton(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Called with the button's ClickTag on a press while enabled.
  std::function<void(int32_t)> FOnTagClick;
  // The frame shown (0, 1 or 2) and the paints counted in frame 1.
  int32_t FFrame = 0;
  int32_t FPaintCount = 0;
};

// Enables or disables the button together with its frame.
void SetAddButtonEnabled(Tqel_AddButton* button, bool enabled);
