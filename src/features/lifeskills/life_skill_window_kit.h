#pragma once
// What the small life-skill windows share: showing one as the modal window
// and letting one go from its own handler (through the window manager's
// deferred queue, so that the handler's window is not freed under it).
#include "gui/window_drop.h"

class Tqel_GrBasic;

// Shown, focused and made the modal window.
void ShowLifeWindowModal(Tqel_GrBasic* window);
// Hidden and no longer modal.
void HideLifeWindow(Tqel_GrBasic* window);
// Dropped (ending the modal state) when its global holds it, the global
// cleared; a window the global does not hold is only hidden, its owner
// frees it.
template <class W>
void ReleaseLifeWindow(W* window, W*& global) {
  if (global != window) {
    HideLifeWindow(window);
    return;
  }
  global = nullptr;
  DropWindow(window, TCloseModal::Always, TUnmanaged::Free);
}
