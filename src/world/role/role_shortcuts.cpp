// The eight shortcut slots of the control bar and the saved pages they
// belong to. A slot names its item by code, value and grade, and a bound
// slot also by the bag-3 entry it points at; the entry it holds waits in
// the InShortcut state until the slot lets it go. The live slots are the
// current page's: every change of a slot is copied into that page, and the
// page operations (shortcut_pages.h) copy whole pages.
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"
#include "world/world_services.h"

namespace {

// Items that a saved slot names by code, value and grade alone; every other
// item also by the bag entry it holds.
bool SavedSlotIgnoresIndex(uint16_t c) {
  return c == 16013 || c == 16016 || c == 16017 || c == 16020 || c == 58216;
}

bool IsEmptyShortcut(const ShortcutSlot& s) {
  return s.ItemCode == 0 && s.Value == 0 && s.BagIndex == 0 && s.BoundToEntry == 0;
}

// Whether a live slot holds the item that left entry `index` of its bag.
bool LiveSlotMatches(const ShortcutSlot& s, uint16_t code, uint16_t value, int index,
                     uint8_t grade) {
  if (s.ItemCode != code || s.Value != value || s.Grade != grade) return false;
  if (code == 16013 || code == 16016 || code == 16017 || code == 16020 || code == 48036 ||
      code == 58216)
    return true;
  if (code >= 45001 && code <= 45999) return s.BoundToEntry != 0 && s.BagIndex == index;
  if (code >= 54001 && code <= 54009) return s.BagIndex == index;
  return false;
}

}  // namespace

int Tqel_Role::PutIntoShortcut(int bag, int index) {
  if (bag < 1 || bag > 4 || index < 0 || index >= FBagLength[bag]) return -1;
  BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0) return -1;
  // Each round either places the item or turns to another page; at most
  // every page is visited once before the search of the saved pages.
  for (int round = 0; round <= kShortcutPageCount + 1; ++round) {
    const int page = shortcutpages::Current();
    ShortcutSlot* saved = shortcutpages::Slots(page);
    if (!saved) return -1;
    for (int i = 0; i < 8; ++i) {
      ShortcutSlot& s = FShortcuts[static_cast<size_t>(i)];
      if (s.ItemCode != 0) continue;
      s.ItemCode = e.ItemCode;
      s.Value = e.Value;
      s.Grade = e.Grade;
      s.Filled = 1;
      s.BagIndex = static_cast<uint16_t>(index);
      s.Page = static_cast<uint8_t>(page);
      s.BoundToEntry = 0;
      if (bag == 3) {
        uint16_t at = 0;
        const uint8_t kind = GetItemRecord(e.ItemCode, at).Kind;
        if ((kind == 35 && e.ItemCode != 45005) || e.ItemCode == 48005) s.BoundToEntry = 1;
      }
      e.State = kStateInShortcut;
      saved[i] = s;
      return i;
    }
    if (page < kShortcutPageCount) {
      shortcutpages::Next();
      continue;
    }
    // The live slots are the current page's before the saved pages are
    // searched, so a page that only looked free is never loaded over them.
    shortcutpages::Save();
    int freePage = 0, freeSlot = 0;
    if (!FindFreeSavedShortcut(freePage, freeSlot)) return -1;
    shortcutpages::SetCurrent(freePage);
    shortcutpages::Load();
  }
  return -1;
}

void Tqel_Role::SetShortcutSlot(int slot, int bag, int index) {
  if (slot < 0 || slot > 7 || bag < 1 || bag > 4 || index < 0 || index >= FBagLength[bag]) return;
  ShortcutSlot* saved = shortcutpages::Slots(shortcutpages::Current());
  if (!saved) return;
  BagEntry& e = Bag(bag)[index];
  ShortcutSlot& s = FShortcuts[static_cast<size_t>(slot)];
  if (s.ItemCode != 0) ReleaseState(s.ItemCode, s.Value, kStateInShortcut, s.Grade);
  s.ItemCode = e.ItemCode;
  s.Value = e.Value;
  s.Grade = e.Grade;
  s.Filled = 1;
  s.Page = static_cast<uint8_t>(shortcutpages::Current());
  s.BagIndex = static_cast<uint16_t>(index);
  s.BoundToEntry = 0;
  if (bag == 3) {
    uint16_t at = 0;
    if (GetItemRecord(e.ItemCode, at).Kind == 35 && e.ItemCode != 45005) s.BoundToEntry = 1;
    if (e.ItemCode == 48036) s.BoundToEntry = 1;
  }
  e.State = kStateInShortcut;
  saved[slot] = s;
}

