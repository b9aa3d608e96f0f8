// What the window manager still does with input while the scene runs a
// game: the game takes the events first, and the controls (the chat line
// above all) keep working beside it.
#include "gui/qel_menu_handler.h"

void Tqel_MenuHandler::PressFocused(TShiftState shift, int32_t x, int32_t y) {
  if (Popup) {
    Tqel_GrBasic* popup = Popup;
    ClosePopupAndUnqueue();
    Popup = nullptr;
    if (HoveredWidget() == popup) {
      popup->MouseDown(shift, x, y);
      return;
    }
  }
  if (ButtonFlags & kLeftHeld) return;
  PressControlUnderMouse(shift, x, y);
}

void Tqel_MenuHandler::ReleaseFocused(TShiftState shift, int32_t x, int32_t y) {
  // Without this the pressed state of the first press would outlive it, and
  // no later press of the game would reach a control.
  if (!(ButtonFlags & kLeftHeld)) return;
  ButtonFlags &= static_cast<uint8_t>(~(kCapture | kLeftHeld));
  if (Focused) Focused->MouseUp(shift, x, y);
}

void Tqel_MenuHandler::EditorKeyDown(uint16_t key, TShiftState shift) {
  uint16_t k = key;
  if (Focused && TextWidget(Focused)) Focused->KeyDown(k, shift);
}
