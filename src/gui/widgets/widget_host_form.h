#pragma once
// A plain window that holds widgets: it fills its rectangle, takes the
// hover where no child does, lets the owner draw its own layer before the
// children (a grid's background, a list's rows) and paints the children.
// The gui registers one per derived widget, so the window registry test
// builds, paints, presses and keys every widget inside a real window.
#include <cstdint>
#include <functional>

#include "gui/widgets/qel_form.h"

class TWidgetHostForm : public Tqel_Form {
 public:
  TWidgetHostForm(int32_t left, int32_t top, int32_t width, int32_t height,
                  uint16_t colour = 0x2104);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  uint16_t FillColour;
  // Drawn after the fill and before the children.
  std::function<void()> OnPaintLayer;
};
