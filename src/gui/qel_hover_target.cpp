#include "gui/qel_hover_target.h"

#include <algorithm>

namespace {
std::vector<Tqel_HoverWatcher*>& Watchers() {
  static std::vector<Tqel_HoverWatcher*> watchers;
  return watchers;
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
  // A copy: a watcher may be created or destroyed while it is told.
  const std::vector<Tqel_HoverWatcher*> watchers = Watchers();
  for (Tqel_HoverWatcher* w : watchers) w->HoverTargetDestroyed(this);
}
