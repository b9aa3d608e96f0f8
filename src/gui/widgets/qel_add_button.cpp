#include "gui/widgets/qel_add_button.h"

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"

Tqel_AddButton::Tqel_AddButton(Tqel_GrBasic* parent) : Tqel_Button(parent) {}

void SetAddButtonEnabled(Tqel_AddButton* button, bool enabled) {
  if (!button) return;
  button->SetEnabled(enabled);
  button->FFrame = enabled ? 0 : 2;
}

void Tqel_AddButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled) return;
  FFrame = 1;
  FPaintCount = 0;
  if (FOnTagClick) FOnTagClick(ClickTag);
}

void Tqel_AddButton::Paint() {
  if (FFrame == 1 && ++FPaintCount >= 2) {
    FFrame = 0;
    FPaintCount = 0;
  }
  if (Picture != -1) {
    const TPoint o = ParentOrigin();
    DrawUiPicRect(Picture, o.X + Left, o.Y + Top,
                  plat::Rect(FFrame * Width, 0, FFrame * Width + Width, Height), true);
  }
  DrawCaption();
}

void Tqel_AddButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TRect r = ScreenRect();
  if (!r.Contains(handler.MouseX, handler.MouseY)) return;
  if (UiPicOpaqueAt(Picture, handler.MouseX - r.Left + FFrame * Width, handler.MouseY - r.Top))
    handler.Hovered = this;
}
