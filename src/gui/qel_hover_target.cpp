#include "gui/qel_hover_target.h"

#include <algorithm>
#include <array>

namespace {
// Never destroyed: hover targets that are statics themselves (the shared
// message box and its buttons) die at exit after a static list made later
// would, and still tell the list.
std::vector<Tqel_HoverWatcher*>& Watchers() {
  static auto* const watchers = new std::vector<Tqel_HoverWatcher*>();
  return *watchers;
}
}  // namespace

Tqel_HoverWatcher::Tqel_HoverWatcher() {
  Watchers().push_back(this);
}

Tqel_HoverWatcher::~Tqel_HoverWatcher() {
  auto& w = Watchers();
  w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

Tqel_HoverTarget::~Tqel_HoverTarget() {
  // A copy: a watcher may be created or destroyed while it is told. The few
  // live watchers are copied on the stack, as map objects die by thousands.
  const std::vector<Tqel_HoverWatcher*>& live = Watchers();
  constexpr size_t kOnStack = 8;
  if (live.size() <= kOnStack) {
    std::array<Tqel_HoverWatcher*, kOnStack> few{};
    const size_t n = live.size();
    std::copy(live.begin(), live.end(), few.begin());
    for (size_t i = 0; i < n; ++i) few[i]->HoverTargetDestroyed(this);
    return;
  }
  const std::vector<Tqel_HoverWatcher*> watchers = live;
  for (Tqel_HoverWatcher* w : watchers) w->HoverTargetDestroyed(this);
}