namespace {

// Empties a live slot and lets its bag entry go. The entry is released
// under the code the slot held, so it is taken before the slot is emptied.
void EmptyShortcutSlot(Tqel_Role& role, ShortcutSlot& s) {
  const uint16_t code = s.ItemCode;
  s.ItemCode = 0;
  if (s.BoundToEntry != 0 && s.BagIndex < role.FBagLength[3] &&
      role.Bag(3)[s.BagIndex].State == kStateInShortcut)
    role.Bag(3)[s.BagIndex].State = 0;
  else
    role.ReleaseState(code, s.Value, kStateInShortcut, s.Grade);
  // The value goes too: a slot counts as empty only without one.
  s.Value = 0;
  s.BoundToEntry = 0;
  s.BagIndex = 0;
}

}  // namespace

void Tqel_Role::ReturnShortcutItems(uint16_t code, uint16_t value, uint8_t grade, int32_t n) {
  if (code == 0 || n <= 0) return;
  const bool exact = GetItemSpecialClass(code) == 1;
  int32_t emptied = 0;
  for (int page = 1; page <= kShortcutPageCount && emptied < n; ++page) {
    shortcutpages::Turn(page);
    for (ShortcutSlot& s : FShortcuts) {
      if (emptied >= n) break;
      if (s.ItemCode != code || (exact && (s.Value != value || s.Grade != grade))) continue;
      EmptyShortcutSlot(*this, s);
      ++emptied;
    }
  }
  shortcutpages::Save();
}

int32_t Tqel_Role::CountShortcutHeldExact(uint16_t code, uint16_t value, uint8_t grade) const {
  const int bag = BagOfItem(code);
  if (bag == 0 || bag == 5) return 0;
  int32_t n = 0;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    const BagEntry& e = Bag(bag)[i];
    if (e.ItemCode == code && e.Value == value && e.Grade == grade &&
        EntryState(e) == kStateInShortcut)
      ++n;
  }
  return n;
}

void Tqel_Role::ClearShortcutSlot(int slot) {
  if (slot < 0 || slot > 7) return;
  EmptyShortcutSlot(*this, FShortcuts[static_cast<size_t>(slot)]);
  // The bar turns to the next page once the last slot is empty.
  if (AreShortcutsEmpty()) shortcutpages::Next();
}

void Tqel_Role::ClearShortcutsOfItem(uint16_t code, uint16_t value, int index, uint8_t grade) {
  if (ClearSavedShortcut(code, value, index, grade) == -1) return;
  for (int k = 0; k < 8; ++k)
    if (LiveSlotMatches(FShortcuts[static_cast<size_t>(k)], code, value, index, grade)) {
      ClearShortcutSlot(k);
      return;
    }
}

int Tqel_Role::ClearSavedShortcut(uint16_t code, uint16_t value, int index, uint8_t grade) {
  const bool anyIndex = SavedSlotIgnoresIndex(code);
  for (int page = 1; page <= kShortcutPageCount; ++page) {
    ShortcutSlot* saved = shortcutpages::Slots(page);
    if (!saved) return -1;
    for (int k = 0; k < 8; ++k) {
      ShortcutSlot& s = saved[k];
      if (s.ItemCode != code || s.Value != value || s.Grade != grade) continue;
      if (!anyIndex && s.BagIndex != index) continue;
      const bool onCurrent = page == shortcutpages::Current();
      if (!onCurrent) {
        shortcutpages::Save();
        shortcutpages::SetCurrent(page);
        shortcutpages::Load();
        ClearShortcutSlot(k);
      }
      s = ShortcutSlot{};
      return onCurrent ? page : -1;
    }
  }
  return -1;
}

