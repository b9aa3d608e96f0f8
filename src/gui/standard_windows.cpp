#include "gui/standard_windows.h"

#include <optional>

#include "features/events/wcg_forms.h"
#include "features/social/zuvy_text_input_form.h"
#include "gui/hobb_select_form.h"
#include "gui/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "windows/morv_form.h"
#include "windows/shared_dialogs.h"
#include "world/man/man_manager.h"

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

void CrossServerNpcClick(Tqel_MenuHandler& manager, uint16_t n) {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (qel_Commute && qel_Commute->FUseReconnectSocket && own && own->NowMap == 15049) {
    qel_Commute->Send(std::string("\x31\x61", 2));
    return;
  }
  if (qel_WCGForm || qel_WCGSelParty || qel_WCGHistoryForm) return;
  if (n == 41246) {
    if (!qel_WCGForm) {
      qel_WCGForm = new TDosk_WCGForm();
      manager.AddWindow(qel_WCGForm);
    }
    qel_WCGForm->Open();
  } else if (n == 41247) {
    if (!qel_DoskPop5) {
      qel_DoskPop5 = new Tdosk_Pop_5();
      manager.AddWindow(qel_DoskPop5);
    }
    qel_DoskPop5->OpenKind(5, 255);
  }
}
