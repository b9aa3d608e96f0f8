#include "window_registry.h"

#include "app/login_forms.h"
#include "app/real_name_form.h"
#include "app/role_form.h"
#include "features/events/wcg_forms.h"
#include "windows/zuvy_text_input_form.h"
#include "gui/hobb_select_form.h"
#include "gui/qel_form.h"
#include "gui/qel_pop_form.h"
#include "windows/morv_form.h"
#include "windows/shared_dialogs.h"

namespace {
// Listed here rather than through static registrars: a class in a static
// library whose file nothing else references would silently drop out.
std::vector<TWindowClassEntry> RegisterWindowClasses() {
  std::vector<TWindowClassEntry> list;
  list.push_back({"Tqel_Form", [] { return new Tqel_Form(); }});
  list.push_back({"Tqel_LoginForm", [] { return new Tqel_LoginForm(); }});
  list.push_back({"Tqel_DarkCodeForm", [] { return new Tqel_DarkCodeForm(); }});
  list.push_back({"Tqel_MonthCardForm3", [] { return new Tqel_MonthCardForm3(); }});
  list.push_back({"Tqel_NewRoleForm", [] { return new Tqel_NewRoleForm(); }});
  list.push_back({"Tqel_MonthPop", [] { return new Tqel_MonthPop(); }});
  list.push_back({"Tqel_DatePop", [] { return new Tqel_DatePop(); }});
  list.push_back({"Tqel_PopForm", [] { return new Tqel_PopForm(); }});
  list.push_back({"TMorv_PopForm", [] {
                    auto* w = new TMorv_PopForm();
                    w->SetBounds(100, 100, 200, 170);
                    w->BuildScrollControls();
                    w->SetItemCount(17);
                    return w;
                  }});
  list.push_back({"Tqel_MessageForm", [] { return new Tqel_MessageForm(); }});
  list.push_back({"Tqel_TextInputForm", [] { return new Tqel_TextInputForm(); }});
  list.push_back({"Tqel_OKCancelForm", [] { return new Tqel_OKCancelForm(); }});
  list.push_back({"TMorv_OKCancelForm", [] { return new TMorv_OKCancelForm(); }});
  list.push_back({"TMorv_Form", [] { return new TMorv_Form(); }});
  list.push_back({"Tzuvy_TextInputForm", [] { return new Tzuvy_TextInputForm(); }});
  list.push_back({"THobb_SelectForm", [] { return new THobb_SelectForm(); }});
  list.push_back({"TDosk_WCGForm", [] { return new TDosk_WCGForm(); }});
  list.push_back({"TDosk_WCGSelParty", [] { return new TDosk_WCGSelParty(); }});
  list.push_back({"TDosk_WCGHistoryForm", [] { return new TDosk_WCGHistoryForm(); }});
  list.push_back({"Tdosk_Pop_5", [] { return new Tdosk_Pop_5(); }});
  return list;
}
}  // namespace

const std::vector<TWindowClassEntry>& RegisteredWindowClasses() {
  static const std::vector<TWindowClassEntry> list = RegisterWindowClasses();
  return list;
}
