#pragma once
// Closing a window for good.
#include <memory>

#include "gui/qel_menu_handler.h"

// How a close treats the modal state. Most windows give it up only when they
// hold it; some end it whichever window holds it, so that a dialog they open
// just before closing is not modal either.
enum class TCloseModal { IfHeld, Always };

// What a close does without a window manager (a headless run): most windows
// are only hidden, their holder frees them (Keep); a window nothing else
// holds is freed at once, its callers touching nothing of it afterwards
// (Free), or, where its own press may still be running, kept until the next
// such close frees it (FreeLater).
enum class TUnmanaged { Keep, Free, FreeLater };

// Everything the manager holds of a window: the modal state, the pop-up
// roles, its place in the list (with the focus and hover inside it) and any
// show or hide still queued for it.
inline void ReleaseFromManager(Tqel_GrBasic* window, TCloseModal modal = TCloseModal::IfHeld) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!window || !m) return;
  if (modal == TCloseModal::Always || m->ModalWindow == window) m->SetModal(false, nullptr);
  if (m->Popup == window) m->SetPopup(nullptr);
  if (m->ScrollPopup == window) m->SetScrollPopup(nullptr);
  if (m->IsRegistered(window)) m->RemoveWindow(window);
  m->UnqueueHide(window);
  m->UnqueueShow(window);
}

// A window is most often closed from inside its own button's press, a
// message or a timer that its code is still running, so it is not freed
// there: it is hidden, released from the manager at once (no opener finds it
// again and no input reaches it) and freed when the frame's queues next run.
// Dropping it twice in a frame frees it once.
inline void DropWindow(Tqel_GrBasic* window, TCloseModal modal = TCloseModal::IfHeld,
                       TUnmanaged unmanaged = TUnmanaged::Keep) {
  if (!window) return;
  window->SetVisible(false);
  if (!qel_MenuHandler) {
    static std::unique_ptr<Tqel_GrBasic> last;
    if (unmanaged == TUnmanaged::Free) delete window;
    if (unmanaged == TUnmanaged::FreeLater && last.get() != window) last.reset(window);
    return;
  }
  ReleaseFromManager(window, modal);
  qel_MenuHandler->QueueFree(window);
}

// Freeing a window at once, where no code of its own is running (the game
// stage's end, a window replaced by a new one).
inline void FreeWindowNow(Tqel_GrBasic* window, TCloseModal modal = TCloseModal::IfHeld) {
  if (!window) return;
  ReleaseFromManager(window, modal);
  delete window;
}
