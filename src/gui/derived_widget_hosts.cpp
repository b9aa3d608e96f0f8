#include "gui/derived_widget_hosts.h"

#include "gui/client_registry.h"
#include "gui/morv_scroll_bar.h"
#include "gui/widget_host_form.h"

void RegisterDerivedWidgetHosts(TClientRegistry& registry) {
  registry.AddWindowClass("TWidgetHostForm", [] { return new TWidgetHostForm(0, 0, 100, 100); });
  registry.AddWindowClass("TMorv_ScrollBar", [] {
    // The window's middle lies on the track below the thumb.
    auto* w = new TWidgetHostForm(100, 100, 200, 200);
    auto* bar = new TMorv_ScrollBar(w);
    bar->SetBounds(92, 10, 15, 180);
    bar->SetItemCount(30);
    return w;
  });
}
