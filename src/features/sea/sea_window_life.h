#pragma once
// Showing the sea headquarters' windows: a shown window takes the focus and
// the modal state (they close with DropWindow).
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"

inline void ShowSeaWindowModal(Tqel_GrBasic* window) {
  window->SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(window);
  qel_MenuHandler->SetModal(true, window);
}
