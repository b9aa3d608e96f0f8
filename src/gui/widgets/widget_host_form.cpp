#include "gui/widgets/widget_host_form.h"

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"

TWidgetHostForm::TWidgetHostForm(int32_t left, int32_t top, int32_t width, int32_t height,
                                 uint16_t colour)
    : FillColour(colour) {
  SetBounds(left, top, width, height);
}

void TWidgetHostForm::Paint() {
  if (qel_BackSurface) qel_BackSurface->FillRect(GetBounds(), FillColour);
  if (OnPaintLayer) OnPaintLayer();
}

void TWidgetHostForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
