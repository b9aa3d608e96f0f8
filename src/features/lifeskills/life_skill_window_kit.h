#pragma once
// What the small life-skill windows share: showing one as the modal window
// and letting one go from its own handler (through the window manager's
// deferred queue, so that the handler's window is not freed under it).
class Tqel_GrBasic;

// Shown, focused and made the modal window.
void ShowLifeWindowModal(Tqel_GrBasic* window);
// Hidden and no longer modal.
void HideLifeWindow(Tqel_GrBasic* window);
// Hidden, no longer modal, out of the window manager and freed at the next
// tick (at once without a window manager).
void ReleaseLifeWindow(Tqel_GrBasic* window);
// The same for the window its global holds (the global is cleared); a
// window the global does not hold is only hidden, its owner frees it.
template <class W>
void ReleaseLifeWindow(W* window, W*& global) {
  if (global != window) {
    HideLifeWindow(window);
    return;
  }
  global = nullptr;
  ReleaseLifeWindow(window);
}
