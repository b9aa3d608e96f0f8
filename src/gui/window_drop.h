#pragma once
// Closing a window from one of its own buttons: the window leaves the
// manager at once (giving up the modal state it holds), so that no opener
// finds it again, and is freed once the frame's queues run, after the
// button's press has returned. Without a manager it is freed at once.
#include "gui/qel_menu_handler.h"

inline void DropWindow(Tqel_GrBasic* window) {
  if (!qel_MenuHandler) {
    delete window;
    return;
  }
  if (qel_MenuHandler->ModalWindow == window) qel_MenuHandler->SetModal(false, nullptr);
  qel_MenuHandler->RemoveWindow(window);
  qel_MenuHandler->QueueFree(window);
}

// Freeing a window at once, as the game stage's end does: the window leaves
// the manager with the modal state and any queued hide it holds, and is
// deleted.
inline void FreeWindowNow(Tqel_GrBasic* window) {
  if (!window) return;
  if (qel_MenuHandler) {
    if (qel_MenuHandler->ModalWindow == window) qel_MenuHandler->SetModal(false, nullptr);
    if (qel_MenuHandler->IsRegistered(window)) qel_MenuHandler->RemoveWindow(window);
    qel_MenuHandler->UnqueueHide(window);
  }
  delete window;
}
