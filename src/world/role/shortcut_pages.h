#pragma once
// The saved shortcut pages of the options store and the control bar's page
// operations over the own role's eight live slots. Every page number that
// reaches the store goes through SavedShortcutSlots, which knows pages 1..50
// only; an operation that meets another number stops without writing.
#include <cstdint>

#include "world/role/role_records.h"

constexpr int kShortcutPageCount = 50;

namespace shortcutpages {

// The eight saved slots of page 1..50; null for any other number or while
// no options store exists.
ShortcutSlot* Slots(int page);
// The page the control bar shows; 0 while no options store exists.
int Current();
// Makes page 1..50 current without copying; false for another number.
bool SetCurrent(int page);

// Copies the live slots into the current page / the current page into the
// live slots (bound slots then follow their bag entry). A current page
// outside 1..50 or a missing own role stops the copy.
void Save();
void Load();
// Save, make `page` current, load, and drop the shortcut the cursor carries.
void Turn(int page);
// Page keys and buttons: back and forward wrap between 1 and 50; First goes
// to page 1, or from page 1 to the first page holding an item; Last to page
// 50, or from page 50 to the last page holding an item (1 when none).
void Prev();
void Next();
void First();
void Last();

// The first (kind 1) or last (kind 2) saved page holding an item; 1 for any
// other kind or when no page holds one.
int FindUsedShortcutPage(int kind);

}  // namespace shortcutpages