bool Tqel_Role::FindFreeSavedShortcut(int& page, int& slot) const {
  for (int p = 1; p <= kShortcutPageCount; ++p) {
    const ShortcutSlot* saved = shortcutpages::Slots(p);
    if (!saved) return false;
    for (int k = 0; k < 8; ++k)
      if (saved[k].ItemCode == 0) {
        page = p;
        slot = k;
        return true;
      }
  }
  return false;
}

void Tqel_Role::RemoveSavedShortcuts(uint16_t code, int32_t n) {
  if (n <= 0 || !shortcutpages::Slots(shortcutpages::Current())) return;
  shortcutpages::Save();
  // An item of special class 1 counts only as the copy selected in the
  // inventory window.
  const bool selectedOnly = GetItemSpecialClass(code) == 1;
  uint16_t selCode = 0, selValue = 0;
  uint8_t selGrade = 0;
  const bool haveSelected =
      qel_ItemWindowService && qel_ItemWindowService->SelectedItem(selCode, selValue, selGrade);
  int32_t found = 0;
  for (int page = 1; page <= kShortcutPageCount; ++page) {
    shortcutpages::SetCurrent(page);
    shortcutpages::Load();
    if (qel_Cursor) qel_Cursor->ItemSlot = -1;
    ShortcutSlot* saved = shortcutpages::Slots(page);
    for (int k = 0; k < 8; ++k) {
      const ShortcutSlot& s = saved[k];
      if (s.ItemCode != code) continue;
      if (selectedOnly &&
          !(haveSelected && s.ItemCode == selCode && s.Value == selValue && s.Grade == selGrade))
        continue;
      ClearSavedShortcutAt(page, k);
      if (++found >= n) {
        shortcutpages::Load();
        return;
      }
    }
  }
}

void Tqel_Role::SwapShortcutSlots(int a, int b) {
  if (a < 0 || a > 7 || b < 0 || b > 7) return;
  ShortcutSlot& sa = FShortcuts[static_cast<size_t>(a)];
  ShortcutSlot& sb = FShortcuts[static_cast<size_t>(b)];
  if (sa.BoundToEntry != 0 && qel_Cursor &&
      (qel_Cursor->ItemSlot == a || qel_Cursor->ItemSlot == b))
    qel_Cursor->Reset();
  std::swap(sa, sb);
  const uint8_t page = static_cast<uint8_t>(shortcutpages::Current());
  sa.Page = page;
  sb.Page = page;
}

bool Tqel_Role::AreShortcutsEmpty() const {
  for (const ShortcutSlot& s : FShortcuts)
    if (!IsEmptyShortcut(s)) return false;
  return true;
}

void Tqel_Role::ClearSavedShortcutAt(int page, int slot) {
  ShortcutSlot* saved = shortcutpages::Slots(page);
  if (!saved || slot < 0 || slot > 7) return;
  ShortcutSlot& s = saved[slot];
  const uint16_t code = s.ItemCode, value = s.Value;
  const uint8_t grade = s.Grade;
  FRefillPage = s.Page;
  s.ItemCode = 0;
  s.Value = 0;
  s.Grade = 0;
  s.Filled = 0;
  s.BagIndex = 0;
  s.Page = 0;
  // The bound flag goes too: a cleared slot that kept it would, once its
  // page is loaded again, take up whatever bag-3 entry lies at index 0.
  s.BoundToEntry = 0;
  if (page == shortcutpages::Current())
    ClearShortcutSlot(slot);
  else
    ReleaseState(code, value, kStateInShortcut, grade);
}

void Tqel_Role::ResetShortcutSlot(int slot) {
  if (slot < 0 || slot > 7) return;
  FShortcuts[static_cast<size_t>(slot)] = ShortcutSlot{};
}
