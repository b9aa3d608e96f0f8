// The gui's own window classes.
#include "gui/client_registry.h"
#include "gui/scene_editor_dispatch.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"
#include "gui/widgets/derived_widget_hosts.h"
#include "gui/kits/kit_widget_hosts.h"

void RegisterGui(TClientRegistry& registry) {
  // The scene editors' input: each editor's area gives the dispatcher its own.
  registry.SetSceneEditorInput(SceneEditorDispatch());
  registry.AddWindowClass("Tqel_Form", [] { return new Tqel_Form(); });
  registry.AddWindowClass("Tqel_PopForm", [] { return new Tqel_PopForm(); });
  registry.AddWindowClass("TMorv_PopForm", [] {
    auto* w = new TMorv_PopForm();
    w->SetBounds(100, 100, 200, 170);
    w->BuildScrollControls();
    w->SetItemCount(17);
    return w;
  });
  registry.AddWindowClass("THobb_SelectForm", [] {
    auto* w = new THobb_SelectForm();
    w->Show({"title", "one", "a choice long enough to take two lines", "three"}, {});
    return w;
  });
  RegisterDerivedWidgetHosts(registry);
  RegisterKitWidgetHosts(registry);
}
