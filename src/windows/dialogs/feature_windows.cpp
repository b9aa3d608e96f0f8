#include "windows/dialogs/feature_windows.h"

#include <map>
#include <vector>

#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"

namespace {

// The window each class name made, valid while the window manager holds it.
// Never destroyed: a stage torn down during the program's exit still asks it
// after the function statics made later than the stage are gone.
std::map<std::string, Tqel_Form*>& OpenWindows() {
  static auto& windows = *new std::map<std::string, Tqel_Form*>;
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
  // A window the manager no longer holds has been freed: forget it.
  if (!qel_MenuHandler || !qel_MenuHandler->IsRegistered(it->second)) {
    windows.erase(it);
    return nullptr;
  }
  return it->second;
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
      WriteLogLine(line);
      return nullptr;
    }
    w = entry->create();
    if (!w) return nullptr;
    qel_MenuHandler->AddWindow(w);
    OpenWindows()[className] = w;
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
