#include "features/events/wcg_forms.h"

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"

TDosk_WCGForm* qel_WCGForm = nullptr;
TDosk_WCGSelParty* qel_WCGSelParty = nullptr;
TDosk_WCGHistoryForm* qel_WCGHistoryForm = nullptr;

void TDosk_WCGSelParty::CloseWindow() {
  // Freed with the window manager's queue: a show queued this frame may
  // still name it.
  if (qel_WCGSelParty == this) qel_WCGSelParty = nullptr;
  // An action armed from the window (or any other) ends with it.
  if (qel_Cursor) qel_Cursor->Reset();
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void FreeWcgForms() {
  Tqel_Form* const forms[] = {qel_WCGForm, qel_WCGSelParty, qel_WCGHistoryForm, dosk_Pop_51};
  for (Tqel_Form* form : forms) {
    if (!form) continue;
    FreeWindowNow(form, TCloseModal::Always);
  }
}

