#include "app/standard_windows.h"

#include <optional>

#include "windows/dialogs/zuvy_text_input_form.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {
// The window manager lives here rather than on the heap: it is a watcher
// that nothing derives from, and so it has no virtual destructor.
std::optional<Tqel_MenuHandler>& ManagerStore() {
  static std::optional<Tqel_MenuHandler> store;
  return store;
}
}  // namespace

void CreateStandardWindows() {
  if (qel_Cursor || qel_MenuHandler) return;
  qel_Cursor = new Tqel_Cursor();
  qel_MessageForm = new Tqel_MessageForm();
  qel_MenuHandler = &ManagerStore().emplace();
  Tqel_MenuHandler& m = *qel_MenuHandler;
  m.AddWindow(qel_MessageForm);
  qel_TextInputForm = new Tqel_TextInputForm();
  m.AddWindow(qel_TextInputForm);
  qel_OKCancelForm = new Tqel_OKCancelForm();
  m.AddWindow(qel_OKCancelForm);
  qel_MorvForm = new TMorv_Form();
  m.AddWindow(qel_MorvForm);
  qel_MorvOKCancelForm = new TMorv_OKCancelForm();
  m.AddWindow(qel_MorvOKCancelForm);
  qel_ZuvyTextInputForm = new Tzuvy_TextInputForm();
  m.AddWindow(qel_ZuvyTextInputForm);
  qel_SelectForm = new THobb_SelectForm();
  m.AddWindow(qel_SelectForm);
}

void FreeStandardWindows() {
  // Each window leaves the manager's list and clears its global as it goes.
  THobb_ShowHint::FreeGlobal();  // made by its first use, if any
  delete qel_SelectForm;
  delete qel_ZuvyTextInputForm;
  delete qel_MorvOKCancelForm;
  delete qel_MorvForm;
  delete qel_OKCancelForm;
  delete qel_TextInputForm;
  delete qel_MessageForm;
  if (ManagerStore() && qel_MenuHandler == &*ManagerStore()) ManagerStore().reset();
  delete qel_Cursor;
}
