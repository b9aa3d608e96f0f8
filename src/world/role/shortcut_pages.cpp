#include "world/role/shortcut_pages.h"

#include "gui/cursor/qel_cursor.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace shortcutpages {

ShortcutSlot* Slots(int page) {
  if (!qel_ShortcutPageService || page < 1 || page > kShortcutPageCount) return nullptr;
  return qel_ShortcutPageService->SavedShortcutPages()[page - 1];
}

int Current() {
  return qel_ShortcutPageService ? qel_ShortcutPageService->ShortcutPageNumber() : 0;
}

bool SetCurrent(int page) {
  if (!Slots(page)) return false;
  qel_ShortcutPageService->ShortcutPageNumber() = static_cast<uint16_t>(page);
  return true;
}

void Save() {
  ShortcutSlot* slots = Slots(Current());
  if (!slots || !qel_Role1) return;
  for (size_t i = 0; i < 8; ++i) slots[i] = qel_Role1->FShortcuts[i];
}

void Load() {
  const ShortcutSlot* slots = Slots(Current());
  if (!slots || !qel_Role1) return;
  for (size_t i = 0; i < 8; ++i) {
    qel_Role1->FShortcuts[i] = slots[i];
    qel_Role1->RefreshShortcutSlot(static_cast<uint8_t>(i));
  }
}

void Turn(int page) {
  if (!Slots(page) || !Slots(Current())) return;
  Save();
  SetCurrent(page);
  Load();
  if (qel_Cursor) qel_Cursor->ItemSlot = -1;  // 255: carries no shortcut
}

namespace {
bool PageHoldsItem(int page) {
  const ShortcutSlot* slots = Slots(page);
  if (!slots) return false;
  for (int i = 0; i < 8; ++i)
    if (slots[i].ItemCode != 0) return true;
  return false;
}
}  // namespace

void Prev() {
  const int p = Current();
  if (Slots(p)) Turn(p == 1 ? kShortcutPageCount : p - 1);
}

void Next() {
  const int p = Current();
  if (Slots(p)) Turn(p == kShortcutPageCount ? 1 : p + 1);
}

int FindUsedShortcutPage(int kind) {
  if (kind == 1) {
    for (int q = 1; q <= kShortcutPageCount; ++q)
      if (PageHoldsItem(q)) return q;
  } else if (kind == 2) {
    for (int q = kShortcutPageCount; q >= 1; --q)
      if (PageHoldsItem(q)) return q;
  }
  return 1;
}

void First() {
  const int p = Current();
  if (!Slots(p)) return;
  int next = 1;
  if (p == 1) {
    Save();  // the live slots count as page 1's
    next = FindUsedShortcutPage(1);
  }
  Turn(next);
}

void Last() {
  const int p = Current();
  if (!Slots(p)) return;
  int next = kShortcutPageCount;
  if (p == kShortcutPageCount) {
    Save();
    next = FindUsedShortcutPage(2);
  }
  Turn(next);
}

}  // namespace shortcutpages
