#include "window_registry.h"

#include "app/login_forms.h"
#include "gui/qel_form.h"

namespace {
// Listed here rather than through static registrars: a class in a static
// library whose file nothing else references would silently drop out.
std::vector<TWindowClassEntry> RegisterWindowClasses() {
  std::vector<TWindowClassEntry> list;
  list.push_back({"Tqel_Form", [] { return new Tqel_Form(); }});
  list.push_back({"Tqel_LoginForm", [] { return new Tqel_LoginForm(); }});
  list.push_back({"Tqel_DarkCodeForm", [] { return new Tqel_DarkCodeForm(); }});
  return list;
}
}  // namespace

const std::vector<TWindowClassEntry>& RegisteredWindowClasses() {
  static const std::vector<TWindowClassEntry> list = RegisterWindowClasses();
  return list;
}
