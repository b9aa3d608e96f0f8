#pragma once
// What follows a shortcut slot's double-click (the number of shortcut-held
// entries to take back) and the multi-tool's two lists: the profession, then
// the tool, which arms its work or crafting cursor or opens its recipes.
#include <cstdint>

#include "windows/items/item_use.h"

class TMorv_Form;

// The double-click on shortcut slot `slot` (0..7): the count prompt.
void AskShortcutReturn(int32_t slot);
// The prompt's answer: up to that many slots of the item emptied.
void OnReturnQuantity(bool ok, int32_t count);

// The tool lines of a profession 1..11, "1." and "2." before the names; a
// profession with one tool has one line.
std::vector<std::string> ToolLinesOf(int32_t profession);
void OnProfessionChosen(TMorv_Form& list, int32_t line);
void OnToolChosen(TMorv_Form& list, int32_t line);

namespace useaction {
// Item 48033: the profession list.
TUseFlow JobKindList(TItemUse& u);
}  // namespace useaction
