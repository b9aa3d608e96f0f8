#pragma once
// Operations over every saved shortcut page of the options store at once:
// an item put into the first free slot, the first slot of a code emptied,
// and every saved item's slot cleared through the role. Each reloads the
// live slots from the current page when it wrote one.
#include <cstdint>

void AddToShortcutPages(int16_t code, int16_t value, uint8_t grade);
void RemoveShortcutPagesCode(int16_t code);
void ClearShortcutPageItems();
