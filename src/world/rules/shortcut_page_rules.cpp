#include "world/rules/shortcut_page_rules.h"

#include "world/role/role.h"
#include "world/role/shortcut_pages.h"

namespace {

// Calls visit(page, slot) for every saved slot in order until it answers
// true; false when it never did.
template <class Visit>
bool WalkSavedSlots(Visit visit) {
  for (int page = 1; page <= kShortcutPageCount; ++page) {
    ShortcutSlot* slots = shortcutpages::Slots(page);
    if (!slots) return false;
    for (int k = 0; k < 8; ++k)
      if (visit(page, slots[k])) return true;
  }
  return false;
}

}  // namespace

void AddToShortcutPages(int16_t code, int16_t value, uint8_t grade) {
  const bool added = WalkSavedSlots([&](int page, ShortcutSlot& s) {
    if (s.ItemCode != 0) return false;
    // A whole slot: a reused one may hold stale bytes, and the refill reads
    // the slot's flag and page.
    s = ShortcutSlot{};
    s.ItemCode = static_cast<uint16_t>(code);
    s.Value = static_cast<uint16_t>(value);
    s.Grade = grade;
    s.Filled = 1;
    s.Page = static_cast<uint8_t>(page);
    return true;
  });
  if (added) shortcutpages::Load();
}

void RemoveShortcutPagesCode(int16_t code) {
  const bool removed = WalkSavedSlots([&](int, ShortcutSlot& s) {
    if (s.ItemCode != static_cast<uint16_t>(code)) return false;
    s = ShortcutSlot{};
    return true;
  });
  if (removed) shortcutpages::Load();
}

void ClearShortcutPageItems() {
  if (!qel_Role1) return;
  // The codes first: the role's clearing turns the pages while it works.
  uint16_t codes[kShortcutPageCount * 8] = {};
  int n = 0;
  WalkSavedSlots([&](int, ShortcutSlot& s) {
    if (s.ItemCode != 0) codes[n++] = s.ItemCode;
    return false;
  });
  for (int i = 0; i < n; ++i) qel_Role1->RemoveSavedShortcuts(codes[i], 1);
}
