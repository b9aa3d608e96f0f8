#include "windows/dialogs/feature_windows.h"

#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"

namespace {

// The window each class name made and its dynamic type, valid while the
// window manager holds a window of that type at that address: a freed
// window's address can be handed to a later window of another class, so the
// address alone does not tell. Never destroyed: a stage torn down during the
// program's exit still asks it after the function statics made later than the
// stage are gone.
struct TOpenWindow {
  Tqel_Form* window;
  std::type_index type;
};
std::map<std::string, TOpenWindow>& OpenWindows() {
  static auto& windows = *new std::map<std::string, TOpenWindow>;
  return windows;
}

const TWindowClassEntry* FindClass(const std::string& className) {
  for (const TWindowClassEntry& w : ClientRegistry().WindowClasses())
    if (w.name == className) return &w;
  return nullptr;
}

}  // namespace

Tqel_Form* OpenFeatureWindowOf(const std::string& className) {
  auto& windows = OpenWindows();
  const auto it = windows.find(className);
  if (it == windows.end()) return nullptr;
  // A window the manager no longer holds has been freed: forget it. One it
  // holds at the same address but of another class is a later window.
  const Tqel_Form* held = it->second.window;
  if (!qel_MenuHandler || !qel_MenuHandler->IsRegistered(held) ||
      std::type_index(typeid(*held)) != it->second.type) {
    windows.erase(it);
    return nullptr;
  }
  return it->second.window;
}

Tqel_Form* OpenFeatureWindow(const std::string& className, std::initializer_list<int32_t> values,
                             TFeatureOpen mode) {
  if (!qel_MenuHandler) return nullptr;
  Tqel_Form* w = OpenFeatureWindowOf(className);
  if (w && mode == TFeatureOpen::OnlyIfAbsent) return nullptr;
  if (!w) {
    const TWindowClassEntry* entry = FindClass(className);
    if (!entry) {
      std::string line = "window " + className + " is not built yet;";
      for (int32_t v : values) line += " " + std::to_string(v);
      WriteRepeatedLogLine("window not built", line);
      return nullptr;
    }
    w = entry->create();
    if (!w) return nullptr;
    qel_MenuHandler->AddWindow(w);
    OpenWindows().insert_or_assign(className, TOpenWindow{w, std::type_index(typeid(*w))});
  }
  if (auto* feature = dynamic_cast<TFeatureWindow*>(w)) {
    const std::vector<int32_t> v(values);
    feature->OpenWith(v.data(), v.size());
  }
  qel_MenuHandler->UnqueueHide(w);
  w->SetVisible(true);
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
  return w;
}

void FreeFeatureWindows() {
  auto& windows = OpenWindows();
  std::vector<Tqel_Form*> held;
  for (auto it = windows.begin(); it != windows.end();) {
    Tqel_Form* w = OpenFeatureWindowOf((it++)->first);
    if (w) held.push_back(w);
  }
  windows.clear();
  // A window's destructor may free another one it owns: each is looked up
  // in the manager again before it goes.
  for (Tqel_Form* w : held)
    if (qel_MenuHandler && qel_MenuHandler->IsRegistered(w)) FreeWindowNow(w);
}
