#pragma once
// Showing and closing the sea headquarters' windows. A shown window takes
// the focus and the modal state; a closed one leaves the manager at once
// and is freed when the frame's queues run. Without a manager, closing only
// hides it: whoever holds the window frees it, and it may be inside its own
// key or press handler now.
#include "gui/qel_menu_handler.h"

inline void ShowSeaWindowModal(Tqel_GrBasic* window) {
  window->SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(window);
  qel_MenuHandler->SetModal(true, window);
}

inline void CloseSeaWindow(Tqel_GrBasic* window) {
  if (!qel_MenuHandler) {
    window->SetVisible(false);
    return;
  }
  qel_MenuHandler->SetModal(false, window);
  qel_MenuHandler->RemoveWindow(window);
  qel_MenuHandler->QueueFree(window);
}
